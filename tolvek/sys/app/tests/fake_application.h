// A host-services object for tests: the registration operations honour the registration
// lock as the host's do, GetDocument and GetMainWindow answer whatever the test put in, and
// every call is counted by slot.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/registration_lock.h"

namespace test {

class FakeApplication : public sys::Application {
public:
    sys::Document* document = nullptr;
    HWND mainWindow = nullptr; // what GetMainWindow answers
    std::array<int, 21> calls{};
    std::vector<std::wstring> prompts; // what ShowPrompt was given, in order

    sys::Document* GetDocument() override {
        ++calls[0];
        return document;
    }
    bool RegisterCommand(const char*, sys::CommandFunction function) override {
        ++calls[1];
        sys::ThrowIfRegistrationLocked();
        return function != nullptr;
    }
    void RegisterEntityClass(const sys::ClassDescriptor*) override {
        ++calls[2];
        sys::ThrowIfRegistrationLocked();
    }
    RButton* AddRibbonButton(const wchar_t*, const wchar_t*, const wchar_t*, const wchar_t*, const char*,
                             std::int32_t) override {
        ++calls[3];
        sys::ThrowIfRegistrationLocked();
        return nullptr;
    }
    RCheckBox* AddRibbonCheckBox(const wchar_t*, const wchar_t*, const wchar_t*, const char*) override {
        ++calls[4];
        sys::ThrowIfRegistrationLocked();
        return nullptr;
    }
    RComboBox* AddRibbonComboBox(const wchar_t*, const wchar_t*, const wchar_t*, const wchar_t*, std::int32_t,
                                 std::int32_t*) override {
        ++calls[5];
        sys::ThrowIfRegistrationLocked();
        return nullptr;
    }
    void* AddRibbonSeparator(const wchar_t*, const wchar_t*) override {
        ++calls[6];
        sys::ThrowIfRegistrationLocked();
        return nullptr;
    }
    bool ShowOpenFileDialog(const wchar_t*, const wchar_t*, wchar_t out[256]) override {
        ++calls[7];
        out[0] = L'\0';
        return false;
    }
    std::int32_t GetEditionTag() override {
        ++calls[8];
        return 'm' | '0' << 8 | '0' << 16 | '1' << 24;
    }
    std::int32_t ShowMessage(const wchar_t*, const wchar_t*, std::int32_t) override {
        ++calls[9];
        return 1;
    }
    void AddSettingsPage(sys::SettingClass*) override {
        ++calls[10];
        sys::ThrowIfRegistrationLocked();
    }
    LRESULT ShowPrompt(const wchar_t* text) override {
        ++calls[11];
        prompts.emplace_back(text != nullptr ? text : L"");
        return 0;
    }
    void RegisterUniqueHook(sys::DrawHook) override {
        ++calls[12];
        sys::ThrowIfRegistrationLocked();
    }
    HWND GetMainWindow() override {
        ++calls[13];
        return mainWindow;
    }
    sys::PathFactory* GetPathFactory() override {
        ++calls[14];
        return nullptr;
    }
    sys::SolidFactory* GetCsgFactory() override {
        ++calls[15];
        return nullptr;
    }
    sys::SolidFactory2* GetCsgFactory2() override {
        ++calls[16];
        return nullptr;
    }
    bool RegisterModuleData(const char*, void*) override {
        ++calls[17];
        sys::ThrowIfRegistrationLocked();
        return false;
    }
    void* FindModuleData(const char*, const char*) override {
        ++calls[18];
        return nullptr;
    }
    void RegisterComponentCategory(const wchar_t*, const char*, std::uint8_t*) override {
        ++calls[19];
        sys::ThrowIfRegistrationLocked();
    }
    sys::Entity* CloneEntity(sys::Entity*, sys::Entity*) override {
        ++calls[20];
        return nullptr;
    }
};

} // namespace test
