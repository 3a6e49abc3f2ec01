/*
 * Trims the bar lines of one direction within the caller's list, then makes bar entities from what
 * is left.
 */
#include "plugins/korvath/roof/roof_top_bar_entities.h"

#include "plugins/korvath/roof/roof_bar_grouping.h"
#include "plugins/korvath/roof/roof_member_cache.h"
#include "plugins/korvath/settings/roof_slab_settings.h"

namespace korvath {

void CreateRoofTopBarEntities(RoofBarList& list, const std::vector<RoofLayerPlane>& planes,
                              const RoofMemberCache& cache, const RoofSlabProjectSettings& settings,
                              const AltBarSpec& bars, const sys::Point2d& distribution, std::uint64_t owner,
                              sys::Transaction* transaction, std::vector<std::uint64_t>* ids) {
    // The hook length below is read from the first line, so the list must not be empty.
    if (list.lines.empty()) return;
    RoofTrimInput input;
    input.beams = cache.beams;
    input.obstacles = cache.obstacles;
    input.endHook = settings.HookLength(list.lines.front()->spec, 0);
    input.endInset = settings.topEndIndent;
    // Trimming has to come before the entities are made, because they are built from the lines as
    // the list then holds them.
    TrimBarsAtSupports(list, planes, input);
    CreateRoofBarEntities(list, ids, transaction, owner, distribution, bars.spacing, bars.HasSecond(),
                          settings.topColor);
}

} // namespace korvath
