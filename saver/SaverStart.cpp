#include "saver/SaverStart.h"

#include <algorithm>

void applySaverSettings(const SaverSettings& settings, Pyrolux& engine, SpView& view) {
    engine.randomPreset = settings.record.randomPreset;
    engine.presetLibrary = savedLibrary(settings);
    view.interlaced = settings.record.interlaced;
    engine.applyParams(presetInForce(settings));
}

void staggerFirstBurst(Pyrolux& engine, int monitor, int monitors) {
    if (monitors <= 1 || engine.burstInterval <= 0)
        return;
    engine.burstCountdown = std::min(engine.burstInterval, staggerSteps) * (monitor % monitors) / monitors;
}
