// Golden images of the screen context under Xvfb (llvmpipe): a plan with lines, a wide wall
// band, a hatch, a translucent fill and a flat bar with filleted bends and 135-degree hooks;
// and a turned 3D view of a lit box, a textured bar tube and a stroked text. Each frame is
// read back from the window after the swap and compared with tests/golden/ at a small
// per-pixel tolerance (QUARNEL_UPDATE_GOLDEN=1 makes the references anew).
#include "tolvek/sys/gl/tests/gl_fixture.h"

namespace {

using namespace gltest;
using sys::GLContext;
using sys::Point2d;
using sys::Point3d;
using sys::PolyVertex;
using sys::ViewTransform;

constexpr int kGoldenW = 320, kGoldenH = 240;
// Rasterisation is exact on one machine; the tolerance leaves room for another build of
// Mesa's software renderer rounding an edge or a shade differently.
constexpr int kTolerance = 24, kAllowed = 150;

void DrawPlan(GLContext& gl) {
    gl.renderMode = 0;
    // Lines: a frame, a cross and a circle.
    gl.SetColor(255, 255, 255);
    const Point2d frame[] = {{60, 60}, {1540, 60}, {1540, 1140}, {60, 1140}};
    for (int i = 0; i < 4; ++i)
        gl.DrawLine2d(frame[i], frame[(i + 1) % 4]);
    gl.DrawLine3d(Point3d(100, 1100, 0), Point3d(500, 700, 0));
    gl.DrawCircle(Point3d(300, 900, 0), 150);
    gl.DrawArc(Point3d(300, 900, 0), 220, 0.0, 2.0);
    // A wall as a wide band with mitred corners.
    gl.SetColor(150, 150, 150);
    const Point2d wall[] = {{120, 120}, {760, 120}, {760, 560}, {120, 560}};
    gl.DrawPolyline(wall, 4, 40, true);
    // A hatched L-shaped slab and its outline.
    gl.SetColor(255, 220, 0);
    const Point2d slab[] = {{200, 200}, {680, 200}, {680, 340}, {380, 340}, {380, 480}, {200, 480}};
    gl.FillPolygon2d(slab, 6, 1, 15);
    gl.DrawPolyline(slab, 6, 0, true);
    // A translucent fill over lines and hatch.
    gl.SetColor(0, 128, 255);
    const Point2d zone[] = {{520, 260}, {1100, 260}, {1100, 680}, {520, 680}};
    gl.FillPolygon2d(zone, 4, 0, 0.4);
    // A U-shaped bar with 135-degree hooks at both ends.
    gl.SetColor(255, 60, 60);
    const PolyVertex bar[] = {{Point2d(900, 1000), 0.0f},
                              {Point2d(900, 300), 0.0f},
                              {Point2d(1400, 300), 0.0f},
                              {Point2d(1400, 1000), 0.0f}};
    gl.DrawStrokedPolyline(bar, 4, 40, 100, 2, -2, false);
    // A bent bar with an arc edge, as a band along its centre line.
    gl.SetColor(0, 255, 120);
    const PolyVertex bent[] = {{Point2d(150, 700), 0.0f}, {Point2d(650, 700), 0.6f}, {Point2d(650, 1050), 0.0f}};
    gl.DrawBulgePolyline(bent, 3, 30, false);
}

void DrawSolid(GLContext& gl) {
    gl.renderMode = 1;
    // A box 1000 x 600 x 400 from the origin, each face with its outward normal.
    gl.SetColor(200, 170, 120);
    const Point3d c[8] = {{0, 0, 0},     {1000, 0, 0},     {1000, 600, 0},     {0, 600, 0},
                          {0, 0, 400},   {1000, 0, 400},   {1000, 600, 400},   {0, 600, 400}};
    struct Face {
        int a, b, c, d;
        Point3d normal;
    };
    const Face faces[] = {{0, 3, 2, 1, {0, 0, -1}}, {4, 5, 6, 7, {0, 0, 1}},  {0, 1, 5, 4, {0, -1, 0}},
                          {2, 3, 7, 6, {0, 1, 0}},  {1, 2, 6, 5, {1, 0, 0}},  {0, 4, 7, 3, {-1, 0, 0}}};
    for (const Face& f : faces) {
        gl.SetNormal(f.normal);
        const Point3d quad[] = {c[f.a], c[f.b], c[f.c], c[f.d]};
        gl.DrawPolygon(quad, 4);
    }
    // A bar bent up at a right angle, textured, in front of the box.
    gl.SetColor(230, 230, 230);
    const Point3d bar[] = {{-200, -250, 0}, {1200, -250, 0}, {1200, -250, 700}};
    gl.DrawTube(35, 120, bar, 3, 16, true);
    // A stroked text lying in the ground plane.
    gl.SetColor(255, 255, 255);
    gl.DrawText(Point3d(-100, -800, 0), L"KZ-1 2%%13225", 160, 0, 0, 0.8f);
}

TEST(Golden, PlanWithLinesHatchTranslucentFillAndHookedBar) {
    REQUIRE_GLX();
    GlView v(60, 60, kGoldenW, kGoldenH);
    ASSERT_TRUE(v.gl);
    ASSERT_EQ(v.width, kGoldenW);
    ViewTransform view = PlanView(800, 600, 5);
    v.Frame(view, DrawPlan);
    CompareWithGolden(v.Shown(), kGoldenW, kGoldenH, "plan", kTolerance, kAllowed);
}

TEST(Golden, LitBoxTexturedTubeAndTextIn3D) {
    REQUIRE_GLX();
    LoadHostFonts();
    GlView v(60, 60, kGoldenW, kGoldenH);
    ASSERT_TRUE(v.gl);
    ViewTransform view = PlanView(550, -150, 7);
    view.pivot = Point3d(550, -150, 200);
    view.Orbit(0.5f, -1.0f);
    v.Frame(view, DrawSolid);
    CompareWithGolden(v.Shown(), kGoldenW, kGoldenH, "solid", kTolerance, kAllowed);
}

} // namespace
