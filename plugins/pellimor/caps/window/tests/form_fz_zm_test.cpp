// The cap placement window in the side panel: made on first use and shown only with a
// document, its layout, the kind list loading each kind's schematic with its values, and the
// buttons handing the document the three commands.
#include "plugins/pellimor/caps/window/form_fz_zm.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/dialogs/message_box.h"
#include "plugins/korvath/common/tests/null_application.h"
#include "plugins/korvath/common/tests/null_document.h"
#include "plugins/korvath/common/tests/null_editor.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/ui/control/ui_scale.h"
#include "plugins/pellimor/caps/cap_placement_commands.h"
#include "tolvek/ui/shape/shape_list.h"

namespace pellimor {
namespace {

// Gives the cap window a real parent: the pane is shown on construction, so a form embedded in it
// gets a window handle and bounds that can be measured.
class PanelEditor final : public korvath::testing::NullEditor {
public:
    ui::Form pane;
    int shown = 0;
    PanelEditor() { pane.ShowModeless(nullptr); }
    LRESULT ShowPanel(ui::Control* form) override {
        ++shown;
        // A control that is not a form still adds to the count but is embedded nowhere.
        if (auto* f = dynamic_cast<ui::Form*>(form)) {
            RECT r{0, 0, 300, 620};
            f->ShowEmbedded(pane.Hwnd(), &r);
        }
        // An arbitrary answer other than 0, so a test can tell that ShowCapPlacement returned the
        // panel's own result.
        return 7;
    }
};

// Records the command functions in the order received and runs none of them, so a button test can
// compare function pointers without needing a drawing.
class CommandDocument final : public korvath::testing::NullDocument {
public:
    PanelEditor* editor = nullptr;
    std::vector<sys::CommandFunction> commands;
    sys::Editor* GetEditor() override { return editor; }
    void RunCommand(sys::CommandFunction function) override { commands.push_back(function); }
};

// Supplies the document, which a test may set to null, and collects the prompt line's texts in
// order.
class PanelHost final : public korvath::testing::NullApplication {
public:
    sys::Document* document = nullptr;
    std::vector<std::wstring> prompts;
    sys::Document* GetDocument() override { return document; }
    LRESULT ShowPrompt(const wchar_t* text) override {
        // A null text is recorded as an empty string, because building a std::wstring from a null
        // pointer is undefined.
        prompts.emplace_back(text != nullptr ? text : L"");
        return 0;
    }
};

// Wires host, document and editor together and installs the host as the application for one test.
// The placement parameters outlive the test, so the kind is reset on both sides; a test that edits
// any other value has to put it back itself.
class CapPlacementWindow : public ::testing::Test {
protected:
    PanelEditor editor;
    CommandDocument document;
    PanelHost host;
    sys::Application* before = nullptr;

