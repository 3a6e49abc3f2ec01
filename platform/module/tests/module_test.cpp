/*
 * Loads two test modules through the platform's module calls and checks the handles, file names,
 * exports, reference counts and globals they give. Most tests hold a module in Loaded, which gives
 * its reference back when the test ends, so a test that counts from 1 can expect a fresh copy of
 * the module. The program's own module, reached through a null name or handle, is checked against
 * what the dynamic linker and /proc report. Failing calls are checked by their result and mostly
 * by the error code too.
 */
#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/module/tests/modules/counter.h"
#include "platform/windows.h"

namespace fs = std::filesystem;

namespace {

constexpr const wchar_t* kAlpha = L"platform_module_test_alpha.so";
constexpr const wchar_t* kBeta = L"platform_module_test_beta.so";

fs::path ProgramFolder() {
    return fs::canonical("/proc/self/exe").parent_path();
}

// The string is built from the returned length, so a call that fails with 0 gives an empty string
// and the buffer is not read.
std::wstring FileNameOf(HMODULE module) {
    wchar_t buffer[4096];
    const DWORD length = GetModuleFileNameW(module, buffer, 4096);
    return std::wstring(buffer, length);
}

using CounterCall = int (*)();

// The result is null when the module has no such export, so callers that are not sure of it check
// before calling.
CounterCall CounterOf(HMODULE module) {
    return reinterpret_cast<CounterCall>(GetProcAddress(module, "ModuleCounterIncrement"));
}

// Loads a module for one test and frees it after.
struct Loaded {
    explicit Loaded(const wchar_t* name) : module(LoadLibraryW(name)) {}
    // A failed load holds no reference, so there is nothing to give back.
    ~Loaded() {
        if (module != nullptr) FreeLibrary(module);
    }
    // A copy would free the same reference a second time.
    Loaded(const Loaded&) = delete;
    Loaded& operator=(const Loaded&) = delete;
    HMODULE module;
};

} // namespace

TEST(Module, BareNameLoadsFromBesideTheProgramAndKnowsItsFile) {
    Loaded alpha(kAlpha);
    ASSERT_NE(alpha.module, nullptr);
    EXPECT_EQ(fs::path(FileNameOf(alpha.module)), ProgramFolder() / kAlpha);
    // GetModuleHandleW takes no reference, so the one FreeLibrary in Loaded still balances the
    // load.
    EXPECT_EQ(GetModuleHandleW(kAlpha), alpha.module);
    // The handle is the module's base: the ELF image starts there.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(alpha.module), 4), "\x7f"
                                                                           "ELF");
}

TEST(Module, TheSameFileGivesTheSameHandleHoweverItIsNamed) {
    Loaded bare(kAlpha);
    Loaded backslashed(L".\\platform_module_test_alpha.so");
    // The temporary string lives until the end of this declaration, which is long enough for the
    // load in the constructor.
    Loaded absolute((ProgramFolder() / kAlpha).wstring().c_str());
    Loaded otherCase(L"Platform_Module_Test_ALPHA.SO"); // names are found without case
    // Without this check four failed loads would compare equal as null handles. Each successful
    // load took its own reference, and the four destructors give them back.
    ASSERT_NE(bare.module, nullptr);
    EXPECT_EQ(backslashed.module, bare.module);
    EXPECT_EQ(absolute.module, bare.module);
    EXPECT_EQ(otherCase.module, bare.module);
    EXPECT_EQ(GetModuleHandleW(L"PLATFORM_MODULE_TEST_ALPHA.so"), bare.module);
}

TEST(Module, MissingOrUnloadableFilesFailWithModNotFound) {
    // This file exists and can be found, so its case fails on the contents and not on the path.
    const std::wstring notAModule =
        (fs::path(PLATFORM_MODULE_TEST_DIR) / "resources/program.resources").wstring();
    const wchar_t* cases[] = {
        L"platform_module_test_missing.so",
        L"/nonexistent/folder/module.so",
        L"",
        // Found by the system's library search, but not beside the program: never searched.
        L"libm.so.6",
        notAModule.c_str(),
    };
    for (const wchar_t* name : cases) {
        // Clearing the code first keeps one left by the previous name from passing for this one's.
        SetLastError(0);
        EXPECT_EQ(LoadLibraryW(name), nullptr) << fs::path(name);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND)) << fs::path(name);
    }
}

TEST(Module, GetProcAddressAnswersOnlyTheModulesOwnExports) {
    Loaded alpha(kAlpha);
    ASSERT_NE(alpha.module, nullptr);
    // A name that is found shows that the handle works, so the null results below come from the
    // names.
    EXPECT_NE(CounterOf(alpha.module), nullptr);
    // "malloc" and "GetLastError" are reachable through the module's dependencies only.
    for (const char* name : {"NoSuchExport", "malloc", "GetLastError", "CounterIncrement"}) {
        SetLastError(0);
        EXPECT_EQ(GetProcAddress(alpha.module, name), nullptr) << name;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND)) << name;
    }
}

