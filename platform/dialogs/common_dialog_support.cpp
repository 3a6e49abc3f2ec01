// What the common dialogs share: extended errors, the test hook, paths and folder listings.
#include "platform/dialogs/common_dialog_support.h"

#include <algorithm>
#include <mutex>
#include <system_error>

#include "platform/dialogs/common_dialogs.h"
#include "platform/dialogs/dialog_template_builder.h"
#include "platform/kernel/case_insensitive_path.h"
#include "platform/kernel/unicode_text.h"

namespace platform::dialogs {

namespace {

// Gives the dialogs one error value per thread, one hook per process, and helpers for paths and
// folder views. Wide text enters through PathOf, OnDisk matches it to the names on disk, and
// WideOf turns entry names back into wide text for ListFolder, which sorts them with NameLess. The
// error is thread-local and needs no lock, while the hook and its context are shared by the
// threads and are touched only under their mutex.
thread_local DWORD lastError = 0;

struct Hook {
    std::mutex lock;
    PLATFORM_COMMONDIALOGHOOK hook = nullptr;
    void* context = nullptr;
};

Hook& TheHook() {
    static Hook* hook = new Hook; // never destroyed: dialogs may run on threads at exit
    return *hook;
}

} // namespace

void SetCommDlgError(DWORD code) {
    lastError = code;
}

int AskCommonDialogHook(UINT kind, void* record) {
    PLATFORM_COMMONDIALOGHOOK hook = nullptr;
    void* context = nullptr;
    {
        Hook& h = TheHook();
        // The pair is copied under the lock and called after its release, because a hook that
        // installs or removes a hook would otherwise block on this non-recursive mutex.
        std::lock_guard guard(h.lock);
        hook = h.hook;
        context = h.context;
    }
    if (!hook) return -1;
    const int answer = hook(context, kind, record);
    return answer < 0 ? -1 : (answer > 0 ? 1 : 0);
}

std::filesystem::path PathOf(const std::wstring& text) {
    std::wstring slashed = text;
    std::replace(slashed.begin(), slashed.end(), L'\\', L'/');
    return std::filesystem::path(ToUtf8(slashed));
}

std::wstring WideOf(const std::filesystem::path& path) {
    return FromUtf8(path.native());
}

bool NameLess(const std::wstring& a, const std::wstring& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const wchar_t x = FoldCase(a[i]), y = FoldCase(b[i]);
        if (x != y) return x < y;
    }
    // Equal folded prefixes put the shorter name first. The last comparison uses the raw
    // characters, so "Ab" (65) comes before "ab" (97) and names differing only in case keep a
    // fixed order.
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

namespace {

// Typed names find files and folders whatever their letter case, as the file calls do.
std::filesystem::path OnDisk(const std::filesystem::path& path) {
    return std::filesystem::path(ResolvePathCase(path.native()));
}

} // namespace

bool IsFolder(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_directory(OnDisk(path), ec);
}

bool IsFile(const std::filesystem::path& path) {
    std::error_code ec;
    const std::filesystem::path found = OnDisk(path);
    return std::filesystem::exists(found, ec) && !std::filesystem::is_directory(found, ec);
}

FolderListing ListFolder(const std::filesystem::path& folder, bool showHidden) {
    FolderListing listing;
    std::error_code ec;
    std::filesystem::directory_iterator it(OnDisk(folder), ec);
    if (ec) return listing;
    listing.ok = true;
    std::size_t count = 0;
    for (; it != std::filesystem::directory_iterator() && count < kMaxEntries; it.increment(ec)) {
        if (ec) break;
        const std::wstring name = WideOf(it->path().filename());
        if (name.empty() || (!showHidden && name[0] == L'.')) continue;
        // A separate code keeps a failed type query, such as on a dangling link, from ending the
        // loop; that entry is listed as a file.
        std::error_code typeError;
        if (it->is_directory(typeError))
            listing.folders.push_back(name);
        else
            listing.files.push_back(name);
        // Skipped names do not count towards the limit, which applies in directory order, before
        // sorting.
        ++count;
    }
    std::sort(listing.folders.begin(), listing.folders.end(), NameLess);
    std::sort(listing.files.begin(), listing.files.end(), NameLess);
    return listing;
}

INT_PTR RunBuiltDialog(const DialogTemplateBuilder& t, HWND owner,
                       INT_PTR (*proc)(HWND, UINT, WPARAM, LPARAM), LPARAM param) {
    // Passes on the value given to EndDialog, or -1 when the dialog cannot be made.
    return DialogBoxIndirectParamW(nullptr, t.Template(), owner, proc, param);
}

} // namespace platform::dialogs

using namespace platform::dialogs;

extern "C" {

PLATFORM_API DWORD WINAPI CommDlgExtendedError() {
    // Reading does not clear the value.
    return lastError;
}

PLATFORM_API void WINAPI PlatformSetCommonDialogHook(PLATFORM_COMMONDIALOGHOOK hook, void* context) {
    Hook& h = TheHook();
    std::lock_guard guard(h.lock);
    h.hook = hook;
    h.context = context;
}
}
