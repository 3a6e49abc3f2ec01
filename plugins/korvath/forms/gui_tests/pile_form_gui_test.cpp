// The pile-cap form "承台基础" in the formwork edition, on the display: the beam module loaded as
// the host loads it, the form shown by its ribbon button in the side panel, and the user's
// clicks injected on its buttons and in the view: a cap by two corners, a cap by its sizes at
// a point, the form's list of them, and the records written to the foundation settings when
// the panel closes.
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/commands/draw/gui_tests/module_on_screen.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/document/tool/tool_get_cad_entity.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/geometry/bound2d.h"

namespace drawgui {
namespace {

using viewtest::PumpUntil;

constexpr std::int32_t kFormworkEdition = 'm' | ('0' << 8) | ('0' << 16) | ('1' << 24);

struct Search {
    const wchar_t* text;
    bool visibleOnly;
    std::vector<HWND> found;
};

BOOL CALLBACK Collect(HWND window, LPARAM context) {
    auto* search = reinterpret_cast<Search*>(context);
    wchar_t text[64] = {};
    GetWindowTextW(window, text, 64);
    if (std::wstring(text) == search->text && (!search->visibleOnly || IsWindowVisible(window)))
        search->found.push_back(window);
    return TRUE;
}

int GreenPixels(const RECT& r) {
    HDC screen = GetDC(nullptr);
    int green = 0;
    for (LONG y = r.top; y < r.bottom; y += 2)
        for (LONG x = r.left; x < r.right; x += 2) {
            const COLORREF c = GetPixel(screen, x, y);
            if (GetGValue(c) > 180 && GetRValue(c) < 100 && GetBValue(c) < 100) ++green;
        }
    ReleaseDC(nullptr, screen);
    return green;
}

// The visible top-level windows whose top left corner is the given point: the pop-up placed
// there.
struct Popups {
    LONG left;
    LONG top;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectPopups(HWND window, LPARAM context) {
    auto* popups = reinterpret_cast<Popups*>(context);
    RECT r{};
    GetWindowRect(window, &r);
    if (IsWindowVisible(window) && r.left == popups->left && r.top == popups->top && r.bottom - r.top < 400)
        popups->found.push_back(window);
    return TRUE;
}

BOOL CALLBACK CollectGroupBoxes(HWND window, LPARAM context) {
    if ((GetWindowLongW(window, GWL_STYLE) & 0xF) == BS_GROUPBOX && IsWindowVisible(window))
        reinterpret_cast<std::vector<HWND>*>(context)->push_back(window);
    return TRUE;
}

class PileFormOnScreen : public ModuleOnScreen {
protected:
    const wchar_t* ModulePath() const override { return KORVATH_MODULE_PATH_W; }
    double Scale() const override { return 20.0; }
    sys::Point2d Centre() const override { return {3000.0, 3000.0}; }
    void SetUp() override {
        host_.editionTag = kFormworkEdition;
        ModuleOnScreen::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_EQ(host_.callbacks.count(L"承台基础"), 1u);
        host_.callbacks.at(L"承台基础")();
        viewtest::Pump();
        panel_ = GetWindow(Pane(), GW_CHILD);
        ASSERT_NE(panel_, nullptr);
    }

    std::vector<HWND> Children(const wchar_t* text, bool visibleOnly) {
        Search search{text, visibleOnly, {}};
        EnumChildWindows(panel_, Collect, reinterpret_cast<LPARAM>(&search));
        return search.found;
    }

    // A click on the visible button of that caption, as the user gives it.
    void ClickButton(const wchar_t* caption) {
        const std::vector<HWND> buttons = Children(caption, true);
        ASSERT_EQ(buttons.size(), 1u) << "one visible button";
        RECT r{};
        GetWindowRect(buttons[0], &r);
        PlatformInjectMouseMove((r.left + r.right) / 2, (r.top + r.bottom) / 2, 0);
        viewtest::Pump();
        PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
        PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
        viewtest::Pump();
    }

    std::vector<sys::Bound2d> Caps() {
        std::vector<sys::Bound2d> out;
        for (sys::HandledObject* member : Members("ZrdPile")) {
            sys::Bound2d box;
            EXPECT_TRUE(member->GetProperty(2, &box));
            out.push_back(box);
        }
        return out;
    }