TEST(Module, EachModuleKeepsItsOwnCopyOfAStaticLibrarysGlobals) {
    Loaded alpha(kAlpha);
    Loaded beta(kBeta);
    ASSERT_NE(alpha.module, nullptr);
    ASSERT_NE(beta.module, nullptr);
    const CounterCall alphaCount = CounterOf(alpha.module);
    const CounterCall betaCount = CounterOf(beta.module);
    ASSERT_NE(alphaCount, nullptr);
    ASSERT_NE(betaCount, nullptr);
    // The program's counter is read first because other code in the process may have moved it. The
    // modules' counts are absolute and need copies that nothing has called since they were loaded.
    const int program = platform_module_test_counter;
    EXPECT_EQ(alphaCount(), 1);
    EXPECT_EQ(alphaCount(), 2);
    EXPECT_EQ(alphaCount(), 3);
    EXPECT_EQ(betaCount(), 1);
    // This is the program's own CounterIncrement. If a module shared its counter, the calls before
    // and after it would not give 3 and then 4.
    EXPECT_EQ(CounterIncrement(), program + 1);
    EXPECT_EQ(alphaCount(), 4);
    EXPECT_EQ(betaCount(), 2);
}

TEST(Module, ReferencesAreCountedAndTheLastFreeUnloads) {
    const HMODULE first = LoadLibraryW(kBeta);
    ASSERT_NE(first, nullptr);
    // Two loads make two references, so the first FreeLibrary below leaves the module usable and
    // the second unloads it.
    ASSERT_EQ(LoadLibraryW(kBeta), first);
    EXPECT_TRUE(FreeLibrary(first));
    EXPECT_NE(CounterOf(first), nullptr) << "one reference is left";
    EXPECT_NE(FindResourceW(first, MAKEINTRESOURCEW(500), L"DATA"), nullptr);
    EXPECT_TRUE(FreeLibrary(first));
    EXPECT_EQ(GetModuleHandleW(kBeta), nullptr);
    // The unloaded module's resources are gone with it.
    SetLastError(0);
    // From here on first is only a stale value, and the calls must refuse it without reading
    // through it.
    EXPECT_EQ(FindResourceW(first, MAKEINTRESOURCEW(500), L"DATA"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_DATA_NOT_FOUND));
    SetLastError(0);
    EXPECT_FALSE(FreeLibrary(first));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    // A fresh load starts from a fresh copy of the globals.
    Loaded again(kBeta);
    ASSERT_NE(again.module, nullptr);
    EXPECT_EQ(CounterOf(again.module)(), 1);
}

TEST(Module, TheProgramsOwnModule) {
    const HMODULE program = GetModuleHandleW(nullptr);
    ASSERT_NE(program, nullptr);
    Dl_info info{};
    // dladdr finds the image that holds a function of this program, which gives a base address
    // obtained without the platform's calls. It returns 0 on failure.
    ASSERT_NE(dladdr(reinterpret_cast<const void*>(&FileNameOf), &info), 0);
    EXPECT_EQ(static_cast<const void*>(program), info.dli_fbase);
    EXPECT_EQ(fs::path(FileNameOf(nullptr)), fs::canonical("/proc/self/exe"));
    EXPECT_EQ(FileNameOf(program), FileNameOf(nullptr));
    // The program exports its counter (it is built with exported symbols).
    EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(program, "platform_module_test_counter")),
              static_cast<void*>(&platform_module_test_counter));
}

TEST(Module, AModuleFileNameTooLongForTheBufferIsCutAndTerminated) {
    const std::wstring full = FileNameOf(nullptr);
    ASSERT_GT(full.size(), 5u);
    // The array has one element more than the size passed, so the last x shows a write past the
    // end. Size 5 gives 4 characters and a NUL, and the return value equals the size when the name
    // is cut.
    wchar_t buffer[6] = {L'x', L'x', L'x', L'x', L'x', L'x'};
    SetLastError(0);
    EXPECT_EQ(GetModuleFileNameW(nullptr, buffer, 5), 5u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(std::wstring(buffer), full.substr(0, 4));
    EXPECT_EQ(buffer[5], L'x');
    // Exactly long enough: the whole path and its NUL.
    std::wstring exact(full.size() + 1, L'x');
    EXPECT_EQ(GetModuleFileNameW(nullptr, exact.data(), static_cast<DWORD>(exact.size())), full.size());
    EXPECT_EQ(exact.c_str(), full);
}

TEST(Module, AnUnknownHandleIsRefused) {
    int notAModule = 0;
    // The address of a local variable is not null, yet it is no module's base.
    const auto stray = reinterpret_cast<HMODULE>(&notAModule);
    wchar_t buffer[64];
    SetLastError(0);
    EXPECT_EQ(GetModuleFileNameW(stray, buffer, 64), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
    EXPECT_EQ(GetProcAddress(stray, "ModuleCounterIncrement"), nullptr);
    EXPECT_FALSE(FreeLibrary(stray));
}
