// Placing shaped nodes from picked points (path nodes, bar-count nodes one after another, by
// a picked name), the drag previews, and "节点转弧" turning a piece into an arc and back.
#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/common/tests/null_editor.h"
#include "plugins/pellimor/common/tests/in_place_transaction.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/detail/bian_kuang_base.h"
#include "plugins/pellimor/node/czao_xing_gou_jian.h"
#include "plugins/pellimor/node/node_placement.h"
#include "plugins/pellimor/node/zao_xing_da_yang.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/prompt/prompt_cad_entity_result.h"
#include "tolvek/sys/prompt/prompt_entity_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace pellimor {
namespace {

// Answers the prompts from scripts and records them; a point prompt with a preview draws it
// once at the answer, as the view would while the cursor moves there.
class NodeEditor final : public korvath::testing::NullEditor {
public:
    // Each prompt takes the front of its own queue, so a test has to queue its answers in the
    // order in which the command asks.
    std::deque<sys::PromptPointResult> points;
    std::deque<sys::PromptEntityResult> entities;
    std::deque<sys::PromptCadEntityResult> items;
    std::vector<std::wstring> prompts;
    std::vector<int> views;
    // The first class name of the last entity prompt's filter, or empty if there was none.
    std::string filter;
    drawtest::RecordingSink preview;

    sys::PromptPointResult& GetPoint(sys::PromptPointResult& out, const wchar_t* prompt, sys::DrawJig* jig) override {
        prompts.emplace_back(prompt);
        out = Next(points);
        // Status 1 is a picked point, 2 a typed text and 3 a key. Only a pick moves the preview; a
        // typed text carries a point too, but it must not be drawn.
        if (jig != nullptr && out.Status() == 1) {
            sys::JigCursor cursor;
            out.GetPoint(cursor.point);
            jig->Draw(cursor, &preview);
        }
        return out;
    }
    sys::PromptEntityResult& GetEntity(sys::PromptEntityResult& out, const wchar_t* prompt,
                                       sys::PromptFilter f) override {
        prompts.emplace_back(prompt);
        filter = f != nullptr && f[0] != nullptr ? f[0] : "";
        return out = Next(entities);
    }
    sys::PromptCadEntityResult& GetCadEntity(sys::PromptCadEntityResult& out, const wchar_t* prompt,
                                             sys::CadEntityFilter) override {
        prompts.emplace_back(prompt);
        return out = Next(items);
    }
    void SetStandardView(int n) override { views.push_back(n); }

