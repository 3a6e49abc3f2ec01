// The strip-footing form "条形基础" in the formwork edition, on the display: shown by its ribbon
// button in the side panel with the schematic without bars, "绘 制" clicked, and strip
// footings drawn by injected clicks, each taking the next name of the pattern; a second point
// 60 away ends the command. The schematic of either edition stands as a footing stands: base
// at the bottom, stem on top, the width chains under it.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/commands/draw/gui_tests/module_on_screen.h"
#include "tolvek/sys/geometry/bound2d.h"

namespace drawgui {
namespace {

constexpr std::int32_t kFormworkEdition = 'm' | ('0' << 8) | ('0' << 16) | ('1' << 24);

// The largest child window of the form: the schematic's canvas.
HWND LargestChild(HWND parent) {
    HWND best = nullptr;
    LONG bestArea = 0;
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT r{};
        GetWindowRect(child, &r);
        const LONG area = (r.right - r.left) * (r.bottom - r.top);
        if (area > bestArea) best = child, bestArea = area;
    }
    return best;
}

// The outline is black, smoothed over two rows (about 100 and 150 on each channel); the grey
// lines inside the section are lighter than 120 even where they fall on one row.
bool IsDark(COLORREF c) {
    const int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
    return r < 120 && g < 120 && b < 120 && std::abs(r - g) < 24 && std::abs(g - b) < 24;
}
bool IsGreen(COLORREF c) {
    return GetGValue(c) > 90 && GetRValue(c) < 80 && GetBValue(c) < 80;
}

// Where the canvas shows the section: for each screen row the longest unbroken run of dark
// pixels (the outline's horizontal edges; texts break into short runs), and the green pixels
// of the dimension lines.
struct CanvasPicture {
    std::vector<int> darkRun;     // per row of the canvas
    std::vector<int> darkRunLeft; // where that run starts
    std::vector<POINT> green;
};

CanvasPicture ReadCanvas(HWND canvas) {
    RECT r{};
    GetWindowRect(canvas, &r);
    CanvasPicture picture;
    HDC screen = GetDC(nullptr);
    for (LONG y = r.top; y < r.bottom; ++y) {
        int best = 0, bestLeft = 0, run = 0;
        for (LONG x = r.left; x < r.right; ++x) {
            const COLORREF c = GetPixel(screen, x, y);
            if (IsGreen(c)) picture.green.push_back({x - r.left, y - r.top});
            run = IsDark(c) ? run + 1 : 0;
            if (run > best) best = run, bestLeft = static_cast<int>(x - r.left) - run + 1;
        }
        picture.darkRun.push_back(best);
        picture.darkRunLeft.push_back(bestLeft);
    }
    ReleaseDC(nullptr, screen);
    return picture;
}

HWND FindButton(HWND parent, const wchar_t* caption) {
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t text[32] = {};
        GetWindowTextW(child, text, 32);
        if (std::wstring(text) == caption) return child;
    }
    return nullptr;
}

