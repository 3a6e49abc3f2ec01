// The ribbon status bar: its place along the frame's bottom, a prompt label whose text is
// set and cleared, and the row its elements form, separators included.
#include "platform/afx/tests/ribbon_status_support.h"

using namespace afxtest;

namespace {

TEST_F(RibbonStatusTest, TheFrameLaysTheBarAlongItsBottom) {
    EXPECT_EQ(bar_.GetDlgCtrlID(), AFX_IDW_STATUS_BAR);
    for (const SIZE size : {SIZE{800, 600}, SIZE{420, 300}, SIZE{1200, 250}}) {
        ::MoveWindow(frame_, 20, 20, size.cx, size.cy, TRUE);
        RECT client{};
        ::GetClientRect(frame_, &client);
        const RECT barRect = ChildRectIn(frame_, Bar());
        EXPECT_EQ(barRect.left, 0) << size.cx;
        EXPECT_EQ(barRect.right, client.right) << size.cx;
        EXPECT_EQ(barRect.bottom, client.bottom) << size.cx;
        EXPECT_EQ(barRect.bottom - barRect.top, bar_.CalcHeight()) << size.cx;
        // The view ends where the bar begins.
        const RECT viewRect = ChildRectIn(frame_, app_.View()->GetSafeHwnd());
        EXPECT_EQ(viewRect.bottom, barRect.top) << size.cx;
    }
    EXPECT_GE(bar_.CalcHeight(), 16);

    // A hidden bar gives the view the whole client area.
    bar_.ShowWindow(SW_HIDE);
    app_.Frame()->RecalcLayout();
    RECT client{};
    ::GetClientRect(frame_, &client);
    EXPECT_EQ(ChildRectIn(frame_, app_.View()->GetSafeHwnd()).bottom, client.bottom);
}

TEST_F(RibbonStatusTest, APromptLabelShowsItsTextAndNothingOnceCleared) {
    auto* prompt = new CMFCRibbonLabel(L""); // the bar owns it
    bar_.AddElement(prompt, L"");
    ASSERT_EQ(bar_.GetCount(), 1);
    EXPECT_EQ(bar_.GetElement(0), prompt);
    Repaint();
    RECT client{};
    ::GetClientRect(Bar(), &client);
    // Below the bar's top border line, over the whole width.
    const RECT body{0, 1, client.right, client.bottom};
    EXPECT_EQ(PixelsOtherThan(Bar(), body, RibbonFlatLook::kBarFace), 0) << "an empty label draws nothing";
    const int emptyWidth = prompt->GetRect().right - prompt->GetRect().left;

    prompt->SetText(L"①点取矩形的对角点");
    Repaint();
    const RECT shown = prompt->GetRect();
    EXPECT_GT(shown.right - shown.left, emptyWidth + 50) << "the label grows with its text";
    EXPECT_GT(PixelsOtherThan(Bar(), shown, RibbonFlatLook::kBarFace), 40);
    RECT beyond = body;
    beyond.left = shown.right;
    EXPECT_EQ(PixelsOtherThan(Bar(), beyond, RibbonFlatLook::kBarFace), 0);

    prompt->SetText(L"");
    Repaint();
    EXPECT_EQ(PixelsOtherThan(Bar(), body, RibbonFlatLook::kBarFace), 0) << "the old text is gone";
    EXPECT_EQ(prompt->GetRect().right - prompt->GetRect().left, emptyWidth);
}

TEST_F(RibbonStatusTest, ElementsFormARowAndSeparatorsStandBetweenThem) {
    auto* label = new CMFCRibbonLabel(L"图层");
    auto* separator = new CMFCRibbonSeparator(FALSE);
    auto* hidden = new CMFCRibbonLabel(L"hidden");
    auto* box = new CMFCRibbonCheckBox(0, L"加速");
    bar_.AddElement(label, L"");
    bar_.AddElement(separator, L"");
    bar_.AddElement(hidden, L"", FALSE);
    bar_.AddElement(box, L"");
    bar_.AddElement(nullptr, L""); // ignored
    EXPECT_EQ(bar_.GetCount(), 4);
    Repaint();

    const RECT l = label->GetRect(), s = separator->GetRect(), b = box->GetRect();
    EXPECT_EQ(s.left, l.right);
    EXPECT_EQ(s.right - s.left, CMFCRibbonSeparator::kThickness);
    EXPECT_EQ(b.left, s.right) << "a hidden element takes no room";
    EXPECT_EQ(hidden->GetRect().right, hidden->GetRect().left);
    // Every element spans the row's height.
    for (const RECT& r : {l, s, b}) {
        EXPECT_EQ(r.top, l.top);
        EXPECT_EQ(r.bottom, l.bottom);
    }
    EXPECT_GT(l.bottom - l.top, 12);
    EXPECT_TRUE(separator->IsSeparator());
    EXPECT_FALSE(separator->IsHorizontal());
    EXPECT_EQ(bar_.HitTest(Centre(s)), separator);
    EXPECT_EQ(bar_.HitTest(Centre(b)), box);
    EXPECT_EQ(bar_.HitTest(CPoint(b.right + 5, Centre(b).y)), nullptr);

    // The separator is a line down its middle that stops short of the row's ends.
    const int x = (s.left + s.right) / 2;
    const int y = (s.top + s.bottom) / 2;
    EXPECT_EQ(PixelAt(Bar(), x, y), RibbonFlatLook::kBorder);
    EXPECT_EQ(PixelAt(Bar(), x - 2, y), RibbonFlatLook::kBarFace);
    EXPECT_EQ(PixelAt(Bar(), x + 2, y), RibbonFlatLook::kBarFace);
    EXPECT_EQ(PixelAt(Bar(), x, s.top), RibbonFlatLook::kBarFace);

    // A horizontal separator asks for height, not width; copies keep the kind.
    CMFCRibbonSeparator across(TRUE);
    const SIZE acrossSize = across.GetRegularSize(nullptr);
    EXPECT_EQ(acrossSize.cy, CMFCRibbonSeparator::kThickness);
    EXPECT_LE(acrossSize.cx, 1);
    std::unique_ptr<CMFCRibbonBaseElement> copy = across.CreateCopy();
    auto* copied = dynamic_cast<CMFCRibbonSeparator*>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->IsHorizontal());
}

TEST_F(RibbonStatusTest, TheRowFollowsAWiderLabel) {
    auto* prompt = new CMFCRibbonLabel(L"短");
    auto* after = new CMFCRibbonSeparator(FALSE);
    bar_.AddElement(prompt, L"");
    bar_.AddElement(after, L"");
    Repaint();
    const int before = after->GetRect().left;
    prompt->SetText(L"一段更长的提示文字");
    bar_.RecalcLayout();
    EXPECT_GT(after->GetRect().left, before);
    EXPECT_EQ(after->GetRect().left, prompt->GetRect().right);
}

} // namespace
