// Prints a hash of the engine's particles and of the pictures after every step of a
// fixed-seed run, for each preset, picture size, look and filter path below: one line per
// step. Then, for each preset in the normal and the interlaced look, a hash of the
// display picture enlarged as it fills a screen, redone after every step as far as it
// changed. Every build (native, Windows, arm64) must print the same lines.
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <vector>

#include "render/Pyrolux.h"
#include "render/Random.h"
#include "render/SpView.h"
#include "saver/PictureScaler.h"

namespace {

constexpr int stepsPerCase = 450;  // whole bursts of the longest interval shipped
constexpr uint32_t seed = 20;

struct Preset {
    const char* name;
    int slot;  // -1: a random library preset at every burst
};

// Falusion, Cylodrome and Pendant fill the picture; Ablation and Imaginary have odd
// angular divisors and speeds.
const Preset presets[] = {
    {"ablation", 0}, {"imaginary", 9}, {"falusion", 13}, {"cylodrome", 17}, {"pendant", 18}, {"random", -1},
};

struct PictureSize {
    int width, height;
};

const PictureSize sizes[] = {{320, 240}, {300, 300}};

struct FilterPath {
    const char* name;
    int mmx;  // -1: as the processor says, with its fastest path
    bool onePixel;
};

// The MMX family on a processor without MMX runs the plain code of that family; without
// MMX ("portable") the display looks run the portable routine, the preview the plain code
// of the MMX family. "own" is each processor's own choice, which differs between the
// builds (x86 has MMX, arm64 hasn't): only the preview, whose picture is the same with
// MMX and without, runs it.
const FilterPath paths[] = {{"fast", 1, false}, {"mmx", 1, true}, {"portable", 0, true}, {"own", -1, false}};

// FNV-1a over 32-bit words, four lanes side by side so that it stays quick under an emulator.
class Hash {
public:
    void add(const void* data, size_t bytes) {
        const unsigned char* p = static_cast<const unsigned char*>(data);
        size_t k = 0;
        for (; k + 16 <= bytes; k += 16) {
            for (int lane = 0; lane < 4; ++lane) {
                uint32_t word;
                std::memcpy(&word, p + k + 4 * lane, sizeof word);
                lanes[lane] = (lanes[lane] ^ word) * 1099511628211u;
            }
        }
        for (; k < bytes; ++k)
            lanes[0] = (lanes[0] ^ p[k]) * 1099511628211u;
    }
    uint64_t value() const { return lanes[0] ^ (lanes[1] << 1) ^ (lanes[2] << 2) ^ (lanes[3] << 3); }

private:
    uint64_t lanes[4] = {14695981039346656037u, 14695981039346656037u, 14695981039346656037u, 14695981039346656037u};
};

// The looks with a display picture (the dialog's and the full-screen saver's) and without
// one (the small preview's).
struct Look {
    const char* name;
    int hasDisplay;
};

const Look looks[] = {{"display", 1}, {"preview", 0}};

void runCase(const Preset& preset, const PictureSize& size, const Look& look, const FilterPath& path) {
    SpView view(size.width, size.height, look.hasDisplay);
    seedRandom(seed);
    Pyrolux engine(&view, 1);
    if (preset.slot >= 0) {
        engine.randomPreset = 0;
        engine.applyPresetSlot(preset.slot);
    }
    if (path.mmx >= 0)
        mmxPresent = path.mmx;
    setBlurPath(path.onePixel ? BlurPath::onePixel : fastestBlurPath());
    const size_t workPixels = static_cast<size_t>(view.workWidth) * view.workHeight;
    const size_t particles = static_cast<size_t>(engine.particleCount);
    for (int step = 1; step <= stepsPerCase; ++step) {
        engine.step();
        Hash particleHash, pictureHash;
        for (const void* array : {static_cast<const void*>(engine.posX), static_cast<const void*>(engine.posY),
                                  static_cast<const void*>(engine.velX), static_cast<const void*>(engine.velY),
                                  static_cast<const void*>(engine.colour), static_cast<const void*>(engine.delay)})
            particleHash.add(array, particles * 4);
        pictureHash.add(view.workBuffer, workPixels * sizeof(uint32_t));
        if (view.displayBuffer)
            pictureHash.add(view.displayBuffer, 4 * workPixels * sizeof(uint32_t));
        std::printf("%s %dx%d %s %s %d particles %016" PRIx64 " pictures %016" PRIx64 "\n", preset.name, size.width,
                    size.height, look.name, path.name, step, particleHash.value(), pictureHash.value());
    }
}

// The 320x240 display picture without its lines that stay black, enlarged by 2.25, as a
// filled screen of 2560x1440 to 3840x2160 enlarges its picture: weights of every kind.
void runScaledCase(const Preset& preset, bool interlaced) {
    SpView view(320, 240, 1);
    seedRandom(seed);
    Pyrolux engine(&view, 1);
    if (preset.slot >= 0) {
        engine.randomPreset = 0;
        engine.applyPresetSlot(preset.slot);
    }
    view.interlaced = interlaced ? 1 : 0;
    mmxPresent = 1;
    setBlurPath(fastestBlurPath());
    constexpr int firstLine = 5, lines = 234, imageWidth = 720, imageHeight = 527;
    PictureScaler scaler(fillFilterFor(view, imageWidth, imageHeight), 320, 240, firstLine, lines, imageWidth,
                         imageHeight, ImageRows::bottomLineFirst, imageWidth);
    std::vector<uint32_t> image(static_cast<size_t>(imageWidth) * imageHeight);
    scaler.scaleAll(view.displayBuffer, image.data());
    for (int step = 1; step <= stepsPerCase; ++step) {
        engine.step();
        const DisplayRows written = view.takeDisplayRowsWritten();
        scaler.scaleChanged(view.displayBuffer, image.data(), written.first, written.end, view.displayLight().data());
        Hash imageHash;
        imageHash.add(image.data(), image.size() * sizeof(uint32_t));
        std::printf("%s %s scaled %d image %016" PRIx64 "\n", preset.name, interlaced ? "interlaced" : "normal", step,
                    imageHash.value());
    }
}

}  // namespace

int main() {
    for (const Preset& preset : presets) {
        for (const PictureSize& size : sizes) {
            for (const Look& look : looks) {
                for (const FilterPath& path : paths) {
                    if (path.mmx >= 0 || !look.hasDisplay)
                        runCase(preset, size, look, path);
                }
            }
        }
    }
    for (const Preset& preset : presets) {
        for (bool interlaced : {false, true})
            runScaledCase(preset, interlaced);
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
