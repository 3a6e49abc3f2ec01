// Golden image of Chinese text in the view: words of a structural drawing stroked with the
// host's big font (the characters of piles, concrete, pads, stools, piers and welds among
// them), read back from the window after the swap.
#include "tolvek/sys/gl/tests/gl_fixture.h"

#include "tolvek/sys/shx/text_type.h"

namespace {

using namespace gltest;
using sys::GLContext;
using sys::Point3d;

constexpr int kW = 600, kH = 72;
constexpr int kTolerance = 24, kAllowed = 150;
constexpr wchar_t kWords[] = L"桩砼垫凳墩焊 基础 梁 柱 剪力墙 楼梯";

TEST(Golden, ChineseWordsOfAStructuralDrawingInThePlan) {
    REQUIRE_GLX();
    LoadHostFonts();
    // Every character of the words comes from the big font, none is the question mark.
    for (const wchar_t* c = kWords; *c != 0; ++c) {
        const wchar_t s[2] = {*c, 0};
        if (*c != L' ') {
            EXPECT_EQ(GlobalTextType.FindGlyph(s)->Font(), GlobalTextType.BigFont()) << static_cast<int>(*c);
        }
    }
    GlView v(60, 60, kW, kH);
    ASSERT_TRUE(v.gl);
    ASSERT_EQ(v.width, kW);
    // One model unit to the pixel, the model's origin at the window's bottom left.
    sys::ViewTransform view = PlanView(kW / 2.0, kH / 2.0, 1);
    v.Frame(view, [](GLContext& gl) {
        gl.renderMode = 0;
        gl.SetColor(255, 255, 255);
        gl.DrawText(Point3d(12, 22, 0), kWords, 30, 0, 0, 1);
    });
    CompareWithGolden(v.Shown(), kW, kH, "chinese_words", kTolerance, kAllowed);
}

} // namespace
