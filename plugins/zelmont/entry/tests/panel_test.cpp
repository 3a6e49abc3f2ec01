// The beam drawing panel behind the ribbon button "绘制梁" in the formwork edition: made at
// the first click, shown in the side panel and reused; nothing shown without a project; and
// the module carries the panel's template and the five ribbon pictures.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "platform/module/resource.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/entry/tests/recording_host.h"

namespace zelmont {
namespace {

using korvath::testing::LoadedModule;
using korvath::testing::RecordingApplication;
using Callback = void (*)();

TEST(ZelmontPanel, MadeOnceAndShownAtEveryClick) {
    RecordingApplication app;
    app.editionTag = 0x3130306D; // "m001"
    LoadedModule module(ZELMONT_MODULE_PATH, app, "ZELMONT");
    ASSERT_TRUE(module.Loaded());
    ASSERT_FALSE(app.buttons.empty());
    ASSERT_EQ(app.buttons[0].command.size(), 10u);
    Callback show = nullptr;
    std::memcpy(&show, app.buttons[0].command.data() + 2, sizeof show);
    ASSERT_NE(show, nullptr);

    show(); // no project: nothing shown, nothing breaks
    korvath::testing::FakeEditor editor;
    korvath::testing::FakeDocument document;
    document.editor = &editor;
    app.document = &document;
    show();
    show();
    ASSERT_EQ(editor.panels.size(), 2u);
    EXPECT_NE(editor.panels[0], nullptr);
    EXPECT_EQ(editor.panels[0], editor.panels[1]);
    app.document = nullptr;
}

TEST(ZelmontPanel, ModuleCarriesTheTemplateAndThePictures) {
    RecordingApplication app;
    LoadedModule module(ZELMONT_MODULE_PATH, app, "ZELMONT");
    ASSERT_TRUE(module.Loaded());
    EXPECT_NE(FindResourceW(module.handle, MAKEINTRESOURCEW(1006), RT_DIALOG), nullptr);
    for (int id = 102; id <= 106; ++id) {
        EXPECT_NE(FindResourceW(module.handle, MAKEINTRESOURCEW(id), RT_BITMAP), nullptr) << id;
    }
}

} // namespace
} // namespace zelmont
