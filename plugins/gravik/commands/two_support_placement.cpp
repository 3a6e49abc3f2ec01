/*
 * Places one-way bars square to picked walls or beams. The command gathers the outlines of the
 * selected members, settles a direction along them and tries lines across them until one crosses
 * enough faces to tell where the bars start and end. That span and the picked range go to
 * PlaceBarsBetween, which commits one group in its own transaction. With the continuous option on,
 * control then passes to ContinuousPlacement, which reuses the span's length and notation for each
 * further range.
 */
#include "plugins/gravik/commands/two_support_placement.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "platform/dialogs/message_box.h"
#include "platform/windows.h"
#include "plugins/gravik/bars/plan_geometry.h"
#include "plugins/gravik/commands/bar_group_creation.h"
#include "plugins/gravik/commands/pick_bar_lines.h"
#include "plugins/gravik/commands/slab_picks.h"
#include "plugins/gravik/commands/slab_rebar_choices.h"
#include "plugins/gravik/common/host_access.h"
#include "plugins/gravik/settings/slab_rebar_page_data.h"
#include "plugins/gravik/slab/find_slab_at.h"
#include "plugins/gravik/slab/gravik.h"
#include "plugins/gravik/slab/slab_geometry.h"
#include "plugins/gravik/slab/support_outline.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace gravik {
namespace {

constexpr int kTwoSupportPlacementPicked = 1;
constexpr int kTrialLines = 9;
// The null ends the list, as GetEntities is given no count. TwoSupportPlacementKindOf compares the
// same names, so a class added here counts as a slab until it has a case there.
const char* const kSupportClasses[] = {"ZrdFoucs", "CQiangGouJian", nullptr};

// Where the straight edges of the outline cross the line through origin along direction; a
// vertex on the line counts for both its edges.
void PolygonLineCrossings(const std::vector<sys::PolyVertex>& outline, const sys::Point2d& origin,
                          const sys::Point2d& direction, std::vector<sys::Point2d>& out) {
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        const sys::Point2d a = outline[i].point;
        const sys::Point2d b = outline[(i + 1) % n].point;
        const sys::Point2d e = b - a;
        const double denominator = direction.x * e.y - direction.y * e.x;
        // An edge parallel to the line has a cross product near zero and no single crossing;
        // dividing by it would give a meaningless t.
        if (std::fabs(denominator) < 1e-12) continue;
        const sys::Point2d w = a - origin;
        // The position along the edge, 0 at a and 1 at b. With origin (0,0), direction (1,0) and
        // an edge from (5,-1) to (5,3), the denominator is 4 and t is 1/4, giving (5,0).
        const double t = -(direction.x * w.y - direction.y * w.x) / denominator;
        // The small tolerance keeps a crossing at a corner from being lost to rounding on both of
        // its edges.
        if (t < -1e-9 || t > 1 + 1e-9) continue;
        out.push_back(a + e * t);
    }
}

SupportKind TwoSupportPlacementKindOf(const sys::HandledObject& member) {
    const char* name = member.GetClassDesc()->name;
    if (std::strcmp(name, "ZrdFoucs") == 0) return SupportKind::kBeam;
    if (std::strcmp(name, "CQiangGouJian") == 0) return SupportKind::kWall;
    return SupportKind::kSlab;
}

} // namespace

void FootOnLine(sys::Point2d& point, const sys::Point2d& a, const sys::Point2d& b) {
    const sys::Point2d w = (b - a).Normalized();
    point = a + w * w.Dot(point - a);
}

void PlaceBarsBetween(sys::Database& database, const std::wstring& notation, const sys::Point2d& p,
                      const sys::Point2d& q, const sys::Point2d& a, const sys::Point2d& b) {
    const BarRange range{p, q, a, b};
    sys::Document* document = OpenDocument();
    sys::Transaction* transaction = database.BeginTransaction();
    if (transaction == nullptr) return;
    sys::BlockTable* floor = FloorObject(0);
    // Stays null when no slab is found halfway between p and a; the group is still requested then.
    const Gravik* slab = nullptr;
    if (floor != nullptr && document != nullptr)
        if (sys::HandledObject* found =
                FindSlabAt(database, *floor, sys::Point2d::MidPoint(p, a), document->CurrentLayer()))
            slab = static_cast<const Gravik*>(found);
    const std::uint8_t kind = ModuleSlabRebarPageData().TopBars ? 2 : 1;
    CreateBarGroups(floor, transaction, kind, slab, notation, {range}, true);
    transaction->Commit();
}