    void Pick(double x, double y) { points.emplace_back(1, nullptr, 0, sys::Point3d(x, y, 0), sys::Point2d()); }
    // A text typed with the cursor far off.
    void Type(const wchar_t* text) {
        // If a command took this point for a pick, -9000 would turn up in the path.
        points.emplace_back(2, text, 0, sys::Point3d(-9000, -9000, 0), sys::Point2d());
    }
    void Key() { points.emplace_back(3, nullptr, 13, sys::Point3d(), sys::Point2d()); }
    // A default result stands for the right click or cancel, the same as an exhausted queue gives.
    void Cancel() { points.emplace_back(); }
    void PickItem(sys::CadEntity* item) { items.emplace_back(1, nullptr, 0, sys::Matrix44(), sys::Point3d(), item); }

private:
    // An empty queue answers with a default result, that is a cancel, so a command that asks more
    // often than the script foresees comes to an end instead of looping.
    template <typename R> static R Next(std::deque<R>& queue) {
        if (queue.empty()) return R();
        R r = queue.front();
        queue.pop_front();
        return r;
    }
};

// The second spacing chooses the kind of node: 0 gives one placed along a path of picks, 4 one in
// bar-count mode, placed by two picks. The section is 300 wide and 500 high.
std::unique_ptr<ZaoXingDaYang> Detail(const wchar_t* name, int normalSpacing) {
    auto d = std::make_unique<ZaoXingDaYang>();
    d->name = name;
    d->stirrupSpec.SetSpacings(200, normalSpacing);
    const sys::PolyVertex v[] = {{0, 0}, {300, 0}, {300, 500}, {0, 500}};
    d->AddItem(std::make_unique<BianKuang_Base>(v, 4));
    return d;
}

class NodePlacement : public ::testing::Test {
protected:
    // tx is built from the project's database, so project has to be declared before it. The
    // document gets plain pointers to the transaction and the editor, both owned by the fixture;
    // the commands reach them through the open project.
    NodePlacement() : project(L"/tmp"), tx(project.document.database) {
        project.document.database.Store(kFloor, &floor);
        project.document.database.buildings[0]->floors = {kFloor};
        project.document.database.currentFloor = kFloor;
        project.document.database.transaction = &tx;
        project.document.editor = &editor;
    }
    // Goes through what the transaction has added since the test began, so a second command's
    // nodes come on top of the first's. The pointers stay owned by tx.
    std::vector<const CZaoXingGouJian*> Placed() const {
        std::vector<const CZaoXingGouJian*> nodes;
        for (const auto& object : tx.added)
            if (object->IsKindOf(&CZaoXingGouJian::ClassDesc)) nodes.push_back(static_cast<const CZaoXingGouJian*>(object.get()));
        return nodes;
    }
    static constexpr std::uint64_t kFloor = 0x321;
    testing::OpenProject project;
    testing::ProjectFloor floor;
    testing::InPlaceTransaction tx;
    NodeEditor editor;
};

TEST_F(NodePlacement, AStartThreeMorePointsAndARightClickGiveAFourVertexPath) {
    const auto detail = Detail(L"ZX1", 0);
    editor.Pick(0, 0);
    editor.Pick(1000, 0);
    // Between two picks, so that a key taken for an end or for a point would change the vertex
    // count.
    editor.Key(); // a key only asks again
    editor.Pick(1000, 1000);
    editor.Pick(0, 1000);
    editor.Cancel();
    EXPECT_EQ(PlaceNodeCommand(false, detail.get(), nullptr), 1);
    EXPECT_EQ(editor.views, std::vector<int>{0});
    const auto nodes = Placed();
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_EQ(floor.appended, 1) << "on the current floor";
    const std::vector<sys::PolyVertex>& path = nodes[0]->fields.path;
    // Four picks, four vertices: the extra vertex that follows the cursor during the preview must
    // be gone from the placed node.
    ASSERT_EQ(path.size(), 4u);
    EXPECT_EQ(path[3].point.x, 0.0);
    EXPECT_EQ(path[3].point.y, 1000.0);
    EXPECT_EQ(nodes[0]->fields.name, L"ZX1");
    EXPECT_EQ(tx.commits, 1);
    EXPECT_EQ(editor.prompts.front(), L"指定起点");
    EXPECT_EQ(editor.prompts[1], L"指定下一点");
    // The preview drew the node along the picks.
    EXPECT_FALSE(editor.preview.calls.empty());
}

// The node's points are picks: a typed text, "x,y" too, at the start ends the command, and after
// it counts as a cancel (a path of three points or more is still placed).
TEST_F(NodePlacement, ATypedTextIsACancel) {
    const auto detail = Detail(L"ZX1", 0);
    editor.Type(L"0,0");
    EXPECT_EQ(PlaceNodeCommand(false, detail.get(), nullptr), 0);
    EXPECT_TRUE(Placed().empty());
    EXPECT_EQ(editor.prompts.size(), 1u);

    // Starts the count afresh, so that the 4 prompts below are the three picks and the typed text.
    editor.prompts.clear();
    editor.Pick(0, 0);
    editor.Pick(1000, 0);
    editor.Pick(1000, 1000);
    editor.Type(L"2000,1000");
    EXPECT_EQ(PlaceNodeCommand(false, detail.get(), nullptr), 1);
    const auto nodes = Placed();
    ASSERT_EQ(nodes.size(), 1u);
    const std::vector<sys::PolyVertex>& path = nodes[0]->fields.path;
    ASSERT_EQ(path.size(), 3u);
    EXPECT_EQ(path[2].point, sys::Point2d(1000, 1000));
    EXPECT_EQ(editor.prompts.size(), 4u) << "no prompt after the typed text";
}

TEST_F(NodePlacement, ARightClickAfterTheStartPointGivesNothing) {
    const auto detail = Detail(L"ZX1", 0);
    editor.Pick(0, 0);
    editor.Cancel();
    EXPECT_EQ(PlaceNodeCommand(false, detail.get(), nullptr), 0);
    EXPECT_TRUE(Placed().empty());
    // Not even an empty transaction may be committed.
    EXPECT_EQ(tx.commits, 0);
}

TEST_F(NodePlacement, BarCountNodesArePlacedByTwoPicksUntilTwoLieTooClose) {
    const auto detail = Detail(L"牛腿", 4);
    editor.Pick(0, 0);
    // The second pick completes the node without a right click, and the command asks for the next
    // start point.
    editor.Pick(800, 0);
    editor.Pick(2000, 0);
    editor.Pick(2050, 0); // 50 mm apart: nothing, and the command ends
    editor.Pick(5000, 0);
    // Returns 1 because a node was placed, although the last pair gave none.
    EXPECT_EQ(PlaceNodeCommand(false, detail.get(), nullptr), 1);
    const auto nodes = Placed();
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_EQ(nodes[0]->fields.path.size(), 2u);
    EXPECT_TRUE(nodes[0]->UsesBarCounts());
    EXPECT_EQ(editor.prompts, (std::vector<std::wstring>{L"指定起点", L"指定下一点", L"指定起点", L"指定下一点"}));
    // The pick at 5000 is still in the queue, which shows that the command ended at the close pair
    // instead of asking for another start.
    EXPECT_EQ(editor.points.size(), 1u) << "not asked again";
}

TEST_F(NodePlacement, ByNameAPickedTextChoosesTheDetailAndAnUnknownNameIsShownWhole) {
    const auto detail = Detail(L"ZX1", 0);
    // Returns a borrowed pointer, and null for an unknown name; the detail stays with the test and
    // has to outlive the command.
    const NodeDetailLookup lookup = [&detail](const std::wstring& name) {
        return name == detail->name ? detail.get() : nullptr;
    };
    sys::CadLine line;
    // Sixty characters, long enough to show if the message cut the name off.
    const std::wstring longName(60, L'节');
    sys::CadText unknown(longName.c_str(), -1, sys::Point2d(), 300, 0, 1, 0);
    sys::CadText known(L"ZX1", -1, sys::Point2d(), 300, 0, 1, 0);
    editor.PickItem(&line); // passed over silently
    editor.PickItem(&unknown);
    editor.PickItem(&known);
    editor.Pick(0, 0);
    editor.Pick(1000, 0);
    editor.Cancel();
    EXPECT_EQ(PlaceNodeCommand(true, nullptr, lookup), 1);
    // One message for three picks: the line has no text to look up and is skipped without one, and
    // the known name needs none.
    ASSERT_EQ(project.app.messages.size(), 1u);
    EXPECT_EQ(project.app.messages[0].text, L"没有找到名称为" + longName + L"的节点");
    EXPECT_EQ(project.app.messages[0].caption, L"放置失败");
    // Line, unknown text and known text make three prompts. After the placement the name is not
    // asked for again.
    EXPECT_EQ(std::count(editor.prompts.begin(), editor.prompts.end(), L"选择节点名称"), 3);

    // A cancelled name pick ends the command.
    EXPECT_EQ(PlaceNodeCommand(true, nullptr, lookup), 0);
}

TEST_F(NodePlacement, ThePreviewFollowsTheCursorFromTheLastFixedPoint) {
    auto node = std::make_unique<CZaoXingGouJian>();
    // The jig works on the caller's node through the pointer, so its changes show in node->fields
    // below.
    CZXDaYang_Jig jig(node.get());
    sys::Point3d base;
    EXPECT_FALSE(jig.GetBasePoint(base));
    drawtest::RecordingSink sink;
    jig.Draw(sys::JigCursor{}, &sink);
    EXPECT_TRUE(sink.calls.empty()) << "nothing before the first point";
    // The first point gives two vertices: the fixed one and a second that follows the cursor. Each
    // further point fixes one more and keeps a loose one at the end.
    jig.AddPoint({100, 0});
    EXPECT_EQ(node->fields.path.size(), 2u);
    ASSERT_TRUE(jig.GetBasePoint(base));
    EXPECT_EQ(base.x, 100.0);
    jig.AddPoint({500, 0});
    ASSERT_EQ(node->fields.path.size(), 3u);
    // The base point is the last fixed vertex, not the loose one behind it.
    ASSERT_TRUE(jig.GetBasePoint(base));
    EXPECT_EQ(base.x, 500.0);
    sys::JigCursor cursor;
    cursor.point = sys::Point3d(500, 700, 0);
    // Drawing is not read-only: it writes the cursor into the loose last vertex of the node before
    // it draws.
    jig.Draw(cursor, &sink);
    EXPECT_EQ(node->fields.path.back().point.y, 700.0);
}

class NodeToArc : public NodePlacement {
protected:
    // Two straight pieces at a right angle. The section lies to the left of the path, so piece 0
    // covers y 0 to 300. The node is stored under kNode, the handle that the scripted picks
    // return.
    NodeToArc() {
        node.fields.path = {sys::PolyVertex(0, 0), sys::PolyVertex(1000, 0), sys::PolyVertex(1000, 1000)};
        const sys::PolyVertex v[] = {{0, 0}, {300, 0}, {300, 500}, {0, 500}};
        node.fields.outline = BianKuang_Base(v, 4);
        node.SetBlockHandle(kFloor);
        project.document.database.Store(kNode, &node);
    }
    // Picks the node inside piece 0, then the third point on the arc of the given sweep to
    // the right of the piece.
    void TurnPiece0(double sweepDegrees) {
        // In the middle of the band from y 0 to 300, so the pick finds piece 0 while that piece is
        // straight.
        editor.entities.emplace_back(1, nullptr, 0, sys::Point3d(500, 150, 0), kNode);
        // The bulge is tan(sweep / 4), and the arc's height is the bulge times half the chord,
        // here 500. For 85 degrees b is about 0.389, so the third point is about (500, -194).
        const double b = std::tan(sweepDegrees * std::numbers::pi / 180 / 4);
        editor.Pick(500, -b * 500);
        JieDianZhuanHu();
    }
    static constexpr std::uint64_t kNode = 0x640;
    CZaoXingGouJian node;
};

TEST_F(NodeToArc, ASweepOf85DegreesBecomesAQuarterCircleAnd70Stays) {
    TurnPiece0(85);
    EXPECT_EQ(editor.filter, "CZaoXingGouJian");
    EXPECT_EQ(editor.prompts, (std::vector<std::wstring>{L"选择需要转弧的节点段", L"指定弧度"}));
    // The picked 85 degrees are drawn to 90, whose bulge is tan(22.5 degrees), about 0.414. Only
    // the size is compared, not the direction of the arc.
    EXPECT_NEAR(std::fabs(node.fields.path[0].bulge), std::tan(std::numbers::pi / 8), 1e-6);
    EXPECT_EQ(node.fields.path[1].bulge, 0.0f) << "the other piece stays";
    EXPECT_EQ(tx.commits, 1);
    // The preview drew the band along the snapped arc, as wide as the section.
    const std::vector<drawtest::Call> bands = editor.preview.CallsOf("DrawArcBand2d");
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_NEAR(std::fabs(bands[0].args[0]), std::tan(std::numbers::pi / 8), 1e-6);
    // The band's width is that of the outline, 300.
    EXPECT_EQ(bands[0].args[1], 300.0);

    // Straight again before the second pick: the arc has moved the band at x 500 down to about
    // -207 to 93, and a pick at y 150 would miss it.
    node.fields.path[0].bulge = 0;
    TurnPiece0(70);
    EXPECT_NEAR(std::fabs(node.fields.path[0].bulge), std::tan(70 * std::numbers::pi / 180 / 4), 1e-6);
}

TEST_F(NodeToArc, ACancelledThirdPointStraightensAndAMissedPickChangesNothing) {
    // Bulge 0.5: the arc dips to (500, -250) about (500, 375); the section lies towards it.
    node.fields.path[0].bulge = 0.5f;
    // At x 500 the curved band reaches from y -250 to 50, so -100 is in its middle. A pick at y
    // 150, good for the straight piece, would find nothing here.
    editor.entities.emplace_back(1, nullptr, 0, sys::Point3d(500, -100, 0), kNode);
    editor.Cancel();
    JieDianZhuanHu();
    // Cancelling the third point is how a piece is turned back: the bulge goes to 0 and does not
    // keep its old value.
    EXPECT_EQ(node.fields.path[0].bulge, 0.0f);

    // Set again because the first half has just straightened the piece; otherwise an unchanged
    // node could not be told from a straightened one.
    node.fields.path[0].bulge = 0.5f;
    // The prompt returns the node's handle, but the point lies in neither piece, so there is
    // nothing to turn.
    editor.entities.emplace_back(1, nullptr, 0, sys::Point3d(5000, 5000, 0), kNode);
    // Queued only to be left over: the size 1 below proves that the command did not ask for it.
    editor.Pick(500, 100);
    JieDianZhuanHu();
    EXPECT_EQ(node.fields.path[0].bulge, 0.5f);
    EXPECT_EQ(editor.points.size(), 1u) << "no third point asked";
    // One commit from the cancelled turn and one from the missed pick.
    EXPECT_EQ(tx.commits, 2) << "committed unchanged";
}

} // namespace
} // namespace pellimor
