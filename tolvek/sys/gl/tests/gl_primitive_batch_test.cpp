// The segments and fills a frame holds back and draws together: the picture is pixel for pixel
// the one drawn call by call, whatever lies over what, and the batch holds what it should.
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tolvek/sys/gl/tests/gl_fixture.h"

namespace {

using namespace gltest;
using sys::GLContext;
using sys::Point2d;
using sys::Point3d;
using sys::PolyVertex;

constexpr int kW = 240, kH = 180;

// A member as a floor draws it: its outline filled translucent, then the outline and a label
// reaching `reach` mm past its right end, over where the next member lies.
void Member(GLContext& gl, double x, double y, double reach) {
    const Point2d outline[4] = {{x, y}, {x + 300, y}, {x + 300, y + 60}, {x, y + 60}};
    gl.SetColor(40, 160, 220);
    gl.FillPolygon2d(outline, 4, 0, 0.45);
    gl.SetColor(230, 230, 40);
    gl.DrawPolyline(outline, 4, 1.0, true);
    gl.SetColor(255, 255, 255);
    gl.DrawText(Point3d(x + 20, y + 20, 0), L"KL1 300x600", 40.0f, 0.0f, 0, static_cast<float>(reach / 300.0));
    gl.DrawLine2d(Point2d(x + 150, y + 30), Point2d(x + 300 + reach, y + 30));
}

// A member whose label stands turned about its middle and reaches over the next member's fill:
// only the turned label's own box tells that the fill goes over it.
void TurnedLabelMember(GLContext& gl, double x, double y, float angle) {
    const Point2d outline[4] = {{x, y}, {x + 300, y}, {x + 300, y + 60}, {x, y + 60}};
    gl.SetColor(40, 160, 220);
    gl.FillPolygon2d(outline, 4, 0, 0.45);
    gl.SetColor(255, 255, 255);
    gl.DrawText(Point3d(x + 150, y + 30, 0), L"KL1 300x600", 40.0f, angle, 0, 1.6f);
}

// A list of a blue line, called: the colour it leaves is OpenGL's own.
void CalledList(GLContext& gl) {
    const int list = gl.NewListName();
    ASSERT_NE(list, 0);
    gl.BeginList(list, GL_COMPILE);
    gl.SetColor(0, 0, 255);
    gl.DrawLine2d(Point2d(-1000, -100), Point2d(1000, -50));
    gl.EndList();
    gl.CallList(list);
    gl.DeleteList(list);
}

struct Scene {
    const char* name;
    std::function<void(GLContext&)> draw;
};

const std::vector<Scene>& Scenes() {
    static const std::vector<Scene> scenes = {
        {"members apart", [](GLContext& gl) {
             for (int i = 0; i < 12; ++i) Member(gl, -1100 + (i % 4) * 560, -800 + (i / 4) * 500, 0);
         }},
        // Each label and leader reaches over the next member's fill: the fill is drawn over it.
        {"labels over the next fill", [](GLContext& gl) {
             for (int i = 0; i < 12; ++i) Member(gl, -1100 + (i % 4) * 360, -800 + (i / 4) * 500, 200);
         }},
        // Members down a stair, each label turned down across the next member's fill, which
        // the box of the label as it would lie unturned does not meet.
        {"turned labels over the next fill", [](GLContext& gl) {
             for (int i = 0; i < 8; ++i)
                 TurnedLabelMember(gl, -1100 + (i % 4) * 360, 650 - (i / 4) * 750 - (i % 4) * 150,
                                   i % 2 == 0 ? -0.4f : -0.45f);
         }},
        // Wide lines a pixel or two off the boxes of the fills drawn after them: their pixels
        // reach into the fills'.
        {"wide lines beside the next fill", [](GLContext& gl) {
             gl.SetLineWidth(3.0f);
             for (int i = 0; i < 8; ++i) {
                 const double x = -1000 + i * 250, top = 200;
                 const Point2d square[4] = {{x, -200}, {x + 200, -200}, {x + 200, top}, {x, top}};
                 gl.SetColor(255, 255, 255);
                 gl.DrawLine2d(Point2d(x - 20, top + 5 + 2 * i), Point2d(x + 220, top + 5 + 2 * i));
                 gl.DrawLine2d(Point2d(x + 205 + 2 * i, -250), Point2d(x + 205 + 2 * i, 250));
                 gl.SetColor(200, 40, 40);
                 gl.FillPolygon2d(square, 4, 0, 0.5);
             }
             gl.SetLineWidth(1.0f);
         }},
        // Fills over fills of other colours, and lines under and over them.
        {"fills over fills", [](GLContext& gl) {
             for (int i = 0; i < 6; ++i) {
                 const double x = -600 + i * 120;
                 const Point2d square[4] = {{x, -300}, {x + 400, -300}, {x + 400, 300}, {x, 300}};
                 gl.SetColor(static_cast<std::uint8_t>(40 * i), 200, static_cast<std::uint8_t>(250 - 40 * i));
                 gl.DrawLine2d(Point2d(x + 50, -600), Point2d(x + 50, 600));
                 gl.FillPolygon2d(square, 4, 0, 0.3 + 0.1 * i);
             }
         }},
        // Outlines of every shape over lines, translucent: turned convex ones, one going round
        // the other way, one with its first point again at its end, with a point standing
        // still, with a point on a straight side, concave ones and one crossing itself
        // (whose middle the tessellator leaves empty).
        {"outlines of every shape", [](GLContext& gl) {
             gl.SetColor(255, 255, 255);
             for (int i = 0; i < 8; ++i) gl.DrawLine2d(Point2d(-1150, -850 + 220 * i), Point2d(1150, -700 + 220 * i));
             std::vector<Point2d> hexagon;
             for (int k = 0; k < 6; ++k)
                 hexagon.push_back(Point2d(-700 + 260 * std::cos(0.3 + k * 1.0471975512), 400 + 260 * std::sin(0.3 + k * 1.0471975512)));
             const Point2d clockwise[4] = {{-200, 150}, {-200, 650}, {300, 600}, {250, 100}};
             const Point2d closed[5] = {{500, 150}, {1000, 200}, {950, 650}, {520, 600}, {500, 150}};
             const Point2d standing[5] = {{-1000, -600}, {-600, -650}, {-600, -650}, {-550, -200}, {-1050, -250}};
             const Point2d straightSide[4] = {{-400, -650}, {0, -650}, {400, -650}, {0, -200}};
             const Point2d concave[6] = {{500, -700}, {1000, -700}, {1000, -500}, {700, -500}, {700, -100}, {500, -100}};
             // Going left to right and back once, as a convex outline does, but bent in below
             // its first point: its fan from there would fill the notch.
             const Point2d chevron[6] = {{-1100, 700}, {-700, 800}, {-300, 700}, {-300, 850}, {-700, 950}, {-1100, 850}};
             std::vector<Point2d> star;
             for (int k = 0; k < 5; ++k)
                 star.push_back(Point2d(-100 + 300 * std::cos(k * 2.5132741229), 20 + 300 * std::sin(k * 2.5132741229)));
             const auto fill = [&](const Point2d* points, int count, std::uint8_t red) {
                 gl.SetColor(red, 120, 200);
                 gl.FillPolygon2d(points, count, 0, 0.6);
             };
             fill(hexagon.data(), 6, 40);
             fill(clockwise, 4, 80);
             fill(closed, 5, 120);
             fill(standing, 5, 160);
             fill(straightSide, 4, 200);
             fill(concave, 6, 240);
             fill(chevron, 6, 100);
             fill(star.data(), 5, 20);
         }},
        // Columns' circles and arcs among lines and fills, one fill over them and more circles
        // over it, some wide, some inside a pushed frame, and one far from the origin.
        {"circles and arcs among fills", [](GLContext& gl) {
             for (int i = 0; i < 10; ++i) {
                 const double x = -1000 + (i % 5) * 450, y = -500 + (i / 5) * 700;
                 gl.SetColor(255, 255, 255);
                 gl.DrawCircle(Point3d(x, y, 0), 120 + 20 * i);
                 gl.DrawLine2d(Point2d(x - 200, y), Point2d(x + 200, y));
                 gl.SetColor(200, 80, 40);
                 gl.DrawArc(Point3d(x, y, 0), 180, 0.2 * i, 0.2 * i + 2.5);
             }
             const Point2d band[4] = {{-1150, -200}, {1150, -200}, {1150, 150}, {-1150, 150}};
             gl.SetColor(40, 160, 220);
             gl.FillPolygon2d(band, 4, 0, 0.5);
             gl.SetColor(0, 255, 0);
             gl.SetLineWidth(3.0f);
             for (int i = 0; i < 5; ++i) gl.DrawCircle(Point3d(-900 + i * 450, 0, 0), 90);
             gl.SetLineWidth(1.0f);
             gl.PushMatrix();
             gl.Translate(-300, 400, 0);
             gl.SetColor(255, 255, 0);
             gl.DrawCircle(Point3d(100, 100, 0), 150);
             gl.DrawArc(Point3d(100, 100, 0), 220, 3.5, 0.5);
             gl.PopMatrix();
             gl.PushMatrix();
             gl.Translate(-250000, 180000, 0);
             gl.SetColor(255, 0, 255);
             gl.DrawCircle(Point3d(250600, -180600, 0), 200);
             gl.PopMatrix();
         }},
        // What ends a batch: dashes, a wider line, a pushed frame, a list called (which leaves
        // the colour unknown), an overlay, and arcs, 3D lines and open strips besides.
        {"changes of state", [](GLContext& gl) {
             gl.SetColor(255, 0, 0);
             gl.DrawLine2d(Point2d(-1000, -700), Point2d(1000, 700));
             gl.SetStipple(true);
             gl.DrawLine2d(Point2d(-1000, -600), Point2d(1000, 800));
             gl.DrawText(Point3d(-900, 300, 0), L"DASHED", 90.0f, 0.3f, 0, 1.0f);
             gl.SetStipple(false);
             gl.SetLineWidth(3.0f);
             gl.DrawLine2d(Point2d(-1000, 600), Point2d(1000, -600));
             gl.SetLineWidth(1.0f);
             gl.PushMatrix();
             gl.Translate(100, -200, 0);
             gl.SetColor(0, 255, 0);
             gl.DrawLine2d(Point2d(-500, 0), Point2d(500, 0));
             const Point2d inner[3] = {{-300, -100}, {300, -100}, {0, 200}};
             gl.FillPolygon2d(inner, 3, 0, 0.5);
             gl.PopMatrix();
             gl.DrawLine3d(Point3d(-800, -100, 300), Point3d(800, 100, -300));
             const PolyVertex arc[3] = {PolyVertex(-700, 500), PolyVertex(Point2d(0, 500), 0.8f), PolyVertex(700, 500)};
             gl.DrawBulgePolyline(arc, 3, 0.0, false);
             const Point2d open[4] = {{-900, -300}, {-500, -100}, {-100, -300}, {300, -100}};
             gl.DrawPolyline(open, 4, 1.0, false);
             CalledList(gl);
             gl.DrawLine2d(Point2d(-1000, 0), Point2d(1000, 50));
             gl.SetColor(255, 128, 0);
             gl.BeginOverlay();
             gl.DrawLine2d(Point2d(10, 10), Point2d(200, 30));
             gl.EndOverlay();
             gl.DrawText(Point3d(-200, -500, 0), L"AFTER", 120.0f, -0.5f, 0, 0.8f);
         }},
    };
    return scenes;
}

class PrimitiveBatch : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_GLX();
        LoadHostFonts();
        view_ = std::make_unique<GlView>(30, 30, kW, kH);
        ASSERT_TRUE(view_->gl);
    }

    // The picture of the scene, with the batch or call by call; `held` gets what was held
    // just before the frame ended.
    std::vector<std::uint32_t> Picture(const Scene& scene, bool batch, std::size_t* held = nullptr) {
        sys::ViewTransform view = PlanView(0, 0, 10);
        view_->gl->batchPrimitives = batch;
        view_->Frame(view, [&](GLContext& gl) {
            gl.SetColor(255, 255, 255);
            scene.draw(gl);
            if (held) *held = gl.HeldSegments() + gl.HeldTriangles();
        });
        view_->gl->batchPrimitives = true;
        return view_->Shown();
    }

    std::unique_ptr<GlView> view_;
};

