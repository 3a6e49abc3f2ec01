// InPutFileNameDialog ("文件名称"): asks for a sheet's file name. Ends with the number of
// the button pressed: 1 "确定" (the trimmed text kept), 2 "取消", 3 "提取名称" (pick the
// name from the drawing).
#pragma once

#include <string>

#include "platform/windows.h"

class InPutFileNameDialog {
public:
    enum : int { IDD = 340, kEdit = 1000, kPickName = 3 };

    InPutFileNameDialog(HWND parent, const wchar_t* initialText);
    // Through SheetServiceLinks().askSheetName when set (tests), else the dialog itself.
    int DoModal();
    const std::wstring& Text() const { return text_; }

private:
    static INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    int RunDialog();

    HWND parent_;
    std::wstring text_;
};
