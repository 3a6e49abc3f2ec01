// ui::HyperForm::Element: the base of every element of a hyper form. The form owns its
// elements, sets their owner when it adds them, and calls these operations: paint with the
// state bits, hit tests through the bounds, mouse input (down and move with the point relative
// to the bounds, up with the form's client point), keys to the focused element.
#pragma once

#include "platform/windows.h"
#include "tolvek/ui/hyper/hyper_form.h"

namespace ui {

class HyperForm::Element {
public:
    static constexpr int kHovered = 1; // state bit 0
    static constexpr int kFocused = 2; // state bit 1
    static constexpr int kEditKind = 1;
    static constexpr int kButtonKind = 2;

    Element() = default;
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    // Virtual operations, in the order that the element classes share.
    virtual ~Element();
    virtual void Paint(HDC dc, const SIZE& clientSize, int state) = 0;
    // The element's rectangle in the form's client coordinates.
    virtual void GetBounds(RECT* bounds) = 0;
    // 1 an edit element, 2 a button-kind element.
    virtual int Kind() = 0;
    // Invalidates the bounds in the form's window, with erase.
    virtual void Invalidate();
    virtual void OnLoseFocus();
    virtual void OnMouseDown(int button, int x, int y);
    virtual void OnMouseUp(int button, int x, int y);
    virtual void OnMouseMove(int keyState, int x, int y);
    // The cursor for the hit-test code, or null for the form's own.
    virtual HCURSOR GetCursor(int hitTest);
    virtual void OnChar(int code);
    virtual void OnKeyDown(int key);
    virtual void OnMouseEnter();
    virtual void OnMouseLeave();

    HyperForm* Owner() const { return owner_; }
    int Id() const { return id_; }

protected:
    // The owner's window, or null.
    HWND OwnerWindow() const;
    void SetId(int id) { id_ = id; }

private:
    friend class HyperForm;

    HyperForm* owner_ = nullptr; // set when the element is added
    int id_ = 0;                 // 0 when none
};

} // namespace ui
