// The civil-air-defence library window: made and shown only with a document, the project's
// details in its tree, the template pop-up listing the four built-in templates in their
// order, a chosen template becoming a new door detail of the project's list, template names
// that would leave the template folder refused and told, the property rows editing the
// detail shown, the tree's menu copying and deleting entries, and the drawing tool bar.
#include "plugins/pellimor/renfang/window/form_ren_fang_da_yang.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/drivers/x11/tests/own_server/own_x_server.h"
#include "platform/windows.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/detail/bian_kuang_base.h"
#include "plugins/pellimor/detail/data_base_da_yang.h"
#include "plugins/pellimor/detail/data_list_ex.h"
#include "plugins/pellimor/renfang/ren_fang_da_yang.h"
#include "plugins/pellimor/templates/detail_libraries.h"
#include "tolvek/ui/toolbar/tool_bar.h"
#include "tolvek/sys/quick/quick_draw.h"
#include "tolvek/sys/quickcanvas/tool_default.h"
#include "tolvek/sys/quickgl/renderer_message.h"

namespace pellimor {
namespace {

// Drains what is queued now and does not wait for more. The cap of 10000 ends the loop even when
// handlers keep posting, or when a window is painted again and again because it never validates
// its area.
void FormRenFangDaYangPump() {
    MSG msg;
    for (int guard = 0; guard < 10000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++guard) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Pumps before each test of the condition, so the condition sees the effect of messages that were
// already queued. It gives up after 5 seconds with false. The deadline is read between pumps, so
// one slow handler can overrun it. Callers that cannot go on without the condition wrap the result
// in an ASSERT.
template <typename Done> bool PumpUntil(Done done) {
    const ULONGLONG start = GetTickCount64();
    while (GetTickCount64() - start < 5000) {
        FormRenFangDaYangPump();
        if (done()) return true;
    }
    return false;
}

// The host's main window: it makes the drawing view's OpenGL renderer.
LRESULT CALLBACK MainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == sys::QuickDraw::kRendererMessage) {
        // The call needs somewhere to put this flag, but it is not read afterwards: the answer
        // goes back to the sender as it is.
        bool handled = false;
        return sys::AnswerRendererMessage(wParam, lParam, handled);
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// One message the window would have put before the user, kept so that a test can compare its
// wording.
struct Asked {
    std::wstring text, caption;
};
// At namespace scope because the message hook is a plain function pointer and can carry no state
// of its own. The fixture clears the list and sets the answer back to IDOK for each test.
std::vector<Asked> g_asked;
int g_answer = IDOK;
// Takes the place of the message box: it records the question and returns g_answer at once, so no
// modal loop holds up the test. Null text or caption is recorded as an empty string, since a
// std::wstring must not be built from a null pointer.
int Answer(HWND, const wchar_t* text, const wchar_t* caption, UINT) {
    g_asked.push_back({text != nullptr ? text : L"", caption != nullptr ? caption : L""});
    return g_answer;
}

// Builds a list entry whose detail has one rectangular outline, 400 wide and 500 high. Ownership
// goes inward step by step: the outline into the detail, the detail into the entry, the entry to
// the caller, who usually hands it straight to the list.
std::unique_ptr<DataBase_DaYang> FormRenFangDaYangEntry(const wchar_t* name, std::uint16_t kind) {
    auto d = std::make_unique<RenFangDaYang>();
    d->name = name;
    d->kind = kind;
    // The corners run round the rectangle in order and the first is not repeated at the end; the
    // count goes separately as 4.
    const sys::PolyVertex v[] = {{0, 0}, {400, 0}, {400, 500}, {0, 500}};
    d->AddItem(std::make_unique<BianKuang_Base>(v, 4));
    return std::make_unique<DataBase_DaYang>(std::move(d));
}

// Reads the top level of the tree from first to last and does not go into children. Equal names
// are kept, so the result shows the number of entries as well as their order.
std::vector<std::wstring> FormRenFangDaYangNames(ui::TreeView& tree) {
    std::vector<std::wstring> names;
    for (HTREEITEM item = tree.GetChildItem(TVI_ROOT); item != nullptr; item = tree.GetNextSiblingItem(item)) {
        std::wstring text;
        tree.GetItemText(item, text);
        names.push_back(text);
    }
    return names;
}

// The window works on state shared by the whole process: the message function, the libraries and
// the slot holding the form. The constructor puts known values there and the destructor clears or
// restores them, so that one test does not leak into the next.
class RenFangLibraryWindow : public ::testing::Test {
protected:
    RenFangLibraryWindow() : project_(L"/tmp") {
        // Read before it is overwritten on the next line; the destructor puts this function back.
        previous_ = Form_DaYang::Messages();
        Form_DaYang::Messages() = &Answer;
        g_asked.clear();
        g_answer = IDOK;
        // Comes before the two assignments below, so that the flag and the list the tests use are
        // the ones set here.
        Libraries().ProjectOpened();
        // The list is marked as loaded and supplied by hand, so each test begins with an empty
        // list and adds the entries it needs.
        Libraries().RenFangDetailDbLoaded = true;
        Libraries().RenFangDetailDb = std::make_unique<DataListEx>();
        WNDCLASSW wc{};
        wc.lpfnWndProc = &MainProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"RenFangLibraryMain";
        // The result is not looked at. When an earlier test in the same process has registered the
        // class, this call fails and the first registration, with the same window procedure, goes
        // on serving.
        RegisterClassW(&wc);
        main_ = CreateWindowExW(0, wc.lpszClassName, L"", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                                wc.hInstance, nullptr);
        // The library window takes its opening size from this window, so it must be set before
        // anything is shown.
        project_.app.mainWindow = main_;
    }
    ~RenFangLibraryWindow() override {
        // The form goes first, while the main window and the recording message function still
        // exist. Were the function restored earlier, a message raised during the teardown would
        // open a real box and block the run.
        RenFangLibrarySlot().reset();
        DestroyWindow(main_);
        Libraries().ProjectOpened();
        Form_DaYang::Messages() = previous_;
    }
    // Needs the list the constructor supplied; the reference holds only until the library drops or
    // replaces that list.
    DataListEx& List() { return *Libraries().RenFangDetailDb; }
    // Needs a document, because without one the slot stays empty and the dereference below would
    // fail. The form stays owned by the slot; the caller gets a reference.
    Form_RenFangDaYang& Shown() {
        ShowRenFangLibraryWindow();
        Form_RenFangDaYang& form = *RenFangLibrarySlot();
        // A fixed size gives the tree and the views room whatever share of the 100 by 100 main
        // window the form opened with.
        SetWindowPos(form.Hwnd(), nullptr, 20, 20, 900, 560, SWP_NOZORDER);
        PumpUntil([&] { return IsWindowVisible(form.Hwnd()); });
        return form;
    }
    void Screenshot(const char* variable) {
        // Without the environment variable this does nothing, so ordinary runs write no pictures.
        if (const char* path = std::getenv(variable)) {
            FormRenFangDaYangPump();
            // The drawing view draws through GL, which only the server's own capture sees.
            EXPECT_TRUE(ownx::SaveScreen(path)) << path;
        }
    }

    testing::OpenProject project_;
    Form_DaYang::MessageFunction previous_ = nullptr;
    HWND main_ = nullptr;
};

TEST_F(RenFangLibraryWindow, WithoutADocumentNothingIsMade) {
    // Taken away before the first call, so the test also shows that no form object is made, not
    // merely that no window appears.
    project_.app.document = nullptr;
    ShowRenFangLibraryWindow();
    EXPECT_EQ(RenFangLibrarySlot(), nullptr);
}

TEST_F(RenFangLibraryWindow, TheProjectsDetailsAreListedAndTheBuiltInTemplatesComeInTheirOrder) {
    List().Add(FormRenFangDaYangEntry(L"RF_1", RenFangDaYang::kSillKind));
    List().Add(FormRenFangDaYangEntry(L"RF_2", RenFangDaYang::kLintelKind));
    Form_RenFangDaYang& form = Shown();
    ASSERT_NE(form.Hwnd(), nullptr);
    wchar_t caption[32] = {};
    GetWindowTextW(form.Hwnd(), caption, 32);
    EXPECT_STREQ(caption, L"人防大样库");
    EXPECT_EQ(FormRenFangDaYangNames(form.detailTree), (std::vector<std::wstring>{L"RF_1", L"RF_2"}));
    // The choice may reach the form by a message, so the result is waited for on the next line
    // instead of being read at once.
    form.detailTree.SelectItem(form.detailTree.GetChildItem(TVI_ROOT));
    EXPECT_TRUE(PumpUntil([&] { return form.currentEntry == List().At(0); })) << "the chosen detail is shown";
    EXPECT_NE(form.editorCanvas.FirstOutline(), nullptr);
    form.editorCanvas.Redraw();
    Screenshot("RENFANG_LIBRARY_SCREENSHOT");

    form.ShowTemplatePopup(nullptr, nullptr);
    // The handle is tested first because the pop-up may not have its window yet when the pump
    // starts.
    ASSERT_TRUE(PumpUntil([&] { return form.templatePopup.Hwnd() != nullptr && IsWindowVisible(form.templatePopup.Hwnd()); }));
    FormRenFangDaYangPump();
    const std::vector<std::wstring> names = FormRenFangDaYangNames(form.templateTree);
    // Guards the range begin() + 4 below. Only the first four names are compared, so more
    // templates after them do not fail the test.
    ASSERT_GE(names.size(), 4u);
    EXPECT_EQ(std::vector<std::wstring>(names.begin(), names.begin() + 4),
              (std::vector<std::wstring>{L"矩形_门槛", L"悬活门_门槛", L"矩形_门梁", L"悬活门_门梁"}));
    Screenshot("RENFANG_TEMPLATES_SCREENSHOT");

    // Choosing the second template adds a copy of it to the project's list, as the current
    // entry.
    HTREEITEM second = form.templateTree.GetNextSiblingItem(form.templateTree.GetChildItem(TVI_ROOT));
    ASSERT_NE(second, nullptr);
    form.templateTree.SelectItem(second);
    // Two entries were added above, so the copy makes three and stands at index 2.
    ASSERT_TRUE(PumpUntil([&] { return List().Count() == 3; }));
    // The cast doubles as a check: it gives null if the new entry holds some other kind of
    // drawing.
    const auto* added = dynamic_cast<const RenFangDaYang*>(List().At(2)->drawing.get());
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->name, L"悬活门_门槛");
    EXPECT_EQ(added->kind, RenFangDaYang::kSillKind);
    // Compared as bare addresses. If the list held the template's own object, editing the
    // project's detail would change the template too.
    EXPECT_NE(static_cast<const void*>(added), form.templateTree.GetItemData(second)) << "a copy";
    EXPECT_EQ(form.currentEntry, List().At(2));
    EXPECT_EQ(FormRenFangDaYangNames(form.detailTree).back(), L"悬活门_门槛");
}

TEST_F(RenFangLibraryWindow, TheTreeHasItsThreePicturesAndTheChosenDetailIsWrittenInRed) {
    List().Add(FormRenFangDaYangEntry(L"RF_1", RenFangDaYang::kSillKind));
    List().Add(FormRenFangDaYangEntry(L"RF_2", RenFangDaYang::kLintelKind));
    Form_RenFangDaYang& form = Shown();
    ASSERT_NE(form.detailTree.Hwnd(), nullptr);
    // The list is asked from the control itself, which shows that it was really attached and not
    // just created.
    auto* images = reinterpret_cast<HIMAGELIST>(SendMessageW(form.detailTree.Hwnd(), TVM_GETIMAGELIST, TVSIL_NORMAL, 0));
    ASSERT_NE(images, nullptr);
    EXPECT_EQ(ImageList_GetImageCount(images), 3) << "195, 197 and 197";
    ASSERT_NE(form.editorCanvas.defaultTool, nullptr);
    EXPECT_EQ(form.editorCanvas.defaultTool->mode, 2) << "the view attached with flags 7";
    int width = 0, height = 0;
    ImageList_GetIconSize(images, &width, &height);
    EXPECT_EQ(width, 16);
    EXPECT_EQ(height, 16);

    HTREEITEM first = form.detailTree.GetChildItem(TVI_ROOT);
    HTREEITEM second = form.detailTree.GetNextSiblingItem(first);
    ASSERT_NE(second, nullptr);
    // The second entry is chosen so that the first can serve as the unselected counterpart in the
    // pixel counts below.
    form.detailTree.SelectItem(second);
    ASSERT_TRUE(PumpUntil([&] { return form.currentEntry == List().At(1); }));
    // Forces a full repaint now, so that the pixels read below belong to the present choice and
    // not to an earlier state.
    InvalidateRect(form.detailTree.Hwnd(), nullptr, TRUE);
    UpdateWindow(form.detailTree.Hwnd());
    FormRenFangDaYangPump();
    // Counts the pure red pixels in an entry's text. Blended pixels at the edges of letters do not
    // match and are left out.
    const auto redIn = [&](HTREEITEM item) {
        // TVM_GETITEMRECT expects the item's handle at the start of the rectangle it is to fill,
        // and TRUE asks for the text's box instead of the whole row.
        RECT r{};
        *reinterpret_cast<HTREEITEM*>(&r) = item;
        // -1 for an entry without a visible rectangle fails both checks below, the one for more
        // than 5 and the one for exactly 0, so it cannot pass as "no red".
        if (SendMessageW(form.detailTree.Hwnd(), TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&r)) == 0) return -1;
        HDC dc = GetDC(form.detailTree.Hwnd());
        int red = 0;
        // A pixel outside the visible area reads as CLR_INVALID, which the mask turns into
        // 0xFFFFFF. That is not red, so it adds nothing.
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) red += (GetPixel(dc, x, y) & 0xFFFFFF) == RGB(255, 0, 0);
        ReleaseDC(form.detailTree.Hwnd(), dc);
        return red;
    };
    EXPECT_GT(redIn(second), 5) << "the chosen detail's name in red";
    EXPECT_EQ(redIn(first), 0);
}

