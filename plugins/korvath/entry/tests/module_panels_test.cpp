// The ribbon callbacks of the beam module with a project open: each form is made at the
// first click, shown in the host's side panel and reused by every later click; without a
// project nothing is shown.
#include <cstring>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/entry/tests/recording_host.h"

namespace korvath::testing {
namespace {

using Callback = void (*)();

std::map<std::wstring, Callback> Callbacks(const RecordingApplication& app)
{
    std::map<std::wstring, Callback> callbacks;
    for (const RecordedButton& b : app.buttons) {
        if (b.command.size() != 10 || b.command.compare(0, 2, "->") != 0) continue;
        Callback callback = nullptr;
        std::memcpy(&callback, b.command.data() + 2, sizeof callback);
        callbacks[b.caption] = callback;
    }
    return callbacks;
}

TEST(KorvathPanels, EachFormIsMadeOnceAndShownAtEveryClick)
{
    RecordingApplication app;
    LoadedModule module(KORVATH_MODULE_PATH, app, "KORVATH");
    ASSERT_TRUE(module.Loaded());
    const std::map<std::wstring, Callback> callbacks = Callbacks(app);
    ASSERT_EQ(callbacks.size(), 11u);

    // No project: nothing shown.
    callbacks.at(L"LL表")();
    FakeEditor editor;
    FakeDocument document;
    document.editor = &editor;
    app.document = &document;

    for (const auto& [caption, callback] : callbacks) {
        editor.panels.clear();
        callback();
        callback();
        ASSERT_EQ(editor.panels.size(), 2u) << std::string(caption.begin(), caption.end());
        EXPECT_NE(editor.panels[0], nullptr);
        EXPECT_EQ(editor.panels[0], editor.panels[1]) << "one form, reused";
    }
    // Every button has a form of its own.
    std::map<ui::Control*, int> forms;
    for (const auto& [caption, callback] : callbacks) {
        editor.panels.clear();
        callback();
        ++forms[editor.panels.at(0)];
    }
    EXPECT_EQ(forms.size(), 11u);
    app.document = nullptr;
}

} // namespace
} // namespace korvath::testing
