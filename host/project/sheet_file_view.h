// CFileView: the left pane of the sheet form: a small toolbar (open an outside DWG file, cut
// a part of the shown sheet into a new sheet) above the sheet tree. It answers the DWG view
// control's cut tool: WM_USER+1 asks for the new sheet's name, WM_USER+2 hands over the
// objects to write as that sheet.
#pragma once

#include <memory>

#include "host/project/sheet_view_tree.h"
#include "platform/afx/tool_bar.h"
#include "platform/afx/wnd.h"

class CStatusBar;
class CImageList;

class CFileViewToolBar : public CMFCToolBar {
public:
    // The pane's commands go to the pane itself, never through the frame.
    CFileViewToolBar() = default;
};

class CFileView : public CWnd {
public:
    enum : UINT {
        ID_OPEN_DWG_FILE = 32839,
        ID_CUT_SHEET = 32840,
        ID_DELETE_SHEET = 32841,
        ID_RENAME_SHEET = 32842,
        ID_CLOSE_DWG_FILE = 32843,
        ID_MOVE_SHEET_UP = 32858,
        ID_MOVE_SHEET_DOWN = 32859,
    };
    static constexpr UINT kTreeId = 4;

    CFileView();
    ~CFileView() override;

    // A child pane of parent with its toolbar and tree, filled with the open project's sheets.
    BOOL CreatePane(CWnd* parent, const RECT& rect, UINT id);

    void SetViewControl(DwgViewControl* control) { control_ = control; }
    void SetStatusBar(CStatusBar* statusBar) { statusBar_ = statusBar; }
    DwgViewControl* ViewControl() const { return control_; }
    CViewTree& Tree() { return tree_; }

    afx_msg int OnCreate(LPCREATESTRUCTW lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg void OnOpenDwgFile();
    afx_msg void OnCutSheet();
    afx_msg void OnDeleteSheet();
    afx_msg void OnRenameSheet();
    afx_msg void OnCloseDwgFile();
    afx_msg void OnMoveSheetUp();
    afx_msg void OnMoveSheetDown();
    // WM_USER+1: wParam the 256-character name buffer. 1: the buffer holds the new sheet's
    // full path; 2: cancelled or no name; 3: pick the name from the drawing.
    afx_msg LRESULT OnQuerySheetName(WPARAM wParam, LPARAM lParam);
    // WM_USER+2: wParam the path from WM_USER+1, lParam the control's list of copies.
    afx_msg LRESULT OnSaveSheet(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    CFileViewToolBar toolBar_;
    CViewTree tree_;
    std::unique_ptr<CImageList> images_;
    DwgViewControl* control_ = nullptr;
    CStatusBar* statusBar_ = nullptr;
};
