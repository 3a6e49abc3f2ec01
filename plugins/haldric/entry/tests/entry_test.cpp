// The pile-cap module's entry in process: the same registration in both editions (through a
// recording host), the codes it answers, and the beam module's pile-cap display settings it
// reads once every module is loaded.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/haldric/common/pile_display.h"
#include "plugins/haldric/entry/haldric_module.h"
#include "plugins/korvath/common/tests/null_application.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/entity/variant.h"

namespace haldric {
namespace {

// One AddRibbonButton call, copied into strings of its own, because the callback text passed in is
// a local of RegisterPileCapModule and is gone when the test compares.
struct Button {
    std::wstring category, panel, caption, tooltip;
    std::string command;
    int image;
};

// Records what the module registers; publishes the beam module's variables it is given.
class Registrations final : public korvath::testing::NullApplication {
public:
    // The first letter sits in the lowest byte: 0x6D is 'm', followed by 0x30, 0x30 and 0x31.
    std::int32_t editionTag = 0x3130306D; // "m001"
    std::vector<std::string> classes, commands, filterClasses, taken;
    std::vector<std::wstring> filters;
    std::vector<std::uint8_t*> toggles;
    std::vector<Button> buttons;
    // The variants are not owned: they are locals of the test and must live as long as the module
    // may read them.
    std::map<std::string, sys::Variant*> published; // Korvath's variables by key
    std::vector<std::string> asked;                 // "module/key"

