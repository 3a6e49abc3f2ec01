// The node library window on a display: its template pop-up with the three built-in templates
// before the user's, the view's mode and path box after the drawing shown, the property grid
// ("名称" and the selected bar dot's "锚固"), MatchAnchorage over a box of dots, the base point
// refused for a bar-count drawing, and the tree's copy and delete. The placement window
// ("绘制节点") lists the chosen building's drawings and a click on one chooses it.
#include <unistd.h>

#include <filesystem>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/drivers/x11/tests/own_server/own_x_server.h"

#include "platform/wgl/tests/gl_support/gl_required.h"
#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/detail/data_base_da_yang.h"
#include "plugins/pellimor/detail/data_list_ex.h"
#include "plugins/pellimor/detail/dian_jin_base.h"
#include "plugins/pellimor/templates/detail_template_folder.h"
#include "plugins/pellimor/detail_editor/dian_jin_tu_y.h"
#include "plugins/pellimor/node/window/form_fz_zx.h"
#include "plugins/pellimor/node/window/form_zao_xing.h"
#include "plugins/pellimor/node/node_library.h"
#include "plugins/pellimor/node/zao_xing_da_yang.h"
#include "plugins/pellimor/templates/detail_libraries.h"
#include "tolvek/sys/quickcanvas/tool_default.h"
#include "tolvek/sys/quickgl/renderer_message.h"

