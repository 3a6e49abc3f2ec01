// The plug-in loader against real modules built for the test (tests/test_plugin): names,
// versions, the order of the entry codes, the registration window and shut-down.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/frame/r_button.h"
#include "host/frame/ribbon_registration.h"
#include "host/frame/tests/ribbon_test_support.h"
#include "host/shell/app_f.h"
#include "host/shell/plugin_loader.h"
#include "platform/dialogs/message_box.h"
#include "platform/windows.h"
#include "tolvek/sys/app/registration_lock.h"
#include "tolvek/sys/model/model_messages.h"
#include "tolvek/sys/app/tests/fake_application.h"
#include "tolvek/sys/document/command/command_table.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/entity/draw_prefetch.h"

namespace {

struct ShownBox {
    std::wstring text;
    std::wstring caption;
    UINT type;
    bool owned;
};

int CALLBACK RecordBox(void* context, HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
    static_cast<std::vector<ShownBox>*>(context)->push_back(
        ShownBox{text != nullptr ? text : L"", caption != nullptr ? caption : L"", type, owner != nullptr});
    return IDOK;
}

std::wstring Wide(const std::string& text) {
    return std::wstring(text.begin(), text.end());
}

class PluginLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/host_shell_plugin_log_XXXXXX";
        const int fd = mkstemp(pattern);
        ASSERT_GE(fd, 0);
        close(fd);
        logPath_ = pattern;
        setenv("HOST_SHELL_TEST_PLUGIN_LOG", logPath_.c_str(), 1);
        PlatformSetMessageBoxHook(RecordBox, &boxes_);
        app_ = std::make_unique<AppF>();
    }

    void TearDown() override {
        app_.reset();
        PlatformSetMessageBoxHook(nullptr, nullptr);
        unsetenv("HOST_SHELL_TEST_PLUGIN_LOG");
        std::remove(logPath_.c_str());
    }

    std::vector<std::string> Log() const {
        std::vector<std::string> lines;
        std::ifstream in(logPath_);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    void ClearLog() const { std::ofstream(logPath_, std::ios::trunc); }

    // Loads one module with registration open, as the scan does.
    void Load(const char* file) {
        sys::RegistrationOpenScope open;
        LoadPlugin(app_.get(), PluginPath(file).c_str());
    }

    static std::wstring PluginPath(const char* file) {
        return Wide(std::string(HOST_SHELL_TEST_PLUGINS) + "/" + file);
    }

    std::string logPath_;
    std::vector<ShownBox> boxes_;
    std::unique_ptr<AppF> app_;
};

TEST(PluginModuleNameTest, NameRule) {
    const std::string letters49(49, 'q');
    const std::string letters50(50, 'q');
    struct Case {
        std::wstring path;
        bool loaded;
        std::string name;
    } cases[] = {
        {L"/opt/quarnel/Beam.kvx", true, "BEAM"},
        {L"C:\\Quarnel\\slab.kvx", true, "SLAB"},
        {L"/opt/a.b/Wall.dll.kvx", true, "WALL"},
        {L"/opt/quarnel/.kvx", true, ""},
        {L"/opt/quarnel/Beam2.kvx", false, ""},
        {L"/opt/quarnel/Be_am.kvx", false, ""},
        {L"/opt/quarnel/Beam", false, ""},
        {L"/opt/a.b/Beam", false, ""},
        {L"/opt/" + Wide(letters49) + L".kvx", true, std::string(49, 'Q')},
        {L"/opt/" + Wide(letters50) + L".kvx", false, ""},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> name = PluginModuleName(c.path);
        EXPECT_EQ(name.has_value(), c.loaded) << std::string(c.path.begin(), c.path.end());
        if (name && c.loaded) {
            EXPECT_EQ(*name, c.name);
        }
    }
}

TEST(PluginModuleNameTest, OnlyTheFirst256CharactersCount) {
    // The extension dot lies beyond the examined part.
    const std::wstring path = L"/" + std::wstring(250, L'd') + L"/Beam.kvx";
    EXPECT_FALSE(PluginModuleName(path).has_value());
}

