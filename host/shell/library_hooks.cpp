#include "host/shell/library_hooks.h"

#include "host/shell/app_f.h"
#include "host/shell/user_id.h"
#include "platform/dialogs/message_box.h"
#include "platform/windows.h"
#include "tolvek/sys/app/host_hooks.h"
#include "tolvek/sys/document/document_a.h"

namespace {

// The switches of the component categories, pointer and state, every level: members read
// them while they draw (a beam its notation, a footing its name).
void StampToggles(const std::vector<ComponentCategoryNode>& nodes, std::uint64_t& h) {
    for (const ComponentCategoryNode& node : nodes) {
        if (node.toggle != nullptr) {
            h = (h ^ reinterpret_cast<std::uintptr_t>(node.toggle)) * 0x100000001b3ull;
            h = (h ^ *node.toggle) * 0x100000001b3ull;
        }
        StampToggles(node.children, h);
    }
}

} // namespace

std::uint64_t DisplayTogglesStamp() {
    std::uint64_t h = 0xcbf29ce484222325ull;
    StampToggles(theAppF.categoryRoots, h);
    return h;
}

void ShowLibraryWarning(const wchar_t* text, const wchar_t* caption) {
    HWND owner = GetActiveWindow();
    // A warning from the command thread, or while no window of the program is active.
    if (owner == nullptr) owner = theAppF.GetMainWindow();
    MessageBoxW(owner, text, caption, MB_OK | MB_ICONWARNING);
}

void SetLibraryHooks() {
    sys::HostHooks& hooks = sys::GetHostHooks();
    hooks.userId = &HostUserId;
    hooks.warning = &ShowLibraryWarning;
    sys::DocumentA::SetDrawSettingsStamp(&DisplayTogglesStamp);
}
