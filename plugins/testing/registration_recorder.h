// A host-services double for a module's entry tests: it records what the module registers
// (entity classes and their draw prefetch functions, commands, component categories, ribbon
// buttons and separators, settings pages) and answers the edition it is told, the formwork
// edition unless a test says otherwise. Commands named in `refused` are answered as taken.
// Everything else does nothing.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "plugins/korvath/common/tests/null_application.h"
#include "tolvek/sys/entity/class_descriptor.h"

namespace plugintest {

struct RecordedRibbonButton {
    std::wstring category, panel, caption, tooltip;
    std::string command; // a callback's "->" and address bytes are kept as "->"
    int image;
};

struct RecordedComponentCategory {
    std::wstring path;
    std::string classes;
    std::uint8_t* toggle;
};

class RegistrationRecorder : public korvath::testing::NullApplication {
public:
    std::int32_t editionTag = 0x3130306D; // "m001"
    std::vector<const sys::ClassDescriptor*> classes;
    std::vector<std::pair<const sys::ClassDescriptor*, sys::DrawPrefetch>> drawPrefetches;
    std::vector<std::string> commands;
    std::vector<std::string> refused; // commands answered as taken
    std::vector<RecordedComponentCategory> categories;
    std::vector<RecordedRibbonButton> buttons;
    std::vector<sys::SettingClass*> pages;
    int separators = 0;

    std::vector<std::string> ClassNames() const
    {
        std::vector<std::string> names;
        for (const sys::ClassDescriptor* d : classes) names.emplace_back(d->name);
        return names;
    }
    std::vector<std::wstring> CategoryPaths() const
    {
        std::vector<std::wstring> paths;
        for (const RecordedComponentCategory& c : categories) paths.push_back(c.path);
        return paths;
    }

    std::int32_t GetEditionTag() override { return editionTag; }
    void RegisterEntityClass(const sys::ClassDescriptor* d) override { classes.push_back(d); }
    void RegisterDrawPrefetch(const sys::ClassDescriptor* d, sys::DrawPrefetch prefetch) override
    {
        drawPrefetches.emplace_back(d, prefetch);
    }
    // The classes that filed a prefetch function, in order; a null function shows as "".
    std::vector<std::string> PrefetchedClassNames() const
    {
        std::vector<std::string> names;
        for (const auto& [d, prefetch] : drawPrefetches) names.emplace_back(prefetch != nullptr ? d->name : "");
        return names;
    }
    bool RegisterCommand(const char* name, sys::CommandFunction) override
    {
        commands.emplace_back(name);
        for (const std::string& taken : refused)
            if (taken == name) return false;
        return true;
    }
    void RegisterComponentCategory(const wchar_t* path, const char* list, std::uint8_t* toggle) override
    {
        categories.push_back({path, list != nullptr ? list : "", toggle});
    }
    RButton* AddRibbonButton(const wchar_t* category, const wchar_t* panel, const wchar_t* caption,
                             const wchar_t* tooltip, const char* command, std::int32_t image) override
    {
        std::string text = command != nullptr && command[0] == '-' && command[1] == '>' ? "->" : (command ? command : "");
        buttons.push_back({category, panel, caption, tooltip, text, image});
        return nullptr;
    }
    void* AddRibbonSeparator(const wchar_t*, const wchar_t*) override
    {
        ++separators;
        return nullptr;
    }
    void AddSettingsPage(sys::SettingClass* page) override { pages.push_back(page); }
};

} // namespace plugintest
