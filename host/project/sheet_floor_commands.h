// The floor list's sheet commands: choose the sheet that lies under the current floor
// ("打开图纸"), reload it ("刷新图纸"), open it in the user's DWG program ("编辑图纸"); and
// the list dialog "打开图纸" (OpenDWGDlg) that the first one shows.
#pragma once

#include <string>
#include <vector>

#include "platform/windows.h"

class OpenDWGDlg {
public:
    enum : int { IDD = 341, kList = 1004 };

    // chosen: the file name to preselect (compared without case).
    OpenDWGDlg(HWND parent, std::wstring chosen);
    // IDOK with Chosen() the chosen file name, or IDCANCEL.
    int DoModal();
    const std::wstring& Chosen() const { return chosen_; }

    // The file names (the text after the last separator) of the paths, and the index of the
    // first equal to chosen without case (-1 for none).
    static std::vector<std::wstring> FileNames(const std::vector<std::wstring>& paths);
    static int Preselection(const std::vector<std::wstring>& names, const std::wstring& chosen);
    // Whether the cursor lies on the list's selected entry: a double click below the last
    // entry, or on an entry that is not the selected one, chooses nothing.
    static bool CursorOnSelectedEntry(HWND list);

private:
    static INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

    HWND parent_;
    std::wstring chosen_;
    // The list's font while the dialog is up (the list only borrows it).
    HFONT listFont_ = nullptr;
};

// Command ids of the floor list.
enum : UINT { ID_FLOOR_OPEN_SHEET = 32838, ID_FLOOR_EDIT_SHEET = 32860, ID_FLOOR_REFRESH_SHEET = 32861 };

// owner: the window the dialogs and messages belong to.
void OpenFloorSheet(HWND owner);
void RefreshFloorSheet(HWND owner);
void EditFloorSheet(HWND owner);
