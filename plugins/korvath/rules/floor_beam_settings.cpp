/*
 * Holds the module's single store of floor records, built on first use and shared by both
 * functions.
 */
#include "plugins/korvath/rules/floor_beam_settings.h"

namespace korvath {

FloorBeamSettingsStore& FloorBeamSettingsOfModule()
{
    static FloorBeamSettingsStore store;
    return store;
}

FloorBeamSettings& GetFloorBeamSettings(std::uint64_t floorId)
{
    return FloorBeamSettingsOfModule().Get(floorId);
}

} // namespace korvath
