// The isolated-footing form "独立基础" in the formwork edition, on the display: shown by its
// ribbon button, footings placed by clicks on its buttons and in the view, each named by the
// page's pattern and listed.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/commands/draw/gui_tests/module_on_screen.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/document/tool/tool_get_cad_entity.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/ui/control/ui_scale.h"

namespace drawgui {
namespace {

// Packs the four characters of "m001" with the first in the lowest byte: 0x6D, 0x30, 0x30, 0x31
// give 0x3130306D. Another order of the shifts would make a different tag.
constexpr std::int32_t kFormworkEdition = 'm' | ('0' << 8) | ('0' << 16) | ('1' << 24);

// Travels by address through the LPARAM of EnumChildWindows: the caller fills in the text and
// CollectVisible appends the matches. The text pointer is borrowed and must outlive the
// enumeration; the tests pass string literals.
struct Search {
    const wchar_t* text;
    std::vector<HWND> found;
};

// The context must be a std::vector<HWND>*, not a Search; the cast checks nothing.
// EnumChildWindows also descends into the children of children, so a list nested inside a page is
// found too.
BOOL CALLBACK CollectListBoxes(HWND window, LPARAM context) {
    wchar_t name[32] = {};
    GetClassNameW(window, name, 32);
    if (std::wstring(name) == L"ListBox" && IsWindowVisible(window))
        reinterpret_cast<std::vector<HWND>*>(context)->push_back(window);
    // TRUE keeps the enumeration going, so a second match is collected and the callers can check
    // that there is exactly one.
    return TRUE;
}

std::wstring ListLine(HWND list, int index) {
    const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    // LB_GETTEXTLEN answers LB_ERR, which is -1, for an index that is not in the list; such a line
    // reads as empty text.
    if (length < 0) return L"";
    // LB_GETTEXT writes a terminating null after the text, so the buffer has one character more
    // than the length; the resize below drops it, or comparisons with a literal would fail.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// Pixels of the screen inside the rectangle that are clearly green, as the picture's
// dimension chains are, read on every second row and column.
int GreenPixels(const RECT& r) {
    HDC screen = GetDC(nullptr);
    int green = 0;
    // Stepping by two both ways samples about a quarter of the area: a 300 by 300 rectangle gives
    // 150 by 150 reads. Thresholds on the result count samples, not pixels.
    for (LONG y = r.top; y < r.bottom; y += 2)
        for (LONG x = r.left; x < r.right; x += 2) {
            // The null device context covers the screen, so x and y are screen coordinates. A
            // point that cannot be read yields CLR_INVALID, whose red part is 255, and is
            // therefore not counted as green.
            const COLORREF c = GetPixel(screen, x, y);
            if (GetGValue(c) > 180 && GetRValue(c) < 100 && GetBValue(c) < 100) ++green;
        }
    ReleaseDC(nullptr, screen);
    return green;
}

// The context must be a Search*. The caption has to match exactly, and one longer than 63
// characters is cut by the buffer and cannot match. IsWindowVisible also looks at the parents, so
// a control on a hidden page is left out even if its caption is the same.
BOOL CALLBACK CollectVisible(HWND window, LPARAM context) {
    auto* search = reinterpret_cast<Search*>(context);
    wchar_t text[64] = {};
    GetWindowTextW(window, text, 64);
    if (std::wstring(text) == search->text && IsWindowVisible(window)) search->found.push_back(window);
    return TRUE;
}

class FootFormOnScreen : public ModuleOnScreen {
protected:
    const wchar_t* ModulePath() const override { return KORVATH_MODULE_PATH_W; }
    double Scale() const override { return 20.0; }
    sys::Point2d Centre() const override { return {3000.0, 3000.0}; }
    void SetUp() override {
        // Set before the base set-up, so that anything it asks the host is already answered for
        // the formwork edition.
        host_.editionTag = kFormworkEdition;
        ModuleOnScreen::SetUp();
        // A fatal failure or a skip in the base set-up only returns from that function, so it has
        // to be checked here before the callbacks and the pane are used.
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_EQ(host_.callbacks.count(L"独立基础"), 1u);
        host_.callbacks.at(L"独立基础")();
        viewtest::Pump();
        // The form is taken as the first child of the pane; the searches in the tests start from
        // this window.
        panel_ = GetWindow(Pane(), GW_CHILD);
        ASSERT_NE(panel_, nullptr);
    }
    void ClickButton(const wchar_t* caption) {
        Search search{caption, {}};
        EnumChildWindows(panel_, CollectVisible, reinterpret_cast<LPARAM>(&search));
        ASSERT_EQ(search.found.size(), 1u) << "one visible button";
        RECT r{};
        GetWindowRect(search.found[0], &r);
        // The rectangle is in screen coordinates, as the injected mouse needs. The move is pumped
        // first, so that the pointer is over the button before the press arrives.
        PlatformInjectMouseMove((r.left + r.right) / 2, (r.top + r.bottom) / 2, 0);
        viewtest::Pump();
        PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
        PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
        viewtest::Pump();
    }
    // The boxes keep the order of Members, and the tests index them by order of placing: after two
    // placements, [1] is the later one.
    std::vector<sys::Bound2d> Footings() {
        std::vector<sys::Bound2d> out;
        for (sys::HandledObject* member : Members("ZrdFoot")) {
            sys::Bound2d box;
            // EXPECT rather than ASSERT, because ASSERT can only be used in a function returning
            // void. A failed read still adds a box, so the count stays that of the members.
            EXPECT_TRUE(member->GetProperty(2, &box));
            out.push_back(box);
        }
        return out;
    }
    // A 2000 × 1500 outline of the imported drawing at (10000, 0) with its name and bar texts.
    void DrawnFooting() {
        sys::FloorDrawing& drawing = ImportDrawing();
        Line(drawing, 10000, 0, 12000, 0, L"基础");
        Line(drawing, 12000, 0, 12000, 1500, L"基础");
        Line(drawing, 12000, 1500, 10000, 1500, L"基础");
        Line(drawing, 10000, 1500, 10000, 0, L"基础");
        // The first pair is spelled out so that the element type of the list can be deduced; the
        // second takes that type. Both texts start above the outline's top edge at 1500.
        for (const auto& [text, y] : {std::pair{L"DJ3 600", 1700.0}, {L"C12@150 C10@200", 2000.0}})
            AddDrawing(drawing, std::make_unique<sys::CadText>(text, -1, sys::Point2d(10200, y), 150.0, 0.0, 0.8, 0),
                       L"基础");
    }
    // The window selection of the drawing: two corners, then the right button.
    bool PickDrawing(double x0, double y0, double x1, double y1) {
        if (WaitForPrompt<sys::Tool_GetCadEntity>() == nullptr) return false;
        Click(x0, y0);
        Click(x1, y1);
        return AnswerPrompt<sys::Tool_GetCadEntity>([&] { RightClick(x1, y1); });
    }
    // Null when there is no visible list box or more than one, so a caller should check before
    // sending messages to it.
    HWND List() {
        std::vector<HWND> lists;
        EnumChildWindows(panel_, CollectListBoxes, reinterpret_cast<LPARAM>(&lists));
        return lists.size() == 1 ? lists[0] : nullptr;
    }
    HWND panel_ = nullptr;
};

TEST_F(FootFormOnScreen, FootingsByCornersAndBySizeFromTheFormsButtons) {
    Search bars{L"钢筋", {}};
    EnumChildWindows(panel_, CollectVisible, reinterpret_cast<LPARAM>(&bars));
    EXPECT_TRUE(bars.found.empty()) << "no bar rows in the formwork edition";
    ClickButton(L"对角矩形");
    ASSERT_TRUE(ClickPoint(1000, 1000));
    ASSERT_TRUE(ClickPoint(2500, 1800));
    // These two corners span 100 by 500. The count of one checked below shows that the pair placed
    // nothing and that the command still went on to be ended by the right click.
    ASSERT_TRUE(ClickPoint(0, 0));
    ASSERT_TRUE(ClickPoint(100, 500)) << "100 wide: refused";
    ASSERT_TRUE(RightClickPoint(-3000, -2000));
    ASSERT_TRUE(WaitForCommandEnd());
    std::vector<sys::Bound2d> footings = Footings();
    ASSERT_EQ(footings.size(), 1u);
    // 2500 - 1000 = 1500 and 1800 - 1000 = 800. The corners come from clicks on the display, hence
    // the tolerance of 1; a footing placed by size is compared exactly.
    EXPECT_NEAR(footings[0].Width(), 1500, 1);
    EXPECT_NEAR(footings[0].Height(), 800, 1);

    ClickButton(L"尺寸放置");
    ASSERT_TRUE(ClickPoint(5000, 5000));
    ASSERT_TRUE(KeyAtPoint(VK_ESCAPE));
    ASSERT_TRUE(WaitForCommandEnd());
    footings = Footings();
    ASSERT_EQ(footings.size(), 2u);
    EXPECT_DOUBLE_EQ(footings[1].Width(), 1400);
    Shot("QUARNEL_FOOTFORM_SHOT");
}

TEST_F(FootFormOnScreen, ADoubleClickOnAListLinePlacesThatFootingAgainUnderItsName) {
    ClickButton(L"尺寸放置");
    ASSERT_TRUE(ClickPoint(5000, 5000));
    ASSERT_TRUE(KeyAtPoint(VK_ESCAPE));
    ASSERT_TRUE(WaitForCommandEnd());
    std::vector<HWND> lists;
    EnumChildWindows(panel_, CollectListBoxes, reinterpret_cast<LPARAM>(&lists));
    ASSERT_EQ(lists.size(), 1u);
    const HWND list = lists[0];
    ASSERT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 1);
    const std::wstring line = ListLine(list, 0);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The number in brackets is how many footings of that line are placed.
    ASSERT_EQ(line.rfind(L"[1] ", 0), 0u) << "once placed";

    RECT item{};
    ASSERT_NE(SendMessageW(list, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item)), LB_ERR);
    // LB_GETITEMRECT answers in the client coordinates of the list, so the centre is converted to
    // the screen before the mouse is moved there.
    POINT centre{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
    ClientToScreen(list, &centre);
    PlatformInjectMouseMove(centre.x, centre.y, 0);
    viewtest::Pump();
    // Both clicks are injected at one spot with no pump or move between them, so that they are
    // taken as a double click.
    for (int click = 0; click < 2; ++click) {
        PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
        PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    }
    viewtest::Pump();
    ASSERT_TRUE(ClickPoint(9000, 5000));
    ASSERT_TRUE(ClickPoint(9000, 9000));
    ASSERT_TRUE(KeyAtPoint(VK_ESCAPE));
    ASSERT_TRUE(WaitForCommandEnd());

    const std::vector<sys::Bound2d> footings = Footings();
    ASSERT_EQ(footings.size(), 3u) << "two more from the listed line";
    EXPECT_DOUBLE_EQ(footings[2].Width(), footings[0].Width());
    EXPECT_DOUBLE_EQ(footings[2].Height(), footings[0].Height());
    ASSERT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 1) << "the same name: one line";
    // substr(4) drops the four characters "[1] ", so all but the count must be unchanged: one
    // placement before and two now give "[3] ".
    EXPECT_EQ(ListLine(list, 0), L"[3] " + line.substr(4));
    Shot("QUARNEL_FOOTLIST_SHOT");
}

TEST_F(FootFormOnScreen, APickedOutlineWithItsTextsFillsThePageForTheNextFooting) {
    DrawnFooting();
    ClickButton(L"拾取数据");
    // The window takes in the outline, 10000 to 12000 by 0 to 1500, and the starting points of
    // both texts at x 10200, y 1700 and 2000.
    ASSERT_TRUE(PickDrawing(9500, -500, 12800, 2500));
    ASSERT_TRUE(WaitForCommandEnd());
    // The pick fills only the page; the footing comes from this second command, which is how the
    // picked sizes are seen to be in use.
    ClickButton(L"尺寸放置");
    ASSERT_TRUE(ClickPoint(3000, 3000));
    ASSERT_TRUE(KeyAtPoint(VK_ESCAPE));
    ASSERT_TRUE(WaitForCommandEnd());
    const std::vector<sys::Bound2d> footings = Footings();
    ASSERT_EQ(footings.size(), 1u);
    EXPECT_DOUBLE_EQ(footings[0].Width(), 2000);
    EXPECT_DOUBLE_EQ(footings[0].Height(), 1500);
    const HWND list = List();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 1);
    // 2000x1500 comes from the outline, while "DJ3" and 600 come from the text "DJ3 600".
    EXPECT_EQ(ListLine(list, 0), L"[1] DJ3 2000x1500x600") << "name and height from the texts";
    Shot("QUARNEL_FOOTPICK_SHOT");
}

