// The placement panel's commands on the host's doubles, their prompts scripted.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/common/tests/null_editor.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/common/tests/clipper_paths.h"
#include "plugins/pellimor/common/tests/in_place_transaction.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/detail/data_list_ex.h"
#include "plugins/pellimor/library/run_placement.h"
#include "plugins/pellimor/templates/library_drawings.h"
#include "tolvek/sys/cad/cad_entity_list.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/prompt/prompt_cad_entity_result.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace pellimor {
namespace {

constexpr std::uint64_t kFloor = 0x321;

// Answers prompts from queues the tests fill. Each prompt is recorded before its answer is looked
// up, so cancelled prompts count too, and an empty queue returns a default result, which the
// commands take as a cancel.
class PlacementEditor final : public korvath::testing::NullEditor {
public:
    sys::PromptCadEntityResult& GetCadEntity(sys::PromptCadEntityResult& out, const wchar_t* prompt,
                                             sys::CadEntityFilter) override {
        prompts.emplace_back(prompt);
        if (names.empty()) return out = sys::PromptCadEntityResult();
        out = sys::PromptCadEntityResult(1, nullptr, 0, sys::Matrix44(), sys::Point3d(), names.front());
        names.pop_front();
        return out;
    }
    // The jig is ignored, so nothing is previewed and the scripted point is the only input the
    // command gets.
    sys::PromptPointResult& GetPoint(sys::PromptPointResult& out, const wchar_t* prompt, sys::DrawJig*) override {
        prompts.emplace_back(prompt);
        if (points.empty()) return out = sys::PromptPointResult();
        out = sys::PromptPointResult(1, nullptr, 0, points.front(), sys::Point2d());
        points.pop_front();
        return out;
    }
    // Unlike the name and point queues, the box is not used up: the same entries are offered again
    // on each call until a test clears them.
    sys::PromptCadEntitysResult& GetCadEntities(sys::PromptCadEntitysResult& out, const wchar_t* prompt,
                                                sys::CadEntityFilter) override {
        prompts.emplace_back(prompt);
        if (box.empty()) return out = sys::PromptCadEntitysResult();
        // The pointers are rebuilt on each call because they refer to elements of box, which move
        // when it is resized. They are kept in a member since the result is given the array's
        // address and is read after this function returns.
        array.clear();
        for (sys::CadEntry& entry : box)
            array.push_back(&entry);
        return out = sys::PromptCadEntitysResult(1, nullptr, 0, sys::Matrix44(), static_cast<int>(array.size()),
                                                 array.data());
    }
    void SetStandardView(int view) override { views.push_back(view); }
    // Gives every text a fixed extent of 240 by 100 from its position, so a text at (1000, 700)
    // reaches to (1240, 800). For other entities the bound is left as passed in.
    void MeasureDrawable(sys::Bound2d& out, sys::CadEntity* item) override {
        if (const auto* text = dynamic_cast<const sys::CadText*>(item))
            out = sys::Bound2d(text->Position(), {text->Position().x + 240, text->Position().y + 100});
    }

    // The entities are not owned here; a test must keep them alive for as long as the editor can
    // hand them out.
    std::deque<sys::CadEntity*> names;
    std::deque<sys::Point3d> points;
    std::vector<sys::CadEntry> box;
    std::vector<sys::CadEntry*> array;
    std::vector<std::wstring> prompts;
    std::vector<int> views;
};

// A project with one empty floor and a library holding one detail, KZ1, of 400 by 600. The project
// is declared before the transaction because the transaction is built on the project's database.
class RunPlacementTest : public ::testing::Test {
protected:
    RunPlacementTest() : project(L"/tmp"), tx(project.document.database) {
        project.app.paths = &paths;
        // The floor has to be known in three ways: stored under its id, listed in the building,
        // and set as the current floor.
        project.document.database.Store(kFloor, &floor);
        project.document.database.buildings[0]->floors = {kFloor};
        project.document.database.currentFloor = kFloor;
        project.document.database.transaction = &tx;
        project.document.editor = &editor;
        auto detail = std::make_unique<ZhuDaYang>();
        detail->name = L"KZ1";
        detail->topElevation = 3000;
        const sys::PolyVertex v[] = {{0, 0}, {400, 0}, {400, 600}, {0, 600}};
        auto outline = std::make_unique<BianKuang_Base>(v, 4);
        outline->OffsetEdges(40);
        detail->AddItem(std::move(outline));
        // Taken before ownership moves into the library. The pointer stays good while the library
        // keeps the detail, and tests use it both as the request's choice and to check which
        // detail was picked.
        kz1 = detail.get();
        library.Add(std::make_unique<DataBase_DaYang>(std::move(detail)));
        request.details = &library;
    }
    // Request and results are members, so a detail chosen in one run is still set in the next. The
    // returned number is checked as the count of columns placed.
    int Run() { return RunPlacement(request, {3000, 0}, results); }

