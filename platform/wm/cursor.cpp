// Cursors: the system cursors, image cursors (and icons), the current cursor and the pointer
// position.
#include <unordered_map>

#include "platform/kernel/error.h"
#include "platform/module/resource.h"
#include "platform/user/input.h"
#include "platform/wm/cursor_table.h"
#include "platform/wm/window_internal.h"

namespace platform::wm {

namespace {

// A system cursor's handle is this base plus its id: 32512 (0x7F00) gives 0x0C007F00. Image
// handles start at 0x0D000000, above the base plus 0xFFFF, so the two kinds cannot be confused.
constexpr UINT_PTR kSystemCursorBase = 0x0C000000;

const WORD kSystemCursors[] = {32512, 32513, 32514, 32515, 32516, 32642, 32643,
                               32644, 32645, 32646, 32648, 32649, 32650, 32651};

struct Image {
    CursorShape shape;
    bool icon = false;
    bool shared = false;
};

struct CursorTable {
    std::unordered_map<UINT_PTR, Image> images; // under UserLock
    UINT_PTR next = 0x0D000000;
};

CursorTable& Cursors() {
    static CursorTable* table = new CursorTable;
    return *table;
}

// The range check comes first because the cast to WORD would otherwise cut a larger value down to
// a listed id. The id is written only when the answer is true.
bool IsSystemCursor(HCURSOR cursor, WORD* id) {
    const auto value = reinterpret_cast<UINT_PTR>(cursor);
    if (value < kSystemCursorBase || value > kSystemCursorBase + 0xFFFF) return false;
    const auto candidate = static_cast<WORD>(value - kSystemCursorBase);
    for (WORD known : kSystemCursors) {
        if (known == candidate) {
            *id = known;
            return true;
        }
    }
    return false;
}

} // namespace

HCURSOR CreateImageCursor(const CursorShape& shape, bool icon, bool shared) {
    UserGuard lock(UserLock());
    CursorTable& t = Cursors();
    const UINT_PTR value = t.next;
    // The counter only moves forward: the first handles are 0x0D000000 and 0x0D000004, and
    // destroying an image does not free its number for the next one.
    t.next += 4;
    t.images.emplace(value, Image{shape, icon, shared});
    return reinterpret_cast<HCURSOR>(value);
}

// System cursors are answered from the constant list without the lock, with only the id set in the
// shape. For images the shape is copied out under the lock, so the caller's copy outlives a later
// DestroyCursor. An unknown handle leaves both outputs untouched.
bool FindCursorShape(HCURSOR cursor, CursorShape* shape, bool* icon) {
    WORD id;
    if (IsSystemCursor(cursor, &id)) {
        *shape = CursorShape{};
        shape->systemId = id;
        if (icon) *icon = false;
        return true;
    }
    UserGuard lock(UserLock());
    auto& images = Cursors().images;
    auto it = images.find(reinterpret_cast<UINT_PTR>(cursor));
    if (it == images.end()) return false;
    *shape = it->second.shape;
    if (icon) *icon = it->second.icon;
    return true;
}

} // namespace platform::wm

using namespace platform::wm;

extern "C" {

PLATFORM_API HCURSOR WINAPI LoadCursorW(HINSTANCE hInstance, LPCWSTR lpCursorName) {
    // Only a null instance with a listed integer id succeeds; a name, a module's own cursor or an
    // unlisted id ends in the error below.
    if (!hInstance && IS_INTRESOURCE(lpCursorName)) {
        const auto id = static_cast<WORD>(reinterpret_cast<ULONG_PTR>(lpCursorName));
        for (WORD known : kSystemCursors)
            if (known == id) return reinterpret_cast<HCURSOR>(kSystemCursorBase + id);
    }
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
}

PLATFORM_API HCURSOR WINAPI SetCursor(HCURSOR hCursor) {
    CursorShape shape;
    // Looked up before the lock is taken below, since FindCursorShape locks for itself. An unknown
    // handle still becomes the current cursor, but the driver gets a null shape with it.
    const bool known = hCursor && FindCursorShape(hCursor, &shape);
    HCURSOR previous;
    HWND over;
    {
        UserGuard lock(UserLock());
        previous = S().cursor;
        S().cursor = hCursor;
        over = S().pointerWindow;
    }
    ActiveDriver().SetCursor(over, hCursor, known ? &shape : nullptr);
    return previous;
}

PLATFORM_API HCURSOR WINAPI GetCursor() {
    UserGuard lock(UserLock());
    return S().cursor;
}

PLATFORM_API BOOL WINAPI DestroyCursor(HCURSOR hCursor) {
    WORD id;
    // Destroying a system cursor succeeds without doing anything, as no table entry stands behind
    // it.
    if (IsSystemCursor(hCursor, &id)) return TRUE;
    UserGuard lock(UserLock());
    auto& images = Cursors().images;
    auto it = images.find(reinterpret_cast<UINT_PTR>(hCursor));
    if (it == images.end()) {
        SetLastError(ERROR_INVALID_CURSOR_HANDLE);
        return FALSE;
    }
    if (it->second.shared) return TRUE; // shared images stay for the process
    images.erase(it);
    // Keeps GetCursor from answering a handle that no longer has an image.
    if (S().cursor == hCursor) S().cursor = nullptr;
    return TRUE;
}

PLATFORM_API BOOL WINAPI GetCursorPos(LPPOINT lpPoint) {
    if (!lpPoint) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // The driver's answer comes first; the stored position is used only when it has none.
    if (ActiveDriver().GetCursorPos(lpPoint)) return TRUE;
    UserGuard lock(UserLock());
    *lpPoint = S().cursorPos;
    return TRUE;
}

PLATFORM_API BOOL WINAPI SetCursorPos(int X, int Y) {
    ActiveDriver().SetCursorPos(X, Y);
    return TRUE;
}
}
