// The in-process clipboard: its opener and owner, its data in the order placed, the text
// formats made from the placed one, the registered format names; and its link to the
// display driver, which offers this data to other programs and reads theirs
// (platform/wm/driver.h, ClipboardSource).
//
// Delayed rendering (a format placed with a null block):
//   GetClipboardData, or the driver serving another program (sourceData)
//       --render(): WM_RENDERFORMAT sent to the owner, the lock let go-->
//   owner --SetClipboardData without opening (canPut: the owner's thread while rendering)-->
//       the block takes the null's place
//   DestroyWindow(owner) --ClipboardOwnerDestroying: WM_RENDERALLFORMATS--> owner;
//       ClipboardOwnerGone: no owner, unrendered formats dropped
//   EmptyClipboard --WM_DESTROYCLIPBOARD (SendNotifyMessageW)--> previous owner
//   another program takes the display's clipboard (sourceLost) --WM_DESTROYCLIPBOARD posted-->
//       owner
// Window messages are only ever sent with the lock let go, and the window manager's calls
// into this file come without its own lock, so the two locks are never held together.
#include "platform/user/clipboard.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/gdi/gdi_object.h"
#include "platform/kernel/codepage.h"
#include "platform/kernel/error.h"
#include "platform/kernel/global_memory.h"
#include "platform/kernel/global_memory_table.h"
#include "platform/kernel/thread.h"
#include "platform/kernel/unicode_text.h"
#include "platform/user/clipboard_driver.h"
#include "platform/user/clipboard_owner.h"
#include "platform/user/clipboard_text.h"
#include "platform/user/message.h"
#include "platform/wm/driver.h"

namespace {

// How long the layer waits for an owner to render.
constexpr UINT kOwnerTimeout = 30000;

struct Entry {
    UINT format;
    HANDLE block; // null: the owner delayed rendering it
};

struct Clipboard {
    std::mutex lock;
    bool open = false;
    HWND openWindow = nullptr;
    std::thread::id openThread;
    HWND owner = nullptr;
    DWORD ownerThread = 0;   // the thread of the owner window, which renders
    std::vector<Entry> data; // in the order placed
    // Text formats made from the placed text; dropped when any text is placed again.
    std::map<UINT, HANDLE> made;
    std::vector<std::wstring> formatNames; // format 0xC000 + i, in the case it was given
    // This process put the display's clipboard content there (it emptied the clipboard last
    // and no other program took it since): there is nothing to ask the driver for.
    bool held = false;
    // Another program's data, read through the driver while the clipboard is open, and the
    // formats it offers. Dropped when the opener closes the clipboard: the next opening reads
    // what is on the display then.
    std::map<UINT, HANDLE> fetched;
    std::optional<std::vector<UINT>> offered;
    // Blocks (and bitmaps) that went while someone had the clipboard open: the opener may
    // still be reading them, so they are freed when it closes the clipboard.
    std::vector<Entry> retired;
    // Renders under way; meanwhile the owner's thread may put data without opening.
    int rendering = 0;
};

Clipboard& clipboard() {
    static Clipboard* c = new Clipboard; // blocks on it stay readable until the process ends
    return *c;
}

bool openedByCaller(const Clipboard& c) {
    return c.open && c.openThread == std::this_thread::get_id();
}

bool canPut(const Clipboard& c) {
    return openedByCaller(c) ||
           (c.rendering > 0 && c.owner != nullptr && c.ownerThread == GetCurrentThreadId());
}

void release(HANDLE h) {
    if (h != nullptr && platform::IsGlobalBlock(h)) platform::FreeGlobalBlock(h);
}

// Frees what a format held: a block, or the bitmap of CF_BITMAP.
void release(const Entry& e) {
    if (e.format == CF_BITMAP) {
        if (e.block != nullptr) DeleteObject(static_cast<HGDIOBJ>(e.block));
        return;
    }
    release(e.block);
}

// Frees a format's data now, or when the clipboard closes if someone has it open.
void retire(Clipboard& c, const Entry& e) {
    if (e.block == nullptr) return;
    if (c.open)
        c.retired.push_back(e);
    else
        release(e);
}

void retire(Clipboard& c, HANDLE h) {
    retire(c, Entry{0, h});
}

void releaseAll(std::map<UINT, HANDLE>& blocks) {
    for (auto& entry : blocks)
        release(entry.second);
    blocks.clear();
}

void retireAll(Clipboard& c, std::map<UINT, HANDLE>& blocks) {
    for (auto& entry : blocks)
        retire(c, entry.second);
    blocks.clear();
}

Entry* placed(Clipboard& c, UINT format) {
    auto it = std::find_if(c.data.begin(), c.data.end(), [&](const Entry& e) { return e.format == format; });
    return it == c.data.end() ? nullptr : &*it;
}

void dropUnrendered(Clipboard& c) {
    c.data.erase(
        std::remove_if(c.data.begin(), c.data.end(), [](const Entry& e) { return e.block == nullptr; }),
        c.data.end());
}

bool sameName(const std::wstring& a, const std::wstring& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (platform::FoldCase(a[i]) != platform::FoldCase(b[i])) return false;
    return true;
}

// A block of the clipboard's own holding `bytes`; null when memory runs out.
HANDLE makeBlock(const std::vector<BYTE>& bytes) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    if (block == nullptr) return nullptr;
    if (!bytes.empty()) {
        std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
        GlobalUnlock(block);
    }
    platform::SetGlobalBlockOwnedByClipboard(block, true);
    return block;
}

