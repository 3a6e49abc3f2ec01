// The registration lock and the "已锁定" refusal of every registration operation.
#include "tolvek/sys/app/registration_lock.h"

#include <cstring>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "tolvek/sys/app/tests/fake_application.h"

namespace {

// The text a call throws as a plain const char*, or "" when it returns normally.
std::string Thrown(const std::function<void()>& call) {
    try {
        call();
    } catch (const char* text) {
        return text;
    }
    return "";
}

struct RegistrationCase {
    const char* name;
    int slot;
    std::function<void(sys::Application&)> call;
};

const RegistrationCase kRegistrations[] = {
    {"RegisterCommand", 1, [](sys::Application& a) { a.RegisterCommand("X", [] {}); }},
    {"RegisterEntityClass", 2, [](sys::Application& a) { a.RegisterEntityClass(nullptr); }},
    {"AddRibbonButton", 3, [](sys::Application& a) { a.AddRibbonButton(L"c", L"p", L"t", L"", "X", 0); }},
    {"AddRibbonCheckBox", 4, [](sys::Application& a) { a.AddRibbonCheckBox(L"c", L"p", L"t", "X"); }},
    {"AddRibbonComboBox", 5, [](sys::Application& a) { a.AddRibbonComboBox(L"c", L"p", L"t", L"a", 80, nullptr); }},
    {"AddRibbonSeparator", 6, [](sys::Application& a) { a.AddRibbonSeparator(L"c", L"p"); }},
    {"AddSettingsPage", 10, [](sys::Application& a) { a.AddSettingsPage(nullptr); }},
    {"RegisterUniqueHook", 12, [](sys::Application& a) { a.RegisterUniqueHook(nullptr); }},
    {"RegisterModuleData", 17, [](sys::Application& a) { a.RegisterModuleData("k", nullptr); }},
    {"RegisterComponentCategory", 19, [](sys::Application& a) { a.RegisterComponentCategory(L"a/b", "X", nullptr); }},
};

TEST(RegistrationLock, IsLockedFromProgramStart) { EXPECT_TRUE(sys::IsRegistrationLocked()); }

TEST(RegistrationLock, EveryRegistrationThrowsWhileLockedAndWorksWhileOpen) {
    test::FakeApplication app;
    sys::Application& host = app;
    for (const auto& c : kRegistrations) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Thrown([&] { c.call(host); }), "已锁定");
        {
            sys::RegistrationOpenScope open;
            EXPECT_EQ(Thrown([&] { c.call(host); }), "");
        }
        EXPECT_EQ(app.calls[c.slot], 2);
    }
}

TEST(RegistrationLock, TheThrownTextIsAPlainCharPointer) {
    bool caught = false;
    try {
        sys::ThrowIfRegistrationLocked();
    } catch (const char* text) {
        caught = std::strcmp(text, "已锁定") == 0;
    }
    EXPECT_TRUE(caught);
}

TEST(RegistrationLock, ScopeRestoresTheLockWhenItsBodyThrows) {
    EXPECT_EQ(Thrown([] {
                  sys::RegistrationOpenScope open;
                  EXPECT_FALSE(sys::IsRegistrationLocked());
                  throw "err";
              }),
              "err");
    EXPECT_TRUE(sys::IsRegistrationLocked());
}

TEST(RegistrationLock, NestedScopesRestoreTheOuterState) {
    {
        sys::RegistrationOpenScope outer;
        {
            sys::RegistrationOpenScope inner;
            EXPECT_FALSE(sys::IsRegistrationLocked());
        }
        EXPECT_FALSE(sys::IsRegistrationLocked());
    }
    EXPECT_TRUE(sys::IsRegistrationLocked());
}

} // namespace
