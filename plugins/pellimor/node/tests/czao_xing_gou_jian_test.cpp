// The shaped node member: taking a library detail's section, giving it back, its plan
// polygons and the status colour after a read.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/detail/data_base_da_yang.h"
#include "plugins/pellimor/node/czao_xing_gou_jian.h"
#include "plugins/pellimor/node/czao_xing_sp_jin.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "plugins/pellimor/node/zao_xing_da_yang.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/stream/file_stream.h"

namespace pellimor {
namespace {

// A detail with a 300 by 500 rectangle and one labelled bar dot. A normalSpacing of 0 gives a node
// in spacing mode, 4 one in bar-count mode; the tests use it to choose between them.
std::unique_ptr<ZaoXingDaYang> Detail(int normalSpacing) {
    auto holder = std::make_unique<ZaoXingDaYang>();
    ZaoXingDaYang& d = *holder;
    d.name = L"矩形";
    d.pathOffset = 35;
    d.stirrupSpec.SetSpacings(200, normalSpacing);
    // Counterclockwise from the origin, so the section's x range is 0 to 300 and the body lies
    // wholly to the left of the path.
    const sys::PolyVertex v[] = {{0, 0}, {300, 0}, {300, 500}, {0, 500}};
    d.AddItem(std::make_unique<BianKuang_Base>(v, 4));
    d.AddItem(std::make_unique<DianJin_Base>(40.0f, 40.0f, true, sys::GradeDiameter::FromText(L"C20")));
    d.barDots.back()->SetLabel(L"15d");
    return holder;
}

TEST(NodeMember, FromDetailTakesTheSectionAndTheCountNotationOnlyInCountMode) {
    const auto spaced = Detail(0);
    auto node = CZaoXingGouJian::FromDetail(*spaced);
    EXPECT_EQ(node->fields.name, L"矩形");
    EXPECT_EQ(node->fields.pathOffset, 35);
    EXPECT_EQ(node->fields.outline.VertexCount(), 4);
    EXPECT_TRUE(node->fields.outline.Edges().empty());
    ASSERT_EQ(node->fields.barDots.size(), 1u);
    // The detail's own spacing is 200, so 0 shows that nothing was carried over.
    EXPECT_EQ(node->fields.notation.Spacing(), 0) << "its own notation stays";
    EXPECT_FALSE(node->UsesBarCounts());

    const auto counted = Detail(4);
    // Loads into a node that already holds a section, which is how adding instead of replacing
    // would show up as two bar dots.
    node->LoadFromDetail(*counted);
    EXPECT_TRUE(node->UsesBarCounts());
    EXPECT_EQ(node->fields.barDots.size(), 1u) << "replaced, not added";
}

TEST(NodeMember, ToDetailDropsTheBarFormulas) {
    // The detail is a temporary and is gone after this statement, so the node must own all it took
    // for the checks below to hold.
    auto node = CZaoXingGouJian::FromDetail(*Detail(0));
    const std::unique_ptr<DataBase_DaYang> entry = node->ToDetail();
    const auto& detail = static_cast<const ZaoXingDaYang&>(*entry->drawing);
    EXPECT_EQ(detail.name, L"矩形");
    EXPECT_EQ(detail.pathOffset, 35);
    ASSERT_EQ(detail.outlines.size(), 1u);
    EXPECT_FALSE(detail.outlines[0]->Edges().empty()) << "edges rebuilt at the path offset";
    ASSERT_EQ(detail.barDots.size(), 1u);
    // Detail gave this dot the label 15d.
    EXPECT_TRUE(detail.barDots[0]->Label().empty());
    wchar_t text[sys::RebarAltDenseSpacingSpec::kFormatCapacity] = {};
    detail.stirrupSpec.Format(text, true);
    EXPECT_STREQ(text, L"C8@200");
}

TEST(NodeMember, PlanPolygonsAndTheirBox) {
    auto node = CZaoXingGouJian::FromDetail(*Detail(0));
    node->fields.path = {{0, 0}, {1000, 0}, {1000, 1000}};
    // Starts with one empty polygon: the size of 2 below holds only if the call replaces the list
    // and does not append to it.
    std::vector<std::vector<sys::PolyVertex>> polygons = {{}};
    ASSERT_TRUE(node->GetProperty(4, &polygons));
    ASSERT_EQ(polygons.size(), 2u);
    // The first piece's far side runs along y = 300 and the second's along x = 700, since 300 to
    // the left of upward travel at x = 1000 is 700. The mitre puts both ends at (700, 300).
    EXPECT_EQ(polygons[0][2].point.x, 700.0);
    EXPECT_EQ(polygons[0][2].point.y, 300.0);
    sys::Bound2d box;
    ASSERT_TRUE(node->GetProperty(2, &box));
    EXPECT_EQ(box.max.x, 1000.0);
    // The second piece reaches y = 1000, so a box up to 300 matches the first polygon alone.
    EXPECT_EQ(box.max.y, 300.0);
    // A property number the node does not answer gives false.
    EXPECT_FALSE(node->GetProperty(7, &box));
}

TEST(NodeMember, RecordRoundTripAndStatusColour) {
    auto node = CZaoXingGouJian::FromDetail(*Detail(0));
    node->fields.path = {{0, 0}, {1000, 0}};
    node->fields.barIds = {5};
    sys::FileStream s;
    node->Write(&s);
    // Writing leaves the stream at its end, so it is wound back before the read.
    s.Seek(0);
    CZaoXingGouJian back;
    back.Read(&s);
    EXPECT_EQ(back.fields.name, L"矩形");
    EXPECT_EQ(back.fields.path.size(), 2u);
    // The colour word 0 of a new node reads back as computed, for it has bars.
    EXPECT_EQ(back.GetColor().Rgb(), sys::Color::FromRgb(80, 127, 128).Rgb());
    std::wstring label;
    back.GetLabel(&label);
    EXPECT_EQ(label, L" 矩形");
    // The result tells whether the state changed, so setting the same state again gives false.
    EXPECT_TRUE(back.SetLocked(true));
    EXPECT_FALSE(back.SetLocked(true));
}

TEST(NodeMember, CloneAndEquality) {
    auto node = CZaoXingGouJian::FromDetail(*Detail(0));
    node->fields.path = {sys::PolyVertex(sys::Point2d(0, 0), 0.25f), sys::PolyVertex(1000, 0)};
    node->fields.barIds = {5, 6};
    node->fields.number = L"ZX-3";
    node->fields.elevationOffset = -150;
    // With null, Clone makes a new object that the caller owns; with an object, as further down,
    // it fills that one.
    std::unique_ptr<sys::HandledObject> copy(node->Clone(nullptr));
    ASSERT_NE(copy, nullptr);
    const auto& c = static_cast<const CZaoXingGouJian&>(*copy);
    EXPECT_EQ(c.fields.path.size(), 2u);
    EXPECT_EQ(c.fields.path[0].bulge, 0.25f);
    EXPECT_EQ(c.fields.barIds, node->fields.barIds);
    EXPECT_EQ(c.fields.number, L"ZX-3");
    EXPECT_EQ(c.fields.barDots.size(), node->fields.barDots.size());
    EXPECT_TRUE(c.IsEqual(node.get()));
    EXPECT_TRUE(node->IsEqual(node.get()));
    EXPECT_FALSE(node->IsEqual(nullptr));

    CZaoXingGouJian other;
    node->Clone(&other);
    // Each case below changes one field and clones again before the next, so a failure points to
    // that field alone.
    other.fields.path[1].point.x = 1001;
    EXPECT_FALSE(other.IsEqual(node.get()));
    node->Clone(&other);
    other.fields.locked = true;
    EXPECT_FALSE(other.IsEqual(node.get()));
    node->Clone(&other);
    other.fields.elevationOffset = 0;
    EXPECT_FALSE(other.IsEqual(node.get()));
    // The outline by its bulges and to the last bit of its coordinates.
    ASSERT_GT(node->fields.outline.VertexCount(), 0);
    node->Clone(&other);
    other.fields.outline.Vertex(0).vertex.bulge = 0.5f;
    EXPECT_FALSE(other.IsEqual(node.get()));
    node->Clone(&other);
    // A shift of 1e-9 must already count, so a comparison with a tolerance would fail here.
    other.fields.outline.Vertex(0).vertex.point.x += 1e-9;
    EXPECT_FALSE(other.IsEqual(node.get()));

    CZaoXing_SpJin bar;
    // A target of another class makes Clone throw a string, while IsEqual simply answers false.
    EXPECT_THROW(node->Clone(&bar), const char*);
    EXPECT_FALSE(bar.IsEqual(node.get()));
}

TEST(NodeMember, TransformMovesThePathAndAMirrorReversesIt) {
    CZaoXingGouJian node;
    // The bulge on vertex 0 belongs to the piece from vertex 0 to 1; the second piece is straight.
    node.fields.path = {sys::PolyVertex(sys::Point2d(0, 0), 0.5f), sys::PolyVertex(sys::Point2d(1000, 0), 0.0f),
                        sys::PolyVertex(1000, 1000)};
    node.fields.barIds = {7};
    node.TransformBy(sys::Matrix44::Translation(100, 200, 0));
    ASSERT_EQ(node.fields.path.size(), 3u);
    EXPECT_EQ(node.fields.path[0].point, sys::Point2d(100, 200));
    EXPECT_EQ(node.fields.path[0].bulge, 0.5f);
    EXPECT_EQ(node.fields.path[2].point, sys::Point2d(1100, 1200));
    EXPECT_TRUE(node.fields.barIds.empty()) << "a moved node loses its bars";
    EXPECT_EQ(node.GetColor().Rgb(), CZaoXingGouJian::kNotComputedColour.Rgb());

    // Mirrored in x = 0: the arc piece, now last, keeps its bulge on the vertex that starts it.
    node.TransformBy(sys::Matrix44::Scaling(-1, 1, 1));
    ASSERT_EQ(node.fields.path.size(), 3u);
    // Mirroring gives (-100, 200), (-1100, 200), (-1100, 1200), and the order is then reversed. A
    // mirror swaps left and right, so without the reversal the section, measured to the left of
    // travel, would land on the wrong side.
    EXPECT_EQ(node.fields.path[0].point, sys::Point2d(-1100, 1200));
    EXPECT_EQ(node.fields.path[1].point, sys::Point2d(-1100, 200));
    EXPECT_EQ(node.fields.path[2].point, sys::Point2d(-100, 200));
    EXPECT_EQ(node.fields.path[0].bulge, 0.0f);
    // The mirror negates the bulge and the reversal negates it again, so it stays 0.5. It moves to
    // index 1 because the arc now starts at (-1100, 200).
    EXPECT_EQ(node.fields.path[1].bulge, 0.5f);
    EXPECT_EQ(node.fields.path[2].bulge, 0.0f);
}

} // namespace
} // namespace pellimor
