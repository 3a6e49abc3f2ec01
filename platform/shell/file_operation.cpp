// SHFileOperationW on the desktop's trash.
#include "platform/shell/file_operation.h"

#include <cwchar>

#include "platform/kernel/error.h"
#include "platform/shell/trash.h"

extern "C" {

PLATFORM_API int WINAPI SHFileOperationW(LPSHFILEOPSTRUCTW lpFileOp) {
    if (lpFileOp == nullptr) return ERROR_INVALID_PARAMETER;
    lpFileOp->fAnyOperationsAborted = FALSE;
    if (lpFileOp->wFunc != FO_DELETE || !(lpFileOp->fFlags & FOF_ALLOWUNDO)) return ERROR_INVALID_FUNCTION;
    if (lpFileOp->pFrom == nullptr || lpFileOp->pFrom[0] == L'\0') return ERROR_INVALID_PARAMETER;
    for (LPCWSTR item = lpFileOp->pFrom; *item != L'\0'; item += std::wcslen(item) + 1) {
        const DWORD error = platform::MoveToTrash(item);
        if (error != ERROR_SUCCESS) return static_cast<int>(error);
    }
    return 0;
}
}
