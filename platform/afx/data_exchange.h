// Moving values between a dialog's members and its controls: DoDataExchange calls the DDX_
// routines, which load the controls (m_bSaveAndValidate FALSE) or read them back (TRUE), and
// the DDV_ routines, which check what was read. A value that cannot be read or does not pass
// is told to the user, its control gets the focus and the exchange stops (UpdateData answers
// FALSE); members read before it keep their new values.
#pragma once

#include <string>

#include "platform/types.h"

class CWnd;

class PLATFORM_API CDataExchange {
public:
    // Thrown by Fail through DoDataExchange up to UpdateData, which answers FALSE.
    struct Failed {};

    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    // The control nIDC of the dialog; it becomes the one a later failure focuses. A missing
    // control is a fault of the dialog's code, and fails the exchange.
    HWND PrepareCtrl(int nIDC);
    // The same for an edit box, whose text is selected on a failure.
    HWND PrepareEditCtrl(int nIDC);
    // Focuses the control last prepared and stops the exchange.
    [[noreturn]] void Fail();
    // The control prepared last (null before the first).
    HWND LastControl() const { return m_hWndLastControl; }

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;

private:
    HWND m_hWndLastControl = nullptr;
    bool m_bEditLastControl = false;
};

// The control becomes the object's window (subclassed) on the first exchange.
PLATFORM_API void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

// Edit boxes. Numbers are read as whole texts in decimal, blanks around them allowed.
PLATFORM_API void DDX_Text(CDataExchange* pDX, int nIDC, std::wstring& value);
PLATFORM_API void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
PLATFORM_API void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);
PLATFORM_API void DDX_Text(CDataExchange* pDX, int nIDC, double& value);

// A check box's state: 0 unchecked, 1 checked, 2 indeterminate.
PLATFORM_API void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// A group of radio buttons starting at nIDC (the first of its group): the index of the one
// checked, -1 for none.
PLATFORM_API void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
// The selected item's index of a combo box or a list box, -1 for none.
PLATFORM_API void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
PLATFORM_API void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index);

// Checks of the value just read; they do nothing while the controls are loaded.
PLATFORM_API void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
PLATFORM_API void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal);
PLATFORM_API void DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minVal, double maxVal);
// Loading sets the edit box's limit; reading fails on a longer text.
PLATFORM_API void DDV_MaxChars(CDataExchange* pDX, const std::wstring& value, int nChars);
