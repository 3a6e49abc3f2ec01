// "从网络打开": opens a project from a location on the network store, typed in or picked
// from the recently opened network projects.
#pragma once

#include <functional>
#include <string>

#include "platform/afx/dialog_ex.h"

// The header of the project at a network location "IP:\<server>:<port>\...\<name>":
// header = location + "\" + name + ".zaz"; remoteHeader = what the store's time query is
// asked for: "\" + the remote part + "\" + name + ".zaz".
struct NetworkProjectPaths {
    std::wstring header;
    std::wstring remoteHeader;
};
NetworkProjectPaths NetworkProjectHeader(const std::wstring& location, int remoteStart);

class NetworkOpenFileDialog : public CDialogEx {
public:
    enum : UINT { IDD = 369 };
    enum : int { kPathEdit = 1000, kHistoryList = 1004 };

    // open: the active view's project opening (CADView::OpenProject) for a header path.
    NetworkOpenFileDialog(CWnd* parent, std::function<bool(const wchar_t*)> open);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnListDblClk();

    // The example location shown in the edit box.
    static constexpr wchar_t kExampleLocation[] = L"IP:\\192.168.1.100:83\\新工程";

private:
    // The OK button: opens the typed location when the store knows its header.
    void OpenTypedLocation();

    std::function<bool(const wchar_t*)> open_;
};