TEST_F(FootFormOnScreen, NamePlacementPlacesTheListedFootingThePickedTextNames) {
    ClickButton(L"尺寸放置");
    ASSERT_TRUE(ClickPoint(3000, 3000));
    ASSERT_TRUE(KeyAtPoint(VK_ESCAPE));
    ASSERT_TRUE(WaitForCommandEnd());
    const HWND list = List();
    ASSERT_NE(list, nullptr);
    const std::wstring placed = ListLine(list, 0);
    ASSERT_EQ(placed.rfind(L"[1] DJ-1 ", 0), 0u) << placed;
    sys::FloorDrawing& drawing = ImportDrawing();
    AddDrawing(drawing, std::make_unique<sys::CadText>(L"DJ-1 1400x1400", -1, sys::Point2d(0, 8000), 200.0, 0.0, 0.8, 0),
               L"基础");
    ClickButton(L"名称放置");
    // The text starts at (0, 8000) and is 200 high, so the click is 300 to the right of its start
    // and 80 above its base.
    ASSERT_TRUE(AnswerPrompt<sys::Tool_GetCadEntity>([&] { Click(300, 8080); })) << "the name text";
    ASSERT_TRUE(ClickPoint(7000, 3000));
    ASSERT_TRUE(KeyAtPoint(VK_ESCAPE));
    ASSERT_TRUE(WaitForCommandEnd());
    const std::vector<sys::Bound2d> footings = Footings();
    ASSERT_EQ(footings.size(), 2u) << "the listed DJ-1 placed again";
    EXPECT_DOUBLE_EQ(footings[1].Width(), footings[0].Width());
    EXPECT_EQ(ListLine(list, 0), L"[2] " + placed.substr(4));
}

