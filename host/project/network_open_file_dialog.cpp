/*
 * Opens a network project by turning its location into the path of its header file and handing
 * that to the open_ callback. A typed location is first parsed and the store asked for the
 * header's time stamp, so a wrong address or missing project is reported here. A location picked
 * from the history skips both steps and goes straight to the callback.
 */
#include "host/project/network_open_file_dialog.h"

#include <cwctype>
#include <vector>

#include "host/project/network_failure_message.h"
#include "host/project/network_history.h"
#include "platform/windows.h"
#include "tolvek/sys/net/network_failure.h"
#include "tolvek/sys/net/network_file_time.h"
#include "tolvek/sys/net/network_path.h"

namespace {

// Text of nothing but white space comes back empty, since the second loop stops at first.
std::wstring Trimmed(const std::wstring& text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && std::iswspace(text[first]))
        ++first;
    while (last > first && std::iswspace(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

// A location without any separator is its own name.
std::wstring NameOf(const std::wstring& location) {
    const std::size_t separator = location.find_last_of(L"\\/");
    return separator == std::wstring::npos ? location : location.substr(separator + 1);
}

} // namespace

// For "IP:\host:83\A\B" and remoteStart 12, the index of A, header is "IP:\host:83\A\B\B.zaz" and
// remoteHeader is "\A\B\B.zaz".
NetworkProjectPaths NetworkProjectHeader(const std::wstring& location, int remoteStart) {
    const std::wstring name = NameOf(location);
    NetworkProjectPaths paths;
    paths.header = location + L"\\" + name + L".zaz";
    // The whole remote part, so that a project below other folders is asked for where it
    // is; for a project at the top this is the separator, the name, "\", the name, ".zaz".
    const std::size_t start = remoteStart > 0 ? static_cast<std::size_t>(remoteStart) : 0;
    // substr throws when its start lies beyond the end, so the start is held to the length of the
    // location.
    paths.remoteHeader = L"\\" + location.substr(std::min(start, location.size())) + L"\\" + name + L".zaz";
    return paths;
}

NetworkOpenFileDialog::NetworkOpenFileDialog(CWnd* parent, std::function<bool(const wchar_t*)> open)
    : CDialogEx(IDD, parent), open_(std::move(open)) {}

BOOL NetworkOpenFileDialog::OnInitDialog() {
    SetDlgItemText(kPathEdit, kExampleLocation);
    std::vector<std::wstring> history;
    ReadNetworkHistory(history);
    for (const std::wstring& entry : history)
        SendDlgItemMessage(kHistoryList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
    return CDialogEx::OnInitDialog();
}

void NetworkOpenFileDialog::OpenTypedLocation() {
    const std::wstring text = Trimmed(GetDlgItemText(kPathEdit));
    std::uint32_t address = 0;
    std::uint16_t port = 0;
    // The result is 0 for text that is not a network path, otherwise the index at which the remote
    // part starts.
    const int k = sys::ParseNetworkPath(text.c_str(), address, port);
    if (k == 0) {
        ::MessageBoxW(m_hWnd, L"IP地址错误！", L"错误", MB_OK);
        return;
    }
    const NetworkProjectPaths paths = NetworkProjectHeader(text, k);
    // A time stamp of 0 means that none was obtained; the reason is then read from
    // LastNetworkFailure before any other request can replace it.
    if (sys::QueryNetworkFileTime(address, port, paths.remoteHeader.c_str()) != 0) {
        if (open_) open_(paths.header.c_str());
        return;
    }
    // Only a store that answered can say that the project is not there.
    const sys::NetworkFailure why = sys::LastNetworkFailure();
    if (why == sys::NetworkFailure::kMissing)
        ::MessageBoxW(m_hWnd, L"工程不存在！", L"错误", MB_OK);
    else
        ::MessageBoxW(m_hWnd,
                      NetworkFailureMessage(IsConnectionFailure(why) ? L"服务器连接失败！" : L"打开工程失败！",
                                            paths.header, why)
                          .c_str(),
                      L"错误", MB_OK);
}

BOOL NetworkOpenFileDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The OK click goes on to the base class whether or not the project was opened, while the
    // list's double click ends here.
    if (LOWORD(wParam) == IDOK && HIWORD(wParam) == BN_CLICKED) OpenTypedLocation();
    if (LOWORD(wParam) == kHistoryList && HIWORD(wParam) == LBN_DBLCLK) {
        OnListDblClk();
        return TRUE;
    }
    return CDialogEx::OnCommand(wParam, lParam);
}

void NetworkOpenFileDialog::OnListDblClk() {
    const auto selected = static_cast<int>(SendDlgItemMessage(kHistoryList, LB_GETCURSEL));
    // LB_GETCURSEL gives -1 when nothing is selected.
    if (selected < 0) return;
    const auto length =
        static_cast<int>(SendDlgItemMessage(kHistoryList, LB_GETTEXTLEN, static_cast<WPARAM>(selected)));
    if (length <= 0) return;
    // LB_GETTEXTLEN leaves out the terminating null that LB_GETTEXT writes, so the buffer is one
    // longer and is cut back afterwards.
    std::wstring entry(static_cast<std::size_t>(length) + 1, L'\0');
    SendDlgItemMessage(kHistoryList, LB_GETTEXT, static_cast<WPARAM>(selected),
                       reinterpret_cast<LPARAM>(entry.data()));
    entry.resize(static_cast<std::size_t>(length));
    // Only header is used here, so the remote start can be 0.
    const std::wstring header = NetworkProjectHeader(entry, 0).header;
    EndDialog(0);
    if (open_) open_(header.c_str());
}
