// The .NET bridge and the command "NetLoad": without the bridge the command says so; with the
// tests' stand-in bridge (FakeNetBridge.so in the program folder) the chosen assembly is
// handed over with registration open, the ribbon is recalculated and commands run by name
// are announced; a bridge of another version is refused; bridge and drawing-exchange files
// are never loaded as assemblies; and a program in a far folder loads no bridge from another.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "tolvek/sys/app/registration_lock.h"
#include "tolvek/sys/document/command/command_table.h"
#include "tolvek/sys/document/net_bridge.h"
#include "tolvek/sys/document/tests/document_fixture.h"
#include "tolvek/sys/document/tests/fake_bridge/fake_bridge.h"

namespace {

namespace fs = std::filesystem;
using namespace doctest;

constexpr const wchar_t* kFakeBridgeName = L"FakeNetBridge.so";

// ---- the open-file dialog and message boxes, answered without showing them

// The document fixture cancels every common dialog; these tests answer the open-file dialog
// themselves and hand the cancelling answer back before the fixture tears down.
int CALLBACK CancelEveryBridgeDialog(void*, UINT, void*) {
    return 0;
}

struct DialogRecord {
    int answer = 1; // as the hook answers: 0 cancel, 1 choose `path`
    std::wstring path;
    int calls = 0;
    HWND owner = nullptr;
    std::wstring title;
    std::wstring filter; // the pairs, '|' for each terminator
    std::wstring defaultExtension;
    DWORD bufferLength = 0;
    DWORD flags = 0;
};

int CALLBACK AnswerOpenDialog(void* context, UINT kind, void* record) {
    auto& d = *static_cast<DialogRecord*>(context);
    if (kind != PLATFORM_CDLG_OPEN) return 0;
    auto& request = *static_cast<OPENFILENAMEW*>(record);
    ++d.calls;
    d.owner = request.hwndOwner;
    d.title = request.lpstrTitle ? request.lpstrTitle : L"";
    d.defaultExtension = request.lpstrDefExt ? request.lpstrDefExt : L"";
    d.bufferLength = request.nMaxFile;
    d.flags = request.Flags;
    d.filter.clear();
    for (const wchar_t* p = request.lpstrFilter; p && *p; p += std::wcslen(p) + 1)
        d.filter += std::wstring(p) + L"|";
    if (d.answer == 1) {
        if (d.path.size() + 1 > request.nMaxFile) return 0;
        std::wcscpy(request.lpstrFile, d.path.c_str());
    }
    return d.answer;
}

struct Box {
    HWND owner;
    std::wstring text;
    std::wstring caption;
};

int CALLBACK RecordMessageBox(void* context, HWND owner, LPCWSTR text, LPCWSTR caption, UINT) {
    static_cast<std::vector<Box>*>(context)->push_back({owner, text ? text : L"", caption ? caption : L""});
    return IDOK;
}

// ---- the host side: a main window that records its service requests, and the
// host-services double that records the registration lock as the bridge registers

std::vector<std::pair<WPARAM, LPARAM>> g_mainRequests;

LRESULT CALLBACK MainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_USER + 20) {
        g_mainRequests.emplace_back(wParam, lParam);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

class BridgeApplication : public TestApplication {
public:
    bool RegisterCommand(const char* name, sys::CommandFunction function) override {
        lockedWhileRegistering.push_back(sys::IsRegistrationLocked());
        try {
            return TestApplication::RegisterCommand(name, function);
        } catch (const char*) {
            return false; // "已锁定": the stand-in sees a refusal, nothing crosses into it
        }
    }
    HWND GetMainWindow() override { return mainWindow; }

    HWND mainWindow = nullptr;
    std::vector<bool> lockedWhileRegistering;
};

// Outlives every test: a bridge keeps the host-services pointer it was given for good.
BridgeApplication& Host() {
    static BridgeApplication app;
    return app;
}

fs::path ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

bool MappedInProcess(const std::string& fragment) {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find(fragment) != std::string::npos) return true;
    }
    return false;
}

