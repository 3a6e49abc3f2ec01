// The column detail library window under a real display: made and shown only with a
// document, first sized from the main window, the chosen building's details in the tree in
// the three arrangements (toolbar and tree menu alike) with the stored order kept, the
// duplicates removed wherever they stand, the six property rows shown and taken back into
// the detail, a group's range typed once for all its details, the last detail deleted
// leaving an empty view, the two built-in templates, and the library saved and read back.
#include "plugins/pellimor/library/window/form_zhu_da_yang.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/drivers/x11/tests/own_server/own_x_server.h"
#include "platform/windows.h"
#include "plugins/korvath/common/tests/null_editor.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/library/drawing_scale.h"
#include "plugins/pellimor/library/tests/recognition_fixture.h"
#include "plugins/pellimor/library/window/column_library_picks.h"
#include "plugins/pellimor/library/window/form_bi_li.h"
#include "plugins/pellimor/detail/bian_kuang_base.h"
#include "plugins/pellimor/detail/data_base_da_yang.h"
#include "plugins/pellimor/detail/data_list_ex.h"
#include "plugins/pellimor/templates/detail_libraries.h"
#include "plugins/pellimor/templates/detail_template_files.h"
#include "plugins/pellimor/templates/zhu_da_yang.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/prompt/prompt_cad_entity_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"
#include "tolvek/sys/quick/quick_draw.h"
#include "tolvek/sys/quickgl/renderer_message.h"

