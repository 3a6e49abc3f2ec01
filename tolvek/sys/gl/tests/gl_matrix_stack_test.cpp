// The context's matrix stack: pushes answer the new depth, and a pop with nothing pushed in
// the frame does nothing (no OpenGL stack underflow, no depth below zero).
#include <string>
#include <vector>

#include "tolvek/sys/gl/tests/gl_fixture.h"

namespace {

using namespace gltest;
using sys::GLContext;
using sys::ViewTransform;

constexpr int kStackW = 161, kStackH = 121;

TEST(GLContext, PopWithNothingPushedDoesNothing) {
    REQUIRE_GLX();
    struct Case {
        const char* name;
        std::vector<std::string> frames; // per frame: '+' pushes and moves 1 along X, '-' pops
        int depth;                       // pushes still open after the last frame's steps
    };
    const Case cases[] = {
        {"balanced", {"+-+-"}, 0},
        {"nested", {"++--"}, 0},
        {"left open", {"++"}, 2},
        {"one pop too many", {"+--"}, 0},
        {"pops first", {"--+"}, 1},
        {"too many, then balanced again", {"+---++-"}, 1},
        {"pops after a frame that left pushes open", {"++", "--"}, 0},
        {"a new frame after too many pops", {"+--", "+"}, 1},
    };
    GlView v(40, 40, kStackW, kStackH);
    ASSERT_TRUE(v.gl);
    ViewTransform view;
    for (const Case& c : cases) {
        for (std::size_t f = 0; f < c.frames.size(); ++f) {
            const bool last = f + 1 == c.frames.size();
            v.Frame(view, [&](GLContext& gl) {
                for (int i = 0; i < 8 && glGetError() != GL_NO_ERROR; ++i) {
                }
                GLdouble base[16] = {};
                glGetDoublev(GL_MODELVIEW_MATRIX, base);
                for (char step : c.frames[f]) {
                    if (step == '+') {
                        gl.PushMatrix();
                        gl.Translate(1.0, 0.0, 0.0);
                    } else {
                        gl.PopMatrix();
                    }
                }
                EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << c.name << ", frame " << f;
                if (!last) return;
                // Each open push left its move along X in force; a refused pop undid none.
                GLdouble now[16] = {};
                glGetDoublev(GL_MODELVIEW_MATRIX, now);
                for (int k = 0; k < 3; ++k)
                    EXPECT_NEAR(now[12 + k], base[12 + k] + base[k] * c.depth, 1e-9) << c.name << ", axis " << k;
                EXPECT_EQ(gl.PushMatrix(), c.depth + 1) << c.name;
                gl.PopMatrix();
            });
        }
    }
}

} // namespace
