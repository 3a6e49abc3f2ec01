// Doubles for loading the beam module as the host does: a host-services object that records
// every registration and prompt, a document that names the open project's folder, and a
// module loaded from its file with the host's codes 6, 1 and 3 (and 2 when it goes).
#pragma once

#include <cstdarg>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "host/shell/plugin_loader.h"
#include "platform/module/module.h"
#include "plugins/korvath/common/tests/null_document.h"
#include "plugins/korvath/common/tests/project_doubles.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"

namespace korvath::testing {

// Widens byte by byte, so the text must be ASCII: a character of three UTF-8 bytes would come out
// as three wide characters.
inline std::wstring Wide(const std::string& ascii)
{
    return std::wstring(ascii.begin(), ascii.end());
}

// Compares without regard to ASCII case, so "KORVATH" equals "korvath"; other bytes must match
// exactly. A null b equals nothing, not even an empty a. The lengths are compared first, which
// keeps b[i] inside its text.
inline bool SameText(const std::string& a, const char* b)
{
    if (b == nullptr || a.size() != std::strlen(b)) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

struct RecordedButton {
    std::wstring category, panel, caption, tooltip;
    std::string command; // "->" and the 8 address bytes for a callback
    int image;
};

struct RecordedCategory {
    std::wstring path;
    std::string classes;
    std::uint8_t* toggle;
};

struct RecordedData {
    std::string module, key;
    // The address as registered, not a copy of the value: a module that fetched it once sees later
    // changes made there.
    void* data;
};

class RecordingApplication final : public sys::Application {
public:
    // The characters stand lowest byte first: 5A 30 30 31 reads as Z, 0, 0, 1.
    std::int32_t editionTag = 0x3130305A; // "Z001": not the formwork edition
    // Null stands for no open project. Tests switch it while a module is loaded, and GetDocument
    // answers with whatever is set at that moment.
    sys::Document* document = nullptr;
    // The owner name under which RegisterModuleData files its entries. LoadedModule sets it only
    // while it sends codes 1 and 3; at other times it is empty.
    std::string loadingModule;

    std::vector<std::string> commands;
    std::map<std::string, sys::CommandFunction> functions;
    std::vector<const sys::ClassDescriptor*> classes;
    std::vector<std::pair<const sys::ClassDescriptor*, sys::DrawPrefetch>> drawPrefetches;
    std::vector<RecordedButton> buttons;
    std::vector<sys::SettingClass*> pages;
    std::vector<RecordedData> data;
    std::vector<RecordedCategory> categories;
    std::vector<std::wstring> prompts;
    std::vector<std::wstring> messages;

    // Functions are left out because each one is already counted through its command name; draw
    // prefetches, prompts and messages are not counted either.
    std::size_t Registrations() const
    {
        return commands.size() + classes.size() + buttons.size() + pages.size() + data.size() + categories.size();
    }

    sys::Document* GetDocument() override { return document; }
    // A name registered twice appears twice in commands, while functions keeps the later function.
    bool RegisterCommand(const char* name, sys::CommandFunction function) override {
        commands.emplace_back(name);
        functions[name] = function;
        return true;
    }
    void RegisterEntityClass(const sys::ClassDescriptor* descriptor) override { classes.push_back(descriptor); }
    RButton* AddRibbonButton(const wchar_t* category, const wchar_t* panel, const wchar_t* caption,
                             const wchar_t* tooltip, const char* command, std::int32_t image) override
    {
        std::string text;
        // A callback's address bytes may include zeros, where a plain string copy would stop.
        // Exactly 10 bytes are taken instead, 2 for the arrow and 8 for the address, so the
        // pointer can be copied back out whole.
        if (command != nullptr && command[0] == '-' && command[1] == '>')
            text.assign(command, 10);
        else if (command != nullptr)
            text = command;
        buttons.push_back({category, panel, caption, tooltip != nullptr ? tooltip : L"", text, image});
        return nullptr;
    }
    RCheckBox* AddRibbonCheckBox(const wchar_t*, const wchar_t*, const wchar_t*, const char*) override
    {
        return nullptr;
    }
    RComboBox* AddRibbonComboBox(const wchar_t*, const wchar_t*, const wchar_t*, const wchar_t*, std::int32_t,
                                 std::int32_t*) override
    {
        return nullptr;
    }
    void* AddRibbonSeparator(const wchar_t*, const wchar_t*) override { return nullptr; }
    bool ShowOpenFileDialog(const wchar_t*, const wchar_t*, wchar_t out[256]) override
    {
        // Answers as if no file was chosen, with an empty path in the buffer.
        out[0] = L'\0';
        return false;
    }
    std::int32_t GetEditionTag() override { return editionTag; }
    std::int32_t ShowMessage(const wchar_t* text, const wchar_t*, std::int32_t) override
    {
        messages.emplace_back(text != nullptr ? text : L"");
        return 1;
    }
    void AddSettingsPage(sys::SettingClass* page) override { pages.push_back(page); }
    LRESULT ShowPrompt(const wchar_t* text) override
    {
        prompts.emplace_back(text != nullptr ? text : L"");
        return 0;
    }
    void RegisterUniqueHook(sys::DrawHook) override {}
    HWND GetMainWindow() override { return nullptr; }
    sys::PathFactory* GetPathFactory() override { return nullptr; }
    sys::SolidFactory* GetCsgFactory() override { return nullptr; }
    sys::SolidFactory2* GetCsgFactory2() override { return nullptr; }
    bool RegisterModuleData(const char* key, void* value) override
    {
        // The first registration of a key stands: a second one under the same module name, in
        // whatever case, is refused and changes nothing.
        if (FindModuleData(loadingModule.c_str(), key) != nullptr) return false;
        data.push_back({loadingModule, key, value});
        return true;
    }
    void* FindModuleData(const char* module, const char* key) override
    {
        for (const RecordedData& d : data) {
            if (SameText(d.module, module) && SameText(d.key, key)) return d.data;
        }
        return nullptr;
    }
    void RegisterComponentCategory(const wchar_t* path, const char* classList, std::uint8_t* toggle) override
    {
        categories.push_back({path, classList != nullptr ? classList : "", toggle});
    }
    sys::Entity* CloneEntity(sys::Entity*, sys::Entity*) override { return nullptr; }
    void RegisterDrawPrefetch(const sys::ClassDescriptor* descriptor, sys::DrawPrefetch prefetch) override
    {
        drawPrefetches.emplace_back(descriptor, prefetch);
    }
};

// A module file loaded as the host loads it: version, attach with the application, module
// handle; detached and freed at the end of the scope.
class LoadedModule {
public:
    // Each early return leaves entry_ null, which is what Loaded reports. The module name must be
    // set before code 1, so that data registered during attach is filed under it.
    LoadedModule(const char* path, RecordingApplication& app, const char* name) : app_(app)
    {
        handle = LoadLibraryW(Wide(path).c_str());
        if (handle == nullptr) return;
        entry_ = FindEntryPoint(handle);
        if (entry_ == nullptr) return;
        entry_(6, &version);
        app_.loadingModule = name;
        // The cast to the base comes before the conversion to void*, since the module casts the
        // pointer straight back to sys::Application.
        entry_(1, static_cast<sys::Application*>(&app_));
        entry_(3, handle);
        app_.loadingModule.clear();
    }
    // Detaching comes before freeing because the entry point's code lives in the library. A
    // library without an entry point is still freed. Functions recorded from the module must not
    // be called after this.
    ~LoadedModule()
    {
        if (entry_ != nullptr) entry_(2, nullptr);
        if (handle != nullptr) FreeLibrary(handle);
    }
    // A copy would detach and free the same module a second time.
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;

    bool Loaded() const { return entry_ != nullptr; }
    // Call only when Loaded is true, as entry_ is not checked here. The result is the module's own
    // answer to the code.
    int Send(int code, void* argument = nullptr) { return entry_(code, argument); }

    HMODULE handle = nullptr;
    std::int32_t version = 0;

private:
    // Held by reference, so the application must outlive the module: declare it first in a test.
    RecordingApplication& app_;
    sys::EntryPointFunction entry_ = nullptr;
};

} // namespace korvath::testing
