// The one message of a project save. A save writes the host's files and has every module
// write its own; on a full disk each of them failed, and each used to say so in a box of its
// own. While a report is open, the boxes shown through the host's services without a
// question (the modules' save failures, a file told of as the save meets it) are held
// instead of shown, and the save says everything once at its end, with the host's own files
// that were not written and why.
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"
#include "tolvek/sys/model/model_messages.h"

class ProjectSaveReport {
public:
    // Opens the report for the calling thread; reports do not nest (an inner one holds
    // nothing and shows nothing).
    ProjectSaveReport();
    ~ProjectSaveReport();
    ProjectSaveReport(const ProjectSaveReport&) = delete;
    ProjectSaveReport& operator=(const ProjectSaveReport&) = delete;

    // A host file that was not written, and why.
    void Failed(sys::SaveFailure failure);
    bool HasFailures() const { return !failures_.empty(); }

    // The message of the save, empty when nothing is to be said:
    //   保存文件失败!
    //   <reason>
    //   <path>            the host's files, grouped by their reason, in the order met
    //   ...
    //
    //   <held text>       each held box's text, "保存文件失败!" at its start said once above
    std::wstring Text() const;
    // Shows Text() once over owner (caption "保存文件", warning icon) and empties the report.
    void Show(HWND owner);

    // For the host's message service: true when a box of that type, shown now on this
    // thread, is held by the open report (and holds it).
    static bool Hold(const wchar_t* text, unsigned type);

private:
    std::vector<sys::SaveFailure> failures_;
    std::vector<std::wstring> held_;
    bool open_ = false;
};
