#include "saver/SaverStart.h"

void applySaverSettings(const SaverSettings& settings, Pyrolux& engine, SpView& view) {
    engine.randomPreset = settings.record.randomPreset;
    engine.presetLibrary = savedLibrary(settings);
    view.interlaced = settings.record.interlaced;
    engine.applyParams(presetInForce(settings));
}
