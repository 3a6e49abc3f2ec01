// The two messages every module answers alike: the version it reports before the host attaches
// it, and the module handle it keeps for its resources.
#include <gtest/gtest.h>

#include <cstdint>

#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/plugin/plugin_message.h"

namespace {

TEST(PluginMessage, TheVersionGoesIntoTheArgument) {
    std::int32_t version = 0;
    EXPECT_TRUE(sys::AnswerCommonPluginMessage(6, &version));
    // The host attaches only a module that reports interface version 48.
    EXPECT_EQ(version, 48);
    EXPECT_TRUE(sys::AnswerCommonPluginMessage(sys::kPluginVersion, nullptr));
}

TEST(PluginMessage, TheModuleHandleIsKept) {
    int marker = 0;
    const HINSTANCE handle = reinterpret_cast<HINSTANCE>(&marker);
    EXPECT_TRUE(sys::AnswerCommonPluginMessage(3, handle));
    EXPECT_EQ(sys::ModuleInstance(), handle);
    sys::SetModuleInstance(nullptr);
}

TEST(PluginMessage, OtherMessagesAreTheModulesOwn) {
    std::int32_t untouched = 7;
    for (int code : {1, 2, 4, 5, 7, 8, 10, 0, 99})
        EXPECT_FALSE(sys::AnswerCommonPluginMessage(code, &untouched)) << code;
    EXPECT_EQ(untouched, 7);
}

} // namespace
