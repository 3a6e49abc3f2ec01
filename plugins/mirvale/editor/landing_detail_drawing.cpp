/*
 * Draws a flight and its upper landing in a local plan where u runs up the flight from 0 and v
 * runs from 0 down to -Wt across the stair. Outlines, treads and the arrow go through the render
 * matrix, which is turned by half a circle for a flight running in -x. Text and callouts come
 * after the matrix is popped, with their positions turned by P, so the lettering itself stays
 * upright. P and the matrix must therefore describe the same transformation.
 */
#include "plugins/mirvale/editor/landing_detail_drawing.h"

#include <numbers>
#include <string>

#include "plugins/mirvale/editor/cshape_lt_duan.h"
#include "plugins/mirvale/stair/cmirvale_sp.h"

namespace mirvale {

namespace {

using sys::Point2d;
using Render = sys::QuickDraw::IRender;

constexpr int kRisingColour = 0x9E4F17;
constexpr int kFallingColour = 0x3282F6;
constexpr int kCalloutColour = 0x00FF00;

void Line(Render* r, double u0, double v0, double u1, double v1) {
    const Point2d a{u0, v0};
    const Point2d b{u1, v1};
    r->DrawLine(a, b);
}

} // namespace

void DrawLandingDetail(const CMirvale_SP& stair, const CShape_LT_Duan& shape, int firstBaseY, Render* r) {
    // Nothing is drawn without a renderer or a flight, and the next check ends the drawing for a
    // stair kind other than 1 or 2.
    if (r == nullptr || !shape.assembly.flight) return;
    const int kind = stair.StairKind();
    if (kind != 1 && kind != 2) return;
    const LT_ZZ& a = shape.assembly;
    const MirvaleData_AT& f = *a.flight;
    const double W1 = stair.width1;
    const double Wt = stair.TotalWidth();
    const double Lt = stair.stairLength;
    const int s = shape.direction;
    const double t = shape.textHeight;
    // The plan follows the picked flight in x, but its y depends on the first flight alone, 1200
    // below that base.
    const Point2d base{shape.position.x, static_cast<double>(firstBaseY) - 1200.0};
    // Where the plan's own point (u, v) is drawn: turned round for a flight running in -x.
    auto P = [&](double u, double v) {
        // Shifting by -Wt keeps the turned plan in the same band: v = 0 lands at base.y - Wt and v
        // = -Wt at base.y.
        return s < 0 ? Point2d{base.x - u, base.y - v - Wt} : Point2d{base.x + u, base.y + v};
    };
    auto width = [&](int k) {
        const double w = a.beams[static_cast<std::size_t>(k)].width;
        // A double-flight stair shows a missing beam as 200 wide. For a scissor stair the width
        // stays 0, and the beam's two edges fall on one line.
        return kind == 1 && w == 0.0 ? 200.0 : w;
    };
    const double Lf = f.TotalLength();
    const double b1 = width(0), b2 = width(1), b3 = width(2), b4 = width(3);
    const double D = a.platform.width;
    // S is the outer edge of the beam beyond the landing. With Lf 3000, b1 200, D 1400 and b3 200
    // it is 4800.
    const double S = Lf + b1 + D + b3;
    // The length left over at the flight's lower end. With the same numbers and Lt 5200 it is 5200
    // - 200 - 3000 - 1400 = 600.
    const double Lr = Lt - b1 - Lf - D;
    const int colour = s < 0 ? kFallingColour : kRisingColour;

    r->PushMatrix();
    r->Translate(base.x, base.y);
    if (s < 0) {
        // The shift comes before the rotation, so the half turn is made about the shifted origin,
        // which is what P computes for a negative direction.
        r->Translate(0.0, -Wt);
        r->Rotate(std::numbers::pi);
    }
    r->SetColor(colour);
    // Cross lines at the flight's start and end, the near beam's outer edge, the slab's end and
    // the far beam's outer edge.
    for (double u : {0.0, Lf, Lf + b1, Lf + b1 + D, S}) Line(r, u, 0, u, -Wt);
    Line(r, Lf + b1, b4, Lf + b1 + D, b4);
    Line(r, Lf + b1, b4, Lf + b1, 0);
    Line(r, Lf + b1 + D, 0, Lf + b1 + D, b4);
    Line(r, Lf + b1, -Wt - b2, Lf + b1 + D, -Wt - b2);
    Line(r, Lf + b1, -Wt - b2, Lf + b1, -Wt);
    Line(r, Lf + b1 + D, -Wt - b2, Lf + b1 + D, -Wt);
    Line(r, 0, 0, S, 0);
    Line(r, 0, -Wt, S, -Wt);
    Line(r, 0, -W1, Lf, -W1);
    Line(r, 0, 0, -Lr, 0);
    Line(r, 0, -Wt, -Lr, -Wt);
    Line(r, -Lr, 0, -Lr, -Wt);
    if (kind == 2) {
        // The landing at the flight's lower end, its side beams the other way round.
        const double far = -(D + b1 + b3);
        Line(r, 0, b2, far, b2);
        Line(r, far, b2, far, -(Wt + b4));
        Line(r, far, -(Wt + b4), 0, -(Wt + b4));
        Line(r, 0, -(Wt + b4), 0, b2);
        Line(r, -b1, b2, -b1, -(Wt + b4));
        Line(r, -b1 - D, b2, -b1 - D, -(Wt + b4));
        Line(r, -(D + b1), 0, far, 0);
        Line(r, -(D + b1), -Wt, far, -Wt);
    }
    // Treads cover only the first W1 of the width, the flight's own lane; the rest up to Wt stays
    // open.
    f.DrawTreadLines(r, Point2d{0.0, 0.0}, static_cast<int>(W1));
    Line(r, 0, -W1 / 2, Lf / 2, -W1 / 2);
    Line(r, Lf / 2, -W1 / 2, Lf / 2 - 100, -W1 / 2 + 100);
    Line(r, Lf / 2, -W1 / 2, Lf / 2 - 100, -W1 / 2 - 100);
    Line(r, Lf, 0, Lf, b4);
    Line(r, Lf + b1, b4, Lf, b4);
    Line(r, S, 0, S, b4);
    Line(r, S, b4, Lf + b1 + D, b4);
    Line(r, Lf, -Wt, Lf, -Wt - b2);
    Line(r, Lf + b1, -Wt - b2, Lf, -Wt - b2);
    Line(r, S, -Wt, S, -Wt - b2);
    Line(r, S, -Wt - b2, Lf + b1 + D, -Wt - b2);
    // Popped before any text. Under the turned matrix the lettering would stand upside down.
    r->PopMatrix();

    const std::wstring up = L"上";
    const Point2d upAt = P(-2 * t, -W1 / 2 - t);
    r->DrawText(up.c_str(), 1, upAt, 2 * t, 0.0, 6, 0.75);
    a.platform.DrawCallout(r, kCalloutColour, P(Lf + b1 + D / 2, -W1), static_cast<int>(t), 1);

    auto callout = [&](int beam, std::intptr_t key, const Point2d& from, const Point2d& to, int alignment) {
        r->SetTextKey(key);
        a.beams[static_cast<std::size_t>(beam)].DrawCallout(r, kCalloutColour, from, to, static_cast<int>(t),
                                                            alignment);
        // Back to 0 so that text drawn later does not carry this beam's key.
        r->SetTextKey(0);
    };
    // Added after P, so it points down on the canvas whichever way the flight runs.
    const Point2d down{0.0, -400.0};
    // On the canvas the landing's left beam has its leader running 700 to the left, and its right
    // beam has one going right and then dropping 400. Turning the plan swaps the two beams, hence
    // the mirrored branches here and for beam 2.
    if (s < 0) {
        const Point2d q = P(Lf - 100, -Wt + 100);
        const Point2d from = P(Lf + b1 / 2, -Wt + 100);
        r->SetColor(kCalloutColour);
        r->DrawLine(from, q);
        callout(0, 0x4000001, q, q + down, 3);
    } else {
        callout(0, 0x4000001, P(Lf + b1 / 2, -Wt + 500), P(Lf + b1 / 2 - 700, -Wt + 500), 8);
    }
    {
        // This leader runs 500 towards -v, which is down for a rising flight and up for a turned
        // one. Alignment 3 goes with leaders ending downwards, 8 with those going up or left.
        callout(1, 0x8000001, P(Lf + b1 + D / 2, -Wt - b2 / 2), P(Lf + b1 + D / 2, -Wt - b2 / 2 - 500),
                s < 0 ? 8 : 3);
    }
    if (s < 0) {
        callout(2, 0x10000001, P(Lf + b1 + D + b3 / 2, -Wt / 2), P(Lf + b1 + D + b3 / 2 + 700, -Wt / 2), 8);
    } else {
        const Point2d from = P(Lf + b1 + D + b3 / 2, -Wt / 2);
        const Point2d q = P(S + 100, -Wt / 2);
        r->SetColor(kCalloutColour);
        r->DrawLine(from, q);
        callout(2, 0x10000001, q, q + down, 3);
    }
    callout(3, 0x20000001, P(Lf + b1 + D / 2, b4 / 2), P(Lf + b1 + D / 2, b4 / 2 + 500), s < 0 ? 3 : 8);
}

} // namespace mirvale
