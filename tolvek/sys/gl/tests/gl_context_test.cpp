// The context's frame, colours, lights, state switches, projection between pixels and the
// model, the overlay's coordinates, display lists, and creation on memory DCs.
#include <cmath>
#include <cstdint>

#include "tolvek/sys/gl/tests/gl_fixture.h"

namespace {

using namespace gltest;
using sys::GLContext;
using sys::Point2d;
using sys::Point3d;
using sys::ViewTransform;

// Windows of odd sizes, so that model 0 falls on a pixel's centre in a view centred on it.
constexpr int kW = 161, kH = 121;

TEST(GLContext, SetColorFollowsTheBackgroundAndTheForcedColour) {
    REQUIRE_GLX();
    struct Case {
        const char* name;
        std::uint8_t background;
        std::uint32_t forced;
        std::uint8_t r, g, b;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {"black on black is white", 0, 0, 0, 0, 0, kWhite},
        {"black on white is black", 255, 0, 0, 0, 0, kBlack},
        {"a colour is itself", 0, 0, 10, 200, 30, 0x0AC81E},
        {"forced grey", 0, 0xC0C0C0, 10, 200, 30, 0xC0C0C0},
        {"forced red from the low byte", 0, 255, 0, 0, 255, kRed},
    };
    GlView v(40, 40, kW, kH);
    ASSERT_TRUE(v.gl);
    ViewTransform view;
    for (const Case& c : cases) {
        v.gl->SetBackground(c.background, c.background, c.background);
        std::uint32_t got = 0;
        v.Frame(view, [&](GLContext& gl) {
            gl.forcedColor = c.forced;
            gl.SetColor(c.r, c.g, c.b);
            got = CurrentColour();
        });
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

TEST(GLContext, HighlightedEntityIsRedWithoutChangingTheColour) {
    REQUIRE_GLX();
    GlView v(40, 40, kW, kH);
    ASSERT_TRUE(v.gl);
    ViewTransform view;
    int first = 0, second = 0;
    v.Frame(view, [&](GLContext& gl) {
        gl.highlightEntity = &first;
        gl.SetColor(0, 255, 0);
        gl.SetEntity(reinterpret_cast<std::uintptr_t>(&first));
        EXPECT_EQ(CurrentColour(), kRed);
        gl.SetEntity(reinterpret_cast<std::uintptr_t>(&second));
        EXPECT_EQ(CurrentColour(), kGreen);
        gl.highlightEntity = nullptr;
    });
}

// Lighting set up once a frame, with the model-view matrix in force then; the depth test
// goes with lighting, and the state bits follow OpenGL.
TEST(GLContext, LightsAreSetUpOncePerFrame) {
    REQUIRE_GLX();
    GlView v(40, 40, kW, kH);
    ASSERT_TRUE(v.gl);
    ViewTransform view;
    auto lightX = [] {
        GLfloat p[4] = {};
        glGetLightfv(GL_LIGHT0, GL_POSITION, p);
        return p[0];
    };
    float first = 0, again = 0, nextFrame = 0;
    v.Frame(view, [&](GLContext& gl) {
        EXPECT_EQ(gl.StateBits(), 0u);
        gl.SetLighting(true);
        EXPECT_EQ(gl.StateBits(), GLContext::kLightsConfigured | GLContext::kLightingOn | GLContext::kDepthTestOn);
        EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
        EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
        first = lightX();
        gl.Translate(1000, 0, 0);
        gl.SetLighting(false);
        EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
        EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
        gl.SetLighting(true);
        again = lightX();
    });
    EXPECT_EQ(first, 19000.0f);
    EXPECT_EQ(again, first); // not placed again under the moved frame
    view.matrix.m[3][0] = 500;
    v.Frame(view, [&](GLContext& gl) {
        gl.SetLighting(true);
        nextFrame = lightX();
    });
    EXPECT_EQ(nextFrame, 19500.0f);
}

TEST(GLContext, StippleSwitchKeepsOpenGLInStep) {
    REQUIRE_GLX();
    GlView v(40, 40, kW, kH);
    ASSERT_TRUE(v.gl);
    ViewTransform view;
    v.Frame(view, [&](GLContext& gl) {
        gl.SetStipple(true);
        EXPECT_TRUE(glIsEnabled(GL_LINE_STIPPLE));
        EXPECT_TRUE(glIsEnabled(GL_POLYGON_STIPPLE));
        EXPECT_EQ(gl.StateBits(), GLContext::kStippleOn);
    });
    // A new frame starts with every switch off.
    v.Frame(view, [&](GLContext& gl) {
        EXPECT_EQ(gl.StateBits(), 0u);
        EXPECT_FALSE(glIsEnabled(GL_LINE_STIPPLE));
        EXPECT_TRUE(glIsEnabled(GL_BLEND));
    });
}

// A window pixel unprojected and projected again comes back, in plan and turned views, with
// and without the view's plan rotation.
TEST(GLContext, UnprojectAndProjectAreInverse) {
    REQUIRE_GLX();
    GlView v(40, 40, kW, kH);
    ASSERT_TRUE(v.gl);
    struct Case {
        const char* name;
        float a1, a2;
        double angle;
        float x, y, depth;
    };
    const Case cases[] = {
        {"plan, top-left pixel", 0, 0, 0, 0, 0, 0.5f},
        {"plan turned, a far pixel", 0, 0, 0.7, 150, 20, 0.9f},
        {"orbited, near", 0.6f, -0.4f, 0, 33, 99, 0.1f},
        {"orbited and turned", -1.2f, 0.8f, -2.0, 160, 120, 0.5f},
    };
    for (const Case& c : cases) {
        ViewTransform view = PlanView(300, -200, 2.5);
        view.Orbit(c.a1, c.a2);
        view.angle = c.angle;
        Point3d model, back;
        bool ok = false;
        v.Frame(view, [&](GLContext& gl) {
            ok = gl.Unproject(c.x, c.y, c.depth, &model);
            gl.Project(model, &back, true);
        });
        ASSERT_TRUE(ok) << c.name;
        EXPECT_NEAR(back.x, c.x, 1e-6) << c.name;
        EXPECT_NEAR(back.y, c.y, 1e-6) << c.name;
        EXPECT_NEAR(back.z, c.depth, 1e-6) << c.name;
    }
    // In plan the middle pixel is the view's centre, at view depth 0.
    ViewTransform view = PlanView(300, -200, 2.5);
    Point3d model;
    v.Frame(view, [&](GLContext& gl) { gl.Unproject(kW / 2.0f, kH / 2.0f, 0.5f, &model); });
    EXPECT_NEAR(model.x, 300, 1e-9);
    EXPECT_NEAR(model.y, -200, 1e-9);
    EXPECT_NEAR(model.z, 0, 1e-6);
}

TEST(GLContext, UnprojectFailsForASingularView) {
    REQUIRE_GLX();
    GlView v(40, 40, kW, kH);
    ASSERT_TRUE(v.gl);
    ViewTransform view;
    view.matrix.m[2][2] = 0; // the view flattens depth
    Point3d out(7, 8, 9);
    v.Frame(view, [&](GLContext& gl) { EXPECT_FALSE(gl.Unproject(10, 10, 0.5f, &out)); });
    EXPECT_EQ(out.x, 7.0);
}

// In an overlay one unit is one pixel from the viewport's lower-left corner; ending it
// brings back the frame's projection and the view's matrix.
TEST(GLContext, OverlayDrawsInWindowPixels) {
    REQUIRE_GLX();
    GlView v(40, 40, kW, kH);
    ASSERT_TRUE(v.gl);
    ViewTransform view = PlanView(5000, 5000, 7);
    std::uint32_t inside = 0, outside = 0;
    double modelView[16] = {};
    v.Frame(view, [&](GLContext& gl) {
        gl.SetLighting(true);
        gl.BeginOverlay();
        EXPECT_EQ(gl.StateBits() & (GLContext::kLightingOn | GLContext::kDepthTestOn), 0u);
        gl.SetColor(255, 255, 255);
        gl.DrawAxisTick(30, 20, 0); // a triangle from (20, 20) to (40, 20) up to (30, 30)
        gl.EndOverlay();
        glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
        gl.DrawHeld();
        inside = GlPixel(30, 22);
        outside = GlPixel(30, 35);
    });
    EXPECT_EQ(inside, kWhite);
    EXPECT_EQ(outside, kBlack);
    EXPECT_EQ(modelView[12], -5000.0);
    EXPECT_EQ(modelView[0], 1.0);
}

// A list compiled outside a frame shows what was drawn then, in every frame, until the view
// deletes it and compiles it again.
TEST(GLContext, DisplayListsAreRebuiltOnlyWhenAsked) {
    REQUIRE_GLX();
    GlView v(40, 40, kW, kH);
    ASSERT_TRUE(v.gl);
    ViewTransform view = PlanView(0, 0, 1);
    // The "entity": a filled square of its colour at its place.
    std::uint8_t red = 0, green = 255;
    double x = -40;
    auto drawEntity = [&](GLContext& gl) {
        gl.SetColor(red, green, 0);
        const Point2d square[] = {{x - 10, -10}, {x + 10, -10}, {x + 10, 10}, {x - 10, 10}};
        gl.FillPolygon2d(square, 4, 0, 1.0);
    };
    ASSERT_TRUE(v.gl->MakeCurrent());
    const int list = v.gl->NewListName();
    ASSERT_NE(list, 0);
    v.gl->BeginList(list, GL_COMPILE);
    drawEntity(*v.gl);
    v.gl->EndList();
    const int left = kW / 2 - 40, right = kW / 2 + 40, y = kH / 2;
    auto frame = [&](std::uint32_t& atLeft, std::uint32_t& atRight) {
        v.Frame(view, [&](GLContext& gl) { gl.CallList(list); },
                [&] {
                    atLeft = GlPixel(left, y);
                    atRight = GlPixel(right, y);
                });
    };
    std::uint32_t l = 0, r = 0;
    frame(l, r);
    EXPECT_EQ(l, kGreen);
    EXPECT_EQ(r, kBlack);
    // The entity changes; nothing asks for its list again.
    red = 255;
    green = 0;
    x = 40;
    for (int i = 0; i < 2; ++i) {
        frame(l, r);
        EXPECT_EQ(l, kGreen);
        EXPECT_EQ(r, kBlack);
    }
    // Asked: the list is deleted and compiled again.
    ASSERT_TRUE(v.gl->MakeCurrent());
    v.gl->DeleteList(list);
    v.gl->BeginList(list, GL_COMPILE);
    drawEntity(*v.gl);
    v.gl->EndList();
    frame(l, r);
    EXPECT_EQ(l, kBlack);
    EXPECT_EQ(r, kRed);
}

// A list of lit faces leaves lighting and the depth test off behind it, as the state bits
// say, so that lines drawn after it are not shaded.
TEST(GLContext, CallingAListOfFacesLeavesLightingOff) {
    REQUIRE_GLX();
    GlView v(40, 40, kW, kH);
    ASSERT_TRUE(v.gl);
    ViewTransform view = PlanView(0, 0, 1);
    int list = 0;
    std::uint32_t line = 0;
    v.Frame(view, [&](GLContext& gl) {
        gl.renderMode = 1;
        list = gl.NewListName();
        gl.BeginList(list, GL_COMPILE);
        gl.SetColor(200, 200, 200);
        gl.SetNormal(Point3d(0, 0, 1));
        gl.DrawTriangle(Point3d(-50, -50, 0), Point3d(-10, -50, 0), Point3d(-30, -10, 0));
        gl.EndList();
        EXPECT_EQ(gl.StateBits() & GLContext::kLightingOn, 0u);
        gl.CallList(list);
        EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
        EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
        EXPECT_EQ(gl.StateBits() & (GLContext::kLightingOn | GLContext::kDepthTestOn), 0u);
        gl.SetColor(0, 0, 255);
        gl.DrawLine2d(Point2d(10, 0.2), Point2d(60, 0.2));
    }, [&] { line = GlPixel(kW / 2 + 30, kH / 2); });
    EXPECT_EQ(line, kBlue);
}

TEST(GLContext, DestroyingForgetsTheSharedLists) {
    REQUIRE_GLX();
    {
        GlView v(40, 40, kW, kH);
        ASSERT_TRUE(v.gl);
        ASSERT_TRUE(v.gl->MakeCurrent());
        GLContext::sharedModelList = v.gl->NewListName();
        GLContext::sharedNeighbourList = 0;
        ASSERT_NE(GLContext::sharedModelList, 0);
    }
    EXPECT_EQ(GLContext::sharedModelList, 0);
    EXPECT_EQ(GLContext::sharedNeighbourList, 0);
}

// A memory DC holding a top-down 32-bit DIB section.
struct MemoryDc {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ old = nullptr;
    const std::uint32_t* bits = nullptr;
    MemoryDc(int w, int h) {
        dc = CreateCompatibleDC(nullptr);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = w;
        info.bmiHeader.biHeight = -h;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* p = nullptr;
        bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &p, nullptr, 0);
        bits = static_cast<const std::uint32_t*>(p);
        old = SelectObject(dc, bitmap);
    }
    ~MemoryDc() {
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    bool HasOpenGL() const {
        PIXELFORMATDESCRIPTOR pfd{};
        return DescribePixelFormat(dc, 1, sizeof pfd, &pfd) > 0;
    }
};

// A memory DC offers no double-buffered format: the request of CreateOnDC fails and the
// context comes with the DC's first format.
TEST(GLContext, FormatChoiceFailingFallsBackToTheFirstFormat) {
    MemoryDc memory(8, 8);
    REQUIRE_OFFSCREEN_GL(memory.HasOpenGL());
    PIXELFORMATDESCRIPTOR request{};
    request.nSize = sizeof request;
    request.nVersion = 1;
    request.dwFlags = PFD_SUPPORT_OPENGL | PFD_DRAW_TO_WINDOW | PFD_DOUBLEBUFFER;
    EXPECT_EQ(ChoosePixelFormat(memory.dc, &request), 0);
    EXPECT_TRUE(GLContext::CreateOnDC(memory.dc));
    EXPECT_EQ(GetPixelFormat(memory.dc), 1);
}

// A print context or a second view going away must leave the lists another context made:
// their names mean nothing on it, and forgetting them would leak them and compile them again.
TEST(GLContext, OnlyTheContextThatMadeTheSharedListsForgetsThem) {
    MemoryDc ownerDc(8, 8), otherDc(8, 8);
    REQUIRE_OFFSCREEN_GL(ownerDc.HasOpenGL());
    std::unique_ptr<GLContext> owner = GLContext::CreateOnBitmapDC(ownerDc.dc);
    ASSERT_TRUE(owner);
    ASSERT_TRUE(owner->MakeCurrent());
    const int model = owner->NewListName();
    const int neighbour = owner->NewListName();
    ASSERT_NE(model, 0);
    ASSERT_NE(neighbour, 0);
    GLContext::sharedModelList = model;
    GLContext::sharedNeighbourList = neighbour;

    for (int round = 0; round < 2; ++round) {
        std::unique_ptr<GLContext> other = GLContext::CreateOnBitmapDC(otherDc.dc);
        ASSERT_TRUE(other);
        // Destroyed current (as a frame might leave it) and not current.
        if (round == 0) {
            ASSERT_TRUE(other->MakeCurrent());
        }
        EXPECT_FALSE(other->MadeList(model));
        other.reset();
        EXPECT_EQ(GLContext::sharedModelList, model) << round;
        EXPECT_EQ(GLContext::sharedNeighbourList, neighbour) << round;
    }
    ASSERT_TRUE(owner->MakeCurrent());
    EXPECT_TRUE(glIsList(static_cast<GLuint>(model)));
    EXPECT_TRUE(glIsList(static_cast<GLuint>(neighbour)));

    // A list deleted through its context is no longer the context's.
    const int scratch = owner->NewListName();
    EXPECT_TRUE(owner->MadeList(scratch));
    owner->DeleteList(scratch);
    EXPECT_FALSE(owner->MadeList(scratch));

    owner.reset();
    EXPECT_EQ(GLContext::sharedModelList, 0);
    EXPECT_EQ(GLContext::sharedNeighbourList, 0);
}

// The print renderer's context: one frame drawn into the DC's bitmap.
TEST(GLContext, BitmapContextDrawsIntoTheDcsPixels) {
    MemoryDc memory(40, 30);
    REQUIRE_OFFSCREEN_GL(memory.HasOpenGL());
    std::unique_ptr<GLContext> gl = GLContext::CreateOnBitmapDC(memory.dc);
    ASSERT_TRUE(gl);
    gl->SetBackground(255, 255, 255);
    ViewTransform view = PlanView(0, 0, 1);
    gl->BeginFrame(&view, 0, 0, 40, 30);
    gl->SetColor(0, 0, 255);
    const Point2d left[] = {{-20, -15}, {0, -15}, {0, 15}, {-20, 15}};
    gl->FillPolygon2d(left, 4, 0, 0);
    gl->EndFrame();
    EXPECT_EQ(memory.bits[10 * 40 + 5] & 0xFFFFFF, kBlue);
    EXPECT_EQ(memory.bits[10 * 40 + 35] & 0xFFFFFF, kWhite);
}

} // namespace
