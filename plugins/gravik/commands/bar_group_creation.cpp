/*
 * Turns planned bar ranges into bar groups on the floor and clears away the groups they replace.
 * CreateBarGroups builds each group from its range, gives it the slab's values, settles its ends
 * and only then splits it and hands it to the transaction and the floor. RemoveBarGroupsInRegion
 * reads through the database and erases through the transaction; neither function commits.
 * FitBarEndsToSupport is plain arithmetic on points and touches no stored object.
 */
#include "plugins/gravik/commands/bar_group_creation.h"

#include <cmath>
#include <cstring>
#include <memory>

#include "plugins/gravik/bars/zsteel_classes.h"
#include "plugins/gravik/rules/slab_formulas.h"
#include "plugins/gravik/settings/slab_project_settings.h"
#include "plugins/gravik/slab/gravik.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/plugin/rebar_alt_spacing_spec.h"

namespace gravik {
namespace {

// 921 exceeds twice 460, so the two pulled-in points cannot pass each other: a bar of 1000 is
// tested at 460 and 540 from its start.
constexpr double kShortTopBar = 921;
constexpr double kTopBarPullIn = 460;
} // namespace

void CreateBarGroups(sys::BlockTable* floor, sys::Transaction* transaction, std::uint8_t kind, const Gravik* slab,
                     const std::wstring& notation, const std::vector<BarRange>& ranges, bool fitEnds) {
    if (floor == nullptr || transaction == nullptr || ranges.empty()) return;
    const bool top = kind == 2 || kind == 12;
    const std::wstring number = slab != nullptr ? slab->Number() : std::wstring();
    const std::int32_t thickness = slab != nullptr ? slab->Thickness() : 0;
    const std::int32_t topOffset = slab != nullptr ? slab->TopOffset() : 0;
    const bool lowered = slab != nullptr && slab->Lowered();
    for (const BarRange& r : ranges) {
        std::unique_ptr<ZSteel> group;
        if (top) group = std::make_unique<ZMJSteel>(kind, notation.c_str(), r.p1, r.p2, r.p3, r.p4, 0.7f);
        else group = std::make_unique<ZDJSteel>(kind, notation.c_str(), r.p1, r.p2, r.p3, r.p4, 0.3f);
        group->topOffset = topOffset;
        group->lowered = lowered;
        group->leftThickness = thickness;
        group->rightThickness = thickness;
        if (fitEnds) {
            // The group's own layout tells a trapezoid from a rectangle.
            const int start = group->skewed ? EvalStartDistance(group->spacing) : 0;
            group->FitEndsToSupports(top, start);
        } else if (top) {
            group->leftEnd = ModuleSlabProjectSettings().SupportHook;
            group->rightEnd = ModuleSlabProjectSettings().SupportHook;
        }
        // Both bar lines, laid from the start.
        group->AutoSplit(0, false);
        group->number = number;
        // The unique_ptr keeps ownership and destroys its group at the end of the pass, so both
        // calls receive a borrowed pointer. A zero from AddObject keeps the group off the floor.
        if (transaction->AddObject(group.get()) != 0) floor->AppendEntity(group.get());
    }
}

void FitBarEndsToSupport(sys::Point2d& barStart, sys::Point2d& lastBarStart, const sys::Point2d& direction,
                         const std::wstring& notation, double supportWidth, bool atStart, bool topBars) {
    const SlabProjectSettings& settings = ModuleSlabProjectSettings();
    // offset counts outwards as seen from the end side, so a negative value shortens the bar. It
    // is a true distance only if direction has unit length.
    double offset;
    if (supportWidth == 0.0) {
        offset = -settings.BottomCover;
    } else if (!topBars) {
        const std::int32_t diameter = sys::RebarAltSpacingSpec::FromText(notation.c_str()).Spec().DiameterInt();
        offset = EvalSupportAnchorage(static_cast<std::int32_t>(supportWidth), diameter);
    } else {
        offset = supportWidth - settings.EndSupportDeduction;
    }
    // At the start side outwards runs against direction. For top bars a width of 300 with a
    // deduction of 50 gives 250, applied here as -250; without a support a cover of 15 gives -15,
    // applied as +15.
    if (atStart) offset = -offset;
    barStart = barStart + direction * offset;
    lastBarStart = lastBarStart + direction * offset;
}

void RemoveBarGroupsInRegion(sys::BlockTable* floor, sys::Transaction* transaction, sys::Database* database,
                             const SupportOutline& region, const char* className, std::int64_t layer) {
    if (floor == nullptr || transaction == nullptr || database == nullptr || className == nullptr) return;
    const bool topBars = std::strcmp(className, "ZMJSteel") == 0;
    // Ids are gathered first and erased afterwards, so nothing is erased while the floor's
    // entities are being walked.
    std::vector<std::uint64_t> inRegion;
    for (std::int32_t i = 0; i < floor->EntityCount(); ++i) {
        const std::uint64_t id = floor->EntityAt(i);
        const sys::HandledObject* object = database->GetObject(id);
        if (object == nullptr || std::strcmp(object->ClassName(), className) != 0) continue;
        const auto* entity = static_cast<const sys::Entity*>(object);
        if (entity->Layer() != layer) continue;
        std::vector<sys::Point2d> bar;
        // Property 7 must yield at least two points, the ends of the sample bar; a group without
        // them is left standing.
        if (!object->GetProperty(7, &bar) || bar.size() < 2) continue;
        const sys::Point2d a = bar[0], b = bar[1];
        const double length = (b - a).Length();
        bool inside;
        if (topBars && length > kShortTopBar) {
            const sys::Point2d u = (b - a) / length;
            inside = region.Contains(a + u * kTopBarPullIn) && region.Contains(b - u * kTopBarPullIn);
        } else {
            inside = region.Contains(sys::Point2d::MidPoint(a, b));
        }
        if (inside) inRegion.push_back(id);
    }
    for (const std::uint64_t id : inRegion)
        if (sys::HandledObject* copy = transaction->GetObject(id, true)) copy->SetErased();
}

} // namespace gravik
