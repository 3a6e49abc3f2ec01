// Display lists compiled in batches draw exactly what the same calls compiled one by one
// draw: every primitive in the same lighting, colour, texture coordinates and place, the
// same pixels, and the same state left behind, although the batched list leaves out
// switches that change nothing and adds pushed translations to the vertices.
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
using sys::ViewTransform;

constexpr int kListW = 161, kListH = 121;

// What a frame drew and what it left: the picture and the state afterwards.
struct Outcome {
    std::vector<std::uint32_t> image;
    bool lighting = false, colourMaterial = false, depthTest = false, texturing = false;
    GLint boundTexture = -1;
    GLfloat colour[4] = {};
    GLdouble modelView[16] = {};
};

std::vector<std::uint32_t> ReadBack() {
    std::vector<std::uint32_t> image(static_cast<std::size_t>(kListW) * kListH);
    std::vector<GLubyte> rgba(image.size() * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kListW, kListH, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = (std::uint32_t{rgba[i * 4]} << 16) | (std::uint32_t{rgba[i * 4 + 1]} << 8) | rgba[i * 4 + 2];
    return image;
}

using Scene = std::function<void(GLContext&)>;

class ListCompile : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_GLX();
        view_ = std::make_unique<GlView>(40, 40, kListW, kListH);
        ASSERT_TRUE(view_->gl);
        LoadHostFonts();
        // Turned, so that depth and the sides of bodies show.
        transform_ = PlanView(0, 0, 1);
        transform_.Orbit(0.4f, -0.7f);
    }

    // The scene compiled into a list inside the frame, in batches or call by call, and
    // called there, as the document caches its models.
    Outcome Run(const Scene& scene, bool batched) {
        Outcome out;
        view_->Frame(transform_, [&](GLContext& gl) {
            gl.renderMode = 1;
            gl.SetColor(255, 255, 255);
            gl.batchLists = batched;
            const int list = gl.NewListName();
            EXPECT_NE(list, 0);
            gl.BeginList(list, GL_COMPILE);
            scene(gl);
            gl.EndList();
            gl.batchLists = true;
            gl.CallList(list);
            glFinish();
            out.image = ReadBack();
            out.lighting = glIsEnabled(GL_LIGHTING);
            out.colourMaterial = glIsEnabled(GL_COLOR_MATERIAL);
            out.depthTest = glIsEnabled(GL_DEPTH_TEST);
            out.texturing = glIsEnabled(GL_TEXTURE_2D);
            glGetIntegerv(GL_TEXTURE_BINDING_2D, &out.boundTexture);
            glGetFloatv(GL_CURRENT_COLOR, out.colour);
            glGetDoublev(GL_MODELVIEW_MATRIX, out.modelView);
            gl.DeleteList(list);
        });
        return out;
    }

    // Both ways alike, pixel by pixel and in the state they leave.
    void ExpectSame(const std::string& name, const Scene& scene) {
        SCOPED_TRACE(name);
        const Outcome byCall = Run(scene, false);
        const Outcome batched = Run(scene, true);
        long differing = 0, drawn = 0;
        for (std::size_t i = 0; i < byCall.image.size(); ++i) {
            const std::uint32_t a = byCall.image[i], b = batched.image[i];
            if (a != kBlack) ++drawn;
            if (std::abs(Red(a) - Red(b)) > 2 || std::abs(Green(a) - Green(b)) > 2 || std::abs(Blue(a) - Blue(b)) > 2)
                ++differing;
        }
        EXPECT_GT(drawn, 200);
        // Vertices moved on the processor round a little differently from those moved by
        // OpenGL's matrix: now and then a pixel on an edge.
        EXPECT_LE(differing, 3) << "of " << drawn << " pixels drawn";
        EXPECT_EQ(byCall.lighting, batched.lighting);
        EXPECT_EQ(byCall.colourMaterial, batched.colourMaterial);
        EXPECT_EQ(byCall.depthTest, batched.depthTest);
        EXPECT_EQ(byCall.texturing, batched.texturing);
        EXPECT_EQ(byCall.boundTexture, batched.boundTexture);
        for (int k = 0; k < 4; ++k)
            EXPECT_FLOAT_EQ(byCall.colour[k], batched.colour[k]) << "colour channel " << k;
        for (int k = 0; k < 16; ++k)
            EXPECT_NEAR(byCall.modelView[k], batched.modelView[k], 1e-9) << "model-view element " << k;
    }

    std::unique_ptr<GlView> view_;
    ViewTransform transform_;
};

const Point3d kBar[] = {{-60, -20, 0}, {20, -20, 0}, {20, -20, 40}};