TEST_F(RenFangLibraryWindow, ATemplateNameThatWouldLeaveTheFolderIsRefusedAndTold) {
    List().Add(FormRenFangDaYangEntry(L"RF_1", RenFangDaYang::kSillKind));
    Form_RenFangDaYang& form = Shown();
    form.detailTree.SelectItem(form.detailTree.GetChildItem(TVI_ROOT));
    FormRenFangDaYangPump();
    for (const wchar_t* name : {L"", L"..\\x", L"a/b"}) {
        // Cleared for every name, so the count of 1 below means one message for this name and not
        // a sum over the rounds.
        g_asked.clear();
        // The extension is added here, so the empty name arrives as ".dat" and must be refused
        // although the string itself is not empty.
        EXPECT_FALSE(form.SaveTemplate(std::wstring(name) + L".dat")) << "\"" << name << "\"";
        ASSERT_EQ(g_asked.size(), 1u);
        EXPECT_NE(g_asked[0].text.find(L"保存失败"), std::wstring::npos);
    }
}

TEST_F(RenFangLibraryWindow, AProjectOpenEmptiesAndClosesTheWindow) {
    List().Add(FormRenFangDaYangEntry(L"RF_1", RenFangDaYang::kSillKind));
    Form_RenFangDaYang& form = Shown();
    ASSERT_EQ(FormRenFangDaYangNames(form.detailTree).size(), 1u);
    // The tree is empty as soon as this returns, while the window's closing is waited for. The
    // form is still read afterwards, so the reset has to leave the object in its slot.
    ResetRenFangLibraryWindow(true);
    EXPECT_TRUE(FormRenFangDaYangNames(form.detailTree).empty());
    EXPECT_TRUE(PumpUntil([&] { return form.Hwnd() == nullptr || !IsWindowVisible(form.Hwnd()); }));
}

