// An application double with no document, that registers, shows and finds nothing: the
// base of the module's test applications, which override what their tests record.
#pragma once

#include <cstdint>

#include "tolvek/sys/app/application.h"

namespace korvath::testing {

// Gives code under test an application it can call in any order, since no method stores anything
// or reads earlier calls. Pointer results are null, yes-or-no results false and numeric results
// zero, so callers are steered onto their nothing-available paths. A derived double such as
// MessageApplication replaces the few answers its test needs and inherits the rest.
class NullApplication : public sys::Application {
public:
    sys::Document* GetDocument() override { return nullptr; }
    bool RegisterCommand(const char*, sys::CommandFunction) override { return false; }
    void RegisterEntityClass(const sys::ClassDescriptor*) override {}
    RButton* AddRibbonButton(const wchar_t*, const wchar_t*, const wchar_t*, const wchar_t*, const char*,
                             std::int32_t) override {
        return nullptr;
    }
    RCheckBox* AddRibbonCheckBox(const wchar_t*, const wchar_t*, const wchar_t*, const char*) override {
        return nullptr;
    }
    // The trailing pointer is not written through, so the variable behind it keeps the value the
    // caller gave it.
    RComboBox* AddRibbonComboBox(const wchar_t*, const wchar_t*, const wchar_t*, const wchar_t*, std::int32_t,
                                 std::int32_t*) override {
        return nullptr;
    }
    void* AddRibbonSeparator(const wchar_t*, const wchar_t*) override { return nullptr; }
    // The buffer is terminated as well as false returned, so a caller that reads the path
    // regardless sees an empty string instead of uninitialised characters. The write is
    // unconditional, so out must not be null.
    bool ShowOpenFileDialog(const wchar_t*, const wchar_t*, wchar_t out[256]) override {
        out[0] = L'\0';
        return false;
    }
    std::int32_t GetEditionTag() override { return 0; }
    std::int32_t ShowMessage(const wchar_t*, const wchar_t*, std::int32_t) override { return 0; }
    void AddSettingsPage(sys::SettingClass*) override {}
    LRESULT ShowPrompt(const wchar_t*) override { return 0; }
    void RegisterUniqueHook(sys::DrawHook) override {}
    HWND GetMainWindow() override { return nullptr; }
    sys::PathFactory* GetPathFactory() override { return nullptr; }
    sys::SolidFactory* GetCsgFactory() override { return nullptr; }
    sys::SolidFactory2* GetCsgFactory2() override { return nullptr; }
    bool RegisterModuleData(const char*, void*) override { return false; }
    // Agrees with RegisterModuleData, which refuses: a lookup finds nothing even after a
    // registration under the same key.
    void* FindModuleData(const char*, const char*) override { return nullptr; }
    void RegisterComponentCategory(const wchar_t*, const char*, std::uint8_t*) override {}
    sys::Entity* CloneEntity(sys::Entity*, sys::Entity*) override { return nullptr; }
};

} // namespace korvath::testing