namespace pellimor {
namespace {

// Drives the node library window and the placement window on a display with injected mouse input,
// then checks the controls and the stored drawings. SetUp prepares a folder, a main window and the
// libraries; Open shows the form and waits for its renderer; TearDown undoes this in reverse.
// Injected input and commands take effect through the message queue, so the tests pump before
// reading state and wait with a bounded poll where the moment is not fixed. The form and the
// libraries are reached through NodeLibraryForm() and Libraries(), not held by the fixture, so
// each test has to leave them clean for the next.
void NodeLibraryWindowPump() {
    MSG msg;
    // The cap lets the pump return even when handling one message keeps posting another.
    for (int guard = 0; guard < 10000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++guard) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// With QUARNEL_DETAIL_SHOT set to a folder, the screen is saved there for a person to look at.
void NodeLibraryWindowShot(const char* name) {
    // Without the variable the call does nothing, so the shots can stay in the tests for
    // unattended runs.
    const char* folder = std::getenv("QUARNEL_DETAIL_SHOT");
    if (folder == nullptr) return;
    EXPECT_TRUE(ownx::SaveScreen(std::string(folder) + "/" + name)) << name;
}

// Checks the condition after each drain of the queue and before looking at the clock, so a result
// that arrives with the last messages still counts. Gives false after about 10 seconds, which the
// caller has to assert on.
bool NodeLibraryWindowPumpUntil(const std::function<bool()>& done) {
    const ULONGLONG start = GetTickCount64();
    for (;;) {
        NodeLibraryWindowPump();
        if (done()) return true;
        if (GetTickCount64() - start > 10000) return false;
        // Sleeps until a message comes, but 10 ms at most, so a condition that changes without a
        // message is still noticed.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

// The main window has to answer the renderer message itself, because the default procedure would
// drop it. The handled flag is only there for the call; the result is returned either way.
LRESULT CALLBACK NodeLibraryWindowMainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == sys::QuickDraw::kRendererMessage) {
        bool handled = false;
        return sys::AnswerRendererMessage(wParam, lParam, handled);
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// Builds the whole set anew on each call and moves one drawing out, so the caller owns it and may
// rename or extend it without touching a later call. An unknown name gives null, and the callers
// use the result unchecked, so the name must be a built-in one.
std::unique_ptr<ZaoXingDaYang> Template(const wchar_t* name) {
    for (auto& drawing : BuildNodeTemplates())
        if (drawing->name == name) return std::move(drawing);
    return nullptr;
}

class NodeLibraryWindow : public ::testing::Test {
protected:
    // The process id in the folder name keeps two runs at the same time out of each other's files.
    NodeLibraryWindow()
        : folder(std::filesystem::temp_directory_path() / ("pellimor_node_library_" + std::to_string(getpid()))),
          project(folder.wstring()) {}
    void SetUp() override {
        REQUIRE_GLX();
        std::filesystem::create_directories(folder);
        // A button still held from before would turn the first move of this test into a drag.
        // GetAsyncKeyState sets the top bit of its SHORT for a pressed key, hence the test for a
        // negative value.
        for (UINT vk : {VK_LBUTTON, VK_RBUTTON})
            if (GetAsyncKeyState(static_cast<int>(vk)) < 0) PlatformInjectMouseButton(vk, FALSE, 0);
        WNDCLASSW wc{};
        wc.lpfnWndProc = &NodeLibraryWindowMainProc;
        wc.lpszClassName = L"NodeLibraryTestMain";
        // The class is not unregistered in TearDown, so later tests in the same process find it
        // already there; the result is therefore not looked at.
        RegisterClassW(&wc);
        main = CreateWindowExW(0, L"NodeLibraryTestMain", L"main", WS_POPUP, 0, 0, 1000, 800, nullptr, nullptr,
                               nullptr, nullptr);
        // Set before a test opens any window, since the project's application is where the main
        // window is looked up.
        project.app.mainWindow = main;
        Libraries().ProjectOpened();
    }
    // The window is destroyed and its last messages are pumped while the form object still exists;
    // only then is the object freed. The folder goes last, after the libraries have been reset.
    void TearDown() override {
        if (Form_ZaoXing* form = NodeLibraryForm().get(); form != nullptr && form->Hwnd() != nullptr)
            DestroyWindow(form->Hwnd());
        NodeLibraryWindowPump();
        NodeLibraryForm().reset();
        Libraries().ProjectOpened();
        // TearDown also runs when SetUp stopped early, and then main is still null.
        if (main != nullptr) DestroyWindow(main);
        std::filesystem::remove_all(folder);
    }
    // The reference stays good until TearDown resets the form. A renderer that never comes is
    // reported with EXPECT, because the ASSERT macros can only be used in a function returning
    // void.
    Form_ZaoXing& Open() {
        OpenNodeLibraryWindow();
        Form_ZaoXing& form = *NodeLibraryForm();
        // With snapping on, a click could be pulled away from the exact point a test aims at.
        form.editorCanvas.snapEnabled = false;
        SetForegroundWindow(form.Hwnd());
        EXPECT_TRUE(NodeLibraryWindowPumpUntil([&] { return form.editorCanvas.renderer != nullptr; }));
        NodeLibraryWindowPump();
        return form;
    }
    // The counts in the tests are those of building 0x100 alone; a drawing filed under another
    // building would not change them.
    DataListEx& BuildingList() { return Libraries().NodeDetailDb.ListFor(0x100); }
    // Walks the top level only, in the order shown, so a comparison of the result also checks the
    // order.
    std::vector<std::wstring> TemplateNames(Form_ZaoXing& form) {
        std::vector<std::wstring> out;
        for (HTREEITEM item = form.templateTree.GetChildItem(nullptr); item != nullptr;
             item = form.templateTree.GetNextSiblingItem(item)) {
            std::wstring text;
            form.templateTree.GetItemText(item, text);
            out.push_back(text);
        }
        return out;
    }
    // Gives null while the name is not in the tree, which lets a test use it as the condition to
    // wait for before selecting.
    HTREEITEM TemplateItem(Form_ZaoXing& form, const std::wstring& name) {
        for (HTREEITEM item = form.templateTree.GetChildItem(nullptr); item != nullptr;
             item = form.templateTree.GetNextSiblingItem(item)) {
            std::wstring text;
            form.templateTree.GetItemText(item, text);
            if (text == name) return item;
        }
        return nullptr;
    }
    // The rectangle with two labelled bar dots, shown as a new drawing of the building.
    void AddDrawingWithDots(Form_ZaoXing& form) {
        // The first dot is labelled and the second is not, so a test can tell a change to one dot
        // from a change to both, and can recognise each old value after an undo.
        std::unique_ptr<ZaoXingDaYang> drawing = Template(L"矩形");
        drawing->name = L"J1";
        auto dot = std::make_unique<DianJin_Base>(-150.0f, -50.0f, false, sys::GradeDiameter{3, 20});
        dot->SetLabel(L"15d");
        drawing->AddItem(std::move(dot));
        drawing->AddItem(std::make_unique<DianJin_Base>(-50.0f, -50.0f, false, sys::GradeDiameter{3, 20}));
        // The two flags are addToLibrary and select. The entry is released to the form, so the
        // test must not free it.
        form.AddEntry(std::make_unique<DataBase_DaYang>(std::move(drawing)).release(), true, true);
        NodeLibraryWindowPump();
    }
    // Collects the dots afresh at each call; the tests call it again after an undo instead of
    // keeping the earlier pointers.
    std::vector<DianJin_TuY*> Dots(Form_ZaoXing& form) {
        std::vector<DianJin_TuY*> out;
        form.editorCanvas.CollectBarDots(out);
        return out;
    }
    // The canvas gives a point in the drawing panel's client area, while the injected mouse works
    // in screen coordinates.
    POINT ScreenPointOf(Form_ZaoXing& form, const sys::Point2d& world) {
        POINT p = form.editorCanvas.WorldToScreen(world);
        ClientToScreen(form.drawingPanel.Hwnd(), &p);
        return p;
    }
    // Each step is pumped before the next, so the window has seen the pointer arrive before the
    // press, and the press before the release.
    void Click(POINT p) {
        PlatformInjectMouseMove(p.x, p.y, 0);
        NodeLibraryWindowPump();
        PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
        NodeLibraryWindowPump();
        PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
        NodeLibraryWindowPump();
    }
    // The row must exist, as its property is used unchecked; the tests assert the row count first.
    std::wstring RowName(Form_ZaoXing& form, int row) {
        wchar_t text[ui::PropertyGrid::kTextCapacity] = {};
        form.propertyGrid.RowProperty(row)->GetName(text);
        return text;
    }

    // Declared before project, which is built from it: members are initialised in the order of
    // declaration, whatever the order in the constructor's list.
    std::filesystem::path folder;
    HWND main = nullptr;
    testing::OpenProject project;
};

TEST_F(NodeLibraryWindow, ItOpensOverTheMainWindowWithItsToolsAndTheNameRowOnly) {
    Form_ZaoXing& form = Open();
    wchar_t caption[16]{};
    GetWindowTextW(form.Hwnd(), caption, 16);
    EXPECT_STREQ(caption, L"节点库");
    RECT box{};
    GetWindowRect(form.Hwnd(), &box);
    EXPECT_EQ(box.right - box.left, 600);
    EXPECT_EQ(box.bottom - box.top, 560);
    EXPECT_EQ(form.pathBox, nullptr) << "the formwork edition has no path box";
    ASSERT_NE(form.editorCanvas.defaultTool, nullptr);
    EXPECT_EQ(form.editorCanvas.defaultTool->mode, 2) << "one item selected at a time (attach options 7)";
    EXPECT_EQ(form.drawingToolBar.Items().size(), 9u) << "undo, redo, |, 基准点, four aids, 标注";
    // The template button is its picture alone; the two sorts are texts.
    const int placements[] = {0, 2, 2};
    // Asserted, because the loop below indexes three items.
    ASSERT_EQ(form.treeToolBar.Items().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const auto* button = dynamic_cast<const ui::ToolBar::ToolBarButton*>(form.treeToolBar.Items()[i].get());
        ASSERT_NE(button, nullptr);
        // The mask keeps the two low bits, so any other placement flags do not disturb the
        // comparison.
        EXPECT_EQ(button->Placement() & 3, placements[i]) << i;
        EXPECT_EQ(button->ImageIndex(), 0) << i;
    }
    // Has to be read before the drawing is added, since selecting that drawing brings the name
    // row.
    EXPECT_EQ(form.propertyGrid.RowCount(), 0) << "an empty library shows no drawing's rows";
    AddDrawingWithDots(form);
    ASSERT_EQ(form.propertyGrid.RowCount(), 1);
    EXPECT_EQ(RowName(form, 0), L"名称");
    // The tree above the grid, both left of the view.
    RECT tree{}, grid{}, view{};
    GetWindowRect(form.detailTree.Hwnd(), &tree);
    GetWindowRect(form.propertyGrid.Hwnd(), &grid);
    GetWindowRect(form.drawingPanel.Hwnd(), &view);
    EXPECT_LT(tree.bottom, grid.bottom);
    EXPECT_LE(grid.right, view.left);
}

// Two rounds on one form: the first closes it maximized, the second closes it restored at a size
// of its own, and each reopening must show what the last closing left.
TEST_F(NodeLibraryWindow, ClosedMaximizedItOpensMaximizedAgainAndClosedPlainAtItsSize) {
    Form_ZaoXing& form = Open();
    ShowWindow(form.Hwnd(), SW_MAXIMIZE);
    NodeLibraryWindowPump();
    ASSERT_TRUE(IsZoomed(form.Hwnd()));
    form.Close();
    // The old window must be gone before the next Open, or the test could be looking at the window
    // it had just closed.
    ASSERT_TRUE(NodeLibraryWindowPumpUntil([&] { return form.Hwnd() == nullptr; }));
    // The returned reference is not needed: the form object outlives its window, and the one from
    // the first Open now has the new window.
    Open();
    EXPECT_TRUE(IsZoomed(form.Hwnd())) << "a maximized window remembers no size";
    NodeLibraryWindowShot("node_library_maximized.png");

    ShowWindow(form.Hwnd(), SW_RESTORE);
    NodeLibraryWindowPump();
    // 640 x 480 differs from the 600 x 560 of a first opening, so the final check cannot pass on
    // the default size.
    SetWindowPos(form.Hwnd(), nullptr, 0, 0, 640, 480, SWP_NOMOVE | SWP_NOZORDER);
    NodeLibraryWindowPump();
    form.Close();
    ASSERT_TRUE(NodeLibraryWindowPumpUntil([&] { return form.Hwnd() == nullptr; }));
    Open();
    EXPECT_FALSE(IsZoomed(form.Hwnd()));
    RECT box{};
    GetWindowRect(form.Hwnd(), &box);
    EXPECT_EQ(box.right - box.left, 640);
    EXPECT_EQ(box.bottom - box.top, 480);
}

TEST_F(NodeLibraryWindow, TheBuiltInTemplatesComeBeforeTheUsersAndShowInTheirModesWithTheirPaths) {
    // Set before Open, because the form must already find the edition when it decides on its path
    // box.
    project.app.editionTag = 0x3130306E; // the full edition, with its path box
    Form_ZaoXing& form = Open();
    const DetailTemplateFolder user(form.TemplateFolderPath());
    std::unique_ptr<ZaoXingDaYang> mine = Template(L"矩形");
    ASSERT_TRUE(user.SaveTemplate(*mine, L"我的节点.dat"));
    form.ShowTemplatePopup(nullptr, nullptr);
    // The result is kept and asserted only after the file is deleted, so a pop-up that fails to
    // show does not leave the user template behind for later runs. The tree is still expected to
    // list it, so the folder must have been read by then.
    const bool shown = NodeLibraryWindowPumpUntil([&] { return form.templatePopup.Hwnd() != nullptr; });
    DeleteFileW((form.TemplateFolderPath() + L"我的节点.dat").c_str());
    ASSERT_TRUE(shown);
    NodeLibraryWindowPump();
    EXPECT_EQ(TemplateNames(form), (std::vector<std::wstring>{L"矩形", L"单侧牛腿", L"双侧牛腿", L"我的节点"}));

    // The two cases differ in both mode and path, so a value left over from the first would fail
    // the second.
    const struct {
        const wchar_t* name;
        int mode;
        const wchar_t* path;
    } cases[] = {{L"单侧牛腿", kAnchoredShapedNodeDetail, L"40"}, {L"矩形", kShapedNodeDetail, L"20"}};
    for (const auto& c : cases) {
        // The first case uses the pop-up opened above. Choosing a template closes it, so the
        // second case opens it again and waits until the tree holds the wanted item.
        if (form.templatePopup.Hwnd() == nullptr || !IsWindowVisible(form.templatePopup.Hwnd())) {
            form.ShowTemplatePopup(nullptr, nullptr);
            ASSERT_TRUE(NodeLibraryWindowPumpUntil([&] { return TemplateItem(form, c.name) != nullptr; }));
        }
        // Counted afresh for each case, because the drawing added by the case before stays in the
        // list.
        const int before = BuildingList().Count();
        form.templateTree.SelectItem(TemplateItem(form, c.name));
        ASSERT_TRUE(NodeLibraryWindowPumpUntil([&] { return BuildingList().Count() == before + 1; })) << c.name;
        EXPECT_EQ(form.editorCanvas.mode, c.mode) << c.name;
        ASSERT_NE(form.pathBox, nullptr);
        EXPECT_EQ(form.pathBox->Text(), c.path) << c.name;
        EXPECT_EQ(form.nameProperty.value, c.name);
        // Closing may hide the window or destroy it, and either will do. The next round tests the
        // same condition, so it must have settled by then.
        ASSERT_TRUE(NodeLibraryWindowPumpUntil([&] {
            return form.templatePopup.Hwnd() == nullptr || !IsWindowVisible(form.templatePopup.Hwnd());
        }));
    }
    // Previewing any template, even a bar-count one, uses mode 3.
    std::unique_ptr<ZaoXingDaYang> corbel = Template(L"单侧牛腿");
    // Set to the other mode first, so the check can only pass if PreviewTemplate itself sets the
    // mode.
    form.previewCanvas.mode = kAnchoredShapedNodeDetail;
    form.PreviewTemplate(corbel.get());
    EXPECT_EQ(form.previewCanvas.mode, kShapedNodeDetail);
    // The corbel is freed at the end of the test, while the form lives on until TearDown, so the
    // preview is emptied first.
    form.PreviewTemplate(nullptr);
}

TEST_F(NodeLibraryWindow, ASelectedBarDotShowsItsAnchorageAndTheGridRenamesTheDrawingOrRelabelsTheDotOnly) {
    Form_ZaoXing& form = Open();
    AddDrawingWithDots(form);
    ASSERT_EQ(Dots(form).size(), 2u);
    EXPECT_EQ(form.propertyGrid.RowCount(), 1);
    EXPECT_EQ(form.nameProperty.value, L"J1");
    // These are the world coordinates of the first dot, the one labelled 15d.
    Click(ScreenPointOf(form, {-150, -50}));
    ASSERT_TRUE(NodeLibraryWindowPumpUntil([&] { return form.propertyGrid.RowCount() == 2; })) << "the picked dot's 锚固 shown";
    EXPECT_EQ(RowName(form, 1), L"锚固");
    EXPECT_EQ(form.anchorageProperty.value, L"15d");
    NodeLibraryWindowShot("node_library.png");

    // Through the grid's own events: a changed value, and the "..." of "锚固".
    form.anchorageProperty.value = L"20d";
    form.propertyGrid.PropertyValueChanged.Fire(&form.propertyGrid, &form.anchorageProperty);
    const std::vector<DianJin_TuY*> dots = Dots(form);
    EXPECT_EQ(dots[0]->Label(), L"20d");
    EXPECT_EQ(dots[1]->Label(), L"") << "only the selected dot";
    // The same pointer is checked after each rename below, so a rename has to change the drawing
    // in place and not replace it.
    auto* drawing = dynamic_cast<ZaoXingDaYang*>(form.currentEntry->drawing.get());
    EXPECT_EQ(drawing->name, L"J1");

    form.nameProperty.value = L"J2 牛腿";
    form.propertyGrid.PropertyValueChanged.Fire(&form.propertyGrid, &form.nameProperty);
    EXPECT_EQ(drawing->name, L"J2 牛腿");
    std::wstring text;
    form.detailTree.GetItemText(form.FindTreeItem(form.currentEntry), text);
    EXPECT_EQ(text, L"J2 牛腿");
    // The tree label holds 29 characters of a longer name; the drawing keeps it whole.
    form.nameProperty.value = std::wstring(40, L'节');
    // Calls the handler directly this time, without the event.
    form.OnPropertyChanged(&form.propertyGrid, &form.nameProperty);
    EXPECT_EQ(drawing->name, std::wstring(40, L'节'));
    form.detailTree.GetItemText(form.FindTreeItem(form.currentEntry), text);
    EXPECT_EQ(text, std::wstring(29, L'节'));

    form.anchorageProperty.Click.Fire(&form.propertyGrid, &form.anchorageProperty);
    EXPECT_TRUE(NodeLibraryWindowPumpUntil([&] { return form.editorCanvas.CommandRunning(); })) << "MatchAnchorage asks for dots";
    // The command is still waiting for dots; it is ended so that it does not take part in the
    // selection check below.
    form.editorCanvas.StopCommand();

    // Selecting nothing leaves "名称" alone.
    form.ShowSelectedBarDot(nullptr);
    EXPECT_EQ(form.propertyGrid.RowCount(), 1);
    EXPECT_EQ(form.anchorageTarget, nullptr);
}

// Runs the whole command as a user would: start it, box the dots, confirm with the right button,
// then undo once.
TEST_F(NodeLibraryWindow, MatchAnchorageGivesEveryBoxedDotTheValueInOneUndoStep) {
    Form_ZaoXing& form = Open();
    AddDrawingWithDots(form);
    // MatchAnchorage hands out the value held by this property, so no dot has to be selected
    // first.
    form.anchorageProperty.value = L"30d";
    form.MatchAnchorage(nullptr, nullptr);
    ASSERT_TRUE(NodeLibraryWindowPumpUntil([&] { return form.editorCanvas.action != nullptr && form.editorCanvas.CommandRunning(); }));
    // Right to left: a crossing box over both dots.
    const POINT from = ScreenPointOf(form, {-20, -20}), to = ScreenPointOf(form, {-180, -80});
    PlatformInjectMouseMove(from.x, from.y, 0);
    NodeLibraryWindowPump();
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    NodeLibraryWindowPump();
    // A stop half way lets the canvas see the pointer travel with the button held before the
    // release ends the box.
    PlatformInjectMouseMove((from.x + to.x) / 2, (from.y + to.y) / 2, 0);
    NodeLibraryWindowPump();
    PlatformInjectMouseMove(to.x, to.y, 0);
    NodeLibraryWindowPump();
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    NodeLibraryWindowPump();
    // Waited for before confirming, because the right button applies the value to whatever is
    // selected at that moment.
    ASSERT_TRUE(NodeLibraryWindowPumpUntil([&] { return form.editorCanvas.selection.size() == 2; })) << "both dots boxed";
    // The right button confirms the choice.
    PlatformInjectMouseButton(VK_RBUTTON, TRUE, 0);
    NodeLibraryWindowPump();
    PlatformInjectMouseButton(VK_RBUTTON, FALSE, 0);
    ASSERT_TRUE(NodeLibraryWindowPumpUntil([&] {
        const std::vector<DianJin_TuY*> dots = Dots(form);
        return dots.size() == 2 && dots[0]->Label() == L"30d" && dots[1]->Label() == L"30d";
    }));
    // The labels may already read 30d while the command is still finishing; undoing waits until it
    // has ended.
    ASSERT_TRUE(NodeLibraryWindowPumpUntil([&] { return !form.editorCanvas.CommandRunning(); }));
    // One undo has to bring back both old labels, 15d and the empty one. With a step for each dot,
    // one of them would still read 30d.
    form.UndoEdit(nullptr, nullptr);
    const std::vector<DianJin_TuY*> dots = Dots(form);
    EXPECT_EQ(dots[0]->Label(), L"15d");
    EXPECT_EQ(dots[1]->Label(), L"");
}

// A refusal leaves nothing to wait for, so the second half makes the same call on a plain drawing
// and sees the command start. That shows the call works when it is allowed.
TEST_F(NodeLibraryWindow, TheBasePointIsRefusedWhileABarCountDrawingIsShown) {
    Form_ZaoXing& form = Open();
    form.AddEntry(std::make_unique<DataBase_DaYang>(Template(L"单侧牛腿")).release(), true, true);
    NodeLibraryWindowPump();
    form.OnBasePointClicked(nullptr, nullptr);
    NodeLibraryWindowPump();
    EXPECT_FALSE(form.editorCanvas.CommandRunning());
    form.AddEntry(std::make_unique<DataBase_DaYang>(Template(L"矩形")).release(), true, true);
    NodeLibraryWindowPump();
    form.OnBasePointClicked(nullptr, nullptr);
    EXPECT_TRUE(NodeLibraryWindowPumpUntil([&] { return form.editorCanvas.CommandRunning(); }));
    form.editorCanvas.StopCommand();
}

TEST_F(NodeLibraryWindow, TheTreeCopiesAndDeletesAsTheDetailEditorDoes) {
    Form_ZaoXing& form = Open();
    AddDrawingWithDots(form);
    ASSERT_TRUE(form.RouteDetailTreeCommand(TreeView_DY::kCopy));
    NodeLibraryWindowPump();
    ASSERT_EQ(BuildingList().Count(), 2);
    // The copy must be an entry of its own, not the same pointer listed twice.
    EXPECT_NE(BuildingList().At(0), BuildingList().At(1));
    // Messages() hands out a shared function by reference. It is swapped for one that answers yes,
    // as a real box would wait for a person, and is put back before the last checks. No ASSERT
    // stands between, so the restoring line is always reached.
    const Form_DaYang::MessageFunction asked = Form_DaYang::Messages();
    Form_DaYang::Messages() = [](HWND, const wchar_t*, const wchar_t*, UINT) { return IDYES; };
    form.RouteDetailTreeCommand(TreeView_DY::kDelete);
    NodeLibraryWindowPump();
    EXPECT_EQ(BuildingList().Count(), 1);
    // One entry is left at this point, so this clears the last one: the list goes from 2 to 1 to
    // 0.
    form.RouteDetailTreeCommand(TreeView_DY::kDeleteAll);
    NodeLibraryWindowPump();
    Form_DaYang::Messages() = asked;
    EXPECT_EQ(BuildingList().Count(), 0);
    EXPECT_EQ(form.propertyGrid.RowCount(), 0) << "nothing left to show";
    EXPECT_EQ(Dots(form).size(), 0u);
}

// Lists the top-level texts of a given tree in their order; items below the top level are not
// visited.
std::vector<std::wstring> TreeTexts(ui::TreeView& tree) {
    std::vector<std::wstring> out;
    for (HTREEITEM item = tree.GetChildItem(nullptr); item != nullptr; item = tree.GetNextSiblingItem(item)) {
        std::wstring text;
        tree.GetItemText(item, text);
        out.push_back(text);
    }
    return out;
}

TEST_F(NodeLibraryWindow, ThePlacementWindowListsTheBuildingsDrawingsAndAClickChoosesOne) {
    project.document.database.AddBuilding(0x200);
    Libraries().OpenNodeLibrary();
    // Only the first element names the pair type; the braces after it convert to that type. Two
    // drawings go to building 0x100 and one to 0x200, so the two lists differ in length as well as
    // in names.
    for (const auto& [building, name] : {std::pair{0x100, L"A"}, {0x100, L"B"}, {0x200, L"C"}}) {
        std::unique_ptr<ZaoXingDaYang> drawing = Template(L"矩形");
        drawing->name = name;
        Libraries().NodeDetailDb.ListFor(building).Add(std::make_unique<DataBase_DaYang>(std::move(drawing)));
    }
    // This window belongs to the test, and TearDown does not know it. It must be destroyed and its
    // messages pumped before the object goes out of scope.
    Form_FZ_ZX placement;
    placement.SetBounds(0, 0, 240, 500);
    placement.ShowModeless(main);
    NodeLibraryWindowPump();
    SetForegroundWindow(placement.Hwnd());
    // Two and not three: the drawing of the second building must not be listed yet.
    ASSERT_TRUE(NodeLibraryWindowPumpUntil([&] { return TreeTexts(placement.detailTree).size() == 2; }));
    EXPECT_EQ(TreeTexts(placement.detailTree), (std::vector<std::wstring>{L"A", L"B"}));
    HTREEITEM b = placement.detailTree.GetNextSiblingItem(placement.detailTree.GetChildItem(nullptr));
    // TVM_GETITEMRECT reads the item handle from the first bytes of the rectangle and then
    // overwrites it with the answer. TRUE asks for the box of the text alone, so its middle is
    // sure to lie on the label.
    RECT box{};
    *reinterpret_cast<HTREEITEM*>(&box) = b;
    ASSERT_TRUE(SendMessageW(placement.detailTree.Hwnd(), TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&box)));
    POINT p{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    ClientToScreen(placement.detailTree.Hwnd(), &p);
    Click(p);
    ASSERT_TRUE(NodeLibraryWindowPumpUntil([&] { return placement.clickedDetail != nullptr; }));
    EXPECT_EQ(placement.clickedDetail->name, L"B");

    placement.buildingBox.SetSelectedIndex(1);
    // The handler is called by hand after the index is set; it must both refill the tree and drop
    // the choice made in the old building.
    placement.OnBuildingChanged(nullptr, nullptr);
    EXPECT_EQ(TreeTexts(placement.detailTree), (std::vector<std::wstring>{L"C"}));
    EXPECT_EQ(placement.clickedDetail, nullptr) << "the other building's drawing is no longer chosen";
    DestroyWindow(placement.Hwnd());
    NodeLibraryWindowPump();
}

} // namespace
} // namespace pellimor
