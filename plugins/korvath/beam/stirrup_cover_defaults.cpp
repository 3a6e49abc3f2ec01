/*
 * Picks the settings level first and the cover second; a `which` other than 3, not just 1 or 2,
 * gets the top and bottom cover.
 */
#include "plugins/korvath/beam/stirrup_cover_defaults.h"

#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/rules/floor_beam_settings.h"

namespace korvath {

int DefaultStirrupCover(int which)
{
    const FloorBeamSettings& floor = BeamSettings::CurrentFloorBeamSettings();
    if (floor.useProject) {
        const BeamSettings& project = ModuleBeamSettings();
        return which == 3 ? project.stirrupCoverSides : project.stirrupCoverTopBottom;
    }
    return which == 3 ? floor.stirrupCoverSides : floor.stirrupCoverTopBottom;
}

} // namespace korvath
