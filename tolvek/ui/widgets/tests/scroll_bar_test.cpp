// Scroll bars on real windows (null driver): the range kept until the window exists, and
// clicks on the arrows reported to Scroll with the request code, the thumb moving only
// when the handler sets the position.
#include "tolvek/ui/widgets/scroll_bar.h"
#include "tolvek/ui/widgets/tests/widget_fixture.h"

namespace {

using widgettest::Click;
using widgettest::Style;

class ScrollBarTest : public widgettest::WidgetTest {};

// Only the mask is set here. GetInfo fills in cbSize itself, as the first test checks.
SCROLLINFO Info(ui::ScrollBar& bar) {
    SCROLLINFO info{};
    info.fMask = SIF_ALL;
    bar.GetInfo(&info);
    return info;
}

TEST_F(ScrollBarTest, RangeSetBeforeCreationIsApplied) {
    ui::HScrollBar horizontal;
    ui::VScrollBar vertical;
    // The arguments are minimum, maximum, position and page, in that order, as the values read
    // back below show.
    horizontal.SetRange(0, 100, 40, 10);
    vertical.SetRange(5, 50, 7, 0);
    // Replaces the remembered position 7, so the bar is created at 9.
    vertical.SetPos(9);
    SCROLLINFO untouched{};
    // A marker value: it would be lost if GetInfo wrote anything without a window.
    untouched.nPos = 1234;
    horizontal.GetInfo(&untouched); // no window: left as it is
    EXPECT_EQ(untouched.nPos, 1234);
    EXPECT_EQ(untouched.cbSize, 0u);

    horizontal.SetBounds(10, 10, 200, 18);
    vertical.SetBounds(250, 10, 18, 200);
    Show({&horizontal, &vertical});
    // SBS_HORZ is zero, so a horizontal bar can be told only by the missing SBS_VERT.
    EXPECT_EQ(Style(horizontal.Hwnd()) & SBS_VERT, 0u);
    EXPECT_NE(Style(vertical.Hwnd()) & SBS_VERT, 0u);

    SCROLLINFO h = Info(horizontal);
    EXPECT_EQ(h.cbSize, sizeof(SCROLLINFO));
    EXPECT_EQ(h.nMin, 0);
    EXPECT_EQ(h.nMax, 100);
    EXPECT_EQ(h.nPage, 10u);
    EXPECT_EQ(h.nPos, 40);
    SCROLLINFO v = Info(vertical);
    EXPECT_EQ(v.nMin, 5);
    EXPECT_EQ(v.nMax, 50);
    EXPECT_EQ(v.nPos, 9);

    // With a window the bar follows at once.
    horizontal.SetRange(0, 20, 3, 5);
    h = Info(horizontal);
    EXPECT_EQ(h.nMax, 20);
    EXPECT_EQ(h.nPos, 3);
    // With maximum 20 and page 5 the platform allows positions up to 20 - 5 + 1 = 16, so 12 is not
    // cut back.
    horizontal.SetPos(12);
    EXPECT_EQ(Info(horizontal).nPos, 12);
}

TEST_F(ScrollBarTest, ArrowClicksReachScrollAndOnlyTheHandlerMovesTheThumb) {
    for (bool verticalBar : {false, true}) {
        SCOPED_TRACE(verticalBar ? "vertical" : "horizontal");
        ui::HScrollBar horizontal;
        ui::VScrollBar vertical;
        ui::ScrollBar& bar = verticalBar ? static_cast<ui::ScrollBar&>(vertical) : horizontal;
        std::vector<UINT> codes;
        std::vector<int> positions;
        bool follow = false;
        bar.Scroll = ui::EventHandler(&bar, [&](ui::Control*, void* args) {
            auto* info = static_cast<SCROLLINFO*>(args);
            // In this event fMask carries the request code, not a mask of valid fields.
            codes.push_back(info->fMask);
            positions.push_back(info->nPos);
            // In the first half the handler only records, which leaves the bar without anyone to
            // move it.
            if (!follow) return;
            if (info->fMask == SB_LINEDOWN) bar.SetPos(info->nPos + 1);
            if (info->fMask == SB_LINEUP) bar.SetPos(info->nPos - 1);
        });
        bar.SetRange(0, 100, 50, 10);
        if (verticalBar)
            bar.SetBounds(10, 10, 18, 200);
        else
            bar.SetBounds(10, 10, 200, 18);
        // Only the first round has to create the host; the second adds its bar to the existing
        // one.
        if (host_.Hwnd() == nullptr)
            Show({&bar});
        else
            host_.AddChild(&bar);
        // Both points lie in the far arrow: 195 of 200 along the bar and 9 of 18 across it.
        const int endX = verticalBar ? 9 : 195;
        const int endY = verticalBar ? 195 : 9;

        Click(bar.Hwnd(), endX, endY);
        ASSERT_FALSE(codes.empty());
        // One code serves both directions, since SB_LINEDOWN and SB_LINERIGHT have the same value.
        // Only the first code is compared, because others, such as the end of scrolling, may
        // follow.
        EXPECT_EQ(codes.front(), static_cast<UINT>(SB_LINEDOWN));
        EXPECT_EQ(positions.front(), 50);
        EXPECT_EQ(Info(bar).nPos, 50); // the bar does not move by itself

        follow = true;
        codes.clear();
        // Near the origin both kinds of bar have their first arrow, so one point will do.
        Click(bar.Hwnd(), 5, 5);
        ASSERT_FALSE(codes.empty());
        EXPECT_EQ(codes.front(), static_cast<UINT>(SB_LINEUP));
        // One line up from 50; a repeated request would have gone further.
        EXPECT_EQ(Info(bar).nPos, 49);
    }
}

} // namespace
