// Lines, polylines with bands and construction lines, fills with translucency and culling,
// read back from the picture of a plan view centred on the model origin.
#include <cmath>
#include <cstdint>
#include <vector>

#include "tolvek/sys/gl/tests/gl_fixture.h"

namespace {

using namespace gltest;
using sys::GLContext;
using sys::Point2d;
using sys::PolyVertex;
using sys::ViewTransform;

constexpr int kLinesW = 161, kLinesH = 121;

class PlanLines : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_GLX();
        view_ = std::make_unique<GlView>(40, 40, kLinesW, kLinesH);
        ASSERT_TRUE(view_->gl);
    }

    // Draws one frame of the plan view at the zoom and returns the back buffer, rows from
    // the bottom. state runs just before the frame ends.
    std::vector<std::uint32_t> Draw(double pixelSize, const std::function<void(GLContext&)>& draw,
                                    const std::function<void(GLContext&)>& state = nullptr) {
        transform_ = PlanView(0, 0, pixelSize);
        std::vector<std::uint32_t> image(static_cast<std::size_t>(kLinesW) * kLinesH);
        view_->Frame(transform_, [&](GLContext& gl) {
            gl.SetColor(255, 255, 255);
            draw(gl);
            if (state) state(gl);
            gl.DrawHeld();
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            std::vector<GLubyte> rgba(image.size() * 4);
            glReadPixels(0, 0, kLinesW, kLinesH, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
            for (std::size_t i = 0; i < image.size(); ++i)
                image[i] = (std::uint32_t{rgba[i * 4]} << 16) | (std::uint32_t{rgba[i * 4 + 1]} << 8) | rgba[i * 4 + 2];
        });
        pixelSize_ = pixelSize;
        return image;
    }

    // The pixel showing the model point.
    std::uint32_t At(const std::vector<std::uint32_t>& image, double x, double y) const {
        const int px = kLinesW / 2 + static_cast<int>(std::lround(x / pixelSize_));
        const int py = kLinesH / 2 + static_cast<int>(std::lround(y / pixelSize_));
        if (px < 0 || py < 0 || px >= kLinesW || py >= kLinesH) return 0xDEAD;
        return image[static_cast<std::size_t>(py) * kLinesW + px];
    }

    // Lit pixels in the column of model x.
    int ColumnCount(const std::vector<std::uint32_t>& image, double x) const {
        const int px = kLinesW / 2 + static_cast<int>(std::lround(x / pixelSize_));
        int n = 0;
        for (int y = 0; y < kLinesH; ++y)
            if (image[static_cast<std::size_t>(y) * kLinesW + px] != kBlack) ++n;
        return n;
    }

    std::unique_ptr<GlView> view_;
    ViewTransform transform_;
    double pixelSize_ = 1;
};

// A band only where it would be wider than 2 pixels; a width of 1 never gets one.
TEST_F(PlanLines, BandOnlyWhenWiderThanTwoPixels) {
    struct Case {
        double pixelSize, width;
        int thickness;
    };
    const Case cases[] = {{1.0, 2.0, 1}, {0.5, 2.0, 4}, {0.25, 1.0, 1}, {1.0, 6.0, 6}};
    for (const Case& c : cases) {
        const Point2d line[] = {{-30 * c.pixelSize, 0}, {30 * c.pixelSize, 0}};
        const auto image = Draw(c.pixelSize, [&](GLContext& gl) { gl.DrawPolyline(line, 2, c.width, false); });
        EXPECT_EQ(ColumnCount(image, 0), c.thickness) << c.pixelSize << " " << c.width;
    }
}

// The band of a closed square is mitred at every corner, the first included.
TEST_F(PlanLines, ClosedSquareBandIsMitredAllRound) {
    const Point2d square[] = {{-30, -30}, {30, -30}, {30, 30}, {-30, 30}};
    const auto image = Draw(1.0, [&](GLContext& gl) { gl.DrawPolyline(square, 4, 10.0, true); });
    for (const Point2d corner : {Point2d(-33, -33), Point2d(33, -33), Point2d(33, 33), Point2d(-33, 33)})
        EXPECT_EQ(At(image, corner.x, corner.y), kWhite) << corner.x << "," << corner.y;
    EXPECT_EQ(At(image, 0, 0), kBlack);
    EXPECT_EQ(At(image, 0, 38), kBlack);
}

