// The in-process clipboard: its opener, its data by format and the registered format names;
// and its link to the display driver, which offers this data to other programs and reads
// theirs (platform/wm/driver.h, ClipboardSource).
#include "platform/user/clipboard.h"

#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/kernel/codepage.h"
#include "platform/kernel/error.h"
#include "platform/kernel/global_memory.h"
#include "platform/kernel/global_memory_table.h"
#include "platform/kernel/unicode_text.h"
#include "platform/user/clipboard_driver.h"
#include "platform/wm/driver.h"

namespace {

struct Clipboard {
    std::mutex lock;
    bool open = false;
    HWND openWindow = nullptr;
    std::thread::id openThread;
    HWND owner = nullptr;
    std::map<UINT, HANDLE> data;
    std::vector<std::wstring> formatNames; // format 0xC000 + i, in the case it was given
    // This process put the display's clipboard content there (it emptied the clipboard last
    // and no other program took it since): there is nothing to ask the driver for.
    bool held = false;
    // Another program's data, read through the driver while the clipboard is open. Freed when
    // the opener closes it: the next opening reads what is on the display then.
    std::map<UINT, HANDLE> fetched;
    // Blocks of a clipboard that was lost to another program while someone had it open: the
    // opener may still be reading them, so they go when it closes the clipboard.
    std::vector<HANDLE> retired;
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

void releaseAll(std::map<UINT, HANDLE>& blocks) {
    for (auto& entry : blocks)
        release(entry.second);
    blocks.clear();
}

// Another program's data in `format`, as a block of the clipboard's own; null when the
// display has none. Called without the clipboard's lock: the driver may wait for the other
// program, and serving our own data from another thread needs that lock meanwhile.
HANDLE fetchFromDriver(UINT format) {
    std::vector<BYTE> bytes;
    if (!platform::wm::ActiveDriver().ClipboardFetch(format, &bytes)) return nullptr;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    if (block == nullptr) return nullptr;
    if (!bytes.empty()) {
        void* p = GlobalLock(block);
        std::memcpy(p, bytes.data(), bytes.size());
        GlobalUnlock(block);
    }
    platform::SetGlobalBlockOwnedByClipboard(block, true);
    return block;
}

// ---- what the display driver reads (platform::wm::ClipboardSource) ----

std::vector<UINT> sourceFormats() {
    Clipboard& c = clipboard();
    std::lock_guard<std::mutex> guard(c.lock);
    std::vector<UINT> formats;
    for (const auto& entry : c.data)
        formats.push_back(entry.first);
    return formats;
}

bool sourceData(UINT format, std::vector<BYTE>* bytes) {
    Clipboard& c = clipboard();
    std::lock_guard<std::mutex> guard(c.lock);
    auto it = c.data.find(format);
    if (it == c.data.end() || bytes == nullptr || !platform::IsGlobalBlock(it->second)) return false;
    const SIZE_T size = GlobalSize(it->second);
    const auto* p = static_cast<const BYTE*>(GlobalLock(it->second));
    if (p == nullptr) return false;
    bytes->assign(p, p + size);
    GlobalUnlock(it->second);
    return true;
}

std::wstring sourceFormatName(UINT format) {
    Clipboard& c = clipboard();
    std::lock_guard<std::mutex> guard(c.lock);
    if (format < 0xC000 || format - 0xC000 >= c.formatNames.size()) return {};
    return c.formatNames[format - 0xC000];
}

UINT sourceFormatOf(const std::wstring& name) {
    Clipboard& c = clipboard();
    std::lock_guard<std::mutex> guard(c.lock);
    for (std::size_t i = 0; i < c.formatNames.size(); ++i)
        if (sameName(c.formatNames[i], name)) return static_cast<UINT>(0xC000 + i);
    return 0;
}

void sourceLost() {
    Clipboard& c = clipboard();
    std::lock_guard<std::mutex> guard(c.lock);
    c.held = false;
    c.owner = nullptr;
    if (c.open) {
        for (auto& entry : c.data)
            c.retired.push_back(entry.second);
        c.data.clear();
    } else {
        releaseAll(c.data);
    }
}

const bool linkedToDriver = (PlatformLinkClipboardToDriver(), true);

} // namespace

extern "C" {

PLATFORM_API void WINAPI PlatformLinkClipboardToDriver() {
    platform::wm::ClipboardSource source;
    source.formats = &sourceFormats;
    source.data = &sourceData;
    source.formatName = &sourceFormatName;
    source.formatOf = &sourceFormatOf;
    source.lost = &sourceLost;
    platform::wm::CurrentClipboardSource() = source;
}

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
    releaseAll(c.fetched);
    for (HANDLE h : c.retired)
        release(h);
    c.retired.clear();
    return TRUE;
}

PLATFORM_API BOOL WINAPI EmptyClipboard() {
    Clipboard& c = clipboard();
    HWND owner;
    {
        std::lock_guard<std::mutex> guard(c.lock);
        if (!openedByCaller(c)) {
            SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
            return FALSE;
        }
        releaseAll(c.data);
        releaseAll(c.fetched);
        c.owner = c.openWindow;
        c.held = true;
        owner = c.owner;
    }
    // The display's clipboard is ours from now on; its driver serves the data put here.
    platform::wm::ActiveDriver().ClipboardAcquired(owner);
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
    {
        std::lock_guard<std::mutex> guard(c.lock);
        if (!openedByCaller(c)) {
            SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
            return nullptr;
        }
        if (auto it = c.data.find(uFormat); it != c.data.end()) return it->second;
        if (auto it = c.fetched.find(uFormat); it != c.fetched.end()) return it->second;
        if (c.held || uFormat == 0) return nullptr;
    }
    HANDLE block = fetchFromDriver(uFormat);
    if (block == nullptr) return nullptr;
    std::lock_guard<std::mutex> guard(c.lock);
    // Only the opener (this thread) closes the clipboard or adds to it, so it is still open
    // and still lacks the format; should that ever change, the block is not handed out.
    if (!openedByCaller(c) || c.data.count(uFormat) != 0 || c.fetched.count(uFormat) != 0) {
        release(block);
        return nullptr;
    }
    c.fetched.emplace(uFormat, block);
    return block;
}

PLATFORM_API BOOL WINAPI IsClipboardFormatAvailable(UINT format) {
    Clipboard& c = clipboard();
    {
        std::lock_guard<std::mutex> guard(c.lock);
        if (c.data.count(format) != 0 || c.fetched.count(format) != 0) return TRUE;
        if (c.held || format == 0) return FALSE;
    }
    HANDLE block = fetchFromDriver(format);
    if (block == nullptr) return FALSE;
    // Kept for the caller's GetClipboardData when it has the clipboard open; else the data
    // may change before it opens it, and is read again then.
    std::lock_guard<std::mutex> guard(c.lock);
    if (openedByCaller(c) && c.data.count(format) == 0 && c.fetched.count(format) == 0)
        c.fetched.emplace(format, block);
    else
        release(block);
    return TRUE;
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