// A text block of format `to` made from the text block `from` of format `fromFormat`.
HANDLE makeText(UINT fromFormat, HANDLE from, UINT to) {
    if (!platform::IsGlobalBlock(from)) return nullptr;
    const auto* bytes = static_cast<const BYTE*>(GlobalLock(from));
    if (bytes == nullptr) return nullptr;
    const std::vector<BYTE> text = platform::ConvertClipboardText(fromFormat, bytes, GlobalSize(from), to);
    GlobalUnlock(from);
    return makeBlock(text);
}

// Another program's data in `format`, as a block of the clipboard's own; null when the
// display has none. Called without the clipboard's lock: the driver may wait for the other
// program, and serving our own data from another thread needs that lock meanwhile.
HANDLE fetchFromDriver(UINT format) {
    std::vector<BYTE> bytes;
    if (!platform::wm::ActiveDriver().ClipboardFetch(format, &bytes)) return nullptr;
    return makeBlock(bytes);
}

// Sends the owner a render message with the lock let go; the data may differ afterwards.
void render(Clipboard& c, std::unique_lock<std::mutex>& guard, UINT message, UINT format) {
    const HWND owner = c.owner;
    if (owner == nullptr) return;
    ++c.rendering;
    guard.unlock();
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(owner, message, format, 0, SMTO_NORMAL, kOwnerTimeout, &answer);
    guard.lock();
    --c.rendering;
}

// The block of a format this process placed: rendered first when its owner delayed it, or
// made from the placed text for a text format that was not placed. Null when there is none
// or the owner rendered nothing.
HANDLE ownBlock(Clipboard& c, std::unique_lock<std::mutex>& guard, UINT format) {
    if (Entry* e = placed(c, format)) {
        if (e->block != nullptr) return e->block;
        render(c, guard, WM_RENDERFORMAT, format);
        e = placed(c, format);
        return e ? e->block : nullptr;
    }
    if (!platform::IsClipboardText(format)) return nullptr;
    if (auto it = c.made.find(format); it != c.made.end()) return it->second;
    const UINT source = platform::ClipboardTextSource([&](UINT f) { return placed(c, f) != nullptr; });
    if (source == 0) return nullptr;
    const HANDLE from = ownBlock(c, guard, source);
    // Rendering let the lock go: the format may be placed or made by now.
    if (Entry* e = placed(c, format)) return e->block;
    if (auto it = c.made.find(format); it != c.made.end()) return it->second;
    if (from == nullptr || placed(c, source) == nullptr || placed(c, source)->block != from) return nullptr;
    const HANDLE block = makeText(source, from, format);
    if (block != nullptr) c.made.emplace(format, block);
    return block;
}

// The formats this process placed, in order, then the text formats it can make.
std::vector<UINT> ownFormats(Clipboard& c) {
    std::vector<UINT> formats;
    for (const Entry& e : c.data)
        formats.push_back(e.format);
    if (platform::ClipboardTextSource([&](UINT f) { return placed(c, f) != nullptr; }) != 0)
        for (UINT f : platform::kClipboardTextFormats)
            if (placed(c, f) == nullptr) formats.push_back(f);
    return formats;
}