// Turns a spacing specification into its text, such as C10@100, so that two can be compared by
// notation and a failure shows something readable.
std::wstring Notation(const sys::RebarAltDenseSpacingSpec& spec) {
    wchar_t text[sys::RebarAltDenseSpacingSpec::kFormatCapacity] = {};
    spec.Format(text, true);
    return text;
}

// The cast is unchecked: the entry must hold a RenFangDaYang, as those in these tests do. The
// reference ends with the entry, so it must not be kept across a deletion.
const RenFangDaYang& DetailAt(DataListEx& list, int i) {
    return *static_cast<const RenFangDaYang*>(list.At(i)->drawing.get());
}

TEST_F(RenFangLibraryWindow, ItFirstOpensAt60By70PercentOfTheMainWindowAndAgainAfterAProjectOpen) {
    SetWindowPos(main_, nullptr, 0, 0, 1000, 800, SWP_NOZORDER);
    RECT client{};
    // The expected size comes from the client area, which is smaller than 1000 by 800 where the
    // window has a frame.
    GetClientRect(main_, &client);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ShowRenFangLibraryWindow();
        Form_RenFangDaYang& form = *RenFangLibrarySlot();
        ASSERT_TRUE(PumpUntil([&] { return form.Hwnd() != nullptr && IsWindowVisible(form.Hwnd()); }));
        RECT box{};
        GetWindowRect(form.Hwnd(), &box);
        // The float factor and the cut to int are part of the expectation, so both sides round
        // alike; a client width of 1000 gives 600.
        EXPECT_EQ(box.right - box.left, static_cast<int>(client.right * 0.6f));
        EXPECT_EQ(box.bottom - box.top, static_cast<int>(client.bottom * 0.7f));
        // A different size is forced before the reset. If it were remembered, the second round
        // would find 500 by 300 instead of the proportions.
        SetWindowPos(form.Hwnd(), nullptr, 0, 0, 500, 300, SWP_NOZORDER | SWP_NOMOVE);
        ResetRenFangLibraryWindow(true);
        PumpUntil([&] { return form.Hwnd() == nullptr || !IsWindowVisible(form.Hwnd()); });
    }
}

