// ZrdRoofPlate::WorldDraw: the plate's faces, its two bar bands with their zone texts and
// ticks, and the preview of the bands' bar lines while "屋面板面筋/预布线" is on.
#include <cmath>
#include <string>
#include <vector>

#include "plugins/korvath/common/bar_tube.h"
#include "plugins/korvath/common/display_toggles.h"
#include "plugins/korvath/common/host_access.h"
#include "plugins/korvath/roof/zrd_roof_plate.h"
#include "plugins/korvath/roof/zrd_roof_rebar.h"
#include "plugins/korvath/settings/roof_slab_settings.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/draw/world_draw.h"

namespace korvath {

namespace {

// Draws one open stroke of width 30; the band lines and their ticks are made of these.
void Segment(sys::WorldDraw* draw, const sys::Point2d& a, const sys::Point2d& b) {
    const sys::Point2d points[2] = {a, b};
    draw->DrawPolyline(points, 2, 30.0, false);
}

// Needs d of unit length, because zone lengths are multiplied by it directly. Render mode 2 shows
// the bars as tubes, and only with the guides on; mode 0 shows the plan symbols; in other modes
// the band draws nothing.
void DrawPlateBarBand(const PlateBarBand& band, sys::WorldDraw* draw, const sys::Point2d& d, wchar_t letter) {
    const bool guides = ModuleDisplayToggles().roofTopGuides != 0;
    if (draw->RenderMode() == 2) {
        if (!guides) return;
        for (const PlateBarZone& zone : band.zones) {
            for (const RoofBarLine& line : zone.barLines) {
                if (line.vertices.empty()) continue;
                std::vector<sys::Point3d> points;
                // The hooks are offsets from the line's end points, so the tube runs from the tip
                // of one hook through the vertices to the tip of the other.
                points.push_back(line.First().Add(line.startHook));
                for (const RoofBarVertex& v : line.vertices)
                    points.push_back(v.point);
                points.push_back(line.Last().Add(line.endHook));
                DrawBarTube(*draw, points);
            }
        }
        return;
    }
    if (draw->RenderMode() != 0) return;
    const sys::Point2d side(-d.y, d.x);
    const sys::Point2d t = side.Multiply(300.0);
    // The texts run 50 beside the band line, while t reaches 300 to each side of it, which makes a
    // tick 600 long.
    sys::Point2d c = band.origin.Add(side.Multiply(50.0));
    double offset = 0;
    const float angle = static_cast<float>(std::atan2(d.y, d.x));
    for (std::size_t i = 0; i < band.zones.size(); ++i) {
        const PlateBarZone& zone = band.zones[i];
        if (guides) {
            draw->SetColor(61, 224, 121);
            for (const RoofBarLine& line : zone.barLines)
                if (!line.vertices.empty())
                    draw->DrawLine3d(sys::Point3d(line.First().x, line.First().y, 0),
                                     sys::Point3d(line.Last().x, line.Last().y, 0));
        }
        const sys::Point2d e = c.Add(d.Multiply(zone.length));
        const std::wstring text = std::wstring(1, letter) + L"向@" + std::to_wstring(zone.spacing);
        // The key lets the in-view editor hand an edit of this zone back to the plate.
        draw->SetTextKey(static_cast<std::uint64_t>((letter == L'Y' ? 1 : 0) + 2 * static_cast<int>(i) + 2));
        // Zone i carries the key 2i + 2 in the X band and 2i + 3 in the Y band, so no two zones
        // share one.
        draw->DrawText(sys::Point3d((c.x + e.x) / 2, (c.y + e.y) / 2, 0), text.c_str(), 200.0f, angle, 1, 0.7f);
        draw->SetColor(255, 0, 0);
        // Ticks mark where zones start: zones of 3000 and 2000 put them at 0 and 3000, with the
        // texts centred at 1500 and 4000. The far end gets its tick after the loop, from
        // band.length.
        const sys::Point2d at = band.origin.Add(d.Multiply(offset)).Add(t);
        Segment(draw, at, at.Subtract(t.Multiply(2.0)));
        offset += zone.length;
        c = e;
    }
    // Zone keys start at 2, so 0 cannot be mistaken for a zone.
    draw->SetTextKey(0);
    const sys::Point2d end = band.origin.Add(d.Multiply(band.length));
    Segment(draw, band.origin, end);
    Segment(draw, end.Add(t), end.Subtract(t));
}

} // namespace

void ZrdRoofPlate::WorldDraw(sys::WorldDraw* draw, int /*colorMode*/) {
    if (draw == nullptr) return;
    const std::uint32_t colour = static_cast<std::uint32_t>(ModuleRoofSlabSettings().project.topColor);
    // Red is the lowest byte: 0xFF8000 gives red 0, green 128 and blue 255.
    const std::uint8_t red = colour & 0xFF, green = (colour >> 8) & 0xFF, blue = (colour >> 16) & 0xFF;
    SetColor(sys::Color::FromRgb(red, green, blue));
    draw->SetColor(red, green, blue);
    for (const SlopedFace& face : faces) {
        const std::size_t n = face.polygon.size();
        if (n < 2) continue;
        if (draw->RenderMode() == 1) {
            draw->SetNormal(face.normal);
            draw->DrawPolygon(face.polygon.data(), static_cast<int>(n));
        } else {
            // Edge 0 joins the last point to the first and so closes the outline.
            for (std::size_t i = 0; i < n; ++i)
                draw->DrawLine3d(face.polygon[i == 0 ? n - 1 : i - 1], face.polygon[i]);
        }
    }
    // Has to precede the band drawing, which reads the bar lines held in the zones.
    if (ModuleDisplayToggles().roofTopGuides != 0) EnsureBandLines();
    const sys::Point2d r = BarDirection();
    // A band runs across the bars it lays: for the bar direction (1, 0) the X band is drawn along
    // (0, 1) and the Y band along (1, 0).
    DrawPlateBarBand(xBand, draw, sys::Point2d(-r.y, r.x), L'X');
    // The X band may have left its own colour set.
    draw->SetColor(red, green, blue);
    DrawPlateBarBand(yBand, draw, r, L'Y');
    // The toggle shows the layout drawing with a record that the layout drawing accepts.
    if (draw->RenderMode() == 0 && ModuleDisplayToggles().roofTopLayout != 0) DrawLayout(draw, kLayoutFlags);
}

// Both bits of kLayoutFlags are required, so 0x1000 alone draws nothing, and neither does a plate
// that has no bars yet.
void ZrdRoofPlate::DrawLayout(sys::WorldDraw* draw, std::uint32_t flags) {
    if (draw == nullptr || rebarIds.empty() || (flags & kLayoutFlags) != kLayoutFlags) return;
    const sys::Point2d r = BarDirection();
    DrawPlateBarBand(xBand, draw, sys::Point2d(-r.y, r.x), L'X');
    DrawPlateBarBand(yBand, draw, r, L'Y');
    DrawBarLayouts(draw, nullptr);
}

} // namespace korvath