// Lines and bars as the model list holds them: each entity sets its colour, names itself
// and switches lighting and the bar texture on and off again.
TEST_F(ListCompile, LinesAndTexturedBars) {
    ExpectSame("lines and bars", [](GLContext& gl) {
        for (int i = 0; i < 6; ++i) {
            gl.SetColor(static_cast<std::uint8_t>(40 * i + 40), 128, 200);
            gl.SetEntity(static_cast<std::uint64_t>(i + 1));
            gl.DrawLine2d(Point2d(-70, -50 + 8 * i), Point2d(70, -50 + 8 * i));
        }
        for (int i = 0; i < 3; ++i) {
            gl.SetColor(200, 200, 200);
            gl.SetEntity(static_cast<std::uint64_t>(i + 10));
            const Point3d bar[] = {{-60.0 + 10 * i, -20.0 + 25 * i, 0}, {20.0 + 10 * i, -20.0 + 25 * i, 0},
                                   {20.0 + 10 * i, -20.0 + 25 * i, 40}};
            gl.DrawTube(6, 10, bar, 3, 8, i != 1);
        }
    });
}

// Each way a transformation can surround drawing: translations around the primitives that
// add them to their vertices, around those that do not, rotations inside translations, and
// a push the scene leaves open.
TEST_F(ListCompile, TransformationsAroundEveryKindOfPrimitive) {
    const struct {
        const char* name;
        Scene scene;
    } cases[] = {
        {"tube, sphere and circle moved",
         [](GLContext& gl) {
             gl.PushMatrix();
             gl.Translate(10, 5, 0);
             gl.DrawTube(6, 10, kBar, 3, 8, true);
             gl.PushMatrix();
             gl.TranslateBy(Point3d(-30, 30, 10));
             gl.SetColor(255, 0, 255);
             gl.DrawSphere(Point3d(5, 0, 0), 15, 12);
             gl.PopMatrix();
             gl.DrawCircle(Point3d(30, 30, 0), 20);
             gl.DrawArc(Point3d(-30, -30, 0), 15, 0.5, 2.5);
             gl.PopMatrix();
         }},
        {"face, text, fill and band moved",
         [](GLContext& gl) {
             gl.PushMatrix();
             gl.Translate(-20, 10, 5);
             const Point3d face[] = {{0, 0, 0}, {40, 0, 0}, {40, 30, 0}, {0, 30, 0}};
             gl.SetColor(0, 200, 0);
             gl.SetNormal(Point3d(0, 0, 1));
             gl.DrawPolygon(face, 4);
             gl.SetColor(255, 255, 0);
             gl.DrawText(Point3d(-40, -30, 0), L"A1", 20, 0.3f, 0, 1.0f);
             const Point2d square[] = {{50, -40}, {70, -40}, {70, -20}, {50, -20}};
             gl.FillPolygon2d(square, 4, 0, 1.0);
             const Point2d path[] = {{-60, 40}, {0, 45}, {40, 20}};
             gl.DrawPolyline(path, 3, 6, false);
             gl.PopMatrix();
         }},
        {"turned inside moved",
         [](GLContext& gl) {
             gl.PushMatrix();
             gl.Translate(15, 0, 0);
             gl.PushMatrix();
             gl.Rotate(0.6, Point3d(0, 0, 1));
             gl.Translate(0, 10, 0);
             gl.DrawLine3d(Point3d(-40, 0, 0), Point3d(40, 0, 20));
             gl.DrawTube(6, 10, kBar, 3, 8, true);
             gl.PopMatrix();
             gl.SetColor(0, 255, 255);
             gl.DrawTube(4, 10, kBar, 2, 6, false);
             gl.PopMatrix();
         }},
        {"push left open",
         [](GLContext& gl) {
             gl.PushMatrix();
             gl.Translate(0, 0, 10);
             gl.PushMatrix();
             gl.Translate(20, 0, 0);
             gl.DrawTube(6, 10, kBar, 3, 8, true);
             gl.PopMatrix();
             gl.Translate(-5, 5, 0);
         }},
    };
    for (const auto& c : cases)
        ExpectSame(c.name, c.scene);
}

