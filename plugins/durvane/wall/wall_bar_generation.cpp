/*
 * Keeps two engine pointers, not owned here, in function-local statics and looks them up at each
 * request, the installed one first, so a change takes effect at the next call.
 */
#include "plugins/durvane/wall/wall_bar_generation.h"

#include <stdexcept>

namespace durvane {

namespace {

WallBarGeneration*& Installed() {
    static WallBarGeneration* installed = nullptr;
    return installed;
}

WallBarGeneration*& ModuleEngine() {
    static WallBarGeneration* engine = nullptr;
    return engine;
}

} // namespace

// The height is the only derived value: levels from -50 to 2950 give 3000.
VerticalSummary SummaryOfExtent(const SegmentBarRange& extent) {
    VerticalSummary s;
    s.foundationThickness = extent.FoundationDepth;
    s.height = extent.TopLevel - extent.BottomLevel;
    s.dowelDepth = extent.DowelDepth;
    s.bottomLevel = extent.BottomLevel;
    s.topLevel = extent.TopLevel;
    s.waterStopLevel = extent.WaterStopLevel;
    return s;
}

WallBarGeneration& ActiveWallBarGeneration() {
    if (WallBarGeneration* installed = Installed()) return *installed;
    if (WallBarGeneration* engine = ModuleEngine()) return *engine;
    throw std::logic_error("the wall module's bar calculation was not handed to the wall");
}

void SetWallBarGeneration(WallBarGeneration* generation) {
    // Null uncovers the module's engine, which stays set in its own pointer meanwhile.
    Installed() = generation;
}

void SetModuleWallBarGeneration(WallBarGeneration* generation) {
    ModuleEngine() = generation;
}

} // namespace durvane
