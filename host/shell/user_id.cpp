#include "host/shell/user_id.h"

#include <atomic>
#include <forward_list>
#include <mutex>

#include "host/shell/user_id_dialog.h"
#include "platform/shell/profile_store.h"
#include "tolvek/sys/app/host_hooks.h"

namespace {

constexpr wchar_t kSection[] = L"SYS";
constexpr wchar_t kEntry[] = L"UserId";

// Every id answered in this run stays where it was: a request on another thread may still
// be copying the one before. The list only grows, by an id a change, a few a run at most.
std::mutex g_idsLock;
std::forward_list<std::wstring> g_ids;
const wchar_t kNoUser[] = L"";
std::atomic<const wchar_t*> g_current{kNoUser};

// Makes id (or none, for an empty text) what HostUserId answers.
void Answer(const std::wstring& id) {
    std::lock_guard<std::mutex> lock(g_idsLock);
    if (g_current.load() == id) return;
    if (id.empty()) {
        g_current.store(kNoUser);
        return;
    }
    g_ids.push_front(id);
    g_current.store(g_ids.front().c_str());
}

} // namespace

const wchar_t* HostUserId() {
    return g_current.load();
}

bool IsUserId(const std::wstring& text) {
    if (text.size() != kUserIdLength) return false;
    for (const wchar_t c : text)
        if (c <= L' ' || c > L'~') return false;
    return true;
}

void LoadHostUserId() {
    // An id is 11 characters: a longer text is none, and is not read beyond one more.
    wchar_t kept[kUserIdLength + 2] = {};
    PlatformProfileGetString(kSection, kEntry, L"", kept, kUserIdLength + 2);
    Answer(IsUserId(kept) ? std::wstring(kept) : std::wstring());
}

bool KeepHostUserId(const std::wstring& id) {
    if (!IsUserId(id)) return false;
    // Kept for this run even when the profile cannot be written: the next run asks again.
    PlatformProfileWriteString(kSection, kEntry, id.c_str());
    Answer(id);
    return true;
}

bool EnsureHostUserId(HWND owner) {
    const auto hook = sys::GetHostHooks().userId;
    if (hook == nullptr) return false;
    const wchar_t* carried = hook();
    if (carried != nullptr && IsUserId(carried)) return true;
    // Another part of the program answers the requests' id: there is nothing to ask here.
    if (hook != &HostUserId) return false;
    // Another run of the program may have kept one meanwhile.
    LoadHostUserId();
    if (IsUserId(HostUserId())) return true;
    std::wstring id;
    return AskUserId(owner, id) && KeepHostUserId(id);
}
