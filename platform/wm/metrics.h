// The sizes of frames, bars and pointer gestures at 96 dpi, as a Windows desktop reports
// them through GetSystemMetrics. Internal to the window manager.
#pragma once

namespace platform::wm {

constexpr int kBorder = 1;      // SM_CXBORDER
constexpr int kEdge = 2;        // SM_CXEDGE
constexpr int kFixedFrame = 3;  // SM_CXFIXEDFRAME
constexpr int kSizeFrame = 4;   // SM_CXSIZEFRAME
constexpr int kCaption = 23;    // SM_CYCAPTION
constexpr int kSmallCaption = 17;
constexpr int kMenuBar = 20;    // SM_CYMENU
constexpr int kScrollBar = 17;  // SM_CXVSCROLL, SM_CYHSCROLL
constexpr int kDoubleClickWidth = 4; // SM_CXDOUBLECLK: the second click lies within +-2
constexpr int kDoubleClickTime = 500;
constexpr int kHoverTime = 400;      // HOVER_DEFAULT
constexpr int kHoverSize = 4;        // the pointer may wander +-2 while it rests
constexpr int kCaretBlinkTime = 530;

} // namespace platform::wm
