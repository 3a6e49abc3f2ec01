// The column placement panel under a real display, in the host's side panel: made only with
// a document, the details that apply to the current floor listed in the name order, an
// injected click on one handing the document the command that places it, which then places
// columns with the mouse (Space moving the insertion point to the next vertex and a typed 45
// turning the column), each in its own transaction; the results of an automatic placement
// shown below, not placed first, a click on one centring the view, "关闭" hiding them.
#include "plugins/pellimor/library/window/form_da_yang_ceng.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/drivers/x11/tests/own_server/own_x_server.h"
#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "plugins/korvath/common/tests/null_editor.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/common/tests/in_place_transaction.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/detail/bian_kuang_base.h"
#include "plugins/pellimor/detail/data_base_da_yang.h"
#include "plugins/pellimor/detail/data_list_ex.h"
#include "plugins/pellimor/detail/dian_jin_base.h"
#include "plugins/pellimor/templates/detail_libraries.h"
#include "plugins/pellimor/templates/zhu_da_yang.h"
#include "tolvek/sys/cad/cad_entity_list.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace pellimor {
namespace {

void Pump() {
    MSG msg;
    for (int guard = 0; guard < 10000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++guard) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// The side panel: a shown pane the panel is embedded in, and scripted point prompts for the
// commands the panel starts.
class PanelEditor final : public korvath::testing::NullEditor {
public:
    ui::Form pane;
    int shown = 0;
    std::deque<sys::PromptPointResult> points;
    std::vector<std::wstring> prompts;
    std::vector<sys::Point2d> centred;
    PanelEditor() {
        pane.SetBounds(0, 0, 320, 660);
        pane.ShowModeless(nullptr);
    }
    LRESULT ShowPanel(ui::Control* form) override {
        ++shown;
        if (auto* f = dynamic_cast<ui::Form*>(form)) {
            RECT r{0, 0, 300, 600};
            f->ShowEmbedded(pane.Hwnd(), &r);
        }
        return 1;
    }
    sys::PromptPointResult& GetPoint(sys::PromptPointResult& out, const wchar_t* prompt, sys::DrawJig*) override {
        prompts.emplace_back(prompt);
        out = sys::PromptPointResult();
        if (!points.empty()) {
            out = points.front();
            points.pop_front();
        }
        return out;
    }
    void SetViewRotation(const sys::Point2d& point) override { centred.push_back(point); }
    // The boxes dragged over the imported drawing, in turn; none left is a cancel.
    std::deque<std::vector<sys::CadEntry>> boxes;
    std::vector<sys::CadEntry> box;
    std::vector<sys::CadEntry*> picks;
    sys::PromptCadEntitysResult& GetCadEntities(sys::PromptCadEntitysResult& out, const wchar_t* prompt,
                                                sys::CadEntityFilter) override {
        prompts.emplace_back(prompt);
        if (boxes.empty()) return out = sys::PromptCadEntitysResult();
        box = std::move(boxes.front());
        boxes.pop_front();
        picks.clear();
        for (sys::CadEntry& entry : box) picks.push_back(&entry);
        return out = sys::PromptCadEntitysResult(1, nullptr, 0, sys::Matrix44(), static_cast<int>(picks.size()),
                                                 picks.data());
    }
    void Box(std::unique_ptr<sys::CadEntity> entity) {
        std::vector<sys::CadEntry> entries(1);
        entries[0].entity = std::move(entity);
        boxes.push_back(std::move(entries));
    }
    void Pick(double x, double y) { points.emplace_back(1, nullptr, 0, sys::Point3d(x, y, 0), sys::Point2d()); }
    void Type(const wchar_t* text) { points.emplace_back(2, text, 0, sys::Point3d(), sys::Point2d()); }
    void Key(int code) { points.emplace_back(3, nullptr, code, sys::Point3d(), sys::Point2d()); }
};

// The panel's document: the commands it is handed are kept, to be run as the command thread
// would.
class CommandDocument final : public korvath::testing::NullDocument {
public:
    sys::Editor* editor = nullptr;
    sys::Database* database = nullptr;
    std::vector<sys::CommandFunction> commands;
    sys::Editor* GetEditor() override { return editor; }
    sys::Database* GetDatabase() override { return database; }
    void RunCommand(sys::CommandFunction function) override { commands.push_back(function); }
    void RunCommandThen(sys::CommandFunction function, sys::CompletionCallback) override {
        commands.push_back(function);
    }
};

std::unique_ptr<DataBase_DaYang> Entry(const wchar_t* name, std::int32_t bottom, std::int32_t top) {
    auto d = std::make_unique<ZhuDaYang>();
    d->name = name;
    d->bottomElevation = bottom;
    d->topElevation = top;
    const sys::PolyVertex v[] = {{0, 0}, {400, 0}, {400, 600}, {0, 600}};
    auto outline = std::make_unique<BianKuang_Base>(v, 4);
    outline->OffsetEdges(40);
    d->AddItem(std::move(outline));
    return std::make_unique<DataBase_DaYang>(std::move(d));
}

std::vector<std::wstring> Texts(ui::TreeView& tree) {
    std::vector<std::wstring> texts;
    for (HTREEITEM item = tree.GetChildItem(TVI_ROOT); item != nullptr; item = tree.GetNextSiblingItem(item)) {
        std::wstring text;
        tree.GetItemText(item, text);
        texts.push_back(text);
    }
    return texts;
}

// A client point on the item's label, found by the tree's own hit test.
bool LabelPoint(ui::TreeView& tree, HTREEITEM item, POINT& at) {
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

// Pumps until done holds, for at most about two seconds.
bool PumpUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 200 && !done(); ++i) {
        Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}

void ClickAt(HWND hwnd, POINT at) {
    ClientToScreen(hwnd, &at);
    PlatformInjectMouseMove(at.x, at.y, 0);
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    Pump();
}

// The column's section in plan.
std::vector<sys::Point2d> PlanCorners(const sys::HandledObject* object) {
    std::vector<sys::Point2d> corners;
    const auto* column = dynamic_cast<const CZhuGouJian*>(object);
    if (column == nullptr || column->sectionOutlines.empty()) return corners;
    for (const OutlineVertex& v : column->sectionOutlines[0].Vertices())
        corners.push_back(column->placement.TransformPoint2d(v.vertex.point));
    return corners;
}

// Every expected corner has one of the column's within a hundredth of a millimetre.
::testing::AssertionResult SameCorners(const std::vector<sys::Point2d>& expected, const std::vector<sys::Point2d>& got) {
    if (expected.size() != got.size()) return ::testing::AssertionFailure() << got.size() << " corners";
    for (const sys::Point2d& e : expected) {
        bool found = false;
        for (const sys::Point2d& g : got) found = found || (std::abs(e.x - g.x) < 0.01 && std::abs(e.y - g.y) < 0.01);
        if (!found) return ::testing::AssertionFailure() << "no corner at (" << e.x << ", " << e.y << ")";
    }
    return ::testing::AssertionSuccess();
}

class ColumnPlacementPanel : public ::testing::Test {
protected:
    ColumnPlacementPanel() : project_(L"/tmp"), tx_(project_.document.database) {
        commands_.editor = &editor_;
        commands_.database = &project_.document.database;
        project_.app.document = &commands_;
        project_.document.editor = &editor_;
        project_.document.database.Store(kFloor, &floor_);
        project_.document.database.buildings[0]->floors = {kFloor};
        project_.document.database.currentFloor = kFloor;
        project_.document.database.transaction = &tx_;
        Libraries().ProjectOpened();
        Libraries().ColumnDetailDbLoaded = true;
    }
    ~ColumnPlacementPanel() override {
        ColumnPlacementSlot().reset();
        Libraries().ProjectOpened();
    }
    DataListEx& List() { return Libraries().ColumnDetailDb.ListFor(project_.document.database.buildings[0]->BuildingId()); }
    Form_DaYang_Ceng& Shown() {
        ShowPlacementPanel();
        Form_DaYang_Ceng& panel = *ColumnPlacementSlot();
        panel.OnSize(300, 600);
        Pump();
        return panel;
    }
    void Screenshot(const char* variable) {
        if (const char* path = std::getenv(variable)) {
            Pump();
            UpdateWindow(editor_.pane.Hwnd());
            EXPECT_TRUE(ownx::SaveScreen(path)) << path;
        }
    }

    static constexpr std::uint64_t kFloor = 0x551;
    testing::OpenProject project_;
    testing::ProjectFloor floor_;
    testing::InPlaceTransaction tx_;
    PanelEditor editor_;
    CommandDocument commands_;
};

TEST_F(ColumnPlacementPanel, WithoutADocumentNothingIsMade) {
    project_.app.document = nullptr;
    ShowPlacementPanel();
    EXPECT_EQ(ColumnPlacementSlot(), nullptr);
    EXPECT_EQ(editor_.shown, 0);
}

TEST_F(ColumnPlacementPanel, TheDetailsOfTheCurrentFloorAreListedInTheNameOrder) {
    // The floor runs from 0 to 3000.
    List().Add(Entry(L"KZ10", 0, 3000));
    List().Add(Entry(L"KZ2", 3000, 6000));  // starts at the floor's top: not listed
    List().Add(Entry(L"KZ3", ZhuDaYang::kFoundation, ZhuDaYang::kTop));
    List().Add(Entry(L"KZ4", -3000, 0));    // ends at the floor's bottom: not listed
    List().Add(Entry(L"KZ1", 1000, 2000));
    Form_DaYang_Ceng& panel = Shown();
    ASSERT_NE(panel.Hwnd(), nullptr);
    EXPECT_EQ(editor_.shown, 1);
    wchar_t caption[32] = {};
    GetWindowTextW(panel.Hwnd(), caption, 32);
    EXPECT_STREQ(caption, L"放置柱");
    EXPECT_EQ(Texts(panel.detailTree),
              (std::vector<std::wstring>{L"KZ1 1.000～2.000", L"KZ3 基础～顶", L"KZ10 0.000～3.000"}));
    EXPECT_EQ(panel.floor.storeyHeight, 3000);
    EXPECT_TRUE(panel.StartsWithHighStub());
    Screenshot("COLUMN_PLACEMENT_SCREENSHOT");

    ShowPlacementPanel();
    EXPECT_EQ(ColumnPlacementSlot().get(), &panel) << "made once";
}

TEST_F(ColumnPlacementPanel, AClickedDetailIsPlacedWithTheMouseEachColumnInItsOwnTransaction) {
    List().Add(Entry(L"KZ1", 0, 3000));
    Form_DaYang_Ceng& panel = Shown();
    HTREEITEM first = panel.detailTree.GetChildItem(TVI_ROOT);
    ASSERT_NE(first, nullptr);
    POINT at{};
    ASSERT_TRUE(LabelPoint(panel.detailTree, first, at));
    ClickAt(panel.detailTree.Hwnd(), at);
    EXPECT_EQ(panel.detailTree.GetSelectedItem(), first);
    ASSERT_EQ(commands_.commands.size(), 1u);
    EXPECT_EQ(commands_.commands[0], &PlaceSelectedCommand);

    // As the command thread runs it: a column at (1000, 0); then Space, a typed 45 and a
    // column at (3000, 0); then a cancel.
    editor_.Pick(1000, 0);
    editor_.Key(32);
    editor_.Type(L"45");
    editor_.Pick(3000, 0);
    commands_.commands[0]();
    ASSERT_EQ(tx_.added.size(), 2u);
    EXPECT_EQ(tx_.commits, 2) << "one transaction a column";
    EXPECT_EQ(editor_.prompts, std::vector<std::wstring>(5, L"指定插入点"));

    // Space puts the lowest-left corner's successor (400 to its right) where that corner
    // stood; the column then turns by 45° about the point under the cursor and follows it.
    const std::vector<sys::Point2d> one = PlanCorners(tx_.added[0].get());
    ASSERT_EQ(one.size(), 4u);
    const double c = std::cos(M_PI / 4), s = std::sin(M_PI / 4);
    std::vector<sys::Point2d> expected;
    for (const sys::Point2d& p : one) {
        const double x = p.x - 400 - 1000, y = p.y;
        expected.emplace_back(3000 + c * x - s * y, c * y + s * x);
    }
    EXPECT_TRUE(SameCorners(expected, PlanCorners(tx_.added[1].get())));
    Screenshot("COLUMN_PLACEMENT_CLICK_SCREENSHOT");
}

TEST_F(ColumnPlacementPanel, AutomaticResultsShowNotPlacedFirstAndAClickCentresTheView) {
    Form_DaYang_Ceng& panel = Shown();
    panel.results.notFoundNames = {L"KZ9"};
    panel.results.notFoundPositions = {{500, 600}};
    panel.results.notPlacedNames = {L"KZ1"};
    panel.results.notPlacedPositions = {{100, 200}};
    EXPECT_EQ(SendMessageW(panel.Hwnd(), Form_DaYang_Ceng::kResultsMessage, 1, 0), 1);
    EXPECT_EQ(panel.split.SplitPercent(), 50);
    EXPECT_EQ(Texts(panel.resultsTree), (std::vector<std::wstring>{L"KZ1(未放置成功)", L"KZ9(未找到)"}));
    Screenshot("COLUMN_PLACEMENT_RESULTS_SCREENSHOT");
    HTREEITEM second = panel.resultsTree.GetNextSiblingItem(panel.resultsTree.GetChildItem(TVI_ROOT));
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(panel.resultsTree.IsItemChecked(second));
    panel.OnResultItemClicked(&panel.resultsTree, second);
    ASSERT_EQ(editor_.centred.size(), 1u);
    EXPECT_EQ(editor_.centred[0], sys::Point2d(500, 600));
    panel.OnCloseResultsClicked(nullptr, nullptr);
    EXPECT_EQ(panel.split.SplitPercent(), 100);
}

// Three automatic runs: a box over a name the library lacks lists it and shows the results;
// after "关闭", a cancelled box leaves the panel as it was; a box holding only a stroke
// leaves no name behind, and the tree no longer lists the first run's name.
TEST_F(ColumnPlacementPanel, EachAutomaticRunReplacesTheTreeAndACancelLeavesThePanel) {
    Form_DaYang_Ceng& panel = Shown();
    editor_.Box(std::make_unique<sys::CadText>(L"KZ9", -1, sys::Point2d{500, 600}, 300.0, 0, 1, 0));
    AutoPlaceCommand();
    EXPECT_EQ(Texts(panel.resultsTree), std::vector<std::wstring>{L"KZ9(未找到)"});
    EXPECT_EQ(panel.split.SplitPercent(), 50);

    panel.OnCloseResultsClicked(nullptr, nullptr);
    AutoPlaceCommand();
    EXPECT_EQ(panel.split.SplitPercent(), 100) << "a cancelled box shows nothing";
    EXPECT_EQ(Texts(panel.resultsTree), std::vector<std::wstring>{L"KZ9(未找到)"});

    const sys::PolyVertex v[] = {{0, 0}, {400, 0}, {400, 600}, {0, 600}};
    editor_.Box(std::make_unique<sys::CadPolyline>(v, 4, true, 0.0F));
    AutoPlaceCommand();
    EXPECT_TRUE(panel.results.Empty());
    EXPECT_TRUE(Texts(panel.resultsTree).empty()) << "the names of the run before are gone";
    EXPECT_EQ(panel.split.SplitPercent(), 100);
    EXPECT_EQ(editor_.prompts, std::vector<std::wstring>(3, L"选择识别范围"));
}

// A box dragged over empty drawing, after "关闭": the names of the run before are shown again.
TEST_F(ColumnPlacementPanel, ABoxOverNothingShowsTheNamesOfTheRunBeforeAgain) {
    Form_DaYang_Ceng& panel = Shown();
    editor_.Box(std::make_unique<sys::CadText>(L"KZ9", -1, sys::Point2d{500, 600}, 300.0, 0, 1, 0));
    AutoPlaceCommand();
    panel.OnCloseResultsClicked(nullptr, nullptr);
    ASSERT_EQ(panel.split.SplitPercent(), 100);
    editor_.boxes.emplace_back();
    AutoPlaceCommand();
    EXPECT_EQ(panel.split.SplitPercent(), 50);
    EXPECT_EQ(Texts(panel.resultsTree), std::vector<std::wstring>{L"KZ9(未找到)"});
}

TEST_F(ColumnPlacementPanel, DuplicatesRemovedInTheLibraryLeaveThePanelsList) {
    List().Add(Entry(L"KZ1", 0, 3000));
    List().Add(Entry(L"KZ1(重复)", 0, 3000));
    Form_DaYang_Ceng& panel = Shown();
    ASSERT_EQ(Texts(panel.detailTree).size(), 2u);
    ShowDetailLibrary();
    ASSERT_NE(ColumnLibrarySlot(), nullptr);
    ColumnLibrarySlot()->OnTreeMenuCommand(nullptr, reinterpret_cast<void*>(std::uintptr_t{TreeView_DY::kDeleteDuplicates}));
    EXPECT_EQ(Texts(panel.detailTree), std::vector<std::wstring>{L"KZ1 0.000～3.000"});
    ColumnLibrarySlot().reset();
}

TEST_F(ColumnPlacementPanel, ADetailDeletedAfterTheClickIsNotPlaced) {
    List().Add(Entry(L"KZ1", 0, 3000));
    Form_DaYang_Ceng& panel = Shown();
    panel.OnDetailItemClicked(&panel.detailTree, panel.detailTree.GetChildItem(TVI_ROOT));
    ASSERT_NE(panel.ClickedDetail(), nullptr);
    List().RemoveAt(0);
    EXPECT_EQ(panel.ClickedDetail(), nullptr);
    editor_.Pick(0, 0);
    PlaceSelectedCommand();
    EXPECT_TRUE(tx_.added.empty());
}

// The "起始桩" chosen in the toolbar reaches the bars of the columns that a click then places.
TEST_F(ColumnPlacementPanel, TheChosenStartingStubGoesToTheFirstBarOfEachNewColumn) {
    for (const wchar_t* name : {L"KZ1", L"KZ2"}) {
        std::unique_ptr<DataBase_DaYang> entry = Entry(name, 0, 3000);
        for (const sys::Point2d& p : std::vector<sys::Point2d>{{360, 560}, {40, 560}, {360, 40}, {40, 40}})
            entry->drawing->AddItem(std::make_unique<DianJin_Base>(static_cast<float>(p.x), static_cast<float>(p.y),
                                                                   false, sys::GradeDiameter(3, 25)));
        List().Add(std::move(entry));
    }
    Form_DaYang_Ceng& panel = Shown();
    const auto placeBy = [&](HTREEITEM item, double x) {
        POINT at{};
        ASSERT_TRUE(LabelPoint(panel.detailTree, item, at));
        commands_.commands.clear();
        ClickAt(panel.detailTree.Hwnd(), at);
        ASSERT_EQ(commands_.commands.size(), 1u);
        editor_.Pick(x, 0);
        commands_.commands[0]();
    };
    const auto firstStubs = [&](std::size_t i) {
        std::vector<bool> stubs;
        const auto* column = dynamic_cast<const CZhuGouJian*>(tx_.added.at(i).get());
        if (column == nullptr) return stubs;
        for (const DianJin_Base& bar : column->sectionBarDots) stubs.push_back(bar.IsHighStub());
        return stubs;
    };
    HTREEITEM first = panel.detailTree.GetChildItem(TVI_ROOT);
    ASSERT_NE(first, nullptr);
    HTREEITEM second = panel.detailTree.GetNextSiblingItem(first);
    ASSERT_NE(second, nullptr);

    placeBy(first, 1000);
    ASSERT_EQ(tx_.added.size(), 1u);
    EXPECT_EQ(firstStubs(0), (std::vector<bool>{true, false, true, false})) << "高桩 as the panel opens";

    // The user opens the toolbar's list with a click on the field's shown end (in a narrow
    // side panel the field runs past the bar) and picks "低桩".
    const RECT b = panel.startStub->Bounds();
    RECT bar{};
    GetClientRect(panel.toolBar.Hwnd(), &bar);
    POINT button{std::min(b.right, bar.right) - 6, (b.top + b.bottom) / 2};
    ClickAt(panel.toolBar.Hwnd(), button);
    ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(panel.toolBar.DropDown().Hwnd()) != 0; }));
    ASSERT_EQ(panel.toolBar.DropDownList().GetCount(), 2);
    panel.toolBar.DropDownList().SetSelectedIndex(1);
    panel.toolBar.DropDownList().SelectedIndexChanged.Fire(&panel.toolBar.DropDownList(), reinterpret_cast<void*>(1));
    ASSERT_TRUE(PumpUntil([&] { return !IsWindowVisible(panel.toolBar.DropDown().Hwnd()); }));
    EXPECT_EQ(panel.startStub->Text(), L"低桩");
    EXPECT_FALSE(panel.StartsWithHighStub());
    Screenshot("COLUMN_PLACEMENT_STUB_SCREENSHOT");

    placeBy(second, 5000);
    ASSERT_EQ(tx_.added.size(), 2u);
    EXPECT_EQ(firstStubs(1), (std::vector<bool>{false, true, false, true})) << "低桩 first";
    EXPECT_EQ(tx_.commits, 2);
}

} // namespace
} // namespace pellimor
