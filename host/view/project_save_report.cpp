#include "host/view/project_save_report.h"

#include "platform/dialogs/message_box.h"

void ProjectSaveReport::Failed(sys::SaveFailure failure) { failures_.push_back(std::move(failure)); }

std::wstring ProjectSaveReport::Text() const {
    if (failures_.empty()) return std::wstring();
    std::wstring out = sys::kSaveFailedHead;
    // The host's files by reason: on a full disk that is one reason for all of them.
    std::vector<bool> said(failures_.size(), false);
    for (std::size_t i = 0; i < failures_.size(); ++i) {
        if (said[i]) continue;
        out += (i == 0 ? L"\n" : L"\n\n") + failures_[i].reason;
        for (std::size_t j = i; j < failures_.size(); ++j) {
            if (said[j] || failures_[j].reason != failures_[i].reason) continue;
            out += L"\n" + failures_[j].path;
            said[j] = true;
        }
    }
    return out;
}

void ProjectSaveReport::Show(HWND owner) {
    const std::wstring text = Text();
    failures_.clear();
    if (text.empty()) return;
    MessageBoxW(owner, text.c_str(), L"保存文件", MB_ICONWARNING | MB_OK);
}