TEST_F(PrimitiveBatch, DrawsWhatTheCallsDrewOneByOne) {
    for (const Scene& scene : Scenes()) {
        const std::vector<std::uint32_t> byCalls = Picture(scene, false);
        const std::vector<std::uint32_t> batched = Picture(scene, true);
        ASSERT_EQ(batched.size(), byCalls.size());
        long differing = 0;
        for (std::size_t i = 0; i < batched.size(); ++i) differing += batched[i] != byCalls[i] ? 1 : 0;
        EXPECT_EQ(differing, 0) << scene.name;
        // Something was drawn at all.
        EXPECT_GT(Count(byCalls, [](std::uint32_t p) { return p != kBlack; }), 500) << scene.name;
    }
}

// The members' fills and lines are held until the frame ends; dashed text, and lines in the
// colour a list left, are not held.
TEST_F(PrimitiveBatch, HoldsTheFloorsFillsAndLines) {
    std::size_t held = 0;
    Picture(Scenes()[0], true, &held);
    // 12 members: 2 triangles each, 4 outline segments, a leader, and the label's strokes.
    EXPECT_GT(held, 12u * 7u);
    Picture(Scenes()[1], true, &held);
    EXPECT_GT(held, 0u);
    // A floor of circles: each one's 64 chords held with the rest, no circle drawn apart.
    const Scene circles{"circles", [](GLContext& gl) {
                            for (int i = 0; i < 20; ++i) gl.DrawCircle(Point3d(-1000 + i * 100, 0, 0), 400);
                        }};
    Picture(circles, true, &held);
    EXPECT_EQ(held, 20u * 64u);
    const Scene unheld{"dashed text, a list's colour", [](GLContext& gl) {
                           gl.SetStipple(true);
                           gl.DrawText(Point3d(-900, 300, 0), L"DASHED", 90.0f, 0.0f, 0, 1.0f);
                           gl.SetStipple(false);
                           CalledList(gl);
                           gl.DrawLine2d(Point2d(-1000, 0), Point2d(1000, 50));
                       }};
    Picture(unheld, true, &held);
    EXPECT_EQ(held, 0u);
}

} // namespace
