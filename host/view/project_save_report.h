// The one message of a project save. A save writes the host's files, the model and has every
// module write its own, and goes on past a file it cannot write; on a full disk that is every
// file, and each used to say so in a box of its own. While a report is open, the boxes shown
// through the host's services with a warning and no question (the modules' save failures) are held
// instead of shown, and the save says everything once at its end: the files not written,
// grouped by the system's reason, and that they stayed as they were. A box that follows a
// question is what became of the user's answer, and is shown as it comes.
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"
#include "tolvek/sys/model/model_messages.h"

class ProjectSaveReport {
public:
    // Opens the report for the calling thread; reports do not nest (an inner one holds
    // nothing).
    ProjectSaveReport();
    ~ProjectSaveReport();
    ProjectSaveReport(const ProjectSaveReport&) = delete;
    ProjectSaveReport& operator=(const ProjectSaveReport&) = delete;

    // A file of the host that was not written, and why.
    void Failed(sys::SaveFailure failure);
    // The model file (with its partitions) that a local save did not write: the message then
    // begins with the model save's own words, "保存文件失败!\n校验不成功!".
    void ModelFailed(sys::SaveFailure failure);
    bool HasFailures() const { return !failures_.empty() || !held_.empty(); }

    // The message of the save, empty when nothing is to be said:
    //   保存文件失败!
    //   校验不成功!        the local model's save failed
    //   <reason>
    //   <path>             the files, grouped by their reason, in the order met
    //   ...
    //
    //   <held text>        a held box's own words, "保存文件失败!" at its start said above
    //
    //   未写入的文件均保持原样。
    // A held box that names one file after "保存文件失败!" joins the files of the reason the
    // system gave when it was shown.
    std::wstring Text() const;
    // Shows Text() once over owner (caption "保存文件", warning icon) and empties the report.
    void Show(HWND owner);

    // For the host's message service: true when a box of that type, shown now on this
    // thread, is held by the open report (and holds it).
    static bool Hold(const wchar_t* text, unsigned type);

private:
    std::vector<sys::SaveFailure> failures_;
    std::vector<std::wstring> held_;
    bool modelFailed_ = false;
    bool afterQuestion_ = false; // the last box through the host's service asked a question
    bool open_ = false;
};
