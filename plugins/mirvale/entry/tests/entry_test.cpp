// The stair module's entry in process: the version it answers, the host it keeps, and what it
// registers, the same in the formwork edition and in the full one.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/mirvale/common/host_access.h"
#include "plugins/mirvale/entry/mirvale_module.h"
#include "plugins/testing/registration_recorder.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/entity/handled_object.h"

namespace mirvale {
namespace {

// Records what the module registers.
using Registrations = plugintest::RegistrationRecorder;

// The kept host is process-wide state, and the first one kept wins. Clearing it on both sides of a
// test stops a recorder that lived on one test's stack from being used by the next.
class Entry : public ::testing::Test {
protected:
    void SetUp() override { sys::SetAppInstance(nullptr); }
    void TearDown() override { sys::SetAppInstance(nullptr); }
};

// Keeps the order of registration, so comparing with a list checks the order as well as the names.
std::vector<std::string> Names(const Registrations& app) {
    std::vector<std::string> names;
    for (const sys::ClassDescriptor* d : app.classes) names.emplace_back(d->name);
    return names;
}

TEST_F(Entry, EveryEditionRegistersTheSameClassesCategoryAndButtons) {
    // The low bytes are 0x6D, which is the letter m of the formwork edition, then 0x5A, and 0 for
    // a tag that is not set.
    for (std::int32_t edition : {0x3130306D, 0x3130305A, 0}) {
        // Without this the recorder of the previous round would still be the kept host, and the
        // new one would receive nothing.
        sys::SetAppInstance(nullptr);
        Registrations app;
        app.editionTag = edition;
        OnPluginMessage(1, &app);
        EXPECT_EQ(Names(app), (std::vector<std::string>{"CMirvale_SP", "CMirvale_JD", "CATLT_GangJin",
                                                        "CATLT_FB_GangJin", "CTiLiang_ZJ", "CTiBan_ZJ",
                                                        "CTiLiang_GuJin", "CTa_FB_GangJin", "CTc_FB_GangJin"}))
            << std::hex << edition;
        ASSERT_EQ(app.categories.size(), 1u);
        EXPECT_EQ(app.categories[0].path, L"楼梯");
        EXPECT_EQ(app.categories[0].classes, "CMirvale_SP|CMirvale_JD");
        EXPECT_EQ(app.categories[0].toggle, nullptr);
        EXPECT_EQ(app.commands, (std::vector<std::string>{"ShuangPao", "JianDao", "Y_DuiChen", "X_DuiChen"}));
        ASSERT_EQ(app.buttons.size(), 4u);
        const wchar_t* captions[] = {L"双跑楼梯", L"剪刀楼梯", L"跑道反向", L"平台交换"};
        const wchar_t* tooltips[] = {L"对角两点绘制；拾取起点后【空格键】可切换方向", L"对角两点绘制剪刀楼梯",
                                     L"调转跑道方向", L"交换两边平台"};
        // No command is refused here, so button i and command i come from the same row and can be
        // compared by index.
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(app.buttons[i].category, L"楼梯");
            EXPECT_EQ(app.buttons[i].panel, L"楼梯");
            EXPECT_EQ(app.buttons[i].caption, captions[i]);
            EXPECT_EQ(app.buttons[i].tooltip, tooltips[i]);
            EXPECT_EQ(app.buttons[i].command, app.commands[i]);
            EXPECT_EQ(app.buttons[i].image, 0) << "the buttons carry no picture";
        }
        EXPECT_EQ(app.pages.size(), 0u) << "no settings page";
    }
}

TEST_F(Entry, TheScissorStairIsNoKindOfTheDoubleFlightOne) {
    // Both stairs derive directly from the rebar owner, so code that handles one must not expect a
    // cast to the other to work.
    Registrations app;
    OnPluginMessage(1, &app);
    ASSERT_EQ(app.classes.size(), 9u);
    EXPECT_STREQ(app.classes[0]->parent->name, "ZrRebarOwner");
    EXPECT_STREQ(app.classes[1]->parent->name, "ZrRebarOwner");
    for (std::size_t i = 2; i < 9; ++i) EXPECT_STREQ(app.classes[i]->parent->name, "ZrRebar") << i;
    // Each factory must build an object that reports the very descriptor it was registered under;
    // a class that forgot to override its descriptor would report its parent's and fail here.
    for (const sys::ClassDescriptor* d : app.classes) {
        std::unique_ptr<sys::HandledObject> made(d->factory());
        ASSERT_NE(made, nullptr) << d->name;
        EXPECT_EQ(made->GetClassDesc(), d) << d->name;
    }
    std::unique_ptr<sys::HandledObject> scissor(app.classes[1]->factory());
    EXPECT_FALSE(scissor->IsKindOf(app.classes[0]));
}

TEST_F(Entry, ATakenCommandLosesOnlyItsButton) {
    Registrations app;
    // The recorder still lists a refused name among its commands, hence four commands but three
    // buttons below.
    app.refused = {"JianDao"};
    OnPluginMessage(1, &app);
    EXPECT_EQ(app.commands.size(), 4u) << "registration goes on";
    ASSERT_EQ(app.buttons.size(), 3u);
    EXPECT_EQ(app.buttons[0].caption, L"双跑楼梯");
    EXPECT_EQ(app.buttons[1].caption, L"跑道反向");
    EXPECT_EQ(app.buttons[2].caption, L"平台交换");
}

TEST_F(Entry, VersionTheFirstHostKeptAndOtherCodesIgnored) {
    std::int32_t version = 0;
    EXPECT_EQ(OnPluginMessage(6, &version), 1);
    EXPECT_EQ(version, 48);
    Registrations first, second;
    OnPluginMessage(1, &first);
    // This attach does not replace the kept host, yet it runs the registration again, and that
    // goes to the first recorder.
    OnPluginMessage(1, &second);
    EXPECT_EQ(sys::AppInstance(), &first);
    EXPECT_EQ(second.classes.size(), 0u) << "registration goes to the host kept";
    // Nine classes from each of the two attach calls: 9 + 9 = 18.
    EXPECT_EQ(first.classes.size(), 18u);
    Registrations untouched;
    // The recorder is passed as the argument of codes that have no use for it, to show that they
    // neither register anything nor change the kept host.
    for (int code : {2, 4, 5, 7, 10, 11}) EXPECT_EQ(OnPluginMessage(code, &untouched), 1) << code;
    EXPECT_TRUE(untouched.classes.empty());
    EXPECT_EQ(sys::AppInstance(), &first);
}

TEST_F(Entry, TheFormworkEditionIsTheOneWhoseLowByteIsM) {
    EXPECT_FALSE(IsFormworkEdition()) << "no host";
    Registrations app;
    // The host is set directly, without an attach, because the edition is read from the kept host
    // at each call: changing the tag below changes the answer at once.
    sys::SetAppInstance(&app);
    EXPECT_TRUE(IsFormworkEdition());
    app.editionTag = 0x3130305A;
    EXPECT_FALSE(IsFormworkEdition());
}

} // namespace
} // namespace mirvale
