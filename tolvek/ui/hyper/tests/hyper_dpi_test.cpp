// The program's markup forms on a 144-dpi screen. The null driver's screen has a fixed 96 dpi
// that the layer gives no way to change, so the parent test starts an X server of its own at
// 144 dpi (Xvfb -dpi 144) and runs the child test of this same program on it with the X11
// driver (UI_HYPER_DPI_CHILD set). Without Xvfb the parent is skipped.
//
// What the child pins: a body size in the markup is scaled when the markup is loaded (300 ->
// 450) and, for a form that keeps the hyper form's own load, once more when the window is
// made (450 -> 675); a form that replaces the load keeps 450; a size set in code (510 x 300)
// is scaled once by the load; element positions, sizes and fonts follow the screen.

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/drivers/x11/tests/own_server/own_x_server.h"
#include "tolvek/ui/hyper/tests/hyper_fixture.h"

// Leaks of the libraries the X11 driver draws with (see the layer's own X11 tests): pattern
// elements fontconfig keeps behind offsets, and an upload record cairo's Xlib back end drops.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libcairo.so\n";
}

namespace {

using hypertest::PumpUntil;
using ui::HButton;
using ui::HEdit;

constexpr int kDpi = 144;
constexpr int kChildSeconds = 240;

bool IsChild() {
    return std::getenv("UI_HYPER_DPI_CHILD") != nullptr;
}

TEST(HyperDpi144, MarkupFormsOnA144DpiScreen) {
    if (IsChild()) GTEST_SKIP() << "the child runs the checks";
    if (!ownx::XvfbFound()) GTEST_SKIP() << "no Xvfb to make a 144-dpi screen with";
    ownx::RunChildOnOwnServer({"-screen", "0", "1280x1024x24", "-dpi", std::to_string(kDpi)}, "UI_HYPER_DPI_CHILD",
                              "DISABLED_HyperDpi144Child.*", kChildSeconds);
}

// ---- the child part, on the 144-dpi screen ----

// The wall capping form replaces the load (it sets its element values there), so its markup
// size is scaled once, when the markup is loaded.
class WallCappingForm : public hypertest::TestForm {
public:
    void OnLoad() override { ui::Form::OnLoad(); }
};

// Disabled in ordinary runs: only the parent starts it, on its own screen.
class DISABLED_HyperDpi144Child : public hypertest::HyperTest {
protected:
    void SetUp() override {
        if (!IsChild()) GTEST_SKIP() << "runs only on the parent's 144-dpi screen";
        HyperTest::SetUp();
    }
    static RECT WindowRect(HWND hwnd) {
        RECT r{};
        GetWindowRect(hwnd, &r);
        return r;
    }
    static int Scaled(int value) { return MulDiv(value, kDpi, 96); }
};

TEST_F(DISABLED_HyperDpi144Child, TheScreenHas144Dpi) {
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSX), kDpi);
    ReleaseDC(nullptr, screen);
    EXPECT_STREQ(PlatformDriverName(), "x11");
}

TEST_F(DISABLED_HyperDpi144Child, BodySizesAreScaledAtLoadingAndAgainAtTheFormsLoad) {
    // Loaded before the window exists: 300 x 180 becomes 450 x 270.
    WallCappingForm wall;
    wall.LoadMarkup(hypertest::kWallCappingMarkup);
    int w = 0;
    int h = 0;
    wall.GetSize(&w, &h);
    EXPECT_EQ(w, 450);
    EXPECT_EQ(h, 270);
    wall.ShowModeless(owner_);
    ASSERT_NE(wall.Hwnd(), nullptr);
    RECT r = WindowRect(wall.Hwnd());
    EXPECT_EQ(r.right - r.left, 450); // its own load does not scale again
    EXPECT_EQ(r.bottom - r.top, 270);
    DestroyWindow(wall.Hwnd());

    // A form that keeps the hyper form's load is scaled twice: 300 x 260 -> 450 x 390 -> 675 x 585.
    ShowMarkup(hypertest::kColumnCappingMarkup);
    r = WindowRect(form_.Hwnd());
    EXPECT_EQ(r.right - r.left, 675);
    EXPECT_EQ(r.bottom - r.top, 585);
    // Markup loaded into a form whose window exists is scaled by the loading alone.
    form_.LoadMarkup(hypertest::kWallCappingMarkup);
    r = WindowRect(form_.Hwnd());
    EXPECT_EQ(r.right - r.left, 450);
    EXPECT_EQ(r.bottom - r.top, 270);
}

TEST_F(DISABLED_HyperDpi144Child, NewProjectFormScalesItsSizeOnceAndItsElementsWithTheScreen) {
    form_.SetSize(510, 300);
    ShowMarkup(hypertest::kNewProjectMarkup);
    const RECT window = WindowRect(form_.Hwnd());
    EXPECT_EQ(window.right - window.left, 765);
    EXPECT_EQ(window.bottom - window.top, 450);
    ASSERT_EQ(form_.ElementCount(), 5);

    // The project-name edit: its text at (150, 75), its frame 2 pixels outside, at least 480 wide.
    auto* name = ElementOf<HEdit>(0);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->TextRect().left, Scaled(100));
    EXPECT_EQ(name->TextRect().top, Scaled(50));
    const RECT bounds = Bounds(name);
    EXPECT_EQ(bounds.left, Scaled(100) - 2);
    EXPECT_GE(bounds.right - bounds.left, Scaled(320));
    ASSERT_NE(name->TextFont().Cached(), nullptr);
    LOGFONTW lf{};
    GetObjectW(name->TextFont().Cached(), sizeof lf, &lf);
    EXPECT_EQ(lf.lfHeight, -MulDiv(12, kDpi, 72));

    // The OK button: 70 x 35 at (380, 190), all scaled.
    auto* ok = ElementOf<HButton>(3);
    ASSERT_NE(ok, nullptr);
    const RECT r = Bounds(ok);
    EXPECT_EQ(r.left, Scaled(380));
    EXPECT_EQ(r.top, Scaled(190));
    EXPECT_EQ(r.right - r.left, Scaled(70));
    EXPECT_EQ(r.bottom - r.top, Scaled(35));
    // The 9-point link.
    auto* browse = ElementOf<HButton>(2);
    ASSERT_NE(browse, nullptr);
    EXPECT_EQ(Bounds(browse).left, Scaled(430));
    GetObjectW(browse->Font().Cached(), sizeof lf, &lf);
    EXPECT_EQ(lf.lfHeight, -MulDiv(9, kDpi, 72));

    // A click lands where the scaled button is painted.
    Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    EXPECT_TRUE(PumpUntil([&] { return !form_.commands.empty(); }));
    ASSERT_FALSE(form_.commands.empty());
    EXPECT_EQ(form_.commands.front(), std::make_pair(4, 0));
}

} // namespace
