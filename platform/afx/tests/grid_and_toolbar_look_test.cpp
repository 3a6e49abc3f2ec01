// The look of a toolbar and a property grid in a pane, compared with a golden picture:
// pictures and text buttons, a combo box and an edit box on the bar; groups, a bold
// modified value, an option row, a colour row, a button row, a disabled row, the selected
// row and its description in the grid.
#include "platform/afx/tests/afx_fixture.h"
#include "platform/controls/tests/golden_support/window_golden.h"

using namespace afxtest;

namespace {

// The inherited constructors let this row be built like a plain property. Only the answer to
// HasButton differs, so the picture covers a button on a row that has neither an option list nor a
// colour.
class LookButtonRow : public CMFCPropertyGridProperty {
public:
    using CMFCPropertyGridProperty::CMFCPropertyGridProperty;
    BOOL HasButton() const override { return TRUE; }
};

class GridAndToolBarLook : public AfxTest {
protected:
    // GDI+ is up before any control exists. If startup fails, the ASSERT stops the test before its
    // body runs.
    void SetUp() override {
        AfxTest::SetUp();
        Gdiplus::GdiplusStartupInput input;
        ASSERT_EQ(Gdiplus::GdiplusStartup(&gdiplus_, &input, nullptr), Gdiplus::Ok);
    }
    // The order matters: the pane goes first, the messages this leaves are pumped, and only then
    // does GDI+ shut down. Both guards allow for a test that stopped early, before the pane or the
    // GDI+ token was there.
    void TearDown() override {
        if (pane_.GetSafeHwnd()) pane_.DestroyWindow();
        Pump();
        if (gdiplus_) Gdiplus::GdiplusShutdown(gdiplus_);
    }
    ULONG_PTR gdiplus_ = 0;
    // A member, so the pane outlives the bar and the grid, which are locals of the test body and
    // end before TearDown.
    CWnd pane_;
};

TEST_F(GridAndToolBarLook, PaneWithToolBarAndGrid) {
    constexpr int kWidth = 420, kHeight = 420;
    // A class brush may be a system colour index plus one; the one keeps index 0 from looking like
    // no brush.
    ASSERT_TRUE(pane_.CreateEx(0, AfxRegisterWndClass(0, nullptr, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)), L"",
                               WS_POPUP | WS_VISIBLE, 40, 40, kWidth, kHeight, nullptr, nullptr));
    CMFCToolBar bar;
    ASSERT_TRUE(bar.CreateEx(&pane_, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP));
    // Only the gripper and border bits are cleared; the other pane styles stay as CreateEx left
    // them.
    bar.SetPaneStyle(bar.GetPaneStyle() & ~(CBRS_GRIPPER | CBRS_BORDER_ANY));
    ASSERT_TRUE(bar.LoadToolBar(325));
    CMFCToolBarButton text(32870, -1, L"复制表");
    bar.InsertButton(text);
    bar.InsertSeparator();
    CMFCToolBarComboBoxButton paper(256, -1, CBS_DROPDOWNLIST, 100);
    paper.AddItem(L"A4(210x297)");
    paper.AddItem(L"A3(297x420)");
    paper.SelectItem(0, FALSE);
    bar.InsertButton(paper);
    CMFCToolBarEditBoxButton copies(260, -1, ES_AUTOHSCROLL, 34);
    copies.SetContents(L"1");
    bar.InsertButton(copies);
    // The styles are set directly on the buttons before layout and painting, so one picture shows
    // a checked and a disabled button too.
    bar.GetButton(0)->m_nStyle |= TBBS_CHECKED;
    bar.GetButton(2)->m_nStyle |= TBBS_DISABLED;
    // The height of the laid-out bar also fixes the grid's top edge: the grid gets what is left,
    // from h down to 420.
    const int h = bar.CalcFixedLayout(FALSE, TRUE).cy;
    bar.MoveWindow(0, 0, kWidth, h);

    CMFCPropertyGridCtrl grid;
    ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, RECT{0, h, kWidth, kHeight}, &pane_, 2));
    grid.EnableHeaderCtrl(FALSE);
    grid.EnableDescriptionArea();
    grid.SetVSDotNetLook();
    grid.MarkModifiedProperties();
    auto* basic = new CMFCPropertyGridProperty(L"基本");
    auto* layer = new CMFCPropertyGridProperty(L"图层", COleVariant(L"图层1"), L"构件所在的图层");
    for (const wchar_t* option : {L"图层0", L"图层1", L"图层2"}) layer->AddOption(option);
    layer->AllowEdit(FALSE);
    basic->AddSubItem(layer);
    basic->AddSubItem(new CMFCPropertyGridColorProperty(L"颜色", RGB(0, 128, 255), nullptr, L"显示颜色"));
    auto* label = new CMFCPropertyGridProperty(L"编号", COleVariant(L"KL1"), L"梁的编号");
    basic->AddSubItem(label);
    auto* geometry = new CMFCPropertyGridProperty(L"几何");
    auto* width = new CMFCPropertyGridProperty(L"宽度", COleVariant(300.0), L"截面宽度（毫米）");
    // The constructor was given 300, so setting 350 makes the value differ from its original and
    // the row count as modified.
    width->SetValue(COleVariant(350.0));
    geometry->AddSubItem(width);
    auto* locked = new CMFCPropertyGridProperty(L"长度", COleVariant(6000.0));
    locked->Enable(FALSE);
    geometry->AddSubItem(locked);
    geometry->AddSubItem(new LookButtonRow(L"钢筋", COleVariant(L"3C25"), L"纵筋"));
    auto* hidden = new CMFCPropertyGridProperty(L"其它");
    hidden->AddSubItem(new CMFCPropertyGridProperty(L"备注", COleVariant(L"")));
    // Collapsed, so the picture shows the group's heading but not the row inside it.
    hidden->Expand(FALSE);
    grid.AddProperty(basic);
    grid.AddProperty(geometry);
    grid.AddProperty(hidden);
    // Selected only once its group is in the grid. This row has a description, so the description
    // area has text to show.
    grid.SetCurSel(width);

    ::RedrawWindow(pane_.GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump();
    windowgolden::Picture picture(kWidth, kHeight);
    // The pane is a pop-up without a border, so its client corner is the screen point it was
    // created at, (40, 40).
    POINT origin{0, 0};
    ::ClientToScreen(pane_.GetSafeHwnd(), &origin);
    windowgolden::Composite(picture, pane_.GetSafeHwnd(), origin);
    const auto golden = windowgolden::GoldenDirBeside(__FILE__);
    windowgolden::ExpectMatchesGolden(picture, golden, std::filesystem::temp_directory_path() / "quarnel-afx-actual",
                                      "grid_and_toolbar", 24, 120);
}

} // namespace
