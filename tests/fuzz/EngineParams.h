// Whether an engine's fifteen parameters are those of a preset record, speed compared
// as the float the engine holds (a large speed doesn't survive the float exactly).
#pragma once
#include "render/PresetParams.h"
#include "render/Pyrolux.h"

bool engineHolds(const Pyrolux& engine, const PresetParams& params);
bool sameParams(const PresetParams& a, const PresetParams& b);
