// ui::TreeView: a tree over the standard "SysTreeView32" control, with item operations,
// check boxes (state images 1 unchecked, 2 checked), a scalable item height, selection
// colours that stay visible while the tree has no focus, and five handlers fed by the
// tree's reflected notices.
//
// Notices (OnNotify; "handled" ones answer at once and never reach the parent's WndProc):
//   NM_CUSTOMDRAW        selection colours while unfocused                 handled
//   TVN_SELCHANGINGW     Selecting; a cleared itemNew.hItem refuses (1)    only when refused
//   TVN_SELCHANGEDW      SelectionChanged                                  no
//   NM_CLICK             ItemClick, when the click hit exactly a label     no
//   TVN_ENDLABELEDITW    LabelEdited with the item record; the old label   no
//                        stays unless the handler sets the new text
//   TVN_ITEMCHANGEDW     ItemChanged; a cleared hItem answers 1            only then
#pragma once

#include <cstdint>
#include <string>

#include "tolvek/ui/control/control.h"

namespace ui {

class TreeView : public Control {
public:
    EventHandler Selecting;        // NMTREEVIEWW*; clearing itemNew.hItem cancels the change
    EventHandler SelectionChanged; // NMTREEVIEWW*
    EventHandler ItemClick;        // the item's handle in place of the pointer
    EventHandler LabelEdited;      // TVITEMW* (pszText null when the edit was cancelled)
    EventHandler ItemChanged;      // NMTVITEMCHANGE*

    TreeView();
    // Destroys the image list (when there is one).
    ~TreeView() override;

    // The synthetic WM_CREATE sets the image list and applies the item-height scale.
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void GetCreateParams(CreateParams& params) override;
    bool OnNotify(WPARAM wParam, NMHDR* header, LRESULT* result) override;

    // Appends an item under the parent (null: the top level); the images are set when 0 or
    // more, the data when not null. With TVS_CHECKBOXES the item starts checked.
    HTREEITEM InsertItem(HTREEITEM parent, const wchar_t* text, int image, int selectedImage, void* data);
    HTREEITEM GetSelectedItem();
    HTREEITEM GetParentItem(HTREEITEM item);
    HTREEITEM GetChildItem(HTREEITEM item);
    // Null for a null item, without asking the tree.
    HTREEITEM GetNextSiblingItem(HTREEITEM item);
    // Null for a null item or when the tree cannot answer.
    void* GetItemData(HTREEITEM item);
    void Expand(HTREEITEM item, bool expand);
    // True unless the state image is 1 (the empty box); no state image counts as checked.
    bool IsItemChecked(HTREEITEM item);
    void SetItemChecked(HTREEITEM item, bool checked);
    // Clears the state image: the item shows no check box.
    void RemoveItemCheckBox(HTREEITEM item);
    // The item at a client point or null; flags (may be null) receive the hit-test flags.
    HTREEITEM HitTest(int x, int y, UINT* flags);
    // |scale| capped at 2; 0 keeps the system's item height.
    void SetItemHeightScale(float scale);

    // ---- plug-ins' build only (tolvek/ui/plugin/) ----
    // The colours of selected items (0 keeps the default).
    void SetSelectionColors(COLORREF text, COLORREF back);
    // TVS_CHECKBOXES in the style the window is created with.
    void SetCheckBoxes(bool on);
    // The item becomes the selected one.
    void SelectItem(HTREEITEM item);
    // The item becomes the first visible one.
    void ScrollToItem(HTREEITEM item);
    // The item's whole text, however long; its length.
    int GetItemText(HTREEITEM item, std::wstring& text);
    // Nothing for a null item; a null text sets the empty text.
    void SetItemText(HTREEITEM item, const wchar_t* text);
    // Deletes every item.
    void Clear();
    // Deletes the item with its children; "err" for a null item.
    void DeleteItem(HTREEITEM item);
    // A new, empty image list of width x height images at the UI scale in place of the old
    // one, handed to the tree when its window exists.
    void SetImageSize(int width, int height);
    // The module's bitmap added at the image size, the mask colour transparent; its index,
    // -1 without an image list or a bitmap.
    int AddImage(HINSTANCE module, int resourceId, COLORREF mask);

protected:
    LRESULT CustomDraw(NMTVCUSTOMDRAW* draw);

    HIMAGELIST imageList_ = nullptr; // owned
    std::int32_t extraStyle_ = TVS_SHOWSELALWAYS;
    float itemHeightScale_ = 0.0f;
    COLORREF selectionTextColor_ = 0; // 0: none
    COLORREF selectionBackColor_ = 0; // 0: none
};

} // namespace ui
