/*
 * Draws the footing in its three forms: the shaded solid, the plan and the bar layout drawing.
 * WorldDraw tries the solid first and goes on to the plan only when that was not drawn; the plan
 * may include the layout, which DrawInPenColor also reaches with flags of its own. Plan geometry
 * starts from the base outline's first corner and the length and width directions, so it follows
 * the rotation. Text keys set while drawing are the field numbers that SetTextField decodes, so
 * the two must change together.
 */
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "plugins/korvath/common/cad_layer_selection.h"
#include "plugins/korvath/common/display_toggles.h"
#include "plugins/korvath/common/host_access.h"
#include "plugins/korvath/footing/zrd_foot.h"
#include "plugins/korvath/footing/zrd_rebar_foot.h"
#include "plugins/korvath/foundation/footing_block_plan.h"
#include "plugins/korvath/foundation/lock_and_grade.h"
#include "plugins/korvath/foundation/section_fields.h"
#include "plugins/korvath/foundation/shaded_solid.h"
#include "plugins/korvath/foundation/tiered_solid.h"
#include "plugins/korvath/settings/foundation_option_variables.h"
#include "plugins/korvath/settings/foundation_options.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/export/cad_layer_key.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/plugin/pen_draw_flags.h"

namespace korvath {

namespace {

// A smaller spacing draws no lines, which also keeps a zero spacing out of the division below.
constexpr int kMinSpacing = 5;
constexpr std::uint32_t kLayoutOutlines = 0x01;
constexpr std::uint32_t kLayoutBars = 0x02;
// DrawLayout tests only the two lowest of these bits.
constexpr std::uint32_t kLayoutAll = 15;

// As many lines as the calculation makes bars, at the places of an unreduced set.
void DrawFootingBarLines(sys::WorldDraw* draw, const sys::Point2d& p, const sys::Point2d& e,
                         const sys::Point2d& d, int s, int range, int length) {
    // The range is negative when the start distances at both ends exceed the side, leaving no room
    // for bars.
    if (s < kMinSpacing || range < 0) return;
    int n = range / s;
    // A remainder above 0.45 of the spacing earns one more line. With a spacing of 200, a range of
    // 1050 gives lines at 0 to 800 and a last gap of 250, while 1100 gives lines at 0 to 1000 and
    // a last gap of 100.
    if (range % s > 0.45 * s) ++n;
    for (int i = 0; i < n; ++i) {
        const sys::Point2d a = p + e * (static_cast<double>(i) * s);
        draw->DrawLine2d(a, a + d * length);
    }
    // The last line always stands at the full range, whatever the spacing; a range of 0 gives this
    // line alone.
    const sys::Point2d last = p + e * range;
    draw->DrawLine2d(last, last + d * length);
}

} // namespace

void ZrdFoot::BuildSolidModel() {
    solid = FootingBlockSolid(params, params.TopLevel(BlockId()));
}

void ZrdFoot::WorldDraw(sys::WorldDraw* draw, int flags) {
    if (draw == nullptr) return;
    if (DrawShadedSolid(*this, draw, &ZrdFoot::BuildSolidModel)) return;

    if (ModuleDisplayToggles().footingLayout != 0) DrawLayout(draw, kLayoutAll);
    std::vector<std::vector<sys::Point2d>> outlines;
    Outlines(&outlines);
    // The first outline is the base, with four corners; the fill, side lines and labels below
    // index it on that footing.
    const std::vector<sys::Point2d>& base = outlines[0];
    const sys::Point2d u = params.LengthDirection();
    const sys::Point2d v = params.WidthDirection();
    const FoundationOptions& options = FoundationOptionsOfModule();
    if (InFormworkEdition()) {
        draw->FillPolygon2d(base.data(), 4, 0, 0.7);
    } else if (const int t = options.footingFillType; t == 0) {
        // The cover is stored as a byte, while the lookup takes the address of a 32-bit value.
        const std::int32_t ownCover = cover;
        const int c = CoverOrProjectDefault(&ownCover);
        const int length = TruncateToInt(params.tiers[0].length);
        const int width = TruncateToInt(params.tiers[0].width);
        if (!params.barsY.spec.IsEmpty()) {
            // Y bars run along the width and are spaced along the length. With a length of 2000, a
            // start distance of 75 and a spacing of 200, the range is 1850: nine lines at 0 to
            // 1600 from the first bar, then one at 1850. The cover shortens each line at both
            // ends.
            const int sY = options.FlatStartDistance(params.barsY.number);
            DrawFootingBarLines(draw, base[0] + u * sY + v * c, u, v, params.barsY.number, length - 2 * sY,
                                width - 2 * c);
        }
        if (!params.barsX.spec.IsEmpty()) {
            // The same with the directions exchanged: X bars run along the length and are spaced
            // along the width.
            const int sX = options.FlatStartDistance(params.barsX.number);
            DrawFootingBarLines(draw, base[0] + v * sX + u * c, v, u, params.barsX.number, width - 2 * sX,
                                length - 2 * c);
        }
    } else if (t > 2 || !IsLocked()) {
        // Fill types above 2 show on a locked footing too; the lower ones are left out there.
        draw->FillPolygon2d(base.data(), 4, t, 200.0);
    }
    if ((flags & 0x04) != 0) {
        // Each row is from corner, to corner and item number. Side 0 goes out as item 4, because 0
        // is the value put back after the loop.
        const int order[4][3] = {{3, 0, 4}, {0, 1, 1}, {1, 2, 2}, {2, 3, 3}};
        for (const auto& side : order) {
            draw->SetEntity(side[2]);
            draw->DrawLine2d(base[static_cast<std::size_t>(side[0])],
                             base[static_cast<std::size_t>(side[1])]);
        }
        draw->SetEntity(0);
    }
    DrawFootingBlockOutlines(draw, params, outlines);

    const double r = params.rotation;
    if ((flags & 0x01) != 0) {
        // Sides 0 and 2 lie along the width, so their labels are turned a quarter further than
        // those of sides 1 and 3.
        const double half = std::numbers::pi / 2;
        const struct {
            std::size_t from;
            std::size_t to;
            double angle;
            int alignment;
        } sides[4] = {{3, 0, r + half, 9}, {0, 1, r, 1}, {1, 2, r + half, 1}, {2, 3, r, 9}};
        for (int s = 0; s < kFootingSideCount; ++s) {
            const sys::Point2d mid = sys::Point2d::MidPoint(base[sides[s].from], base[sides[s].to]);
            draw->SetTextKey(static_cast<std::uint64_t>(0x10 + s));
            draw->DrawText(sys::Point3d(mid.x, mid.y, 0.0), ReductionModeText(s).c_str(), 50.0F,
                           static_cast<float>(sides[s].angle), sides[s].alignment, 0.7F);
        }
        if (!params.IsRectangular()) DrawSecondTierDimensions(draw, params, base, 0x102);
    }
    if (ModuleDisplayToggles().footingName != 0) {
        const sys::Point2d at = base[0] + u * 30.0 + v * 30.0;
        draw->SetTextKey(1);
        draw->DrawText(sys::Point3d(at.x, at.y, 0.0), params.name.c_str(), 300.0F, static_cast<float>(r), 0,
                       0.7F);
    }
    if (IsLocked()) DrawLockHatch(draw, lockHatch, base.data(), 4);
}

void ZrdFoot::DrawInPenColor(sys::WorldDraw* draw, void* argument) {
    if (draw == nullptr || argument == nullptr) return;
    const std::uint32_t flags = sys::PenDrawFlags(argument);
    DrawLayout(draw, flags);
}

void ZrdFoot::DrawLayout(sys::WorldDraw* draw, std::uint32_t flags) {
    // The outline bit gates the whole drawing: flags with only the bar bit set draw nothing.
    if (draw == nullptr || rebarIds.empty() || (flags & kLayoutOutlines) == 0) return;
    const sys::Color colour = GetColor();
    draw->SetColor(colour.Red(), colour.Green(), colour.Blue());
    SelectCadLayer(draw, L"Layer:独立基础");
    std::vector<std::vector<sys::Point2d>> outlines;
    Outlines(&outlines);
    for (const auto& outline : outlines)
        draw->DrawPolyline(outline.data(), 4, 1.0, true);
    SelectCadLayer(draw, nullptr);
    if ((flags & kLayoutBars) == 0) return;
    SelectCadLayer(draw, L"Layer:独立基础钢筋");
    sys::Database* database = sys::OpenDatabase();
    for (std::size_t i = 0; database != nullptr && i < rebarIds.size(); ++i) {
        const sys::HandledObject* object = database->GetObject(rebarIds[i]);
        // The label number comes from the position in rebarIds, so a set that is skipped leaves a
        // gap instead of renumbering those after it.
        if (object != nullptr && std::strcmp(object->ClassName(), "ZrdRebarFoot") == 0)
            static_cast<const ZrdRebarFoot*>(object)->DrawLayout(draw, static_cast<int>(i) + 1);
    }
    draw->SetColor(colour.Red(), colour.Green(), colour.Blue());
    SelectCadLayer(draw, nullptr);
}

} // namespace korvath
