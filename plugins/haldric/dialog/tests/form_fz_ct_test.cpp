// The placement dialog in the side panel: its layout, its pages and tabs, its schematics
// loaded for the edition and edited in place, and the buttons that hand the document the
// placement commands.
#include "plugins/haldric/dialog/form_fz_ct.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "plugins/haldric/pilecap/cctlbx_gou_jian.h"
#include "plugins/haldric/pilecap/cctsz_gou_jian.h"
#include "plugins/haldric/pilecap/ct_wysz_data.h"
#include "plugins/haldric/placement/cap_placement_commands.h"
#include "plugins/haldric/placement/schematic_values.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/common/tests/null_application.h"
#include "plugins/korvath/common/tests/null_document.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/ui/control/ui_scale.h"
#include "tolvek/ui/shape/shape_list.h"
#include "tolvek/ui/shape/value_editor.h"

namespace haldric {
namespace {

// Plays the host's editor with a real window as the side panel, so the dialog under test has real
// child windows that can be measured and sent messages.
class PanelEditor final : public korvath::testing::NullEditor {
public:
    ui::Form pane;
    int height = 620;
    int shown = 0;
    // The pane needs its window before the first ShowPanel, which uses its handle as the parent.
    // It is also shown, because IsWindowVisible is false for any child of a hidden window.
    PanelEditor() { pane.ShowModeless(nullptr); }
    LRESULT ShowPanel(ui::Control* form) override {
        ++shown;
        if (auto* f = dynamic_cast<ui::Form*>(form)) {
            // The panel is always 300 wide; a test can change height before opening the dialog.
            RECT r{0, 0, 300, height};
            f->ShowEmbedded(pane.Hwnd(), &r);
        }
        return 0;
    }
};

// Records the commands it is given and runs none of them, so a test can compare function pointers
// without starting a placement. Editor and database stay null until a fixture sets them.
class CommandDocument final : public korvath::testing::NullDocument {
public:
    PanelEditor* editor = nullptr;
    sys::Database* database = nullptr;
    sys::Database* GetDatabase() override { return database; }
    std::vector<sys::CommandFunction> commands;
    sys::Editor* GetEditor() override { return editor; }
    void RunCommand(sys::CommandFunction function) override { commands.push_back(function); }
};

// The application that the dialog asks for its document and edition. The tag 'm' is the default,
// and EachEditionLoadsItsSchematics counts its schematics as the formwork ones.
class DialogHost final : public korvath::testing::NullApplication {
public:
    sys::Document* document = nullptr;
    std::int32_t edition = 'm';
    sys::Document* GetDocument() override { return document; }
    std::int32_t GetEditionTag() override { return edition; }
};

// Installs the doubles as the running application for one test and puts the earlier instance back
// afterwards.
class PlacementDialog : public ::testing::Test {
protected:
    PanelEditor editor;
    CommandDocument document;
    DialogHost host;
    sys::Application* before = nullptr;
    int formworkCounts[2] = {};

