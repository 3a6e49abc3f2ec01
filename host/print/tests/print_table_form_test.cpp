// The print form over picked stub members, as the view's hook shows it; a picture of it
// where QUARNEL_PRINT_FORM_SCREENSHOT says (run under an X display).
#include <gtest/gtest.h>

#include <filesystem>

#include "host/print/components_form.h"
#include "host/print/print_table_form.h"
#include "host/print/printer_list.h"
#include "host/print/toolbar_label.h"
#include "host/quantity/tests/list_fixture.h"
#include "platform/controls/tests/golden_support/window_golden.h"
#include "platform/afx/tool_bar_combo_box_button.h"
#include "platform/afx/win_app.h"
#include "platform/dialogs/message_box.h"
#include "platform/shell/profile_store.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/rebarrows/rebar_row.h"
#include "tolvek/sys/rebarrows/rebar_row_map.h"
#include "tolvek/sys/partition/partition_task.h"

namespace {

using listtest::ListBar;

// Handles what the thread's queue holds, at most 500 messages. The bound matters: a window that
// posts or repaints without end would otherwise keep the test here for good, since PeekMessageW
// would never come back empty.
void Pump() {
    MSG msg;
    for (int i = 0; i < 500 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// A click of the mouse on a toolbar item, as the toolbar takes it.
void ClickItem(CMFCToolBar& bar, int index) {
    // The item's rectangle is in the toolbar's client coordinates, which is what the two mouse
    // messages carry, so no mapping to the screen is needed. Press and release go to the same
    // middle point, because a release elsewhere would not count as a click on the item.
    RECT r{};
    bar.GetItemRect(index, &r);
    const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    ::SendMessageW(bar.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::SendMessageW(bar.GetSafeHwnd(), WM_LBUTTONUP, 0, at);
    // Button messages are sent and handled at once; whatever they post is still queued, so it is
    // run here before the caller looks at the form.
    Pump();
}

// Finds the item by its address, not by its text or id. The result goes straight into ClickItem,
// so the item has to be on this bar: -1 is no index to click.
int IndexOf(CMFCToolBar& bar, const CMFCToolBarButton* item) {
    for (int i = 0; i < bar.GetCount(); ++i)
        if (bar.GetButton(i) == item) return i;
    return -1;
}

// The toolbar's items left to right: texts, "|" for a separator, "[id]" for a box.
std::vector<std::wstring> ItemTexts(CMFCToolBar& bar) {
    std::vector<std::wstring> texts;
    for (int i = 0; i < bar.GetCount(); ++i) {
        const CMFCToolBarButton* b = bar.GetButton(i);
        // The separator style is tested first. A separator without a text would otherwise fall
        // into the next branch and come out as a bracketed id.
        if (b->m_nStyle & TBBS_SEPARATOR)
            texts.push_back(L"|");
        else if (b->m_strText.empty())
            texts.push_back(L"[" + std::to_wstring(b->m_nID) + L"]");
        else
            texts.push_back(b->m_strText);
    }
    return texts;
}

// The window, with a pop-up over it when there is one, as the screen shows them.
void SaveWindowPicture(HWND window, const char* path, HWND popup = nullptr) {
    // The picture has the size of the window alone. Both windows are drawn with the window's top
    // left corner as origin, so the pop-up lands where it stands on the screen.
    RECT box{};
    GetWindowRect(window, &box);
    for (HWND w : {window, popup}) {
        if (!w) continue;
        // Invalidating and then updating paints each window before the copy is taken; without it
        // the picture could show stale content.
        InvalidateRect(w, nullptr, TRUE);
        UpdateWindow(w);
    }
    Pump();
    windowgolden::Picture picture(box.right - box.left, box.bottom - box.top);
    // An ASSERT in this helper leaves only the helper: the test is marked failed, but its
    // remaining lines still run.
    ASSERT_TRUE(picture.Valid());
    windowgolden::Composite(picture, window, POINT{box.left, box.top});
    if (popup) windowgolden::Composite(picture, popup, POINT{box.left, box.top});
    EXPECT_TRUE(windowgolden::SavePng(picture, std::filesystem::path(path)));
}

class PrintTableFormTest : public listtest::ListFixture {
protected:
    void TearDown() override {
        // Runs also after a failed ASSERT has left a test early. The form goes first because it
        // still works on the document that the base fixture holds. Tests that closed the form
        // themselves come through here a second time, so closing has to be harmless when none is
        // open.
        host::print::CloseRebarPrintForm();
        ListFixture::TearDown();
    }
};

TEST_F(PrintTableFormTest, HookShowsTheFormOverThePickedMembers) {
    // The two KL1 members carry equal bars and so share one block whose header counts them. That
    // gives 2 rows for KZ1 and 3 for the pair, 5 in all, where separate listing would give 2 + 3 +
    // 3 = 8.
    const std::uint64_t ids[] = {AddMember(L"KL1", {ListBar(0, L"C25", 4, 6000, L""), ListBar(0, L"A8", 30, 1600, L"")}),
                                 AddMember(L"KL1", {ListBar(0, L"C25", 4, 6000, L""), ListBar(0, L"A8", 30, 1600, L"")}),
                                 AddMember(L"KZ1", {ListBar(0, L"C22", 12, 3600, L"")}, L"柱")};
    ASSERT_TRUE(host::print::ShowRebarPrintForm(ids, 3, nullptr));
    host::print::PrintTableForm* form = host::print::ShownRebarPrintForm();
    ASSERT_NE(form, nullptr);
    Pump();
    EXPECT_TRUE(::IsWindowVisible(form->GetSafeHwnd()));
    EXPECT_EQ(form->Rows().rows.size(), 5u); // KZ1 header + bar, KL1(2个) header + 2 bars
    // A floor without partitions: no "分区" label and no partition box.
    CMFCToolBar& bar = form->ToolBar();
    EXPECT_EQ(ItemTexts(bar), (std::vector<std::wstring>{L"构件", L"|", L"仅箍筋", L"|", L"打印封面", L"查看封面", L"|",
                                                          L"打印机", L"[255]", L"|", L"|", L"份数", L"[260]", L"|",
                                                          L"打印"}));
    // Separators take an index too: 构件 is 0, 仅箍筋 is 2, the cover items are 4 and 5, and the label
    // 打印机 is 7.
    EXPECT_NE(dynamic_cast<host::print::ToolBar_Label*>(bar.GetButton(7)), nullptr);
    // The output box: the two outputs of the list, then the printers, the PDF printer among them.
    const std::vector<std::wstring> outputs = form->OutputChoices();
    // Stops the test before the indexing below can run past the end: two fixed outputs and at
    // least one printer must be there.
    ASSERT_GE(outputs.size(), 3u);
    EXPECT_EQ(outputs[0], L"写入料表");
    EXPECT_EQ(outputs[1], L"打印到文件");
    // The search starts behind the two fixed outputs, so only an entry in the printers' part can
    // satisfy it.
    EXPECT_NE(std::find(outputs.begin() + 2, outputs.end(), L"Quarnel PDF"), outputs.end());

    // "仅箍筋" clicked with the mouse rebuilds the rows as the merged stirrup list.
    const int stirrup = IndexOf(bar, form->StirrupCheck());
    ClickItem(bar, stirrup);
    EXPECT_TRUE(form->StirrupCheck()->IsChecked());
    EXPECT_TRUE(form->Rows().stirrupOnly);
    for (const auto& row : form->Rows().rows)
        EXPECT_EQ(row.kind, host::print::PrintRowKind::MergedStirrup);
    // The second click takes the filter off, and the full list of 5 rows has to come back from the
    // same members.
    ClickItem(bar, stirrup);
    EXPECT_FALSE(form->Rows().stirrupOnly);
    EXPECT_EQ(form->Rows().rows.size(), 5u);
    // "打印封面" only flips its box: the rows stay.
    ASSERT_NE(form->CoverCheck(), nullptr);
    // The box's state is taken as found, because it depends on the stored choice; the check is
    // that a click turns it over, whichever way it stood.
    const bool cover = form->CoverCheck()->IsChecked();
    ClickItem(bar, IndexOf(bar, form->CoverCheck()));
    EXPECT_NE(form->CoverCheck()->IsChecked(), cover);
    EXPECT_EQ(form->Rows().rows.size(), 5u);

    if (const char* path = std::getenv("QUARNEL_PRINT_FORM_SCREENSHOT")) SaveWindowPicture(form->GetSafeHwnd(), path);
}

TEST_F(PrintTableFormTest, CategoryTreeRebuildsTheRowsWhenItClosesAfterAChange) {
    // One member in each of two categories, with a header and one bar apiece: 2 x 2 = 4 rows, of
    // which unchecking a category takes away 2.
    const std::uint64_t ids[] = {AddMember(L"KL1", {ListBar(0, L"C25", 4, 6000, L"")}),
                                 AddMember(L"KZ1", {ListBar(0, L"C22", 12, 3600, L"")}, L"柱")};
    ASSERT_TRUE(host::print::ShowRebarPrintForm(ids, 2, nullptr));
    host::print::PrintTableForm* form = host::print::ShownRebarPrintForm();
    Pump();
    ASSERT_EQ(form->Rows().rows.size(), 4u);
    ASSERT_EQ(form->Rows().categories.size(), 2u);

    // Closing without a change sends nothing: the rows are the same objects as before.
    host::print::ComponentsForm* tree = form->OpenCategoryTree();
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->Mode(), 2);
    // The handle is kept because the form object deletes itself on closing: after that the pointer
    // may not be used, while IsWindow can still be asked about the handle.
    const HWND treeWindow = tree->GetSafeHwnd();
    // The row count would be 4 after a rebuild as well, so it could not tell the cases apart. The
    // address of the row storage is compared instead; it is never read through.
    const auto* firstRow = form->Rows().rows.data();
    ::SendMessageW(treeWindow, WM_ACTIVATE, WA_INACTIVE, 0);
    Pump();
    EXPECT_FALSE(::IsWindow(treeWindow)); // closed itself (and deleted itself)
    EXPECT_EQ(form->Rows().rows.data(), firstRow);

    // A box unchecked changes nothing until the drop-down closes; then the rows are built again.
    tree = form->OpenCategoryTree();
    // The earlier tree object is gone by now, so everything below has to use the pointer from this
    // second call.
    ASSERT_NE(tree, nullptr);
    HWND items = tree->Tree();
    // The first root item of the tree stands for categories[0], which is the entry checked before
    // and after the drop-down closes.
    auto first = reinterpret_cast<HTREEITEM>(::SendMessageW(items, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    ASSERT_NE(first, nullptr);
    const bool wasChecked = host::print::ComponentsForm::IsItemChecked(items, first);
    EXPECT_TRUE(wasChecked);
    host::print::ComponentsForm::SetItemChecked(items, first, false);
    // Up to here only the tree item has changed. The form's own category still reads checked, and
    // the list keeps its 4 rows.
    EXPECT_EQ(form->Rows().rows.size(), 4u);
    EXPECT_TRUE(form->Rows().categories[0].checked);
    if (const char* path = std::getenv("QUARNEL_PRINT_TREE_SCREENSHOT")) SaveWindowPicture(form->GetSafeHwnd(), path, tree->GetSafeHwnd());
    ::SendMessageW(tree->GetSafeHwnd(), WM_ACTIVATE, WA_INACTIVE, 0);
    Pump();
    EXPECT_FALSE(form->Rows().categories[0].checked);
    EXPECT_EQ(form->Rows().rows.size(), 2u); // one member's header and bar left
}

TEST_F(PrintTableFormTest, OpenFormIsTheCoversDataSource) {
    // Two of the four bars are C25 with different lengths. They must fall together in the weight
    // table, leaving three sizes and the total: 4 rows.
    const std::uint64_t ids[] = {AddMember(L"KL1", {ListBar(0, L"C25", 4, 6000, L""), ListBar(0, L"A8", 30, 1600, L""),
                                                    ListBar(0, L"C20", 2, 5000, L""), ListBar(0, L"C25", 2, 3000, L"")})};
    ASSERT_TRUE(host::print::ShowRebarPrintForm(ids, 1, nullptr));
    host::print::PrintTableForm* form = host::print::ShownRebarPrintForm();
    // The cover reads its data through this one shared pointer. It names the form while that is
    // open and must be null once it closes, or it would point at a destroyed window object.
    EXPECT_EQ(host::print::CoverService::current, form);
    host::print::CoverService::Rows weights;
    form->WeightTable(weights);
    // By grade, then by diameter; equal grade and diameter add up; the total last.
    ASSERT_EQ(weights.size(), 4u);
    // substr(1) drops the leading grade character, so these lines compare the diameter alone.
    EXPECT_EQ(weights[0].first.substr(1), L"8");
    EXPECT_EQ(weights[1].first.substr(1), L"20");
    EXPECT_EQ(weights[2].first.substr(1), L"25");
    EXPECT_EQ(weights[2].second, L"115.69"); // 4 x 6000 + 2 x 3000 of d 25: 92.550 + 23.138
    EXPECT_EQ(weights[3].first, L"总计");
    // The stirrup-only list has neither bar rows nor a total.
    CMFCToolBar& bar = form->ToolBar();
    ClickItem(bar, IndexOf(bar, form->StirrupCheck()));
    // Emptied by hand, so that the check below does not rest on WeightTable clearing what the
    // first call left.
    weights.clear();
    form->WeightTable(weights);
    EXPECT_TRUE(weights.empty());
    host::print::CloseRebarPrintForm();
    EXPECT_EQ(host::print::CoverService::current, nullptr);
}

// The cover's weight table orders by grade byte, then diameter byte (a half millimetre, bit 7,
// after every whole diameter of its grade) and writes its weights with at most two decimals,
// trailing zeros left off. Rows (0.00617 d^2 kg/m):
//   A8.5 4 x 1000: 0.4457825 x 4 = 1.783;  C10 100 x 1000: 0.617 x 100 = 61.700;
//   A8 10 x 1000: 0.39488 x 10 = 3.949;    A10 1 x 1000: 0.617;
//   total 1.783 + 61.7 + 3.949 + 0.617 = 68.049.
TEST_F(PrintTableFormTest, CoverWeightsGoByGradeThenDiameterWithTheirTrailingZerosLeftOff) {
    // The bars are added out of the expected order, so a table that merely kept the order of input
    // would fail.
    const std::uint64_t ids[] = {AddMember(L"KL1", {ListBar(0, L"A8.5", 4, 1000, L""), ListBar(0, L"C10", 100, 1000, L""),
                                                    ListBar(0, L"A8", 10, 1000, L""), ListBar(0, L"A10", 1, 1000, L"")})};
    ASSERT_TRUE(host::print::ShowRebarPrintForm(ids, 1, nullptr));
    host::print::CoverService::Rows weights;
    host::print::ShownRebarPrintForm()->WeightTable(weights);
    // Rounding by row: 3.949 gives 3.95, 0.617 gives 0.62, 1.783 gives 1.78, and 68.049 gives
    // 68.05. The 61.700 shows the zero rule, ending as 61.7. A8.5 stands behind A10 although it is
    // thinner.
    const host::print::CoverService::Rows expected = {
        {L"A8", L"3.95"}, {L"A10", L"0.62"}, {L"A8.5", L"1.78"}, {L"C10", L"61.7"}, {L"总计", L"68.05"}};
    EXPECT_EQ(weights, expected);
    host::print::CloseRebarPrintForm();
}

TEST_F(PrintTableFormTest, TitleAndCoverFieldsComeFromTheBuildingAndTheCategories) {
    using host::print::PrintTableForm;
    // Set before the form opens, so that the name is there when the form makes its first title:
    // building name, names of the checked categories, then 料表.
    Db().CurrentBuilding().SetName(L"1#楼");
    const std::uint64_t ids[] = {AddMember(L"KL1", {ListBar(0, L"C25", 4, 6000, L"")})};
    ASSERT_TRUE(host::print::ShowRebarPrintForm(ids, 1, nullptr));
    host::print::PrintTableForm* form = host::print::ShownRebarPrintForm();
    std::wstring building, title;
    form->BuildingText(building);
    form->ListTitle(title);
    EXPECT_EQ(building, L"1#楼");
    ASSERT_FALSE(form->Rows().categories.empty());
    EXPECT_EQ(title, L"1#楼" + form->Rows().categories[0].name + L"料表");
    EXPECT_EQ(form->SameFloorCount(), 1); // no current floor
    // Unchecking the category and rebuilding drops it from the title.
    form->Rows().categories[0].checked = false;
    ::SendMessageW(form->GetSafeHwnd(), host::print::ComponentsForm::kChanged, 1, 0);
    // With no category checked the middle part is simply missing; building name and 料表 close up
    // without a gap.
    EXPECT_EQ(form->Title(), L"1#楼料表");

    // The header canvas between the toolbar and the grid shows and edits the three texts.
    RECT header{}, grid{};
    ::GetWindowRect(form->Header().Hwnd(), &header);
    ::GetWindowRect(form->Grid().Hwnd(), &grid);
    EXPECT_EQ(header.bottom - header.top, 99);
    // The grid may start exactly on the header's bottom edge, since a RECT's bottom lies one past
    // its last pixel row; it may not start above it.
    EXPECT_GT(grid.top, header.bottom - 1);
    wchar_t buffer[256] = {};
    // The return value is the number of characters written: 1, #, 楼, 料 and 表 make 5. Text 1 is the
    // title.
    EXPECT_EQ(PrintTableForm::HeaderText(1, form, buffer), 5);
    EXPECT_EQ(std::wstring(buffer), L"1#楼料表");
    // A number that belongs to no text gives length 0 and does not fail.
    EXPECT_EQ(PrintTableForm::HeaderText(9, form, buffer), 0);
    // Blanks around a typed text are cut off before it is stored; the position edit below shows
    // the same for a tab.
    PrintTableForm::SetHeaderText(1, L"  手改标题 ", form, nullptr);
    EXPECT_EQ(form->Title(), L"手改标题");
    PrintTableForm::SetHeaderText(3, L" 二层\t", form, nullptr);
    EXPECT_EQ(form->PositionText(), L"二层");
    EXPECT_EQ(form->Title(), L"1#楼料表"); // the position edit makes the title again
}

// Filled by RecordBox and shared by several tests, so each of them clears it before installing the
// hook.
std::vector<std::wstring> shownBoxes;
// Notes the text of a message box and answers OK at once, so that no test waits for a user. A null
// text is kept as an empty string, because a std::wstring must not be built from a null pointer.
int CALLBACK RecordBox(void*, HWND, LPCWSTR text, LPCWSTR, UINT) {
    shownBoxes.push_back(text ? text : L"");
    return IDOK;
}

TEST_F(PrintTableFormTest, StoredBarWithAnAmpersandTextIsReportedAndTheListStillShows) {
    shownBoxes.clear();
    PlatformSetMessageBoxHook(&RecordBox, nullptr);
    // The second bar has a count of 2, yet the expected message speaks of 1: it counts bar
    // entries, not pieces.
    const std::uint64_t ids[] = {AddMember(L"KL1", {ListBar(0, L"C25", 4, 6000, L""),
                                                    ListBar(0, L"C16", 2, 900, L"&03C加腋筋")})};
    const bool shown = host::print::ShowRebarPrintForm(ids, 1, nullptr);
    // The hook comes off before the first ASSERT. An ASSERT that fails returns from the test, and
    // the hook would then stay in place for the tests that follow.
    PlatformSetMessageBoxHook(nullptr, nullptr);
    ASSERT_TRUE(shown);
    ASSERT_EQ(shownBoxes.size(), 1u);
    EXPECT_EQ(shownBoxes[0], L"有1根钢筋的类别以“&”开头，未列入料表。");
    EXPECT_FALSE(host::print::ShownRebarPrintForm()->Rows().rows.empty());
}

TEST_F(PrintTableFormTest, PrintersThatCannotBeListedAreSaidAndTheOtherOutputsStay) {
    shownBoxes.clear();
    // PrinterNamesSource gives a reference to the lister in use, so an assignment replaces it for
    // the whole process. The old one is kept here and put back before anything is asserted.
    const host::print::PrinterLister system = host::print::PrinterNamesSource();
    // An empty optional means that the list could not be obtained, which differs from a list with
    // no printers in it.
    host::print::PrinterNamesSource() = [] { return std::optional<std::vector<std::wstring>>(); };
    PlatformSetMessageBoxHook(&RecordBox, nullptr);
    const std::uint64_t ids[] = {AddMember(L"KL1", {ListBar(0, L"C25", 4, 6000, L"")})};
    const bool shown = host::print::ShowRebarPrintForm(ids, 1, nullptr);
    PlatformSetMessageBoxHook(nullptr, nullptr);
    host::print::PrinterNamesSource() = system;
    ASSERT_TRUE(shown);
    // Comparing the whole vector also checks the number: the message comes once, with no other box
    // beside it.
    EXPECT_EQ(shownBoxes, std::vector<std::wstring>{host::print::kNoPrinterList});
    EXPECT_EQ(host::print::ShownRebarPrintForm()->OutputChoices().at(0), L"写入料表");
    EXPECT_FALSE(host::print::ShownRebarPrintForm()->Rows().rows.empty());
}

TEST_F(PrintTableFormTest, PipeWithoutServerTellsItInATipUnderTheOutputBox) {
    shownBoxes.clear();
    PlatformSetMessageBoxHook(&RecordBox, nullptr);
    const std::uint64_t ids[] = {AddMember(L"KL1", {ListBar(0, L"C25", 4, 6000, L"")})};
    ASSERT_TRUE(host::print::ShowRebarPrintForm(ids, 1, nullptr));
    host::print::PrintTableForm* form = host::print::ShownRebarPrintForm();
    ASSERT_EQ(form->OutputChoices().at(0), L"写入料表");
    form->OnPrint(); // the first output: the pipe, with no program reading it
    PlatformSetMessageBoxHook(nullptr, nullptr);
    // A missing reader on the pipe is told by the tip alone; a message box would have been
    // recorded here.
    EXPECT_TRUE(shownBoxes.empty());
    const POINT at = form->TipPoint();
    HWND tip = nullptr;
    // Walks the top-level tooltip windows. The class name alone would not do, since other controls
    // may own tooltips too; the one wanted is visible and has its corner exactly at the form's tip
    // point.
    for (HWND w = FindWindowExW(nullptr, nullptr, L"tooltips_class32", nullptr); w;
         w = FindWindowExW(nullptr, w, L"tooltips_class32", nullptr)) {
        RECT r{};
        GetWindowRect(w, &r);
        if (IsWindowVisible(w) && r.left == at.x && r.top == at.y) tip = w;
    }
    EXPECT_NE(tip, nullptr);
    // The timer's id is the tip's window handle. KillTimer succeeds only if such a timer exists on
    // the form, so this proves that the tip's end was scheduled.
    EXPECT_TRUE(KillTimer(form->GetSafeHwnd(), reinterpret_cast<UINT_PTR>(tip))) << "the tip goes after its lifetime";
}

// The cover choice is the printer's: a list sent to the exchange pipe leaves the stored
// choice as it was, however the box stands.
TEST_F(PrintTableFormTest, AListSentToThePipeLeavesTheStoredCoverChoice) {
    // Constructing a CWinApp makes it the one AfxGetApp returns, which the next line confirms
    // before the profile is used.
    CWinApp app(L"PrintTableFormTest");
    ASSERT_EQ(AfxGetApp(), &app);
    // The stored value belongs to the environment of the test, so it is kept and written back at
    // the end.
    const UINT before = PlatformProfileGetInt(L"Cover", L"PrintA", 0);
    // Starting from 0 opens the box unchecked. The click then makes the box and the stored value
    // differ, so a wrong write during OnPrint would show as 1.
    ASSERT_TRUE(PlatformProfileWriteInt(L"Cover", L"PrintA", 0));
    const std::uint64_t ids[] = {AddMember(L"KL1", {ListBar(0, L"C25", 4, 6000, L"")})};
    ASSERT_TRUE(host::print::ShowRebarPrintForm(ids, 1, nullptr));
    host::print::PrintTableForm* form = host::print::ShownRebarPrintForm();
    ASSERT_EQ(form->OutputChoices().at(0), L"写入料表");
    ASSERT_NE(form->CoverCheck(), nullptr);
    ASSERT_FALSE(form->CoverCheck()->IsChecked());
    ClickItem(form->ToolBar(), IndexOf(form->ToolBar(), form->CoverCheck()));
    ASSERT_TRUE(form->CoverCheck()->IsChecked());
    form->OnPrint(); // the first output: the pipe, with no program reading it
    EXPECT_EQ(PlatformProfileGetInt(L"Cover", L"PrintA", 0), 0u);
    // Closed here and not left to TearDown, because the local application object is destroyed when
    // the test body ends and the form should be gone before it.
    host::print::CloseRebarPrintForm();
    PlatformProfileWriteInt(L"Cover", L"PrintA", static_cast<INT>(before));
}

TEST_F(PrintTableFormTest, PartitionedFloorListsItsPartitionsAndAChoiceNamesTheTitle) {
    auto* floor = static_cast<sys::InBlockTable*>(Db().GetObject(Db().CurrentFloorId()));
    ASSERT_NE(floor, nullptr);
    // The partitions are added before the form opens: the toolbar carries the 分区 label and its box
    // only for a floor that has some.
    floor->Partitions().AddPath({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, L"东区");
    // A partition without a name is listed by its position, counted from 1: the second path
    // becomes 分区2.
    floor->Partitions().AddPath({{20, 0}, {30, 0}, {30, 10}, {20, 10}}, nullptr);
    Db().CurrentBuilding().SetName(L"1#楼");
    const std::uint64_t ids[] = {AddMember(L"KL1", {ListBar(0, L"C25", 4, 6000, L"")})};
    ASSERT_TRUE(host::print::ShowRebarPrintForm(ids, 1, nullptr));
    host::print::PrintTableForm* form = host::print::ShownRebarPrintForm();
    const std::vector<std::wstring> items = ItemTexts(form->ToolBar());
    ASSERT_GE(items.size(), 5u);
    EXPECT_EQ(items[2], L"分区");
    EXPECT_EQ(items[3], L"[256]");
    auto* box = dynamic_cast<CMFCToolBarComboBoxButton*>(form->Item(host::print::PrintTableForm::kPartitionBox));
    ASSERT_NE(box, nullptr);
    // One entry for 不分区 and one for each of the two partitions, so box index 0 means none and
    // index 1 is the first partition.
    ASSERT_EQ(box->GetCount(), 3);
    EXPECT_EQ(std::wstring(box->GetItem(0)), L"不分区");
    EXPECT_EQ(std::wstring(box->GetItem(1)), L"东区");
    EXPECT_EQ(std::wstring(box->GetItem(2)), L"分区2");
    EXPECT_EQ(form->Title(), L"1#楼梁料表");

    // FALSE keeps SelectItem from notifying the form, so the WM_COMMAND that a user's choice would
    // cause is sent by hand.
    box->SelectItem(2, FALSE);
    ::SendMessageW(form->GetSafeHwnd(), WM_COMMAND, host::print::PrintTableForm::kPartitionBox, 0);
    // The rows refer to the floor's own partition object, not to a copy of it; choosing 不分区 sets
    // the pointer back to null.
    EXPECT_EQ(form->Rows().partition, &floor->Partitions());
    EXPECT_EQ(form->Title(), L"1#楼梁料表(2分区)");
    box->SelectItem(0, FALSE);
    ::SendMessageW(form->GetSafeHwnd(), WM_COMMAND, host::print::PrintTableForm::kPartitionBox, 0);
    EXPECT_EQ(form->Rows().partition, nullptr);
    EXPECT_EQ(form->Title(), L"1#楼梁料表");
}

// Every category and bar sub-kind checked, and 排布图 not.
bool FilterAsCollected(const std::vector<host::print::PrintCategory>& categories) {
    // An empty list passes as well, so the test asserts the number of categories before it relies
    // on this answer.
    for (const auto& category : categories) {
        if (!category.checked) return false;
        // For an ordinary sub-kind the right side is true, so it must be checked; for 排布图 it is
        // false, so a checked one fails.
        for (const auto& sub : category.subKinds)
            if (sub.checked != (sub.name != L"排布图")) return false;
    }
    return true;
}

void UncheckEverything(host::print::PrintTableForm& form) {
    for (auto& category : form.Rows().categories) {
        category.checked = false;
        // The sub-kinds are flipped and not cleared. This way 排布图 becomes checked, and every box
        // differs from its state after collecting.
        for (auto& sub : category.subKinds) sub.checked = !sub.checked;
    }
    ::SendMessageW(form.GetSafeHwnd(), host::print::ComponentsForm::kChanged, 1, 0);
}

TEST_F(PrintTableFormTest, ChoosingAPartitionThenStirrupsOnlyChecksEveryCategoryAgain) {
    auto* floor = static_cast<sys::InBlockTable*>(Db().GetObject(Db().CurrentFloorId()));
    ASSERT_NE(floor, nullptr);
    floor->Partitions().AddPath({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, L"东区");
    floor->Partitions().AddPath({{20, 0}, {30, 0}, {30, 10}, {20, 10}}, L"西区");
    const std::uint64_t ids[] = {AddMember(L"KL1", {ListBar(0, L"C25", 4, 6000, L"上部筋"), ListBar(0, L"A8", 30, 1600, L"箍筋")}),
                                 AddMember(L"KZ1", {ListBar(0, L"C22", 12, 3600, L"插筋"), ListBar(0, L"A8", 20, 1600, L"")}, L"柱")};
    ASSERT_TRUE(host::print::ShowRebarPrintForm(ids, 2, nullptr));
    host::print::PrintTableForm* form = host::print::ShownRebarPrintForm();
    ASSERT_EQ(form->Rows().categories.size(), 2u);
    EXPECT_TRUE(FilterAsCollected(form->Rows().categories));
    UncheckEverything(*form);
    EXPECT_FALSE(FilterAsCollected(form->Rows().categories));
    // Without a checked category no member is listed, so neither headers nor bars are left.
    EXPECT_TRUE(form->Rows().rows.empty());

    auto* box = dynamic_cast<CMFCToolBarComboBoxButton*>(form->Item(host::print::PrintTableForm::kPartitionBox));
    ASSERT_NE(box, nullptr);
    box->SelectItem(1, FALSE);
    ::SendMessageW(form->GetSafeHwnd(), WM_COMMAND, host::print::PrintTableForm::kPartitionBox, 0);
    ASSERT_NE(form->Rows().partition, nullptr);
    EXPECT_TRUE(FilterAsCollected(form->Rows().categories)) << "a partition collects the members again";
    // Disturbed once more, since the partition choice has just reset the boxes; otherwise the
    // check after the stirrup click would pass without that click doing anything.
    UncheckEverything(*form);

    ClickItem(form->ToolBar(), IndexOf(form->ToolBar(), form->StirrupCheck()));
    ASSERT_TRUE(form->Rows().stirrupOnly);
    EXPECT_NE(form->Rows().partition, nullptr) << "the partition stays chosen";
    EXPECT_TRUE(FilterAsCollected(form->Rows().categories)) << "so does 仅箍筋";
    EXPECT_FALSE(form->Rows().rows.empty());
    // The stirrup-only list has no bar or stored rows: no weights, so no 总计 either.
    host::print::CoverService::Rows weights;
    form->WeightTable(weights);
    EXPECT_TRUE(weights.empty());
}

TEST_F(PrintTableFormTest, HeaderCanvasTakesTheGridsContentWidthAtEveryZoomStep) {
    const std::uint64_t ids[] = {AddMember(L"KL1", {ListBar(0, L"C25", 4, 6000, L"")})};
    ASSERT_TRUE(host::print::ShowRebarPrintForm(ids, 1, nullptr));
    host::print::PrintTableForm* form = host::print::ShownRebarPrintForm();
    // Wider than the table's columns, so the content is narrower than the grid.
    ::SetWindowPos(form->GetSafeHwnd(), nullptr, 0, 0, 1400, 700, SWP_NOZORDER);
    Pump();
    ui::DataGridView& grid = form->Grid();
    // Gives the header's rectangle in the form's client coordinates, so that its left and top can
    // be compared with 0 and with the toolbar's height.
    auto headerBox = [&] {
        RECT r{};
        ::GetWindowRect(form->Header().Hwnd(), &r);
        ::MapWindowPoints(nullptr, form->GetSafeHwnd(), reinterpret_cast<POINT*>(&r), 2);
        return r;
    };
    RECT toolbar{};
    ::GetWindowRect(form->ToolBar().GetSafeHwnd(), &toolbar);
    // The content width before zooming, kept as the measure that the zoomed header must fall
    // below.
    const int full = grid.GetContentWidth();
    RECT gridBox{};
    ::GetClientRect(grid.Hwnd(), &gridBox);
    // A precondition: with content as wide as the grid or wider, the header's width could not be
    // told from the window's.
    ASSERT_LT(full, gridBox.right);

    // Ctrl and the wheel towards the user zoom out one step.
    ::SetFocus(grid.Hwnd());
    RECT g{};
    ::GetWindowRect(grid.Hwnd(), &g);
    // The pointer is put over the grid first, so that the wheel turns there. Ctrl goes down before
    // the wheel and up after it, as it is Ctrl that makes the wheel zoom.
    PlatformInjectMouseMove((g.left + g.right) / 2, (g.top + g.bottom) / 2, 0);
    PlatformInjectKey(VK_CONTROL, TRUE, 0, 0);
    PlatformInjectMouseWheel(-120, 0);
    PlatformInjectKey(VK_CONTROL, FALSE, 0, 0);
    // The handlers for the injected input run only when the queue is pumped; the zoom is read
    // after that.
    Pump();
    ASSERT_LT(grid.GetZoom(), 1.0f);
    const RECT header = headerBox();
    EXPECT_EQ(header.left, 0);
    EXPECT_EQ(header.top, toolbar.bottom - toolbar.top);
    // The height stays at 99 pixels: the zoom changes the header's width only.
    EXPECT_EQ(header.bottom - header.top, 99);
    EXPECT_EQ(header.right, grid.GetContentWidth());
    EXPECT_LT(header.right, full);
}

TEST_F(PrintTableFormTest, WithoutADocumentNothingShowsAndNoHandlerThrows) {
    // The member is added while the document is still set, so the refusal below comes from the
    // missing document and not from a missing member.
    const std::uint64_t ids[] = {AddMember(L"KZ1", {ListBar(0, L"C22", 12, 3600, L"")}, L"柱")};
    app_.document = nullptr;
    EXPECT_FALSE(host::print::ShowRebarPrintForm(ids, 1, nullptr));
    EXPECT_EQ(host::print::ShownRebarPrintForm(), nullptr);

    // The project goes while the form is open: its handlers empty the list instead of
    // throwing out of the window procedure.
    app_.document = document_.get();
    ASSERT_TRUE(host::print::ShowRebarPrintForm(ids, 1, nullptr));
    host::print::PrintTableForm* form = host::print::ShownRebarPrintForm();
    // Makes sure there is something to lose; an already empty list would let the next check pass
    // for nothing.
    ASSERT_FALSE(form->Rows().rows.empty());
    app_.document = nullptr;
    ::SendMessageW(form->GetSafeHwnd(), host::print::ComponentsForm::kChanged, 1, 0);
    EXPECT_TRUE(form->Rows().rows.empty());
    app_.document = document_.get();
    ::SendMessageW(form->GetSafeHwnd(), host::print::ComponentsForm::kChanged, 1, 0);
    // With the document back, the same message fills the list again, so the emptying was no
    // lasting state.
    ASSERT_FALSE(form->Rows().rows.empty());
    app_.document = nullptr;
    // The toolbar's handler is a second way into the rebuild, and it has to cope with the missing
    // document just as the change message does.
    ClickItem(form->ToolBar(), IndexOf(form->ToolBar(), form->StirrupCheck()));
    EXPECT_TRUE(form->Rows().rows.empty());
    EXPECT_TRUE(::IsWindow(form->GetSafeHwnd()));
    // Put back before the teardown, which closes the form that is still open.
    app_.document = document_.get();
}

// The window that was active while a modal dialog ran over the form, closed at once.
HWND seenDialog = nullptr;
// The form's own window. The timer procedure passes over it, as it is active until the dialog
// opens.
HWND dialogOver = nullptr;
// A modal dialog holds up the test's own code, but its message loop still dispatches timers, so
// this procedure runs while the dialog is up.
void CALLBACK CloseActiveDialog(HWND window, UINT, UINT_PTR id, DWORD) {
    HWND active = ::GetActiveWindow();
    // Returning without killing the timer means trying again at the next tick, until another
    // window has become active.
    if (!active || active == dialogOver) return;
    ::KillTimer(window, id);
    // Noted before the close is requested. WM_CLOSE is posted, not sent, so the dialog ends from
    // its own loop after this procedure has returned.
    seenDialog = active;
    ::PostMessageW(active, WM_CLOSE, 0, 0);
}

TEST_F(PrintTableFormTest, DoubleClickOnAStoredRowsSketchOpensTheSketchEditor) {
    const std::uint64_t member = AddMember(L"KL1", {ListBar(0, L"C25", 4, 6000, L"")});
    sys::RebarRow* stored = Db().RebarRows().AddRebarRow(member, L"*", sys::GradeDiameter::FromText(L"C20"), 3, nullptr);
    ASSERT_NE(stored, nullptr);
    // The sketch gets two vertices, with the length of 1200 on the first one; that length is read
    // again after the editor has closed.
    stored->shape.resize(2);
    stored->shape[1].x = 100;
    stored->shape[0].length = 1200;
    const std::uint64_t ids[] = {member};
    ASSERT_TRUE(host::print::ShowRebarPrintForm(ids, 1, nullptr));
    host::print::PrintTableForm* form = host::print::ShownRebarPrintForm();
    // Header, bar and stored row, in this order, so row index 1 is the bar and index 2 the stored
    // row in the calls below.
    ASSERT_EQ(form->Rows().rows.size(), 3u);
    ASSERT_EQ(form->Rows().rows[2].kind, host::print::PrintRowKind::StoredRow);
    ui::DataGridView::Document* table = form->Grid().GetDocument();
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(table->OnCellDoubleClick(1, 1)) << "a bar row's sketch is the bar's";

    seenDialog = nullptr;
    dialogOver = form->GetSafeHwnd();
    ::SetActiveWindow(dialogOver);
    ::SetTimer(dialogOver, 0x1A1, 20, &CloseActiveDialog);
    EXPECT_TRUE(table->OnCellDoubleClick(1, 2)); // returns when the editor has closed
    ::KillTimer(dialogOver, 0x1A1);
    EXPECT_NE(seenDialog, nullptr) << "the sketch editor ran over the form";
    EXPECT_NE(seenDialog, form->GetSafeHwnd());
    // Copied into a local first: the vertex record is packed, and EXPECT_EQ would bind a reference
    // to its field.
    std::int64_t length = stored->shape[0].length;
    EXPECT_EQ(length, 1200) << "closed without OK: the shape stays";
}

TEST_F(PrintTableFormTest, NoMembersShowNothingHarmful) {
    // No members is no failure: the call succeeds and the form opens empty, unlike a missing
    // document, where nothing opens.
    EXPECT_TRUE(host::print::ShowRebarPrintForm(nullptr, 0, nullptr));
    ASSERT_NE(host::print::ShownRebarPrintForm(), nullptr);
    EXPECT_TRUE(host::print::ShownRebarPrintForm()->Rows().rows.empty());
}

TEST(PartitionChoices, NamesOrNumbers) {
    EXPECT_TRUE(host::print::PartitionChoiceTexts(nullptr).empty());
    sys::PartitionTask none;
    // A task without paths gives no entries at all, not even 不分区, just like a null one.
    EXPECT_TRUE(host::print::PartitionChoiceTexts(&none).empty());
    sys::PartitionTask task;
    const std::vector<sys::Point2d> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    task.AddPath(square, L"东区");
    // The same square is used twice, so the texts can depend only on the name and the order of
    // adding, not on the outline.
    task.AddPath(square, nullptr);
    EXPECT_EQ(host::print::PartitionChoiceTexts(&task), (std::vector<std::wstring>{L"不分区", L"东区", L"分区2"}));
}

} // namespace
