// The split container on real windows (null driver): the panels' bounds by orientation and
// percentage, and drags of the bar under injected mouse input with their limits, including
// the inverted drag bar that must leave the window's pixels as they were.
#include <string>

#include "tolvek/ui/split/split_container.h"
#include "tolvek/ui/widgets/tests/widget_fixture.h"

namespace {

using widgettest::MoveTo;
using widgettest::Pump;

RECT BoundsIn(HWND parent, HWND child) {
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

std::string Text(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right - r.left) +
           "x" + std::to_string(r.bottom - r.top);
}

class SplitContainerTest : public widgettest::WidgetTest {
protected:
    // A 400 x 300 container at (10, 10) of the host form, with `panels` plain panels.
    void Build(std::uint8_t orientation, int percent, int panels = 2) {
        split_.SetOrientation(orientation);
        split_.SetSplitPercent(percent);
        split_.SetBounds(10, 10, 400, 300);
        for (int i = 0; i < panels; ++i)
            split_.AddChild(&panel_[i]);
        Show({&split_});
        ASSERT_NE(split_.Hwnd(), nullptr);
    }

    // Presses the left button at `from`, moves to `to` with the button held, and releases.
    // Each press is stamped well after the last one, so that two drags from one place never
    // make a double click.
    void Drag(POINT from, POINT to, std::function<void()> whileHeld = {}) {
        time_ += 5000;
        MoveTo(split_.Hwnd(), from.x, from.y);
        Pump();
        PlatformInjectMouseButton(VK_LBUTTON, TRUE, time_);
        Pump();
        MoveTo(split_.Hwnd(), to.x, to.y);
        Pump();
        if (whileHeld) whileHeld();
        PlatformInjectMouseButton(VK_LBUTTON, FALSE, time_ + 100);
        Pump();
    }

    ui::SplitContainer split_;
    ui::Control panel_[2];
    DWORD time_ = 100000;
};

TEST_F(SplitContainerTest, PercentIsHeldToItsRange) {
    const struct { int given, stored; } cases[] = {{-5, 0}, {0, 0}, {37, 37}, {100, 100}, {150, 100}};
    for (const auto& c : cases) {
        split_.SetSplitPercent(c.given);
        EXPECT_EQ(split_.SplitPercent(), c.stored) << c.given;
    }
}

TEST_F(SplitContainerTest, PanelsTakeTheirShareByOrientation) {
    const struct {
        std::uint8_t orientation;
        int percent;
        const char* first;
        const char* second;
    } cases[] = {
        {1, 50, "0,0 200x300", "204,0 196x300"},
        {1, 25, "0,0 100x300", "104,0 296x300"},
        {0, 50, "0,0 400x150", "0,154 400x146"},
        {0, 33, "0,0 400x99", "0,103 400x197"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.orientation) + " " + std::to_string(c.percent));
        split_.SetOrientation(c.orientation);
        split_.SetSplitPercent(c.percent);
        if (split_.Hwnd() == nullptr) {
            Build(c.orientation, c.percent);
        }
        EXPECT_EQ(Text(BoundsIn(split_.Hwnd(), panel_[0].Hwnd())), c.first);
        EXPECT_EQ(Text(BoundsIn(split_.Hwnd(), panel_[1].Hwnd())), c.second);
    }
}

TEST_F(SplitContainerTest, ResizingKeepsTheShare) {
    Build(1, 25);
    split_.SetBounds(10, 10, 800, 200);
    Pump();
    EXPECT_EQ(Text(BoundsIn(split_.Hwnd(), panel_[0].Hwnd())), "0,0 200x200");
    EXPECT_EQ(Text(BoundsIn(split_.Hwnd(), panel_[1].Hwnd())), "204,0 596x200");
}

TEST_F(SplitContainerTest, ASingleChildGetsOnlyTheAreaBeforeTheBar) {
    Build(1, 50, 1);
    EXPECT_EQ(Text(BoundsIn(split_.Hwnd(), panel_[0].Hwnd())), "0,0 200x300");
}

