// Placing door members from details: the picks give start and end, swapped unless a turn key
// came before the end; each member is stored on the current floor in its own transaction in
// member coordinates; by name, a picked text that names no detail is reported whole, and the
// preview stands the section at the start, mirrored, a lintel's upside down.
#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/common/tests/null_editor.h"
#include "plugins/pellimor/common/tests/in_place_transaction.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/detail/data_list_ex.h"
#include "plugins/pellimor/renfang/cmen_kan_gou_jian.h"
#include "plugins/pellimor/renfang/cmen_liang_gou_jian.h"
#include "plugins/pellimor/renfang/door_member_placement.h"
#include "plugins/pellimor/renfang/ren_fang_da_yang.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/prompt/prompt_cad_entity_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace pellimor {
namespace {

// Keeps the outline vertices the preview draws, in plan.
class OutlineSink final : public drawtest::RecordingSink {
public:
    // Stores the corners after the current matrix, so the tests see where the section lands. The
    // list is cleared first and therefore holds the last polyline drawn; bulges are dropped.
    void DrawBulgePolyline(const sys::PolyVertex* v, int count, double, bool) override {
        drawn.clear();
        for (int i = 0; i < count; ++i) drawn.push_back(current.TransformPoint3d({v[i].point.x, v[i].point.y, 0}));
    }
    std::vector<sys::Point3d> drawn;
};

// Answers the prompts from scripts and records them; a picked point with a preview draws it
// once there, as the view does while the cursor moves.
class DoorEditor final : public korvath::testing::NullEditor {
public:
    // Notes the prompt before it answers, so a prompt that is then cancelled is recorded too. The
    // preview is drawn just for status 1, a picked point; keys, typed text and cancels leave the
    // last drawing in place.
    sys::PromptPointResult& GetPoint(sys::PromptPointResult& out, const wchar_t* prompt, sys::DrawJig* jig) override {
        prompts.emplace_back(prompt);
        out = Next(points);
        if (jig != nullptr && out.Status() == 1) {
            sys::JigCursor cursor;
            out.GetPoint(cursor.point);
            jig->Draw(cursor, &preview);
        }
        return out;
    }
    // The filter is ignored, so entities of other types reach the command, which has to sort them
    // out itself.
    sys::PromptCadEntityResult& GetCadEntity(sys::PromptCadEntityResult& out, const wchar_t* prompt,
                                             sys::CadEntityFilter) override {
        prompts.emplace_back(prompt);
        return out = Next(items);
    }
    void SetStandardView(int n) override { views.push_back(n); }

    // These helpers queue one answer each, told apart by status: 1 for a pick, 2 for typed text, 3
    // for a key, and a default-built result for a cancel.
    void Pick(double x, double y) { points.emplace_back(1, nullptr, 0, sys::Point3d(x, y, 0), sys::Point2d()); }
    void Key(int code) { points.emplace_back(3, nullptr, code, sys::Point3d(), sys::Point2d()); }
    void Type(const wchar_t* text) { points.emplace_back(2, text, 0, sys::Point3d(), sys::Point2d()); }
    void Cancel() { points.emplace_back(); }
    // The queued result holds a bare pointer, so the entity must live until the command has run.
    void PickItem(sys::CadEntity* item) { items.emplace_back(1, nullptr, 0, sys::Matrix44(), sys::Point3d(), item); }