    HWND ChildOfClass(const wchar_t* name) {
        HWND found = nullptr;
        for (HWND child = GetWindow(panel_, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
            wchar_t cls[32] = {};
            GetClassNameW(child, cls, 32);
            if (std::wstring(cls) == name) found = child;
        }
        return found;
    }

    int ListLines() {
        const HWND list = ChildOfClass(L"ListBox");
        return list != nullptr ? static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0)) : -1;
    }

    // The page tab of that index, clicked where the strip shows it.
    void ClickTab(int index) {
        const HWND strip = ChildOfClass(L"SysTabControl32");
        ASSERT_NE(strip, nullptr);
        RECT r{};
        ASSERT_TRUE(SendMessageW(strip, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r)));
        POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        ClientToScreen(strip, &p);
        PlatformInjectMouseMove(p.x, p.y, 0);
        viewtest::Pump();
        PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
        PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
        viewtest::Pump();
    }

    // The lowest bottom edge, on the screen, of the visible buttons of the panel.
    LONG LowestVisibleButton() {
        LONG lowest = std::numeric_limits<LONG>::min();
        for (HWND child = GetWindow(panel_, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
            wchar_t cls[32] = {};
            GetClassNameW(child, cls, 32);
            if (std::wstring(cls) == L"ListBox" || !IsWindowVisible(child)) continue;
            for (HWND inner = GetWindow(child, GW_CHILD); inner != nullptr; inner = GetWindow(inner, GW_HWNDNEXT)) {
                GetClassNameW(inner, cls, 32);
                RECT r{};
                GetWindowRect(inner, &r);
                if (std::wstring(cls) == L"Button" && IsWindowVisible(inner)) lowest = std::max(lowest, r.bottom);
            }
        }
        return lowest;
    }

    HWND panel_ = nullptr;
};

TEST_F(PileFormOnScreen, TheFormworkEditionShowsNameAndSizeOnly) {
    EXPECT_EQ(Children(L"名称", true).size(), 1u);
    EXPECT_EQ(Children(L"尺寸", true).size(), 1u);
    EXPECT_TRUE(Children(L"面筋", false).empty());
    EXPECT_TRUE(Children(L"底筋", false).empty());
    EXPECT_TRUE(Children(L"钢筋", false).empty());
    EXPECT_EQ(Children(L"对角矩形", true).size(), 1u) << "only the rectangular group is shown";
    EXPECT_EQ(Children(L"对角矩形", false).size(), 4u);
    Shot("QUARNEL_PILEFORM_SHOT");
}

TEST_F(PileFormOnScreen, AResizedPanelHasItsListUnderTheRectangularGroup) {
    // The cage group has fewer rows than the rectangular one: a tab change lays the list under
    // the group shown, a resize under the rectangular group again, below every group's
    // buttons.
    const auto listTop = [&] {
        RECT list{};
        GetWindowRect(ChildOfClass(L"ListBox"), &list);
        return list.top;
    };
    const auto resize = [&](int grow) {
        RECT panel{};
        GetWindowRect(panel_, &panel);
        POINT origin{panel.left, panel.top};
        ScreenToClient(GetParent(panel_), &origin);
        MoveWindow(panel_, origin.x, origin.y, panel.right - panel.left, panel.bottom - panel.top + grow, TRUE);
        viewtest::Pump();
    };
    resize(40);
    const LONG underRectangular = listTop();
    EXPECT_GT(underRectangular, LowestVisibleButton());
    ClickTab(3);
    const LONG cageButtons = LowestVisibleButton();
    EXPECT_LT(cageButtons, underRectangular - 20) << "the cage group is the shorter";
    EXPECT_LT(listTop(), underRectangular) << "the list follows the group shown";
    resize(-20);
    EXPECT_EQ(listTop(), underRectangular);
}

TEST_F(PileFormOnScreen, ACageByCornersIsPlacedAfterThePanelIsClosed) {
    // The cage group's "对角矩形" started, the panel closed before the corners: the command
    // goes on with the record it read at its start, and the corners (1000, 1000) and
    // (3000, 2500) give a cage 2000 x 1500.
    ClickTab(3);
    ClickButton(L"对角矩形");
    ASSERT_NE(WaitForPrompt<sys::Tool_GetPoint>(), nullptr);
    DestroyWindow(panel_);
    viewtest::Pump();
    ASSERT_TRUE(ClickPoint(1000, 1000));
    ASSERT_TRUE(ClickPoint(3000, 2500));
    ASSERT_TRUE(RightClickPoint(-3000, -2000));
    ASSERT_TRUE(WaitForCommandEnd());
    const std::vector<sys::HandledObject*> cages = Members("ZrdPileCage");
    ASSERT_EQ(cages.size(), 1u);
    sys::Bound2d box;
    ASSERT_TRUE(cages[0]->GetProperty(2, &box));
    EXPECT_DOUBLE_EQ(box.Width(), 2000);
    EXPECT_DOUBLE_EQ(box.Height(), 1500);
}

TEST_F(PileFormOnScreen, CapsByCornersAndBySizeFromTheFormsButtons) {
    ClickButton(L"对角矩形");
    ASSERT_TRUE(ClickPoint(1000, 1000));
    ASSERT_TRUE(ClickPoint(2400, 2400));
    ASSERT_TRUE(ClickPoint(1000, 1000)) << "an equal cap on the first is refused";
    ASSERT_TRUE(ClickPoint(2400, 2400));
    ASSERT_TRUE(RightClickPoint(-3000, -2000));
    ASSERT_TRUE(WaitForCommandEnd());
    std::vector<sys::Bound2d> caps = Caps();
    ASSERT_EQ(caps.size(), 1u);
    EXPECT_DOUBLE_EQ(caps[0].min.x, 1000);
    EXPECT_DOUBLE_EQ(caps[0].Width(), 1400) << "the corners' distance, as the cap's size shows";

    // The default record 1400x1400x300 at an insertion point.
    ClickButton(L"尺寸放置");
    ASSERT_TRUE(ClickPoint(5000, 5000));
    ASSERT_TRUE(KeyAtPoint(VK_ESCAPE));
    ASSERT_TRUE(WaitForCommandEnd());
    caps = Caps();
    ASSERT_EQ(caps.size(), 2u);
    EXPECT_DOUBLE_EQ(caps[1].Width(), 1400);
    EXPECT_DOUBLE_EQ(caps[1].Height(), 1400);
    EXPECT_EQ(ListLines(), 1) << "the cap by corners is the 1400x1400x300 of the record: one line";
    Shot("QUARNEL_PILEFORM_PLACED_SHOT");

    // Closing the panel writes the records to the project's foundation settings.
    DestroyWindow(panel_);
    viewtest::Pump();
    bool written = false;
    for (const auto& item : std::filesystem::recursive_directory_iterator(root_))
        if (item.path().filename().string() == "基础设置.xml") written = true;
    EXPECT_TRUE(written);
}

TEST_F(PileFormOnScreen, BySizeSpaceMovesTheBasePointAndF1TurnsTheNextCap) {
    ClickButton(L"尺寸放置");
    // Space: the picked point is the cap's second corner, so the 1400 square lies to its left:
    // x from 5000 - 1400 = 3600 to 5000.
    ASSERT_TRUE(KeyAtPoint(VK_SPACE, L' '));
    ASSERT_TRUE(ClickPoint(5000, 5000));
    // F1, then the insertion point and a point that gives the direction: (1000, 1000) from it
    // is 45 degrees, and the turned square's box is 1400 x (cos 45 + sin 45) = 1979.899 wide.
    ASSERT_TRUE(KeyAtPoint(VK_F1));
    ASSERT_TRUE(ClickPoint(9000, 5000));
    ASSERT_TRUE(ClickPoint(10000, 6000));
    ASSERT_TRUE(KeyAtPoint(VK_ESCAPE));
    ASSERT_TRUE(WaitForCommandEnd());
    const std::vector<sys::Bound2d> caps = Caps();
    ASSERT_EQ(caps.size(), 2u);
    EXPECT_DOUBLE_EQ(caps[0].min.x, 3600);
    EXPECT_DOUBLE_EQ(caps[0].max.x, 5000);
    EXPECT_DOUBLE_EQ(caps[0].Width(), 1400);
    EXPECT_NEAR(caps[1].Width(), 1979.899, 0.01);
    EXPECT_NEAR(caps[1].Height(), 1979.899, 0.01);
}

TEST_F(PileFormOnScreen, APickedOutlineWithItsLayerMarkedTextsFillsTheGroupForTheNextCap) {
    sys::FloorDrawing& drawing = ImportDrawing();
    Line(drawing, 8000, 0, 10000, 0, L"承台");
    Line(drawing, 10000, 0, 10000, 1500, L"承台");
    Line(drawing, 10000, 1500, 8000, 1500, L"承台");
    Line(drawing, 8000, 1500, 8000, 0, L"承台");
    const std::pair<const wchar_t*, double> texts[] = {{L"CT3 900", 2300}, {L"B:C16@150", 2000}, {L"T:C12@200", 1700}};
    for (const auto& [text, y] : texts)
        AddDrawing(drawing, std::make_unique<sys::CadText>(text, -1, sys::Point2d(8200, y), 150.0, 0.0, 0.8, 0),
                   L"承台");
    ClickButton(L"拾取数据");
    ASSERT_NE(WaitForPrompt<sys::Tool_GetCadEntity>(), nullptr);
    Click(7500, -500);
    Click(12500, 2800);
    ASSERT_TRUE(AnswerPrompt<sys::Tool_GetCadEntity>([&] { RightClick(12500, 2800); }));
    ASSERT_TRUE(WaitForCommandEnd());
    EXPECT_EQ(Children(L"CT3", true).size(), 1u) << "the name box";
    EXPECT_EQ(Children(L"2000x1500x900", true).size(), 1u) << "the size box";
    ClickButton(L"尺寸放置");
    ASSERT_TRUE(ClickPoint(3000, 3000));
    ASSERT_TRUE(KeyAtPoint(VK_ESCAPE));
    ASSERT_TRUE(WaitForCommandEnd());
    const std::vector<sys::Bound2d> caps = Caps();
    ASSERT_EQ(caps.size(), 1u);
    EXPECT_DOUBLE_EQ(caps[0].Width(), 2000);
    EXPECT_DOUBLE_EQ(caps[0].Height(), 1500);
    Shot("QUARNEL_PILEPICK_SHOT");
}

// The picture pops up at the screen position made of the panel's sizes: x the form's client
// width, y the shown group box's client height plus its height; as wide as the form.
TEST_F(PileFormOnScreen, EditShowsTheCapsPictureWhereThePanelsSizesPutIt) {
    ClickButton(L"编辑");
    for (int i = 0; i < 10; ++i)
        viewtest::Pump();
    std::vector<HWND> groups;
    EnumChildWindows(panel_, CollectGroupBoxes, reinterpret_cast<LPARAM>(&groups));
    ASSERT_EQ(groups.size(), 1u) << "the shown group's box";
    RECT popup{}, panel{}, client{}, group{}, groupClient{};
    GetWindowRect(panel_, &panel);
    GetClientRect(panel_, &client);
    GetWindowRect(groups[0], &group);
    GetClientRect(groups[0], &groupClient);
    Popups popups{client.right, groupClient.bottom + (group.bottom - group.top), {}};
    EnumWindows(CollectPopups, reinterpret_cast<LPARAM>(&popups));
    ASSERT_EQ(popups.found.size(), 1u) << "the section picture pops up where the panel's sizes put it";
    const HWND picture = popups.found[0];
    GetWindowRect(picture, &popup);
    EXPECT_EQ(popup.right - popup.left, panel.right - panel.left);
    EXPECT_EQ(popup.bottom - popup.top, 300) << "the rectangular group";
    EXPECT_GT(GreenPixels(popup), 50) << "the dimension chains are on the screen";
    Shot("QUARNEL_PILESHAPE_SHOT");
    SendMessageW(picture, WM_CLOSE, 0, 0);
    viewtest::Pump();
}

} // namespace
} // namespace drawgui
