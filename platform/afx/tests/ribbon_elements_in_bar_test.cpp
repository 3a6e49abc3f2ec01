// Check boxes, combo boxes, labels and separators in a panel of the ribbon bar: the panel
// lays them out in its columns, a choice in a combo box's list reaches the frame as the
// element's command, and a click ticks a check box.
#include "platform/afx/ribbon_combo_drop_list.h"
#include "platform/afx/tests/ribbon_status_support.h"

using namespace afxtest;

namespace {

// The elements are created with new and handed to the panel, so the fixture's pointers only borrow
// them, and a test may use them only while the panel still holds them. Their rectangles are in the
// client coordinates of the window that shows them, normally the bar, which is why tests can pass
// them straight to ClickAt with Bar().
class RibbonBarElementsTest : public AfxTest {
protected:
    void SetUp() override {
        AfxTest::SetUp();
        // A failed ASSERT here leaves SetUp and skips the test body, but TearDown still runs, so
        // it has to cope with a half-built fixture.
        ASSERT_NE(app_.StartNew(), nullptr);
        frame_ = app_.m_pMainWnd->GetSafeHwnd();
        ::MoveWindow(frame_, 20, 20, 900, 600, TRUE);
        ::ShowWindow(frame_, SW_SHOW);
        ASSERT_TRUE(ribbon_.Create(app_.m_pMainWnd));
        CMFCRibbonCategory* home = ribbon_.AddCategory(L"开始", 0, 0);
        ASSERT_NE(home, nullptr);
        CMFCRibbonPanel* view = home->AddPanel(L"视图");
        label_ = new CMFCRibbonLabel(L"当前图层");
        // The width of 40 covers only the text part of the box. The ID names the command whose
        // handler records "frame" in Calls(), which is how the tests see a choice arrive.
        combo_ = new CMFCRibbonComboBox(kFrameApp, FALSE, 40, L"", -1);
        for (const wchar_t* item : {L"图层0", L"图层1", L"图层2", L"图层3", L"图层4", L"图层5"}) combo_->AddItem(item);
        // The height has to hold all six rows, because the tests click rows 3 and 5 directly
        // without scrolling the list first.
        combo_->SetDropDownHeight(200);
        // Starting on item 1 makes the later choices of 5 and 3 real changes, so a click that did
        // nothing would be noticed.
        combo_->SelectItem(1);
        separator_ = new CMFCRibbonSeparator(FALSE);
        check_ = new CMFCRibbonCheckBox(kAllFour, L"显示轴网");
        view->Add(label_);
        view->Add(combo_);
        view->Add(separator_);
        view->Add(check_);
        // From here to the repaint the order matters: the category is made active, the frame
        // places the bar, and the bar lays out its elements. The tests read the rectangles without
        // any layout of their own.
        ribbon_.SetActiveCategory(home);
        app_.Frame()->RecalcLayout();
        ribbon_.RecalcLayout();
        ::RedrawWindow(ribbon_.GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        Pump();
    }
    void TearDown() override {
        // The bar has no window if SetUp stopped before Create succeeded. Otherwise it goes first,
        // while the frame that is its parent still exists.
        if (ribbon_.GetSafeHwnd()) ribbon_.DestroyWindow();
        app_.CloseMainWindow();
    }
    HWND Bar() const { return ribbon_.GetSafeHwnd(); }

    // Members are destroyed in reverse order, so the ribbon declared below goes before the
    // application it was attached to.
    TestApp app_;
    HWND frame_ = nullptr;
    CMFCRibbonBar ribbon_;
    CMFCRibbonLabel* label_ = nullptr;
    CMFCRibbonComboBox* combo_ = nullptr;
    CMFCRibbonSeparator* separator_ = nullptr;
    CMFCRibbonCheckBox* check_ = nullptr;
};

TEST_F(RibbonBarElementsTest, ThePanelStacksSmallElementsAndGivesASeparatorAColumn) {
    const RECT l = label_->GetRect(), c = combo_->GetRect(), s = separator_->GetRect(), k = check_->GetRect();
    // The label and the combo box share a column, one above the other.
    EXPECT_EQ(l.left, c.left);
    EXPECT_EQ(c.top, l.bottom);
    // The separator has a column of its own, as tall as the panel's elements.
    EXPECT_GE(s.left, c.right);
    EXPECT_EQ(s.right - s.left, CMFCRibbonSeparator::kThickness);
    EXPECT_EQ(s.top, l.top);
    // The label and the combo box fill two rows, and the strict comparison requires the separator
    // to reach beyond two label heights.
    EXPECT_GT(s.bottom - s.top, 2 * (l.bottom - l.top));
    EXPECT_GE(k.left, s.right);
    // The combo box's box lies inside the element, as wide as asked plus its arrow.
    const RECT box = combo_->GetDropDownRect();
    EXPECT_EQ(box.right - box.left, 40 + CMFCRibbonComboBox::kArrowWidth);
    EXPECT_GE(box.top, c.top);
    EXPECT_LE(box.bottom, c.bottom);
    // The hit test must return the element itself and not the panel around it, since a click
    // depends on it to find its target.
    EXPECT_EQ(ribbon_.HitTest(Centre(box)), combo_);
    EXPECT_EQ(ribbon_.HitTest(Centre(k)), check_);
}

TEST_F(RibbonBarElementsTest, TheViewLiesBetweenTheRibbonAndTheStatusBar) {
    CMFCRibbonStatusBar status;
    ASSERT_TRUE(status.Create(app_.m_pMainWnd));
    status.AddElement(new CMFCRibbonLabel(L"就绪"), L"");
    app_.Frame()->RecalcLayout();
    // SetUp already gave the frame 900 by 600, so the first pass checks the explicit layout above.
    // The second checks that resizing alone moves all three windows, as no layout is requested
    // after it.
    for (const SIZE size : {SIZE{900, 600}, SIZE{500, 420}}) {
        ::MoveWindow(frame_, 20, 20, size.cx, size.cy, TRUE); // the first one changes nothing
        RECT client{};
        ::GetClientRect(frame_, &client);
        const RECT top = ChildRectIn(frame_, Bar());
        const RECT bottom = ChildRectIn(frame_, status.GetSafeHwnd());
        const RECT view = ChildRectIn(frame_, app_.View()->GetSafeHwnd());
        EXPECT_EQ(top.top, 0) << size.cx;
        // Exact equality rules out both a gap and an overlap between the neighbours.
        EXPECT_EQ(view.top, top.bottom) << size.cx;
        EXPECT_EQ(view.bottom, bottom.top) << size.cx;
        EXPECT_EQ(bottom.bottom, client.bottom) << size.cx;
        EXPECT_EQ(bottom.bottom - bottom.top, status.CalcHeight()) << size.cx;
        EXPECT_EQ(bottom.right, client.right) << size.cx;
    }
    status.DestroyWindow();
}

TEST_F(RibbonBarElementsTest, AChoiceInTheListReachesTheFrameAsTheCommand) {
    ClickAt(Bar(), Centre(combo_->GetDropDownRect()));
    ASSERT_TRUE(combo_->IsDroppedDown());
    // The open list holds the mouse capture, so the capture window leads to it. The cast gives
    // null if some other window has the capture.
    auto* list = dynamic_cast<RibbonComboDropList*>(CWnd::FromHandlePermanent(::GetCapture()));
    ASSERT_NE(list, nullptr);
    ClickAt(list->GetSafeHwnd(), Centre(list->ItemRect(5)));
    EXPECT_FALSE(combo_->IsDroppedDown());
    EXPECT_EQ(combo_->GetCurSel(), 5);
    // Comparing the whole vector also proves that the command arrived just once and that no other
    // handler recorded it.
    EXPECT_EQ(Calls(), std::vector<std::string>{"frame"});
}

TEST_F(RibbonBarElementsTest, AComboBoxWorksFromTheFramesPopUpOfACollapsedPanel) {
    CMFCRibbonPanel* view = ribbon_.GetActiveCategory()->GetPanel(0);
    ASSERT_NE(view, nullptr);
    ::MoveWindow(frame_, 20, 20, 60, 400, TRUE);
    ribbon_.RecalcLayout();
    ASSERT_TRUE(view->IsCollapsed());
    ClickAt(Bar(), Centre(view->GetDefaultButton()->GetRect()));
    ASSERT_TRUE(view->IsShownInPopup());
    CMFCRibbonPanelMenu* popup = ribbon_.GetActivePopup();
    ASSERT_NE(popup, nullptr);
    // The combo box now belongs to the pop-up, so its rectangle is in the pop-up's client
    // coordinates and the next click must go there instead of to the bar.
    ASSERT_EQ(combo_->GetParentWnd(), popup->GetSafeHwnd());

    // The pop-up gives way to the list, which stays open on its own.
    ClickAt(popup->GetSafeHwnd(), Centre(combo_->GetDropDownRect()));
    ASSERT_TRUE(combo_->IsDroppedDown());
    auto* list = dynamic_cast<RibbonComboDropList*>(CWnd::FromHandlePermanent(::GetCapture()));
    ASSERT_NE(list, nullptr);
    ClickAt(list->GetSafeHwnd(), Centre(list->ItemRect(3)));
    EXPECT_FALSE(combo_->IsDroppedDown());
    EXPECT_FALSE(view->IsShownInPopup());
    EXPECT_EQ(combo_->GetCurSel(), 3);
    EXPECT_EQ(Calls(), std::vector<std::string>{"frame"});
}

TEST_F(RibbonBarElementsTest, AClickOnACheckBoxRunsItsCommandAndTheIdleUpdateTicksIt) {
    ClickAt(Bar(), Centre(check_->GetRect()));
    EXPECT_EQ(Calls(), std::vector<std::string>{"view"});
    // The click only sends the command. This box keeps its own tick unchanged until an update
    // handler sets it.
    EXPECT_FALSE(check_->IsChecked());
    // The document's update handler of this command ticks it at idle time.
    check_->SetID(kChecked);
    app_.Frame()->OnUpdateCmdUI();
    Pump();
    EXPECT_TRUE(check_->IsChecked());
}

} // namespace

namespace {

TEST_F(AfxTest, TheRibbonDefinitionBuildsCheckBoxesComboBoxesLabelsAndSeparators) {
    TestApp app;
    ASSERT_NE(app.StartNew(), nullptr);
    {
        // The inner block ends the ribbon's life before the main window is closed below.
        CMFCRibbonBar ribbon;
        ASSERT_TRUE(ribbon.Create(app.m_pMainWnd));
        const std::string xml = R"(<ribbon>
  <category name="开始" small_images="0" large_images="0">
    <panel name="视图">
      <label text="当前图层"/>
      <combo_box id="32950" text="图层" width="60" drop_down_height="120" selected="2" keys="L">
        <item text="图层0"/><item text="图层1"/><item text="图层2"/>
      </combo_box>
      <separator/>
      <separator horizontal="true"/>
      <check_box id="32951" text="显示轴网" tooltip="轴网"/>
      <combo_box id="32952" selected="9"><item text="only"/></combo_box>
    </panel>
  </category>
</ribbon>)";
        ASSERT_TRUE(ribbon.LoadFromBuffer(xml));
        // The loaded category is taken from the end, so the test doesn't depend on how many
        // categories come before it.
        CMFCRibbonCategory* home = ribbon.GetCategory(ribbon.GetCategoryCount() - 1);
        ASSERT_NE(home, nullptr);
        CMFCRibbonPanel* panel = home->GetPanel(0);
        ASSERT_NE(panel, nullptr);
        // Both separators count as elements, so the indexes below follow the order of the XML:
        // label, combo box, two separators, check box, combo box.
        ASSERT_EQ(panel->GetCount(), 6);

        auto* label = dynamic_cast<CMFCRibbonLabel*>(panel->GetElement(0));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetText(), L"当前图层");