// A polyline that folds back on itself breaks its band at the fold rather than drawing the
// long spike of a mitre.
TEST_F(PlanLines, FoldingBackBreaksTheBand) {
    const Point2d fold[] = {{-60, 0}, {20, 0}, {-60, 3}};
    const auto image = Draw(1.0, [&](GLContext& gl) { gl.DrawPolyline(fold, 3, 6.0, false); });
    EXPECT_EQ(At(image, 0, 0), kWhite);
    for (int x = 26; x < 80; x += 4)
        EXPECT_EQ(At(image, x, 1), kBlack) << x;
}

// A construction line runs across the whole view at the asked width; one that misses the
// view draws nothing; the line width is 1 afterwards.
TEST_F(PlanLines, ConstructionLinesCrossTheView) {
    float width = 0;
    const Point2d diagonal[] = {{0, 0}, {1, 1}};
    auto image = Draw(1.0, [&](GLContext& gl) { gl.DrawPolyline(diagonal, 2, -3.0, false); },
                      [&](GLContext&) { glGetFloatv(GL_LINE_WIDTH, &width); });
    EXPECT_EQ(width, 1.0f);
    EXPECT_EQ(At(image, -55, -55), kWhite);
    EXPECT_EQ(At(image, 55, 55), kWhite);
    EXPECT_EQ(At(image, 56, 55), kWhite); // three pixels wide
    const Point2d horizontal[] = {{0, 10}, {5, 10}};
    image = Draw(1.0, [&](GLContext& gl) { gl.DrawPolyline(horizontal, 2, -1.0, false); });
    EXPECT_EQ(At(image, -78, 10), kWhite);
    EXPECT_EQ(At(image, 78, 10), kWhite);
    const Point2d away[] = {{0, 500}, {5, 500}};
    const Point2d three[] = {{0, 0}, {5, 5}, {9, 0}};
    image = Draw(1.0, [&](GLContext& gl) {
        gl.DrawPolyline(away, 2, -1.0, false);
        gl.DrawPolyline(three, 3, -1.0, false);
    });
    EXPECT_EQ(Count(image, [](std::uint32_t p) { return p != kBlack; }), 0);
}

TEST_F(PlanLines, TwoEqualBulgesFillADisc) {
    // A disc of radius 500 about (500, 0), its rim cut every 50 mm, moved to the view's centre.
    const PolyVertex disc[] = {{Point2d(0, 0), 1.0f}, {Point2d(1000, 0), 1.0f}};
    const auto image = Draw(10.0, [&](GLContext& gl) {
        gl.Translate(-500, 0, 0);
        gl.DrawPolyline2d(disc, 2, 0, 1.0);
    });
    EXPECT_EQ(At(image, 0, 0), kWhite);
    EXPECT_EQ(At(image, 0, 470), kWhite);
    EXPECT_EQ(At(image, -470, 0), kWhite);
    EXPECT_EQ(At(image, 0, 540), kBlack);
    EXPECT_EQ(At(image, 340, -340), kWhite);
    EXPECT_EQ(At(image, 380, 380), kBlack);
}

// A circle and an arc lie about their centres in the frame they are drawn in, the arc
// counter-clockwise from its start, whether the frame holds their chords or draws them at once.
TEST_F(PlanLines, CirclesAndArcsLieAboutTheirCentres) {
    const auto litNear = [&](const std::vector<std::uint32_t>& image, double x, double y) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (At(image, x + dx, y + dy) != kBlack) return true;
        return false;
    };
    for (const bool batch : {true, false}) {
        view_->gl->batchPrimitives = batch;
        const auto image = Draw(1.0, [&](GLContext& gl) {
            gl.PushMatrix();
            gl.Translate(10, -5, 0);
            // Centre (-20, 5) on the screen, radius 40.
            gl.DrawCircle(sys::Point3d(-30, 10, 0), 40);
            gl.PopMatrix();
            // A quarter from 0 to 90 degrees about (30, -20), radius 25.
            gl.DrawArc(sys::Point3d(30, -20, 0), 25, 0.0, 1.5707963);
        });
        view_->gl->batchPrimitives = true;
        for (const Point2d on : {Point2d(20, 5), Point2d(-20, 45), Point2d(-60, 5), Point2d(-20, -35),
                                 Point2d(-20 + 28.28, 5 + 28.28)})
            EXPECT_TRUE(litNear(image, on.x, on.y)) << batch << " circle " << on.x << "," << on.y;
        EXPECT_EQ(At(image, -20, 5), kBlack) << batch;
        EXPECT_TRUE(litNear(image, 30 + 17.68, -20 + 17.68)) << batch;
        // The other three quarters stay dark.
        for (const Point2d off : {Point2d(30 - 17.68, -20 + 17.68), Point2d(30 - 17.68, -20 - 17.68),
                                  Point2d(30 + 17.68, -20 - 17.68), Point2d(5, -20)})
            EXPECT_FALSE(litNear(image, off.x, off.y)) << batch << " arc " << off.x << "," << off.y;
    }
}