    testing::OpenProject project;
    testing::ProjectFloor floor;
    testing::InPlaceTransaction tx;
    testing::ClipperPaths paths;
    PlacementEditor editor;
    DataListEx library;
    const ZhuDaYang* kz1 = nullptr;
    PlacementRequest request;
    PlacementResults results;
};

// KZ9 is not in the library, so it gives a message and the name is asked again. The columns are
// 400 wide: those at 1000 and 3000 stand clear, the one at 3100 would overlap by 300 and is
// refused without a commit. A fourth point prompt finds the queue empty and ends the run, which
// makes two name prompts and four point prompts.
TEST_F(RunPlacementTest, ByNameThePickedDetailIsPlacedWithTheMouseEachInItsOwnTransaction) {
    sys::CadText unknown(L"KZ9", -1, {0, 0}, 100, 0, 1, 0);
    sys::CadText name(L"KZ1", -1, {0, 0}, 100, 0, 1, 0);
    editor.names = {&unknown, &name};
    editor.points = {{1000, 0, 0}, {3000, 0, 0}, {3100, 0, 0}};  // the third overlaps the second
    request.mode = PlacementMode::kByName;
    EXPECT_EQ(Run(), 2);
    EXPECT_EQ(request.detail, kz1) << "kept for the next request";
    EXPECT_EQ(tx.commits, 2);
    ASSERT_EQ(tx.added.size(), 2U);
    // The view is set once for the whole run, although the name was asked for twice.
    EXPECT_EQ(editor.views, std::vector<int>{0});
    EXPECT_EQ(editor.prompts, (std::vector<std::wstring>{L"选择柱名称", L"选择柱名称", L"指定插入点", L"指定插入点",
                                                         L"指定插入点", L"指定插入点"}));
    ASSERT_EQ(project.app.messages.size(), 1U);
    EXPECT_EQ(project.app.messages[0].text, L"没有找到名称为KZ9的柱大样");
    EXPECT_EQ(project.app.messages[0].caption, L"放置失败");
}

// No name is scripted, so both runs cancel the name prompt. The first has no detail to fall back
// on and never asks for a point; the second goes on with the detail already in the request.
TEST_F(RunPlacementTest, ACancelledNameGoesOnWithTheDetailChosenBeforeOrEnds) {
    request.mode = PlacementMode::kByName;
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(editor.prompts, std::vector<std::wstring>{L"选择柱名称"}) << "no detail: ends";
    request.detail = kz1;
    editor.prompts.clear();
    editor.points = {{0, 0, 0}};
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(editor.prompts.front(), L"选择柱名称");
}

TEST_F(RunPlacementTest, ByListOverAColumnOfTheFloorAddsNothing) {
    // The floor and database refer to this column without owning it, so it must live until the run
    // is over. It covers the first insertion point but is far from the one at 5000, hence one
    // column and one commit.
    auto standing = std::make_unique<CZhuGouJian>(*kz1);
    project.document.database.Store(0x401, standing.get());
    floor.entities = {0x401};
    request.mode = PlacementMode::kByList;
    request.detail = kz1;
    editor.points = {{0, 0, 0}, {5000, 0, 0}};
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(tx.commits, 1);
}

TEST_F(RunPlacementTest, AutomaticallyFromABoxOfTheDrawing) {
    editor.box.resize(2);
    // The text starts 100 above the outline's top right corner, and the outline has KZ1's own size
    // of 400 by 600. No detail is set in the request, so the name has to come from this text.
    editor.box[0].entity = std::make_unique<sys::CadText>(L"KZ1", -1, sys::Point2d(1000, 700), 100, 0, 1, 0);
    const sys::PolyVertex v[] = {{600, 0}, {1000, 0}, {1000, 600}, {600, 600}};
    editor.box[1].entity = std::make_unique<sys::CadPolyline>(v, 4, true, 0.0F);
    request.mode = PlacementMode::kAutomatic;
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(editor.prompts, std::vector<std::wstring>{L"选择识别范围"});
    EXPECT_EQ(tx.commits, 1);
    // Needed because the editor would otherwise offer the same box again; an empty one is answered
    // as a cancel.
    editor.box.clear();
    EXPECT_EQ(Run(), 0) << "a cancelled box ends";
}

TEST_F(RunPlacementTest, TheRequestsFirstStubGoesToTheBarsOfEachNewColumn) {
    // Reaches the same detail that kz1 points to, but through the library, since kz1 is const and
    // bars have to be added.
    auto* detail = static_cast<ZhuDaYang*>(library.At(0)->drawing.get());
    // Listed from the top right with the lowest-left bar last, so finding (40, 40) first in the
    // placed column proves the bars were reordered.
    for (const sys::Point2d& p : std::vector<sys::Point2d>{{360, 560}, {40, 560}, {360, 40}, {40, 40}})
        detail->AddItem(std::make_unique<DianJin_Base>(static_cast<float>(p.x), static_cast<float>(p.y), false,
                                                       sys::GradeDiameter(3, 25)));
    request.mode = PlacementMode::kByList;
    request.detail = kz1;
    for (const bool high : {true, false}) {
        SCOPED_TRACE(high);
        request.firstHighStub = high;
        // Dropping the column of the pass before makes the first added entry the one placed in
        // this pass.
        tx.added.clear();
        // The second pass places 5000 away, well clear of the 400 wide spot used by the first.
        editor.points = {{high ? 0.0 : 5000.0, 0, 0}};
        EXPECT_EQ(Run(), 1);
        ASSERT_EQ(tx.added.size(), 1U);
        const auto* column = dynamic_cast<const CZhuGouJian*>(tx.added[0].get());
        ASSERT_NE(column, nullptr);
        ASSERT_EQ(column->sectionBarDots.size(), 4U);
        EXPECT_EQ(column->sectionBarDots[0].Position(), sys::Point2d(40, 40)) << "walked from the lowest-left";
        // The request decides the stub of the first bar only; the next bar in the walk gets the
        // opposite, so both settings must flip the pair.
        EXPECT_EQ(column->sectionBarDots[0].IsHighStub(), high);
        EXPECT_EQ(column->sectionBarDots[1].IsHighStub(), !high);
    }
}

} // namespace
} // namespace pellimor
