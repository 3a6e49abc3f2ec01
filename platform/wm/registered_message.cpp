// RegisterWindowMessageW: message numbers from the shared string-atom table.
#include "platform/kernel/error.h"
#include "platform/user/message.h"
#include "platform/wm/atom_table.h"

using namespace platform::wm;

extern "C" PLATFORM_API UINT WINAPI RegisterWindowMessageW(LPCWSTR lpString) {
    // An integer atom is no name: only texts are registered.
    if (!lpString || IsIntAtom(lpString)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const ATOM atom = AtomOf(lpString, true);
    if (!atom) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return atom;
}
