#include "host/view/project_save_report.h"

#include <thread>

#include "platform/dialogs/message_box.h"
#include "platform/kernel/error.h"

namespace {

// The report open on the UI thread, and that thread: boxes of other threads are not the
// save's.
ProjectSaveReport* openReport = nullptr;
std::thread::id openThread;

constexpr wchar_t kUnchanged[] = L"未写入的文件均保持原样。";

} // namespace

ProjectSaveReport::ProjectSaveReport() {
    if (openReport != nullptr) return;
    openReport = this;
    openThread = std::this_thread::get_id();
    open_ = true;
}

ProjectSaveReport::~ProjectSaveReport() {
    if (open_) openReport = nullptr;
}

void ProjectSaveReport::Failed(sys::SaveFailure failure) { failures_.push_back(std::move(failure)); }

void ProjectSaveReport::ModelFailed(sys::SaveFailure failure) {
    modelFailed_ = true;
    failures_.push_back(std::move(failure));
}

bool ProjectSaveReport::Hold(const wchar_t* text, unsigned type) {
    if (openReport == nullptr || std::this_thread::get_id() != openThread) return false;
    // A question waits for its answer now, and the box that follows it says what became of
    // that answer (a kept file the user let replace, whose bytes could not go aside): it is
    // shown as it comes, over the save, where it belongs.
    if ((type & MB_TYPEMASK) != MB_OK) {
        openReport->afterQuestion_ = true;
        return false;
    }
    if (openReport->afterQuestion_) {
        openReport->afterQuestion_ = false;
        return false;
    }
    // A box that warns of nothing is no failure.
    const unsigned icon = type & MB_ICONMASK;
    if (icon != MB_ICONWARNING && icon != MB_ICONERROR) return false;
    // Taken first: nothing below may change it.
    const DWORD error = GetLastError();
    const std::wstring shown = text != nullptr ? text : L"";
    const std::wstring head = std::wstring(sys::kSaveFailedHead) + L"\n";
    if (shown.compare(0, head.size(), head) == 0) {
        const std::wstring rest = shown.substr(head.size());
        // "保存文件失败!\n<path>": a module that said which file, not why.
        if (!rest.empty() && rest.find(L'\n') == std::wstring::npos) {
            openReport->failures_.push_back(sys::SaveFailure{rest, sys::SaveErrorText(error)});
            return true;
        }
        openReport->held_.push_back(rest);
        return true;
    }
    openReport->held_.push_back(shown);
    return true;
}

std::wstring ProjectSaveReport::Text() const {
    if (failures_.empty() && held_.empty()) return std::wstring();
    std::wstring out = sys::kSaveFailedHead;
    if (modelFailed_) out += std::wstring(L"\n") + sys::kNotVerifiedReason;
    // The files by reason: on a full disk that is one reason for all of them.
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
    for (const std::wstring& text : held_)
        out += L"\n\n" + text;
    return out + L"\n\n" + kUnchanged;
}

void ProjectSaveReport::Show(HWND owner) {
    const std::wstring text = Text();
    failures_.clear();
    held_.clear();
    modelFailed_ = false;
    if (text.empty()) return;
    // The report is closed while its own box is up.
    ProjectSaveReport* open = openReport;
    if (open == this) openReport = nullptr;
    MessageBoxW(owner, text.c_str(), L"保存文件", MB_ICONWARNING | MB_OK);
    if (open == this) openReport = this;
}