    std::deque<sys::PromptPointResult> points;
    std::deque<sys::PromptCadEntityResult> items;
    std::vector<std::wstring> prompts;
    std::vector<int> views;
    OutlineSink preview;

private:
    // An empty queue gives a default result, the same answer as a cancel. A script that runs out
    // therefore ends the command instead of leaving it asking for ever.
    template <typename R> static R Next(std::deque<R>& queue) {
        if (queue.empty()) return R();
        R r = queue.front();
        queue.pop_front();
        return r;
    }
};

// Makes a detail with a box 400 wide and as high as asked. The dot stays at height 350 whatever
// the box's height, so a box 300 high has its dot above it.
std::unique_ptr<RenFangDaYang> Detail(const wchar_t* name, std::uint16_t kind, double height) {
    auto d = std::make_unique<RenFangDaYang>();
    d->name = name;
    d->kind = kind;
    const sys::PolyVertex v[] = {{0, 0}, {400, 0}, {400, height}, {0, height}};
    d->AddItem(std::make_unique<BianKuang_Base>(v, 4));
    d->AddItem(std::make_unique<DianJin_Base>(100, 350, false, sys::GradeDiameter(3, 25)));
    return d;
}

// Opens a project whose current floor is the test's own and routes its transaction and prompts to
// the doubles. The project must be declared before the transaction, because the transaction is
// built from the project's database and members are initialised in the order of their declaration.
class DoorPlacement : public ::testing::Test {
protected:
    DoorPlacement() : project(L"/tmp"), tx(project.document.database) {
        project.document.database.Store(kFloor, &floor);
        project.document.database.buildings[0]->floors = {kFloor};
        project.document.database.currentFloor = kFloor;
        project.document.database.transaction = &tx;
        project.document.editor = &editor;
    }
    // Lists what the transaction has received, oldest first. The pointers are borrowed from it,
    // and the cast is unchecked, so it holds as long as the commands add nothing but door members.
    std::vector<const CRenFangGouJian*> Placed() const {
        std::vector<const CRenFangGouJian*> members;
        for (const auto& object : tx.added) members.push_back(static_cast<const CRenFangGouJian*>(object.get()));
        return members;
    }
    static constexpr std::uint64_t kFloor = 0x441;
    testing::OpenProject project;
    testing::ProjectFloor floor;
    testing::InPlaceTransaction tx;
    DoorEditor editor;
};

// One command places two members. The first keeps the mirror and so stores its picks swapped; the
// second turns the mirror off before its end pick and stores them as picked.
TEST_F(DoorPlacement, TwoPicksPlaceASillWithItsEndsSwappedUntilATurnKeyCame) {
    const auto detail = Detail(L"矩形_门槛", RenFangDaYang::kSillKind, 500);
    editor.Pick(0, 0);
    editor.Pick(2000, 0);
    editor.Pick(0, 1000);
    editor.Key(13); // another key only asks again
    editor.Key(37); // left arrow turns the mirror off
    editor.Pick(2000, 1000);
    // Cancelling at a start point closes the command, which then returns the number of members it
    // stored.
    editor.Cancel();
    EXPECT_EQ(PlaceRenFangMember(false, detail.get(), nullptr), 2);
    // The view is set once for the command, not again for the second member.
    EXPECT_EQ(editor.views, std::vector<int>{0});
    // The second member asks for its end three times: once at first, then again after each of the
    // two keys.
    EXPECT_EQ(editor.prompts, (std::vector<std::wstring>{L"指定起点", L"指定终点", L"指定起点", L"指定终点",
                                                         L"指定终点", L"指定终点", L"指定起点"}));
    EXPECT_EQ(tx.commits, 2) << "a transaction for each member";
    const auto members = Placed();
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(floor.appended, 2) << "each on the current floor";
    ASSERT_TRUE(members[0]->IsKindOf(&CMenKanGouJian::ClassDesc));
    EXPECT_EQ(members[0]->fields.start, sys::Point2d(2000, 0)) << "mirrored: the picks swapped";
    EXPECT_EQ(members[0]->fields.end, sys::Point2d(0, 0));
    EXPECT_EQ(members[1]->fields.start, sys::Point2d(0, 1000));
    EXPECT_EQ(members[1]->fields.end, sys::Point2d(2000, 1000));
    EXPECT_EQ(members[0]->fields.name, L"矩形_门槛");
    // In member coordinates: cut at the slab's top, the dot 200 lower; no support under it.
    EXPECT_NEAR(members[0]->fields.outline.Vertex(1).vertex.point.y, 300, 1e-9);
    EXPECT_DOUBLE_EQ(members[0]->fields.barDots[0].Position().y, 150);
    EXPECT_EQ(members[0]->fields.elevationOffset, 0);
}

// The member's points are picks: a typed text, "x,y" too, answers 0, the member is discarded and
// the command ends, at the start as at the end. Nothing is said.
TEST_F(DoorPlacement, ATypedTextDiscardsTheMemberAndEndsTheCommand) {
    const auto detail = Detail(L"矩形_门槛", RenFangDaYang::kSillKind, 500);
    editor.Type(L"0,0");
    EXPECT_EQ(PlaceRenFangMember(false, detail.get(), nullptr), 0);
    EXPECT_EQ(editor.prompts, (std::vector<std::wstring>{L"指定起点"}));
    editor.prompts.clear();
    // The second run gets past the start, so the text now meets the prompt for the end.
    editor.Pick(0, 0);
    editor.Type(L"2000,0");
    EXPECT_EQ(PlaceRenFangMember(false, detail.get(), nullptr), 0);
    EXPECT_EQ(editor.prompts, (std::vector<std::wstring>{L"指定起点", L"指定终点"}));
    EXPECT_TRUE(Placed().empty());
    EXPECT_EQ(tx.commits, 0);
    const std::vector<std::wstring>& shown = project.app.prompts;
    EXPECT_EQ(
        std::count_if(shown.begin(), shown.end(),
                      [](const std::wstring& line) { return line.find(L"不是坐标") != std::wstring::npos; }),
        0);
}

// A turn key has its meaning while the end is being asked for. At the start it ends the command
// with 0, even though the same key is accepted one prompt later.
TEST_F(DoorPlacement, AKeyAtTheStartEndsAndALintelComesFromAnyOtherKind) {
    const auto detail = Detail(L"RF", RenFangDaYang::kNoKind, 300);
    editor.Key(37);
    EXPECT_EQ(PlaceRenFangMember(false, detail.get(), nullptr), 0);
    EXPECT_TRUE(tx.added.empty());
    editor.Pick(0, 0);
    editor.Pick(1000, 0);
    editor.Cancel();
    // The detail has no kind, and anything that is not a sill is placed as a lintel.
    EXPECT_EQ(PlaceRenFangMember(false, detail.get(), nullptr), 1);
    ASSERT_EQ(Placed().size(), 1u);
    EXPECT_TRUE(Placed()[0]->IsKindOf(&CMenLiangGouJian::ClassDesc));
    // The box is 300 high and a lintel is lowered by its own height, so its top goes from 300 to
    // 0.
    EXPECT_NEAR(Placed()[0]->fields.outline.Vertex(2).vertex.point.y, 0, 1e-9) << "its top at 0";
    editor.Pick(0, 0);
    editor.Cancel();
    // The result counts this call alone: it is 0, although the member of the earlier call is still
    // there.
    EXPECT_EQ(PlaceRenFangMember(false, detail.get(), nullptr), 0) << "a cancelled end stores nothing";
    EXPECT_EQ(Placed().size(), 1u);
}

// Runs four name picks through one command: a line, a name in no detail, a name with a trailing
// space, and finally one that matches.
TEST_F(DoorPlacement, ByNameANameNotFoundIsShownWholeAndOtherPicksAreIgnored) {
    DataListEx list;
    list.Add(std::make_unique<DataBase_DaYang>(Detail(L"悬活门_门梁", RenFangDaYang::kLintelKind, 300)));
    list.Add(std::make_unique<DataBase_DaYang>(Detail(L"矩形_门槛", RenFangDaYang::kSillKind, 500)));
    // The lookup holds the list by reference, so the list must outlive every command that uses it.
    const RenFangDetailLookup lookup = [&](const std::wstring& name) { return FindRenFangDetailByName(&list, name); };
    // Sixty characters, long enough to show that the message does not shorten the name.
    const std::wstring longName(60, L'门');
    sys::CadLine line({0, 0}, {1, 1});
    sys::CadText unknown(longName.c_str(), -1, {0, 0}, 300, 0, 1, 0);
    // Differs from a stored name just by the space at its end. It must fail, since names are
    // compared exactly and not trimmed.
    sys::CadText wrongCase(L"矩形_门槛 ", -1, {0, 0}, 300, 0, 1, 0);
    sys::CadText known(L"矩形_门槛", -1, {0, 0}, 300, 0, 1, 0);
    editor.PickItem(&line);
    editor.PickItem(&unknown);
    editor.PickItem(&wrongCase);
    editor.PickItem(&known);
    editor.Pick(0, 0);
    editor.Pick(2000, 0);
    editor.Cancel();
    EXPECT_EQ(PlaceRenFangMember(true, nullptr, lookup), 1);
    ASSERT_EQ(project.app.messages.size(), 2u) << "the line is passed over silently";
    EXPECT_EQ(project.app.messages[0].text, L"没有找到名称为" + longName + L"的人防大样");
    EXPECT_EQ(project.app.messages[0].caption, L"放置失败");
    EXPECT_EQ(editor.prompts.front(), L"选择人防名称");
    ASSERT_EQ(Placed().size(), 1u);
    EXPECT_TRUE(Placed()[0]->IsKindOf(&CMenKanGouJian::ClassDesc));
    // Without a list the lookup finds nothing and returns null.
    EXPECT_EQ(FindRenFangDetailByName(nullptr, L"矩形_门槛"), nullptr);
    // Cancelling the name pick ends the command.
    EXPECT_EQ(PlaceRenFangMember(true, nullptr, lookup), 0);
}

// Here d is (1, 0), n is (0, 1) and w is 400. Without mirrors the corner (0, 0) lands at (0, -200)
// and (400, 500) at (-500, 200), which is the second case. The mirror changes the sign across the
// axis. Upside down, y becomes 500 - y, so the first corner moves to (-500, -200).
TEST_F(DoorPlacement, ThePreviewStandsTheSectionAtTheStartMirroredAndALintelsUpsideDown) {
    // A section point (x, y) lands at start + (x - w/2) n - y d without the mirrors.
    struct Case {
        // A key of 0 means that no key is pressed, so the mirror stays on.
        std::uint16_t kind;
        int key;
        sys::Point3d first, third;
    } cases[] = {
        {RenFangDaYang::kSillKind, 0, {0, 200, 0}, {-500, -200, 0}},   // mirrored across the width
        {RenFangDaYang::kSillKind, 39, {0, -200, 0}, {-500, 200, 0}},  // turned back
        {RenFangDaYang::kLintelKind, 39, {-500, -200, 0}, {0, 200, 0}}, // upside down
    };
    for (const Case& c : cases) {
        const auto detail = Detail(L"D", c.kind, 500);
        editor.Pick(0, 0);
        if (c.key != 0) editor.Key(c.key);
        editor.Pick(2000, 0);
        editor.Cancel();
        PlaceRenFangMember(false, detail.get(), nullptr);
        // Guards the indexes below. Corners 0 and 2 lie diagonally opposite, so together they show
        // both a mirrored width and a turned height.
        ASSERT_EQ(editor.preview.drawn.size(), 4u);
        EXPECT_NEAR(editor.preview.drawn[0].x, c.first.x, 1e-6) << c.kind << " " << c.key;
        EXPECT_NEAR(editor.preview.drawn[0].y, c.first.y, 1e-6) << c.kind << " " << c.key;
        EXPECT_NEAR(editor.preview.drawn[2].x, c.third.x, 1e-6) << c.kind << " " << c.key;
        EXPECT_NEAR(editor.preview.drawn[2].y, c.third.y, 1e-6) << c.kind << " " << c.key;
    }
}

} // namespace
} // namespace pellimor