// Drags from the middle of the bar (at 200 side by side, 150 stacked) by an offset.
TEST_F(SplitContainerTest, DragsMoveTheBarWithinItsLimits) {
    const struct {
        std::uint8_t orientation;
        int percent;
        POINT from;
        int offset;
        int expectedPercent;
    } cases[] = {
        {1, 50, {202, 100}, 2, 50},    // 2 pixels: no move
        {1, 50, {202, 100}, -2, 50},   // 2 pixels the other way
        {1, 50, {202, 100}, 3, 50},    // 203 / 400 = 50.75 %
        {1, 50, {202, 100}, 40, 60},   // 240 / 400
        {1, 50, {202, 100}, -120, 20}, // 80 / 400
        {1, 50, {202, 100}, 400, 97},  // held at 390: 97.5 %
        {1, 50, {202, 100}, -400, 2},  // held at 10: 2.5 %
        {1, 50, {200, 100}, 40, 60},   // the bar's left edge counts
        {1, 50, {203, 100}, 40, 60},   // and its last pixel (the next is the second panel)
        {0, 50, {100, 152}, 30, 60},   // stacked: 180 / 300
        {0, 50, {100, 152}, -300, 3},  // held at 10: 3.33 %
        {1, 0, {2, 100}, 100, 0},      // at 0 % the bar does not move
        {1, 100, {398, 100}, -100, 100},
    };
    Build(1, 50);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.orientation) + " " + std::to_string(c.percent) + " " +
                     std::to_string(c.offset));
        split_.SetOrientation(c.orientation);
        split_.SetSplitPercent(c.percent);
        const POINT to =
            c.orientation == 1 ? POINT{c.from.x + c.offset, c.from.y} : POINT{c.from.x, c.from.y + c.offset};
        Drag(c.from, to);
        EXPECT_EQ(split_.SplitPercent(), c.expectedPercent);
        EXPECT_EQ(split_.DragBar(), -1);
        EXPECT_NE(GetCapture(), split_.Hwnd());
    }
}

TEST_F(SplitContainerTest, APressBesideTheBarDragsNothing) {
    Build(1, 50, 1); // the container's own area shows right of the bar
    Drag(POINT{300, 100}, POINT{350, 100});
    EXPECT_EQ(split_.SplitPercent(), 50);
    // Nor does a release there after a press elsewhere move it.
    Drag(POINT{206, 100}, POINT{330, 100});
    EXPECT_EQ(split_.SplitPercent(), 50);
}

TEST_F(SplitContainerTest, ARightButtonDragMovesNothing) {
    Build(1, 50);
    MoveTo(split_.Hwnd(), 202, 100);
    PlatformInjectMouseButton(VK_RBUTTON, TRUE, 0);
    Pump();
    MoveTo(split_.Hwnd(), 260, 100);
    PlatformInjectMouseButton(VK_RBUTTON, FALSE, 0);
    Pump();
    EXPECT_EQ(split_.SplitPercent(), 50);
    EXPECT_EQ(split_.DragBar(), -1);
}

TEST_F(SplitContainerTest, TheDragBarIsACheckerboardThatErasesItself) {
    Build(1, 50);
    HDC dc = GetDC(split_.Hwnd());
    ASSERT_NE(dc, nullptr);
    // Pixels of the container where the drag bar will show (at 250..253), before, while
    // held and after.
    auto row = [&] {
        std::vector<COLORREF> pixels;
        for (int x = 248; x < 256; ++x)
            for (int y = 40; y < 42; ++y)
                pixels.push_back(GetPixel(dc, x, y));
        return pixels;
    };
    const std::vector<COLORREF> before = row();
    std::vector<COLORREF> held;
    Drag(POINT{200, 100}, POINT{250, 100}, [&] {
        EXPECT_EQ(split_.DragBar(), 250);
        held = row();
    });
    const std::vector<COLORREF> after = row();
    ReleaseDC(split_.Hwnd(), dc);
    EXPECT_EQ(before, after);
    ASSERT_EQ(held.size(), before.size());
    int inverted = 0, kept = 0;
    for (std::size_t i = 0; i < held.size(); ++i) {
        const int x = 248 + static_cast<int>(i) / 2;
        if (x < 250 || x > 253) {
            EXPECT_EQ(held[i], before[i]) << "outside the bar at x " << x;
            continue;
        }
        if (held[i] == (before[i] ^ 0xFFFFFFu))
            ++inverted;
        else if (held[i] == before[i])
            ++kept;
    }
    // Half the bar's pixels are inverted, half left: a one-pixel checkerboard.
    EXPECT_EQ(inverted, 4);
    EXPECT_EQ(kept, 4);
    EXPECT_EQ(split_.SplitPercent(), 62); // 250 / 400 = 62.5 %
}

} // namespace
