// ui::ToolBar: the owner-drawn command bar at the top of a plug-in form. It lays out, paints
// and hit-tests a row of items itself: buttons (an image of the image strip and/or a text),
// check boxes, text boxes edited in place, combo boxes with a drop-down list, separators.
//
// Index: items (tool_bar_items.cpp: measuring, painting, mouse) - the bar
// (tool_bar.cpp: adding, layout, hit test, window messages) - editing, the drop-down list and
// the tooltip (tool_bar_editing.cpp).
//
// Handlers fire as handler(the toolbar, argument): click, checked-changed and selection with
// the item, text-changed with a TextChangedArgs. Sizes are pixels at 96 dots per inch,
// multiplied by ui::UiScale.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/windows.h"
#include "tolvek/ui/control/control.h"
#include "tolvek/ui/widgets/drop_down_holder.h"
#include "tolvek/ui/widgets/list_box.h"
#include "tolvek/ui/widgets/popup_menu.h"

namespace ui {

class ToolBar : public Control {
public:
    class ToolBarItem {
    public:
        explicit ToolBarItem(ToolBar* owner) : owner_(owner) {}
        virtual ~ToolBarItem();
        ToolBarItem(const ToolBarItem&) = delete;
        ToolBarItem& operator=(const ToolBarItem&) = delete;

        // Slots 1-6; no-ops here.
        virtual void SetText(const wchar_t* text);
        // With the toolbar's font selected into dc.
        virtual void Measure(HDC dc, int* width, int* height);
        virtual void Paint(Gdiplus::Graphics& graphics, HDC dc);
        virtual void OnMouseDown(int x, int y);
        virtual void OnMouseUp();
        virtual void ChangeText(const wchar_t* text);

        // A copy; empty or null clears it.
        void SetTip(const wchar_t* text);
        const std::wstring& Tip() const { return tip_; }
        const RECT& Bounds() const { return bounds_; }
        ToolBar* Owner() const { return owner_; }

    protected:
        friend class ToolBar;
        ToolBar* owner_;
        RECT bounds_{};
        std::wstring tip_;
    };

    class ToolBarButton : public ToolBarItem {
    public:
        EventHandler Click;

        ToolBarButton(ToolBar* owner, const wchar_t* text, int imageIndex, int placement);
        void Measure(HDC dc, int* width, int* height) override;
        void Paint(Gdiplus::Graphics& graphics, HDC dc) override;
        void OnMouseDown(int x, int y) override;
        void OnMouseUp() override;
        // Slot 7: the strip cell of the image index.
        virtual void DrawImage(Gdiplus::Graphics& graphics, const Gdiplus::Rect& rect);

        bool IsPressed() const { return pressed_; }
        int ImageIndex() const { return imageIndex_; }
        int Placement() const { return placement_; }

    protected:
        // The image box: the image size and 4 more, at least 22, scaled.
        void BoxSize(int* width, int* height) const;
        // Not copied: the caller keeps it alive as long as the toolbar.
        const wchar_t* text_;
        int imageIndex_;
        // Bits 0-1 layout (0 and 3 image only, 1 image and text, 2 text only), bits 2-3 text
        // position (0 right, 1 below, 2 left, 3 above).
        int placement_;
        bool pressed_ = false;
    };

    class ToolBarCheckBox : public ToolBarButton {
    public:
        EventHandler CheckedChanged;

        ToolBarCheckBox(ToolBar* owner, const wchar_t* text, bool checked, int placement);
        void OnMouseUp() override;
        // The check mark box.
        void DrawImage(Gdiplus::Graphics& graphics, const Gdiplus::Rect& rect) override;

        bool IsChecked() const { return checked_; }
        // Repaints when the state changes; fires nothing.
        void SetChecked(bool checked);

    private:
        bool checked_;
    };

    struct TextChangedArgs {
        ToolBarItem* item;
        const wchar_t* previous;
    };

    class ToolBarTextBox : public ToolBarItem {
    public:
        EventHandler TextChanged; // TextChangedArgs*

