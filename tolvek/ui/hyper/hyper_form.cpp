// ui::HyperForm: the elements, their ids, focus and hover, and the window messages and mouse
// operations that feed the elements.
//
// Messages, before the form's own procedure:
//   WM_PAINT       with elements: every element painted in list order into one memory bitmap
//                  filled with the back colour, then copied; the message goes on afterwards
//   WM_SETCURSOR   the element under the pointer names its cursor: set, answered 1
//   WM_ERASEBKGND  answered 1 (the paint covers everything)
//   WM_KEYDOWN, WM_CHAR  to the focused element, then on to the form
#include "tolvek/ui/hyper/hyper_form.h"

#include "tolvek/ui/control/buffered_paint.h"
#include "tolvek/ui/hyper/h_button.h"
#include "tolvek/ui/hyper/h_edit.h"
#include "tolvek/ui/hyper/hyper_element.h"

namespace ui {

namespace {

constexpr int kLeft = 1;

} // namespace

HyperForm::HyperForm() = default;

HyperForm::~HyperForm() {
    ClearElements();
}

void HyperForm::ClearElements() {
    focused_ = nullptr;
    hovered_ = nullptr;
    elements_.clear();
}

HyperForm::Element* HyperForm::GetElement(int index) const {
    if (index < 0 || index >= ElementCount()) return nullptr;
    return elements_[static_cast<std::size_t>(index)].get();
}

void HyperForm::DrawImageElement(HDC, int, const wchar_t*, const RECT&) {}

// ---- elements by id ----

HyperForm::Element* HyperForm::LastWithId(int id) const {
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it)
        if ((*it)->Id() == id) return it->get();
    return nullptr;
}

std::wstring HyperForm::GetElementText(int id) const {
    Element* element = LastWithId(id);
    if (element == nullptr) return {};
    if (element->Kind() == Element::kEditKind) return static_cast<HEdit*>(element)->Text();
    return static_cast<HButton*>(element)->Text();
}

bool HyperForm::SetElementText(int id, const wchar_t* text) {
    Element* element = LastWithId(id);
    if (element == nullptr) return false;
    if (element->Kind() == Element::kEditKind)
        static_cast<HEdit*>(element)->SetText(text);
    else
        static_cast<HButton*>(element)->SetText(text);
    return true;
}

bool HyperForm::IsChecked(int id) const {
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
        Element* element = it->get();
        if (element->Id() != id || element->Kind() != Element::kButtonKind) continue;
        auto* button = static_cast<HButton*>(element);
        if (button->GetButtonKind() == HButton::kCheckBox) return button->Checked();
    }
    return false;
}

void HyperForm::SetChecked(int id, bool value) {
    for (auto& element : elements_) {
        if (element->Id() != id || element->Kind() != Element::kButtonKind) continue;
        auto* button = static_cast<HButton*>(element.get());
        if (button->GetButtonKind() != HButton::kCheckBox || button->Checked() == value) continue;
        button->SetChecked(value);
        button->Invalidate();
    }
}

// ---- focus, hover, hit test ----

void HyperForm::SetFocusedElement(Element* element) {
    if (element == focused_) return;
    Element* previous = focused_;
    focused_ = element;
    if (previous != nullptr) previous->OnLoseFocus();
}

void HyperForm::SetHoveredElement(Element* element) {
    if (element == hovered_) return;
    if (hovered_ != nullptr) hovered_->OnMouseLeave();
    hovered_ = element;
    if (element != nullptr) element->OnMouseEnter();
}

HyperForm::Element* HyperForm::ElementAt(int* x, int* y) const {
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
        RECT b{};
        (*it)->GetBounds(&b);
        if (*x >= b.left && *x <= b.right && *y >= b.top && *y <= b.bottom) {
            *x -= b.left;
            *y -= b.top;
            return it->get();
        }
    }
    return nullptr;
}

// ---- window messages ----

void HyperForm::PaintElements(HDC dc, int width, int height) {
    HBRUSH back = CreateSolidBrush(GetBackColor());
    RECT client{0, 0, width, height};
    FillRect(dc, &client, back);
    DeleteObject(back);
    const SIZE size{width, height};
    for (auto& element : elements_) {
        int state = 0;
        if (element.get() == hovered_) state |= Element::kHovered;
        if (element.get() == focused_) state |= Element::kFocused;
        const int saved = SaveDC(dc);
        element->Paint(dc, size, state);
        RestoreDC(dc, saved);
    }
}

LRESULT HyperForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        if (!elements_.empty())
            PaintBuffered(hwnd_, [this](HDC dc, int width, int height) { PaintElements(dc, width, height); });
        break;
    case WM_SETCURSOR: {
        POINT p{};
        GetCursorPos(&p);
        ScreenToClient(hwnd_, &p);
        int x = p.x;
        int y = p.y;
        if (Element* element = ElementAt(&x, &y)) {
            if (HCURSOR cursor = element->GetCursor(LOWORD(lParam))) {
                SetCursor(cursor);
                return 1;
            }
        }
        break;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_KEYDOWN:
        if (focused_ != nullptr) focused_->OnKeyDown(static_cast<int>(wParam));
        break;
    case WM_CHAR:
        if (focused_ != nullptr) focused_->OnChar(static_cast<int>(wParam));
        break;
    default:
        break;
    }
    return Form::WndProc(message, wParam, lParam);
}

// ---- mouse ----

void HyperForm::OnMouseDown(int button, int x, int y) {
    Form::OnMouseDown(button, x, y);
    Element* element = ElementAt(&x, &y);
    if (element != nullptr) {
        if (button == kLeft) {
            SetFocusedElement(element);
            SetCapture(hwnd_);
        }
        element->OnMouseDown(button, x, y);
    } else if (button == kLeft) {
        SetFocusedElement(nullptr);
    }
}

void HyperForm::OnMouseUp(int button, int x, int y) {
    Form::OnMouseUp(button, x, y);
    if (focused_ == nullptr) return;
    if (button == kLeft) ReleaseCapture();
    if (focused_ != nullptr) focused_->OnMouseUp(button, x, y);
}

void HyperForm::OnMouseMove(int keyState, int x, int y) {
    Form::OnMouseMove(keyState, x, y);
    Element* element = ElementAt(&x, &y);
    SetHoveredElement(element);
    if (element != nullptr) element->OnMouseMove(keyState, x, y);
}

void HyperForm::OnMouseEnter() {
    Form::OnMouseEnter();
    SetHoveredElement(nullptr);
}

void HyperForm::OnMouseLeave() {
    Form::OnMouseLeave();
    SetHoveredElement(nullptr);
}

void HyperForm::OnLoad() {
    Form::OnLoad();
    int width = 0;
    int height = 0;
    GetSize(&width, &height);
    HDC screen = GetDC(nullptr);
    const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSX) : 96;
    if (screen != nullptr) ReleaseDC(nullptr, screen);
    SetSize(MulDiv(width, dpi, 96), MulDiv(height, dpi, 96));
}

} // namespace ui
