// The cases both benchmark programs time: every filter routine on every path it can take,
// a plain copy of the bytes a routine must read and write, whole engine steps and one
// saver tick, at the saver's picture sizes, each computing every pixel; and the summary of
// the goals' ratios.
#pragma once
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "render/SpView.h"

struct PictureSize {
    int width;
    int height;
};

// A path's name as the cases spell it: "onePixel", "plain", "sse2", ...
const char* blurPathName(BlurPath path);

// The full-screen saver's picture sizes.
const std::vector<PictureSize>& saverSizes();

// Copies the display picture to the screen as the saver does after every second step;
// null where there is no screen (natively), so that a tick times the steps alone.
using PaintFunction = void (*)(const SpView& view);

struct BenchCase {
    std::string name;   // such as "blurOddRows/avx2", "memcpy/display", "step/mmx/onePixel"
    std::string group;  // the summary's row label
};

// The cases this processor can run, in the order they are printed.
std::vector<BenchCase> benchCases();

// One case made ready at one size; runOnce does one unit of its work.
class PreparedCase {
public:
    PreparedCase(const std::string& name, PictureSize size, PaintFunction paint);
    ~PreparedCase();
    PreparedCase(const PreparedCase&) = delete;
    PreparedCase& operator=(const PreparedCase&) = delete;

    void runOnce();
    // The working pixels one runOnce covers (a tick covers its seven steps).
    double workingPixels() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

// Measured nanoseconds per working pixel, by case name and size index.
using Figures = std::map<std::pair<std::string, size_t>, double>;

// Prints the figures (which ones: title) as a table, then per size the goals' ratios and
// the saver tick.
void printSummary(const Figures& figures, const char* title, bool paintsIncluded, std::FILE* out);
