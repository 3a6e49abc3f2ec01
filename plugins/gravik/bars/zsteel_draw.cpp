// The plan drawing of a slab rebar group: its representative bar (two for a split group or a
// beam), its notation with the count, its length and number, the computed runs in 3D and the
// layout lines.
//
// STUB: the hook and tick end shapes, joint-end marks, pick tagging of the edit commands, the
// drawing export's layers and the hidden beam's stirrup lines come with the slab rebar editing
// work; the plan shows the bars, their pieces and texts.
#include <cmath>
#include <numbers>

#include "plugins/gravik/bars/bar_numbers.h"
#include "plugins/gravik/bars/zsteel.h"
#include "plugins/gravik/common/display_switches.h"
#include "plugins/gravik/settings/slab_project_settings.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/point3d.h"

namespace gravik {

namespace {

void KindColour(int kind, std::uint8_t& r, std::uint8_t& g, std::uint8_t& b) {
    switch (kind) {
    case 2:
    case 3: r = 255, g = 0, b = 255; return;
    case 4: r = 0, g = 128, b = 128; return;
    case 5: r = 135, g = 206, b = 250; return;
    case 6:
    case 7: r = 205, g = 0, b = 205; return;
    default: r = 255, g = 0, b = 0; return;
    }
}

} // namespace

void ZSteel::WorldDraw(sys::WorldDraw* draw, int colorMode) {
    if (draw == nullptr) return;
    draw->PushMatrix();
    draw->Translate(0, 0, 10);
    const int renderMode = draw->RenderMode();
    std::uint8_t r = 255, g = 255, b = 255;
    if (!rebarIds.empty() || !runs.empty()) KindColour(kind, r, g, b);
    draw->SetColor(r, g, b);
    const int textHeight = ModuleSlabProjectSettings().TextHeight;
    const sys::Point2d d = direction;
    sys::Point2d side = d.Perpendicular();
    float angle = static_cast<float>(std::atan2(d.y, d.x));
    if (std::fabs(angle) > std::numbers::pi / 2 + 0.015) {
        side = side.Negated();
        angle += static_cast<float>(std::numbers::pi);
    }
    if (renderMode == 0) {
        const sys::Point2d s1 = barStart + d * endOffsets[0], e1 = barEnd + d * endOffsets[1];
        const sys::Point2d line[2] = {s1, e1};
        draw->DrawPolyline(line, 2, 30, false);
        if (splitInTwo || kind == kStrengtheningBars || kind == kHiddenBeam) {
            const double o = kind == kStrengtheningBars || kind == kHiddenBeam ? beamWidth : 300;
            const sys::Point2d second[2] = {barStart + d * endOffsets[2] + side * o,
                                            barEnd + d * endOffsets[3] + side * o};
            draw->DrawPolyline(second, 2, 30, false);
        }
        draw->SetColor(0, 255, 255);
        wchar_t notation[48] = {};
        std::wstring text;
        if (kind == kStrengtheningBars || kind == kHiddenBeam) {
            beamBars.Format(notation, false);
            text = notation;
        } else {
            spec.Format(notation, false);
            text = (barCount > 0 ? std::to_wstring(barCount) : L"") + notation;
        }
        sys::Point2d u = barStart + d * ((barEnd - barStart).Length() * textRatio) + side * 50;
        const sys::Point2d at = kind == kHiddenBeam ? u + side * beamWidth : u;
        draw->DrawText(sys::Point3d(at.x, at.y, 0), text.c_str(), static_cast<float>(textHeight), angle, 1, 0.7f);
        u = u - side * (1.3 * textHeight);
        if (segments1.empty()) {
            const std::wstring length = std::to_wstring(RoundToStep((e1 - s1).Length(), RoundingStep(kind)));
            draw->DrawText(sys::Point3d(u.x, u.y, 0), length.c_str(), static_cast<float>(textHeight), angle, 1, 0.7f);
        }
        if (number.size() > 1 && (!ModuleSlabProjectSettings().NumberBySlab || kind == 2 || kind == 3)) {
            u = u + side * (2.7 * textHeight);
            draw->DrawText(sys::Point3d(u.x, u.y, 0), number.c_str(), static_cast<float>(textHeight + 30), angle, 1,
                           0.7f);
        }
    } else if (renderMode == 3) {
        for (const MySteel& run : runs) run.Draw(draw, colorMode);
        for (const GuJin& set : stirrups) set.Draw(draw, colorMode);
    }
    if (ModuleDisplaySwitches().ShowBarLayoutLines && colorMode == 1 && barCount > 1 && kind >= 1 && kind <= 5) {
        if (kind == 2 || kind == 3) draw->SetColor(0, 255, 0);
        else if (kind == 4 || kind == 5) draw->SetColor(0, 128, 128);
        else draw->SetColor(0, 255, 255);
        const float rs = layoutWidth > 0 ? static_cast<float>((lastStart - firstStart).Length() / layoutWidth) : 0.0f;
        const float re = layoutWidth > 0 ? static_cast<float>((lastEnd - firstEnd).Length() / layoutWidth) : 0.0f;
        for (const double p : BarPositions()) {
            if (skewed)
                draw->DrawLine2d(firstStart + startEdgeDirection * (p * rs), firstEnd + endEdgeDirection * (p * re));
            else
                draw->DrawLine2d(firstStart + layoutDirection * p, firstEnd + layoutDirection * p);
        }
    }
    draw->PopMatrix();
}

void ZSteel::DrawInPenColor(sys::WorldDraw*, void*) {}

} // namespace gravik