        auto* combo = dynamic_cast<CMFCRibbonComboBox*>(panel->GetElement(1));
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->GetID(), 32950u);
        EXPECT_EQ(combo->GetText(), L"图层");
        EXPECT_EQ(combo->GetWidth(), 60);
        EXPECT_EQ(combo->GetDropDownHeight(), 120);
        EXPECT_FALSE(combo->HasEditBox());
        EXPECT_EQ(combo->GetCount(), 3);
        EXPECT_STREQ(combo->GetItem(1), L"图层1");
        // The attribute is an index from zero, so 2 means the third and last item.
        EXPECT_EQ(combo->GetCurSel(), 2);
        EXPECT_EQ(combo->GetKeys(), L"L");

        auto* upright = dynamic_cast<CMFCRibbonSeparator*>(panel->GetElement(2));
        auto* across = dynamic_cast<CMFCRibbonSeparator*>(panel->GetElement(3));
        ASSERT_NE(upright, nullptr);
        ASSERT_NE(across, nullptr);
        // A separator without the horizontal attribute stands upright.
        EXPECT_FALSE(upright->IsHorizontal());
        EXPECT_TRUE(across->IsHorizontal());

        auto* box = dynamic_cast<CMFCRibbonCheckBox*>(panel->GetElement(4));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetID(), 32951u);
        EXPECT_EQ(box->GetText(), L"显示轴网");
        EXPECT_EQ(box->GetToolTipText(), L"轴网");

        // A selection outside the items selects nothing.
        auto* loose = dynamic_cast<CMFCRibbonComboBox*>(panel->GetElement(5));
        ASSERT_NE(loose, nullptr);
        // The definition asks for 9 but the box has one item, whose index is 0. Loading still
        // succeeds and the selection stays at -1.
        EXPECT_EQ(loose->GetCurSel(), -1);
        ribbon.DestroyWindow();
    }
    app.CloseMainWindow();
}

} // namespace