TEST_F(RenFangLibraryWindow, TheRowsShowTheChosenDetailAndTheirEditsReachItAtOnce) {
    List().Add(FormRenFangDaYangEntry(L"RF_1", RenFangDaYang::kSillKind));
    List().Add(FormRenFangDaYangEntry(L"RF_2", RenFangDaYang::kLintelKind));
    Form_RenFangDaYang& form = Shown();
    form.detailTree.SelectItem(form.detailTree.GetNextSiblingItem(form.detailTree.GetChildItem(TVI_ROOT)));
    ASSERT_TRUE(PumpUntil([&] { return form.currentEntry == List().At(1); }));
    EXPECT_EQ(form.editorCanvas.mode, kDoorLintelDetail) << "the view takes the detail's kind";
    EXPECT_EQ(form.rows.grid.RowCount(), 4);
    EXPECT_EQ(form.rows.name.value, L"RF_2");
    EXPECT_EQ(form.rows.stirrups.value, L"C12@150");
    EXPECT_EQ(form.rows.diagonals.value, L"2C16");
    EXPECT_EQ(form.rows.diagonalLength.value, L"1100");

    // The same notation in lower case changes nothing, not even the notation of new stirrups.
    form.editorCanvas.stirrupSpec = sys::RebarAltDenseSpacingSpec::FromText(L"C8@200");
    // Success is reported although nothing is written. The view was given C8@200 just before,
    // unlike the detail's C12@150, so an unwanted write would show.
    EXPECT_TRUE(form.rows.stirrups.SetValue(L"c12@150"));
    EXPECT_EQ(Notation(form.editorCanvas.stirrupSpec), L"C8@200");
    EXPECT_TRUE(form.rows.stirrups.SetValue(L"C10@100"));
    // Read from the list's own detail, not from the form, which proves that the edit needs no
    // separate save.
    EXPECT_EQ(Notation(DetailAt(List(), 1).stirrupSpec), L"C10@100");
    EXPECT_EQ(Notation(form.editorCanvas.stirrupSpec), L"C10@100") << "stirrups drawn next";
    // A refused text leaves the row at its last good value, which the next line checks.
    EXPECT_FALSE(form.rows.diagonals.SetValue(L"3C")) << "no diameter";
    EXPECT_EQ(form.rows.diagonals.value, L"2C16");
    EXPECT_TRUE(form.rows.diagonals.SetValue(L"4C20"));
    EXPECT_EQ(DetailAt(List(), 1).diagonalSpec.count, 4);
    // The length row takes any text; the detail reads the whole number at its start, no number
    // giving 0, and one past what the length holds held at its end rather than wrapped.
    const struct {
        const wchar_t* typed;
        // The lowest value is written as -2147483647 - 1 because 2147483648 does not fit an int
        // before the minus is applied.
        std::int32_t length;
    } lengths[] = {{L"abc", 0},           {L"-50", -50},          {L"1250.5", 1250},
                   {L"99999999999", 2147483647}, {L"-99999999999", -2147483647 - 1},
                   {L"1300mm", 1300},     {L"1100", 1100}};
    for (const auto& c : lengths) {
        EXPECT_TRUE(form.rows.diagonalLength.SetValue(c.typed)) << ::testing::PrintToString(c.typed);
        // Row and detail part ways here: for "1250.5" the row keeps the text as typed while the
        // detail holds 1250.
        EXPECT_EQ(form.rows.diagonalLength.value, c.typed);
        EXPECT_EQ(DetailAt(List(), 1).diagonalLength, c.length) << ::testing::PrintToString(c.typed);
    }
    EXPECT_TRUE(form.rows.name.SetValue(L"RF_边门"));
    EXPECT_EQ(DetailAt(List(), 1).name, L"RF_边门");
    EXPECT_EQ(FormRenFangDaYangNames(form.detailTree), (std::vector<std::wstring>{L"RF_1", L"RF_边门"})) << "renamed at once";
    EXPECT_EQ(DetailAt(List(), 0).name, L"RF_1");
    form.editorCanvas.Redraw();
    Screenshot("RENFANG_LIBRARY_ROWS_SCREENSHOT");
}