TEST_F(PluginLoaderTest, ScanLoadsFitModulesWithCodes613InFolderOrder) {
    ScanPlugins(app_.get(), Wide(HOST_SHELL_TEST_PLUGINS));

    // Loaded: the fit names with the right version and an entry function.
    std::vector<std::string> names;
    for (const auto& [name, module] : app_->modules)
        names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"ALPHA", "BETA", "LATE", std::string(49, 'Q')}));

    // Each loaded module got 6, 1, 3 in a row; the old one 6 alone.
    const std::vector<std::string> log = Log();
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < log.size(); ++i) {
        const std::string module = log[i].substr(0, log[i].find(' '));
        EXPECT_NE(module, "BAD2");
        EXPECT_NE(module, "TOOLONG");
        EXPECT_NE(module, "NOENTRY");
        if (module == "OLD") {
            EXPECT_EQ(log[i], "OLD 6");
            continue;
        }
        ASSERT_LT(i + 2, log.size());
        EXPECT_EQ(log[i], module + " 6");
        EXPECT_EQ(log[i + 1], module + " 1");
        EXPECT_EQ(log[i + 2], module + " 3 handle");
        seen.push_back(module);
        i += 2;
    }
    EXPECT_EQ(seen.size(), 4u);

    // The wrong version: one message box without owner, the library freed. The files
    // skipped for their names or for a missing entry function give no message.
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, L"程序文件：Old.kvx 版本不正确，未能加载！");
    EXPECT_EQ(boxes_[0].caption, L"程序加载失败");
    EXPECT_EQ(boxes_[0].type, static_cast<UINT>(MB_OK));
    EXPECT_FALSE(boxes_[0].owned);
    EXPECT_EQ(GetModuleHandleW(PluginPath("Old.kvx").c_str()), nullptr);
    EXPECT_EQ(GetModuleHandleW(PluginPath("NoEntry.kvx").c_str()), nullptr);
    EXPECT_EQ(GetModuleHandleW(PluginPath("Bad2.kvx").c_str()), nullptr);

    // Registration is closed again, and nothing is left marked as loading.
    EXPECT_TRUE(sys::IsRegistrationLocked());
    EXPECT_EQ(app_->loadingModuleName, nullptr);
    EXPECT_EQ(app_->loadingModuleHandle, nullptr);
}

TEST_F(PluginLoaderTest, BroadcastsGoInAscendingModuleNameOrder) {
    // Loaded in reverse name order on purpose.
    Load("beta.kvx");
    Load("Alpha.kvx");
    ClearLog();

    NotifyPluginsFrameReady(app_.get());
    NotifyPluginsProjectOpened(app_.get(), L"/work/P1");
    NotifyPluginsProjectSaved(app_.get(), L"/work/P1");
    NotifyPluginsSettingsImported(app_.get(), L"/work/P2");
    UnloadPlugins(app_.get());

    EXPECT_EQ(Log(), (std::vector<std::string>{"ALPHA 8", "BETA 8", "ALPHA 4 /work/P1", "BETA 4 /work/P1",
                                               "ALPHA 5 /work/P1", "BETA 5 /work/P1", "ALPHA 7 /work/P2",
                                               "BETA 7 /work/P2", "ALPHA 2 app", "BETA 2 app"}));
    EXPECT_TRUE(app_->modules.empty());
    EXPECT_EQ(GetModuleHandleW(PluginPath("Alpha.kvx").c_str()), nullptr);
    EXPECT_EQ(GetModuleHandleW(PluginPath("beta.kvx").c_str()), nullptr);
}

