#include "host/shell/plugin_loader.h"

#include <algorithm>
#include <cwctype>

#include "host/frame/ribbon_registration.h"
#include "host/shell/app_f.h"
#include "platform/dialogs/message_box.h"
#include "platform/module/module_check.h"
#include "platform/windows.h"
#include "tolvek/sys/app/registration_lock.h"
#include "tolvek/sys/classes/class_module_map.h"
#include "tolvek/sys/document/command/command_table.h"
#include "tolvek/sys/entity/draw_prefetch.h"
#include "tolvek/sys/model/model_messages.h"

namespace {

constexpr std::size_t kExaminedPathLength = 256;
constexpr std::size_t kMaxModuleNameLength = 49;
constexpr wchar_t kLoadFailedCaption[] = L"程序加载失败";
constexpr wchar_t kUnfitName[] = L"文件名不是模块名（只能由字母组成，至多 49 个）";

// Why a plug-in file was not loaded, from the code of its check or of the loader.
std::wstring SkipReason(DWORD code) {
    switch (code) {
    case ERROR_BAD_FILE_TYPE:
        return L"不是普通文件";
    case ERROR_ACCESS_DENIED:
    case ERROR_READ_FAULT:
        return L"文件无法读取";
    case ERROR_BAD_EXE_FORMAT:
        return L"不是本机的程序模块";
    case ERROR_FILE_CORRUPT:
        return L"文件不完整或已损坏";
    case ERROR_PROC_NOT_FOUND:
        return L"没有导出 EntryPoint";
    default:
        return L"文件无法打开";
    }
}

bool IsSeparator(wchar_t c) {
    return c == L'\\' || c == L'/';
}

bool IsLetter(wchar_t c) {
    if (c < 0x80) return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
    return std::iswalpha(static_cast<wint_t>(c)) != 0;
}

char UpperByte(wchar_t c) {
    if (c >= L'a' && c <= L'z') return static_cast<char>(c - L'a' + 'A');
    if (c < 0x80) return static_cast<char>(c);
    // Letters beyond ASCII keep the low 8 bits of their upper-case form.
    return static_cast<char>(static_cast<unsigned char>(std::towupper(static_cast<wint_t>(c)) & 0xFF));
}

// The part of the path after its last separator.
std::wstring_view FileNameOf(std::wstring_view path) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (IsSeparator(path[i])) start = i + 1;
    }
    return path.substr(start);
}

class LoadingModuleScope {
public:
    LoadingModuleScope(AppF& app, const char* name, HMODULE module) : app_(app) {
        app_.loadingModuleName = name;
        app_.loadingModuleHandle = module;
    }
    ~LoadingModuleScope() {
        app_.loadingModuleName = nullptr;
        app_.loadingModuleHandle = nullptr;
    }
    LoadingModuleScope(const LoadingModuleScope&) = delete;
    LoadingModuleScope& operator=(const LoadingModuleScope&) = delete;

private:
    AppF& app_;
};

void Broadcast(AppF* app, PluginMessage code, void* argument) {
    for (const auto& [name, module] : app->modules) {
        // Every module had the export when it was loaded; a lost one is passed over.
        if (sys::EntryPointFunction entry = FindEntryPoint(module)) entry(static_cast<int>(code), argument);
    }
}

// Lets go of the module's toggles in the component categories; a node left with nothing to
// show goes.
void ForgetCategoryToggles(std::vector<ComponentCategoryNode>& nodes, const std::vector<std::uint8_t*>& toggles) {
    for (ComponentCategoryNode& node : nodes) {
        if (std::find(toggles.begin(), toggles.end(), node.toggle) != toggles.end()) node.toggle = nullptr;
        ForgetCategoryToggles(node.children, toggles);
    }
    std::erase_if(nodes, [](const ComponentCategoryNode& node) {
        return node.classList.empty() && node.toggle == nullptr && node.children.empty();
    });
}

// Takes back everything the module registered: its functions, objects and class
// descriptors live in the module, which is about to be freed, and a later load of the same
// module must find its names free rather than be refused them.
void ForgetModule(AppF& app, const std::string& name) {
    if (auto found = app.moduleRegistrations.find(name); found != app.moduleRegistrations.end()) {
        const ModuleRegistrations& made = found->second;
        for (const auto& [command, function] : made.commands)
            sys::RemoveCommandFunction(command.c_str(), function);
        for (sys::DrawHook hook : made.drawHooks)
            sys::RemoveDrawHookFunction(hook);
        for (const sys::ClassDescriptor* descriptor : made.drawPrefetches)
            sys::ForgetDrawPrefetch(descriptor);
        std::erase_if(app.settingsPages, [&](sys::SettingClass* page) {
            return std::find(made.settingsPages.begin(), made.settingsPages.end(), page) != made.settingsPages.end();
        });
        ForgetCategoryToggles(app.categoryRoots, made.categoryToggles);
        app.moduleRegistrations.erase(found);
    }
    std::erase_if(app.moduleData, [&](const ModuleDataRecord& record) { return record.module == name; });
    ForgetModuleRibbonItems(app, name);
    sys::ForgetClassModule(name.c_str());
}

} // namespace

