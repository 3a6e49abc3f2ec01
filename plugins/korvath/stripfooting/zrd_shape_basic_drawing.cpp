/*
 * Draws a footing as a shaded solid or as a plan. WorldDraw serves the screen and chooses by
 * render mode, while DrawInPenColor serves the CAD export; both hand the plan to DrawPlan.
 * DrawPlan refreshes the section caches itself, so the dirty flag matters only to the solid, which
 * WorldDraw rebuilds before it clears the flag. Texts drawn on screen carry a key for editing in
 * place, exported ones carry none.
 */
#include <cmath>
#include <string>

#include "plugins/korvath/common/cad_layer_selection.h"
#include "plugins/korvath/common/display_toggles.h"
#include "plugins/korvath/common/elevation_text.h"
#include "plugins/korvath/stripfooting/zrd_shape_basic.h"
#include "plugins/korvath/stripfooting/zrd_shape_basic_rebar.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/export/cad_layer_key.h"
#include "tolvek/sys/geometry/number_text.h"
#include "tolvek/sys/plugin/host_document.h"

namespace korvath {

namespace {

constexpr double kAxisWidth = 30.0;
constexpr double kChangeRadius = 30.0;
constexpr float kLevelTextHeight = 150.0F;
constexpr float kNameTextHeight = 300.0F;
constexpr float kWidthFactor = 0.7F;
// These three keys equal the field numbers that SetTextField tests for, so the two sets of values
// must stay the same.
constexpr std::uint64_t kKeyStart = 1;
constexpr std::uint64_t kKeyEnd = 2;
constexpr std::uint64_t kKeyName = 3;
constexpr std::uint32_t kDrawFooting = 0x01;
constexpr std::uint32_t kDrawBars = 0x02;

std::wstring Metres(double mm) {
    wchar_t buffer[sys::kFormatNumberBufferSize];
    sys::FormatNumber(mm * 0.001, 3, buffer);
    return buffer;
}

// A step equal to the rise means that the bottom has no separate vertical step there, so one
// number is enough. A rise of -300 with a step of -200 gives both, joined by "~".
std::wstring ChangeText(const StripLevelChange& change) {
    std::wstring text = Metres(change.rise);
    if (change.step != change.rise) text += L"~" + Metres(change.step);
    return text;
}

// The marker at the point and its text; with a key when one is given.
void DrawLevel(sys::WorldDraw* draw, const sys::Point2d& at, const std::wstring& text, std::uint64_t key) {
    sys::Point2d marker[4];
    ElevationMarker(marker, at);
    draw->DrawPolyline(marker, 4, 1.0, false);
    if (key != 0) draw->SetTextKey(key);
    draw->DrawText(sys::Point3d(at.x + 100, at.y + 230, 0.0), text.c_str(), kLevelTextHeight, 0.0F, 1,
                   kWidthFactor);
}

} // namespace

void ZrdShapeBasic::WorldDraw(sys::WorldDraw* draw, int /*colorMode*/) {
    if (draw == nullptr) return;
    if (draw->RenderMode() != 0) {
        // An empty solid is built even when dirty is false, as the flag tells only of edits made
        // since the last build.
        if (solid.IsEmpty() || dirty) {
            RebuildSolid();
            dirty = false;
        }
        draw->SetColor(143, 143, 143);
        solid.Draw(draw);
        return;
    }
    draw->SetColor(255, 255, 255);
    const sys::Point2d axis[2] = {{start.x, start.y}, {end.x, end.y}};
    draw->DrawPolyline(axis, 2, kAxisWidth, false);
    if (dirty) {
        RebuildSolid();
        dirty = false;
    }
    DrawPlan(draw, false);
}

void ZrdShapeBasic::DrawInPenColor(sys::WorldDraw* draw, void* argument) {
    if (draw == nullptr || argument == nullptr) return;
    const std::uint32_t flags = static_cast<const std::uint32_t*>(argument)[1];
    // Bit 0 decides for the bars as well: flags 3 draws footing and bars, flags 2 draws nothing.
    if ((flags & kDrawFooting) == 0) return;
    SelectCadLayer(draw, L"Layer:条形基础");
    draw->SetColor(32, 32, 32);
    const sys::Point2d mid = sys::Point2d::MidPoint({start.x, start.y}, {end.x, end.y});
    draw->DrawText(sys::Point3d(mid.x, mid.y, 0.0), params.name.c_str(), kNameTextHeight, 0.0F, 5, kWidthFactor);
    DrawPlan(draw, true);
    SelectCadLayer(draw, nullptr);
    if ((flags & kDrawBars) != 0) {
        SelectCadLayer(draw, L"Layer:条形基础钢筋");
        DrawBars(draw);
        SelectCadLayer(draw, nullptr);
    }
}

void ZrdShapeBasic::DrawPlan(sys::WorldDraw* draw, bool exported) {
    UpdateCaches();
    const sys::Point2d s(start.x, start.y);
    const sys::Point2d e(end.x, end.y);
    // The breaks are signed distances from the axis, a positive one lying against the across
    // vector. These lines and the end lines take the colour that the caller has set.
    for (const int x : sectionBreaks)
        draw->DrawLine2d(s - across * x, e - across * x);
    const double x0 = sectionBreaks.front();
    const double x3 = sectionBreaks.back();
    draw->DrawLine2d(s - across * x0, s - across * x3);
    draw->DrawLine2d(e - across * x0, e - across * x3);

    draw->SetColor(23, 155, 87);
    const sys::Point2d u = Direction();
    const double length = PlanLength();
    for (std::size_t n = 0; n < levelChanges.size(); ++n) {
        // The ratio is a share of the plan length from the start: 0.25 on a 6000 footing puts the
        // circle 1500 along the axis.
        const sys::Point2d c = s + u * (length * levelChanges[n].ratio);
        draw->DrawCircle(sys::Point3d(c.x, c.y, 0.0), kChangeRadius);
        if (showLevels)
            DrawLevel(draw, c, ChangeText(levelChanges[n]), exported ? 0 : kLevelKeyBase + n + 1);
    }
    // The export writes the levels of both ends even with showLevels off; the texts of the level
    // changes need showLevels in either case.
    if (showLevels || exported) {
        std::wstring top;
        FormatTopElevationText(params.topOffset, &top);
        DrawLevel(draw, s, top, exported ? 0 : kKeyStart);
        DrawLevel(draw, e, Metres(end.z), exported ? 0 : kKeyEnd);
    }
    // For the export DrawInPenColor has already written the name, so drawing it here too would
    // double it.
    if (!exported && ModuleDisplayToggles().stripFootingName != 0) {
        draw->SetColor(255, 255, 255);
        draw->SetTextKey(kKeyName);
        const sys::Point2d mid = sys::Point2d::MidPoint(s, e);
        draw->DrawText(sys::Point3d(mid.x, mid.y, 0.0), params.name.c_str(), kNameTextHeight, 0.0F, 5,
                       kWidthFactor);
    }
}

void ZrdShapeBasic::DrawBars(sys::WorldDraw* draw) const {
    if (rebarIds.empty()) return;
    sys::Database* database = sys::OpenDatabase();
    if (database == nullptr) return;
    for (const std::uint64_t id : rebarIds) {
        // An id that yields no object, or one of another class, casts to null and is passed over.
        if (const auto* bar = dynamic_cast<const ZrdShapeBasicRebar*>(database->GetObject(id)))
            bar->DrawRowsInPlan(draw);
    }
}

} // namespace korvath