TEST_F(PluginLoaderTest, ASaveIsWrittenOnlyWhenEveryModuleWroteItsFiles) {
    Load("beta.kvx");
    Load("Alpha.kvx");
    ClearLog();
    EXPECT_TRUE(NotifyPluginsProjectSaved(app_.get(), L"/work/P1"));
    EXPECT_FALSE(NotifyPluginsProjectSaved(app_.get(), L"/work/unwritable"));
    EXPECT_EQ(Log(), (std::vector<std::string>{"ALPHA 5 /work/P1", "BETA 5 /work/P1", "ALPHA 5 /work/unwritable",
                                               "BETA 5 /work/unwritable"}))
        << "the module after one that failed still saves";
    UnloadPlugins(app_.get());
}

TEST_F(PluginLoaderTest, CalculationCodesReachEveryModuleThroughItsEntryPoint) {
    Load("Alpha.kvx");
    ClearLog();
    for (const auto& [name, module] : app_->modules) {
        sys::EntryPointFunction entry = FindEntryPoint(module);
        ASSERT_NE(entry, nullptr);
        entry(static_cast<int>(PluginMessage::CalculationBegin), nullptr);
        entry(static_cast<int>(PluginMessage::CalculationEnd), nullptr);
    }
    EXPECT_EQ(Log(), (std::vector<std::string>{"ALPHA 10", "ALPHA 11"}));
}

TEST_F(PluginLoaderTest, RegistrationAfterLoadingIsLocked) {
    ScanPlugins(app_.get(), Wide(HOST_SHELL_TEST_PLUGINS));
    ClearLog();
    NotifyPluginsFrameReady(app_.get());
    const std::vector<std::string> log = Log();
    EXPECT_NE(std::find(log.begin(), log.end(), "LATE 8 locked"), log.end());
}

TEST_F(PluginLoaderTest, RegistrationsDuringAttachAreFiledUnderTheModule) {
    Load("beta.kvx");
    EXPECT_NE(app_->FindModuleData("beta", "DATA"), nullptr);
    EXPECT_NE(app_->FindModuleData("BETA", "data"), nullptr);
    EXPECT_EQ(app_->FindModuleData("ALPHA", "data"), nullptr);
    ASSERT_EQ(app_->categoryRoots.size(), 1u);
    EXPECT_EQ(app_->categoryRoots[0].name, L"测试");
    ASSERT_EQ(app_->categoryRoots[0].children.size(), 1u);
    EXPECT_EQ(app_->categoryRoots[0].children[0].name, L"BETA");
    EXPECT_NE(app_->categoryRoots[0].children[0].toggle, nullptr);
    // Its ribbon button waits in the list of its module category.
    ASSERT_EQ(app_->ribbonItemLists.size(), 1u);
    EXPECT_EQ(app_->ribbonItemLists[0]->name, L"测试");
    ASSERT_EQ(app_->ribbonItemLists[0]->panels.size(), 1u);
    EXPECT_EQ(app_->ribbonItemLists[0]->panels[0]->name, L"操作");
    EXPECT_EQ(app_->ribbonItemLists[0]->panels[0]->elements.size(), 1u);
}

TEST_F(PluginLoaderTest, AModuleThrowingOutOfAttachLeavesNoModuleMarkedAsLoading) {
    const std::wstring folder = Wide(HOST_SHELL_TEST_THROWING_PLUGINS);
    bool threw = false;
    try {
        ScanPlugins(app_.get(), folder);
    } catch (const char*) {
        threw = true;
    }
    EXPECT_TRUE(threw);
    EXPECT_EQ(app_->loadingModuleName, nullptr);
    EXPECT_EQ(app_->loadingModuleHandle, nullptr);
    EXPECT_TRUE(sys::IsRegistrationLocked());
    EXPECT_TRUE(app_->modules.empty());
    EXPECT_EQ(Log(), (std::vector<std::string>{"THROWER 6", "THROWER 1"}));
}

TEST_F(PluginLoaderTest, EmptyFolderLoadsNothing) {
    char pattern[] = "/tmp/host_shell_empty_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    ScanPlugins(app_.get(), Wide(pattern));
    NotifyPluginsFrameReady(app_.get());
    EXPECT_TRUE(app_->modules.empty());
    EXPECT_TRUE(Log().empty());
    rmdir(pattern);
}

