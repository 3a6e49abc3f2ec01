// How a flight assembly draws itself in its own frame: its flight, then the beams and the
// platform as boxes in 3D, the platform's outline with its arrow or label in plan (the beams
// show nothing in plan).
#include "plugins/mirvale/staircalc/lt_zz.h"

#include <array>
#include <cstdint>
#include <cwchar>

#include "tolvek/sys/draw/world_draw.h"

namespace mirvale {

namespace {

using sys::Point3d;

// The beams and the slab are boxes in their own frames: x along, y across, z up.
void DrawBoxEdges(sys::WorldDraw* draw, double L, double W, double H) {
    // The four edges along x, then those of the end x = 0, then those of the end x = L.
    const Point3d yz[4] = {{0, 0, 0}, {0, W, 0}, {0, W, H}, {0, 0, H}};
    for (const Point3d& p : yz) draw->DrawLine3d(p, {L, p.y, p.z});
    for (double x : {0.0, L})
        for (int k = 0; k < 4; ++k)
            draw->DrawLine3d({x, yz[k].y, yz[k].z}, {x, yz[(k + 1) % 4].y, yz[(k + 1) % 4].z});
}

void DrawBoxSolid(sys::WorldDraw* draw, double L, double W, double H, bool mirrored) {
    struct Face {
        Point3d corners[4];
        Point3d normal;
        std::uint64_t flags; // read by the formwork collector: 0 top, 1 side, 2 soffit, 0x81 far end
    };
    const Face faces[6] = {
        {{{0, 0, H}, {L, 0, H}, {L, W, H}, {0, W, H}}, {0, 0, 1}, 0},
        {{{0, W, H}, {L, W, H}, {L, W, 0}, {0, W, 0}}, {0, 1, 0}, 1},
        {{{0, 0, 0}, {0, W, 0}, {L, W, 0}, {L, 0, 0}}, {0, 0, -1}, 2},
        {{{0, 0, H}, {0, 0, 0}, {L, 0, 0}, {L, 0, H}}, {0, -1, 0}, 1},
        {{{0, 0, 0}, {0, 0, H}, {0, W, H}, {0, W, 0}}, {-1, 0, 0}, 1},
        {{{L, 0, 0}, {L, W, 0}, {L, W, H}, {L, 0, H}}, {1, 0, 0}, 0x81},
    };
    for (const Face& f : faces) {
        // A mirrored frame turns the faces inside out; reversing them keeps them facing out.
        std::array<Point3d, 4> face{};
        for (int k = 0; k < 4; ++k) face[k] = f.corners[mirrored ? 3 - k : k];
        draw->SetNormal(f.normal);
        draw->SetFaceFlags(f.flags);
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

void LT_ZZ::DrawSection(sys::QuickDraw::IRender* render, int colour, sys::Point2d& p, int textHeight,
                        int direction) const {
    if (render == nullptr || !flight) return;
    flight->DrawProfile(render, colour, p, textHeight, direction);
    const TiLiangData& tl1 = beams[0];
    const TiLiangData& tl3 = beams[2];
    p.x += direction * flight->TotalLength();
    p.y += flight->TotalHeight() - tl1.beamHeight;
    tl1.DrawSection(render, colour, p, direction, -100);
    p.x += direction * tl1.width;
    p.y += tl1.beamHeight - platform.slabThickness;
    platform.DrawSection(render, colour, p, direction);
    p.x += direction * platform.width;
    p.y += platform.slabThickness - tl3.beamHeight;
    tl3.DrawSection(render, colour, p, direction, 100);
}

} // namespace mirvale
