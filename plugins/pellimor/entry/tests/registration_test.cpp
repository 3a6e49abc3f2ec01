// Pellimor.kvx loaded as the host loads it, through a recording host: what it registers in
// the formwork edition and in the full edition, its version, and a second attach.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/entry/tests/recording_host.h"
#include "plugins/korvath/common/tests/null_application.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/entity/handled_object.h"

namespace pellimor {
namespace {

using korvath::testing::LoadedModule;
using korvath::testing::RecordingApplication;

// The text is the number's bytes in little-endian order: 6D 30 30 31 reads "m001", so the edition
// letter 'm' is the low byte.
constexpr std::int32_t kFormworkTag = 0x3130306D; // "m001"

// In registration order. ExpectClassesAndCategories compares by index and picks out positions 0,
// 3, 4 and 7, so a class inserted here shifts those positions too.
const char* const kClassNames[] = {
    "CZhuGouJian",  "CZhuJin_GangJin", "CGuJin_GangJin",  "CMenKanGouJian", "CMenLiangGouJian",
    "CMenKan_SpGJ", "CMenKan_GuJin",   "CZaoXingGouJian", "CZaoXing_SpJin", "CZaoXing_GuJin",
    "CZM_SpJin",    "CZM_TBGuJin",     "CZM_QJGuJin",     "CZM_XieJin",     "CZM_LongGuJin",
};

// A callback button carries generated text in place of a command name: "->" and eight more
// characters, ten in all. The eight are not checked.
bool IsCallback(const std::string& command) {
    return command.size() == 10 && command[0] == '-' && command[1] == '>';
}

// Shared by both edition tests, because the classes and categories are the same in each. A failed
// ASSERT returns from this helper only; the calling test goes on.
void ExpectClassesAndCategories(const RecordingApplication& app) {
    ASSERT_EQ(app.classes.size(), 15u);
    for (std::size_t i = 0; i < 15; ++i) {
        SCOPED_TRACE(kClassNames[i]);
        EXPECT_STREQ(app.classes[i]->name, kClassNames[i]);
        // CZhuGouJian, CMenKanGouJian, CMenLiangGouJian and CZaoXingGouJian derive from
        // ZrRebarOwner, the other eleven classes from ZrRebar.
        const bool member = i == 0 || i == 3 || i == 4 || i == 7;
        EXPECT_STREQ(app.classes[i]->parent->name, member ? "ZrRebarOwner" : "ZrRebar");
        // Making one object of each class shows that the factory belongs to its descriptor: a
        // factory swapped with a neighbour's would return an object with the wrong class name.
        std::unique_ptr<sys::HandledObject> made(app.classes[i]->factory());
        ASSERT_NE(made, nullptr);
        EXPECT_STREQ(made->ClassName(), kClassNames[i]);
        EXPECT_TRUE(made->IsKindOfName(member ? "ZrRebarOwner" : "ZrRebar"));
    }
    const std::vector<std::wstring> paths{
        L"柱", L"柱/柱名称", L"柱/柱筋详图", L"人防", L"人防/人防名称", L"线条造型", L"线条造型/造型名称"};
    ASSERT_EQ(app.categories.size(), paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        EXPECT_EQ(app.categories[i].path, paths[i]);
        // The top-level entries 0, 3 and 5 carry a class list and no toggle; the four entries
        // below them carry a toggle byte, which must start at 0.
        const bool listsClasses = i == 0 || i == 3 || i == 5;
        EXPECT_EQ(app.categories[i].toggle == nullptr, listsClasses) << i;
        if (!listsClasses) {
            EXPECT_EQ(*app.categories[i].toggle, 0) << "names hidden at first";
        }
    }
    EXPECT_EQ(app.categories[0].classes, "CZhuGouJian");
    EXPECT_EQ(app.categories[3].classes, "CMenKanGouJian|CMenLiangGouJian");
    EXPECT_EQ(app.categories[5].classes, "CZaoXingGouJian");
    // The set drops repeated pointers, so two categories sharing one byte would leave fewer than
    // four.
    std::set<std::uint8_t*> toggles;
    for (const auto& category : app.categories)
        if (category.toggle != nullptr) toggles.insert(category.toggle);
    EXPECT_EQ(toggles.size(), 4u) << "a byte of its own for each toggle";
    // The members whose plan frames wait on what they point at name it to the floor loops.
    std::vector<std::string> prefetched;
    // A null prefetch is recorded as an empty name, which makes the comparison below fail instead
    // of slipping through.
    for (const auto& [descriptor, prefetch] : app.drawPrefetches)
        prefetched.emplace_back(prefetch != nullptr ? descriptor->name : "");
    EXPECT_EQ(prefetched, (std::vector<std::string>{"CZhuGouJian", "CMenKanGouJian", "CMenLiangGouJian"}));
    // Compares descriptor addresses, not names, so a second descriptor with a matching name would
    // not pass.
    for (const auto& [descriptor, prefetch] : app.drawPrefetches)
        EXPECT_NE(std::find(app.classes.begin(), app.classes.end(), descriptor), app.classes.end())
            << descriptor->name << " is one of the module's classes";
}

TEST(PellimorRegistration, FormworkEditionGetsTheShapedNodeItemsOnly) {
    RecordingApplication app;
    app.editionTag = kFormworkTag;
    LoadedModule module(PELLIMOR_MODULE_PATH, app, "PELLIMOR");
    ASSERT_TRUE(module.Loaded());
    EXPECT_EQ(module.version, 48);
    ExpectClassesAndCategories(app);
    EXPECT_TRUE(app.pages.empty());
    EXPECT_EQ(app.commands, std::vector<std::string>{"JieDianZhuanHu"});
    // Asserted rather than expected, because the loop and the checks below index three entries.
    ASSERT_EQ(app.buttons.size(), 3u);
    const std::wstring captions[] = {L"节点库", L"绘制节点", L"节点转弧"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(app.buttons[i].category, L"板");
        EXPECT_EQ(app.buttons[i].panel, L"节点");
        EXPECT_EQ(app.buttons[i].caption, captions[i]);
        EXPECT_EQ(app.buttons[i].image, 0);
        EXPECT_EQ(app.buttons[i].tooltip, L"");
    }
    EXPECT_TRUE(IsCallback(app.buttons[0].command));
    EXPECT_TRUE(IsCallback(app.buttons[1].command));
    EXPECT_EQ(app.buttons[2].command, "JieDianZhuanHu");
}

// The 24 buttons are 14 that run a command, one for each registered name, 9 callbacks and the one
// group button.
TEST(PellimorRegistration, FullEditionGetsTwentyFourItemsFourteenCommandsAndTwoPages) {
    RecordingApplication app; // "Z001"
    LoadedModule module(PELLIMOR_MODULE_PATH, app, "PELLIMOR");
    ASSERT_TRUE(module.Loaded());
    ExpectClassesAndCategories(app);
    EXPECT_EQ(app.pages.size(), 2u);
    // The size alone would also accept the same page registered twice.
    EXPECT_NE(app.pages[0], app.pages[1]);
    // Vector equality checks the order of the commands as well as their names.
    EXPECT_EQ(app.commands,
              (std::vector<std::string>{"ZY", "ZhuFengDing", "Zhu_XC_FJZM", "BianJinChuLi", "ZhuLaTong",
                                        "ZhuChaXun", "ModifyZC", "QingXieZhuZi", "DaoChu_ZCB", "Clear_BiaoJi",
                                        "ReCalGuJin", "ZongJinPaiBu", "RenFangPaiBu", "JieDianZhuanHu"}));
    ASSERT_EQ(app.buttons.size(), 24u);
    // The rows stand in ribbon order. A panel written "柱:编辑工具" names the group button after the
    // colon, which the fourth row registers before any item that goes under it.
    const struct {
        const wchar_t* panel;
        const wchar_t* caption;
        const char* command; // "->": a callback; "": the group button
        int image;
    } rows[] = {
        {L"柱", L"柱大样库", "->", 197},
        {L"柱", L"连接示意", "->", 208},
        {L"柱", L"放置柱", "->", 207},
        {L"柱", L"编辑工具", "", 0},
        {L"柱:编辑工具", L"原位编辑", "ZY", 201},
        {L"柱:编辑工具", L"柱封顶", "ZhuFengDing", 209},
        {L"柱:编辑工具", L"非角直锚", "Zhu_XC_FJZM", 204},
        {L"柱:编辑工具", L"变径处理", "BianJinChuLi", 216},
        {L"柱:编辑工具", L"柱拉通", "ZhuLaTong", 213},
        {L"柱:编辑工具", L"柱查询", "ZhuChaXun", 222},
        {L"柱:编辑工具", L"修改桩长", "ModifyZC", 0},
        {L"柱:编辑工具", L"设置倾斜", "QingXieZhuZi", 0},
        {L"柱:编辑工具", L"导出桩长表", "DaoChu_ZCB", 0},
        {L"柱:编辑工具", L"导入桩长表", "->", 0},
        {L"柱:编辑工具", L"清除标记", "Clear_BiaoJi", 0},
        {L"柱:编辑工具", L"重算箍筋", "ReCalGuJin", 0},
        {L"柱:编辑工具", L"纵筋排布", "ZongJinPaiBu", 0},
        {L"柱:编辑工具", L"柱帽", "->", 0},
        {L"人防", L"人防库", "->", 211},
        {L"人防", L"放置人防", "->", 210},
        {L"人防", L"导出排布图", "RenFangPaiBu", 0},
        {L"节点", L"节点库", "->", 0},
        {L"节点", L"绘制节点", "->", 0},
        {L"节点", L"节点转弧", "JieDianZhuanHu", 0},
    };
    for (std::size_t i = 0; i < 24; ++i) {
        SCOPED_TRACE(testing::Message() << "row " << i + 1);
        // The first 21 rows belong to "柱墙"; the three node items at the end sit in "板", the same
        // place the formwork edition gives them.
        EXPECT_EQ(app.buttons[i].category, i < 21 ? L"柱墙" : L"板");
        EXPECT_EQ(app.buttons[i].panel, rows[i].panel);
        EXPECT_EQ(app.buttons[i].caption, rows[i].caption);
        EXPECT_EQ(app.buttons[i].image, rows[i].image);
        if (std::strcmp(rows[i].command, "->") == 0) {
            EXPECT_TRUE(IsCallback(app.buttons[i].command));
        } else {
            EXPECT_EQ(app.buttons[i].command, rows[i].command);
        }
    }
    // Indexes 4 and 9 are "原位编辑" and "柱查询".
    EXPECT_EQ(app.buttons[4].tooltip, L"选择编辑一个柱大样，命令：ZY");
    EXPECT_EQ(app.buttons[9].tooltip, L"上层操作，比较下层钢筋与本层钢筋");
}

// A host whose command table already holds some names.
class CrowdedApplication final : public korvath::testing::NullApplication {
public:
    // Holds the names given by the test and each name accepted later, so a name registered twice
    // is refused as well.
    std::set<std::string> taken;
    std::vector<std::wstring> captions;
    // Bytes 5A 30 30 31, "Z001": the full edition, so the whole item list is attempted.
    std::int32_t GetEditionTag() override { return 0x3130305A; }
    bool RegisterCommand(const char* name, sys::CommandFunction) override {
        // insert reports false for a name already in the set, which is the refusal the module
        // sees.
        return taken.insert(name).second;
    }
    RButton* AddRibbonButton(const wchar_t*, const wchar_t*, const wchar_t* caption, const wchar_t*,
                             const char*, std::int32_t) override {
        captions.emplace_back(caption);
        // The module gets null for each button it adds, so this test also relies on registration
        // carrying on after a null.
        return nullptr;
    }
};

// The full edition would add 24 items. Refusing "ZhuFengDing" drops its one button and the items
// after it still come; refusing "JieDianZhuanHu" drops the last one. That leaves 22.
TEST(PellimorRegistration, ARefusedCommandLosesItsButton) {
    CrowdedApplication app;
    // The set compares case, so the entry "ZhuFengDing" does the refusing; the one in capitals
    // matches no name the module registers.
    app.taken = {"ZHUFENGDING", "ZhuFengDing", "JieDianZhuanHu"};
    HMODULE handle = LoadLibraryW(korvath::testing::Wide(PELLIMOR_MODULE_PATH).c_str());
    ASSERT_NE(handle, nullptr);
    sys::EntryPointFunction entry = FindEntryPoint(handle);
    ASSERT_NE(entry, nullptr);
    // The argument travels as an untyped pointer, so it is converted to sys::Application* first;
    // the module reads it back as that type, and the address of a derived object may differ from
    // that of its base.
    entry(1, static_cast<sys::Application*>(&app));
    // "柱封顶" is missing; registration ends before "节点转弧".
    EXPECT_EQ(app.captions.size(), 23u - 1);
    EXPECT_EQ(std::count(app.captions.begin(), app.captions.end(), L"柱封顶"), 0);
    EXPECT_EQ(app.captions.back(), L"绘制节点");
    // Code 2 is sent while the library is still mapped; after FreeLibrary the entry pointer may no
    // longer be called.
    entry(2, nullptr);
    FreeLibrary(handle);
}

// The second attach runs the whole registration again, but on the host kept from the first. With n
// registrations after loading, the first host ends at 2n and the second stays at 0.
TEST(PellimorRegistration, ASecondAttachKeepsTheFirstHost) {
    RecordingApplication first;
    first.editionTag = kFormworkTag;
    LoadedModule module(PELLIMOR_MODULE_PATH, first, "PELLIMOR");
    ASSERT_TRUE(module.Loaded());
    const std::size_t before = first.Registrations();
    RecordingApplication second;
    module.Send(1, static_cast<sys::Application*>(&second));
    EXPECT_EQ(second.Registrations(), 0u) << "nothing reaches the second host";
    EXPECT_EQ(first.Registrations(), 2 * before) << "the first host hears the second attach";
}

TEST(PellimorRegistration, VersionAndQuietCodes) {
    RecordingApplication app;
    LoadedModule module(PELLIMOR_MODULE_PATH, app, "PELLIMOR");
    ASSERT_TRUE(module.Loaded());
    // Asked twice, so that answering once is shown not to change the next answer.
    for (int i = 0; i < 2; ++i) {
        std::int32_t version = 0;
        EXPECT_EQ(module.Send(6, &version), 1);
        EXPECT_EQ(version, 48);
    }
    // The baseline is taken after loading; the codes sent below, the unknown 99 and -1 among them,
    // must each return 1 and add nothing to it.
    const std::size_t before = app.Registrations();
    for (int code : {0, 8, 9, 10, 11, 12, 99, -1})
        EXPECT_EQ(module.Send(code, nullptr), 1) << code;
    // Without a project, a project open, save and import do nothing that shows.
    EXPECT_EQ(module.Send(4, nullptr), 1);
    EXPECT_EQ(module.Send(5, nullptr), 1);
    EXPECT_EQ(module.Send(7, const_cast<wchar_t*>(L"/nowhere")), 1);
    EXPECT_EQ(app.Registrations(), before);
    EXPECT_TRUE(app.messages.empty());
}

} // namespace
} // namespace pellimor
