// Private helper of the controls that keep a record per window and paint their whole client
// area (header, list view, toolbar, up-down): the record's life across re-entrant
// notifications and the notices to another window than the parent. The painting messages
// are answered by paint_message.h, included here for them.
//
// Index: the record and its procedure - notices - timers - check-box images.
#pragma once

#include <memory>
#include <utility>

#include "platform/controls/control_common.h"
#include "platform/controls/paint_message.h"

namespace platform::controls {

// ---- the record and its procedure ----
// The part every record shares. A notification may run any code of the parent, which may
// destroy the control; the procedure keeps the record until the outermost call returns, and
// code that sent a notification looks at `dead` before it goes on.
struct ControlRecord {
    HWND hwnd = nullptr;
    int busy = 0;
    bool dead = false;
};

// The window procedure of a control whose record T derives from ControlRecord and names its
// property T::kProp: the record is made at WM_NCCREATE (T's default constructor), every
// later message goes to `Dispatch`, and the record is freed (T's destructor frees what it
// owns) after WM_NCDESTROY once no call of the procedure is running.
template <typename T, LRESULT (*Dispatch)(T&, UINT, WPARAM, LPARAM)>
LRESULT CALLBACK RecordProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    T* record = StateOf<T>(hwnd, T::kProp);
    if (!record) {
        if (msg == WM_NCCREATE) {
            auto fresh = std::make_unique<T>();
            fresh->hwnd = hwnd;
            if (!AttachState(hwnd, T::kProp, std::move(fresh))) return FALSE;
        }
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
    ++record->busy;
    LRESULT result = 0;
    if (msg == WM_NCDESTROY) {
        RemovePropW(hwnd, T::kProp);
        record->dead = true;
        result = DefWindowProcW(hwnd, msg, wParam, lParam);
    } else {
        result = Dispatch(*record, msg, wParam, lParam);
    }
    if (--record->busy == 0 && record->dead) {
        std::unique_ptr<T> owned(record);
    }
    return result;
}

// ---- notices ----
// WM_NOTIFY from `from` to `target` (its id and handle filled in, code set); 0 without a target.
LRESULT NotifyWindow(HWND target, HWND from, NMHDR& header, UINT code);

// ---- timers ----
// Timers of the controls; a test drives them by sending WM_TIMER with the id.
constexpr UINT_PTR kToolbarTipTimer = 1;   // the pointer rested on a toolbar button
constexpr UINT_PTR kUpDownRepeatTimer = 1; // an up-down arrow is held

// ---- check-box images ----
// The state images of check boxes, 16 x 16 each: `blankImages` empty cells first, then the
// empty box and the checked box. A list view counts its state images from 1 and takes none
// blank; a tree view's state image 0 is "none" and takes one. The caller owns the list.
HIMAGELIST MakeCheckBoxImages(int blankImages = 0);

} // namespace platform::controls