    std::int32_t GetEditionTag() override { return editionTag; }
    void RegisterEntityClass(const sys::ClassDescriptor* d) override { classes.emplace_back(d->name); }
    bool RegisterCommand(const char* name, sys::CommandFunction) override {
        // A refused name is not recorded, so `commands` lists accepted names only.
        for (const std::string& t : taken)
            if (t == name) return false;
        commands.emplace_back(name);
        return true;
    }
    void RegisterComponentCategory(const wchar_t* path, const char* list, std::uint8_t* toggle) override {
        filters.emplace_back(path);
        filterClasses.emplace_back(list != nullptr ? list : "");
        toggles.push_back(toggle);
    }
    RButton* AddRibbonButton(const wchar_t* category, const wchar_t* panel, const wchar_t* caption,
                             const wchar_t* tooltip, const char* command, std::int32_t image) override {
        // What follows "->" depends on the function it was made from, so only the prefix is kept
        // to compare with a constant. The second character is read only after a '-', which keeps
        // an empty command from being read past its end.
        std::string text = command != nullptr && command[0] == '-' && command[1] == '>' ? "->" : (command ? command : "");
        buttons.push_back({category, panel, caption, tooltip, text, image});
        return nullptr;
    }
    void* FindModuleData(const char* module, const char* key) override {
        // Noted before the lookup, so that requests that find nothing are listed too, in the order
        // they were made.
        asked.push_back(std::string(module) + "/" + key);
        if (std::string(module) != "Korvath") return nullptr;
        auto it = published.find(key);
        return it != published.end() ? it->second : nullptr;
    }
};

// The kept host and the display settings outlive a single test. Both are cleared before and after
// each one, or the next test would reach a Registrations object already destroyed.
class Entry : public ::testing::Test {
protected:
    void SetUp() override {
        sys::SetAppInstance(nullptr);
        ForgetPileDisplay();
    }
    void TearDown() override {
        sys::SetAppInstance(nullptr);
        ForgetPileDisplay();
    }
};

// In registration order, since the vectors are compared element by element.
const std::vector<std::string> kClasses = {"CCTSZ_GouJian", "CCTLBX_GouJian", "CCTYX_GouJian",
                                           "CCT_GangJin",   "CPaoDao_GouJian", "CPDB_GangJin",
                                           "CPDB_LaGou",    "CPDB_MaDeng"};

TEST_F(Entry, BothEditionsRegisterTheSameClassesFilterAndButtons) {
    // The low bytes differ, 0x6D for 'm' and 0x5A for 'Z'; the remaining three are the same.
    for (std::int32_t tag : {0x3130306D, 0x3130305A}) {
        // The first host is kept, so without this reset in each round the second `app` would
        // receive nothing.
        SetUp();
        Registrations app;
        app.editionTag = tag;
        EXPECT_EQ(OnPluginMessage(1, &app), 1);
        EXPECT_EQ(app.classes, kClasses) << tag;
        EXPECT_EQ(app.filters, (std::vector<std::wstring>{L"坡道"}));
        EXPECT_EQ(app.filterClasses, (std::vector<std::string>{"CPaoDao_GouJian"}));
        EXPECT_EQ(app.toggles, (std::vector<std::uint8_t*>{nullptr}));
        EXPECT_EQ(app.commands, (std::vector<std::string>{"YiXingChengTai", "FangZhiPDB", "FangZhiGJWPDB"}));
        ASSERT_EQ(app.buttons.size(), 4u) << tag;
        const Button expected[] = {{L"基础", L"基础构件", L"三桩承台", L"", "->", 110},
                                   {L"基础", L"基础构件", L"异形承台", L"", "YiXingChengTai", 111},
                                   {L"基础", L"坡道", L"坡道板", L"", "FangZhiPDB", 0},
                                   {L"基础", L"坡道", L"绘制坡度线", L"", "FangZhiGJWPDB", 0}};
        for (int i = 0; i < 4; ++i) {
            const Button& b = app.buttons[i];
            EXPECT_EQ(b.category, expected[i].category) << i;
            EXPECT_EQ(b.panel, expected[i].panel) << i;
            EXPECT_EQ(b.caption, expected[i].caption) << i;
            EXPECT_EQ(b.tooltip, expected[i].tooltip) << i;
            EXPECT_EQ(b.command, expected[i].command) << i;
            EXPECT_EQ(b.image, expected[i].image) << i;
        }
        TearDown();
    }
}

TEST_F(Entry, ATakenCommandKeepsItsButtonOutAndLoadingGoesOn) {
    Registrations app;
    // Two of the three names are refused, which leaves the callback button and the one for
    // FangZhiGJWPDB: 4 - 2 = 2.
    app.taken = {"YiXingChengTai", "FangZhiPDB"};
    OnPluginMessage(1, &app);
    ASSERT_EQ(app.buttons.size(), 2u);
    EXPECT_EQ(app.buttons[0].caption, L"三桩承台") << "the callback button in every case";
    EXPECT_EQ(app.buttons[1].caption, L"绘制坡度线");
    EXPECT_EQ(app.classes.size(), kClasses.size());
}

TEST_F(Entry, EveryCodeAnswersOneAndTheVersionIs48) {
    std::int32_t version = 0;
    EXPECT_EQ(OnPluginMessage(6, &version), 1);
    EXPECT_EQ(version, 48);
    for (int code : {4, 5, 7, 9, 10, 11, -1}) EXPECT_EQ(OnPluginMessage(code, nullptr), 1) << code;
    EXPECT_EQ(OnPluginMessage(2, nullptr), 1);
    EXPECT_EQ(OnPluginMessage(2, nullptr), 1) << "a second detach finds no dialog";
}

TEST_F(Entry, TheFirstHostIsKept) {
    Registrations first, second;
    OnPluginMessage(1, &first);
    OnPluginMessage(1, &second);
    EXPECT_EQ(sys::AppInstance(), &first);
    EXPECT_TRUE(second.classes.empty()) << "registration goes to the host kept";
}

TEST_F(Entry, WithoutTheBeamModuleCapsTakeTheDefaults) {
    Registrations app;
    OnPluginMessage(1, &app);
    // Code 8 is what makes the module look the settings up; the four requests below follow from
    // it.
    OnPluginMessage(8, nullptr);
    EXPECT_EQ(app.asked, (std::vector<std::string>{"Korvath/pilecolor", "Korvath/pilefilltype", "Korvath/piletran",
                                                   "Korvath/pileshowname"}));
    // Red is in the low byte: 0xC4 = 196, then green 0x75 = 117 and blue 3.
    EXPECT_EQ(PileColor(), 0x0375C4u);
    EXPECT_EQ(PileFillType(), 3);
    EXPECT_DOUBLE_EQ(PileFillValue(), 200.0) << "a hatch's scale";
    EXPECT_TRUE(PileShowNames());
}

TEST_F(Entry, TheBeamModulesSettingsAreReadAtEveryUse) {
    Registrations app;
    sys::Variant color = sys::Variant::FromInt(0x102030);
    sys::Variant fill = sys::Variant::FromInt(0);
    sys::Variant tran = sys::Variant::FromInt(30);
    std::uint8_t showName = 1;
    // This setting carries the address of the byte, not its value, so a later write to `showName`
    // is seen without another lookup.
    sys::Variant name = sys::Variant::FromUInt64(reinterpret_cast<std::uintptr_t>(&showName));
    app.published = {{"pilecolor", &color}, {"pilefilltype", &fill}, {"piletran", &tran}, {"pileshowname", &name}};
    OnPluginMessage(1, &app);
    EXPECT_EQ(PileColor(), 0x0375C4u) << "only from code 8 on";
    OnPluginMessage(8, nullptr);
    EXPECT_EQ(PileColor(), 0x102030u);
    EXPECT_EQ(PileFillType(), 0);
    // With fill type 0 the value comes from the transparency: 30 becomes 0.3.
    EXPECT_DOUBLE_EQ(PileFillValue(), 0.3) << "a solid fill's opacity";
    EXPECT_TRUE(PileShowNames());
    showName = 0;
    EXPECT_FALSE(PileShowNames()) << "the byte Korvath owns, read at the next drawing";
    // The variant is changed in place and code 8 is not sent again, so this passes only if the
    // module keeps the pointer and not the value. 0x105 is 261, whose low byte is 5; that is no
    // longer 0, so the fill value goes back to 200 although the transparency is still 30.
    fill = sys::Variant::FromInt(0x105);
    EXPECT_EQ(PileFillType(), 5) << "the low byte";
    EXPECT_DOUBLE_EQ(PileFillValue(), 200.0);
}

} // namespace
} // namespace haldric
