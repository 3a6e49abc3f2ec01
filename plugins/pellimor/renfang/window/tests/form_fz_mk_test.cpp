// The door member placement window in the side panel: made and shown only with a document,
// the project's details in the lintel and sill trees by kind (read from the project's file on
// the first load), the layout, a click on a sill's label handing the document the command
// that places that sill, "名称放置" handing it the command by name, and showing or "刷新"
// refilling the trees.
#include "plugins/pellimor/renfang/window/form_fz_mk.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cwchar>
#include <unistd.h>
#include <deque>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "plugins/korvath/common/tests/null_editor.h"
#include "plugins/pellimor/common/tests/in_place_transaction.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/detail/data_base_da_yang.h"
#include "plugins/pellimor/detail/data_list_ex.h"
#include "plugins/pellimor/renfang/crenfang_gou_jian.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "plugins/pellimor/renfang/ren_fang_da_yang.h"
#include "plugins/pellimor/templates/detail_libraries.h"
#include "plugins/pellimor/templates/detail_template_files.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace pellimor {
namespace {

namespace fs = std::filesystem;

// The guard stops after 10000 messages, so a window that keeps posting new ones cannot hang the
// test.
void Pump() {
    MSG msg;
    for (int guard = 0; guard < 10000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++guard) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// The side panel: a shown pane the window is embedded in, and scripted point prompts for the
// command the window starts.
class PanelEditor final : public korvath::testing::NullEditor {
public:
    ui::Form pane;
    int shown = 0;
    std::deque<sys::PromptPointResult> points;
    std::vector<std::wstring> prompts;
    PanelEditor() {
        pane.SetBounds(0, 0, 320, 660);
        pane.ShowModeless(nullptr);
    }
    // Stands in for the host's panel: counts the call and embeds the form in the pane at 300 by
    // 600. A control that is no form is counted but not embedded.
    LRESULT ShowPanel(ui::Control* form) override {
        ++shown;
        if (auto* f = dynamic_cast<ui::Form*>(form)) {
            RECT r{0, 0, 300, 600};
            f->ShowEmbedded(pane.Hwnd(), &r);
        }
        return 1;
    }
    // Takes one scripted result per call. When the script has run out, the default result goes
    // back, which ends a command that would otherwise keep asking for the next member.
    sys::PromptPointResult& GetPoint(sys::PromptPointResult& out, const wchar_t* prompt, sys::DrawJig*) override {
        prompts.emplace_back(prompt);
        out = sys::PromptPointResult();
        if (!points.empty()) {
            out = points.front();
            points.pop_front();
        }
        return out;
    }
    // A pick is a result of status 1 with a point; a key is one of status 3 with its code and no
    // point.
    void Pick(double x, double y) { points.emplace_back(1, nullptr, 0, sys::Point3d(x, y, 0), sys::Point2d()); }
    void Key(int code) { points.emplace_back(3, nullptr, code, sys::Point3d(), sys::Point2d()); }
};

// The window's document: the commands it is handed are kept, to be run as the command thread
// would, on the project's document.
class CommandDocument final : public korvath::testing::NullDocument {
public:
    sys::Editor* editor = nullptr;
    std::vector<sys::CommandFunction> commands;
    std::wstring folder;
    sys::Editor* GetEditor() override { return editor; }
    // The function is stored, not run, so a test can check which command was handed over and
    // choose when to run it.
    void RunCommand(sys::CommandFunction function) override { commands.push_back(function); }
    // The project's folder, where the detail file lies.
    void Query(int code, void* out, ...) override {
        // Other queries leave the output as it was.
        if (code != 6) return;
        auto* text = static_cast<wchar_t*>(out);
        // wcsncpy writes no terminator when the source has 255 characters or more, hence the zero
        // set by hand. The caller's buffer must hold 256 characters.
        std::wcsncpy(text, folder.c_str(), 255);
        text[255] = L'\0';
    }
};

// The 400 by 500 outline gives the detail some content besides its name and kind.
std::unique_ptr<DataBase_DaYang> Entry(const wchar_t* name, std::uint16_t kind) {
    auto d = std::make_unique<RenFangDaYang>();
    d->name = name;
    d->kind = kind;
    const sys::PolyVertex v[] = {{0, 0}, {400, 0}, {400, 500}, {0, 500}};
    d->AddItem(std::make_unique<BianKuang_Base>(v, 4));
    return std::make_unique<DataBase_DaYang>(std::move(d));
}

// Walks the top level in display order, so comparing the result also checks the order of the
// items.
std::vector<std::wstring> Names(ui::TreeView& tree) {
    std::vector<std::wstring> names;
    for (HTREEITEM item = tree.GetChildItem(TVI_ROOT); item != nullptr; item = tree.GetNextSiblingItem(item)) {
        std::wstring text;
        tree.GetItemText(item, text);
        names.push_back(text);
    }
    return names;
}

RECT BoundsIn(ui::Control& control) {
    RECT r{};
    GetWindowRect(control.Hwnd(), &r);
    // A RECT is laid out as two POINTs, so both corners are mapped in one call, from the screen to
    // the parent's client area.
    MapWindowPoints(nullptr, GetParent(control.Hwnd()), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// A client point on the item's label, found by the tree's own hit test.
bool LabelPoint(ui::TreeView& tree, HTREEITEM item, POINT& at) {
    // HitTest also returns the item for its picture or indent, so the label flag is required as
    // well. The point is moved slightly inwards from the first hit: a hit at (41, 17) gives (45,
    // 19). An item whose label starts below the scanned area is not found.
    for (int y = 1; y < 200; ++y)
        for (int x = 1; x < 200; x += 2) {
            UINT flags = 0;
            if (tree.HitTest(x, y, &flags) == item && (flags & TVHT_ONITEMLABEL) != 0) {
                at = {x + 4, y + 2};
                return true;
            }
        }
    return false;
}

void ClickAt(HWND hwnd, POINT at) {
    // The injected mouse works in screen coordinates. The point is a copy, so the caller's stays
    // in client coordinates.
    ClientToScreen(hwnd, &at);
    PlatformInjectMouseMove(at.x, at.y, 0);
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    Pump();
}

class DoorPlacementWindow : public ::testing::Test {
protected:
    DoorPlacementWindow()
        : folder_(fs::temp_directory_path() / ("door_window_" + std::to_string(getpid()))),
          project_(folder_.wstring()), tx_(project_.document.database) {
        fs::create_directories(folder_);
        commands_.editor = &editor_;
        commands_.folder = folder_.wstring();
        // The application starts with the document that collects commands. Tests that run a
        // collected command switch to the project's own document first.
        project_.app.document = &commands_;
        project_.document.editor = &editor_;
        // The floor has to be stored, listed in a building and made current under the same handle,
        // so that a command can find the floor it places on.
        project_.document.database.Store(kFloor, &floor_);
        project_.document.database.buildings[0]->floors = {kFloor};
        project_.document.database.currentFloor = kFloor;
        project_.document.database.transaction = &tx_;
        // The libraries are shared by the tests of this program; this makes the next load read
        // from this project's folder.
        Libraries().ProjectOpened();
    }
    ~DoorPlacementWindow() override {
        // The slot is static and would outlive the fixture, so the window is destroyed while the
        // pane and editor it uses still exist.
        DoorPlacementSlot().reset();
        Libraries().ProjectOpened();
        // With an error code, a folder that cannot be removed does not throw out of the
        // destructor.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    // The list as the library left it, without reading the project's file.
    DataListEx& List() {
        // The flag marks the list as already read, so showing the window keeps the one made here.
        // A second call frees the list returned by the first.
        Libraries().RenFangDetailDbLoaded = true;
        Libraries().RenFangDetailDb = std::make_unique<DataListEx>();
        return *Libraries().RenFangDetailDb;
    }
    void Screenshot(const char* variable) {
        // Does nothing unless the environment variable names a file. Otherwise pending messages
        // and painting are finished first, then ImageMagick's import command takes the picture.
        if (const char* path = std::getenv(variable)) {
            Pump();
            UpdateWindow(editor_.pane.Hwnd());
            const std::string command = std::string("import -window root ") + path;
            EXPECT_EQ(std::system(command.c_str()), 0);
        }
    }

    static constexpr std::uint64_t kFloor = 0x441;
    // Members are initialised in this order: project_ needs the path in folder_, and tx_ needs the
    // database in project_.
    fs::path folder_;
    testing::OpenProject project_;
    testing::ProjectFloor floor_;
    testing::InPlaceTransaction tx_;
    PanelEditor editor_;
    CommandDocument commands_;
};

TEST_F(DoorPlacementWindow, WithoutADocumentNothingIsMade) {
    project_.app.document = nullptr;
    ShowRenFangPlacement();
    EXPECT_EQ(DoorPlacementSlot(), nullptr);
    EXPECT_EQ(editor_.shown, 0);
}

TEST_F(DoorPlacementWindow, TheFirstLoadReadsTheProjectsDetailsIntoTheTreesByKind) {
    {
        // Six entries are saved: two lintels, two sills, one without a kind and one of kind 3. The
        // last two must be counted in the list yet appear in neither tree.
        DataListEx saved;
        saved.Add(Entry(L"矩形_门梁", RenFangDaYang::kLintelKind));
        saved.Add(Entry(L"矩形_门槛", RenFangDaYang::kSillKind));
        saved.Add(Entry(L"无类别", RenFangDaYang::kNoKind));
        saved.Add(Entry(L"悬活门_门槛", RenFangDaYang::kSillKind));
        saved.Add(Entry(L"其他类别", 3));
        saved.Add(Entry(L"悬活门_门梁", RenFangDaYang::kLintelKind));
        ASSERT_TRUE(SaveRenFangDetailDb(saved));
    }
    // Announces the project again, so that showing the window reads the file just written.
    Libraries().ProjectOpened();
    ShowRenFangPlacement();
    ASSERT_NE(DoorPlacementSlot(), nullptr);
    Form_FZ_MK& form = *DoorPlacementSlot();
    ASSERT_NE(form.Hwnd(), nullptr);
    EXPECT_EQ(editor_.shown, 1);
    ASSERT_NE(Libraries().RenFangDetailDb, nullptr);
    EXPECT_EQ(Libraries().RenFangDetailDb->Count(), 6);
    EXPECT_EQ(Names(form.lintelTree), (std::vector<std::wstring>{L"矩形_门梁", L"悬活门_门梁"}));
    EXPECT_EQ(Names(form.sillTree), (std::vector<std::wstring>{L"矩形_门槛", L"悬活门_门槛"}));
    wchar_t caption[32] = {};
    GetWindowTextW(form.Hwnd(), caption, 32);
    EXPECT_STREQ(caption, L"放置人防");

    // The toolbar across the top, the two trees stacked half and half below it.
    form.OnSize(300, 600);
    const RECT bar = BoundsIn(form.toolBar);
    const RECT split = BoundsIn(form.split);
    EXPECT_EQ(bar.top, 0);
    EXPECT_EQ(bar.right - bar.left, 300);
    EXPECT_EQ(split.top, bar.bottom);
    EXPECT_EQ(split.bottom, 600);
    EXPECT_EQ(split.right - split.left, 300);
    // The trees are measured within the split, so top 0 is the split's upper edge, not the
    // window's.
    const RECT lintels = BoundsIn(form.lintelTree);
    const RECT sills = BoundsIn(form.sillTree);
    EXPECT_EQ(lintels.top, 0);
    // With a toolbar 24 high, for example, the upper tree gets (600 - 24) / 2 = 288.
    EXPECT_EQ(lintels.bottom - lintels.top, (600 - bar.bottom) / 2);
    EXPECT_GT(sills.top, lintels.bottom);
    Screenshot("DOOR_PLACEMENT_SCREENSHOT");

    ShowRenFangPlacement();
    EXPECT_EQ(DoorPlacementSlot().get(), &form) << "made once";
}

TEST_F(DoorPlacementWindow, AClickOnASillsLabelHandsTheDocumentTheCommandThatPlacesThatSill) {
    DataListEx& list = List();
    list.Add(Entry(L"矩形_门梁", RenFangDaYang::kLintelKind));
    list.Add(Entry(L"矩形_门槛", RenFangDaYang::kSillKind));
    list.Add(Entry(L"悬活门_门槛", RenFangDaYang::kSillKind));
    ShowRenFangPlacement();
    Form_FZ_MK& form = *DoorPlacementSlot();
    form.OnSize(300, 600);
    Pump();
    // The second sill is used so that a command that simply took the first entry would fail the
    // name check below.
    HTREEITEM second = form.sillTree.GetNextSiblingItem(form.sillTree.GetChildItem(TVI_ROOT));
    ASSERT_NE(second, nullptr);
    POINT at{};
    ASSERT_TRUE(LabelPoint(form.sillTree, second, at));
    ClickAt(form.sillTree.Hwnd(), at);
    EXPECT_EQ(form.sillTree.GetSelectedItem(), second);
    ASSERT_EQ(commands_.commands.size(), 1u);
    EXPECT_EQ(commands_.commands[0], &PlaceClickedRenFangDetail);
    Screenshot("DOOR_PLACEMENT_CLICK_SCREENSHOT");

    // The command thread runs it on the project: sills of that detail, one per two picks,
    // their ends swapped unless left arrow, right arrow or space came before the end pick.
    project_.app.document = &project_.document;
    const struct {
        int key; // 0: none
        bool swapped;
    } passes[] = {{0, true}, {37, false}, {39, false}, {32, false}, {13, true}};
    // A pass queues two picks, plus a key if it has one: 5 * 2 + 4 = 14 results. A single run of
    // the command uses them all, and its next prompt finds the queue empty.
    for (const auto& pass : passes) {
        editor_.Pick(0, 0);
        if (pass.key != 0) editor_.Key(pass.key);
        editor_.Pick(2000, 0);
    }
    commands_.commands[0]();
    ASSERT_EQ(tx_.added.size(), std::size(passes));
    for (std::size_t i = 0; i < std::size(passes); ++i) {
        const auto* sill = dynamic_cast<const CRenFangGouJian*>(tx_.added[i].get());
        ASSERT_NE(sill, nullptr);
        EXPECT_EQ(sill->fields.name, L"悬活门_门槛");
        // The class is checked as well as the name, since the name would not show that a sill
        // member was made rather than a lintel.
        EXPECT_EQ(std::string(sill->GetClassDesc()->name), "CMenKanGouJian");
        // The first pass has no key, so its sill starts at the second pick (2000, 0); with key 37
        // the start stays at the first pick (0, 0).
        EXPECT_EQ(sill->fields.start, passes[i].swapped ? sys::Point2d(2000, 0) : sys::Point2d(0, 0))
            << "key " << passes[i].key;
    }
    EXPECT_EQ(editor_.prompts.front(), L"指定起点");
    EXPECT_EQ(editor_.prompts.back(), L"指定起点") << "the next sill is asked for until cancelled";
}

TEST_F(DoorPlacementWindow, ADetailDeletedAfterTheClickIsNotPlaced) {
    DataListEx& list = List();
    list.Add(Entry(L"矩形_门槛", RenFangDaYang::kSillKind));
    ShowRenFangPlacement();
    Form_FZ_MK& form = *DoorPlacementSlot();
    // The handler is called directly, since this test is about the stored choice and not about the
    // mouse.
    form.OnTreeItemClick(&form.sillTree, form.sillTree.GetChildItem(TVI_ROOT));
    ASSERT_EQ(commands_.commands.size(), 1u);
    ASSERT_NE(form.ClickedDetail(), nullptr);
    // The window still holds the pointer from the click, so ClickedDetail has to look for it in
    // the list before using it.
    list.RemoveAt(0);
    EXPECT_EQ(form.ClickedDetail(), nullptr);
    project_.app.document = &project_.document;
    // A pick is waiting, so the empty prompt list below shows that the command stopped before
    // asking, not that it lacked input.
    editor_.Pick(0, 0);
    commands_.commands[0]();
    EXPECT_TRUE(editor_.prompts.empty());
    EXPECT_TRUE(tx_.added.empty());
}

TEST_F(DoorPlacementWindow, NamePlacementIsHandedToTheDocumentAndShowingOrRefreshingRefillsTheTrees) {
    DataListEx& list = List();
    list.Add(Entry(L"矩形_门槛", RenFangDaYang::kSillKind));
    ShowRenFangPlacement();
    Form_FZ_MK& form = *DoorPlacementSlot();
    form.OnPlaceByName(nullptr, nullptr);
    ASSERT_EQ(commands_.commands.size(), 1u);
    EXPECT_EQ(commands_.commands[0], &PlaceRenFangDetailByName);

    list.Add(Entry(L"新门梁", RenFangDaYang::kLintelKind));
    // The trees are copies of the list's state and do not follow a later Add by themselves.
    EXPECT_TRUE(Names(form.lintelTree).empty()) << "until refreshed";
    form.OnRefresh(nullptr, nullptr);
    EXPECT_EQ(Names(form.lintelTree), (std::vector<std::wstring>{L"新门梁"}));
    list.RemoveAt(0);
    // Hiding and showing the native window exercises the refill on showing, without going through
    // the ribbon function.
    ShowWindow(form.Hwnd(), SW_HIDE);
    ShowWindow(form.Hwnd(), SW_SHOW);
    Pump();
    EXPECT_TRUE(Names(form.sillTree).empty()) << "a deleted detail goes when the window is shown again";
    EXPECT_EQ(Names(form.lintelTree), (std::vector<std::wstring>{L"新门梁"}));
}

} // namespace
} // namespace pellimor
