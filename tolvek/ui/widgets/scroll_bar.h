// ui::ScrollBar and its variants ui::HScrollBar and ui::VScrollBar: a standard "SCROLLBAR"
// control that keeps its range until its window exists and reports every scroll request to
// Scroll. The bar never moves its own thumb: the owner picks the new position and sets it.
#pragma once

#include <cstdint>

#include "tolvek/ui/control/control.h"

namespace ui {

class ScrollBar : public Control {
public:
    // SCROLLINFO* holding the bar's whole state, with the request code (SB_LINEUP,
    // SB_PAGEDOWN, SB_THUMBTRACK, ...) in fMask instead of a mask.
    EventHandler Scroll;

    ScrollBar();
    ~ScrollBar() override;

    // The synthetic WM_CREATE applies the remembered range; WM_HSCROLL / WM_VSCROLL, which the
    // parent's router forwards here, run OnScroll and are answered 1 without being handed on.
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // A horizontal bar.
    void GetCreateParams(CreateParams& params) override;
    // Fires Scroll.
    virtual void OnScroll(SCROLLINFO* info);

    // Remembers all four; with a window, sets range, page and position at once, redrawn.
    void SetRange(int minimum, int maximum, int position, int page);
    // Remembers the position; with a window, moves the thumb, redrawn.
    void SetPos(int position);
    // With a window, fills the parts the caller's mask asks for; otherwise leaves it.
    void GetInfo(SCROLLINFO* info);

protected:
    std::int32_t minimum_ = 0;
    std::int32_t maximum_ = 0;
    std::int32_t page_ = 0;
    std::int32_t position_ = 0;
};

class HScrollBar : public ScrollBar {
public:
    void GetCreateParams(CreateParams& params) override;
};

class VScrollBar : public ScrollBar {
public:
    void GetCreateParams(CreateParams& params) override;
};

} // namespace ui