class StripFormOnScreen : public ModuleOnScreen {
protected:
    const wchar_t* ModulePath() const override { return KORVATH_MODULE_PATH_W; }
    double Scale() const override { return 20.0; }
    sys::Point2d Centre() const override { return {3000.0, 3000.0}; }
    virtual std::int32_t Edition() const { return kFormworkEdition; }
    void SetUp() override {
        host_.editionTag = Edition();
        ModuleOnScreen::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_EQ(host_.callbacks.count(L"条形基础"), 1u);
        // As the program's side panel does it: made docked, then shown and sized.
        HostViewLinks().showDockForm = [](ui::Control* form) {
            if (form->Hwnd() == nullptr) form->CreateDocked(Pane());
            form->Show();
            form->SetBounds(0, 0, 300, 700);
        };
        host_.callbacks.at(L"条形基础")();
        viewtest::Pump();
        panel_ = GetWindow(Pane(), GW_CHILD);
        ASSERT_NE(panel_, nullptr);
    }
    void ClickDraw() {
        const HWND button = FindButton(panel_, L"绘 制");
        ASSERT_NE(button, nullptr);
        RECT r{};
        GetWindowRect(button, &r);
        PlatformInjectMouseMove((r.left + r.right) / 2, (r.top + r.bottom) / 2, 0);
        viewtest::Pump();
        PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
        PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
        viewtest::Pump();
    }
    // The schematic as the canvas shows it: the stem above the base, the width chains under it.
    void ExpectSchematicUpright() {
        const HWND canvas = LargestChild(panel_);
        ASSERT_NE(canvas, nullptr);
        const CanvasPicture picture = ReadCanvas(canvas);
        // The base's underside is the outline's one edge over the whole width (W1 + W2 + W3 =
        // 1440); the stem's top is the edge over W2 = 240 alone, a sixth of it.
        const auto widest = std::max_element(picture.darkRun.begin(), picture.darkRun.end());
        ASSERT_GT(*widest, 60) << "the outline is drawn";
        const int baseRow = static_cast<int>(widest - picture.darkRun.begin());
        const int baseWidth = *widest;
        const int baseLeft = picture.darkRunLeft[static_cast<std::size_t>(baseRow)];
        int stemRow = -1;
        for (std::size_t y = 0; y < picture.darkRun.size(); ++y) {
            const int run = picture.darkRun[y];
            const int left = picture.darkRunLeft[y];
            // A run of about a sixth of the base, about the middle of it: the stem's top.
            if (run * 8 > baseWidth && run * 4 < baseWidth &&
                std::abs(left + run / 2 - (baseLeft + baseWidth / 2)) < baseWidth / 10) {
                stemRow = static_cast<int>(y);
                break;
            }
        }
        ASSERT_GE(stemRow, 0) << "the stem's top edge is drawn";
        EXPECT_LT(stemRow, baseRow) << "the stem stands above the base";
        // The width chains run under the section: every green pixel within the base's width
        // (the height chain stands right of it) lies below the base.
        int chainPixels = 0;
        for (const POINT& p : picture.green) {
            if (p.x < baseLeft || p.x >= baseLeft + baseWidth) continue;
            ++chainPixels;
            EXPECT_GT(p.y, baseRow) << "a green pixel at " << p.x << "," << p.y << " over the base";
            if (p.y <= baseRow) break;
        }
        EXPECT_GT(chainPixels, baseWidth) << "the two width chains are drawn";
    }
    HWND panel_ = nullptr;
};

TEST_F(StripFormOnScreen, SchematicStandsOnItsBaseWithTheWidthsUnderIt) {
    ExpectSchematicUpright();
}

// The full edition's schematic, with its bars, stands the same way.
class StripFormFullEditionOnScreen : public StripFormOnScreen {
protected:
    std::int32_t Edition() const override { return 0; }
};

TEST_F(StripFormFullEditionOnScreen, SchematicStandsOnItsBaseWithTheWidthsUnderIt) {
    ExpectSchematicUpright();
}

TEST_F(StripFormOnScreen, FootingsDrawnFromTheFormsButtonUntilAShortOne) {
    Shot("QUARNEL_STRIPFORM_SHOT");
    ClickDraw();
    ASSERT_TRUE(ClickPoint(0, 0));
    ASSERT_TRUE(ClickPoint(6000, 0));
    ASSERT_TRUE(ClickPoint(0, 3000));
    ASSERT_TRUE(KeyAtPoint(VK_SPACE)); // section line 2: the stem's face on the picked line
    ASSERT_TRUE(ClickPoint(6000, 3000));
    ASSERT_TRUE(ClickPoint(1000, 5000));
    ASSERT_TRUE(ClickPoint(1060, 5000)) << "60 away: refused, and the command ends";
    ASSERT_TRUE(WaitForCommandEnd());
    const std::vector<sys::HandledObject*> footings = Members("ZrdShapeBasic");
    ASSERT_EQ(footings.size(), 2u);
    // Section line 1, the outer edge of the W3 wing, on the picked line y 0: the axis lies
    // W3 + W2/2 = 720 to the right of it.
    sys::Bound2d box;
    ASSERT_TRUE(footings[0]->GetProperty(2, &box));
    EXPECT_NEAR(box.min.y, -1440, 1e-6);
    EXPECT_NEAR(box.max.y, 0, 1e-6);
    EXPECT_NEAR(box.Width(), 6000, 1e-6);
    Shot("QUARNEL_STRIPFORM_PLACED_SHOT");
    // Closing the panel writes the form's section into the project's foundation settings.
    DestroyWindow(panel_);
    viewtest::Pump();
    bool written = false;
    for (const auto& item : std::filesystem::recursive_directory_iterator(root_))
        if (item.path().filename().string() == "基础设置.xml") written = true;
    EXPECT_TRUE(written);
}

} // namespace
} // namespace drawgui
