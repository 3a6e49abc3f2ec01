// The records behind window classes and window handles. Internal to the window manager;
// every field is guarded by UserLock() (wm_state.h).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/user/ime.h"
#include "platform/user/subclass.h"
#include "platform/user/window.h"
#include "platform/wm/update_region.h"

namespace platform::wm {

struct Queue;

struct WindowClass {
    ATOM atom = 0;
    std::wstring name;
    HINSTANCE instance = nullptr;
    UINT style = 0;
    WNDPROC proc = nullptr;
    int classExtra = 0;
    int windowExtra = 0;
    HICON icon = nullptr;
    HICON iconSmall = nullptr;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;
    LPCWSTR menuName = nullptr; // kept as given (a resource id or the caller's text)
    int windows = 0;            // live windows of the class
    HDC classDC = nullptr;      // CS_CLASSDC: the DC its windows share
};

// One subclass of a window. Entries are named by their install sequence number, so a frame
// of a running chain can find "the next one" even after entries were added or removed.
struct SubclassEntry {
    SUBCLASSPROC proc = nullptr;
    UINT_PTR id = 0;
    DWORD_PTR refData = 0;
    unsigned long long seq = 0;
    bool removed = false;
};

struct SubclassChain {
    std::vector<SubclassEntry> entries; // in install order; the last one runs first
    WNDPROC original = nullptr;         // the window procedure behind the chain
    int depth = 0;                      // messages running through the chain now
    unsigned long long nextSeq = 1;
};

struct Property {
    ATOM atom;
    HANDLE value;
};

struct Window {
    HWND hwnd = nullptr;
    std::shared_ptr<WindowClass> cls;
    std::shared_ptr<Queue> queue; // of the owning thread; null for the desktop window
    DWORD threadId = 0;

    HWND parent = nullptr; // the desktop window for a top-level window
    HWND owner = nullptr;
    std::vector<HWND> children; // Z order, topmost first

    RECT window{}; // in the parent's client coordinates (screen for top-level windows)
    RECT client{}; // likewise
    RECT normal{}; // the window rectangle to restore after minimizing or maximizing

    DWORD style = 0;
    DWORD exStyle = 0;
    WNDPROC proc = nullptr;
    HINSTANCE instance = nullptr;
    LONG_PTR id = 0; // control id, or the menu of a window that is not a child
    LONG_PTR userData = 0;
    std::vector<BYTE> extra;
    std::wstring text;
    HICON bigIcon = nullptr; // WM_SETICON's; the caller keeps owning them
    HICON smallIcon = nullptr;
    std::vector<Property> props;
    std::unique_ptr<SubclassChain> subclass;

    // Painting.
    UpdateRegion update; // client coordinates
    bool eraseNeeded = false;
    bool frameNeeded = false;
    bool internalPaint = false;
    HDC ownDC = nullptr;
    bool frameActive = false; // the caption is drawn active (the last default WM_NCACTIVATE)
    bool redrawOff = false;   // WM_SETREDRAW FALSE took WS_VISIBLE; the display still shows it

    // Life: in the table -> destroying (DestroyWindow began) -> gone (out of the table).
    bool destroying = false;
    bool createNotified = false; // WM_NCCREATE went through: WM_NCDESTROY is owed

    COMPOSITIONFORM composition{};
    bool hasComposition = false;

    bool NeedsPaint() const { return !update.Empty() || internalPaint || frameNeeded; }
    bool IsChild() const { return (style & (WS_CHILD | WS_POPUP)) == WS_CHILD; }
};

} // namespace platform::wm
