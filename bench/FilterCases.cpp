#include "bench/FilterCases.h"

#include <cstring>

#include "render/Pyrolux.h"
#include "render/Random.h"
#include "saver/TickRule.h"

namespace {

// The full-screen saver's tick, as its window runs it.
constexpr TickRule saverTick = tickRule(Look::fullScreen);

struct NamedPath {
    const char* name;
    BlurPath path;
};

const NamedPath allPaths[] = {
    {"onePixel", BlurPath::onePixel}, {"plain", BlurPath::plain}, {"sse2", BlurPath::sse2},
    {"ssse3", BlurPath::ssse3},       {"avx2", BlurPath::avx2},   {"avx512", BlurPath::avx512},
};

struct NamedRoutine {
    const char* name;
    void (SpView::*run)();
    int mmx;  // the family, as filterFrame would choose it
};

const NamedRoutine routines[] = {
    {"blurOddRows", &SpView::blurOddRows, 1},
    {"blurEvenRows", &SpView::blurEvenRows, 1},
    {"blurOnly", &SpView::blurOnly, 1},
    {"blurPortable", &SpView::blurPortable, 0},
};

BlurPath pathNamed(const std::string& name) {
    if (name == "best")
        return fastestBlurPath();
    for (const NamedPath& named : allPaths) {
        if (name == named.name)
            return named.path;
    }
    return BlurPath::onePixel;
}

// "a/b/c" -> {"a", "b", "c"}
std::vector<std::string> splitName(const std::string& name) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t slash; (slash = name.find('/', start)) != std::string::npos; start = slash + 1)
        parts.push_back(name.substr(start, slash - start));
    parts.push_back(name.substr(start));
    return parts;
}

void fillWithNoise(SpView& view) {
    view.writePictures([&view](uint32_t* work, uint32_t*) {
        uint32_t seed = 1;
        for (int k = 0; k < view.workWidth * view.workHeight; ++k) {
            seed = seed * 1103515245u + 12345u;
            work[k] = seed;
        }
    });
}

}  // namespace

const char* blurPathName(BlurPath path) {
    for (const NamedPath& named : allPaths) {
        if (named.path == path)
            return named.name;
    }
    return "?";
}

const std::vector<PictureSize>& saverSizes() {
    static const std::vector<PictureSize> sizes = {{320, 240}, {400, 300}, {512, 384},
                                                   {640, 480}, {800, 600}, {1024, 768}};
    return sizes;
}

std::vector<BenchCase> benchCases() {
    std::vector<BenchCase> cases;
    cases.push_back({"memcpy/display", "memcpy"});
    cases.push_back({"memcpy/noDisplay", "memcpy"});
    for (const NamedRoutine& routine : routines) {
        for (const NamedPath& path : allPaths) {
            if (blurPathRuns(path.path))
                cases.push_back({std::string(routine.name) + "/" + path.name, routine.name});
        }
    }
    for (const char* family : {"mmx", "portable"}) {
        for (const char* path : {"onePixel", "best"})
            cases.push_back({std::string("step/") + family + "/" + path, "step"});
    }
    cases.push_back({"tick/onePixel", "tick"});
    cases.push_back({"tick/best", "tick"});
    return cases;
}

struct PreparedCase::State {
    std::vector<std::string> parts;
    SpView view;
    std::unique_ptr<Pyrolux> engine;
    BurstPair tickPair;  // a tick's own view and engine, as the saver window has them
    std::vector<uint32_t> copy;
    PaintFunction paint;
    const NamedRoutine* routine = nullptr;
    int mmx = 1;
    BlurPath path = BlurPath::onePixel;

    State(const std::string& name, PictureSize size, PaintFunction paint_)
        : parts(splitName(name)),
          view(size.width, size.height, parts[0] == "memcpy" ? parts[1] == "display" : 1),
          paint(paint_) {
        fillWithNoise(view);
        // Every pixel computed, as the routines define it: the noise blurs towards black,
        // which the skip of black regions would leave out. The presets' real sequences
        // (printPresetTicks) measure the skip.
        view.skipBlack = 0;
        for (const NamedRoutine& candidate : routines) {
            if (parts[0] == candidate.name)
                routine = &candidate;
        }
        if (routine) {
            mmx = routine->mmx;
            path = pathNamed(parts[1]);
        } else if (parts[0] == "memcpy") {
            copy.resize(static_cast<size_t>(view.workWidth) * view.workHeight);
        } else if (parts[0] == "tick") {
            // The saver's way: a random built-in preset at every burst.
            tickPair.make(size.width, size.height, true, [] { seedRandom(1); });
            fillWithNoise(*tickPair.view());
            tickPair.view()->skipBlack = 0;
            path = pathNamed(parts.back());
        } else {
            seedRandom(1);
            engine = std::make_unique<Pyrolux>(&view, 1);
            mmx = parts[1] == "portable" ? 0 : 1;
            path = pathNamed(parts.back());
        }
    }

