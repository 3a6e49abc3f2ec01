// The raft module's entry in process: what it registers in the formwork edition and in the
// full one (through a recording host), the codes it answers, and the beam module's variables
// it looks up at every project open.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/common/korvath_variables.h"
#include "plugins/nostrel/common/module_state.h"
#include "plugins/nostrel/entry/nostrel_module.h"
#include "plugins/testing/registration_recorder.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/entity/variant.h"

namespace nostrel {
namespace {

// Records what the module registers, and answers Korvath's published variables.
class Registrations final : public plugintest::RegistrationRecorder {
public:
    std::map<std::string, sys::Variant*> published; // Korvath's variables by key
    std::vector<std::string> asked;                 // "module/key"
    std::vector<std::wstring> messages;

    // The text is kept in order of arrival while the caption and flags are dropped, so a test can
    // check what the user was told and how often.
    std::int32_t ShowMessage(const wchar_t* text, const wchar_t*, std::int32_t) override {
        messages.emplace_back(text);
        return 1;
    }
    // Logs each lookup before it decides the answer, so asked holds the misses too and its length
    // counts lookups. A hit hands back the test's own Variant, not a copy, which is why the tests
    // compare addresses.
    void* FindModuleData(const char* module, const char* key) override {
        asked.push_back(std::string(module) + "/" + key);
        if (std::string(module) != "Korvath") return nullptr;
        auto it = published.find(key);
        return it != published.end() ? it->second : nullptr;
    }
};

// The host pointer and the looked-up variables outlive a single test. The entry keeps the first
// host it is given, so without the reset a later test would register into an earlier test's
// destroyed Registrations. Cleared before as well as after, a test doesn't depend on what ran
// ahead of it.
class Entry : public ::testing::Test {
protected:
    void SetUp() override {
        sys::SetAppInstance(nullptr);
        ForgetKorvathVariables();
    }
    void TearDown() override {
        sys::SetAppInstance(nullptr);
        ForgetKorvathVariables();
    }
};

std::vector<std::wstring> Captions(const Registrations& app) {
    std::vector<std::wstring> captions;
    for (const auto& b : app.buttons) captions.push_back(b.caption);
    return captions;
}

// Compared with ==, so the order counts as well as the names; both editions must give this same
// list.
const std::vector<std::string> kAllClasses = {"ZrdRaft", "ZrdCatch", "ZrdZD", "ZrdDJ", "ZrdBaseSolid", "ZrdAddRebar"};

TEST_F(Entry, TheFormworkEditionRegistersTheModelCommandsWithTheirThreeButtons) {
    Registrations app;
    EXPECT_EQ(OnPluginMessage(1, &app), 1);
    EXPECT_EQ(app.ClassNames(), kAllClasses) << "every class, so a model file reads back every raft object";
    EXPECT_EQ(app.PrefetchedClassNames(), (std::vector<std::string>{"ZrdCatch", "ZrdBaseSolid"}))
        << "the pits and solids name their outlines to the floor loops";
    EXPECT_EQ(app.CategoryPaths(), (std::vector<std::wstring>{L"基础筏板", L"基础筏板/显示名称", L"集水坑", L"集水坑/显示名称",
                                                      L"下柱墩", L"下柱墩/显示名称", L"倒角", L"砼量模型",
                                                      L"砼量模型/动态实体"}));
    EXPECT_EQ(app.categories[2].classes, "ZrdCatch");
    EXPECT_EQ(app.categories[4].classes, "ZrdZD");
    EXPECT_EQ(app.categories[1].toggle, &ModuleDisplayToggles().RaftNames);
    EXPECT_EQ(app.commands, (std::vector<std::string>{"RAFTSOLID", "ADDTONG"}));
    ASSERT_EQ(app.buttons.size(), 3u);
    EXPECT_EQ(Captions(app), (std::vector<std::wstring>{L"筏板基础", L"计算模型", L"生成模型"}));
    for (const auto& b : app.buttons) EXPECT_EQ(b.category, L"基础");
    EXPECT_EQ(app.buttons[0].panel, L"基础构件");
    EXPECT_EQ(app.buttons[0].command, "->") << "the form's callback";
    EXPECT_EQ(app.buttons[0].image, 113);
    EXPECT_EQ(app.buttons[1].command, "RAFTSOLID");
    EXPECT_EQ(app.buttons[1].image, 112);
    EXPECT_EQ(app.buttons[2].panel, L"筏板基础编辑") << "directly in the edit panel, no group button";
    EXPECT_EQ(app.buttons[2].command, "ADDTONG");
    EXPECT_EQ(app.buttons[2].image, 114);
}

TEST_F(Entry, TheFullEditionRegistersEverything) {
    Registrations app;
    // Has to be set before code 1 is sent, since that call registers at once. Left at its default,
    // as in the test above, the tag gives the smaller set.
    app.editionTag = 0x3130305A;
    OnPluginMessage(1, &app);
    EXPECT_EQ(app.ClassNames(), kAllClasses);
    EXPECT_EQ(app.categories.size(), 16u);
    EXPECT_EQ(app.categories[2].path, L"基础筏板/拉钩");
    EXPECT_EQ(app.categories[4].classes, "ZrdCatch|ZrdCatchpit");
    EXPECT_EQ(app.categories[6].classes, "ZrdZD|ZrdXZD");
    EXPECT_EQ(app.categories[11].classes, "ZrdAddRebar");
    EXPECT_EQ(app.categories[15].toggle, &ModuleDisplayToggles().RebarOther);
    EXPECT_EQ(app.commands,
              (std::vector<std::string>{"RAFTSOLID", "RAFTREBARJD", "RAFTREBARSNO", "ADDTONG", "ADDREBARSPLIT"}));
    EXPECT_EQ(Captions(app),
              (std::vector<std::wstring>{L"筏板基础", L"计算模型", L"角度设置", L"钢筋编辑", L"编号", L"生成模型", L"分割"}));
    std::vector<int> images;
    for (const auto& b : app.buttons) images.push_back(b.image);
    EXPECT_EQ(images, (std::vector<int>{113, 112, 110, 0, 111, 114, 115}));
    EXPECT_EQ(app.buttons[3].command, "") << "the group button";
    // The part after the colon is the caption of the group button at index 3: here 生成模型 sits under
    // that group, while the formwork edition puts it straight in the panel.
    EXPECT_EQ(app.buttons[5].panel, L"筏板基础编辑:钢筋编辑");
}

TEST_F(Entry, EveryCodeAnswersOneAndTheVersionIs48) {
    std::int32_t version = 0;
    EXPECT_EQ(OnPluginMessage(6, &version), 1);
    EXPECT_EQ(version, 48);
    // These codes come with a null pointer, so none of them may read through it; a negative code
    // gets the same answer as the rest.
    for (int code : {7, 8, 9, 11, 12, -1}) EXPECT_EQ(OnPluginMessage(code, nullptr), 1) << code;
    EXPECT_EQ(OnPluginMessage(2, nullptr), 1);
    EXPECT_EQ(OnPluginMessage(10, nullptr), 1);
}

TEST_F(Entry, TheFirstHostIsKept) {
    Registrations first, second;
    OnPluginMessage(1, &first);
    OnPluginMessage(1, &second);
    EXPECT_EQ(sys::AppInstance(), &first);
    EXPECT_TRUE(second.classes.empty()) << "registration goes to the host kept";
    // Both calls register the six classes into the first host: 2 × 6 = 12.
    EXPECT_EQ(first.classes.size(), 12u);
}

TEST_F(Entry, WithoutTheBeamModuleEveryVariableIsNullAfterAProjectOpens) {
    Registrations app;
    OnPluginMessage(1, &app);
    OnPluginMessage(4, const_cast<wchar_t*>(L"/tmp/none"));
    ASSERT_EQ(app.asked.size(), kKorvathVariableCount);
    EXPECT_EQ(app.asked.front(), "Korvath/basejointfs");
    EXPECT_EQ(app.asked.back(), "Korvath/basecfacewg");
    for (std::size_t i = 0; i < kKorvathVariableCount; ++i)
        EXPECT_EQ(FindKorvathVariable(static_cast<KorvathVariable>(i)), nullptr) << KorvathVariableKeys()[i];
}

TEST_F(Entry, EachProjectOpenLooksTheVariablesUpAgainInBothEditions) {
    for (std::int32_t tag : {0x3130306D, 0x3130305A}) {
        // The loop runs the fixture's hooks itself: the host of the first pass would otherwise
        // stay the one kept, and the second pass would register nothing into its own app.
        SetUp();
        Registrations app;
        app.editionTag = tag;
        OnPluginMessage(1, &app);
        OnPluginMessage(4, nullptr);
        EXPECT_EQ(FindKorvathVariable(KorvathVariable::kQbjPing), nullptr);
        sys::Variant qbjping = sys::Variant::FromString(L"100");
        sys::Variant xzdmodel = sys::Variant::FromInt(1);
        app.published["qbjping"] = &qbjping;
        app.published["xzdmodel"] = &xzdmodel;
        EXPECT_EQ(FindKorvathVariable(KorvathVariable::kQbjPing), nullptr) << "only at the next project open";
        OnPluginMessage(4, nullptr);
        EXPECT_EQ(FindKorvathVariable(KorvathVariable::kQbjPing), &qbjping) << tag;
        EXPECT_EQ(FindKorvathVariable(KorvathVariable::kXzdModel), &xzdmodel) << tag;
        EXPECT_EQ(FindKorvathVariable(KorvathVariable::kBaseJointFs), nullptr);
        // Two opens make two full rounds of lookups; the FindKorvathVariable calls between them
        // read the stored pointers and add nothing to asked.
        EXPECT_EQ(app.asked.size(), 2 * kKorvathVariableCount);
        // The stored pointers aim at qbjping and xzdmodel, which die at the end of this pass, as
        // app does.
        ForgetKorvathVariables();
        TearDown();
    }
}

TEST_F(Entry, OpeningAProjectResetsTheBarTogglesButKeepsTheMainBarChoice) {
    Registrations app;
    OnPluginMessage(1, &app);
    DisplayToggles& t = ModuleDisplayToggles();
    // The toggles that an open resets start at the opposite value, so an untouched one can't pass
    // for a reset one.
    t.RebarX = t.RebarY = t.RebarOther = t.RebarMain = 0;
    t.RaftTieBars = t.RaftChairs = 1;
    t.RaftNames = 0;
    OnPluginMessage(4, nullptr);
    EXPECT_EQ(t.RebarX, 1);
    EXPECT_EQ(t.RebarY, 1);
    EXPECT_EQ(t.RebarOther, 1);
    EXPECT_EQ(t.RaftTieBars, 0);
    EXPECT_EQ(t.RaftChairs, 0);
    EXPECT_EQ(t.RebarMain, 0) << "kept";
    EXPECT_EQ(t.RaftNames, 0) << "not reset by a project open";
    // The toggles are shared by the whole process and the fixture doesn't restore them, so the
    // test puts the defaults back itself.
    t = DisplayToggles();
}

namespace fs = std::filesystem;

// Gives each test a real project folder with its 楼层 subfolder but no model file in it, and
// registers the host before the first open so that reports have somewhere to go.
class ProjectFiles : public Entry {
protected:
    void SetUp() override {
        Entry::SetUp();
        // The process id keeps test processes that run side by side out of each other's folder.
        root_ = fs::path(::testing::TempDir()) / ("nostrel_entry_" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / fs::path(u8"楼层"));
        folder_ = root_.wstring();
        file_ = root_ / fs::path(u8"楼层") / "basemsolid.data";
        OnPluginMessage(1, &app_);
    }
    void TearDown() override {
        OnPluginMessage(4, nullptr); // forget a kept file
        fs::remove_all(root_);
        Entry::TearDown();
    }
    // The pointer reaches into folder_, so it holds only while that member is left unchanged.
    void* Folder() { return const_cast<wchar_t*>(folder_.c_str()); }
    // A file that can't be opened reads as an empty string, so a missing file shows up as a failed
    // comparison.
    std::string Get() {
        std::ifstream in(file_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    Registrations app_;
    fs::path root_, file_;
    std::wstring folder_;
};

TEST_F(ProjectFiles, ADamagedModelFileIsReportedAtOpenAndKeptAtSave) {
    // The explicit length 4 keeps the zero bytes, at which a plain C string would stop. 13 + 1 + 4
    // makes 18 bytes, the size that a sound save writes in the next test, so the size alone can't
    // give the damage away.
    const std::string damaged = std::string("ZrdBaseMSolid") + '\x01' + std::string("\x09\0\0\0", 4);
    std::ofstream(file_, std::ios::binary) << damaged;
    EXPECT_EQ(OnPluginMessage(4, Folder()), 1) << "nothing thrown back to the host";
    ASSERT_EQ(app_.messages.size(), 1u);
    EXPECT_NE(app_.messages[0].find(L"basemsolid.data"), std::wstring::npos);
    EXPECT_EQ(OnPluginMessage(5, Folder()), 1);
    EXPECT_EQ(Get(), damaged);
    EXPECT_EQ(app_.messages.size(), 1u) << "told once, at the open: the save keeps the file without a word more";
}

TEST_F(ProjectFiles, ASoundProjectSavesSilentlyAndAFailedSaveIsReported) {
    OnPluginMessage(4, Folder());
    OnPluginMessage(5, Folder());
    EXPECT_TRUE(app_.messages.empty());
    EXPECT_EQ(Get().size(), 18u);
    fs::remove_all(root_ / fs::path(u8"楼层"));
    // With a plain file in the place of the folder, nothing can be created below that path, so the
    // save fails whatever rights the test runs with.
    std::ofstream(root_ / fs::path(u8"楼层")) << "x";
    OnPluginMessage(5, Folder());
    ASSERT_EQ(app_.messages.size(), 1u);
    // rfind from position 0 is a starts-with check; what follows the prefix is left open.
    EXPECT_EQ(app_.messages[0].rfind(L"保存文件失败!", 0), 0u);
}

} // namespace
} // namespace nostrel
