// The module's state through the host's codes, run in the test's process: what a project
// open, a save, a settings import and a detach do to the libraries and to the windows that
// live with the module.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/user/message.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/entry/module_state.h"
#include "plugins/pellimor/entry/pellimor_module.h"
#include "plugins/pellimor/entry/registration.h"
#include "plugins/pellimor/entry/ribbon_callbacks.h"
#include "plugins/pellimor/forms/form_da_yang_bian_ji.h"
#include "plugins/pellimor/renfang/window/form_ren_fang_da_yang.h"
#include "plugins/pellimor/templates/detail_libraries.h"
#include "plugins/pellimor/templates/library_drawings.h"
#include "plugins/pellimor/views/form_lj_syt.h"

namespace pellimor {
namespace {

namespace fs = std::filesystem;

// Makes a detail entry around a drawing that holds one four-vertex outline, 400 wide and 600 high.
// Each call builds a new entry and gives up its ownership, so a test can add it to a list and
// later read from EntryCount whether the library was emptied.
std::unique_ptr<DataBase_DaYang> Entry() {
    auto drawing = std::make_unique<ZhuDaYang>();
    const sys::PolyVertex v[] = {{0, 0}, {400, 0}, {400, 600}, {0, 600}};
    drawing->AddItem(std::make_unique<BianKuang_Base>(v, 4));
    return std::make_unique<DataBase_DaYang>(std::move(drawing));
}

class ModuleLifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        // Static, so it counts on through the tests of one process: the first folder ends in _0,
        // the next in _1. The process id keeps test processes that run side by side apart.
        static std::atomic<int> counter{0};
        folder_ = fs::temp_directory_path() /
                  ("pellimor_lifecycle_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        project_ = std::make_unique<testing::OpenProject>(folder_.wstring());
        // The project has to be in place first, because code 4 reads the settings from its folder.
        // It also puts the process-wide settings back to their defaults, which a detach does not
        // do.
        OnPluginMessage(4, nullptr);
    }
    void TearDown() override {
        // Sent while the project still exists. The module's state outlives the fixture, so windows
        // and library entries left here would reach the next test.
        OnPluginMessage(2, nullptr);
        project_.reset();
        fs::remove_all(folder_);
    }