TEST_F(PluginLoaderTest, AppFDestructorDetachesModulesStillLoaded) {
    Load("Alpha.kvx");
    ClearLog();
    app_.reset();
    EXPECT_EQ(Log(), (std::vector<std::string>{"ALPHA 2 app"}));
    EXPECT_EQ(GetModuleHandleW(PluginPath("Alpha.kvx").c_str()), nullptr);
}

// A folder of files that are no whole module for this machine: copies of a good module cut
// short (mapping one faulted inside the loader and stopped the program), empty and text
// files, a folder, links that lead nowhere or to a device, a program without the export and
// a module for another processor. The scan loads the good module and names every other
// file, with its reason, in one message.
// Damaged and foreign files are checked before anything maps them: the scan passes them over
// without a message, and loading one alone answers why it was not taken.
TEST_F(PluginLoaderTest, DamagedAndForeignFilesAreSkippedWithoutAMessage) {
    namespace fs = std::filesystem;
    char pattern[] = "/tmp/host_shell_hostile_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path folder = pattern;
    const fs::path good = std::string(HOST_SHELL_TEST_PLUGINS) + "/Alpha.kvx";
    std::string bytes;
    {
        std::ifstream in(good, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_GT(bytes.size(), 8192u);
    const auto put = [&](const char* name, const std::string& content) {
        std::ofstream(folder / name, std::ios::binary) << content;
    };
    fs::copy_file(good, folder / "Alpha.kvx");
    const std::size_t size = bytes.size();
    const struct {
        const char* name;
        std::size_t length;
    } cuts[] = {{"CutA.kvx", 63},           {"CutB.kvx", 4096},         {"CutC.kvx", size / 4},
                {"CutD.kvx", size / 2},     {"CutE.kvx", size * 3 / 4}, {"CutF.kvx", size - 1}};
    for (const auto& cut : cuts)
        put(cut.name, bytes.substr(0, cut.length));
    put("Empty.kvx", "");
    put("Text.kvx", "这不是程序模块\n");
    std::string foreign = bytes;
    foreign[18] = static_cast<char>(183); // e_machine: AArch64 on x86-64, x86-64 elsewhere
    foreign[19] = 0;
    if (foreign.compare(0, 20, bytes, 0, 20) == 0) foreign[18] = 62;
    put("Foreign.kvx", foreign);
    fs::create_directory(folder / "Folder.kvx");
    fs::create_symlink(folder / "Loop.kvx", folder / "Loop.kvx");
    fs::create_symlink("/dev/zero", folder / "Zero.kvx");
    fs::copy_file("/bin/true", folder / "Program.kvx");

    ScanPlugins(app_.get(), Wide(folder.string()));

    std::vector<std::string> names;
    for (const auto& [name, module] : app_->modules)
        names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"ALPHA"}));
    EXPECT_TRUE(boxes_.empty());
    // Why is said where it matters: with the objects of that module a project cannot show.
    // A module of no file found is named alone.
    EXPECT_EQ(sys::UnreadObjectsText({{"CUTD:ZrdRaft", 2}, {"ABSENT:Thing", 1}}),
              L"工程中有 3 个对象不能显示（其程序模块未加载或不认识其类型），保存工程时原样保留：\n"
              L"CUTD:ZrdRaft 2 个（未加载程序模块 CUTD：CutD.kvx 文件不完整或已损坏）\n"
              L"ABSENT:Thing 1 个（未加载程序模块 ABSENT）");
    const std::wstring cutShort = L"文件不完整或已损坏";
    const struct {
        const char* name;
        std::wstring reason;
    } skipped[] = {
        {"CutA.kvx", L"不是本机的程序模块"}, {"CutB.kvx", cutShort}, {"CutC.kvx", cutShort},
        {"CutD.kvx", cutShort},             {"CutE.kvx", cutShort}, {"CutF.kvx", cutShort},
        {"Empty.kvx", L"不是本机的程序模块"}, {"Foreign.kvx", L"不是本机的程序模块"},
        {"Loop.kvx", L"文件无法打开"},        {"Program.kvx", L"没有导出 EntryPoint"},
        {"Text.kvx", L"不是本机的程序模块"},  {"Zero.kvx", L"不是普通文件"},
    };
    for (const auto& file : skipped)
        EXPECT_EQ(LoadPlugin(app_.get(), Wide((folder / file.name).string()).c_str()), file.reason) << file.name;
    EXPECT_EQ(app_->modules.size(), 1u);
    EXPECT_TRUE(boxes_.empty());
    UnloadPlugins(app_.get());
    fs::remove_all(folder);
}

