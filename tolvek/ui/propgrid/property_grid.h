// ui::PropertyGrid: a two-column list of named values for settings dialogs. Each row shows a
// property's name on the left and its value on the right; rows form a tree (a property may
// have children, which can be collapsed); a row is edited in place with a text box, chosen
// from a drop-down list, or handed to the property's own button handler. The grid paints
// everything itself into one memory bitmap and uses child windows only for the selected
// row's editors.
//
// Index: the property interface - events - operations - geometry - fields. The operations
// live in property_grid.cpp (rows, layout, geometry, window messages), property_grid_paint.cpp
// (painting), property_grid_input.cpp (mouse, wheel, scrolling, selection, committing) and
// property_grid_list.cpp (the value button and the drop-down list). The defaults of the
// property interface live in property_grid_property.cpp.
//
// Geometry, in client pixels (scale = UiScale):
//   t  tmHeight of the grid's font          r  row height, int(t * 1.8)
//   x0 = r + 1, the right end of the row-number gutter that starts at x = 1
//   sb the scroll bar's width when it is shown, else 0;  R = client width - sb
//   s  = x0 + int((client width - x0 - sb) * share / 100), the splitter
//   o  = x0 + int(25 * scale) * depth, a row's indent
//   expander box: side e = int(11 * scale), left o + int(6 * scale), top (r - e) / 2 down
//   the value cell of a row runs from s to R, one row high
//
// Editing, for the selected row (the edit flags of its property):
//   bit 0  a borderless text box over the value cell; its text goes to SetValue when it
//          loses the focus after a change (once per change)
//   bit 1  the value button opens a drop-down list filled by FillList; a choice goes to the
//          text box when one is shown, else straight to SetValue
//   bit 2  the value button fires the property's Click (bit 1 wins when both are set)
//   none   a title row: bold, across the whole width, no splitter line
// A value that SetValue accepts turns the row's name blue and fires PropertyValueChanged.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "tolvek/ui/control/control.h"
#include "tolvek/ui/widgets/button.h"
#include "tolvek/ui/widgets/drop_down_holder.h"
#include "tolvek/ui/widgets/list_box.h"
#include "tolvek/ui/widgets/scroll_bar.h"
#include "tolvek/ui/widgets/text_box.h"

namespace ui {

class PropertyGrid : public Control {
public:
    // Characters in every text buffer the grid hands to a property, terminating zero
    // included: a property writes at most kTextCapacity - 1 characters.
    static constexpr int kTextCapacity = 256;

    // A row of the grid, implemented by the caller. The grid never owns or deletes one, so
    // the interface has no virtual destructor; the caller keeps each property alive while a
    // grid shows it.
    class Property {
    public:
        // Fired by the value button when the edit flags have bit 2, with the grid as sender
        // and the property in the place of the argument.
        EventHandler Click;

        // Virtual operations, in the order that implementations share. A text buffer holds
        // kTextCapacity characters; answers are the length written (PutText writes safely).
        virtual int GetName(wchar_t* buffer) = 0;
        // The value as text, for editing and for finding the current list item. Default: none.
        virtual int GetValue(wchar_t* buffer);
        // An edited or chosen text; true when the value changed. Default: false.
        virtual bool SetValue(const wchar_t* text);
        // Bit 0 text editing, bit 1 drop-down list, bit 2 button; 0 a title row. Default 0.
        virtual int GetEditFlags();
        // Adds the choices of the drop-down list. Default: none.
        virtual void FillList(ListBox* list);
        virtual int GetChildCount();
        virtual Property* GetChild(int index);
        // Whether the row starts with its children hidden. Default false.
        virtual bool IsCollapsed();
        // The text shown in the value column. Default: GetValue.
        virtual int GetDisplayText(wchar_t* buffer);
        // Extra painting over the value cell (a colour swatch, for example). Default: none.
        virtual void PaintValue(HDC dc, const RECT* rect);

        // Copies text into a buffer of kTextCapacity characters, cut to kTextCapacity - 1,
        // zero-terminated; answers the count copied. A null text writes an empty text.
        static int PutText(wchar_t* buffer, const wchar_t* text);

    protected:
        Property() = default;
        ~Property() = default;
        Property(const Property&) = default;
        Property& operator=(const Property&) = default;
    };

    // Both fired with the grid as sender and the property in the place of the argument.
    EventHandler SelectedPropertyChanged;
    EventHandler PropertyValueChanged;

    PropertyGrid();
    ~PropertyGrid() override;

    // ---- operations of ui::Control replaced ----
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // "sys_Form", a visible tab-stop child window, no extended style.
    void GetCreateParams(CreateParams& params) override;
    // Lays out, then places the editors.
    void OnSize(int width, int height) override;
    void OnMouseDown(int button, int x, int y) override;
    void OnMouseUp(int button, int x, int y) override;
    void OnMouseMove(int keyState, int x, int y) override;
    void OnMouseWheel(int keyState, int delta, int x, int y) override;

