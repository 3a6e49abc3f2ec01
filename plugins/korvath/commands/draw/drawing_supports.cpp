/*
 * Decides which classes count as supports and in what order they are gathered. Both name lists
 * pass through one helper that adds the column pier for foundation beams. The collector then
 * searches the two floors with them, and its order flag sets both the sequence in the output and
 * whether piers are looked for above.
 */
#include "plugins/korvath/commands/draw/drawing_supports.h"

#include "plugins/korvath/supports/member_class_lists.h"
#include "tolvek/sys/geometry/bound2d.h"

namespace korvath {

namespace {

constexpr const char* kUpperSupports[] = {"CZhuGouJian", "CQiangGouJian", "CGGQiangGj", "ErCiCGGQiangGj"};
// Rafts are registered as ZrdRaft; no class of the system is named ZrdBaseRaft.
constexpr const char* kFloorSupports[] = {
    "CZhuGouJian",        "CQiangGouJian", "CGGQiangGj",     "ErCiCGGQiangGj", "ZrdRaft",
    "ZrdBasicModelClass", "ZrdFoucs",      "ZrdFoot",        "ZrdPile",        "ZrdPileBeam",
    "ZrdPileCage",        "CCTSZ_GouJian", "CCTLBX_GouJian", "CCTYX_GouJian"};
constexpr const char* kColumnPier = "ZrdXZD";

// Taking the array by reference lets N follow the list, so names can be added without a count to
// update. The four upper names become five for a foundation beam.
template <std::size_t N> std::vector<const char*> WithPier(const char* const (&names)[N], bool foundation) {
    std::vector<const char*> out(std::begin(names), std::end(names));
    if (foundation) out.push_back(kColumnPier);
    return out;
}

} // namespace

std::vector<const char*> FloorSupportClassNames(bool foundation) {
    // The list includes ZrdFoucs, so beams already on the floor can carry a new one.
    return WithPier(kFloorSupports, foundation);
}

std::vector<const char*> UpperSupportClassNames(bool foundation) {
    return WithPier(kUpperSupports, foundation);
}

void CollectDrawingSupports(sys::Transaction* transaction, const sys::Bound2d& box, std::uint64_t floorId,
                            std::uint64_t nextFloorId, bool foundation, bool upperFirst,
                            std::vector<sys::Entity*>* out) {
    const std::vector<const char*> floorNames = FloorSupportClassNames(foundation);
    // The polyline drawing (upper floor first) looks for column piers on this floor only.
    const std::vector<const char*> upperNames = UpperSupportClassNames(foundation && !upperFirst);
    // Held as a lambda so the same search can run before or after the current floor's; exactly one
    // of the two calls below happens.
    const auto upper = [&] {
        if (nextFloorId != 0) CollectEntitiesByClass(false, upperNames, transaction, out, &box, nextFloorId);
    };
    if (upperFirst) upper();
    CollectEntitiesByClass(false, floorNames, transaction, out, &box, floorId);
    if (!upperFirst) upper();
}

} // namespace korvath