TEST_F(RenFangLibraryWindow, TheTreesMenuCopiesAndDeletesEntriesAndTheLastOneEmptiesTheRows) {
    List().Add(FormRenFangDaYangEntry(L"RF_1", RenFangDaYang::kSillKind));
    Form_RenFangDaYang& form = Shown();
    form.detailTree.SelectItem(form.detailTree.GetChildItem(TVI_ROOT));
    ASSERT_TRUE(PumpUntil([&] { return form.currentEntry == List().At(0); }));
    // Command 2 copies the current entry and 3 deletes it. True means the command was taken, not
    // that the list changed: deleting also returns true when the user answers No.
    EXPECT_TRUE(form.RouteDetailTreeCommand(2));
    FormRenFangDaYangPump();
    ASSERT_EQ(List().Count(), 2);
    EXPECT_EQ(DetailAt(List(), 1).name, L"RF_1");
    // The copy has the same name, so only the addresses tell the two entries apart.
    EXPECT_NE(List().At(1), List().At(0));
    EXPECT_EQ(FormRenFangDaYangNames(form.detailTree), (std::vector<std::wstring>{L"RF_1", L"RF_1"}));

    g_answer = IDNO;
    EXPECT_TRUE(form.RouteDetailTreeCommand(3));
    EXPECT_EQ(List().Count(), 2) << "answered No";
    ASSERT_FALSE(g_asked.empty());
    EXPECT_EQ(g_asked.back().text, L"是否删除大样:RF_1");
    EXPECT_EQ(g_asked.back().caption, L"删除");
    g_answer = IDYES;
    EXPECT_TRUE(form.RouteDetailTreeCommand(3));
    FormRenFangDaYangPump();
    EXPECT_EQ(List().Count(), 1);
    // Chosen anew, so the test does not depend on which entry, if any, is current after a
    // deletion. The answer is still IDYES from above.
    form.detailTree.SelectItem(form.detailTree.GetChildItem(TVI_ROOT));
    FormRenFangDaYangPump();
    EXPECT_TRUE(form.RouteDetailTreeCommand(3));
    FormRenFangDaYangPump();
    EXPECT_EQ(List().Count(), 0);
    EXPECT_EQ(form.rows.grid.RowCount(), 0) << "the rows go with the last entry";
    EXPECT_EQ(form.editorCanvas.FirstOutline(), nullptr);
    // These ids are tried with the list empty and no entry current, and each must come back as not
    // taken.
    for (int id : {7, 8, 9, 10}) EXPECT_FALSE(form.RouteDetailTreeCommand(id)) << id;
}

