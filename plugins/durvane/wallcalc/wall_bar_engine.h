// The module's own engine of the wall's bars (WallBarGeneration), which entry/ hands to the
// wall at start-up.
#pragma once

#include "plugins/durvane/wall/wall_bar_generation.h"

namespace durvane {

WallBarGeneration& ModuleWallBarEngine();

} // namespace durvane