namespace pellimor {
namespace {

// Drains the thread's queue without waiting for new messages. The limit of 10000 keeps a window
// that goes on posting to itself from holding a test forever.
void FormZhuDaYangPump() {
    MSG msg;
    for (int guard = 0; guard < 10000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++guard) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Polls instead of waiting on an event: each round drains the queue and then tries done, for at
// most about five seconds. A timeout gives false, which most callers assert on, since the lines
// after it rely on the state they waited for.
template <typename Done> bool FormZhuDaYangPumpUntil(Done done) {
    const ULONGLONG start = GetTickCount64();
    while (GetTickCount64() - start < 5000) {
        FormZhuDaYangPump();
        if (done()) return true;
    }
    return false;
}

// The host's main window: it makes the drawing view's OpenGL renderer.
LRESULT CALLBACK MainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // The answer to the renderer request must go back as the message's own result, so it is
    // returned at once and the message does not reach the default procedure.
    if (message == sys::QuickDraw::kRendererMessage) {
        bool handled = false;
        return sys::AnswerRendererMessage(wParam, lParam, handled);
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// The result AnswerYes gives, whatever its name says. A test sets it to IDNO or IDCANCEL to script
// another reply, and the fixture puts it back to IDYES before each test.
int g_answer = IDYES;
std::vector<std::wstring> g_asked;
int AnswerYes(HWND, const wchar_t* text, const wchar_t* caption, UINT) {
    // Each question is logged as "caption|text", so that one comparison checks both. A null string
    // is logged as an empty one, as building a wstring from null is undefined.
    g_asked.push_back(std::wstring(caption != nullptr ? caption : L"") + L"|" + (text != nullptr ? text : L""));
    return g_answer;
}

// The host's view for the picking commands: scripted points and one picked entity.
class PickEditor final : public korvath::testing::NullEditor {
public:
    // Takes the next reply from answers, then from points. With both queues empty the default
    // result goes back, which the commands take as a cancel, so a test cancels a prompt simply by
    // scripting too few replies.
    sys::PromptPointResult& GetPoint(sys::PromptPointResult& out, const wchar_t* prompt, sys::DrawJig*) override {
        prompts.emplace_back(prompt);
        out = sys::PromptPointResult();
        if (!answers.empty()) {
            out = answers.front();
            answers.pop_front();
        } else if (!points.empty()) {
            out = sys::PromptPointResult(1, nullptr, 0, points.front(), sys::Point2d());
            points.pop_front();
        }
        return out;
    }
    // A text typed at the next point prompt, the cursor far from every point a test uses
    // (answered before the scripted points).
    void Type(const wchar_t* text) { answers.emplace_back(2, text, 0, sys::Point3d(-9999, -9999, 0), sys::Point2d()); }
    // Queues a full result with status 1, a picked point, where Type queues status 2 with a text.
    // Going through answers instead of points keeps picks and typed texts in the order they were
    // scripted.
    void Pick(double x, double y) { answers.emplace_back(1, nullptr, 0, sys::Point3d(x, y, 0), sys::Point2d()); }
    sys::PromptPointResult& GetPointPlain(sys::PromptPointResult& out, const wchar_t* prompt) override {
        return GetPoint(out, prompt, nullptr);
    }
    sys::PromptPointResult& GetPointFrom(sys::PromptPointResult& out, const wchar_t* prompt,
                                         const sys::Point3d* base) override {
        // Records only prompts that came with a base point, so the length of rubberFrom is the
        // number of rubber lines asked for, while prompts counts the questions of either kind.
        if (base != nullptr) rubberFrom.push_back(*base);
        return GetPoint(out, prompt, nullptr);
    }
    // The scale dialog is shown for real: the scripted length typed into its box, then Enter,
    // "确定" or "取消" as scripted.
    LRESULT ShowDialog(ui::Control* control) override {
        auto* dialog = dynamic_cast<Form_BiLi*>(control);
        if (dialog == nullptr) return 0;
        ++dialogs;
        // Shown modeless although the command asked for a dialog: a modal loop would keep control
        // until the dialog closed, and the scripted typing and button below could not run.
        dialog->ShowModeless(nullptr);
        dialog->lengthText.SetText(typedLength.c_str());
        // The two ways of accepting take different paths: Enter goes through the key handler of
        // the length box, "确定" through the button's handler. kCancel does neither here and is
        // played further down.
        if (dialogAnswer == kEnter) {
            ui::KeyEventArgs enter{13, 13};
            dialog->OnKeyDown(&dialog->lengthText, &enter);
        } else if (dialogAnswer == kOk) {
            dialog->OnOk(&dialog->okButton, nullptr);
        }
        if (dialogAnswer != kCancel) {
            // A refused length keeps the dialog open on what was typed; then "取消".
            FormZhuDaYangPump();
            // Still visible after the queue is drained means that the dialog did not accept the
            // length. It is counted for the test and then cancelled, so that the command gets its
            // result and does not hang.
            if (dialog->Hwnd() != nullptr && IsWindow(dialog->Hwnd()) && IsWindowVisible(dialog->Hwnd())) {
                ++stayedOpen;
                dialog->OnCancel(&dialog->cancelButton, nullptr);
            }
        } else {
            // Even with the length read, "取消" gives nothing.
            dialog->ReadLength();
            dialog->OnCancel(&dialog->cancelButton, nullptr);
        }
        // The close is posted; the dialog is gone once it has been taken.
        for (int guard = 0; guard < 200 && dialog->Hwnd() != nullptr && IsWindow(dialog->Hwnd()); ++guard) {
            MSG msg;
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
        }
        // If the close did not arrive within the 200 rounds, the window is destroyed here, so that
        // it cannot stay on screen for the next case.
        if (dialog->Hwnd() != nullptr && IsWindow(dialog->Hwnd())) DestroyWindow(dialog->Hwnd());
        return dialog->GetDialogResult();
    }
    enum Answer { kEnter, kOk, kCancel };
    std::wstring typedLength;
    Answer dialogAnswer = kOk;
    int dialogs = 0;
    int stayedOpen = 0;
    std::vector<sys::Point3d> rubberFrom;
    // Answers with the entity the test points at, or with the default result, a cancel, when the
    // pointer is null. The entity is not owned: it has to outlive the command that picks it.
    sys::PromptCadEntityResult& GetCadEntity(sys::PromptCadEntityResult& out, const wchar_t* prompt,
                                             sys::CadEntityFilter) override {
        prompts.emplace_back(prompt);
        return out = entity != nullptr ? sys::PromptCadEntityResult(1, nullptr, 0, sys::Matrix44(), sys::Point3d(), entity)
                                       : sys::PromptCadEntityResult();
    }
    // Records the box and hands back an empty selection. The tests that use it look at which box
    // was asked for, and not at what a recognition makes of its content.
    sys::PromptCadEntitysResult& GetCadEntitiesInBox(sys::PromptCadEntitysResult& out, const sys::Bound2d& box,
                                                     sys::CadEntityFilter) override {
        boxes.push_back(box);
        return out = sys::PromptCadEntitysResult();
    }
    // Plain picks, assigned as a whole list by a test. Entries left over after a command show
    // which prompts it did not ask.
    std::deque<sys::Point3d> points;
    std::deque<sys::PromptPointResult> answers;
    sys::CadEntity* entity = nullptr;
    std::vector<std::wstring> prompts;
    std::vector<sys::Bound2d> boxes;
};

// Builds a detail with a 600 by 600 outline and hands it over inside a library entry. The
// elevations are millimetres: 0 and 3600 appear in the tree as "0.000～3.600". Stirrups and column
// type are not set here, so the tests that read them see the values a new ZhuDaYang starts with.
std::unique_ptr<DataBase_DaYang> FormZhuDaYangEntry(const wchar_t* name, std::int32_t bottom, std::int32_t top) {
    auto d = std::make_unique<ZhuDaYang>();
    d->name = name;
    d->bottomElevation = bottom;
    d->topElevation = top;
    const sys::PolyVertex v[] = {{0, 0}, {600, 0}, {600, 600}, {0, 600}};
    auto outline = std::make_unique<BianKuang_Base>(v, 4);
    outline->OffsetEdges(40);
    d->AddItem(std::move(outline));
    return std::make_unique<DataBase_DaYang>(std::move(d));
}

std::wstring TextOf(ui::TreeView& tree, HTREEITEM item) {
    std::wstring text;
    tree.GetItemText(item, text);
    return text;
}

// Top-level texts, each followed by its children's texts indented by "  ".
std::vector<std::wstring> Items(ui::TreeView& tree) {
    std::vector<std::wstring> items;
    for (HTREEITEM top = tree.GetChildItem(TVI_ROOT); top != nullptr; top = tree.GetNextSiblingItem(top)) {
        items.push_back(TextOf(tree, top));
        for (HTREEITEM child = tree.GetChildItem(top); child != nullptr; child = tree.GetNextSiblingItem(child))
            items.push_back(L"  " + TextOf(tree, child));
    }
    return items;
}

// Reads the stored order of the list and ignores the tree, so that a test can tell a rearranged
// tree from a rearranged library.
std::vector<std::wstring> Names(const DataListEx& list) {
    std::vector<std::wstring> names;
    for (int i = 0; i < list.Count(); ++i) names.push_back(list.At(i)->drawing->name);
    return names;
}

// Searches the two levels the arrangements use, each top item before its children, and returns the
// first match. Where a text occurs twice the later one is not reached; null means that no item
// shows it.
HTREEITEM FindText(ui::TreeView& tree, const std::wstring& text) {
    for (HTREEITEM top = tree.GetChildItem(TVI_ROOT); top != nullptr; top = tree.GetNextSiblingItem(top)) {
        if (TextOf(tree, top) == text) return top;
        for (HTREEITEM child = tree.GetChildItem(top); child != nullptr; child = tree.GetNextSiblingItem(child))
            if (TextOf(tree, child) == text) return child;
    }
    return nullptr;
}

// The menu handler receives the command's number in its void* argument, so the number itself is
// packed into the pointer. It must not be followed as an address.
void* MenuId(int id) {
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
}

// Gives each test an open project in its own folder, an empty column library marked as loaded, a
// scripted host view and a main window. Details are usually stored through List() first and the
// window is made by Shown() afterwards, since loading the window fills its tree. Message boxes,
// the window slot and the library are shared by the process, so the constructor sets them up and
// the destructor puts them back.
class ColumnLibraryWindow : public ::testing::Test {
protected:
    ColumnLibraryWindow() : project_(L"/tmp") {
        previous_ = Form_DaYang::Messages();
        // Replaced before a window exists: a real message box would wait for a user and stop the
        // run.
        Form_DaYang::Messages() = &AnswerYes;
        g_answer = IDYES;
        g_asked.clear();
        project_.document.editor = &editor_;
        // The process number in the name keeps two runs of the tests at the same time from saving
        // into each other's folder.
        folder_ = std::filesystem::temp_directory_path() / ("column_library_" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
        project_.document.folder = folder_.wstring();
        Libraries().ProjectOpened();
        // Set after ProjectOpened(), and marks the library as already loaded, so that the tests
        // work on the details they add in memory.
        Libraries().ColumnDetailDbLoaded = true;
        WNDCLASSW wc{};
        wc.lpfnWndProc = &MainProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"ColumnLibraryMain";
        RegisterClassW(&wc);
        main_ = CreateWindowExW(0, wc.lpszClassName, L"", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                                wc.hInstance, nullptr);
        project_.app.mainWindow = main_;
    }
    ~ColumnLibraryWindow() override {
        // The library window goes first, while the main window, the document and the lists it
        // works with still exist. The message function is restored only after it, so that the
        // window's end cannot open a real box.
        ColumnLibrarySlot().reset();
        DestroyWindow(main_);
        Libraries().ProjectOpened();
        Form_DaYang::Messages() = previous_;
        std::error_code ignored;
        // The overload with an error code does not throw for a file error; an exception leaving a
        // destructor would end the whole test program.
        std::filesystem::remove_all(folder_, ignored);
    }
    // Looks the list up on each call instead of keeping a reference. It is the list of the first
    // building, the same one the window shows.
    DataListEx& List() { return Libraries().ColumnDetailDb.ListFor(project_.document.database.buildings[0]->BuildingId()); }
    // KZ10, KZ2 above, GBZ1, KZ2 below, in this stored order.
    void AddFour() {
        // Tests address these by stored index: 0 is KZ10, 1 the KZ2 from 3600 to 7200, 2 GBZ1 and
        // 3 the KZ2 from 0. A changed order here breaks those numbers.
        List().Add(FormZhuDaYangEntry(L"KZ10", 0, 3600));
        List().Add(FormZhuDaYangEntry(L"KZ2", 3600, 7200));
        List().Add(FormZhuDaYangEntry(L"GBZ1", 0, 3600));
        List().Add(FormZhuDaYangEntry(L"KZ2", 0, 3600));
    }
    Form_ZhuDaYang& Shown() {
        // A new window takes the slot on each call, so a test that calls this in a loop starts
        // every case with a fresh one.
        ColumnLibrarySlot() = std::make_unique<Form_ZhuDaYang>();
        Form_ZhuDaYang& form = *ColumnLibrarySlot();
        // A size set before the first showing is kept. Otherwise the window would take its share
        // of the main window, which the fixture makes only 100 by 100.
        form.rememberedWidth = 1000;
        form.rememberedHeight = 640;
        ShowDetailLibrary();
        FormZhuDaYangPumpUntil([&] { return form.Hwnd() != nullptr && IsWindowVisible(form.Hwnd()); });
        FormZhuDaYangPump();
        return form;
    }
    void Screenshot(const char* variable) {
        // Pictures are taken only when the named environment variable holds a path, so an ordinary
        // run writes none.
        if (const char* path = std::getenv(variable)) {
            FormZhuDaYangPump();
            EXPECT_TRUE(ownx::SaveScreen(path)) << path;
        }
    }

    testing::OpenProject project_;
    PickEditor editor_;
    std::filesystem::path folder_;
    Form_DaYang::MessageFunction previous_ = nullptr;
    HWND main_ = nullptr;
};

TEST_F(ColumnLibraryWindow, WithoutADocumentNothingIsMade) {
    project_.app.document = nullptr;
    ShowDetailLibrary();
    EXPECT_EQ(ColumnLibrarySlot(), nullptr);
}

TEST_F(ColumnLibraryWindow, TheFirstShowingTakesSixAndSevenTenthsOfTheMainClientArea) {
    // A form outside the slot is enough here, because TakeFirstSize only needs the main window's
    // handle and the form itself is not shown.
    Form_ZhuDaYang form;
    SetWindowPos(main_, nullptr, 0, 0, 1920, 1000, SWP_NOZORDER | SWP_NOMOVE);
    RECT area{};
    GetClientRect(main_, &area);
    form.TakeFirstSize(main_);
    // The share is taken of the client area, without frame and caption, and cut to whole pixels: a
    // client width of 1904 would give 1142.4 and so 1142. The expected value is computed from the
    // real client area, since the frame's size depends on the display.
    EXPECT_EQ(form.rememberedWidth, static_cast<int>(area.right * 0.6));
    EXPECT_EQ(form.rememberedHeight, static_cast<int>(area.bottom * 0.7));
    // Once sized the window keeps its remembered size.
    SetWindowPos(main_, nullptr, 0, 0, 800, 600, SWP_NOZORDER | SWP_NOMOVE);
    // The main window is now smaller, so a second computation would give another width. An equal
    // width shows that the remembered size was kept.
    const int width = form.rememberedWidth;
    form.TakeFirstSize(main_);
    EXPECT_EQ(form.rememberedWidth, width);
}

TEST_F(ColumnLibraryWindow, TheThreeArrangementsComeFromTheToolbarAndTheTreeMenuAndKeepTheStoredOrder) {
    AddFour();
    Form_ZhuDaYang& form = Shown();
    wchar_t caption[32] = {};
    GetWindowTextW(form.Hwnd(), caption, 32);
    EXPECT_STREQ(caption, L"柱大样库");
    // Names compare by their number, KZ2 before KZ10, where plain text order would put KZ10 first.
    // Equal names follow their bottom elevation, so the KZ2 from 0.000 stands before the one from
    // 3.600.
    const std::vector<std::wstring> byOrder{L"GBZ1 0.000～3.600", L"KZ2 0.000～3.600", L"KZ2 3.600～7.200",
                                            L"KZ10 0.000～3.600"};
    EXPECT_EQ(Items(form.detailTree), byOrder) << "loading lists them by order";
    // The first tree item is GBZ1, stored at index 2. The wait that follows therefore also shows
    // that an item leads to its own entry and not to the entry at the same position.
    form.detailTree.SelectItem(form.detailTree.GetChildItem(TVI_ROOT));
    ASSERT_TRUE(FormZhuDaYangPumpUntil([&] { return form.currentEntry == List().At(2); })) << "GBZ1 shown";

    form.OnTreeMenuCommand(&form.detailTree, MenuId(TreeView_DY::kSortByName));
    EXPECT_EQ(Items(form.detailTree),
              (std::vector<std::wstring>{L"GBZ1 共1个", L"  GBZ1 0.000～3.600", L"KZ2 共2个", L"  KZ2 0.000～3.600",
                                         L"  KZ2 3.600～7.200", L"KZ10 共1个", L"  KZ10 0.000～3.600"}));
    // Rebuilding the tree makes new items, so the selection cannot be checked by an old handle.
    // The entry kept as the item's data identifies it, here below a group node.
    EXPECT_EQ(form.detailTree.GetItemData(form.detailTree.GetSelectedItem()), List().At(2))
        << "the shown detail stays selected";
    Screenshot("COLUMN_LIBRARY_BY_NAME_SCREENSHOT");

    // Called through the toolbar's handler, while the steps around it use the tree menu. Three
    // details share the range 0 to 3600 and form one group, inside which the name order holds
    // again.
    form.OnSortByElevation(nullptr, nullptr);
    EXPECT_EQ(Items(form.detailTree),
              (std::vector<std::wstring>{L"0.000~3.600 共3个", L"  GBZ1 0.000～3.600", L"  KZ2 0.000～3.600",
                                         L"  KZ10 0.000～3.600", L"3.600~7.200 共1个", L"  KZ2 3.600～7.200"}));

    form.OnTreeMenuCommand(&form.detailTree, MenuId(TreeView_DY::kSortByOrder));
    EXPECT_EQ(Items(form.detailTree), byOrder);
    // The arrangements may change the tree only. The saved library follows the list, so a sort
    // that moved its entries would alter the saved file as well.
    EXPECT_EQ(Names(List()), (std::vector<std::wstring>{L"KZ10", L"KZ2", L"GBZ1", L"KZ2"})) << "stored order kept";
}

TEST_F(ColumnLibraryWindow, TheDuplicateCommandRemovesExactlyTheMarkedDetailsWhereverTheyStand) {
    // The marked details stand at both ends of the list, the first and the last index, and each
    // has an unmarked namesake that must survive. This catches a removal that loses its place when
    // the entries after a deleted one move up.
    List().Add(FormZhuDaYangEntry(L"KZ1(重复)", 0, 3600));
    List().Add(FormZhuDaYangEntry(L"KZ1", 0, 3600));
    List().Add(FormZhuDaYangEntry(L"KZ3", 0, 3600));
    List().Add(FormZhuDaYangEntry(L"KZ3(重复)", 0, 3600));
    Form_ZhuDaYang& form = Shown();
    form.OnTreeMenuCommand(&form.detailTree, MenuId(TreeView_DY::kDeleteDuplicates));
    EXPECT_EQ(Names(List()), (std::vector<std::wstring>{L"KZ1", L"KZ3"}));
    EXPECT_EQ(Items(form.detailTree), (std::vector<std::wstring>{L"KZ1 0.000～3.600", L"KZ3 0.000～3.600"}));
}

TEST_F(ColumnLibraryWindow, TheSixRowsShowTheDetailAndTheirEditsGoBackIntoIt) {
    List().Add(FormZhuDaYangEntry(L"KZ1", 0, 3600));
    Form_ZhuDaYang& form = Shown();
    form.detailTree.SelectItem(form.detailTree.GetChildItem(TVI_ROOT));
    // The selected detail is shown by way of the message queue. Until currentEntry is set, a value
    // typed into a row would have no detail to go to.
    ASSERT_TRUE(FormZhuDaYangPumpUntil([&] { return form.currentEntry == List().At(0); }));
    auto* detail = dynamic_cast<ZhuDaYang*>(List().At(0)->drawing.get());
    ASSERT_NE(detail, nullptr);
    // The rows are in the list only while a detail is shown. Their order is checked through the
    // grid and not through the members, because it is the order the user sees.
    ASSERT_EQ(form.propertyList.RowCount(), 6);
    const wchar_t* order[] = {L"名称", L"箍筋", L"核心箍", L"止标高", L"起标高", L"类型"};
    for (int i = 0; i < 6; ++i) {
        wchar_t name[ui::PropertyGrid::kTextCapacity];
        form.propertyList.RowProperty(i)->GetName(name);
        EXPECT_STREQ(name, order[i]) << i;
    }
    EXPECT_EQ(form.nameRow.Value(), L"KZ1");
    // The entry helper sets no stirrup, so this notation and the type "无" below are what a new
    // detail starts with.
    EXPECT_EQ(form.stirrupRow.Value(), L"C8@200");
    EXPECT_EQ(form.bottomRow.Value(), L"0.000");
    EXPECT_EQ(form.topRow.Value(), L"3.600");
    EXPECT_EQ(form.typeRow.Value(), L"无");

    // The range from the foundation to the top renames the item.
    form.bottomRow.SetValue(L"基础");
    form.topRow.SetValue(L"顶");
    // The two words are stored as the marker values kFoundation and kTop and not as heights in
    // millimetres, and the tree writes them as words again.
    EXPECT_EQ(detail->bottomElevation, ZhuDaYang::kFoundation);
    EXPECT_EQ(detail->topElevation, ZhuDaYang::kTop);
    EXPECT_EQ(TextOf(form.detailTree, form.FindTreeItem(List().At(0))), L"KZ1 基础～顶");

    // A stirrup with the letter B keeps the notation and stores the suffix.
    form.stirrupRow.SetValue(L"C10@100B");
    // The trailing B goes into stirrupSuffix as 1, apart from the grade, diameter and spacing. The
    // spacing must still read as 100 with the letter behind it.
    EXPECT_EQ(detail->stirrupSuffix, 1);
    EXPECT_EQ(detail->stirrupSpec.Spacing(), 100);
    EXPECT_EQ(form.editorCanvas.stirrupSpec.Spacing(), 100) << "the view writes this back on leaving";
    // A text without a grade and diameter is refused: the row and the detail keep theirs.
    EXPECT_FALSE(form.stirrupRow.SetValue(L"箍筋"));
    EXPECT_EQ(form.stirrupRow.Value(), L"C10@100B");
    EXPECT_EQ(detail->stirrupSpec.Spacing(), 100);
    EXPECT_EQ(detail->stirrupSuffix, 1);

    // A typed core stirrup is kept only as a whole notation; anything less clears it.
    const struct {
        const wchar_t* typed;
        int grade, diameter, spacing; // 0, 0, 0: cleared
    } cores[] = {{L"C10@100", 3, 10, 100},    {L"x", 0, 0, 0},
                 {L"A8/10@150", 1, 8, 150},   {L"%%13925@200", 10, 25, 200},
                 {L"C8@00", 0, 0, 0},         {L"C8", 0, 0, 0}};
    // All cases run on the same detail, so "x" after "C10@100" shows that a refused text clears a
    // stored stirrup and does not leave the earlier one. In "A8/10@150" the first diameter counts,
    // which gives 1, 8 and 150. "C8@00" has a spacing of zero and "C8" has none, so neither is a
    // whole notation.
    for (const auto& c : cores) {
        form.coreStirrupRow.SetValue(c.typed);
        const sys::GradeDiameter kept = detail->coreStirrup.Spec();
        EXPECT_EQ(kept.grade, c.grade) << form.coreStirrupRow.Value();
        EXPECT_EQ(kept.diameter, c.diameter) << form.coreStirrupRow.Value();
        EXPECT_EQ(detail->coreStirrup.Spacing(), c.spacing) << form.coreStirrupRow.Value();
        // This differs from the stirrup row above, which turns a bad text down and goes on showing
        // its former value.
        if (c.spacing == 0) { EXPECT_EQ(form.coreStirrupRow.Value(), L"") << "a refused text empties the row"; }
    }

    form.typeRow.SetValue(L"暗柱");
    EXPECT_EQ(detail->columnType, 4);
    form.typeRow.SetValue(L"柱");
    // "柱" is only a part of the type name "暗柱" set before, and a part is not enough: the stored 4
    // stays.
    EXPECT_EQ(detail->columnType, 4) << "a text of no type leaves the type";

    form.nameRow.SetValue(L"KZ7");
    EXPECT_EQ(detail->name, L"KZ7");
    // The item is looked up by its entry, because the edit has just changed the text it could have
    // been found by.
    EXPECT_EQ(TextOf(form.detailTree, form.FindTreeItem(List().At(0))), L"KZ7 基础～顶");
    Screenshot("COLUMN_LIBRARY_PROPERTIES_SCREENSHOT");
}

// The elevation rows take "基础", "顶" or a text whose leading number is not 0 (or that starts with
// "0"), kept as typed; the detail then reads it as metres rounded to the millimetre, 0 from a text
// without a "0" being the foundation or the top. A number whose millimetres no int32 holds is no
// elevation. Nothing is said.
TEST_F(ColumnLibraryWindow, TheElevationRowsTakeTheirWordsOrALeadingNumberOfMetres) {
    List().Add(FormZhuDaYangEntry(L"KZ1", 0, 3600));
    Form_ZhuDaYang& form = Shown();
    form.detailTree.SelectItem(form.detailTree.GetChildItem(TVI_ROOT));
    ASSERT_TRUE(FormZhuDaYangPumpUntil([&] { return form.currentEntry == List().At(0); }));
    auto* detail = dynamic_cast<ZhuDaYang*>(List().At(0)->drawing.get());
    ASSERT_NE(detail, nullptr);
    // The cases build on each other, as nothing is reset between them: each line lists both
    // elevations, including the one its row did not touch. "abc" is refused, so it leaves the
    // foundation and the text "顶" of the case before it.
    const struct {
        bool bottom; // the row 起标高, else 止标高
        const wchar_t* typed;
        bool taken;
        std::int32_t bottomMm, topMm; // the detail's afterwards
        const wchar_t* value;         // the row's afterwards
    } cases[] = {
        {true, L"-0.05", true, -50, 3600, L"-0.05"},
        {true, L"12ab", true, 12000, 3600, L"12ab"},
        {true, L" 2.0106 ", true, 2011, 3600, L"2.0106"},
        {true, L"顶", true, ZhuDaYang::kFoundation, 3600, L"顶"},
        {true, L"abc", false, ZhuDaYang::kFoundation, 3600, L"顶"},
        {true, L"", false, ZhuDaYang::kFoundation, 3600, L"顶"},
        {true, L"0", true, 0, 3600, L"0"},
        {true, L"基础", true, ZhuDaYang::kFoundation, 3600, L"基础"},
        {false, L"1e3", true, ZhuDaYang::kFoundation, 1000000, L"1e3"},
        {false, L"3000000", false, ZhuDaYang::kFoundation, 1000000, L"1e3"},
        {false, L"7.2m", true, ZhuDaYang::kFoundation, 7200, L"7.2m"},
        {false, L"基础", true, ZhuDaYang::kFoundation, ZhuDaYang::kTop, L"基础"},
        {false, L"顶", true, ZhuDaYang::kFoundation, ZhuDaYang::kTop, L"顶"},
    };
    // Some of the numbers: " 2.0106 " is 2010.6 mm, rounded to 2011, and the row shows it without
    // its blanks. "12ab" is read as 12 and gives 12000. "3000000" would be 3000000000 mm, above
    // the int32 limit of 2147483647, so it is refused and the 1000000 from "1e3" stays.
    for (const auto& c : cases) {
        project_.app.prompts.clear();
        ShuXinString& row = c.bottom ? form.bottomRow : form.topRow;
        // SetValue tells whether the row accepted the text. A refused text must change neither the
        // row nor the detail, which the checks below confirm for both elevations.
        EXPECT_EQ(row.SetValue(c.typed), c.taken) << ::testing::PrintToString(c.typed);
        EXPECT_EQ(detail->bottomElevation, c.bottomMm) << ::testing::PrintToString(c.typed);
        EXPECT_EQ(detail->topElevation, c.topMm) << ::testing::PrintToString(c.typed);
        EXPECT_EQ(row.Value(), c.value) << ::testing::PrintToString(c.typed);
        EXPECT_TRUE(project_.app.prompts.empty()) << ::testing::PrintToString(c.typed);
    }
    EXPECT_EQ(TextOf(form.detailTree, form.FindTreeItem(List().At(0))), L"KZ1 基础～顶");
    // Another row's change reads the elevations again and says nothing of them.
    project_.app.prompts.clear();
    // An edit in one row takes all six rows back into the detail, so the elevation texts are read
    // again here although nobody touched them.
    form.nameRow.SetValue(L"KZ2");
    EXPECT_EQ(detail->name, L"KZ2");
    EXPECT_TRUE(project_.app.prompts.empty());
}

// A group's range: each text metres rounded to the millimetre, 0 from a text that does not start
// with "0" the foundation or the top; the texts stay as typed in the tree. Nothing is said.
TEST_F(ColumnLibraryWindow, AGroupsRangeGoesToEveryDetailOfItAsTyped) {
    AddFour();
    Form_ZhuDaYang& form = Shown();
    form.SortByElevation();
    HTREEITEM group = FindText(form.detailTree, L"0.000~3.600 共3个");
    ASSERT_NE(group, nullptr);
    // The range goes to the group that is selected in the tree, so the header item has to be
    // selected before the call.
    form.detailTree.SelectItem(group);
    FormZhuDaYangPump();
    g_asked.clear();
    project_.app.prompts.clear();
    form.ChangeCollectionElevation(L"基础", L"4.2");
    // The header shows "4.2" as typed and not "4.200", and its handle still works: the new range
    // is written into the existing items without building the tree again.
    EXPECT_EQ(TextOf(form.detailTree, group), L"基础~4.2 共3个");
    EXPECT_NE(FindText(form.detailTree, L"GBZ1 基础～4.2"), nullptr);
    const auto* gbz = dynamic_cast<const ZhuDaYang*>(List().At(2)->drawing.get());
    EXPECT_EQ(gbz->bottomElevation, ZhuDaYang::kFoundation);
    EXPECT_EQ(gbz->topElevation, 4200);
    // Index 1 is the KZ2 from 3600 to 7200, which stands in the second group.
    const auto* upper = dynamic_cast<const ZhuDaYang*>(List().At(1)->drawing.get());
    EXPECT_EQ(upper->bottomElevation, 3600) << "the other group is left alone";

    const struct {
        const wchar_t* bottom;
        const wchar_t* top;
        std::int32_t bottomMm, topMm;
        const wchar_t* header;
    } cases[] = {
        {L"基础", L"4.5m", ZhuDaYang::kFoundation, 4500, L"基础~4.5m 共3个"},
        {L"", L"4.5", ZhuDaYang::kFoundation, 4500, L"~4.5 共3个"},
        {L"-0.05", L"4.5006", -50, 4501, L"-0.05~4.5006 共3个"},
        {L"0.000", L"顶", 0, ZhuDaYang::kTop, L"0.000~顶 共3个"},
        {L"x0", L"abc", ZhuDaYang::kFoundation, ZhuDaYang::kTop, L"x0~abc 共3个"},
    };
    // The same three details stay under this node through all cases, although their ranges change
    // each time. "4.5006" is 4500.6 mm and rounds to 4501. "0.000" begins with "0" and stays a
    // real zero, while "x0" and the empty text also give 0 but do not begin with it, so they
    // become the foundation.
    for (const auto& c : cases) {
        form.ChangeCollectionElevation(c.bottom, c.top);
        EXPECT_EQ(TextOf(form.detailTree, group), c.header);
        EXPECT_EQ(gbz->bottomElevation, c.bottomMm) << c.header;
        EXPECT_EQ(gbz->topElevation, c.topMm) << c.header;
    }
    EXPECT_NE(FindText(form.detailTree, L"GBZ1 x0～abc"), nullptr);
    EXPECT_TRUE(g_asked.empty());
    EXPECT_TRUE(project_.app.prompts.empty());
}

TEST_F(ColumnLibraryWindow, DeletingTheLastDetailEmptiesTheViewAndTheRows) {
    List().Add(FormZhuDaYangEntry(L"KZ1", 0, 3600));
    Form_ZhuDaYang& form = Shown();
    form.detailTree.SelectItem(form.detailTree.GetChildItem(TVI_ROOT));
    // The menu command works on the shown detail, so the test waits until there is one.
    ASSERT_TRUE(FormZhuDaYangPumpUntil([&] { return form.currentEntry != nullptr; }));
    ASSERT_EQ(form.propertyList.RowCount(), 6);
    form.OnTreeMenuCommand(&form.detailTree, MenuId(TreeView_DY::kDelete));
    EXPECT_EQ(List().Count(), 0);
    EXPECT_EQ(form.detailTree.GetChildItem(TVI_ROOT), nullptr);
    EXPECT_EQ(form.editorCanvas.FirstOutline(), nullptr);
    EXPECT_EQ(form.propertyList.RowCount(), 0);
    // The entry has left the list, so a pointer kept here would let a later edit or view change
    // write into a detail the library no longer has.
    EXPECT_EQ(form.currentEntry, nullptr);
}

TEST_F(ColumnLibraryWindow, TheBuiltInTemplatesAreTheRectangleAndTheCircleAndATakenOneGetsTheCurrentFloor) {
    Form_ZhuDaYang& form = Shown();
    form.ShowTemplatePopup(nullptr, nullptr);
    // The popup is a window of its own and fills its tree when it is shown, so its items are read
    // only after it is visible and the queue is drained.
    ASSERT_TRUE(FormZhuDaYangPumpUntil([&] { return form.templatePopup.Hwnd() != nullptr && IsWindowVisible(form.templatePopup.Hwnd()); }));
    FormZhuDaYangPump();
    HTREEITEM first = form.templateTree.GetChildItem(TVI_ROOT);
    ASSERT_NE(first, nullptr);
    HTREEITEM second = form.templateTree.GetNextSiblingItem(first);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(TextOf(form.templateTree, first), L"矩形");
    EXPECT_EQ(TextOf(form.templateTree, second), L"圆形");
    Screenshot("COLUMN_LIBRARY_TEMPLATES_SCREENSHOT");
    // Selecting a template is already the order to add it; there is no button to confirm. The new
    // detail arrives through the message queue, which is why the next line waits for the count.
    form.templateTree.SelectItem(second);
    ASSERT_TRUE(FormZhuDaYangPumpUntil([&] { return List().Count() == 1; }));
    const auto* added = dynamic_cast<const ZhuDaYang*>(List().At(0)->drawing.get());
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->name, L"圆形");
    ASSERT_NE(added->FirstOutline(), nullptr);
    // The added detail is also the shown one, so the user can go on editing it at once.
    EXPECT_EQ(form.currentEntry, List().At(0));
}

TEST_F(ColumnLibraryWindow, SavingWritesTheLibraryThatTheNextProjectOpenReadsBack) {
    AddFour();
    Form_ZhuDaYang& form = Shown();
    ASSERT_TRUE(form.SaveLibrary(false));
    // Read into a separate library, so that the four entries can only come from the file and not
    // from the lists in memory.
    Dong_DataListEx read;
    LoadColumnDetailDb(read);
    EXPECT_EQ(read.EntryCount(), 4);
    // Writing the backup must succeed as well, though here only its result is checked and the file
    // is not read back.
    ASSERT_TRUE(form.SaveLibrary(true)) << "the backup";
}

TEST_F(ColumnLibraryWindow, AProjectOpenEmptiesAndClosesTheWindow) {
    List().Add(FormZhuDaYangEntry(L"KZ1", 0, 3600));
    Form_ZhuDaYang& form = Shown();
    ASSERT_EQ(Items(form.detailTree).size(), 1u);
    // The tree and the remembered size are reset during the call, so they are checked at once. The
    // closing itself goes through the queue and is waited for below.
    ResetColumnLibraryWindow(true);
    EXPECT_TRUE(Items(form.detailTree).empty());
    // The width of 1000 that Shown() had set is forgotten.
    EXPECT_EQ(form.rememberedWidth, -1);
    EXPECT_TRUE(FormZhuDaYangPumpUntil([&] { return form.Hwnd() == nullptr || !IsWindowVisible(form.Hwnd()); }));
}

TEST_F(ColumnLibraryWindow, RecognisedDuplicatesAskOnceAndTheAnswerHoldsForAll) {
    const struct {
        int answer;
        std::vector<std::wstring> names;
    } cases[] = {
        {IDNO, {L"KZ1", L"KZ1(重复)", L"KZ1(重复)", L"KZ5"}},
        {IDCANCEL, {L"KZ1", L"KZ5"}},
        // The second one replaces the first, which replaced the stored one.
        {IDYES, {L"KZ1", L"KZ5"}},
    };
    // Both KZ1 of the batch collide with the stored one, while KZ5 is new under every answer. No
    // adds the two as "KZ1(重复)", Cancel drops them, and Yes leaves a single KZ1, since the second
    // replaces the first.
    for (const auto& c : cases) {
        List().Clear();
        List().Add(FormZhuDaYangEntry(L"KZ1", 0, 3600));
        // The address identifies the stored detail. Names alone could not tell a kept KZ1 from one
        // that took its place.
        const DaYang* stored = List().At(0)->drawing.get();
        Form_ZhuDaYang& form = Shown();
        g_answer = c.answer;
        g_asked.clear();
        std::vector<std::unique_ptr<ZhuDaYang>> details;
        // "KZ1 详见说明" counts as KZ1, because a name is cut before its first blank.
        for (const wchar_t* name : {L"KZ1 详见说明", L"KZ1", L"KZ5"}) {
            std::unique_ptr<DataBase_DaYang> e = FormZhuDaYangEntry(name, 0, 3600);
            // Takes only the drawing out of the entry, whose empty shell goes at the end of the
            // round. The static_cast holds because the helper always builds a ZhuDaYang.
            details.emplace_back(static_cast<ZhuDaYang*>(e->drawing.release()));
        }
        // An empty slot between the details: it must be passed over without shifting the answers
        // planned for those after it.
        details.insert(details.begin() + 1, nullptr);
        form.AddRecognizedDetails(details);
        ASSERT_EQ(g_asked.size(), 1u) << c.answer;
        EXPECT_EQ(g_asked[0], L"警告|同名同标高的大样KZ1 0.000～3.600已存在，是否覆盖？");
        EXPECT_EQ(Names(List()), c.names) << c.answer;
        EXPECT_EQ(Items(form.detailTree).size(), c.names.size()) << c.answer;
        // The first entry is still the stored object after No and Cancel. After Yes it must be
        // another one.
        EXPECT_EQ(List().At(0)->drawing.get() == stored, c.answer != IDYES) << c.answer;
        // The window is removed before the next round clears the list, so that no tree item is
        // left with a pointer to a deleted entry.
        ColumnLibrarySlot().reset();
    }
}

// The scale box reads the decimal at the start of its text's first 30 characters: from 0.01 to
// 10.01 it is the scale and the text stays as typed; another value gives the box its previous
// text back. Nothing is said.
TEST_F(ColumnLibraryWindow, TheScaleBoxTakesTypedScalesFromAHundredthToTenAndAHundredth) {
    Form_ZhuDaYang& form = Shown();
    ResetDrawingScaleToInitial();
    // The box shows the scale with four decimals when the module fills it, unlike a typed text,
    // which stays as the user wrote it.
    form.ShowScale();
    EXPECT_EQ(form.scaleBox->Text(), L"0.2500");
    const struct {
        std::wstring typed;
        double scale;
        std::wstring shown;
    } cases[] = {
        {L"0.01", 0.01, L"0.01"},
        {L"0.009", 0.01, L"0.01"},
        {L"10.01", 10.01, L"10.01"},
        {L"10.02", 10.01, L"10.01"},
        {L"0.5x", 0.5, L"0.5x"},
        {L"比例", 0.5, L"0.5x"},
        {L"0.123456", 0.123456, L"0.123456"},
        {std::wstring(30, L' ') + L"1", 0.123456, L"0.123456"},
        {L" 2 ", 2, L" 2 "},
    };
    // The cases run on one after another, so a refused text is checked against the scale and text
    // of the last accepted one: "0.009" leaves 0.01, and "比例" leaves "0.5x". The text with thirty
    // leading blanks has its digit at the 31st place, outside the part that is read. "0.123456"
    // shows that a typed scale is not cut to four decimals.
    for (const auto& c : cases) {
        project_.app.prompts.clear();
        form.scaleBox->ChangeText(c.typed.c_str());
        EXPECT_DOUBLE_EQ(GetDrawingScale(), c.scale) << c.typed;
        EXPECT_EQ(form.scaleBox->Text(), c.shown) << c.typed;
        EXPECT_TRUE(project_.app.prompts.empty()) << c.typed;
    }
    ResetDrawingScaleToInitial();
}

// The boxes shown over the scale dialog: "caption|text", answered at once.
std::vector<std::wstring> g_boxes;
// Stands in for a message box and answers OK at once. A box over the dialog would otherwise wait
// for a click, and the test also needs to know that none appeared.
int CALLBACK RecordLengthBox(void*, HWND, LPCWSTR text, LPCWSTR caption, UINT) {
    g_boxes.push_back(std::wstring(caption != nullptr ? caption : L"") + L"|" + (text != nullptr ? text : L""));
    return IDOK;
}

TEST_F(ColumnLibraryWindow, TheScaleIsTheTypedLengthOverThePickedDistanceCutToFourDecimals) {
    Form_ZhuDaYang& form = Shown();
    // Installed for the whole table and taken out after it, because the hook belongs to the
    // process and would otherwise also catch the boxes of later tests.
    PlatformSetMessageBoxHook(&RecordLengthBox, nullptr);
    using A = PickEditor::Answer;
    // The length is the number the box's first 10 characters begin with, 0 when there is none,
    // nothing said and the dialog closing: a length that gives no scale the window takes keeps
    // the scale. Scale = the whole part of ((L / distance) + 0.00001) x 10000, over 10000.
    const struct {
        const wchar_t* typed;
        A answer;
        double secondX;
        double scale; // the scale afterwards; each case starts at 1
    } cases[] = {
        {L"1000", A::kOk, 4000, 0.25},
        {L"1000", A::kEnter, 3000, 0.3333}, // 0.33334 cut, not rounded
        {L"1000mm", A::kOk, 4000, 0.25},
        {L"1000x", A::kEnter, 4000, 0.25},
        {L"1e3", A::kOk, 4000, 0.25},
        // 1000.5 / 4000 = 0.250125: 2501.35 cut to 2501.
        {L"1000.5", A::kOk, 4000, 0.2501},
        // Only the first 10 characters: "0000001000", not 10005.
        {L"00000010005", A::kOk, 4000, 0.25},
        {L"1000", A::kCancel, 4000, 1},
        {L"长度", A::kOk, 4000, 1},  // 0: a scale of 0 is not taken
        {L"0", A::kOk, 4000, 1},
        {L"", A::kOk, 4000, 1},
        {L"-1000", A::kOk, 4000, 1},
        {L"200000", A::kOk, 4000, 1}, // 50 is too large
        {L"1000", A::kOk, 0, 1},      // two equal points
    };
    // For 1000 over 3000: 0.333333 plus 0.00001 is 0.333343, times 10000 is 3333.43, cut to 3333
    // and so 0.3333. The small addend matters for a quotient that the floating-point division
    // leaves a hair below a whole step, which the cut would otherwise put one step too low.
    for (const auto& c : cases) {
        // Each case starts from a scale of 1, which no accepted case produces, so an unchanged 1
        // proves that the length was not taken.
        SetDrawingScale(1);
        form.ShowScale();
        editor_.prompts.clear();
        editor_.rubberFrom.clear();
        editor_.stayedOpen = 0;
        project_.app.prompts.clear();
        g_boxes.clear();
        // Assigned and not appended, so a point left by an earlier case cannot answer this one. A
        // secondX of 0 puts both points in the same place, a distance no scale can be divided by.
        editor_.points = {{0, 0, 0}, {c.secondX, 0, 0}};
        editor_.typedLength = c.typed;
        editor_.dialogAnswer = c.answer;
        PickDetailScaleCommand();
        FormZhuDaYangPump();
        EXPECT_DOUBLE_EQ(GetDrawingScale(), c.scale) << c.typed << " over " << c.secondX;
        EXPECT_EQ(editor_.prompts, (std::vector<std::wstring>{L"选择第一点", L"选择第二点"}));
        // Only the second prompt has a point to draw a rubber line from, so one base is recorded
        // for the two prompts.
        ASSERT_EQ(editor_.rubberFrom.size(), 1u);
        EXPECT_EQ(editor_.rubberFrom[0], sys::Point3d(0, 0, 0));
        EXPECT_TRUE(g_boxes.empty()) << c.typed;
        // A length that gives no scale still closes the dialog: nothing had to be cancelled by the
        // scripted host.
        EXPECT_EQ(editor_.stayedOpen, 0) << c.typed;
        EXPECT_TRUE(project_.app.prompts.empty()) << c.typed;
    }
    PlatformSetMessageBoxHook(nullptr, nullptr);
    // The box follows a taken scale.
    SetDrawingScale(1);
    editor_.points = {{0, 0, 0}, {4000, 0, 0}};
    editor_.typedLength = L"1000";
    editor_.dialogAnswer = A::kOk;
    PickDetailScaleCommand();
    FormZhuDaYangPump();
    EXPECT_EQ(form.scaleBox->Text(), L"0.2500");
    // A cancelled first point asks nothing more.
    editor_.prompts.clear();
    editor_.points.clear();
    // The count from before the call, as the dialogs of the earlier cases are in it. With the
    // points empty the first prompt is cancelled, and neither the second prompt nor the dialog may
    // follow.
    const int shown = editor_.dialogs;
    PickDetailScaleCommand();
    EXPECT_EQ(editor_.prompts.size(), 1u);
    EXPECT_EQ(editor_.dialogs, shown);
    ResetDrawingScaleToInitial();
}

TEST_F(ColumnLibraryWindow, TheOutlineClosesNearItsFirstCornerAndItsBoxSelectsTheDrawing) {
    Shown();
    // The fifth point lies about 2.8 from the first corner and closes the outline without becoming
    // a corner itself. The sixth is there to be left over: taking it would mean that the prompts
    // went on after the closing.
    editor_.points = {{0, 0, 0}, {1000, 0, 0}, {1000, 800, 0}, {0, 800, 0}, {2, 2, 0}, {500, 500, 0}};
    EncloseDetailCommand();
    EXPECT_EQ(LibraryPicks().outlinePoints.size(), 4u);
    ASSERT_EQ(editor_.boxes.size(), 1u);
    // The box spans the smallest and largest coordinates of the four corners, and the closing
    // point at (2, 2) has no part in it.
    EXPECT_EQ(editor_.boxes[0].min, sys::Point2d(0, 0));
    EXPECT_EQ(editor_.boxes[0].max, sys::Point2d(1000, 800));
    EXPECT_EQ(editor_.points.size(), 1u) << "the closing point ends the prompts";
    // Every corner after the first is asked with a rubber line from the corner before it.
    ASSERT_EQ(editor_.rubberFrom.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(editor_.rubberFrom[k].x, LibraryPicks().outlinePoints[k].x) << k;
        EXPECT_EQ(editor_.rubberFrom[k].y, LibraryPicks().outlinePoints[k].y) << k;
    }

    // Two corners and a cancel: nothing is selected.
    editor_.boxes.clear();
    // The third prompt finds no scripted point and is cancelled. Two corners enclose no area, so
    // the drawing must not be searched.
    editor_.points = {{0, 0, 0}, {1000, 0, 0}};
    EncloseDetailCommand();
    EXPECT_TRUE(editor_.boxes.empty());
}

// The outline's corners are picks: a typed text, "x,y" too, ends the outline (here at its second
// corner, so that nothing is recognised). At the scale's two points any answer but a cancel is the
// point under the cursor: the typed "0,0" and "4000,0" stand where the cursor stood, (-9999,
// -9999) both, which gives no scale. Nothing is said.
TEST_F(ColumnLibraryWindow, TypedCornersEndTheOutlineAndTypedScalePointsAreTheCursor) {
    Shown();
    // Only the first pick becomes a corner. The typed text ends the outline at the second prompt,
    // and the pick at (1000, 800) stays in the queue unasked.
    editor_.Pick(0, 0);
    editor_.Type(L"1000,0");
    editor_.Pick(1000, 800);
    EncloseDetailCommand();
    EXPECT_EQ(LibraryPicks().outlinePoints.size(), 1u);
    EXPECT_TRUE(editor_.boxes.empty());
    EXPECT_EQ(std::count(editor_.prompts.begin(), editor_.prompts.end(), L"指定柱大样外框起点"), 2);

    SetDrawingScale(1);
    // Drops that unasked pick, which would otherwise become the first point of the scale below.
    editor_.answers.clear();
    editor_.prompts.clear();
    editor_.Type(L"0,0");
    editor_.Type(L"4000,0");
    editor_.typedLength = L"1000";
    editor_.dialogAnswer = PickEditor::Answer::kOk;
    PickDetailScaleCommand();
    FormZhuDaYangPump();
    EXPECT_DOUBLE_EQ(GetDrawingScale(), 1) << "two points in one place give no scale";
    EXPECT_EQ(editor_.prompts, (std::vector<std::wstring>{L"选择第一点", L"选择第二点"}));
    // A picked first point and a typed second: the cursor's point, 4000 to the right here.
    editor_.prompts.clear();
    // From -13999 to the typed text's cursor at -9999 is 4000, and the length of 1000 is still set
    // from before, so the scale becomes 1000 / 4000 = 0.25.
    editor_.Pick(-13999, -9999);
    editor_.Type(L"比例");
    PickDetailScaleCommand();
    FormZhuDaYangPump();
    EXPECT_DOUBLE_EQ(GetDrawingScale(), 0.25);
    EXPECT_TRUE(project_.app.prompts.empty() ||
                project_.app.prompts.back().find(L"不是坐标") == std::wstring::npos);
    ResetDrawingScaleToInitial();
}

TEST_F(ColumnLibraryWindow, APickedTextsCoreStirrupGoesToTheShownDetailAndACancelClearsTheSteelLayer) {
    List().Add(FormZhuDaYangEntry(L"KZ1", 0, 3600));
    Form_ZhuDaYang& form = Shown();
    form.detailTree.SelectItem(form.detailTree.GetChildItem(TVI_ROOT));
    ASSERT_TRUE(FormZhuDaYangPumpUntil([&] { return form.currentEntry != nullptr; }));
    // One text serves both commands: the core stirrup is read out of its content, with the words
    // before the notation left out, and the steel layer is taken from its layer name.
    sys::CadText text(L"核心箍C10@100", -1, {0, 0}, 100, 0, 1, 0);
    text.SetLayerName(L"型钢层");
    editor_.entity = &text;
    PickCoreStirrupCommand();
    EXPECT_EQ(form.coreStirrupRow.Value(), L"C10@100");
    // The row alone would not prove it: the picked stirrup also has to be in the stored detail.
    EXPECT_EQ(dynamic_cast<const ZhuDaYang*>(List().At(0)->drawing.get())->coreStirrup.Spacing(), 100);
    PickSteelLayerCommand();
    EXPECT_EQ(LibraryPicks().steelSectionLayer, L"型钢层");
    // No entity makes the next pick a cancel, which clears the layer remembered before and does
    // not keep it.
    editor_.entity = nullptr;
    PickSteelLayerCommand();
    EXPECT_EQ(LibraryPicks().steelSectionLayer, L"");
}

TEST_F(ColumnLibraryWindow, RecognisedSelectionsHandedOverByTheWindowMessageLandInTheLibrary) {
    Form_ZhuDaYang& form = Shown();
    const auto send = [&](WPARAM mode) {
        // SendMessage returns only after the window has handled the message, so the library can be
        // checked right after each call, and the result of 1 shows that the mode was answered.
        return SendMessageW(form.Hwnd(), Form_ZhuDaYang::kLibraryMessage, mode, 0);
    };
    testing::ImportedDrawing drawing;
    drawing.Section(4, {10000, 20000});
    SetDrawingScale(0.25);
    // The message carries only the mode. The selection, the picked texts and the outline travel
    // through LibraryPicks() and must be set before it is sent.
    LibraryPicks().selection = drawing.Selection();
    g_asked.clear();
    EXPECT_EQ(send(Form_ZhuDaYang::kRecognizeBox), 1);
    ASSERT_EQ(Names(List()), std::vector<std::wstring>{L"KZ1"});
    const auto& kz1 = static_cast<const ZhuDaYang&>(*List().At(0)->drawing);
    EXPECT_EQ(DetailListText(kz1), L"KZ1 -0.050～3.600");
    // The section was drawn far from the origin, at (10000, 20000), yet its first corner is stored
    // at (0, 0).
    EXPECT_EQ(kz1.FirstOutline()->Vertices()[0].vertex.point, sys::Point2d(0, 0)) << "placed by its outline";
    EXPECT_EQ(kz1.barDots.size(), 4u);
    EXPECT_EQ(kz1.stirrups.size(), 1u);
    EXPECT_NE(FindText(form.detailTree, L"KZ1 -0.050～3.600"), nullptr);
    EXPECT_TRUE(g_asked.empty());
    Screenshot("COLUMN_LIBRARY_RECOGNISED_BOX_SCREENSHOT");

    // The same selection again: the duplicate is asked about, and No keeps both.
    g_answer = IDNO;
    // Recognition leaves the selection in place, so the same one can be sent twice. This time the
    // name and range exist already.
    EXPECT_EQ(send(Form_ZhuDaYang::kRecognizeBox), 1);
    EXPECT_EQ(g_asked.size(), 1u);
    EXPECT_EQ(Names(List()), (std::vector<std::wstring>{L"KZ1", L"KZ1(重复)"}));

    // The outline mode: the clicked corners, the picked texts and the entities in their box.
    testing::ImportedDrawing inside;
    inside.Poly({{0, 0}, {2400, 0}, {2400, 2400}, {0, 2400}}, true, L"柱");
    for (const sys::Point2d& p : {sys::Point2d(160, 160), sys::Point2d(2240, 160), sys::Point2d(2240, 2240),
                                  sys::Point2d(160, 2240)})
        inside.Circle(p, 48, L"钢筋");
    testing::ImportedDrawing texts;
    // The name stands below the outline, at y = -800, and is handed over as a picked text, apart
    // from the selected entities.
    texts.Text(L"KZ7", {0, -800}, 600);
    LibraryPicks().selection = inside.Selection();
    LibraryPicks().pickedTexts = texts.Texts();
    LibraryPicks().outlinePoints = {{0, 0}, {2400, 0}, {2400, 2400}, {0, 2400}};
    EXPECT_EQ(send(Form_ZhuDaYang::kRecognizeOutline), 1);
    ASSERT_EQ(List().Count(), 3);
    const auto& kz7 = static_cast<const ZhuDaYang&>(*List().At(2)->drawing);
    EXPECT_EQ(kz7.name, L"KZ7");
    // The drawn side of 2400 times the scale of 0.25 is 600, so the opposite corner lies at (600,
    // 600).
    EXPECT_EQ(kz7.FirstOutline()->Vertices()[2].vertex.point, sys::Point2d(600, 600));
    EXPECT_EQ(kz7.barDots.size(), 4u);
    Screenshot("COLUMN_LIBRARY_RECOGNISED_SCREENSHOT");

    // The column-table mode answers too.
    EXPECT_EQ(send(Form_ZhuDaYang::kRecognizeTable), 1);
    // The picks and the scale belong to the module and outlive this window, so they are emptied
    // here for the tests that follow.
    LibraryPicks().selection = sys::PromptCadEntitysResult();
    LibraryPicks().pickedTexts.clear();
    LibraryPicks().outlinePoints.clear();
    ResetDrawingScaleToInitial();
    g_answer = IDYES;
}

} // namespace
} // namespace pellimor