        ToolBarTextBox(ToolBar* owner, const wchar_t* label, int width, int alignment);
        // Stores a different text and repaints; fires nothing.
        void SetText(const wchar_t* text) override;
        void Measure(HDC dc, int* width, int* height) override;
        void Paint(Gdiplus::Graphics& graphics, HDC dc) override;
        void OnMouseDown(int x, int y) override;
        // A different text is stored and TextChanged fired; the toolbar repaints unless the
        // handler changed the text again.
        void ChangeText(const wchar_t* text) override;

        const std::wstring& Text() const { return text_; }
        // Copies the text, cut to capacity - 1 characters, and ends it with a zero; the
        // number of characters copied (0 and nothing written without room).
        int GetText(wchar_t* buffer, int capacity) const;
        int Alignment() const { return alignment_; }

    protected:
        // The field (beside the label), vertically centred in the item.
        RECT Field() const;
        // Paints the white field with its outline and the text up to textRight.
        void PaintField(Gdiplus::Graphics& graphics, HDC dc, bool hot, int textRight);

        const wchar_t* label_; // not copied
        std::wstring text_;
        int width_;           // unscaled
        int labelWidth_ = 0;  // by Measure
        int fieldHeight_ = 0; // by Measure
        int alignment_;       // 0 left, 1 centre, 2 right
    };

    class ToolBarComboBox : public ToolBarTextBox {
    public:
        EventHandler SelectionChanged; // the item

        ToolBarComboBox(ToolBar* owner, const wchar_t* label, int width, bool editable, int alignment);
        void Measure(HDC dc, int* width, int* height) override;
        void Paint(Gdiplus::Graphics& graphics, HDC dc) override;
        void OnMouseDown(int x, int y) override;
        void OnMouseUp() override;

        // Null empties the list; otherwise each line (split at line feeds, the first 65535
        // characters scanned) with its leading spaces removed; empty and all-space lines
        // are skipped.
        void AddItem(const wchar_t* text);
        // The item's text, or empty for an index out of range; no event, no repaint.
        void SetSelectedIndex(int index);
        // The first item equal to the text, -1 when none.
        int FindText() const;
        const std::vector<std::wstring>& Items() const { return items_; }
        bool IsPressed() const { return pressed_; }
        void SetListItemHeight(int height) { listItemHeight_ = height; }
        // A drop-down of the caller's to show instead of the toolbar's list (not owned).
        void SetCustomDropDown(DropDownHolder* dropDown) { customDropDown_ = dropDown; }
        // A control of the caller's (not owned) shown in the toolbar's drop-down window in
        // place of the item list, at its own size (the field's width and the list's height
        // where it has none); null restores the list.
        void SetDropDownControl(Control* control) { dropDownControl_ = control; }
        Control* DropDownControl() const { return dropDownControl_; }

    private:
        friend class ToolBar;
        std::vector<std::wstring> items_;
        bool editable_;
        int listItemHeight_ = 0;
        DropDownHolder* customDropDown_ = nullptr;
        Control* dropDownControl_ = nullptr;
        bool pressed_ = false;
    };

    // A button with a small arrow that opens its pop-up menu; the form fills the menu and
    // takes its commands.
    class ToolBarDropDownButton : public ToolBarItem {
    public:
        ToolBarDropDownButton(ToolBar* owner, const wchar_t* text, int imageIndex);
        // The image cell (the image size, at least 22, scaled), the arrow (12, scaled) and,
        // with a text, 3 more and the text.
        void Measure(HDC dc, int* width, int* height) override;
        void Paint(Gdiplus::Graphics& graphics, HDC dc) override;
        // Shows the menu at the item's lower left corner.
        void OnMouseDown(int x, int y) override;

        PopupMenu& Items() { return menu_; }
        int ImageIndex() const { return imageIndex_; }

    private:
        const wchar_t* text_; // not copied
        int imageIndex_;
        PopupMenu menu_;
    };

    class ToolBarSeparator : public ToolBarItem {
    public:
        using ToolBarItem::ToolBarItem;
        void Measure(HDC dc, int* width, int* height) override;
        void Paint(Gdiplus::Graphics& graphics, HDC dc) override;
    };

    // The pop-up that holds the list of combo boxes.
    class ToolBarDropDown : public DropDownHolder {
    public:
        // Makes the control the window's one content (the others are taken out).
        void SetContent(Control* content);
    };

    static constexpr int kEditorId = 0x58;