    // ---- rows ----
    // Appends the property and, depth first, all its descendants as rows; lays out again
    // when the window exists.
    void AddProperty(Property* property);
    // Hides the editors and the scroll bar, closes the drop-down, forgets the selection and
    // every row (the properties themselves are not deleted), lays out again.
    void Clear();

    // ---- geometry ----
    // The splitter's x with the window's current client width.
    int SplitterX();
    // The row under a client point (-1: none); onExpander tells whether the point lies on
    // its expander box; valueRect gets its value cell. Either out pointer may be null.
    int RowAt(int x, int y, bool* onExpander, RECT* valueRect);
    // The value cell of a row (negative top when it is scrolled out above); -1 when the row
    // is hidden under a collapsed ancestor or does not exist, else the row.
    int GetRowRect(int row, RECT* valueRect);

    // ---- editing ----
    // Makes the row the selected one and shows its editors over the value rectangle;
    // nothing when it is selected already.
    void SelectRow(int row, const RECT& valueRect);
    // Hands the in-place text, when it was changed, to the selected property.
    void CommitEdit();

    // ---- read by callers and tests ----
    int RowCount() const { return static_cast<int>(rows_.size()); }
    // The selected row, or -1.
    int SelectedRow() const;
    Property* RowProperty(int row) const;
    // The colour a row's name is drawn in (0: the normal black).
    COLORREF RowNameColor(int row) const;
    bool IsRowCollapsed(int row) const;
    int FirstShownRow() const { return firstShownRow_; }
    int RowHeight() const { return rowHeight_; }
    int TextHeight() const { return textHeight_; }
    int SplitterShare() const { return share_; }
    TextBox& EditBox() { return textBox_; }
    Button& ValueButton() { return button_; }
    ListBox& ChoiceList() { return listBox_; }
    DropDownHolder& ChoiceHolder() { return holder_; }
    VScrollBar& VerticalBar() { return scrollBar_; }

private:
    // One row per property in the tree, in display order.
    struct Row {
        Property* property = nullptr; // not owned
        COLORREF nameColor = 0;       // 0: the normal black
        Row* parent = nullptr;        // none for a top-level property
        std::uint8_t collapsed = 0;
        int depth = 0;
    };

    // Appends the rows of a property and its descendants.
    void AddRows(Property* property, Row* parent, int depth);
    // No ancestor of the row is collapsed (its own flag does not count).
    bool IsRowVisible(const Row& row) const;
    int VisibleRowCount() const;
    // The row's position among the visible rows, or -1 when it is hidden.
    int VisiblePosition(const Row* row) const;
    int IndexOf(const Row* row) const;
    // Reads t and r from the grid's font on the given device context (null: a window DC).
    void ReadTextHeight(HDC dc);
    void Layout();
    void PlaceEditors();
    // The right end of the value column, R.
    int ValueRight();
    int ScrollBarWidth();
    // The row's indent o.
    int Indent(const Row& row) const;
    // The expander box of a row whose top is given.
    RECT ExpanderBox(const Row& row, int top) const;
    bool NearSplitter(int x);
    // The client area left of the scroll bar is repainted.
    void RepaintRows();

    // The pens, brush and fonts of one paint.
    struct PaintTools;
    void Paint(HDC dc, int width, int height);
    void PaintRow(HDC dc, const PaintTools& tools, const Row& row, int index, int top, int clientWidth);
    // shown: the rows drawn so far in this paint, the row's own place last.
    void PaintTreeLines(HDC dc, const PaintTools& tools, const std::vector<const Row*>& shown, int top);

    // Handlers bound to the parts.
    void OnScroll(Control* sender, SCROLLINFO* info);
    void OnEditKeyDown(Control* sender, KeyEventArgs* args);
    void OnButtonClick(Control* sender, void* args);
    void OnHolderLoad(Control* sender, void* args);
    void OnListDrawItem(Control* sender, DRAWITEMSTRUCT* item);
    void OnListChoice(Control* sender, void* index);
    // The request code with the bar's state: moves the view and the thumb.
    void ScrollBy(int request, const SCROLLINFO& info);
    // The selected property took a value: blue name and PropertyValueChanged.
    void ValueAccepted();

    std::vector<Property*> properties_;      // top-level, not owned
    std::vector<std::unique_ptr<Row>> rows_; // display order
    Row* selected_ = nullptr;
    int firstShownRow_ = 0; // visible rows scrolled out above the top
    int share_ = 50;        // the name column's share, percent
    int rowHeight_ = 0;     // r
    int textHeight_ = 0;    // t
    bool textChanged_ = false;
    bool committing_ = false; // a SetValue of CommitEdit is running
    TextBox textBox_;
    Button button_;
    ListBox listBox_;
    DropDownHolder holder_;
    VScrollBar scrollBar_;
    bool dragging_ = false;     // the splitter is being dragged
    bool dropDownOpen_ = false; // the value button opened the list
};

} // namespace ui
