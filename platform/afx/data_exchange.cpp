// The data-exchange routines over the layer's controls.
#include "platform/afx/data_exchange.h"

#include <cerrno>
#include <cstdarg>
#include <climits>
#include <cmath>
#include <cwchar>
#include <cwctype>

#include "platform/afx/message_box.h"
#include "platform/afx/wnd.h"
#include "platform/windows.h"

namespace {

std::wstring TextOf(HWND hWnd) {
    const int length = GetWindowTextLengthW(hWnd);
    std::wstring text(static_cast<size_t>(length > 0 ? length : 0) + 1, L'\0');
    const int got = GetWindowTextW(hWnd, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<size_t>(got > 0 ? got : 0));
    return text;
}

// True when only blanks follow end.
bool OnlyBlanksFrom(const wchar_t* end) {
    while (*end && std::iswspace(static_cast<wint_t>(*end))) ++end;
    return *end == L'\0';
}

bool ParseLong(const std::wstring& text, long long& out) {
    const wchar_t* begin = text.c_str();
    while (*begin && std::iswspace(static_cast<wint_t>(*begin))) ++begin;
    if (!*begin) return false;
    wchar_t* end = nullptr;
    errno = 0;
    const long long v = std::wcstoll(begin, &end, 10);
    if (end == begin || errno == ERANGE || !OnlyBlanksFrom(end)) return false;
    out = v;
    return true;
}

bool ParseDouble(const std::wstring& text, double& out) {
    const wchar_t* begin = text.c_str();
    while (*begin && std::iswspace(static_cast<wint_t>(*begin))) ++begin;
    if (!*begin) return false;
    wchar_t* end = nullptr;
    errno = 0;
    const double v = std::wcstod(begin, &end);
    if (end == begin || errno == ERANGE || !OnlyBlanksFrom(end) || !std::isfinite(v)) return false;
    out = v;
    return true;
}

std::wstring Format(const wchar_t* format, ...) {
    wchar_t buffer[256];
    va_list args;
    va_start(args, format);
    const int n = std::vswprintf(buffer, 256, format, args);
    va_end(args);
    return n < 0 ? std::wstring() : std::wstring(buffer, static_cast<size_t>(n));
}

[[noreturn]] void FailWith(CDataExchange* pDX, const std::wstring& message) {
    AfxMessageBox(message.c_str(), MB_ICONEXCLAMATION);
    pDX->Fail();
}

bool IsRadio(HWND hWnd) {
    return (SendMessageW(hWnd, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) != 0;
}

} // namespace

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

HWND CDataExchange::PrepareCtrl(int nIDC) {
    HWND hWnd = m_pDlgWnd ? ::GetDlgItem(m_pDlgWnd->GetSafeHwnd(), nIDC) : nullptr;
    if (!hWnd) throw Failed{};
    m_hWndLastControl = hWnd;
    m_bEditLastControl = false;
    return hWnd;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC) {
    HWND hWnd = PrepareCtrl(nIDC);
    m_bEditLastControl = true;
    return hWnd;
}

void CDataExchange::Fail() {
    if (m_hWndLastControl && ::IsWindow(m_hWndLastControl)) {
        if (m_pDlgWnd && m_pDlgWnd->GetSafeHwnd())
            ::SendMessageW(m_pDlgWnd->GetSafeHwnd(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(m_hWndLastControl),
                           TRUE);
        if (::GetFocus() != m_hWndLastControl) ::SetFocus(m_hWndLastControl);
        if (m_bEditLastControl) ::SendMessageW(m_hWndLastControl, EM_SETSEL, 0, -1);
    }
    throw Failed{};
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    if (rControl.GetSafeHwnd()) return;
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (!rControl.SubclassWindow(hWnd)) pDX->Fail();
}

void DDX_Text(CDataExchange* pDX, int nIDC, std::wstring& value) {
    HWND hWnd = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = TextOf(hWnd);
    else
        SetWindowTextW(hWnd, value.c_str());
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) {
    HWND hWnd = pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        SetWindowTextW(hWnd, std::to_wstring(value).c_str());
        return;
    }
    long long v = 0;
    if (!ParseLong(TextOf(hWnd), v) || v < INT_MIN || v > INT_MAX) FailWith(pDX, L"请输入一个整数。");
    value = static_cast<int>(v);
}

void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value) {
    HWND hWnd = pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        SetWindowTextW(hWnd, std::to_wstring(value).c_str());
        return;
    }
    long long v = 0;
    if (!ParseLong(TextOf(hWnd), v) || v < 0 || v > UINT_MAX) FailWith(pDX, L"请输入一个正整数。");
    value = static_cast<UINT>(v);
}

void DDX_Text(CDataExchange* pDX, int nIDC, double& value) {
    HWND hWnd = pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        SetWindowTextW(hWnd, Format(L"%.15g", value).c_str());
        return;
    }
    double v = 0;
    if (!ParseDouble(TextOf(hWnd), v)) FailWith(pDX, L"请输入一个数。");
    value = v;
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = static_cast<int>(SendMessageW(hWnd, BM_GETCHECK, 0, 0));
    else
        SendMessageW(hWnd, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
    HWND first = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) value = -1;
    // The group runs from nIDC up to the next control that starts a group.
    int index = 0;
    for (HWND hWnd = first; hWnd; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
        if (hWnd != first && (::GetWindowLongW(hWnd, GWL_STYLE) & WS_GROUP)) break;
        if (!IsRadio(hWnd)) continue;
        if (pDX->m_bSaveAndValidate) {
            if (SendMessageW(hWnd, BM_GETCHECK, 0, 0) == BST_CHECKED && value < 0) value = index;
        } else {
            SendMessageW(hWnd, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
        }
        ++index;
    }
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index) {
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(SendMessageW(hWnd, CB_GETCURSEL, 0, 0));
    else
        SendMessageW(hWnd, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index) {
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(SendMessageW(hWnd, LB_GETCURSEL, 0, 0));
    else
        SendMessageW(hWnd, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) {
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal)) return;
    FailWith(pDX, Format(L"请输入 %d 到 %d 之间的整数。", minVal, maxVal));
}

void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal) {
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal)) return;
    FailWith(pDX, Format(L"请输入 %u 到 %u 之间的整数。", minVal, maxVal));
}

void DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minVal, double maxVal) {
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal)) return;
    FailWith(pDX, Format(L"请输入 %.15g 到 %.15g 之间的数。", minVal, maxVal));
}

void DDV_MaxChars(CDataExchange* pDX, const std::wstring& value, int nChars) {
    if (!pDX->m_bSaveAndValidate) {
        // The edit box prepared last is the one the text belongs to.
        if (HWND edit = pDX->LastControl()) SendMessageW(edit, EM_LIMITTEXT, static_cast<WPARAM>(nChars), 0);
        return;
    }
    if (static_cast<long long>(value.size()) <= nChars) return;
    FailWith(pDX, Format(L"最多输入 %d 个字符。", nChars));
}