// The ribbon buttons of app's module lists with that caption.
std::vector<RButton*> ButtonsCaptioned(AppF& app, const wchar_t* caption) {
    std::vector<RButton*> found;
    for (const auto& category : app.ribbonItemLists)
        for (const auto& panel : category->panels)
            for (RBElement* element : panel->elements)
                if (element->Kind() == RBElement::KindButton && static_cast<RButton*>(element)->GetText() == caption)
                    found.push_back(static_cast<RButton*>(element));
    return found;
}

// A module unloaded and loaded again in one process, as a test program does that starts the
// host twice: each load finds its command name free and its button alone, and a press and
// the command reach the module as it is loaded now (the first load's functions are gone
// with its library).
TEST_F(PluginLoaderTest, AModuleLoadedAgainGetsItsCommandAndButtonAnew) {
    const std::wstring path = Wide(std::string(HOST_SHELL_TEST_CALLBACK_PLUGINS) + "/Callback.kvx");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ClearLog();
        {
            sys::RegistrationOpenScope open;
            LoadPlugin(app_.get(), path.c_str());
        }
        ASSERT_EQ(app_->modules.count("CALLBACK"), 1u);
        const std::vector<RButton*> buttons = ButtonsCaptioned(*app_, L"按下");
        ASSERT_EQ(buttons.size(), 1u) << "one button, the module's of this load";
        // Pressed with a floor open; the host's own object has no project here.
        test::FakeApplication host;
        ribbontest::FakeDocument document;
        document.database.currentFloor = 1;
        host.document = &document;
        buttons[0]->app = &host;
        buttons[0]->OnClick(CPoint(0, 0));
        const sys::CommandFunction command = sys::FindCommand("CALLBACKCOMMAND");
        ASSERT_NE(command, nullptr);
        command();
        EXPECT_EQ(Log(), (std::vector<std::string>{"CALLBACK 6", "CALLBACK 1", "CALLBACK 3 handle",
                                                   "CALLBACK 9 pressed", "CALLBACK 10 command"}));
        EXPECT_NE(app_->FindModuleData("CALLBACK", "data"), nullptr);
        const auto* memberClass =
            static_cast<const sys::ClassDescriptor*>(app_->FindModuleData("CALLBACK", "member class"));
        ASSERT_NE(memberClass, nullptr);
        EXPECT_NE(sys::FindDrawPrefetch(memberClass), nullptr) << "the member class's prefetch is filed";
        ASSERT_EQ(app_->categoryRoots.size(), 1u);
        ASSERT_EQ(app_->categoryRoots[0].children.size(), 1u);
        EXPECT_NE(app_->categoryRoots[0].children[0].toggle, nullptr);

        UnloadPlugins(app_.get());
        EXPECT_EQ(sys::FindCommand("CALLBACKCOMMAND"), nullptr);
        EXPECT_TRUE(ButtonsCaptioned(*app_, L"按下").empty());
        EXPECT_TRUE(app_->ribbonItemLists.empty()) << "no frame shows the emptied category";
        EXPECT_EQ(app_->FindModuleData("CALLBACK", "data"), nullptr);
        EXPECT_TRUE(app_->categoryRoots.empty()) << "no node keeps the module's toggle";
        EXPECT_EQ(sys::FindDrawPrefetch(memberClass), nullptr) << "no floor loop calls into the freed module";
    }
}

} // namespace