TEST_F(RenFangLibraryWindow, TheDrawingToolBarOffersTheViewsToolsWithTheirTips) {
    Form_RenFangDaYang& form = Shown();
    std::vector<std::wstring> tips;
    int combos = 0, dropDowns = 0;
    for (const auto& item : form.drawingToolBar.Items()) {
        // Items without a tip are skipped, so the list compared below holds just the tools that
        // have one, in the bar's order.
        if (!item->Tip().empty()) tips.push_back(item->Tip());
        if (dynamic_cast<ui::ToolBar::ToolBarComboBox*>(item.get()) != nullptr) ++combos;
        if (dynamic_cast<ui::ToolBar::ToolBarDropDownButton*>(item.get()) != nullptr) ++dropDowns;
    }
    EXPECT_EQ(tips, (std::vector<std::wstring>{L"修改柱筋或放置角筋", L"放置柱筋", L"均分放置", L"等分放置",
                                               L"绘制箍筋与拉勾", L"对角绘制箍筋", L"选择柱筋绘制箍筋", L"标注箍筋",
                                               L"箍筋弯钩", L"标注"}));
    EXPECT_EQ(combos, 1) << "the bar type";
    EXPECT_EQ(dropDowns, 1) << "the hooks";
    // Fires the event directly instead of opening the menu. The chosen hook travels as a number in
    // the pointer argument, hence the cast through an integer of pointer size.
    form.drawingToolBar.DropDownItemClicked.Fire(&form.drawingToolBar, reinterpret_cast<void*>(std::intptr_t{2}));
    EXPECT_EQ(form.hookKind, 2) << "90度弯钩";
    // Ends the running command, so none is left active when the fixture takes the window down.
    form.editorCanvas.StopCommand();
}

TEST_F(RenFangLibraryWindow, ThePreviewTakesTheTemplatesMemberKind) {
    // The form is not shown: the view's mode is set without a window, so this test needs no
    // pumping.
    Form_RenFangDaYang form;
    RenFangDaYang lintel, sill;
    lintel.kind = RenFangDaYang::kLintelKind;
    sill.kind = RenFangDaYang::kSillKind;
    form.PreviewTemplate(&lintel);
    EXPECT_EQ(form.previewCanvas.mode, kDoorLintelDetail);
    form.PreviewTemplate(&sill);
    EXPECT_EQ(form.previewCanvas.mode, kDoorSillDetail);
    // Null follows the sill, so an unchanged mode means the sill's mode is still there from the
    // call before.
    form.PreviewTemplate(nullptr);
    EXPECT_EQ(form.previewCanvas.mode, kDoorSillDetail) << "nothing for no template";
}

} // namespace
} // namespace pellimor