class NetBridge : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        static bool registered = false;
        if (!registered) {
            WNDCLASSW wc{};
            wc.lpfnWndProc = &MainProc;
            wc.lpszClassName = L"NetBridgeTestMain";
            RegisterClassW(&wc);
            registered = true;
        }
        mainWindow_ = CreateWindowExW(0, L"NetBridgeTestMain", L"main", WS_POPUP, 0, 0, 100, 100, nullptr,
                                      nullptr, nullptr, nullptr);
        ASSERT_NE(mainWindow_, nullptr);
        g_mainRequests.clear();
        Host().mainWindow = mainWindow_;
        Host().document = document_.get();
        Host().lockedWhileRegistering.clear();
        sys::SetAppInstance(&Host());
        PlatformSetCommonDialogHook(&AnswerOpenDialog, &dialog_);
        PlatformSetMessageBoxHook(&RecordMessageBox, &boxes_);
        sys::SetNetBridgeFileNameForTesting(kFakeBridgeName);
    }

    void TearDown() override {
        PlatformSetCommonDialogHook(&CancelEveryBridgeDialog, nullptr);
        PlatformSetMessageBoxHook(nullptr, nullptr);
        sys::SetNetBridgeFileNameForTesting(nullptr);
        if (fake_) FreeLibrary(fake_);
        Host().document = nullptr;
        Host().mainWindow = nullptr;
        DocumentTest::TearDown();
        if (mainWindow_) DestroyWindow(mainWindow_);
    }

    // The stand-in, loaded by the test as well (the same handle as the program's load), its
    // record reset to a bridge of the right version that loads every assembly; null when it
    // is not in the program folder.
    fakebridge::Control* LoadFake() {
        fake_ = LoadLibraryW((ProgramFolder() / kFakeBridgeName).wstring().c_str());
        const auto control =
            fake_ ? reinterpret_cast<fakebridge::ControlFunction>(GetProcAddress(fake_, "FakeBridgeControl"))
                  : nullptr;
        if (!control) return nullptr;
        fakebridge::Control* c = control();
        c->version = 48;
        c->netLoadAnswer = 1;
        c->getVersionCalls = c->setModeCalls = c->setAppCalls = c->setCommandCalls = c->netLoadCalls = 0;
        c->setModeHandle = nullptr;
        c->app = nullptr;
        c->lastCommand[0] = 0;
        c->lastPath[0] = 0;
        c->commandRuns = 0;
        return c;
    }

    HWND mainWindow_ = nullptr;
    DialogRecord dialog_;
    std::vector<Box> boxes_;
    HMODULE fake_ = nullptr;
};

// ---- without the bridge

TEST_F(NetBridge, WithoutTheBridgeTheCommandSaysLoadFailed) {
    sys::SetNetBridgeFileNameForTesting(L"NoSuchBridge.so");
    dialog_.path = L"/opt/assemblies/Rebar.Tools.dll";
    document_->RunCommandByName("netload");

    // The dialog as the command asks for it, owned by the main window.
    EXPECT_EQ(dialog_.calls, 1);
    EXPECT_EQ(dialog_.owner, mainWindow_);
    EXPECT_EQ(dialog_.title, L"选择.NET程序集");
    EXPECT_EQ(dialog_.filter, L".NET程序集|*.dll|");
    EXPECT_EQ(dialog_.defaultExtension, L"dll");
    EXPECT_EQ(dialog_.bufferLength, 260u);
    EXPECT_EQ(dialog_.flags, static_cast<DWORD>(OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY));

    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].owner, mainWindow_);
    EXPECT_EQ(boxes_[0].text, L"加载失败！");
    EXPECT_EQ(boxes_[0].caption, L".NET程序集");
    EXPECT_TRUE(g_mainRequests.empty());
    EXPECT_EQ(sys::NetBridgeCommandNotifier(), nullptr);
    EXPECT_TRUE(sys::IsRegistrationLocked());
    // It was looked for in the program's folder, by its full path.
    EXPECT_EQ(sys::NetBridgePath(), (ProgramFolder() / "NoSuchBridge.so").wstring());
    // "NetLoad" is never the command to repeat.
    EXPECT_EQ(document_->CurrentCommand(), nullptr);
}

TEST_F(NetBridge, CancellingTheDialogEndsSilently) {
    dialog_.answer = 0;
    document_->RunCommandByName("NetLoad");
    EXPECT_EQ(dialog_.calls, 1);
    EXPECT_TRUE(boxes_.empty());
    EXPECT_EQ(sys::NetBridgeCommandNotifier(), nullptr);
}

TEST_F(NetBridge, ARealNameIsLookedForBesideTheProgram) {
    sys::SetNetBridgeFileNameForTesting(nullptr);
    EXPECT_EQ(sys::NetBridgePath(), (ProgramFolder() / "Develop.dll").wstring());
}

// ---- with the stand-in bridge