// Colours and switches the drawing sets for itself: a translucent fill, a dimension whose
// text has a colour of its own, a highlighted entity, and primitives that keep whatever
// lighting the one before them left.
TEST_F(ListCompile, ColoursAndSwitchesThatCarryOver) {
    static int highlighted = 0;
    const struct {
        const char* name;
        Scene scene;
    } cases[] = {
        {"translucent fill, then a line in the same colour",
         [](GLContext& gl) {
             gl.SetColor(255, 128, 0);
             const Point2d square[] = {{-40, -40}, {40, -40}, {40, 40}, {-40, 40}};
             gl.FillPolygon2d(square, 4, 0, 0.5);
             gl.DrawLine2d(Point2d(-70, 0), Point2d(70, 0));
         }},
        {"dimension with a text colour, then a line",
         [](GLContext& gl) {
             gl.SetColor(0, 128, 255);
             gl.DrawDimension(Point2d(-50, -20), Point2d(50, -20), Point2d(0, 10), 2, 2, 3, L"<>", 12, 2,
                              0x0000FF, 1.0);
             gl.DrawLine2d(Point2d(-70, 40), Point2d(70, 40));
         }},
        {"highlighted entity",
         [](GLContext& gl) {
             gl.highlightEntity = &highlighted;
             gl.SetColor(0, 255, 0);
             gl.SetEntity(reinterpret_cast<std::uintptr_t>(&highlighted));
             gl.DrawTube(6, 10, kBar, 3, 8, true);
             gl.SetEntity(1);
             gl.DrawLine2d(Point2d(-70, 40), Point2d(70, 40));
             gl.highlightEntity = nullptr;
         }},
        {"lighting left on by a face",
         [](GLContext& gl) {
             gl.SetColor(200, 200, 0);
             gl.SetNormal(Point3d(0, 0.6, 0.8));
             gl.DrawTriangle(Point3d(-60, -40, 0), Point3d(0, -40, 0), Point3d(-30, 0, 0));
             // Neither of these switches lighting: both draw lit.
             const Point2d triangle[] = {{10, 10}, {60, 10}, {35, 50}};
             sys::PatternFill fill;
             fill.Append(triangle, 3);
             gl.DrawVertexBuffer(fill);
             gl.DrawArcBand2d(Point2d(-60, 30), Point2d(-10, 30), 0.4, 8, 0.0f, 1.0);
         }},
    };
    for (const auto& c : cases)
        ExpectSame(c.name, c.scene);
}

// A colour set before the list is compiled is not part of it: drawn without a colour of
// its own, the list takes the colour in force where it is called.
TEST_F(ListCompile, ColourBeforeTheListIsNotCompiledIntoIt) {
    std::uint32_t line = 0;
    view_->Frame(transform_, [&](GLContext& gl) {
        gl.SetColor(255, 0, 0);
        const int list = gl.NewListName();
        ASSERT_NE(list, 0);
        gl.BeginList(list, GL_COMPILE);
        gl.PushMatrix();
        gl.Translate(0, 0, 0);
        gl.DrawLine2d(Point2d(-70, 0), Point2d(70, 0));
        gl.PopMatrix();
        gl.EndList();
        gl.SetColor(0, 0, 255);
        gl.CallList(list);
        gl.DeleteList(list);
        glFinish();
        EXPECT_EQ(CurrentColour(), kBlue);
        const std::vector<std::uint32_t> image = ReadBack();
        line = static_cast<std::uint32_t>(Count(image, [](std::uint32_t p) { return p == kBlue; }));
        EXPECT_EQ(Count(image, [](std::uint32_t p) { return p == kRed; }), 0);
    });
    EXPECT_GT(line, 50u);
}

// The context sets again a colour it had already set only when it knows OpenGL still holds
// it: a list called may have set one of its own, and the line after it, drawn call by call,
// takes the colour the drawing set, not the list's.
TEST_F(ListCompile, ColourSetAgainAfterAListOfItsOwnColourIsSetAnew) {
    view_->Frame(transform_, [&](GLContext& gl) {
        gl.batchPrimitives = false;
        const int list = gl.NewListName();
        ASSERT_NE(list, 0);
        gl.BeginList(list, GL_COMPILE);
        gl.SetColor(0, 0, 255);
        gl.DrawLine2d(Point2d(-70, -30), Point2d(70, -30));
        gl.EndList();
        gl.SetColor(255, 0, 0);
        gl.CallList(list);
        gl.SetColor(255, 0, 0);
        EXPECT_EQ(CurrentColour(), kRed);
        gl.DrawLine2d(Point2d(-70, 30), Point2d(70, 30));
        gl.DeleteList(list);
        glFinish();
        const std::vector<std::uint32_t> image = ReadBack();
        EXPECT_GT(Count(image, [](std::uint32_t p) { return p == kRed; }), 50);
        EXPECT_GT(Count(image, [](std::uint32_t p) { return p == kBlue; }), 50);
        gl.batchPrimitives = true;
    });
}

} // namespace