// The formats another program offers, asked once while the clipboard is open.
std::vector<UINT> offeredFormats(Clipboard& c, std::unique_lock<std::mutex>& guard) {
    if (c.offered) return *c.offered;
    guard.unlock();
    std::vector<UINT> formats;
    platform::wm::ActiveDriver().ClipboardFormats(&formats);
    if (std::find(formats.begin(), formats.end(), CF_UNICODETEXT) != formats.end())
        for (UINT f : {CF_TEXT, CF_OEMTEXT})
            if (std::find(formats.begin(), formats.end(), f) == formats.end()) formats.push_back(f);
    guard.lock();
    if (openedByCaller(c) && !c.held) c.offered = formats;
    return formats;
}

// Another program's block of `format` for the opener, kept until it closes the clipboard.
// Text comes as CF_UNICODETEXT and the other text formats are made from it.
HANDLE foreignBlock(Clipboard& c, std::unique_lock<std::mutex>& guard, UINT format) {
    if (auto it = c.fetched.find(format); it != c.fetched.end()) return it->second;
    const UINT asked = platform::IsClipboardText(format) ? CF_UNICODETEXT : format;
    HANDLE block = nullptr;
    if (auto it = c.fetched.find(asked); it != c.fetched.end()) {
        block = it->second;
    } else {
        guard.unlock();
        block = fetchFromDriver(asked);
        guard.lock();
        if (block == nullptr) return nullptr;
        // Only the opener (this thread) closes the clipboard or fetches into it, so it is
        // still open and still lacks the format; should that ever change, the block is not
        // handed out.
        if (!openedByCaller(c) || c.held || c.fetched.count(asked) != 0) {
            release(block);
            return nullptr;
        }
        c.fetched.emplace(asked, block);
    }
    if (asked == format) return block;
    const HANDLE text = makeText(asked, block, format);
    if (text != nullptr) c.fetched.emplace(format, text);
    return text;
}

// ---- what the display driver reads (platform::wm::ClipboardSource) ----

std::vector<UINT> sourceFormats() {
    Clipboard& c = clipboard();
    std::lock_guard<std::mutex> guard(c.lock);
    return ownFormats(c);
}

// May render: the owner's window procedure then runs inside the driver's event handling.
bool sourceData(UINT format, std::vector<BYTE>* bytes) {
    Clipboard& c = clipboard();
    std::unique_lock<std::mutex> guard(c.lock);
    if (bytes == nullptr) return false;
    const HANDLE block = ownBlock(c, guard, format);
    if (block == nullptr || !platform::IsGlobalBlock(block)) return false;
    const SIZE_T size = GlobalSize(block);
    const auto* p = static_cast<const BYTE*>(GlobalLock(block));
    if (p == nullptr) return false;
    bytes->assign(p, p + size);
    GlobalUnlock(block);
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
    HWND owner;
    {
        std::lock_guard<std::mutex> guard(c.lock);
        c.held = false;
        owner = c.owner;
        c.owner = nullptr;
        c.ownerThread = 0;
        for (const Entry& e : c.data)
            retire(c, e);
        c.data.clear();
        retireAll(c, c.made);
    }
    // Posted, not sent: this runs inside the driver's event handling.
    if (owner != nullptr) PostMessageW(owner, WM_DESTROYCLIPBOARD, 0, 0);
}

const bool linkedToDriver = (PlatformLinkClipboardToDriver(), true);

} // namespace

namespace platform {

void ClipboardOwnerDestroying(HWND hwnd) {
    Clipboard& c = clipboard();
    std::unique_lock<std::mutex> guard(c.lock);
    if (hwnd == nullptr || c.owner != hwnd) return;
    if (std::none_of(c.data.begin(), c.data.end(), [](const Entry& e) { return e.block == nullptr; })) return;
    render(c, guard, WM_RENDERALLFORMATS, 0);
    if (c.owner == hwnd) dropUnrendered(c);
}

void ClipboardOwnerGone(HWND hwnd) {
    Clipboard& c = clipboard();
    std::lock_guard<std::mutex> guard(c.lock);
    if (hwnd == nullptr || c.owner != hwnd) return;
    c.owner = nullptr;
    c.ownerThread = 0;
    dropUnrendered(c);
}

} // namespace platform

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
    c.offered.reset();
    for (const Entry& e : c.retired)
        release(e);
    c.retired.clear();
    return TRUE;
}

