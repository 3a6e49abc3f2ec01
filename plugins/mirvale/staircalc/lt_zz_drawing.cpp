// How a flight assembly draws itself in its own frame: its flight, then the beams and the
// platform as boxes in 3D, the platform's outline with its arrow or label in plan (the beams
// show nothing in plan).
#include "plugins/mirvale/staircalc/lt_zz.h"

#include <array>
#include <cwchar>

#include "tolvek/sys/draw/world_draw.h"

namespace mirvale {

namespace {

using sys::Point3d;

std::array<Point3d, 8> BoxCorners(double length, double depth, double height) {
    return {Point3d{0, 0, 0},           Point3d{length, 0, 0},           Point3d{length, depth, 0},
            Point3d{0, depth, 0},       Point3d{0, 0, height},           Point3d{length, 0, height},
            Point3d{length, depth, height}, Point3d{0, depth, height}};
}

void DrawBoxEdges(sys::WorldDraw* draw, double length, double depth, double height) {
    const auto c = BoxCorners(length, depth, height);
    for (int k = 0; k < 4; ++k) {
        draw->DrawLine3d(c[k], c[(k + 1) % 4]);
        draw->DrawLine3d(c[4 + k], c[4 + (k + 1) % 4]);
        draw->DrawLine3d(c[k], c[4 + k]);
    }
}

void DrawBoxSolid(sys::WorldDraw* draw, double length, double depth, double height, bool mirrored) {
    const auto c = BoxCorners(length, depth, height);
    static constexpr int kFaces[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4},
                                         {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
    for (const auto& f : kFaces) {
        // A mirrored frame turns the faces inside out; reversing them keeps them facing out.
        std::array<Point3d, 4> face{};
        for (int k = 0; k < 4; ++k) face[k] = c[f[mirrored ? 3 - k : k]];
        draw->DrawPolygon(face.data(), 4);
    }
}

template <class Box>
void DrawParts(const LT_ZZ& a, int totalWidth, sys::WorldDraw* draw, const Box& box) {
    const double length = a.flight ? a.flight->TotalLength() : 0;
    const double height = a.flight ? a.flight->TotalHeight() : 0;
    const TiLiangData& tl1 = a.beams[0];
    draw->PushMatrix();
    draw->Translate(0, length, height - tl1.beamHeight);
    box(totalWidth, tl1.width, tl1.beamHeight);
    draw->Translate(0, tl1.width, tl1.beamHeight - a.platform.slabThickness);
    if (a.platform.slabThickness != 0) box(totalWidth, a.platform.width, a.platform.slabThickness);
    draw->PopMatrix();
    const double platformStart = length + tl1.width;
    // TL2 along the platform just outside the far column, TL3 across its outer edge, TL4
    // along it outside x = 0.
    const TiLiangData& tl2 = a.beams[1];
    if (tl2.width != 0) {
        draw->PushMatrix();
        draw->Translate(totalWidth + tl2.width, platformStart, height - tl2.beamHeight);
        draw->Rotate(1.5707963267948966, Point3d{0, 0, 1});
        box(a.platform.width, tl2.width, tl2.beamHeight);
        draw->PopMatrix();
    }
    const TiLiangData& tl3 = a.beams[2];
    if (tl3.width != 0) {
        draw->PushMatrix();
        draw->Translate(0, platformStart + a.platform.width, height - tl3.beamHeight);
        box(totalWidth, tl3.width, tl3.beamHeight);
        draw->PopMatrix();
    }
    const TiLiangData& tl4 = a.beams[3];
    if (tl4.width != 0) {
        draw->PushMatrix();
        draw->Translate(0, platformStart, height - tl4.beamHeight);
        draw->Rotate(1.5707963267948966, Point3d{0, 0, 1});
        box(a.platform.width, tl4.width, tl4.beamHeight);
        draw->PopMatrix();
    }
}

} // namespace

void LT_ZZ::DrawPlan(sys::WorldDraw* draw, int flightWidth, int totalWidth, const PlatformLabel* label) const {
    if (draw == nullptr) return;
    if (flight) flight->DrawPlan(draw, flightWidth);
    if (platform.slabThickness == 0) return;
    const double y0 = (flight ? flight->TotalLength() : 0) + beams[0].width;
    const double W = totalWidth;
    const double D = platform.width;
    draw->PushMatrix();
    draw->Translate(0, y0, 0);
    draw->DrawLine2d({0, 0}, {W, 0});
    draw->DrawLine2d({W, 0}, {W, D});
    draw->DrawLine2d({W, D}, {0, D});
    draw->DrawLine2d({0, D}, {0, 0});
    if (label == nullptr) {
        draw->DrawLine2d({W / 4, D / 8}, {W / 4, 3 * D / 4});
        draw->DrawLine2d({W / 4, 3 * D / 4}, {3 * W / 4, 3 * D / 4});
        draw->DrawLine2d({3 * W / 4, 3 * D / 4}, {3 * W / 4, D / 4});
        draw->DrawLine2d({3 * W / 4, D / 4}, {3 * W / 4 - D / 8, 3 * D / 8});
        draw->DrawLine2d({3 * W / 4, D / 4}, {3 * W / 4 + D / 8, 3 * D / 8});
    } else {
        // Only the turn of the correction is kept: the texts stand upright where they are put.
        sys::Matrix44 upright = label->correction;
        upright.m[3][0] = upright.m[3][1] = 0;
        wchar_t level[32] = {};
        std::swprintf(level, 32, L"%0.2f", label->elevation / 1000.0);
        const struct {
            const wchar_t* text;
            double y;
        } texts[] = {{level, D / 2}, {label->caption.c_str(), 1.2 * D}};
        for (const auto& t : texts) {
            draw->PushMatrix();
            draw->MultMatrix(sys::Matrix44::Multiply(upright, sys::Matrix44::Translation(W / 2, t.y, 0)));
            draw->DrawText({0, 0, 0}, t.text, static_cast<float>(0.4 * D), 0.0f, 5, 0.75f);
            draw->PopMatrix();
        }
    }
    draw->PopMatrix();
}

void LT_ZZ::DrawSolid(sys::WorldDraw* draw, int flightWidth, int totalWidth, bool mirrored) const {
    if (flight) flight->DrawSolid(draw, flightWidth, mirrored);
    DrawParts(*this, totalWidth, draw,
              [&](double l, double d, double h) { DrawBoxSolid(draw, l, d, h, mirrored); });
}

void LT_ZZ::DrawEdges(sys::WorldDraw* draw, int flightWidth, int totalWidth) const {
    if (flight) flight->DrawEdges(draw, flightWidth);
    DrawParts(*this, totalWidth, draw, [&](double l, double d, double h) { DrawBoxEdges(draw, l, d, h); });
}

} // namespace mirvale
