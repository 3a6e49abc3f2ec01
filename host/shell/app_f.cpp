#include "host/shell/app_f.h"

#include <strings.h>

#include <algorithm>
#include <string_view>

#include "host/frame/ribbon_registration.h"
#include "host/shell/plugin_loader.h"
#include "host/view/project_save_report.h"
#include "platform/afx/frame_wnd.h"
#include "platform/afx/view.h"
#include "platform/afx/win_app.h"
#include "platform/dialogs/common_dialogs.h"
#include "platform/dialogs/message_box.h"
#include "platform/windows.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/registration_lock.h"
#include "tolvek/sys/classes/class_module_map.h"
#include "tolvek/sys/db/serialised_copy.h"
#include "tolvek/sys/document/command/command_table.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/entity/draw_prefetch.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/solid/combine_solids.h"

AppF theAppF;

namespace {

// The main frame's message that shows (and speaks) a prompt: wParam the text, lParam the mode.
constexpr UINT kPromptMessage = 0x415;

bool EqualNoCase(const std::string& a, const char* b) {
    return strcasecmp(a.c_str(), b) == 0;
}

} // namespace

// ---- ComponentCategoryNode ----

bool ComponentCategoryNode::HasClass(const char* className) const {
    if (className == nullptr) return false;
    const std::string_view wanted(className);
    std::string_view rest(classList);
    while (true) {
        const std::size_t bar = rest.find('|');
        if (rest.substr(0, bar) == wanted) return true;
        if (bar == std::string_view::npos) return false;
        rest.remove_prefix(bar + 1);
    }
}

void ShowAllComponentCategories(std::vector<ComponentCategoryNode>& nodes) {
    for (ComponentCategoryNode& node : nodes) {
        if (node.classList.empty()) continue;
        node.shown = 1;
        ShowAllComponentCategories(node.children);
    }
}

// ---- AppF ----

AppF::AppF() {
    sys::SetAppInstance(this);
}

AppF::~AppF() {
    UnloadPlugins(this);
    if (sys::AppInstance() == this) sys::SetAppInstance(nullptr);
}

sys::Document* AppF::GetDocument() {
    return document;
}

bool AppF::RegisterCommand(const char* name, sys::CommandFunction function) {
    sys::ThrowIfRegistrationLocked();
    const bool entered = sys::RegisterNamedCommand(name, function);
    if (entered && loadingModuleName != nullptr)
        moduleRegistrations[loadingModuleName].commands.emplace_back(name, function);
    return entered;
}

void AppF::RegisterEntityClass(const sys::ClassDescriptor* descriptor) {
    sys::ThrowIfRegistrationLocked();
    if (loadingModuleName != nullptr) sys::RegisterClassModule(descriptor, loadingModuleName);
}

bool AppF::ShowOpenFileDialog(const wchar_t* title, const wchar_t* filter, wchar_t out[256]) {
    out[0] = L'\0';
    // The filter's '|' separators become the zeros between the pairs; two zeros end it,
    // and a longer filter is cut so that both still fit.
    constexpr std::size_t kFilterSize = 256;
    wchar_t converted[kFilterSize] = {};
    std::size_t n = 0;
    if (filter != nullptr) {
        for (; filter[n] != L'\0' && n < kFilterSize - 2; ++n)
            converted[n] = filter[n] == L'|' ? L'\0' : filter[n];
    }
    converted[n] = L'\0';
    converted[n + 1] = L'\0';

    OPENFILENAMEW ofn{};
    ofn.lStructSize = 152;
    ofn.lpstrFilter = converted;
    ofn.nFilterIndex = 0;
    ofn.lpstrFile = out;
    ofn.nMaxFile = 256;
    ofn.lpstrTitle = title;
    ofn.Flags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;

    CWnd* main = AfxGetMainWnd();
    auto* frame = dynamic_cast<CFrameWnd*>(main);
    CView* view = frame != nullptr ? frame->GetActiveView() : nullptr;
    if (view == nullptr || view->GetSafeHwnd() == nullptr) return false;
    return SendMessageW(view->GetSafeHwnd(), WM_USER, 1, reinterpret_cast<LPARAM>(&ofn)) != 0;
}

std::int32_t AppF::GetEditionTag() {
    // The four bytes "m001" in memory order.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>('m') | static_cast<std::uint32_t>('0') << 8 |
                                     static_cast<std::uint32_t>('0') << 16 |
                                     static_cast<std::uint32_t>('1') << 24);
}

std::int32_t AppF::ShowMessage(const wchar_t* text, const wchar_t* caption, std::int32_t type) {
    // During a project save its warnings are said in the save's one message.
    if (ProjectSaveReport::Hold(text, static_cast<unsigned>(type))) return IDOK;
    return MessageBoxW(GetActiveWindow(), text, caption, static_cast<UINT>(type));
}

