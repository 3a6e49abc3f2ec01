// ui::ShapeControl (shape_control.h): mouse, wheel and keys, and the type-in box. Each
// handler does nothing without a document; the order in which the control tries its own
// behaviour and the motion is drawn at the top of shape_control.h.
#include <cwctype>
#include <string>

#include "tolvek/ui/shape/gdi_monitor.h"
#include "tolvek/ui/shape/shape_control.h"
#include "tolvek/ui/shape/shape_motion.h"
#include "tolvek/ui/shape/value_editor.h"
#include "tolvek/ui/widgets/text_box.h"

namespace ui {

namespace {

constexpr int kLeft = 1;
constexpr int kMiddle = 16;
// Panned once per wheel event, whatever the size of delta; only its sign is used.
constexpr float kWheelPan = 40;
constexpr float kZoomIn = 1.5f;
constexpr float kZoomOut = 0.6666667f;

} // namespace

bool ShapeControl::TypeInVisible() const {
    return typeIn_ != nullptr && typeIn_->Hwnd() != nullptr && IsWindow(typeIn_->Hwnd()) &&
           IsWindowVisible(typeIn_->Hwnd());
}

// Writes x and y only on success, so callers set their own fallback first: OnChar starts from 0, 0
// and opens the box there when this fails.
bool ShapeControl::ClientCursor(int* x, int* y) const {
    POINT p{};
    if (!HasWindow() || !GetCursorPos(&p) || !::ScreenToClient(hwnd_, &p)) return false;
    *x = p.x;
    *y = p.y;
    return true;
}

// Used for press and release, so a click lands on the snapped point while a marker shows.
// OnMouseMove hands the motion the plain pointer position instead.
PointF ShapeControl::SnapSubstituted(PointF point) const {
    return snapKind_ != 0 ? snapPoint_ : point;
}

// ---- mouse ----

void ShapeControl::OnMouseDown(int button, int x, int y) {
    if (document_ == nullptr) return;
    if (TypeInVisible()) {
        CommitEditBox();
        return;
    }
    Focus();
    // Only the anchor is stored here; OnMouseMove pans by the distance from it.
    if (button == kMiddle) {
        panX_ = x;
        panY_ = y;
    }
    if (button == kLeft) {
        if ((flags_ & kScrollMode) != 0) {
            panX_ = x;
            panY_ = y;
        }
        if (activeEditor_ != nullptr && sink_ != nullptr) {
            // The editor works in sink points: y is not negated here.
            if (activeEditor_->Press(sink_->ScreenToWorld(static_cast<float>(x), static_cast<float>(y)))) {
                OnPaint();
                return;
            }
            // A press outside the text does not stop here: it goes on to the grips and the motion,
            // so one click can end the edit and pick a shape.
            EndValueEditAndRefit();
        }
        // With false, a left press ends a grip drag even if the pointer has not moved. Without a
        // current grip the answer is false and the press goes on.
        if (EndGripDrag(x, y, false)) return;
    }
    // A left press on a current grip has been used up above, so the grip test mainly keeps the
    // other buttons from reaching the motion in the middle of a drag.
    if (motion_ != nullptr && currentGrip_ < 0 && movePreview_ == nullptr) {
        if (motion_->OnMouseDown(button, SnapSubstituted(ScreenToDocument(x, y)))) OnPaint();
    }
}

void ShapeControl::OnMouseUp(int button, int x, int y) {
    if (document_ == nullptr) return;
    if (button == kLeft) {
        // Runs on every left release, since it also disarms a shape that was pressed but never
        // dragged. After a real move it clears the selection and the current grip, so the call
        // below answers false and the motion still sees the release.
        MoveDragCommit(x, y);
        // A release within 6 pixels of the grip leaves it current, so a grip can also be dragged
        // by click, move, click: the next left press ends it.
        if (EndGripDrag(x, y, true)) return;
    }
    if (activeEditor_ == nullptr && motion_ != nullptr) {
        if (motion_->OnMouseUp(button, SnapSubstituted(ScreenToDocument(x, y)))) OnPaint();
    }
}

void ShapeControl::OnMouseMove(int keyState, int x, int y) {
    if (document_ == nullptr || TypeInVisible()) return;
    // The tip follows the cursor.
    bool repaint = !prompt_.empty() || !snapText_.empty();
    if (keyState == kMiddle) {
        if (fits_ || sink_ == nullptr) return;
        const int dx = (flags_ & kScrollMode) != 0 ? 0 : x - panX_;
        sink_->Pan(static_cast<float>(dx), static_cast<float>(y - panY_));
        // Pan takes steps, not totals, so the anchor moves along: a press at y 100 and moves to
        // 110 and 125 pan by 10, then 15.
        panX_ = x;
        panY_ = y;
        OnPaint();
        return;
    }
    if (keyState == kLeft) {
        if (activeEditor_ != nullptr && sink_ != nullptr) {
            if (activeEditor_->Drag(sink_->ScreenToWorld(static_cast<float>(x), static_cast<float>(y)))) OnPaint();
            // Leaves even when Drag reports no change, so selecting text never drags a shape or
            // scrolls.
            return;
        }
        // Answers false until the pointer is more than 6 pixels away, and until then the move
        // continues to the code below.
        if (MoveDragStep(x, y)) return;
    }
    // No button is required here, which lets a grip follow the pointer between two clicks.
    if (currentGrip_ >= 0) {
        GripDragStep(x, y);
    } else if (activeEditor_ == nullptr) {
        if ((flags_ & kScrollMode) != 0 && keyState == kLeft) {
            // A left drag scrolls the content; such moves never reach the motion.
            if (!fits_ && sink_ != nullptr) {
                sink_->Pan(0, static_cast<float>(y - panY_));
                panY_ = y;
                repaint = true;
            }
        } else if (motion_ != nullptr) {
            if (motion_->OnMouseMove(keyState, ScreenToDocument(x, y))) repaint = true;
        }
    }
    if (repaint) OnPaint();
}

void ShapeControl::OnMouseWheel(int, int delta, int x, int y) {
    if (document_ == nullptr || TypeInVisible() || sink_ == nullptr) return;
    if ((flags_ & kScrollMode) != 0) {
        if (fits_) return;
        // A negative delta pans like dragging the pointer up by 40 pixels.
        sink_->Pan(0, delta < 0 ? -kWheelPan : kWheelPan);
    } else {
        // The wheel's position is in screen pixels.
        POINT p{x, y};
        if (HasWindow()) ::ScreenToClient(hwnd_, &p);
        sink_->ZoomAt(static_cast<float>(p.x), static_cast<float>(p.y), delta >= 0 ? kZoomIn : kZoomOut);
    }
    OnPaint();
}

void ShapeControl::OnDoubleClick(int button, int x, int y) {
    if (document_ == nullptr) return;
    if (button == kMiddle) {
        ZoomExtents();
        return;
    }
    if (button == kLeft && activeEditor_ != nullptr) {
        activeEditor_->SelectAll();
        OnPaint();
        return;
    }
    if (motion_ != nullptr) motion_->OnDoubleClick(button, ScreenToDocument(x, y));
}

void ShapeControl::OnLostFocus() {
    if (activeEditor_ != nullptr) EndValueEditAndRefit();
}

// ---- characters and the type-in box ----

void ShapeControl::OnChar(wchar_t character) {
    if (activeEditor_ != nullptr) {
        activeEditor_->Character(character, sink_.get());
        OnPaint();
        return;
    }
    if (!typeInOn_ || TypeInVisible() || typeIn_ == nullptr) return;
    // Keeps Enter, Escape, Backspace and the space from opening the box.
    if (!std::iswalnum(static_cast<wint_t>(character)) && !std::iswpunct(static_cast<wint_t>(character))) return;
    int x = 0;
    int y = 0;
    ClientCursor(&x, &y);
    typeIn_->SetBounds(x, y, 50, 50);
    const wchar_t text[2] = {character, L'\0'};
    typeIn_->SetText(text);
    typeIn_->SetSelection(1, 0);
    // Sizes the box to its first character before it is shown; the 50 by 50 above is only a
    // starting size.
    OnEditBoxChanged(typeIn_.get(), nullptr);
    typeIn_->Show();
    typeIn_->Focus();
}

void ShapeControl::OnEditBoxChanged(Control*, void*) {
    if (typeIn_ == nullptr || typeIn_->Hwnd() == nullptr) return;
    wchar_t buffer[256] = {};
    const int length = typeIn_->GetText(buffer, 256);
    // Enter or a space at the end of the text commits the line; a space further in, as in pasted
    // text, does not.
    if (length > 0 && (buffer[length - 1] == L'\n' || buffer[length - 1] == L' ')) {
        CommitEditBox();
        return;
    }
    if (sink_ == nullptr) return;
    // The two extra letters leave room for the next character before the box grows again.
    const std::wstring measured = std::wstring(L"AA") + std::wstring(buffer, static_cast<std::size_t>(length));
    RECT r{0, 0, 1000, 1000};
    HDC dc = sink_->WindowDc();
    // Measured in the box's own font; DT_CALCRECT only fills r and draws nothing. The old font
    // goes back afterwards because the device context belongs to the sink.
    HGDIOBJ old = SelectObject(dc, typeIn_->GetFont());
    ::DrawTextW(dc, measured.c_str(), static_cast<int>(measured.size()), &r, DT_CALCRECT);
    SelectObject(dc, old);
    typeIn_->SetSize(r.right - r.left, r.bottom - r.top);
}

void ShapeControl::CommitEditBox() {
    if (typeIn_ == nullptr) return;
    wchar_t buffer[257] = {};
    const int length = typeIn_->GetText(buffer, 257);
    std::wstring line(buffer, static_cast<std::size_t>(length > 0 ? length : 0));
    // Drops the character that triggered the commit and the line end of the edit control: "12\r\n"
    // becomes "12".
    while (!line.empty() && (line.back() == L'\r' || line.back() == L'\n' || line.back() == L' '))
        line.pop_back();
    typeIn_->Hide();
    Focus();
    // An empty line just closes the box, and the motion hears nothing.
    if (motion_ != nullptr && !line.empty()) {
        motion_->OnText(line.c_str());
        if ((flags_ & kYUp) != 0) ZoomExtents();
    }
}

} // namespace ui