TEST_F(NetBridge, LoadsTheChosenAssemblyWithRegistrationOpen) {
    fakebridge::Control* loaded = LoadFake();
    ASSERT_NE(loaded, nullptr) << "the stand-in bridge is not in the program folder";
    fakebridge::Control& fake = *loaded;
    dialog_.path = L"/opt/assemblies/Rebar.Tools.dll";
    document_->RunCommandByName("NetLoad");

    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, L"加载成功！");
    EXPECT_EQ(boxes_[0].caption, L".NET程序集");
    EXPECT_EQ(boxes_[0].owner, mainWindow_);

    // Checked and introduced once, with its own handle and the host-services object.
    EXPECT_EQ(fake.getVersionCalls, 1);
    EXPECT_EQ(fake.setModeCalls, 1);
    EXPECT_EQ(fake.setModeHandle, fake_);
    EXPECT_EQ(fake.setAppCalls, 1);
    EXPECT_EQ(fake.app, static_cast<sys::Application*>(&Host()));
    // The chosen path, whole; registration open for the load only.
    EXPECT_EQ(fake.netLoadCalls, 1);
    EXPECT_STREQ(fake.lastPath, L"/opt/assemblies/Rebar.Tools.dll");
    ASSERT_EQ(Host().lockedWhileRegistering.size(), 1u);
    EXPECT_FALSE(Host().lockedWhileRegistering[0]);
    EXPECT_NE(sys::FindCommand(fakebridge::kCommandName), nullptr);
    EXPECT_TRUE(sys::IsRegistrationLocked());
    // The main frame recalculates its ribbon: code 5, argument 0, once.
    ASSERT_EQ(g_mainRequests.size(), 1u);
    EXPECT_EQ(g_mainRequests[0], std::make_pair(WPARAM{5}, LPARAM{0}));

    // From now on commands run by name are announced, the name as given; the assembly's
    // command then runs from the table.
    document_->RunCommandByName("fakeNetCommand");
    EXPECT_EQ(fake.setCommandCalls, 1);
    EXPECT_STREQ(fake.lastCommand, "fakeNetCommand");
    ASSERT_TRUE(PumpUntil([&] { return fake.commandRuns.load() == 1 && !document_->IsCommandRunning(); }));
    // "Refresh" only redraws; a name nobody knows is still announced.
    document_->RunCommandByName("REFRESH");
    EXPECT_EQ(fake.setCommandCalls, 1);
    document_->RunCommandByName("NoSuchCommand");
    EXPECT_EQ(fake.setCommandCalls, 2);
    EXPECT_STREQ(fake.lastCommand, "NoSuchCommand");

    // A second assembly: the bridge is not introduced again.
    EXPECT_TRUE(sys::LoadNetAssembly(document_.get(), L"/opt/assemblies/Second.dll"));
    EXPECT_EQ(fake.getVersionCalls, 1);
    EXPECT_EQ(fake.setModeCalls, 1);
    EXPECT_EQ(fake.setAppCalls, 1);
    EXPECT_EQ(fake.netLoadCalls, 2);
    EXPECT_STREQ(fake.lastPath, L"/opt/assemblies/Second.dll");
}

TEST_F(NetBridge, TheBridgesAnswerDecidesTheResultAndTheRibbon) {
    struct Case {
        int answer;
        bool loaded;
        std::size_t ribbonRequests;
    };
    const Case cases[] = {{1, true, 1}, {0, false, 0}, {2, false, 1}, {-1, false, 1}};
    fakebridge::Control* loaded = LoadFake();
    ASSERT_NE(loaded, nullptr) << "the stand-in bridge is not in the program folder";
    fakebridge::Control& fake = *loaded;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        fake.netLoadAnswer = c.answer;
        g_mainRequests.clear();
        EXPECT_EQ(sys::LoadNetAssembly(document_.get(), L"/opt/a/Assembly.dll"), c.loaded);
        EXPECT_EQ(g_mainRequests.size(), c.ribbonRequests);
        EXPECT_TRUE(sys::IsRegistrationLocked());
    }
    // Through the command, an answer other than 1 is a failure.
    fake.netLoadAnswer = 2;
    dialog_.path = L"/opt/a/Assembly.dll";
    document_->RunCommandByName("NetLoad");
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, L"加载失败！");
}

TEST_F(NetBridge, BridgeAndExchangeLibraryFilesAreNeverLoadedAsAssemblies) {
    struct Case {
        const wchar_t* path;
        bool refused;
    };
    const Case cases[] = {
        {L"/opt/a/Develop.dll", true},
        {L"/opt/a/develop.so", true},
        {L"/opt/a/DEVELOP.Extra.dll", true},
        {L"/opt/a/Ravazudo.dll", true},
        {L"/opt/a/rAvAzUdO.x.dll", true},
        {L"C:\\tools\\Develop.dll", true},
        {L"Develop.dll", true},
        {L"/opt/a/Developer.dll", false},
        {L"/opt/a/MyDevelop.dll", false},
        {L"/opt/Develop.x/Tools.dll", false},
        {L"/opt/a/Ravazudo", false},
    };
    fakebridge::Control* loaded = LoadFake();
    ASSERT_NE(loaded, nullptr) << "the stand-in bridge is not in the program folder";
    fakebridge::Control& fake = *loaded;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.path)));
        const int before = fake.netLoadCalls;
        g_mainRequests.clear();
        EXPECT_EQ(sys::LoadNetAssembly(document_.get(), c.path), !c.refused);
        EXPECT_EQ(fake.netLoadCalls, before + (c.refused ? 0 : 1));
        EXPECT_EQ(g_mainRequests.size(), c.refused ? 0u : 1u);
        EXPECT_TRUE(sys::IsRegistrationLocked());
    }
}