std::optional<std::string> PluginModuleName(std::wstring_view path) {
    const std::wstring_view examined = path.substr(0, kExaminedPathLength);
    const std::wstring_view file = FileNameOf(examined);
    const std::size_t dot = file.find(L'.');
    if (dot == std::wstring_view::npos) return std::nullopt;
    const std::wstring_view base = file.substr(0, dot);
    if (base.size() > kMaxModuleNameLength) return std::nullopt;
    std::string name;
    for (wchar_t c : base) {
        if (!IsLetter(c)) return std::nullopt;
        name.push_back(UpperByte(c));
    }
    return name;
}

sys::EntryPointFunction FindEntryPoint(HMODULE module) {
    if (module == nullptr) return nullptr;
    return reinterpret_cast<sys::EntryPointFunction>(GetProcAddress(module, "EntryPoint"));
}

std::wstring LoadPlugin(AppF* app, const wchar_t* path) {
    if (app == nullptr || path == nullptr) return std::wstring();
    const std::optional<std::string> name = PluginModuleName(path);
    if (!name) return kUnfitName;
    // Mapping a file cut short faults inside the loader, and loading runs the module's own
    // start-up code: both only after the file has shown it is a whole module.
    if (const DWORD verdict = PlatformCheckModuleFile(path, "EntryPoint"); verdict != ERROR_SUCCESS)
        return SkipReason(verdict);
    HMODULE module = LoadLibraryW(path);
    // The file passed the check: the loader refused it for what it needs (a library).
    if (module == nullptr) return L"无法加载";
    const sys::EntryPointFunction entry = FindEntryPoint(module);
    if (entry == nullptr) {
        FreeLibrary(module);
        return SkipReason(ERROR_PROC_NOT_FOUND);
    }
    std::int32_t version = 0;
    entry(static_cast<int>(PluginMessage::QueryVersion), &version);
    if (version != PluginProtocolVersion) {
        FreeLibrary(module);
        const std::wstring text = L"程序文件：" + std::wstring(FileNameOf(path)) + L" 版本不正确，未能加载！";
        MessageBoxW(nullptr, text.c_str(), kLoadFailedCaption, MB_OK);
        return std::wstring();
    }
    {
        // The module is named as loading only while its codes 1 and 3 run; the name must not
        // outlive this call even when the module throws out of them.
        LoadingModuleScope loading(*app, name->c_str(), module);
        entry(static_cast<int>(PluginMessage::Attach), static_cast<sys::Application*>(app));
        entry(static_cast<int>(PluginMessage::ModuleHandle), module);
    }
    app->modules[*name] = module;
    return std::wstring();
}

void ScanPlugins(AppF* app) {
    wchar_t program[257] = {};
    const DWORD n = GetModuleFileNameW(nullptr, program, 256);
    std::wstring folder(program, n < 256 ? n : 256);
    std::size_t cut = folder.size();
    while (cut > 0 && !IsSeparator(folder[cut - 1]))
        --cut;
    folder.resize(cut);
    ScanPlugins(app, folder);
}

void ScanPlugins(AppF* app, const std::wstring& folderPath) {
    std::wstring folder = folderPath;
    if (!folder.empty() && !IsSeparator(folder.back())) folder.push_back(L'/');
    // The lock is closed again however a plug-in leaves its attach call.
    sys::RegistrationOpenScope open;
    WIN32_FIND_DATAW found{};
    HANDLE find = FindFirstFileW((folder + L"*.kvx").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) return;
    do {
        const std::wstring_view entry(found.cFileName);
        if (entry == L"." || entry == L".." || (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) continue;
        // A file that is skipped is skipped without a word; only a wrong version is told. Why
        // a module's file did not load is said where it matters: with the objects of that
        // module that a project then cannot show.
        const std::wstring path = folder + found.cFileName;
        const std::wstring why = LoadPlugin(app, path.c_str());
        if (const std::optional<std::string> name = PluginModuleName(path); name && app->modules.count(*name) == 0)
            sys::NoteModuleNotLoaded(*name, why.empty() ? std::wstring() : std::wstring(entry) + L" " + why);
        else if (name)
            sys::NoteModuleNotLoaded(*name, std::wstring());
    } while (FindNextFileW(find, &found));
    FindClose(find);
}

void NotifyPluginsFrameReady(AppF* app) {
    Broadcast(app, PluginMessage::FrameReady, nullptr);
}

void NotifyPluginsProjectOpened(AppF* app, const wchar_t* folder) {
    Broadcast(app, PluginMessage::ProjectOpened, const_cast<wchar_t*>(folder));
}

bool NotifyPluginsProjectSaved(AppF* app, const wchar_t* folder) {
    // A module answers 0 when one of its files could not be written (it has said which):
    // the project's save then did not go well, though every module still saves its own.
    bool saved = true;
    for (const auto& [name, module] : app->modules) {
        if (sys::EntryPointFunction entry = FindEntryPoint(module))
            saved = entry(static_cast<int>(PluginMessage::ProjectSaved), const_cast<wchar_t*>(folder)) != 0 && saved;
    }
    return saved;
}

void NotifyPluginsSettingsImported(AppF* app, const wchar_t* folder) {
    Broadcast(app, PluginMessage::SettingsImported, const_cast<wchar_t*>(folder));
}

void UnloadPlugins(AppF* app) {
    if (app == nullptr) return;
    for (const auto& [name, module] : app->modules) {
        if (sys::EntryPointFunction entry = FindEntryPoint(module))
            entry(static_cast<int>(PluginMessage::Detach), static_cast<sys::Application*>(app));
        ForgetModule(*app, name);
        FreeLibrary(module);
    }
    app->modules.clear();
}