    // The bytes a display routine must read and write: the working picture once in and
    // out, and half of the display rows.
    void copyBaseline() {
        const size_t w = static_cast<size_t>(view.workWidth);
        const size_t pixels = w * view.workHeight;
        std::memcpy(copy.data(), view.workBuffer, pixels * sizeof(uint32_t));
        if (!view.hasDisplay)
            return;
        view.writePictures([&](uint32_t*, uint32_t* display) {
            for (size_t y = 0; y < static_cast<size_t>(view.workHeight); ++y)
                std::memset(display + (2 * y + 1) * 2 * w, 0, 2 * w * sizeof(uint32_t));
        });
    }

    void runOnce() {
        mmxPresent = mmx;
        setBlurPath(path);
        if (routine) {
            (view.*routine->run)();
        } else if (engine) {
            engine->step();
        } else if (tickPair) {
            runTick(saverTick, tickPair, [this] {
                if (paint)
                    paint(*tickPair.view());
            });
        } else {
            copyBaseline();
        }
    }
};

PreparedCase::PreparedCase(const std::string& name, PictureSize size, PaintFunction paint)
    : state(std::make_unique<State>(name, size, paint)) {}

PreparedCase::~PreparedCase() = default;

void PreparedCase::runOnce() {
    state->runOnce();
}

double PreparedCase::workingPixels() const {
    const double pixels = static_cast<double>(state->view.workWidth) * state->view.workHeight;
    return state->parts[0] == "tick" ? pixels * saverTick.stepsPerTick : pixels;
}

namespace {

double figure(const Figures& figures, const std::string& name, size_t size) {
    const auto found = figures.find({name, size});
    return found == figures.end() ? 0.0 : found->second;
}

void printRatio(std::FILE* out, const char* label, double slow, double fast, double goal) {
    if (slow <= 0 || fast <= 0) {
        std::fprintf(out, "  %-44s   (not measured)\n", label);
        return;
    }
    const double ratio = slow / fast;
    std::fprintf(out, "  %-44s %6.1fx   goal %2.0fx  %s\n", label, ratio, goal, ratio >= goal ? "met" : "NOT MET");
}

}  // namespace

void printSummary(const Figures& figures, const char* title, bool paintsIncluded, std::FILE* out) {
    const std::string best = blurPathName(fastestBlurPath());
    std::fprintf(out, "\nns per working pixel, %s (fastest path here: %s)\n", title, best.c_str());
    const std::vector<BenchCase> cases = benchCases();
    std::fprintf(out, "%-26s", "case");
    for (const PictureSize& size : saverSizes())
        std::fprintf(out, " %9s", (std::to_string(size.width) + "x" + std::to_string(size.height)).c_str());
    std::fprintf(out, "\n");
    for (const BenchCase& c : cases) {
        if (c.group == "tick")
            continue;
        std::fprintf(out, "%-26s", c.name.c_str());
        for (size_t s = 0; s < saverSizes().size(); ++s)
            std::fprintf(out, " %9.3f", figure(figures, c.name, s));
        std::fprintf(out, "\n");
    }

    for (size_t s = 0; s < saverSizes().size(); ++s) {
        const PictureSize size = saverSizes()[s];
        bool measured = false;
        for (const BenchCase& c : cases)
            measured = measured || figure(figures, c.name, s) > 0;
        if (!measured)
            continue;
        std::fprintf(out, "\n%dx%d (working picture %dx%d):\n", size.width, size.height, size.width / 2,
                     size.height / 2);
        for (const char* routine : {"blurOddRows", "blurEvenRows"}) {
            const std::string label = std::string(routine) + " " + best + " vs one-pixel MMX";
            printRatio(out, label.c_str(), figure(figures, std::string(routine) + "/onePixel", s),
                       figure(figures, std::string(routine) + "/" + best, s), 10);
        }
        std::fprintf(out, "  %-44s %6.3f ns/px (the floor it approaches)\n", "memcpy baseline",
                     figure(figures, "memcpy/display", s));
        for (const char* path : {"plain", best.c_str()}) {
            const std::string label = std::string("blurPortable ") + path + " vs one-pixel";
            printRatio(out, label.c_str(), figure(figures, "blurPortable/onePixel", s),
                       figure(figures, std::string("blurPortable/") + path, s), 5);
        }
        printRatio(out, "step (MMX family) best vs one-pixel", figure(figures, "step/mmx/onePixel", s),
                   figure(figures, "step/mmx/best", s), 5);
        printRatio(out, "step (portable family) best vs one-pixel", figure(figures, "step/portable/onePixel", s),
                   figure(figures, "step/portable/best", s), 5);
        const double tickPixels = static_cast<double>(size.width / 2) * (size.height / 2) * saverTick.stepsPerTick;
        std::fprintf(out, "  %-44s %6.0f us one-pixel, %6.0f us %s\n",
                     paintsIncluded ? "saver tick (7 steps, 1 paint)" : "saver tick (7 steps; no paint here)",
                     figure(figures, "tick/onePixel", s) * tickPixels / 1000,
                     figure(figures, "tick/best", s) * tickPixels / 1000, best.c_str());
    }
}