TEST_F(FootFormOnScreen, TheListButtonsStandARowGapAndAButtonBelowThePagesLastRow) {
    // The page's content ends at its height less the 3s pad; the two list buttons are laid
    // from there one row gap r = 8s and one button height f further down, in the form's own
    // coordinates, and the list one button and one row gap below them.
    const auto visible = [&](const wchar_t* caption) {
        Search search{caption, {}};
        EnumChildWindows(panel_, CollectVisible, reinterpret_cast<LPARAM>(&search));
        return search.found.size() == 1 ? search.found[0] : nullptr;
    };
    const HWND corners = visible(L"对角矩形");
    const HWND refresh = visible(L"刷新列表");
    ASSERT_NE(corners, nullptr);
    ASSERT_NE(refresh, nullptr);
    const auto inPanel = [&](HWND window) {
        RECT r{};
        GetWindowRect(window, &r);
        // Maps two points, the corners of the rectangle, from the screen to the form.
        MapWindowPoints(nullptr, panel_, reinterpret_cast<POINT*>(&r), 2);
        return r;
    };
    const double s = ui::UiScale();
    // Each product is cut to whole pixels on its own: at a scale of 1.25 the pad is 3 and the gap
    // 10.
    const int pad = static_cast<int>(3 * s), r = static_cast<int>(8 * s);
    const RECT page = inPanel(GetParent(corners));
    const RECT button = inPanel(refresh);
    const int f = button.bottom - button.top;
    const int contentEnd = (page.bottom - page.top) - pad;
    // With a scale of 1, a page 400 high and a button 22 high, the content ends at 397, the
    // buttons start at 397 + 8 + 22 = 427 and the list at 427 + 22 + 8 = 457.
    EXPECT_EQ(button.top, contentEnd + r + f);
    EXPECT_EQ(inPanel(List()).top, button.top + f + r);
}

