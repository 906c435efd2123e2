// The shared cases timed by a plain loop, for the Windows build, which has no Google
// Benchmark, and natively for the same figures. At each size the cases take turns, one
// batch of about 10 ms each per round, so that a busy machine slows them alike; each figure
// is the median of its batches, and again the quickest batch, the nearest to a quiet
// machine. On Windows a saver tick includes its one paint, a
// SetDIBitsToDevice of the display picture into a 32-bit bitmap in memory, as the saver's
// paint without a window on the screen.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/FilterCases.h"
#include "bench/PresetTicks.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

constexpr int rounds = 9;
constexpr double batchSeconds = 0.01;

double secondsOf(PreparedCase& prepared, long runs) {
    const auto start = std::chrono::steady_clock::now();
    for (long k = 0; k < runs; ++k)
        prepared.runOnce();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// How many runs make a batch of about batchSeconds.
long runsPerBatch(PreparedCase& prepared) {
    long runs = 1;
    prepared.runOnce();
    while (secondsOf(prepared, runs) < batchSeconds / 2)
        runs *= 2;
    return runs;
}

double median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

double quickest(const std::vector<double>& values) {
    return *std::min_element(values.begin(), values.end());
}

#ifdef _WIN32
// A memory device context holding a 32-bit bitmap of the largest display picture.
class MemoryScreen {
public:
    MemoryScreen() {
        const PictureSize largest = saverSizes().back();
        BITMAPINFO info = bitmapInfo(largest.width, largest.height);
        void* bits = nullptr;
        dc = CreateCompatibleDC(nullptr);
        bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        SelectObject(dc, bitmap);
    }
    ~MemoryScreen() {
        DeleteDC(dc);
        DeleteObject(bitmap);
    }

    static BITMAPINFO bitmapInfo(int width, int height) {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = height;  // bottom-up
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        return info;
    }

    HDC dc;
    HBITMAP bitmap;
};

MemoryScreen* screen = nullptr;

void paintDisplay(const SpView& view) {
    const int width = 2 * view.workWidth;
    const int height = 2 * view.workHeight;
    const BITMAPINFO info = MemoryScreen::bitmapInfo(width, height);
    SetDIBitsToDevice(screen->dc, 0, 0, width, height, 0, 0, 0, height, view.displayBuffer, &info, DIB_RGB_COLORS);
}
#endif

// Every case at every size, then the presets' real sequences.
void printAllFigures(PaintFunction paint) {
    Figures medians;
    Figures quickestBatches;
    const std::vector<BenchCase> cases = benchCases();
    for (size_t s = 0; s < saverSizes().size(); ++s) {
        std::vector<std::unique_ptr<PreparedCase>> prepared;
        std::vector<long> runs;
        for (const BenchCase& c : cases) {
            prepared.push_back(std::make_unique<PreparedCase>(c.name, saverSizes()[s], paint));
            runs.push_back(runsPerBatch(*prepared.back()));
        }
        std::vector<std::vector<double>> batches(cases.size());
        for (int round = 0; round < rounds; ++round) {
            for (size_t c = 0; c < cases.size(); ++c) {
                batches[c].push_back(secondsOf(*prepared[c], runs[c]) / runs[c] / prepared[c]->workingPixels() * 1e9);
            }
        }
        for (size_t c = 0; c < cases.size(); ++c) {
            medians[{cases[c].name, s}] = median(batches[c]);
            quickestBatches[{cases[c].name, s}] = quickest(batches[c]);
        }
        std::fprintf(stderr, ".");
    }
    std::fprintf(stderr, "\n");
    printSummary(medians, "median batches", paint != nullptr, stdout);
    printSummary(quickestBatches, "quickest batches", paint != nullptr, stdout);
    printPresetTicks(paint, stdout);
}

}  // namespace

// pyrolume-bench-timed             every figure
// pyrolume-bench-timed --presets   the presets' real sequences against the floor tick
// pyrolume-bench-timed --floor WxH the floor tick alone at that picture size, in
//                                  microseconds: "floor tick WxH: N us"
int main(int argc, char** argv) {
    PaintFunction paint = nullptr;
#ifdef _WIN32
    MemoryScreen memoryScreen;
    screen = &memoryScreen;
    paint = paintDisplay;
#endif
    const std::string option = argc > 1 ? argv[1] : "";
    PictureSize size{};
    if (option.empty()) {
        printAllFigures(paint);
    } else if (option == "--presets" && argc == 2) {
        printPresetTicks(paint, stdout);
    } else if (option == "--floor" && argc == 3 && std::sscanf(argv[2], "%dx%d", &size.width, &size.height) == 2 &&
               size.width >= 6 && size.height >= 6) {
        std::printf("floor tick %dx%d: %.1f us\n", size.width, size.height, floorTickMicros(size));
    } else {
        std::fprintf(stderr, "usage: pyrolume-bench-timed [--presets | --floor WxH]\n");
        return 2;
    }
    return 0;
}