void ContinuousPlacement(sys::Database& database, const std::wstring& notation, const sys::Point2d& p,
                         const sys::Point2d& q) {
    sys::Editor* editor = OpenEditor();
    if (editor == nullptr) return;
    const sys::Point2d u = (q - p).Normalized();
    const sys::Point2d n = u.Perpendicular();
    const double length = (q - p).Length();
    for (;;) {
        sys::Point2d a, b;
        if (!PickBarRange(a, b)) return;
        // Only the direction of the second point counts, so 100 is an arbitrary length. With p
        // (200,0) and q (4000,0), a click at (1000,500) moves to (200,500) and its bar ends at
        // (4000,500).
        FootOnLine(a, p, p + n * 100);
        FootOnLine(b, p, p + n * 100);
        PlaceBarsBetween(database, notation, a, a + u * length, a, b);
    }
}

void TwoSupportPlacement() {
    sys::Database* database = OpenDatabase();
    sys::Editor* editor = OpenEditor();
    if (editor == nullptr || database == nullptr) return;
    for (;;) {
        if (ModuleSlabRebarPageData().PickNotation) PickBarLinesAndNotation(0);
        Host()->ShowPrompt(L"?选取两端支座");
        sys::PromptEntitysResult picked;
        editor->GetEntities(picked, L"选取墙或梁模型", kSupportClasses);
        if (picked.Status() != kTwoSupportPlacementPicked) return;
        sys::Point2d a, b;
        if (!PickBarRange(a, b)) return;
        std::vector<SupportOutline> supports;
        for (const std::uint64_t id : picked.Ids()) {
            const sys::HandledObject* member = database->GetObject(id);
            if (member == nullptr) continue;
            std::vector<std::vector<sys::PolyVertex>> outlines;
            if (!member->GetProperty(4, &outlines)) continue;
            for (const auto& outline : outlines) supports.push_back(MakeSupportOutline(outline, TwoSupportPlacementKindOf(*member)));
        }
        sys::Point2d dir = (b - a).Normalized();
        for (const SupportOutline& s : supports) {
            const sys::Point2d axis = s.AxisDirection();
            // The first support within 45 degrees of the picked direction replaces it, so a
            // slightly skewed pick still gives bars square to the support. The clamp keeps
            // rounding from pushing the dot product outside the domain of acos, which would return
            // NaN.
            if (std::acos(std::clamp(axis.Dot(dir), -1.0, 1.0)) < std::numbers::pi / 4) {
                dir = axis;
                break;
            }
        }
        if (dir.x == 0.0 && dir.y == 0.0) return;
        sys::Point2d perp = dir.Perpendicular();
        CanonicalDirection(perp);
        CanonicalDirection(dir);
        // Nine lines a tenth of the range apart: a range of 3000 tries offsets 300 to 2700 and
        // leaves out a itself.
        const double step = (b - a).Length() / 10;
        bool placed = false;
        std::wstring notation;
        sys::Point2d first, last;
        for (int i = 1; i <= kTrialLines && !placed; ++i) {
            const sys::Point2d origin = a + dir * (i * step);
            std::vector<sys::Point2d> crossings;
            for (const SupportOutline& s : supports)
                if (s.RunsAlong(dir)) PolygonLineCrossings(s.vertices, origin, perp, crossings);
            // Two closed outlines give at least four crossings when the line passes through both;
            // with fewer, the next trial line is tried.
            if (crossings.size() <= 3) continue;
            std::sort(crossings.begin(), crossings.end(), [&](const sys::Point2d& x, const sys::Point2d& y) {
                return x.Dot(perp) < y.Dot(perp);
            });
            notation = IsNearHorizontal(perp) ? ModuleSlabRebarChoices().xNotation : ModuleSlabRebarChoices().yNotation;
            // The bars run between the inner faces of the outermost supports, over any middle one.
            first = crossings[1];
            // Sorted crossings at 0, 200, 4000 and 4200 give bars from 200 to 4000; the sort must
            // come first, as crossings arrive in outline order.
            last = crossings[crossings.size() - 2];
            PlaceBarsBetween(*database, notation, first, last, a, b);
            placed = true;
        }
        if (!placed) {
            MessageBoxW(Host()->GetMainWindow(), L"选取支座错误", L"布置钢筋错误", MB_OK);
            return;
        }
        if (ModuleSlabRebarOptions().continuous) {
            ContinuousPlacement(*database, notation, first, last);
            return;
        }
    }
}

} // namespace gravik