BOOL CALLBACK CollectGroupBoxes(HWND window, LPARAM context) {
    // The low four bits of a button's style are a type number, not separate flags, so they are
    // masked and compared as a whole.
    if ((GetWindowLongW(window, GWL_STYLE) & 0xF) == BS_GROUPBOX && IsWindowVisible(window))
        reinterpret_cast<std::vector<HWND>*>(context)->push_back(window);
    return TRUE;
}

// The picture pops up at the screen position made of the panel's sizes: x the form's client
// width, y the shown page's group box's client height plus its height; as wide as the form.
TEST_F(FootFormOnScreen, EditShowsTheSectionPictureWhereThePanelsSizesPutIt) {
    ClickButton(L"编辑");
    viewtest::Pump();
    // Searched among the top-level windows by title alone, as the picture is not a child of the
    // form.
    const HWND picture = FindWindowW(nullptr, L"-");
    ASSERT_NE(picture, nullptr) << "the section picture pops up";
    EXPECT_TRUE(IsWindowVisible(picture));
    std::vector<HWND> groups;
    EnumChildWindows(panel_, CollectGroupBoxes, reinterpret_cast<LPARAM>(&groups));
    ASSERT_EQ(groups.size(), 1u) << "the shown page's group box";
    RECT popup{}, panel{}, client{}, group{}, groupClient{};
    GetWindowRect(picture, &popup);
    GetWindowRect(panel_, &panel);
    GetClientRect(panel_, &client);
    GetWindowRect(groups[0], &group);
    GetClientRect(groups[0], &groupClient);
    // A client rectangle starts at 0, so its right and bottom are sizes. They are compared with
    // screen positions directly, without adding where the panel stands.
    EXPECT_EQ(popup.left, client.right);
    EXPECT_EQ(popup.top, groupClient.bottom + (group.bottom - group.top));
    EXPECT_EQ(popup.right - popup.left, panel.right - panel.left);
    EXPECT_EQ(popup.bottom - popup.top, 300) << "the rectangular page";
    // Gives the picture time to paint before its pixels are read from the screen.
    for (int i = 0; i < 10; ++i)
        viewtest::Pump();
    EXPECT_GT(GreenPixels(popup), 50) << "the dimension chains are on the screen";
    Shot("QUARNEL_FOOTSHAPE_SHOT");
    // Closes the picture so that no window titled "-" stays up to be found by a later search.
    SendMessageW(picture, WM_CLOSE, 0, 0);
    viewtest::Pump();
}

} // namespace
} // namespace drawgui