// Opacity strictly between 0 and 1 blends; 0 and 1 draw opaque. What follows a translucent fill
// draws opaque again in the colour it had, a colour set or not.
TEST_F(PlanLines, TranslucentFills) {
    struct Case {
        double opacity;
        int red;
    };
    const Case cases[] = {{0.5, 128}, {0.0, 255}, {1.0, 255}, {0.25, 64}};
    const Point2d square[] = {{-20, -20}, {20, -20}, {20, 20}, {-20, 20}};
    const Point2d line[] = {{-30, 10}, {30, 10}};
    for (const Case& c : cases) {
        auto image = Draw(1.0, [&](GLContext& gl) {
            gl.SetColor(255, 0, 0);
            gl.FillPolygon2d(square, 4, 0, c.opacity);
        });
        EXPECT_NEAR(Red(At(image, 0, 0)), c.red, 1) << c.opacity;
        image = Draw(1.0, [&](GLContext& gl) {
            gl.SetColor(255, 0, 0);
            gl.FillPolygon2d(square, 4, 0, c.opacity);
            gl.DrawPolyline(line, 2, 1.0, false);
            gl.SetColor(0, 255, 0);
            const Point2d right[] = {{22, -5}, {28, -5}, {28, 5}, {22, 5}};
            gl.FillPolygon2d(right, 4, 0, 1.0);
        });
        EXPECT_EQ(At(image, -25, 10), kRed) << c.opacity;
        EXPECT_EQ(At(image, 25, 0), kGreen) << c.opacity;
    }
}

// A translucent fill after a display list takes the colour the list left, not the one set
// before the list was called.
TEST_F(PlanLines, ATranslucentFillAfterAListTakesTheListsColour) {
    const Point2d square[] = {{-20, -20}, {20, -20}, {20, 20}, {-20, 20}};
    const Point2d dot[] = {{-50, -50}, {-49, -50}};
    int list = 0;
    const auto image = Draw(1.0, [&](GLContext& gl) {
        list = gl.NewListName();
        gl.BeginList(list, GL_COMPILE);
        gl.SetColor(0, 0, 255);
        gl.DrawPolyline(dot, 2, 1.0, false);
        gl.EndList();
        gl.SetColor(255, 0, 0);
        gl.CallList(list);
        gl.FillPolygon2d(square, 4, 0, 0.5);
    });
    view_->gl->MakeCurrent();
    view_->gl->DeleteList(list);
    EXPECT_NEAR(Blue(At(image, 0, 0)), 128, 1);
    EXPECT_EQ(Red(At(image, 0, 0)), 0);
}

// In plan, fills outside the view's box are culled, except inside a pushed transformation.
TEST_F(PlanLines, FillsOutsideTheViewBoxAreCulled) {
    const sys::Bound2d box(Point2d(-80, -60), Point2d(0, 60)); // the left half only
    const Point2d right[] = {{20, -10}, {40, -10}, {40, 10}, {20, 10}};
    const PolyVertex rightBulged[] = {{Point2d(20, -30), 0.0f}, {Point2d(40, -30), 0.5f}};
    auto image = Draw(1.0, [&](GLContext& gl) {
        gl.viewBox = &box;
        gl.FillPolygon2d(right, 4, 0, 1.0);
        gl.DrawPolyline2d(rightBulged, 2, 0, 1.0);
    });
    EXPECT_EQ(Count(image, [](std::uint32_t p) { return p != kBlack; }), 0);
    image = Draw(1.0, [&](GLContext& gl) {
        gl.viewBox = &box;
        gl.PushMatrix();
        gl.FillPolygon2d(right, 4, 0, 1.0);
        gl.PopMatrix();
    });
    EXPECT_EQ(At(image, 30, 0), kWhite);
    // Touching the box counts as inside.
    const Point2d touching[] = {{0, -5}, {10, -5}, {10, 5}, {0, 5}};
    image = Draw(1.0, [&](GLContext& gl) {
        gl.viewBox = &box;
        gl.FillPolygon2d(touching, 4, 0, 1.0);
    });
    EXPECT_EQ(At(image, 5, 0), kWhite);
}