TEST_F(NetBridge, ABridgeOfAnotherVersionIsRefusedAndTriedAgainLater) {
    fakebridge::Control* loaded = LoadFake();
    ASSERT_NE(loaded, nullptr) << "the stand-in bridge is not in the program folder";
    fakebridge::Control& fake = *loaded;
    fake.version = 47;
    dialog_.path = L"/opt/assemblies/Rebar.Tools.dll";
    document_->RunCommandByName("NetLoad");
    document_->RunCommandByName("NetLoad");
    ASSERT_EQ(boxes_.size(), 2u);
    EXPECT_EQ(boxes_[0].text, L"加载失败！");
    EXPECT_EQ(boxes_[1].text, L"加载失败！");
    EXPECT_EQ(fake.getVersionCalls, 2);
    EXPECT_EQ(fake.setModeCalls, 0);
    EXPECT_EQ(fake.setAppCalls, 0);
    EXPECT_EQ(fake.netLoadCalls, 0);
    EXPECT_TRUE(g_mainRequests.empty());
    // Not announced to a refused bridge.
    EXPECT_EQ(sys::NetBridgeCommandNotifier(), nullptr);
    document_->RunCommandByName("Line");
    EXPECT_EQ(fake.setCommandCalls, 0);

    // A refused bridge is not remembered: the next load starts from the checks again.
    fake.version = 48;
    EXPECT_TRUE(sys::LoadNetAssembly(document_.get(), L"/opt/assemblies/Rebar.Tools.dll"));
    EXPECT_EQ(fake.getVersionCalls, 3);
    EXPECT_EQ(fake.setModeCalls, 1);
    EXPECT_NE(sys::NetBridgeCommandNotifier(), nullptr);
}

// ---- a program in a far folder

// Run in a child process by the next test, from a copy of this program whose path is longer
// than 300 characters, with a bridge placed where a path cut at 260 characters would point
// and in the library search path: neither may be loaded.
TEST_F(NetBridge, DISABLED_FarProgramFolderChild) {
    sys::SetNetBridgeFileNameForTesting(nullptr);
    const std::wstring bridge = sys::NetBridgePath();
    EXPECT_GT(bridge.size(), 300u);
    EXPECT_EQ(bridge, (ProgramFolder() / "Develop.dll").wstring());
    dialog_.path = L"/opt/assemblies/Rebar.Tools.dll";
    document_->RunCommandByName("NetLoad");
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, L"加载失败！");
    EXPECT_FALSE(MappedInProcess("Develop.dll"));
    EXPECT_EQ(sys::NetBridgeCommandNotifier(), nullptr);
}

TEST(NetBridgeFarFolder, LoadsNoBridgeFromAnotherFolder) {
    const fs::path program = fs::read_symlink("/proc/self/exe");
    const fs::path fake = program.parent_path() / "FakeNetBridge.so";
    ASSERT_TRUE(fs::exists(fake));

    const fs::path base = fs::temp_directory_path() / ("quarnel-netbridge-" + std::to_string(getpid()));
    fs::remove_all(base);
    fs::path folder = base;
    for (const char letter : {'a', 'b', 'c'})
        folder /= std::string(100, letter);
    fs::create_directories(folder);
    const fs::path copy = folder / program.filename();
    ASSERT_GT(copy.string().size(), 300u);

    // Where a program path cut at 260 characters would look for the bridge.
    const std::string cut = copy.string().substr(0, 259);
    const fs::path decoyFolder = cut.substr(0, cut.rfind('/'));
    ASSERT_NE(decoyFolder, folder);
    fs::copy_file(fake, decoyFolder / "Develop.dll");

    std::error_code linked;
    fs::create_hard_link(program, copy, linked);
    if (linked) fs::copy_file(program, copy);

    const fs::path output = base / "child.txt";
    const char* searchPath = std::getenv("LD_LIBRARY_PATH");
    std::ostringstream command;
    command << "LD_LIBRARY_PATH='" << decoyFolder.string()
            << (searchPath ? std::string(":") + searchPath : "") << "' timeout 120 '" << copy.string()
            << "' --gtest_also_run_disabled_tests --gtest_filter=NetBridge.DISABLED_FarProgramFolderChild > '"
            << output.string() << "' 2>&1";
    const int status = std::system(command.str().c_str());

    std::ifstream in(output);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(status, 0) << text;
    EXPECT_NE(text.find("[  PASSED  ] 1 test"), std::string::npos) << text;
    fs::remove_all(base);
}

} // namespace