void AppF::AddSettingsPage(sys::SettingClass* page) {
    sys::ThrowIfRegistrationLocked();
    settingsPages.push_back(page);
    if (loadingModuleName != nullptr) moduleRegistrations[loadingModuleName].settingsPages.push_back(page);
}

LRESULT AppF::ShowPrompt(const wchar_t* text) {
    LPARAM mode = 1;
    if (text != nullptr && text[0] == L'?') {
        ++text;
        mode = 2;
    } else if (text != nullptr && text[0] == L'!') {
        ++text;
        mode = 3;
    }
    return SendMessageW(GetMainWindow(), kPromptMessage, reinterpret_cast<WPARAM>(text), mode);
}

void AppF::RegisterDrawPrefetch(const sys::ClassDescriptor* descriptor, sys::DrawPrefetch prefetch) {
    sys::ThrowIfRegistrationLocked();
    if (loadingModuleName == nullptr || descriptor == nullptr || prefetch == nullptr) return;
    if (sys::FindDrawPrefetch(descriptor) != nullptr) return;
    sys::RegisterDrawPrefetch(descriptor, prefetch);
    moduleRegistrations[loadingModuleName].drawPrefetches.push_back(descriptor);
}

void AppF::RegisterUniqueHook(sys::DrawHook hook) {
    sys::ThrowIfRegistrationLocked();
    const std::vector<sys::DrawHook>& hooks = sys::DrawHooks();
    const bool listed = std::find(hooks.begin(), hooks.end(), hook) != hooks.end();
    sys::AddDrawHookFunction(hook);
    if (!listed && hook != nullptr && loadingModuleName != nullptr)
        moduleRegistrations[loadingModuleName].drawHooks.push_back(hook);
}

HWND AppF::GetMainWindow() {
    CWnd* main = AfxGetMainWnd();
    return main != nullptr ? main->GetSafeHwnd() : nullptr;
}

sys::PathFactory* AppF::GetPathFactory() {
    return &pathFactory;
}
sys::SolidFactory* AppF::GetCsgFactory() {
    return &csgFactory;
}
sys::SolidFactory2* AppF::GetCsgFactory2() {
    return &csgFactory2;
}

bool AppF::RegisterModuleData(const char* name, void* data) {
    sys::ThrowIfRegistrationLocked();
    if (loadingModuleName == nullptr || name == nullptr) return false;
    for (const ModuleDataRecord& record : moduleData) {
        if (EqualNoCase(record.module, loadingModuleName) && EqualNoCase(record.name, name)) return false;
    }
    moduleData.push_back(ModuleDataRecord{loadingModuleName, name, data});
    return true;
}

void* AppF::FindModuleData(const char* module, const char* name) {
    if (module == nullptr || name == nullptr) return nullptr;
    for (const ModuleDataRecord& record : moduleData) {
        if (EqualNoCase(record.module, module) && EqualNoCase(record.name, name)) return record.data;
    }
    return nullptr;
}

void AppF::RegisterComponentCategory(const wchar_t* path, const char* classList, std::uint8_t* toggle) {
    sys::ThrowIfRegistrationLocked();
    if (path == nullptr || (classList == nullptr && toggle == nullptr)) return;
    std::vector<std::wstring> parts;
    std::wstring_view rest(path);
    while (true) {
        const std::size_t slash = rest.find(L'/');
        std::wstring_view part = rest.substr(0, slash);
        if (part.empty()) return;
        parts.emplace_back(part);
        if (slash == std::wstring_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    std::vector<ComponentCategoryNode>* level = &categoryRoots;
    ComponentCategoryNode* node = nullptr;
    for (const std::wstring& part : parts) {
        auto found = std::find_if(level->begin(), level->end(),
                                  [&](const ComponentCategoryNode& n) { return n.name == part; });
        if (found == level->end()) {
            ComponentCategoryNode fresh;
            fresh.name = part;
            level->push_back(std::move(fresh));
            found = level->end() - 1;
        }
        node = &*found;
        level = &node->children;
    }
    if (!node->classList.empty() || node->toggle != nullptr) return;
    if (classList != nullptr) {
        node->classList = classList;
    } else {
        node->toggle = toggle;
        if (loadingModuleName != nullptr) moduleRegistrations[loadingModuleName].categoryToggles.push_back(toggle);
    }
}

sys::Entity* AppF::CloneEntity(sys::Entity* source, sys::Entity* target) {
    return static_cast<sys::Entity*>(sys::CloneBySerialising(source, target));
}

void AppF::CsgFactory2::Combine(const sys::Solid2& a, const sys::Solid2& b, int type, sys::Solid2& out) {
    sys::CombineSolids(a, b, type, out);
}
