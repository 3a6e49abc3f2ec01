// The in-process clipboard: its opener, its data by format and the registered format names.
#include "platform/user/clipboard.h"

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/kernel/codepage.h"
#include "platform/kernel/error.h"
#include "platform/kernel/global_memory_table.h"
#include "platform/kernel/unicode_text.h"

namespace {

struct Clipboard {
    std::mutex lock;
    bool open = false;
    HWND openWindow = nullptr;
    std::thread::id openThread;
    HWND owner = nullptr;
    std::map<UINT, HANDLE> data;
    std::vector<std::wstring> formatNames; // format 0xC000 + i, in the case it was given
};

Clipboard& clipboard() {
    static Clipboard* c = new Clipboard; // blocks on it stay readable until the process ends
    return *c;
}

bool openedByCaller(const Clipboard& c) {
    return c.open && c.openThread == std::this_thread::get_id();
}

void release(HANDLE h) {
    if (h != nullptr && platform::IsGlobalBlock(h)) platform::FreeGlobalBlock(h);
}

bool sameName(const std::wstring& a, const std::wstring& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (platform::FoldCase(a[i]) != platform::FoldCase(b[i])) return false;
    return true;
}

} // namespace

extern "C" {

PLATFORM_API BOOL WINAPI OpenClipboard(HWND hWndNewOwner) {
    Clipboard& c = clipboard();
    std::lock_guard<std::mutex> guard(c.lock);
    if (c.open) {
        if (openedByCaller(c) && c.openWindow == hWndNewOwner) return TRUE;
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    c.open = true;
    c.openWindow = hWndNewOwner;
    c.openThread = std::this_thread::get_id();
    return TRUE;
}

PLATFORM_API BOOL WINAPI CloseClipboard() {
    Clipboard& c = clipboard();
    std::lock_guard<std::mutex> guard(c.lock);
    if (!openedByCaller(c)) {
        SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
        return FALSE;
    }
    c.open = false;
    c.openWindow = nullptr;
    c.openThread = std::thread::id();
    return TRUE;
}

PLATFORM_API BOOL WINAPI EmptyClipboard() {
    Clipboard& c = clipboard();
    std::lock_guard<std::mutex> guard(c.lock);
    if (!openedByCaller(c)) {
        SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
        return FALSE;
    }
    for (auto& entry : c.data)
        release(entry.second);
    c.data.clear();
    c.owner = c.openWindow;
    return TRUE;
}

PLATFORM_API HANDLE WINAPI SetClipboardData(UINT uFormat, HANDLE hMem) {
    Clipboard& c = clipboard();
    std::lock_guard<std::mutex> guard(c.lock);
    if (!openedByCaller(c)) {
        SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
        return nullptr;
    }
    if (uFormat == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto it = c.data.find(uFormat);
    if (it != c.data.end()) {
        if (it->second != hMem) release(it->second);
        it->second = hMem;
    } else {
        c.data.emplace(uFormat, hMem);
    }
    if (hMem != nullptr) platform::SetGlobalBlockOwnedByClipboard(hMem, true);
    return hMem;
}

PLATFORM_API HANDLE WINAPI GetClipboardData(UINT uFormat) {
    Clipboard& c = clipboard();
    std::lock_guard<std::mutex> guard(c.lock);
    if (!openedByCaller(c)) {
        SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
        return nullptr;
    }
    auto it = c.data.find(uFormat);
    return it == c.data.end() ? nullptr : it->second;
}

PLATFORM_API BOOL WINAPI IsClipboardFormatAvailable(UINT format) {
    Clipboard& c = clipboard();
    std::lock_guard<std::mutex> guard(c.lock);
    return c.data.count(format) != 0 ? TRUE : FALSE;
}

PLATFORM_API UINT WINAPI RegisterClipboardFormatW(LPCWSTR lpszFormat) {
    if (lpszFormat == nullptr || lpszFormat[0] == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::wstring name(lpszFormat);
    Clipboard& c = clipboard();
    std::lock_guard<std::mutex> guard(c.lock);
    for (std::size_t i = 0; i < c.formatNames.size(); ++i)
        if (sameName(c.formatNames[i], name)) return static_cast<UINT>(0xC000 + i);
    if (c.formatNames.size() >= 0x4000) { // 0xC000 to 0xFFFF are all taken
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return 0;
    }
    c.formatNames.push_back(std::move(name));
    return static_cast<UINT>(0xC000 + c.formatNames.size() - 1);
}

PLATFORM_API UINT WINAPI RegisterClipboardFormatA(LPCSTR lpszFormat) {
    if (lpszFormat == nullptr || lpszFormat[0] == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    int n = MultiByteToWideChar(CP_ACP, 0, lpszFormat, -1, nullptr, 0);
    if (n <= 0) return 0;
    std::wstring name(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_ACP, 0, lpszFormat, -1, name.data(), n);
    return RegisterClipboardFormatW(name.c_str());
}
}
