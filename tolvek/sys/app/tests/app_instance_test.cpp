// The library's host globals: the application pointer, the module instance, the version.
#include "tolvek/sys/app/app_instance.h"

#include <gtest/gtest.h>

#include "platform/module/module.h"
#include "tolvek/sys/app/tests/fake_application.h"

namespace {

TEST(AppInstance, KeepsThePointerItIsGivenAndCallsReachTheHost) {
    sys::Application* const saved = sys::AppInstance();
    test::FakeApplication app;
    sys::SetAppInstance(&app);
    ASSERT_EQ(sys::AppInstance(), &app);
    EXPECT_EQ(sys::AppInstance()->GetDocument(), nullptr);
    EXPECT_EQ(app.calls[0], 1);
    // The fake lives on this test's stack, so the earlier pointer must go back before it is
    // destroyed; otherwise later callers of AppInstance would get a dangling one.
    sys::SetAppInstance(saved);
}

TEST(AppInstance, ModuleInstanceFallsBackToTheProgramUntilOneIsStored) {
    // A stored null counts as nothing stored, so this forces the fallback whatever ran before.
    sys::SetModuleInstance(nullptr);
    EXPECT_EQ(sys::ModuleInstance(), GetModuleHandleW(nullptr));
    EXPECT_NE(sys::ModuleInstance(), nullptr);

    // Only the address matters: it is a non-null value distinct from the program's handle, and
    // ModuleInstance hands it back without looking inside.
    int marker = 0;
    const auto fake = reinterpret_cast<HINSTANCE>(&marker);
    sys::SetModuleInstance(fake);
    EXPECT_EQ(sys::ModuleInstance(), fake);
    sys::SetModuleInstance(nullptr);
}

TEST(AppInstance, InterfaceVersionIs48) { EXPECT_EQ(sys::VersionNumber(), 48); }

} // namespace