    // A command of a drop-down button's menu: the item id (not a pointer) as the argument.
    EventHandler DropDownItemClicked;

    ToolBar();
    ~ToolBar() override;

    // Each clamped to 16..64.
    void SetImageSize(int width, int height);
    // Replaces the strip by the module's bitmap resource; a resource that cannot be loaded
    // leaves no strip.
    void LoadImageStrip(HINSTANCE instance, int resourceId, int cellWidth, int cellHeight, COLORREF colorKey);
    // An empty text means none; the text is not copied.
    ToolBarButton* AddButton(const wchar_t* text, const EventHandler& click, int imageIndex, int layout,
                             int textPosition);
    ToolBarCheckBox* AddCheckBox(const wchar_t* text, bool checked, int layout, int textPosition);
    ToolBarTextBox* AddTextBox(const wchar_t* label, int width, int alignment);
    // The same with its text (copied; null is the empty text).
    ToolBarTextBox* AddTextBox(const wchar_t* label, const wchar_t* text, int width, int alignment);
    ToolBarComboBox* AddComboBox(const wchar_t* label, int width, bool editable, int alignment);
    // An empty text means none; the text is not copied.
    ToolBarDropDownButton* AddDropDownButton(const wchar_t* text, int imageIndex);
    void AddSeparator();
    // Lays out and takes the parent's client width at (0, 0); the bar height, 0 without a
    // parent window.
    int LayoutInParent();

    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // ---- state, for painting and tests ----
    const std::vector<std::unique_ptr<ToolBarItem>>& Items() const { return items_; }
    ToolBarItem* HotItem() const { return hot_; }
    ToolBarItem* PressedItem() const { return pressed_; }
    int BarHeight() const { return barHeight_; }
    void GetImageSize(int* width, int* height) const;
    HWND Editor() const { return editor_; }
    HWND TooltipWindow() const { return tooltip_; }
    bool TipArmed() const { return tipArmed_; }
    ListBox& DropDownList() { return listBox_; }
    ToolBarDropDown& DropDown() { return dropDown_; }
    // The item at the client point, or null.
    ToolBarItem* HitTest(int x, int y) const;
    // Lays the items out with the font selected into dc (the screen's when null).
    void Layout(HDC dc);
    // Paints the whole bar into dc (client size width x height).
    void PaintBar(HDC dc, int width, int height);

private:
    friend class ToolBarItem;
    friend class ToolBarButton;
    friend class ToolBarTextBox;
    friend class ToolBarComboBox;
    friend class ToolBarDropDownButton;

    static int Scaled(int n);
    HFONT Font(HDC dc);
    // Opens the in-place editor over rect (client coordinates) with the item's text.
    void OpenEditor(ToolBarTextBox* item, const RECT& rect);
    // Hides a visible editor and hands its text to the pressed item.
    void EndEdit();
    void OpenDropDown(ToolBarComboBox* combo, int fieldLeft, int fieldTop, int fieldWidth, int itemHeight);
    void OnListChoice(Control* sender, void* index);
    void OnDropDownClosed(Control* sender, void* result);
    void OnDropDownLoad(Control* sender, void* args);
    void ShowTip(ToolBarItem* item);
    void HideTip();

    std::vector<std::unique_ptr<ToolBarItem>> items_;
    int imageWidth_ = 16;
    int imageHeight_ = 16;
    int cellWidth_ = 16;
    int cellHeight_ = 16;
    COLORREF colorKey_ = 0;
    std::unique_ptr<Gdiplus::Bitmap> strip_;
    HFONT ownFont_ = nullptr;
    HWND editor_ = nullptr;
    ToolBarItem* hot_ = nullptr;
    ToolBarItem* pressed_ = nullptr;
    bool tipArmed_ = false;
    ListBox listBox_;
    ToolBarDropDown dropDown_;
    HWND tooltip_ = nullptr;
    int barHeight_ = 0;
    // The height of "A" in the toolbar's font, from the last layout.
    int letterHeight_ = 0;
};

// The arrow glyph of a drop-down button: a triangle pointing down, half the rectangle's
// width across, centred in the rectangle.
void DrawDropDownArrow(Gdiplus::Graphics& graphics, const RECT& rect);

} // namespace ui
