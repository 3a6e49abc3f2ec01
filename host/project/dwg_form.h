// DwgForm ("图纸管理"): the host-wide drawing-sheet form, a resizable modeless window with
// the sheet tree on the left, the DWG viewer on the right and a status bar with the shown
// sheet's path and the "加速" check box (the viewer's display lists, kept in the profile as
// "SYS"/"Expedite"). One form exists for the run; its window is made on first showing and
// destroyed when a project is opened or created, so that the next showing lists the new
// project's sheets.
#pragma once

#include <memory>

#include "host/view/splitter_window.h"
#include "platform/afx/status_bar.h"
#include "platform/afx/wnd.h"
#include "tolvek/sys/dwgview/dwg_view.h"

class CFileView;

class DwgForm : public CWnd {
public:
    // The status bar: one pane (the shown sheet's path) and the "加速" check box.
    class StatusBar : public CStatusBar {
    public:
        HWND checkBox = nullptr;
        CFileView* fileView = nullptr;

    protected:
        BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    };

    static constexpr int kStatusHeight = 40;

    DwgForm();
    ~DwgForm() override;

    // Makes the window (owned by owner) when there is none; false when it could not be made.
    bool CreateForm(CWnd* owner);

    afx_msg int OnCreate(LPCREATESTRUCTW lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    // Writes the sheet order, then hides the window (it is kept).
    afx_msg void OnClose();
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CFileView* FileView() const { return fileView_.get(); }
    // The bar between the sheet list and the viewer, which the user drags.
    CSplitter& Splitter() { return splitter_; }
    DwgView& View() { return view_; }
    StatusBar& Status() { return statusBar_; }

    DECLARE_MESSAGE_MAP()

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    StatusBar statusBar_;
    CSplitter splitter_;
    std::unique_ptr<CFileView> fileView_;
    DwgView view_;
    HWND owner_ = nullptr;
};

// The one form of the run.
DwgForm& TheDwgForm();
// Makes the form's window when there is none, then shows it normally.
void ShowSheetForm(CWnd* parent);
// Closes the form as the user does (the order of the sheets reaches the project being left),
// then destroys its window; nothing when there is none.
void DestroySheetForm();

// The profile's "SYS"/"Expedite" (1 when absent).
int ReadExpediteSetting();
void WriteExpediteSetting(int value);