    void SetUp() override {
        before = sys::AppInstance();
        document.editor = &editor;
        host.document = &document;
        sys::SetAppInstance(&host);
        // The values belong to the module and outlive each dialog, so without this reset a number
        // typed in one test would show up in the next.
        CurrentPlacementValues() = PlacementValues();
    }
    void TearDown() override {
        // The dialog is closed while this fixture's host and editor pane still exist, since its
        // window is a child of the pane.
        ClosePlacementForm();
        sys::SetAppInstance(before);
    }
    // Goes through the ribbon callback as a click would. The callback fills the slot before it
    // looks for a document, so the pointer is not null here.
    Form_FZ_CT& Open() {
        OnPlaceThreePileCap();
        return *PlacementForm();
    }
    // Gives the control's rectangle in its parent's client coordinates, the ones SetBounds takes,
    // so expected values can be compared with the layout directly. The RECT is passed as two
    // POINTs, its top left and bottom right corners.
    static RECT BoundsIn(ui::Control& control) {
        RECT r{};
        GetWindowRect(control.Hwnd(), &r);
        MapWindowPoints(nullptr, GetParent(control.Hwnd()), reinterpret_cast<POINT*>(&r), 2);
        return r;
    }
    static bool Visible(ui::Control& control) { return IsWindowVisible(control.Hwnd()) != FALSE; }
};

TEST_F(PlacementDialog, WithoutADocumentTheButtonShowsNothing) {
    host.document = nullptr;
    OnPlaceThreePileCap();
    ASSERT_NE(PlacementForm(), nullptr);
    // The object exists but was never shown: the callback returned between making it and asking
    // for the editor.
    EXPECT_EQ(PlacementForm()->Hwnd(), nullptr);
    EXPECT_EQ(editor.shown, 0);
}

TEST_F(PlacementDialog, TheSidePanelHoldsTwoHalfHighPagesWithTheirButtonsAtTheBottom) {
    Form_FZ_CT& form = Open();
    ASSERT_NE(form.Hwnd(), nullptr);
    wchar_t caption[32] = {};
    GetWindowTextW(form.Hwnd(), caption, 32);
    EXPECT_STREQ(caption, L"承台放置");
    EXPECT_EQ(form.tabs.GetTabCount(), 2);
    EXPECT_TRUE(Visible(form.threePilePage));
    EXPECT_FALSE(Visible(form.hexPage));
    // At a height of 620 each page is (620 - 20) / 2 = 300 high at any UI scale, because the 20 is
    // not scaled.
    form.OnSize(300, 620);
    const RECT page = BoundsIn(form.threePilePage);
    EXPECT_EQ(page.bottom - page.top, 300);
    EXPECT_EQ(page.top, BoundsIn(form.tabs).bottom);
    const float s = ui::UiScale();
    const int scaled25 = static_cast<int>(25 * s);
    for (ui::Button* b : {&form.threePilePlace, &form.threePileHistory}) EXPECT_EQ(BoundsIn(*b).bottom, 300);
    for (ui::Button* b : {&form.hexPlace, &form.hexHistory, &form.hexTwoPoints}) {
        EXPECT_EQ(BoundsIn(*b).bottom, 300);
        EXPECT_EQ(BoundsIn(*b).bottom - BoundsIn(*b).top, scaled25);
    }
    // The button is centred: half of the width 300 is 150, less half of the button's 70 units.
    EXPECT_EQ(BoundsIn(form.hexTwoPoints).left, 150 - static_cast<int>(35 * s));
}

TEST_F(PlacementDialog, EachEditionLoadsItsSchematics) {
    // The order of the editions matters: the pass for 'm' records the counts that the pass for 'f'
    // is compared with.
    for (const std::int32_t edition : {std::int32_t{'m'}, std::int32_t{'f'}}) {
        host.edition = edition;
        // The edition is read while the schematics load, so the dialog must be dropped and made
        // anew to see the changed tag.
        ClosePlacementForm();
        Form_FZ_CT& form = Open();
        ui::ShapeControl::ShapeList* threePile = form.threePileSchematic.GetDocument();
        ui::ShapeControl::ShapeList* hexagon = form.hexSchematic.GetDocument();
        ASSERT_NE(threePile, nullptr);
        ASSERT_NE(hexagon, nullptr);
        if (edition == 'm') {
            formworkCounts[0] = threePile->Count();
            formworkCounts[1] = hexagon->Count();
        } else {
            // The full edition adds the bars, their texts and the check box.
            EXPECT_GT(threePile->Count(), formworkCounts[0]);
            EXPECT_GT(hexagon->Count(), formworkCounts[1]);
        }
    }
}

TEST_F(PlacementDialog, TheButtonsHandTheDocumentThePlacementCommands) {
    Form_FZ_CT& form = Open();
    SendMessageW(form.threePilePlace.Hwnd(), BM_CLICK, 0, 0);
    SendMessageW(form.hexPlace.Hwnd(), BM_CLICK, 0, 0);
    SendMessageW(form.hexTwoPoints.Hwnd(), BM_CLICK, 0, 0);
    SendMessageW(form.threePileHistory.Hwnd(), BM_CLICK, 0, 0);
    // Four clicks, three commands: the history button only opens its list.
    const std::vector<sys::CommandFunction> expected{PlaceThreePileCap, PlaceHexagonalCap, PlaceHexagonalCapByTwoPoints};
    EXPECT_EQ(document.commands, expected);
}

TEST_F(PlacementDialog, TabsSwitchThePagesAndValuesOutliveTheWindow) {
    Form_FZ_CT& form = Open();
    form.OnTabSelecting(&form.tabs, nullptr);
    EXPECT_FALSE(Visible(form.threePilePage));
    // TCM_SETCURSEL moves the selection without notifying the parent, so the test calls the two
    // tab handlers itself, one before and one after it.
    SendMessageW(form.tabs.Hwnd(), TCM_SETCURSEL, 1, 0);
    form.OnTabSelected(&form.tabs, nullptr);
    EXPECT_TRUE(Visible(form.hexPage));
    SetSchematicValue(form.values, 6, L"2100", kThreePilePage);
    SetSchematicValue(form.values, 11, L"LB7", kHexagonPage);
    // Only the window goes; the object stays in its slot. WM_DESTROY clears loadedFor_, so opening
    // it again adds the two tabs to the new tab control and starts on the first page.
    DestroyWindow(form.Hwnd());
    Form_FZ_CT& again = Open();
    EXPECT_EQ(&again, &form);
    EXPECT_EQ(again.tabs.GetTabCount(), 2);
    EXPECT_TRUE(Visible(again.threePilePage));
    EXPECT_FALSE(Visible(again.hexPage));
    // Both edits are still there because they went into the module's values, not into the window.
    EXPECT_EQ(again.values.threePileRecord.pileSpacing, 2100);
    EXPECT_EQ(again.values.hexName, L"LB7");
    EXPECT_EQ(editor.shown, 2);
}

// A client pixel of the schematic where a press opens the in-place editor on the value of the
// ID, found by opening the editor over the canvas; the editor is dropped again.
bool FindValue(ui::ShapeControl& canvas, int id, std::wstring& shown, POINT& at) {
    RECT client{};
    GetClientRect(canvas.Hwnd(), &client);
    // Probes every third pixel, row by row, since where a text lies depends on the schematic and
    // its zoom. The scan starts at 2, so the pixel (1, 1) that later commits an edit is never
    // among the results.
    for (int y = 2; y < client.bottom; y += 3) {
        for (int x = 2; x < client.right; x += 3) {
            if (!canvas.StartValueEdit(canvas.ScreenToDocument(x, y))) continue;
            const bool found = canvas.ValueEditor()->ValueId() == id;
            if (found) shown = canvas.ValueEditor()->Text();
            // Drops the editor after every hit, wanted or not, so the next probe starts without
            // one. The text has to be read before this.
            canvas.SetMotion(nullptr);
            if (!found) continue;
            at = POINT{x, y};
            return true;
        }
    }
    return false;
}

// The messages are sent, not posted, so the canvas has handled the whole click when this returns.
// Positions are client pixels, as in real mouse messages.
void ClickCanvas(ui::ShapeControl& canvas, POINT at) {
    SendMessageW(canvas.Hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
    SendMessageW(canvas.Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    SendMessageW(canvas.Hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
}

// Sends one WM_CHAR per character, so a "\b" in the text arrives as a backspace.
void TypeInto(ui::ShapeControl& canvas, const wchar_t* text) {
    for (const wchar_t* c = text; *c != 0; ++c) SendMessageW(canvas.Hwnd(), WM_CHAR, *c, 0);
}

TEST_F(PlacementDialog, ValuesTypedInPlaceInTheSchematicBecomeThePagesValues) {
    Form_FZ_CT& form = Open();
    ui::ShapeControl& canvas = form.threePileSchematic;
    ASSERT_NE(canvas.GetDocument(), nullptr);
    UpdateWindow(canvas.Hwnd());
    POINT number{}, height{};
    std::wstring shown;
    // Both positions are looked up before any editing, because the search opens and drops editors
    // of its own.
    ASSERT_TRUE(FindValue(canvas, 12, shown, number));
    EXPECT_EQ(shown, L"SZCT1") << "the cap's number";
    ASSERT_TRUE(FindValue(canvas, 2, shown, height));
    EXPECT_EQ(shown, L"500") << "its height";
    ASSERT_FALSE(canvas.IsEditingValue());
    // A press on the number opens its editor with the whole text selected: typing replaces it,
    // and a press on no text commits it.
    ClickCanvas(canvas, number);
    ASSERT_TRUE(canvas.IsEditingValue());
    EXPECT_EQ(canvas.ValueEditor()->Text(), L"SZCT1");
    TypeInto(canvas, L"CT-9");
    EXPECT_EQ(canvas.ValueEditor()->Text(), L"CT-9");
    EXPECT_EQ(form.values.threePileName, L"SZCT1") << "nothing taken before the commit";
    ClickCanvas(canvas, POINT{1, 1});
    EXPECT_FALSE(canvas.IsEditingValue());
    EXPECT_EQ(form.values.threePileName, L"CT-9");
    ClickCanvas(canvas, height);
    ASSERT_TRUE(canvas.IsEditingValue());
    // The backspace removes the selected 500, then the three digits are typed, leaving 650.
    TypeInto(canvas, L"\b650");
    ClickCanvas(canvas, POINT{1, 1});
    EXPECT_EQ(form.values.threePileRecord.height, 650);
    // The schematic shows what it took: the number's editor opens on the new text.
    ClickCanvas(canvas, number);
    ASSERT_TRUE(canvas.IsEditingValue());
    EXPECT_EQ(canvas.ValueEditor()->Text(), L"CT-9");
    canvas.SetMotion(nullptr);
}

// The history drop-down: rows of the floor's caps by number, placed against its button, a
// pick that takes the cap's values and starts the placement, and a click that only closes.
class HistoryList : public PlacementDialog {
protected:
    korvath::testing::FakeDatabase database;
    korvath::testing::FakeFloor floor;
    // This vector owns the caps; the database and the floor are handed plain pointers to them.
    std::vector<std::unique_ptr<sys::Entity>> caps;

    void SetUp() override {
        PlacementDialog::SetUp();
        database.AddFloor(10, &floor);
        database.currentFloor = 10;
        document.database = &database;
    }
    // Puts one cap on the current floor. The order of the calls is the order on the floor, which
    // decides between two caps with the same number.
    template <typename Cap, typename Record>
    void Put(const Record& record, const wchar_t* number) {
        auto cap = std::make_unique<Cap>(record);
        cap->number = number;
        database.AddObject(cap.get());
        floor.AppendEntity(cap.get());
        caps.push_back(std::move(cap));
    }
    // Screen coordinates, because the list and its button are separate windows whose edges are
    // compared with each other.
    static RECT OnScreen(ui::Control& control) {
        RECT r{};
        GetWindowRect(control.Hwnd(), &r);
        return r;
    }
    // Dispatches what is waiting in the queue without blocking, so a close that was posted has
    // taken effect before the test looks at the window.
    static void Pump() {
        MSG message{};
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    }
};

TEST_F(HistoryList, ThreePileRowsOpenUpwardsAndARightClickPicksTheLaterCapOfTheNumber) {
    CT_WYSZ_Data first, later, other;
    first.height = 600;
    later.height = 900;
    later.pileSpacing = 2100;
    other.height = 700;
    Put<CCTSZ_GouJian>(first, L"CT-A");
    Put<CCTSZ_GouJian>(other, L"CT-B");
    Put<CCTSZ_GouJian>(later, L"CT-A");
    Put<CCTLBX_GouJian>(CT_LBX_Data(), L"LBX1");
    Form_FZ_CT& form = Open();
    form.OnSize(300, 620);
    SendMessageW(form.threePileHistory.Hwnd(), BM_CLICK, 0, 0);
    Form_CT_LS& list = form.history;
    ASSERT_NE(list.Hwnd(), nullptr);
    EXPECT_EQ(list.kind, Form_CT_LS::kThreePile);
    // Four caps give two rows: the two CT-A share one, and the hexagonal LBX1 is not of this
    // page's type.
    ASSERT_EQ(list.caps.size(), 2u);
    EXPECT_EQ(list.caps.begin()->first, L"CT-A");
    const float s = ui::UiScale();
    const RECT box = OnScreen(list);
    const RECT button = OnScreen(form.threePileHistory);
    EXPECT_EQ(box.right - box.left, static_cast<int>(100 * s));
    EXPECT_EQ(box.bottom - box.top, static_cast<int>(2 * 30 * s));
    // Opened upwards, the list ends where the button begins. Its height is two rows of 30 units.
    EXPECT_EQ(box.bottom, button.top);
    EXPECT_EQ(box.left, button.left);
    SendMessageW(list.Hwnd(), WM_PAINT, 0, 0);
    // The first row's middle, with the right button.
    const int rowHeight = (box.bottom - box.top) / 2;
    SendMessageW(list.Hwnd(), WM_RBUTTONDOWN, 0, MAKELPARAM(20, rowHeight / 2));
    EXPECT_EQ(form.values.threePileName, L"CT-A");
    // 900 is the height of the CT-A put last; 600 would mean that the earlier one had won.
    EXPECT_EQ(form.values.threePileRecord.height, 900);
    EXPECT_EQ(form.values.threePileRecord.pileSpacing, 2100);
    EXPECT_EQ(document.commands, std::vector<sys::CommandFunction>{PlaceThreePileCap});
    Pump();
    EXPECT_TRUE(list.Hwnd() == nullptr || !IsWindowVisible(list.Hwnd()));
}

TEST_F(HistoryList, HexagonalRowsOpenDownwardsAndAClickOutsideTheRowsOnlyCloses) {
    CT_LBX_Data record;
    record.height = 800;
    Put<CCTLBX_GouJian>(record, L"LBX2");
    Put<CCTLBX_GouJian>(CT_LBX_Data(), L"LBX10");
    Put<CCTSZ_GouJian>(CT_WYSZ_Data(), L"CT1");
    Form_FZ_CT& form = Open();
    form.OnSize(300, 620);
    form.OnHexagonHistoryClick(&form.hexHistory, nullptr);
    Form_CT_LS& list = form.history;
    ASSERT_NE(list.Hwnd(), nullptr);
    ASSERT_EQ(list.caps.size(), 2u);
    // By code units: LBX10 before LBX2.
    EXPECT_EQ(list.caps.begin()->first, L"LBX10");
    const float s = ui::UiScale();
    const RECT box = OnScreen(list);
    // Here the list starts at the lower edge of the button, which is 25 units high.
    EXPECT_EQ(box.top, OnScreen(form.hexHistory).top + static_cast<int>(25 * s));
    // Below both rows: nothing taken, nothing started.
    SendMessageW(list.Hwnd(), WM_LBUTTONDOWN, 0, MAKELPARAM(20, box.bottom - box.top + 5));
    EXPECT_TRUE(document.commands.empty());
    // LBXCT1 is the name the values start with, so the click that missed the rows left the page as
    // it was.
    EXPECT_EQ(form.values.hexName, L"LBXCT1");
    Pump();
    // Filled anew, the second row: LBX2's values and the one-point placement.
    form.OnHexagonHistoryClick(&form.hexHistory, nullptr);
    ASSERT_NE(list.Hwnd(), nullptr);
    const int rowHeight = (OnScreen(list).bottom - OnScreen(list).top) / 2;
    // One and a half row heights down is the middle of the second row, LBX2.
    SendMessageW(list.Hwnd(), WM_LBUTTONDOWN, 0, MAKELPARAM(50, rowHeight + rowHeight / 2));
    EXPECT_EQ(form.values.hexName, L"LBX2");
    EXPECT_EQ(form.values.hexRecord.height, 800);
    EXPECT_EQ(document.commands, std::vector<sys::CommandFunction>{PlaceHexagonalCap});
    Pump();
}

TEST_F(HistoryList, WithoutMatchingCapsTheListIsEmptyAndAnyClickCloses) {
    // This cap has the right class but is built from CT_SZ_Data and not from CT_WYSZ_Data, so the
    // class alone does not bring a cap into the list.
    Put<CCTSZ_GouJian>(CT_SZ_Data(), L"PLAIN");
    Form_FZ_CT& form = Open();
    form.OnThreePileHistoryClick(&form.threePileHistory, nullptr);
    Form_CT_LS& list = form.history;
    EXPECT_TRUE(list.caps.empty());
    // The test accepts an empty list with or without a window. If there is one, painting, moving
    // and pressing must all cope with zero rows to share its height.
    if (list.Hwnd() != nullptr) {
        SendMessageW(list.Hwnd(), WM_PAINT, 0, 0);
        list.OnMouseMove(0, 1, 1);
        list.OnMouseDown(MK_LBUTTON, 1, 1);
    }
    EXPECT_TRUE(document.commands.empty());
    Pump();
}

} // namespace
} // namespace haldric
