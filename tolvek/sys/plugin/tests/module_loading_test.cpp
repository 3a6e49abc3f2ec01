// Modules built as the plug-ins are load as the host loads them (RTLD_NOW | RTLD_LOCAL),
// export EntryPoint alone and keep their own copy of the library's globals.
#include <dlfcn.h>

#include <cstdio>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/entry_point.h"
#include "tolvek/sys/plugin/editor_opener_hook.h"
#include "tolvek/sys/plugin/tests/test_plugin/hooked_member.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace {

struct EvaluateRequest {
    const char* text;
    double d;
    double result;
};

struct PromptRequest {
    const sys::PromptResult* filled;
    int status;
    int key;
    wchar_t text[300];
};

class LoadedModule {
public:
    explicit LoadedModule(const char* path) : handle_(dlopen(path, RTLD_NOW | RTLD_LOCAL)) {
        if (handle_ == nullptr) {
            error_ = dlerror();
            return;
        }
        entry_ = reinterpret_cast<sys::EntryPointFunction>(dlsym(handle_, "EntryPoint"));
    }
    ~LoadedModule() {
        if (handle_ != nullptr) dlclose(handle_);
    }
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;

    bool Loaded() const { return handle_ != nullptr && entry_ != nullptr; }
    const std::string& Error() const { return error_; }
    int Call(int code, void* argument) const { return entry_(code, argument); }
    void* Symbol(const char* name) const { return dlsym(handle_, name); }

private:
    void* handle_;
    sys::EntryPointFunction entry_ = nullptr;
    std::string error_;
};

// The defined dynamic symbols of a shared object, as nm lists them.
std::set<std::string> ExportedSymbols(const char* path) {
    const std::string command = std::string(QUARNEL_NM) + " -D --defined-only --format=posix '" + path + "'";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::set<std::string> names;
    if (!pipe) return names;
    char line[1024];
    while (std::fgets(line, sizeof line, pipe.get()) != nullptr) {
        std::istringstream fields(line);
        std::string name;
        if (fields >> name) names.insert(name);
    }
    return names;
}

} // namespace

TEST(ModuleLoading, LoadsAsTheHostLoadsAndAnswersTheVersion) {
    LoadedModule module(TEST_MODULE_A);
    ASSERT_TRUE(module.Loaded()) << module.Error();
    int version = 0;
    EXPECT_EQ(module.Call(6, &version), 1);
    EXPECT_EQ(version, 48);
}

TEST(ModuleLoading, ExportsOnlyTheEntryPoint) {
    for (const char* path : {TEST_MODULE_A, TEST_MODULE_B}) {
        EXPECT_EQ(ExportedSymbols(path), std::set<std::string>{"EntryPoint"}) << path;
    }
    LoadedModule module(TEST_MODULE_A);
    ASSERT_TRUE(module.Loaded()) << module.Error();
    EXPECT_EQ(module.Symbol("_ZN3sys14SetAppInstanceEPNS_11ApplicationE"), nullptr);
}

TEST(ModuleLoading, EachModuleKeepsItsOwnApplicationPointer) {
    LoadedModule a(TEST_MODULE_A);
    LoadedModule b(TEST_MODULE_B);
    ASSERT_TRUE(a.Loaded()) << a.Error();
    ASSERT_TRUE(b.Loaded()) << b.Error();
    // Stand-ins for two host-services objects: only their addresses are compared.
    int hostA = 0;
    int hostB = 0;
    auto* appA = reinterpret_cast<sys::Application*>(&hostA);
    auto* appB = reinterpret_cast<sys::Application*>(&hostB);
    sys::Application* const ours = sys::AppInstance();

    a.Call(1, appA);
    b.Call(1, appB);
    sys::Application* seenA = nullptr;
    sys::Application* seenB = nullptr;
    a.Call(1000, &seenA);
    b.Call(1000, &seenB);
    EXPECT_EQ(seenA, appA);
    EXPECT_EQ(seenB, appB);
    EXPECT_EQ(sys::AppInstance(), ours);

    b.Call(2, nullptr);
    a.Call(1000, &seenA);
    b.Call(1000, &seenB);
    EXPECT_EQ(seenA, appA);
    EXPECT_EQ(seenB, nullptr);
    a.Call(2, nullptr);
}

TEST(ModuleLoading, ReachesThePluginAdditionsOfTheLibrary) {
    LoadedModule module(TEST_MODULE_A);
    ASSERT_TRUE(module.Loaded()) << module.Error();
    EvaluateRequest request{"max(6d,150)", 30, 0};
    module.Call(1001, &request);
    EXPECT_EQ(request.result, 180);
}

TEST(ModuleLoading, ReadsAPromptResultTheHostFilled) {
    LoadedModule module(TEST_MODULE_A);
    ASSERT_TRUE(module.Loaded()) << module.Error();
    struct Case {
        int status;
        const wchar_t* text;
        int key;
    };
    constexpr int kEscape = 0x1B;
    const Case cases[] = {{2, L"C8@100/200 箍筋 \U0001F600", 0}, {3, nullptr, kEscape}, {1, L"", 0}};
    for (const Case& c : cases) {
        const sys::PromptPointResult filled(c.status, c.text, c.key, sys::Point3d{1, 2, 3},
                                            sys::Point2d{4, 5});
        PromptRequest request{&filled, -1, -1, {}};
        module.Call(1002, &request);
        EXPECT_EQ(request.status, c.status);
        EXPECT_EQ(request.key, c.key);
        EXPECT_EQ(std::wstring(request.text), std::wstring(c.text ? c.text : L""));
    }
}

// The members' hooks are template statics: each module must keep its own, as it keeps its
// other globals, or one module's form would open on another module's member.
TEST(ModuleLoading, EachModuleKeepsItsOwnOpenerHook) {
    LoadedModule a(TEST_MODULE_A);
    LoadedModule b(TEST_MODULE_B);
    ASSERT_TRUE(a.Loaded()) << a.Error();
    ASSERT_TRUE(b.Loaded()) << b.Error();
    a.Call(sys_plugin_test::kHandOpenerOver, nullptr);

    sys_plugin_test::HookedMember member;
    a.Call(sys_plugin_test::kOpenHookedMember, &member);
    EXPECT_EQ(member.opened, 1);
    b.Call(sys_plugin_test::kOpenHookedMember, &member);
    EXPECT_EQ(member.opened, 1) << "the second module was handed nothing";
    sys::OpenThroughHook(member);
    EXPECT_EQ(member.opened, 1) << "the program was handed nothing";
    EXPECT_EQ(sys::EditorOpenerHook<sys_plugin_test::HookedMember>(), nullptr);
}
