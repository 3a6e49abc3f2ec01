/*
 * Windows are found with EnumChildWindows, which goes down through all descendants and not just
 * direct children. Its callback cannot capture, so a local Search struct passed through the LPARAM
 * carries the wanted value in and the result out. Returning FALSE ends the walk at the first
 * match, and TRUE goes on.
 */
#include "plugins/testing/window_texts.h"

#include <wchar.h>

#include <algorithm>

namespace plugintest {

std::wstring TextOf(HWND window) {
    wchar_t text[64] = {};
    GetWindowTextW(window, text, 64);
    return text;
}

HWND FindVisibleText(HWND top, const wchar_t* text, bool anyVisibility) {
    struct Search {
        const wchar_t* text;
        bool anyVisibility;
        HWND found;
    } search{text, anyVisibility, nullptr};
    EnumChildWindows(
        top,
        [](HWND window, LPARAM argument) -> BOOL {
            auto* s = reinterpret_cast<Search*>(argument);
            // TextOf cuts at 63 characters, so a longer text given here never matches.
            if (TextOf(window) == s->text && (s->anyVisibility || IsWindowVisible(window))) {
                s->found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::vector<HWND> ChildrenOfClass(HWND panel, const wchar_t* windowClass) {
    struct Search {
        const wchar_t* windowClass;
        std::vector<HWND> found;
    } search{windowClass, {}};
    EnumChildWindows(
        panel,
        [](HWND child, LPARAM context) -> BOOL {
            auto* s = reinterpret_cast<Search*>(context);
            wchar_t name[64] = {};
            GetClassNameW(child, name, 64);
            if (wcscasecmp(name, s->windowClass) == 0) s->found.push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    // Screen rectangles put children of different parents into one coordinate system. Tops are
    // compared exactly: a control one pixel higher comes first, however far right it stands.
    std::sort(search.found.begin(), search.found.end(), [](HWND a, HWND b) {
        RECT ra{}, rb{};
        GetWindowRect(a, &ra);
        GetWindowRect(b, &rb);
        return ra.top != rb.top ? ra.top < rb.top : ra.left < rb.left;
    });
    return search.found;
}

HWND ButtonWithText(HWND panel, const wchar_t* text) {
    // Of several buttons with the same caption, this order picks the topmost, then the leftmost.
    // Hidden buttons count too.
    for (HWND child : ChildrenOfClass(panel, L"BUTTON")) {
        if (TextOf(child) == text) return child;
    }
    return nullptr;
}

HWND FindControl(HWND window, int id) {
    struct Search {
        int id;
        HWND found;
    } search{id, nullptr};
    EnumChildWindows(
        window,
        [](HWND child, LPARAM context) -> BOOL {
            auto* s = reinterpret_cast<Search*>(context);
            // Ids need not be unique across nested dialogs; the first one the walk meets is taken.
            if (GetDlgCtrlID(child) != s->id) return TRUE;
            s->found = child;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

} // namespace plugintest
