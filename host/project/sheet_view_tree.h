// CViewTree: the tree of the sheet form's left pane. Its root "工程图纸" lists the project's
// sheets in the user's order; outside DWG files opened for viewing stand at the top level.
// A selected item's sheet is loaded on first showing into the DWG view control, which then
// owns it. Every change the order file "Directory.xml" must record counts in changeCount;
// closing the form writes that file.
#pragma once

#include <list>
#include <memory>
#include <string>

#include "platform/afx/tree_ctrl.h"
#include "tolvek/sys/dwgview/dwg_view_control.h"

class CStatusBar;

class CViewTree : public CTreeCtrl {
public:
    // One per tree item except the root; the item's data points to it.
    struct Item {
        std::int32_t isProjectSheet = 0;
        wchar_t path[260] = {};
        DwgViewControl::Sheet* drawing = nullptr; // owned by the view control
    };

    // Tree images: 1 a sheet, 2 an open folder (the root, and a network sheet the store did
    // not give).
    static constexpr int kSheetImage = 1;
    static constexpr int kFolderImage = 2;

    CViewTree() = default;
    ~CViewTree() override = default;

    // The root item, inserted at the end of the top level on first call.
    HTREEITEM ProjectRoot();
    // Adds an item for the path under parent (null: the top level): last for a project
    // sheet; first, and selected, for a file the user opened. A file the user opens that the
    // tree lists already (outside file or project sheet) is selected there instead, and its
    // item answered. Null when the path names no sheet.
    HTREEITEM AddSheet(const wchar_t* path, bool openedByUser, HTREEITEM parent);
    // The item (top level or under the root) of the same file: separators, "." and ".." and
    // letter case aside. Null when none.
    HTREEITEM FindFile(const wchar_t* path) const;
    // Shows the selected item's drawing in the control (loading it on first showing) and
    // its path in the status bar's first pane. A local file that is missing, or a drawing
    // the exchange library cannot read, is named to the user with the reason and its item
    // deleted.
    void ShowSelectedSheet(DwgViewControl* control, CStatusBar* statusBar);
    void DeleteSelectedSheet(DwgViewControl* control);
    void CloseSelectedFile(DwgViewControl* control);
    // Asks for a new name (proposal, else the old name) and renames the selected sheet.
    void RenameSelectedSheet(DwgViewControl* control, const wchar_t* proposal);
    void MoveSelectedUp();
    void MoveSelectedDown();
    // Records the order of the project's sheets in the open project's "Directory.xml" after
    // changes; the same into a given sheet folder.
    void WriteDirectory();
    void WriteDirectoryTo(const std::wstring& sheetFolder);

    int changeCount = 0;

    Item* ItemOf(HTREEITEM item) const;
    DwgViewControl* NameControl() const { return nameControl_; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void MoveSelected(bool up);
    void FreeDrawing(DwgViewControl* control, Item* item);
    // Frees the item's drawing and deletes its tree item.
    void DropUnreadable(DwgViewControl* control, HTREEITEM tree, Item* item);

    std::list<std::unique_ptr<Item>> items_;
    HTREEITEM root_ = nullptr;
    DwgViewControl* nameControl_ = nullptr;
};
