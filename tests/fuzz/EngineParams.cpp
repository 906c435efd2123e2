#include "tests/fuzz/EngineParams.h"

bool engineHolds(const Pyrolux& engine, const PresetParams& params) {
    PresetParams held = engine.currentParams();
    held.speed = params.speed;
    return sameParams(held, params) && engine.speed == static_cast<float>(params.speed);
}

bool sameParams(const PresetParams& a, const PresetParams& b) {
    return formatPresetParams(a) == formatPresetParams(b);
}
