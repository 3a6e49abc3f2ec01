// ui::HyperForm: a form whose content is not child windows but light elements that the form
// itself paints, hit-tests and feeds with mouse and keyboard input. The elements come from a
// short markup text:
//
//   <body Width="300" Heigth="180" font="family:'等线';size:12pt;" text="caption">
//     <edit id="4" x="170" y="40" Width="40" Border="1" Lable="墙顶保护层:"/>
//     <button id="6" x="100" y="100" Width="70" Heigth="30" ForeColor="FFFFFF" Text="确定"/>
//   </body>
//
// The root must be "body" (its width, "heigth" - spelled so -, font and caption); its children
// "edit" (ui::HEdit), "button", "lable" (spelled so), "check", "QRbutton" and "Image"
// (ui::HButton) become elements in markup order, later ones on top; other names are skipped.
// Names of elements and attributes are compared ignoring case. Coordinates are pixels at 96
// dots per inch, scaled by the screen's LOGPIXELSX / 96 when used.
//
// Index: operations replaced - markup - elements by id - focus and hover - fields. The
// operations live in hyper_form.cpp (elements, ids, focus, painting and input) and
// hyper_form_markup.cpp (the markup and the font descriptions); the element base is in
// hyper_element.h, the font description in hyper_font_spec.h, the element classes in
// h_edit.h and h_button.h.
//
// Focus follows left clicks (a left click outside every element focuses none); the focused
// element gets the keyboard and the mouse releases. Hover follows the mouse.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tolvek/ui/control/form.h"

namespace ui {

class HyperForm : public Form {
public:
    class Element;
    class FontSpec;

    HyperForm();
    // ClearElements, then the form.
    ~HyperForm() override;

    // ---- operations of the form replaced ----
    // Paints the elements double-buffered, asks them for cursors and hands them the keys.
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnMouseDown(int button, int x, int y) override;
    void OnMouseUp(int button, int x, int y) override;
    void OnMouseMove(int keyState, int x, int y) override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;
    // The form's own load (Load fires), then the form's size scaled by LOGPIXELSX / 96.
    void OnLoad() override;
    // Draws the content of an image element; nothing here. Derived forms that show pictures
    // override it.
    virtual void DrawImageElement(HDC dc, int id, const wchar_t* text, const RECT& rect);

    // ---- markup ----
    // Builds the elements from the markup (the previous ones go first). Malformed markup
    // throws the parser's text ("错误") and leaves the form without elements.
    void LoadMarkup(const wchar_t* markup);
    // Forgets the focused and hovered element and deletes every element.
    void ClearElements();
    // Applies a font description ("family:'等线';size:12pt;") to a font spec; pairs applied
    // before a malformed one stay applied.
    static void ParseFontSpec(FontSpec& spec, const wchar_t* text);

    // ---- elements by id (the last element in markup order with the id counts) ----
    // An edit's or a button-kind element's text; empty when no element has the id.
    std::wstring GetElementText(int id) const;
    // Replaces the text (null empties it) without repainting; false when no element has the id.
    bool SetElementText(int id, const wchar_t* text);
    // The checked state of the last check box with the id; false when there is none.
    bool IsChecked(int id) const;
    // Sets every check box with the id whose state differs, and repaints each.
    void SetChecked(int id, bool value);

    // ---- focus, hover, hit test ----
    // A new focused element: the previous one gets OnLoseFocus.
    void SetFocusedElement(Element* element);
    // A new hovered element: the previous one gets OnMouseLeave, the new one OnMouseEnter.
    void SetHoveredElement(Element* element);
    // The topmost element whose bounds contain the point (edges included), the point made
    // relative to the bounds' top-left corner; null when none.
    Element* ElementAt(int* x, int* y) const;

    int ElementCount() const { return static_cast<int>(elements_.size()); }
    Element* GetElement(int index) const;
    Element* FocusedElement() const { return focused_; }
    Element* HoveredElement() const { return hovered_; }

private:
    // The element with the id nearest the end of the list, or null.
    Element* LastWithId(int id) const;
    void PaintElements(HDC dc, int width, int height);

    std::vector<std::unique_ptr<Element>> elements_; // markup order
    Element* focused_ = nullptr;
    Element* hovered_ = nullptr;
};

} // namespace ui