    void SetUp() override {
        before = sys::AppInstance();
        document.editor = &editor;
        host.document = &document;
        sys::SetAppInstance(&host);
        CurrentCapPlacementParameters().SetKind(0);
    }
    void TearDown() override {
        // The window goes first, while the host is still the application and the pane it is
        // embedded in still exists; the fixture's members are destroyed only after TearDown.
        DestroyCapPlacement();
        CurrentCapPlacementParameters().SetKind(0);
        sys::SetAppInstance(before);
    }
    static RECT BoundsIn(ui::Control& control) {
        RECT r{};
        GetWindowRect(control.Hwnd(), &r);
        // A RECT is laid out as two POINTs, so a count of 2 converts both corners from screen
        // coordinates to the parent's client area.
        MapWindowPoints(nullptr, GetParent(control.Hwnd()), reinterpret_cast<POINT*>(&r), 2);
        return r;
    }
    static std::wstring Value(int id, int kind) {
        wchar_t buffer[256] = {};
        // The value callbacks take the kind plus one through the pointer: DropPanel, which is 2,
        // is passed as 3.
        int userData = kind + 1;
        const int n = Form_FZ_ZM::GetValueText(static_cast<std::uint16_t>(id), &userData, buffer);
        // The text is cut by the returned length, not at a terminator, so a wrong length shows up
        // in the comparison.
        return std::wstring(buffer, static_cast<std::size_t>(n));
    }
};

TEST_F(CapPlacementWindow, WithoutADocumentTheWindowIsMadeButNotShown) {
    host.document = nullptr;
    EXPECT_EQ(ShowCapPlacement(), 0);
    ASSERT_NE(CapPlacementForm(), nullptr);
    // The form object exists, but without a document no window handle has been created for it.
    EXPECT_EQ(CapPlacementForm()->Hwnd(), nullptr);
    EXPECT_EQ(editor.shown, 0);
}

TEST_F(CapPlacementWindow, TheSidePanelShowsTheFirstKindsSchematicAboveTheKindListAndButtons) {
    EXPECT_EQ(ShowCapPlacement(), 7) << "the panel's answer";
    Form_FZ_ZM& form = *CapPlacementForm();
    ASSERT_NE(form.Hwnd(), nullptr);
    wchar_t caption[32] = {};
    GetWindowTextW(form.Hwnd(), caption, 32);
    EXPECT_STREQ(caption, L"柱帽放置");
    EXPECT_EQ(form.tabs.GetTabCount(), 1);
    ASSERT_NE(form.schematic.GetDocument(), nullptr);
    EXPECT_GT(form.schematic.GetDocument()->Count(), 0);
    EXPECT_EQ(form.kinds.GetSelectedIndex(), 0);

    // Called directly with a fixed size, so the numbers below do not hang on what the embedding
    // did.
    form.OnSize(300, 620);
    const float s = ui::UiScale();
    // This comes to 192 pixels for a form 620 high.
    const int g = static_cast<int>(600 * 0.32);
    const RECT group = BoundsIn(form.group);
    EXPECT_EQ(group.bottom - group.top, g);
    EXPECT_EQ(group.top, BoundsIn(form.tabs).bottom);
    // At scale 1 this is 262 / 5 = 52.4, cut to 52. The button tops then lie at 192 - 27 = 165,
    // and the place button starts at 34 + 4 * 52 = 242 and ends at 294. The casts must truncate
    // just as the layout does, or other scales differ by a pixel.
    const int a = static_cast<int>((300 - 38 * s) / 5);
    for (ui::Button* b : {&form.edit, &form.remove, &form.place}) {
        EXPECT_EQ(BoundsIn(*b).top, g - static_cast<int>(27 * s));
        EXPECT_EQ(BoundsIn(*b).right - BoundsIn(*b).left, a);
    }
    EXPECT_EQ(BoundsIn(form.place).left, static_cast<int>(34 * s) + 4 * a);
    // The picture is taken only when the variable names a path; UpdateWindow paints what is
    // pending before the screen is captured.
    if (const char* path = std::getenv("CAP_PLACEMENT_SCREENSHOT")) {
        UpdateWindow(form.Hwnd());
        const std::string command = std::string("import -window root ") + path;
        EXPECT_EQ(std::system(command.c_str()), 0);
    }
}

TEST_F(CapPlacementWindow, TheKindListLoadsThatKindsSchematicAndKindIntoTheSet) {
    ShowCapPlacement();
    Form_FZ_ZM& form = *CapPlacementForm();
    const int single = form.schematic.GetDocument()->Count();
    form.kinds.SetSelectedIndex(DropPanel);
    // The handler is called by hand, so the test does not depend on a selection made from code
    // raising the event.
    form.OnKindChanged(nullptr, nullptr);
    EXPECT_EQ(form.parameters.Snapshot().kind, DropPanel);
    ASSERT_NE(form.schematic.GetDocument(), nullptr);
    // A different shape count shows that the drawing was replaced and not merely kept.
    EXPECT_NE(form.schematic.GetDocument()->Count(), single);
    std::vector<std::wstring> shown;
    for (int id = 1; id <= 6; ++id) shown.push_back(Value(id, DropPanel));
    // These are the values a fresh ZhuMao_Data starts with: anchorage, panel height and width,
    // panel hoops and the two bar directions.
    EXPECT_EQ(shown, (std::vector<std::wstring>{L"15d", L"300", L"400", L"1C14", L"C14@150", L"C14@150"}));
    if (const char* path = std::getenv("CAP_PLACEMENT_KIND_SCREENSHOT")) {
        form.OnSize(300, 620);
        UpdateWindow(form.Hwnd());
        const std::string command = std::string("import -window root ") + path;
        EXPECT_EQ(std::system(command.c_str()), 0);
    }
    int userData = DropPanel + 1;
    Form_FZ_ZM::SetValueText(2, L"350", &userData, nullptr);
    EXPECT_EQ(Value(2, DropPanel), L"350");
    // Undone here because TearDown resets only the kind; a panel height of 350 would reach later
    // tests.
    Form_FZ_ZM::SetValueText(2, L"300", &userData, nullptr);
}

// A dimension typed on the schematic is the whole number its text begins with, nothing said. One
// the cap cannot have (a text without a number gives 0) is refused on the prompt line, no box,
// and the schematic shows the set's dimension again.
TEST_F(CapPlacementWindow, ADimensionIsItsLeadingNumberAndOneTheCapCannotHaveIsSaidOnThePromptLine) {
    ShowCapPlacement();
    std::vector<std::wstring> boxes;
    // The lambda captures nothing so that it converts to a plain function pointer; the list
    // reaches it through the context argument. Returning IDOK answers a box at once, so the test
    // cannot hang on one.
    PlatformSetMessageBoxHook(
        [](void* context, HWND, LPCWSTR text, LPCWSTR caption, UINT) {
            static_cast<std::vector<std::wstring>*>(context)->push_back(std::wstring(caption) + L"|" + text);
            return IDOK;
        },
        &boxes);
    int userData = SingleSlope + 1;
    // The text has no leading number and reads as 0, below the minimum of 1, so the slope height
    // keeps its 500.
    Form_FZ_ZM::SetValueText(2, L"abc", &userData, nullptr);
    Form_FZ_ZM::SetValueText(1, L"20d", &userData, nullptr);
    // Reading stops at the decimal point, so 650.8 is cut to 650 and not rounded to 651.
    Form_FZ_ZM::SetValueText(3, L"650.8mm", &userData, nullptr);
    // The hook is removed before the local list it points to goes out of scope.
    PlatformSetMessageBoxHook(nullptr, nullptr);
    EXPECT_TRUE(boxes.empty());
    // Exactly one prompt: the two accepted edits add none.
    EXPECT_EQ(host.prompts, std::vector<std::wstring>{L"倾角高度 0 不在 1～1000000000 之间，请重新输入"});
    EXPECT_EQ(Value(2, SingleSlope), L"500");
    EXPECT_EQ(Value(1, SingleSlope), L"20d");
    EXPECT_EQ(Value(3, SingleSlope), L"650");
    Form_FZ_ZM::SetValueText(1, L"15d", &userData, nullptr);
    Form_FZ_ZM::SetValueText(3, L"500", &userData, nullptr);
}

TEST_F(CapPlacementWindow, TheButtonsHandTheDocumentTheirCommands) {
    ShowCapPlacement();
    Form_FZ_ZM& form = *CapPlacementForm();
    form.OnPlaceClicked(nullptr, nullptr);
    form.OnRemoveClicked(nullptr, nullptr);
    form.OnEditClicked(nullptr, nullptr);
    // An ASSERT, so that the indexing below is not reached with a shorter list.
    ASSERT_EQ(document.commands.size(), 3u);
    EXPECT_EQ(document.commands[1], &RemoveCapCommand);
    EXPECT_EQ(document.commands[2], &EditCapCommand);
}

} // namespace
} // namespace pellimor