TEST_F(PlanLines, HatchTypesDrawLinesAndOthersFillSolid) {
    const Point2d square[] = {{-40, -40}, {40, -40}, {40, 40}, {-40, 40}};
    auto lit = [](std::uint32_t p) { return p != kBlack; };
    const long solid = Count(Draw(1.0, [&](GLContext& gl) { gl.FillPolygon2d(square, 4, 7, 0); }), lit);
    const long diagonal = Count(Draw(1.0, [&](GLContext& gl) { gl.FillPolygon2d(square, 4, 1, 5); }), lit);
    const long cross = Count(Draw(1.0, [&](GLContext& gl) { gl.FillPolygon2d(square, 4, 2, 5); }), lit);
    EXPECT_EQ(solid, 80 * 80);
    EXPECT_GT(diagonal, 300); // lines 10 apart
    EXPECT_LT(diagonal, solid / 4);
    EXPECT_GT(cross, diagonal * 3 / 2);
}

// A negative width draws no edge and only the band of the straight edges.
TEST_F(PlanLines, BulgePolylineWithNegativeWidthDrawsOnlyStraightBands) {
    const PolyVertex arcs[] = {{Point2d(-40, 0), 1.0f}, {Point2d(40, 0), 1.0f}};
    auto image = Draw(1.0, [&](GLContext& gl) { gl.DrawBulgePolyline(arcs, 2, -8.0, true); });
    EXPECT_EQ(Count(image, [](std::uint32_t p) { return p != kBlack; }), 0);
    const PolyVertex mixed[] = {{Point2d(-40, -20), 0.0f}, {Point2d(40, -20), 1.0f}, {Point2d(40, 20), 0.0f}};
    image = Draw(1.0, [&](GLContext& gl) { gl.DrawBulgePolyline(mixed, 3, -8.0, false); });
    EXPECT_EQ(ColumnCount(image, 0), 8); // the band of the first edge only
    EXPECT_EQ(At(image, 55, 0), kBlack);  // no arc
}

// Bulged edges: the arc's centre line and, when wide, its band; straight edges as lines.
TEST_F(PlanLines, BulgePolylineDrawsArcEdgesAndTheirBands) {
    const PolyVertex half[] = {{Point2d(-40, 0), 1.0f}, {Point2d(40, 0), 0.0f}};
    auto image = Draw(1.0, [&](GLContext& gl) { gl.DrawBulgePolyline(half, 2, 0.0, false); });
    EXPECT_EQ(At(image, 0, -40), kWhite); // the counter-clockwise half circle runs below
    EXPECT_EQ(At(image, 0, 40), kBlack);
    image = Draw(1.0, [&](GLContext& gl) { gl.DrawBulgePolyline(half, 2, 10.0, false); });
    EXPECT_EQ(At(image, 0, -44), kWhite);
    EXPECT_EQ(At(image, 0, -36), kWhite);
    EXPECT_EQ(At(image, 0, -30), kBlack);
}

// The flat bar: a band as wide as half the bar diameter along straight pieces, fillets and
// hooks.
TEST_F(PlanLines, StrokedBarDrawsItsBandsAndFillets) {
    const PolyVertex bar[] = {{Point2d(-60, -40), 0.0f}, {Point2d(40, -40), 0.0f}, {Point2d(40, 50), 0.0f}};
    const auto image = Draw(1.0, [&](GLContext& gl) { gl.DrawStrokedPolyline(bar, 3, 16, 10, 0, 0, false); });
    EXPECT_EQ(ColumnCount(image, -20), 8);     // half the diameter
    EXPECT_EQ(At(image, 40, -40), kBlack);     // the corner is cut by the fillet of radius 18
    EXPECT_EQ(At(image, 40 - 5.3, -40 + 5.3), kWhite); // on the fillet: 18 - 18/sqrt(2) from the corner
}

} // namespace
