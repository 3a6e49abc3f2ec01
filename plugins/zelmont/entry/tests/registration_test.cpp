// Zelmont.kvx loaded as the host loads it, through a recording host: what it registers in
// the full edition and in the formwork edition, and the beam module's variables it borrows
// at a project opening outside the formwork edition.
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/entry/tests/recording_host.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/entity/handled_object.h"
#include "tolvek/sys/entity/variant.h"

namespace zelmont {
namespace {

using korvath::testing::LoadedModule;
using korvath::testing::RecordingApplication;

// Read from the lowest byte up, 6D 30 30 31 spells the text; the first byte, 'm', is the one that
// marks the edition.
constexpr std::int32_t kFormworkTag = 0x3130306D; // "m001"

// The recording application's tag is left as it is made, which the module takes for the full
// edition: no ribbon entries, and only the two drawing commands.
TEST(ZelmontRegistration, FullEditionRegistersTwoCommandsAndTheClass) {
    RecordingApplication app;
    LoadedModule module(ZELMONT_MODULE_PATH, app, "ZELMONT");
    ASSERT_TRUE(module.Loaded());
    EXPECT_EQ(module.version, 48);
    EXPECT_EQ(app.commands, (std::vector<std::string>{"MBBDrawPT", "MBAutoDraw"}));
    EXPECT_TRUE(app.categories.empty());
    EXPECT_TRUE(app.buttons.empty());
    ASSERT_EQ(app.classes.size(), 1u);
    EXPECT_STREQ(app.classes[0]->name, "ZrdMBFouces");
    EXPECT_STREQ(app.classes[0]->parent->name, "ZrRebarOwner");
    // The factory returns a raw pointer that the caller must delete. Being declared after the
    // module, this owner is destroyed before it, while the code of the object's class is still
    // loaded.
    std::unique_ptr<sys::HandledObject> made(app.classes[0]->factory());
    ASSERT_NE(made, nullptr);
    EXPECT_STREQ(made->ClassName(), "ZrdMBFouces");
}

TEST(ZelmontRegistration, FormworkEditionAddsCommandsCategoriesAndButtons) {
    RecordingApplication app;
    app.editionTag = kFormworkTag;
    LoadedModule module(ZELMONT_MODULE_PATH, app, "ZELMONT");
    ASSERT_TRUE(module.Loaded());
    EXPECT_EQ(app.commands,
              (std::vector<std::string>{"MBBDrawPT", "MBAutoDraw", "MBBDUI", "MBBCONN", "MBBBRK", "MBBZH"}));
    ASSERT_EQ(app.categories.size(), 3u);
    EXPECT_EQ(app.categories[0].path, L"梁");
    EXPECT_EQ(app.categories[0].classes, "ZrdMBFouces");
    EXPECT_EQ(app.categories[0].toggle, nullptr);
    EXPECT_EQ(app.categories[1].path, L"梁/集中标注");
    EXPECT_EQ(app.categories[2].path, L"梁/原位标注");
    // Only the two annotation categories carry a toggle, a pointer to the switch itself, so it is
    // checked for null before being read. The parent category has none.
    for (int i = 1; i <= 2; ++i) {
        ASSERT_NE(app.categories[static_cast<std::size_t>(i)].toggle, nullptr);
        EXPECT_EQ(*app.categories[static_cast<std::size_t>(i)].toggle, 1); // annotations shown at first
    }
    ASSERT_EQ(app.buttons.size(), 5u);
    const std::vector<std::wstring> captions{L"绘制梁", L"边对齐", L"连接", L"打断", L"转换"};
    // Bitmap resource ids in button order; they cover 102 to 106 but don't run in sequence, so a
    // new button needs its own entry in each of these three lists.
    const std::vector<int> images{106, 103, 104, 105, 102};
    const std::vector<std::string> commands{"", "MBBDUI", "MBBCONN", "MBBBRK", "MBBZH"};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(app.buttons[i].category, L"梁");
        EXPECT_EQ(app.buttons[i].panel, L"梁构件");
        EXPECT_EQ(app.buttons[i].caption, captions[i]);
        EXPECT_EQ(app.buttons[i].image, images[i]);
        // The first button's command isn't a name: after "->" come the raw bytes of a function
        // pointer, which differ from run to run. Only its two-character prefix can be compared,
        // and that is done after the loop.
        if (i > 0) {
            EXPECT_EQ(app.buttons[i].command, commands[i]);
        }
    }
    EXPECT_EQ(app.buttons[0].command.substr(0, 2), "->"); // the panel's callback
    EXPECT_EQ(app.buttons[4].tooltip, L"弧跨↔直跨互转");
    EXPECT_EQ(app.classes.size(), 1u);

    // Code 4 looks nothing up in the formwork edition, and detach before any panel is fine.
    std::uint8_t korvathByte = 0;
    sys::Variant address;
    address.AssignUInt64(reinterpret_cast<std::uintptr_t>(&korvathByte));
    // An entry under the beam module's name and key is put in place, so that the variable is there
    // to be found when code 4 arrives.
    app.data.push_back({"KORVATH", "beamshowjz", &address});
    EXPECT_EQ(module.Send(4, nullptr), 1);
    EXPECT_EQ(module.Send(5, nullptr), 1);
}

TEST(ZelmontRegistration, UnknownAndQuietCodesAnswerOne) {
    RecordingApplication app;
    LoadedModule module(ZELMONT_MODULE_PATH, app, "ZELMONT");
    ASSERT_TRUE(module.Loaded());
    // Counted after loading, so that the module's own registrations don't matter and only an
    // addition caused by the codes sent below would show.
    const std::size_t before = app.Registrations();
    for (int code : {5, 7, 8, 10, 11, 99})
        EXPECT_EQ(module.Send(code, nullptr), 1);
    EXPECT_EQ(app.Registrations(), before);
}

} // namespace
} // namespace zelmont
