// A few engine steps on any preset text, applied as the dialog applies a text and then
// picked at random from the library as the saver does: no fifteen values at all (coreTime
// 0 or negative, negative ranges and bases, huge radii and speeds, any fade) make a
// step fault, overflow or draw outside the working picture.
#include "tests/fuzz/FuzzCheck.h"
#include "render/PresetParams.h"
#include "render/Pyrolux.h"
#include "render/Random.h"
#include "render/SpView.h"

#include <memory>
#include <string>

namespace {

constexpr int stepsPerWay = 3;

void run(Pyrolux& engine) {
    for (int step = 0; step < stepsPerWay; ++step)
        engine.step();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // A small picture keeps the steps fast; the engine's limits don't depend on its size.
    SpView view(64, 48, 1);
    seedRandom(1);
    std::unique_ptr<Pyrolux> engine = std::make_unique<Pyrolux>(&view, 1);

    engine->randomPreset = 0;
    engine->applyPreset(text.c_str());
    engine->burstCountdown = -1;
    run(*engine);

    // The same text as the only library slot, cut to what a slot holds.
    engine->presetLibrary.presetCount = 0;
    engine->presetLibrary.append(text.substr(0, presetSlotSize - 1));
    engine->randomPreset = 1;
    engine->burstCountdown = -1;
    run(*engine);
    fuzzCheck(engine->presetIndex == 0, "a random pick from a one-slot library takes slot 0");
    return 0;
}
