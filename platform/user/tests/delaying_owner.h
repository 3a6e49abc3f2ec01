// A clipboard owner for tests: a window that empties the clipboard, places formats with
// delayed rendering, renders them from its content when asked and records the clipboard
// messages it gets, in order. Shared by the clipboard tests of the null and X11 drivers.
#pragma once

#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <vector>

#include "platform/windows.h"

namespace cliptest {

struct Notice {
    UINT message;
    WPARAM format;
    bool operator==(const Notice&) const = default;
};

inline HGLOBAL BlockOf(const std::vector<BYTE>& bytes) {
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    if (h != nullptr && !bytes.empty()) {
        std::memcpy(GlobalLock(h), bytes.data(), bytes.size());
        GlobalUnlock(h);
    }
    return h;
}

inline std::vector<BYTE> BytesOf(HANDLE h) {
    if (h == nullptr) return {};
    const auto* p = static_cast<const BYTE*>(GlobalLock(h));
    if (p == nullptr) return {};
    std::vector<BYTE> out(p, p + GlobalSize(h));
    GlobalUnlock(h);
    return out;
}

class DelayingOwner {
public:
    // `content`: the bytes it renders for each format; a format it places but has no
    // content for is never rendered.
    explicit DelayingOwner(std::map<UINT, std::vector<BYTE>> content) : content_(std::move(content)) {}
    ~DelayingOwner() {
        if (hwnd_ != nullptr && IsWindow(hwnd_)) DestroyWindow(hwnd_);
    }
    DelayingOwner(const DelayingOwner&) = delete;
    DelayingOwner& operator=(const DelayingOwner&) = delete;

    // Makes the window on the calling thread.
    HWND Create() {
        static const bool registered = [] {
            WNDCLASSW wc{};
            wc.lpfnWndProc = &Proc;
            wc.lpszClassName = L"DelayingOwnerTest";
            return RegisterClassW(&wc) != 0;
        }();
        (void)registered;
        hwnd_ = CreateWindowExW(0, L"DelayingOwnerTest", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                nullptr, nullptr);
        if (hwnd_ != nullptr) SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        return hwnd_;
    }

    // Empties the clipboard and places `formats`, each with a null block.
    bool Place(const std::vector<UINT>& formats) {
        if (!OpenClipboard(hwnd_)) return false;
        bool ok = EmptyClipboard() != FALSE;
        for (UINT f : formats) {
            SetLastError(1);
            ok = ok && SetClipboardData(f, nullptr) == nullptr && GetLastError() == ERROR_SUCCESS;
        }
        return CloseClipboard() && ok;
    }

    // Which formats WM_RENDERALLFORMATS renders, and whether it opens the clipboard first
    // and checks that it still owns it (the documented way) or puts them without opening.
    void OnRenderAll(std::set<UINT> formats, bool open) {
        std::lock_guard guard(lock_);
        renderAll_ = std::move(formats);
        openOnRenderAll_ = open;
    }

    HWND Window() const { return hwnd_; }
    std::vector<Notice> Notices() const {
        std::lock_guard guard(lock_);
        return notices_;
    }
    // How many SetClipboardData calls made while rendering were refused.
    int Refusals() const {
        std::lock_guard guard(lock_);
        return refusals_;
    }

private:
    void Render(UINT format) {
        auto it = content_.find(format);
        if (it == content_.end()) return;
        HGLOBAL block = BlockOf(it->second);
        if (SetClipboardData(format, block) != block) {
            GlobalFree(block);
            std::lock_guard guard(lock_);
            ++refusals_;
        }
    }

    void Record(UINT message, WPARAM format) {
        std::lock_guard guard(lock_);
        notices_.push_back(Notice{message, format});
    }

    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<DelayingOwner*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (self == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
        switch (message) {
        case WM_RENDERFORMAT:
            self->Record(message, wParam);
            self->Render(static_cast<UINT>(wParam));
            return 0;
        case WM_RENDERALLFORMATS: {
            self->Record(message, 0);
            std::set<UINT> formats;
            bool open;
            {
                std::lock_guard guard(self->lock_);
                formats = self->renderAll_;
                open = self->openOnRenderAll_;
            }
            if (open && !OpenClipboard(hwnd)) return 0;
            if (!open || GetClipboardOwner() == hwnd)
                for (UINT f : formats)
                    self->Render(f);
            if (open) CloseClipboard();
            return 0;
        }
        case WM_DESTROYCLIPBOARD:
        case WM_DESTROY:
            self->Record(message, 0);
            return 0;
        default:
            return DefWindowProcW(hwnd, message, wParam, lParam);
        }
    }

    const std::map<UINT, std::vector<BYTE>> content_;
    HWND hwnd_ = nullptr;
    mutable std::mutex lock_;
    std::vector<Notice> notices_;
    std::set<UINT> renderAll_;
    bool openOnRenderAll_ = true;
    int refusals_ = 0;
};

} // namespace cliptest
