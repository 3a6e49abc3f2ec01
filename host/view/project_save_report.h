// The host's files of a project save that were not written, said once at its end. A save
// goes on past a file it cannot write; on a full disk that is every file, and one box names
// them all, grouped by the system's reason.
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"
#include "tolvek/sys/model/model_messages.h"

class ProjectSaveReport {
public:
    // A host file that was not written, and why.
    void Failed(sys::SaveFailure failure);
    bool HasFailures() const { return !failures_.empty(); }

    // The message of the save, empty when nothing is to be said:
    //   保存文件失败!
    //   <reason>
    //   <path>            the host's files, grouped by their reason, in the order met
    //   ...
    std::wstring Text() const;
    // Shows Text() once over owner (caption "保存文件", warning icon) and empties the report.
    void Show(HWND owner);

private:
    std::vector<sys::SaveFailure> failures_;
};