    fs::path folder_;
    std::unique_ptr<testing::OpenProject> project_;
};

TEST_F(ModuleLifecycle, BuiltAtLoadWithTheDefaults) {
    const ModuleState& state = Module();
    // RegisterWindowMessageW answers zero when it fails. For the same text it gives the same id
    // again, which the next check relies on.
    EXPECT_NE(state.QuickDrawIvoke, 0u);
    EXPECT_EQ(state.QuickDrawIvoke, RegisterWindowMessageW(L"QuickDraw_Ivoke"));
    EXPECT_EQ(state.CapTopCover, 50);
    EXPECT_EQ(state.CapHookLength, L"12d");
    EXPECT_EQ(state.LapJointLength, L"1.4*Lae");
    EXPECT_EQ(state.DefaultLaeText, L"1.4Lae");
    // The constructor parses "C8@200": the part after the @ is the spacing 200, the part before it
    // holds the diameter 8 checked next.
    EXPECT_EQ(state.DefaultStirrupSpec.Spacing(), 200);
    EXPECT_EQ(state.DefaultStirrupSpec.Spec().DiameterInt(), 8);
    // The three are bools, which add up as 0 or 1, so a sum of 3 means that all of them are on.
    EXPECT_EQ(state.CapOnlyUnconnected + state.CapInnerStraight + state.CapNonCornerStraight, 3);
    EXPECT_EQ(state.CapUseAnchorPlate, 0);
    EXPECT_EQ(GetPluginVersion(), 48);
}

TEST_F(ModuleLifecycle, TheModulesTextsAndOptionsAreTheOnesItsWindowsConfirm) {
    // The module keeps one of each: the capping options of "柱封顶" and the rebar editor's
    // "封顶", the lap expression of the joint pop-ups, and the sample bar's length text.
    ModuleState& state = Module();
    const int cover = state.CapTopCover;
    // Taken by value on purpose: the state's members are references to the same options that are
    // changed below, so a reference kept here would change with them.
    const std::wstring hook = state.CapHookLength, lap = state.LapJointLength, lae = state.DefaultLaeText;
    ModuleCapOptions().cover = 70;
    ModuleCapOptions().hookLength = L"10d";
    ModuleCapOptions().useAnchorPlate = true;
    LapJointLength() = L"1.2*Lae";
    StoredSchematicChoices().lengthText = L"1.6Lae";
    EXPECT_EQ(state.CapTopCover, 70);
    EXPECT_EQ(state.CapHookLength, L"10d");
    EXPECT_TRUE(state.CapUseAnchorPlate);
    EXPECT_EQ(state.LapJointLength, L"1.2*Lae");
    EXPECT_EQ(state.DefaultLaeText, L"1.6Lae");
    // Puts the shared options back for the tests that follow in this process. The checks above are
    // EXPECTs, which carry on after a failure, so these lines are still reached.
    ModuleCapOptions().cover = cover;
    ModuleCapOptions().hookLength = hook;
    ModuleCapOptions().useAnchorPlate = false;
    LapJointLength() = lap;
    StoredSchematicChoices().lengthText = lae;
}

TEST_F(ModuleLifecycle, AProjectOpenClosesTheLastProjectsWindowsButTheCapPanel) {
    ModuleState& state = Module();
    ShowColumnPlacementPanel();
    ShowColumnCapPanel();
    ShowDoorPlacementPanel();
    ShowNodeDrawingPanel();
    ShowConnectionSchematics();
    ASSERT_NE(state.Form_DaYang_Ceng, nullptr);
    ASSERT_NE(state.Form_FZ_MK, nullptr);
    ASSERT_NE(state.Form_FZ_ZX, nullptr);
    ASSERT_NE(state.Form_LjSyt, nullptr);
    // The address is kept to tell the same window from a new one: a second press of the button and
    // the project opens below must leave it unchanged.
    const Form_FZ_ZM* cap = state.Form_FZ_ZM.get();
    ASSERT_NE(cap, nullptr);
    ShowColumnCapPanel();
    EXPECT_EQ(state.Form_FZ_ZM.get(), cap) << "made once";
    // A detach does not reset this handle, so when several tests share a process it may stem from
    // the SetUp of an earlier one.
    ProjectWindowHandle* nodeLibrary = state.NodeLibraryWindow.get();
    ASSERT_NE(nodeLibrary, nullptr) << "made at the first project open";
    // The schematic button opens the real window, and a second press keeps the shown one.
    const HWND schematics = state.Form_LjSyt->Hwnd();
    ASSERT_NE(schematics, nullptr);
    EXPECT_TRUE(IsWindowVisible(schematics));
    EXPECT_EQ(state.Form_LjSyt.get(), ConnectionSchematicWindow());
    ShowConnectionSchematics();
    EXPECT_EQ(state.Form_LjSyt->Hwnd(), schematics);

    OnPluginMessage(4, nullptr);
    EXPECT_FALSE(IsWindow(schematics)) << "the last project's schematic window is deleted";
    // The second open meets slots that are already empty, and resetting an empty one must change
    // nothing.
    OnPluginMessage(4, nullptr);
    EXPECT_EQ(state.Form_DaYang_Ceng, nullptr);
    EXPECT_EQ(state.Form_FZ_MK, nullptr);
    EXPECT_EQ(state.Form_FZ_ZX, nullptr);
    EXPECT_EQ(state.Form_LjSyt, nullptr);
    EXPECT_EQ(state.Form_FZ_ZM.get(), cap);
    EXPECT_EQ(state.NodeLibraryWindow.get(), nodeLibrary) << "kept for the module's life";

    // The panels need an open project; the schematic window does not.
    project_->app.document = nullptr;
    ShowColumnPlacementPanel();
    EXPECT_EQ(state.Form_DaYang_Ceng, nullptr);
    ShowConnectionSchematics();
    ASSERT_NE(state.Form_LjSyt, nullptr);
    EXPECT_TRUE(IsWindowVisible(state.Form_LjSyt->Hwnd()));
}

TEST_F(ModuleLifecycle, AProjectOpenEmptiesTheLibrariesAndASaveWritesOnlyWhatWasUsed) {
    DetailLibraries& libraries = Libraries();
    libraries.OpenColumnLibrary();
    libraries.ColumnDetailDb.ListFor(0x100).Add(Entry());
    libraries.OpenNodeLibrary();
    // The column and node libraries are written at every save; the shelter library only when its
    // database exists, and nothing has opened it yet.
    OnPluginMessage(5, nullptr);
    EXPECT_TRUE(fs::exists(folder_ / "柱" / "柱大样" / "柱大样.f"));
    EXPECT_TRUE(fs::exists(folder_ / "线条造型" / "线条造型大样" / "线条造型大样.f"));
    EXPECT_FALSE(fs::exists(folder_ / "人防")) << "the civil-air-defence windows were not used";

    // Opened after the first save and dropped by code 4 before the second, so no save ever sees it
    // and its folder must still be missing at the end.
    libraries.OpenRenFangLibrary();
    OnPluginMessage(4, nullptr);
    EXPECT_EQ(libraries.ColumnDetailDb.EntryCount(), 0);
    EXPECT_FALSE(libraries.ColumnDetailDbLoaded);
    EXPECT_FALSE(libraries.NodeDetailDbLoaded);
    EXPECT_EQ(libraries.RenFangDetailDb, nullptr);
    EXPECT_EQ(libraries.ReadDetailDbVersion, 0);
    OnPluginMessage(5, nullptr);
    EXPECT_FALSE(fs::exists(folder_ / "人防"));
}

TEST_F(ModuleLifecycle, ASettingsImportTouchesNoLibrary) {
    Libraries().ColumnDetailDb.ListFor(0x100).Add(Entry());
    // 35 differs from the default of 50, so the check below can tell a reset from a value that was
    // left alone.
    CurrentColumnSettings().columnTopCover = 35;
    // This folder is never created, so the import finds no file there and what remains is the
    // reset that comes before the reading.
    const std::wstring other = (folder_ / "other").wstring();
    OnPluginMessage(7, const_cast<wchar_t*>(other.c_str()));
    EXPECT_EQ(CurrentColumnSettings().columnTopCover, 50) << "back to the defaults";
    EXPECT_EQ(Libraries().ColumnDetailDb.EntryCount(), 1);
}

TEST_F(ModuleLifecycle, TheColumnSettingsFileFollowsOpenSaveAndImport) {
    CurrentColumnSettings().columnHook = L"20d";
    ColumnFloorSettings floor;
    floor.topDenseZone = L"Hc";
    SetFloorSettings(0x100, floor);
    OnPluginMessage(5, nullptr);
    ASSERT_TRUE(fs::exists(folder_ / "柱" / "柱设置.xml"));
    OnPluginMessage(4, nullptr);
    // Code 4 first resets the hook to its default, so 20d can only have come back from the file
    // just saved.
    EXPECT_EQ(CurrentColumnSettings().columnHook, L"20d");
    // The floor 0x100 is no floor of this project: its entry was not written.
    EXPECT_TRUE(CurrentFloorSettingsTable().empty());

    SetFloorSettings(0x200, floor);
    CurrentColumnSettings().columnHook = L"30d";
    // The import source is the project's own folder. Its file still says 20d because no save
    // followed the change to 30d, so the import brings the older text back.
    const std::wstring other = (folder_).wstring();
    OnPluginMessage(7, const_cast<wchar_t*>(other.c_str()));
    EXPECT_EQ(CurrentColumnSettings().columnHook, L"20d");
    // The one entry is that of floor 0x200, set after the open. Code 7 resets and reads the
    // project-wide settings without clearing the floor table, while code 4 clears it.
    EXPECT_EQ(CurrentFloorSettingsTable().size(), 1u) << "an import leaves the floor entries";
}

TEST_F(ModuleLifecycle, AMalformedSettingsFileIsToldAndLeavesTheDefaults) {
    fs::create_directories(folder_ / "柱");
    // The attribute value is never closed, so this is not well-formed XML. The stream is a
    // temporary that closes at the end of the statement, which puts the text on disk before code 4
    // reads it.
    std::ofstream(folder_ / "柱" / "柱设置.xml", std::ios::binary) << "<a b=\"";
    CurrentColumnSettings().columnHook = L"20d";
    // SetUp has already sent one code 4; emptying the list makes the count of one below belong to
    // this open alone.
    project_->app.messages.clear();
    // The answer is 1 although the file is damaged: opening ignores the result of the read, and
    // the user learns of it through the message.
    EXPECT_EQ(OnPluginMessage(4, nullptr), 1);
    EXPECT_EQ(CurrentColumnSettings().columnHook, L"max(6d,150)");
    ASSERT_EQ(project_->app.messages.size(), 1u);
    EXPECT_NE(project_->app.messages[0].text.find(L"柱设置"), std::wstring::npos);
    // The save writes a new settings file and keeps the damaged one beside it under the added
    // suffix, so its content is not lost.
    OnPluginMessage(5, nullptr);
    EXPECT_TRUE(fs::exists(folder_ / "柱" / "柱设置.xml.damaged"));
}

TEST_F(ModuleLifecycle, ADetachEmptiesTheLibrariesAndDeletesTheWindows) {
    ModuleState& state = Module();
    ShowColumnPlacementPanel();
    ShowColumnCapPanel();
    ShowDoorPlacementPanel();
    ShowNodeDrawingPanel();
    ShowConnectionSchematics();
    Libraries().ColumnDetailDb.ListFor(0x100).Add(Entry());
    Libraries().NodeDetailDb.ListFor(0x100).Add(Entry());
    Libraries().OpenRenFangLibrary();
    ASSERT_NE(state.Form_LjSyt, nullptr);
    // Fetched before the detach, since the form that owns the window is gone afterwards and only
    // the bare handle can still be tested.
    const HWND schematics = state.Form_LjSyt->Hwnd();
    ASSERT_NE(schematics, nullptr);
    OnPluginMessage(2, nullptr);
    EXPECT_FALSE(IsWindow(schematics));
    EXPECT_EQ(state.Form_DaYang_Ceng, nullptr);
    EXPECT_EQ(state.Form_FZ_MK, nullptr);
    EXPECT_EQ(state.Form_FZ_ZX, nullptr);
    EXPECT_EQ(state.Form_LjSyt, nullptr);
    // Here a detach differs from a project open, which keeps the cap panel. TearDown then sends
    // code 2 once more, on slots that are already empty.
    EXPECT_EQ(state.Form_FZ_ZM, nullptr);
    EXPECT_EQ(Libraries().RenFangDetailDb, nullptr);
    EXPECT_EQ(Libraries().ColumnDetailDb.EntryCount(), 0);
    EXPECT_EQ(Libraries().NodeDetailDb.EntryCount(), 0);
}

TEST_F(ModuleLifecycle, TheDoorLibraryIsMadeAtLoadWithoutAWindowAndDeletedAtDetach) {
    ModuleState& state = Module();
    // Emptied first so that the objects found after code 1 were made by it and not by an earlier
    // test.
    state.Form_RenFangDaYang.reset();
    state.Form_DaYang_BianJi.reset();
    OnPluginMessage(1, nullptr);
    ASSERT_NE(state.Form_RenFangDaYang, nullptr);
    ASSERT_NE(state.Form_DaYang_BianJi, nullptr) << "ZY's editor is made at load too";
    const Form_RenFangDaYang* made = state.Form_RenFangDaYang.get();
    const Form_DaYang_BianJi* editor = state.Form_DaYang_BianJi.get();
    EXPECT_EQ(made->Hwnd(), nullptr) << "its window waits for the first show";
    EXPECT_EQ(editor->Hwnd(), nullptr);
    // A repeated attach fills only empty slots, so both addresses must stay as they were.
    OnPluginMessage(1, nullptr);
    EXPECT_EQ(state.Form_RenFangDaYang.get(), made) << "one for the module's life";
    EXPECT_EQ(state.Form_DaYang_BianJi.get(), editor);
    OnPluginMessage(4, nullptr);
    EXPECT_EQ(state.Form_RenFangDaYang.get(), made) << "a project open resets it, it stays";
    OnPluginMessage(2, nullptr);
    EXPECT_EQ(state.Form_RenFangDaYang, nullptr);
    EXPECT_EQ(state.Form_DaYang_BianJi, nullptr);
}

TEST_F(ModuleLifecycle, TheEditionTest) {
    EXPECT_TRUE(IsFormworkHost());
    project_->app.editionTag = 0x31303041; // "A001"
    EXPECT_FALSE(IsFormworkHost());
    // The low byte is 0x6D and the other three are 0x7A; the tag before it had 0x41 in the low
    // byte.
    project_->app.editionTag = 0x7A7A7A6D; // only the low byte counts
    EXPECT_TRUE(IsFormworkHost());
    // Takes the host away until the end of this test. The answer is then false, the same as for
    // the full edition, so callers that must tell the two apart check for a host first.
    korvath::testing::ScopedAppInstance none(nullptr);
    EXPECT_FALSE(IsFormworkHost());
}

} // namespace
} // namespace pellimor
