// The daily backups' oldest copy goes to the recycle bin the way the shell deletes: silently,
// with undo allowed, which is the desktop's trash here.
#include "tolvek/sys/model/recycle_bin.h"

#include "platform/shell/file_operation.h"

namespace sys {

bool MoveToRecycleBin(const std::wstring& path) {
    if (path.empty()) return false;
    // The operation takes a list of names ended by an empty one: the string's own terminator
    // after the pushed one ends it.
    std::wstring list = path;
    list.push_back(L'\0');
    SHFILEOPSTRUCTW operation{};
    operation.wFunc = FO_DELETE;
    operation.pFrom = list.c_str();
    operation.fFlags = FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_SILENT | FOF_NOERRORUI;
    return SHFileOperationW(&operation) == 0;
}

} // namespace sys
