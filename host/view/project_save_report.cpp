#include "host/view/project_save_report.h"

#include <thread>

#include "platform/dialogs/message_box.h"

namespace {

// The report open on the UI thread, and that thread: boxes of other threads are not the
// save's.
ProjectSaveReport* openReport = nullptr;
std::thread::id openThread;

bool StartsWith(const std::wstring& text, const std::wstring& head) { return text.compare(0, head.size(), head) == 0; }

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

bool ProjectSaveReport::Hold(const wchar_t* text, unsigned type) {
    if (openReport == nullptr || std::this_thread::get_id() != openThread) return false;
    // A question waits for its answer now.
    if ((type & MB_TYPEMASK) != MB_OK) return false;
    openReport->held_.emplace_back(text != nullptr ? text : L"");
    return true;
}

std::wstring ProjectSaveReport::Text() const {
    const std::wstring head = std::wstring(sys::kSaveFailedHead) + L"\n";
    bool failed = !failures_.empty();
    for (const std::wstring& text : held_)
        failed = failed || StartsWith(text, head);
    std::wstring out = failed ? std::wstring(sys::kSaveFailedHead) : std::wstring();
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
    for (const std::wstring& text : held_) {
        if (!out.empty()) out += L"\n\n";
        out += StartsWith(text, head) ? text.substr(head.size()) : text;
    }
    return out;
}

void ProjectSaveReport::Show(HWND owner) {
    const std::wstring text = Text();
    failures_.clear();
    held_.clear();
    if (text.empty()) return;
    // The report is closed while its own box is up.
    ProjectSaveReport* open = openReport;
    if (open == this) openReport = nullptr;
    MessageBoxW(owner, text.c_str(), L"保存文件", MB_ICONWARNING | MB_OK);
    if (open == this) openReport = this;
}
