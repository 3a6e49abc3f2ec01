/*
 * Hands a bar list to the row builder or the side bar builder, which receive the caller's entity
 * vector, key and context.
 */
#include "plugins/korvath/beamcalc/group_list_output.h"

#include "plugins/korvath/beamcalc/build_row_groups.h"
#include "plugins/korvath/beamcalc/build_side_bar_groups.h"
#include "plugins/korvath/beamcalc/row_context.h"
#include "tolvek/sys/entity/entity.h"

namespace korvath {

void OutputBarGroups(BarGroup& list, std::vector<std::unique_ptr<sys::Entity>>* out, std::uint64_t key,
                     const RowContext& context) {
    // The builders are given the dereferenced vector, so a null one has to end the call first;
    // nothing is built then.
    if (out == nullptr) return;
    BuildRowGroups(list, *out, key, nullptr, context);
}

void OutputFixedBarGroups(const BarGroup& list, std::vector<std::unique_ptr<sys::Entity>>* out,
                          std::uint64_t key, const RowContext& context) {
    if (out == nullptr) return;
    BuildSideBarGroups(list, *out, key, context);
}

} // namespace korvath