PLATFORM_API BOOL WINAPI EmptyClipboard() {
    Clipboard& c = clipboard();
    HWND window;
    {
        std::lock_guard<std::mutex> guard(c.lock);
        if (!openedByCaller(c)) {
            SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
            return FALSE;
        }
        window = c.openWindow; // stays while the caller has the clipboard open
    }
    // Asked of the window manager before taking the clipboard's lock (the two locks are
    // never held together).
    const DWORD windowThread =
        window != nullptr && IsWindow(window) ? GetWindowThreadProcessId(window, nullptr) : 0;
    HWND previous;
    {
        std::lock_guard<std::mutex> guard(c.lock);
        for (const Entry& e : c.data)
            release(e);
        c.data.clear();
        releaseAll(c.made);
        releaseAll(c.fetched);
        c.offered.reset();
        previous = c.owner;
        c.owner = window;
        c.ownerThread = windowThread;
        c.held = true;
    }
    // Not waited for: an owner on a thread that runs no messages must not hold up a copy.
    if (previous != nullptr) SendNotifyMessageW(previous, WM_DESTROYCLIPBOARD, 0, 0);
    // The display's clipboard is ours from now on; its driver serves the data put here.
    platform::wm::ActiveDriver().ClipboardAcquired(window);
    return TRUE;
}

PLATFORM_API HANDLE WINAPI SetClipboardData(UINT uFormat, HANDLE hMem) {
    Clipboard& c = clipboard();
    std::lock_guard<std::mutex> guard(c.lock);
    if (!canPut(c)) {
        SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
        return nullptr;
    }
    if (uFormat == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (hMem == nullptr && c.owner == nullptr) { // nobody could render it
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    if (Entry* e = placed(c, uFormat)) {
        if (e->block != hMem) release(*e);
        e->block = hMem;
    } else {
        c.data.push_back(Entry{uFormat, hMem});
    }
    // Text made from earlier text no longer matches; a reader may still hold it.
    if (platform::IsClipboardText(uFormat)) retireAll(c, c.made);
    if (hMem != nullptr && uFormat != CF_BITMAP) platform::SetGlobalBlockOwnedByClipboard(hMem, true);
    SetLastError(ERROR_SUCCESS);
    return hMem;
}

PLATFORM_API HANDLE WINAPI GetClipboardData(UINT uFormat) {
    Clipboard& c = clipboard();
    std::unique_lock<std::mutex> guard(c.lock);
    if (!openedByCaller(c)) {
        SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
        return nullptr;
    }
    if (uFormat == 0) return nullptr;
    if (HANDLE block = ownBlock(c, guard, uFormat)) return block;
    if (c.held || !openedByCaller(c)) return nullptr;
    return foreignBlock(c, guard, uFormat);
}

PLATFORM_API BOOL WINAPI IsClipboardFormatAvailable(UINT format) {
    Clipboard& c = clipboard();
    const UINT asked = platform::IsClipboardText(format) ? CF_UNICODETEXT : format;
    {
        std::lock_guard<std::mutex> guard(c.lock);
        if (format == 0) return FALSE;
        const std::vector<UINT> own = ownFormats(c);
        if (std::find(own.begin(), own.end(), format) != own.end()) return TRUE;
        if (c.fetched.count(format) != 0 || c.fetched.count(asked) != 0) return TRUE;
        if (c.held) return FALSE;
    }
    HANDLE block = fetchFromDriver(asked);
    if (block == nullptr) return FALSE;
    // Kept for the caller's GetClipboardData when it has the clipboard open; else the data
    // may change before it opens it, and is read again then.
    std::lock_guard<std::mutex> guard(c.lock);
    if (openedByCaller(c) && !c.held && c.fetched.count(asked) == 0)
        c.fetched.emplace(asked, block);
    else
        release(block);
    return TRUE;
}

PLATFORM_API UINT WINAPI EnumClipboardFormats(UINT format) {
    Clipboard& c = clipboard();
    std::unique_lock<std::mutex> guard(c.lock);
    if (!openedByCaller(c)) {
        SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
        return 0;
    }
    const std::vector<UINT> formats = c.held || !c.data.empty() ? ownFormats(c) : offeredFormats(c, guard);
    SetLastError(ERROR_SUCCESS);
    if (format == 0) return formats.empty() ? 0 : formats.front();
    auto it = std::find(formats.begin(), formats.end(), format);
    return it == formats.end() || it + 1 == formats.end() ? 0 : *(it + 1);
}

PLATFORM_API HWND WINAPI GetClipboardOwner() {
    Clipboard& c = clipboard();
    std::lock_guard<std::mutex> guard(c.lock);
    return c.owner;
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
