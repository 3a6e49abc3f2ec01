// The detail canvas: a detail's items as shapes and back, its queries and its title.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/detail/da_yang.h"
#include "plugins/pellimor/detail_editor/bian_kuang_tu_y.h"
#include "plugins/pellimor/detail_editor/da_yang_quick.h"
#include "plugins/pellimor/detail_editor/da_yang_shapes.h"
#include "plugins/pellimor/detail_editor/dian_jin_tu_y.h"
#include "plugins/pellimor/detail_editor/gu_jin_tu_y.h"
#include "plugins/pellimor/detail_editor/yin_xian_bz_tu_y.h"
#include "plugins/pellimor/detail_editor/zhu_wai_kang_bz.h"

namespace pellimor {
namespace {

// Checks the round trip between a detail's item list and the shapes on the editor canvas, then the
// canvas's bar summary text and an undoable removal. Small builders make an outline, a closed hoop
// and bar dots; the tests put them into a drawing or straight onto a canvas. LoadDaYangShapes and
// SaveShapesToDaYang carry them across, and Types flattens the canvas into type codes so that
// content and order are compared in one step. The tests share no state, since each builds its own
// drawing and canvas.
std::unique_ptr<BianKuang_Base> Rectangle(double x0, double y0, double x1, double y1) {
    const sys::PolyVertex v[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    auto outline = std::make_unique<BianKuang_Base>(v, 4);
    // With an offset of 40, a 600 by 400 outline has its bar line from (40, 40) to (560, 360), the
    // same corners the hoop and the four corner dots use.
    outline->OffsetEdges(40);
    return outline;
}

std::unique_ptr<GuJin_Base> Hoop(const sys::RebarAltDenseSpacingSpec& spec) {
    // The first point is repeated as the fifth to close the loop.
    const sys::PolyVertex p[] = {{40, 40}, {560, 40}, {560, 360}, {40, 360}, {40, 40}};
    return std::make_unique<GuJin_Base>(p, 5, spec, 3, 3, nullptr);
}

// Positions are narrowed to float. The tests use whole numbers, which float holds exactly, so they
// can compare positions without a tolerance.
std::unique_ptr<DianJin_Base> Dot(double x, double y, int grade = 3, int diameter = 20) {
    return std::make_unique<DianJin_Base>(static_cast<float>(x), static_cast<float>(y), true,
                                          sys::GradeDiameter(grade, diameter));
}

std::vector<int> Types(const DaYang_Quick& canvas) {
    std::vector<int> types;
    // The cast result is used unchecked, so every shape on the canvas must derive from
    // Parent_Shapedata.
    for (auto it = canvas.ShapesBegin(); it.NotEqual(canvas.ShapesEnd()); it.Next())
        types.push_back(dynamic_cast<Parent_Shapedata*>(it.Shape())->ItemType());
    return types;
}

TEST(DetailCanvas, ADetailLoadsAsItsItemsThenTwoChainsAndSavesBackInOrder) {
    DaYang drawing;
    // The two numbers are read back separately below: Spacing() gives the 100 and NormalSpacing()
    // the 200.
    drawing.stirrupSpec = sys::RebarAltDenseSpacingSpec::FromText(L"C10@100/200");
    drawing.AddItem(Rectangle(0, 0, 600, 400));
    // The default specification makes this a stirrup that follows the drawing's notation, which
    // the last save relies on.
    drawing.AddItem(Hoop(sys::RebarAltDenseSpacingSpec()));
    const double xs[] = {40, 560, 560, 40}, ys[] = {40, 40, 360, 360};
    for (int i = 0; i < 4; ++i)
        drawing.AddItem(Dot(xs[i], ys[i]));

    DaYang_Quick canvas;
    LoadDaYangShapes(canvas, &drawing);
    // Code 0 is the outline, 1 the hoop, 2 a dot and 7 a dimension chain, which loading adds
    // although the detail has no such item.
    EXPECT_EQ(Types(canvas), (std::vector<int>{0, 1, 2, 2, 2, 2, 7, 7}));
    ASSERT_NE(canvas.HorizontalChain(), nullptr);
    ASSERT_NE(canvas.VerticalChain(), nullptr);
    EXPECT_NE(canvas.HorizontalChain(), canvas.VerticalChain());
    std::vector<ZhuWaiKangBZ*> chains;
    // Shapes that are not chains give null here but still take a slot, so an index in this list is
    // the position on the canvas.
    for (auto it = canvas.ShapesBegin(); it.NotEqual(canvas.ShapesEnd()); it.Next())
        chains.push_back(dynamic_cast<ZhuWaiKangBZ*>(it.Shape()));
    ASSERT_EQ(chains.size(), 8u);
    EXPECT_EQ(chains[6], canvas.HorizontalChain()) << "the horizontal chain first";
    EXPECT_EQ(chains[7], canvas.VerticalChain());
    EXPECT_EQ(canvas.stirrupSpec.Spacing(), 100);
    for (auto it = canvas.ShapesBegin(); it.NotEqual(canvas.ShapesEnd()); it.Next())
        EXPECT_EQ(dynamic_cast<Parent_Shapedata*>(it.Shape())->ownerDrawing, &canvas);

    // Saved as loaded: the six items in their order, without the chains.
    DaYang same;
    SaveShapesToDaYang(canvas, &same, false);
    ASSERT_EQ(same.ItemCount(), 6u);
    for (std::uint32_t i = 0; i < 6; ++i)
        EXPECT_EQ(same.ItemAt(i)->TypeCode(), i < 2 ? static_cast<int>(i) : 2) << i;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(static_cast<DianJin_Base*>(same.ItemAt(2 + i))->Position().x, xs[i]) << i;
        EXPECT_EQ(static_cast<DianJin_Base*>(same.ItemAt(2 + i))->Position().y, ys[i]) << i;
    }

    // A dot the user adds comes after the loaded ones.
    auto added = std::make_unique<DianJin_TuY>(*Dot(300, 40));
    // A shape added by hand needs the owner that loading sets on its own shapes. After release()
    // the canvas holds the only pointer to it.
    added->ownerDrawing = &canvas;
    canvas.AddShape(added.release());

    DaYang saved;
    SaveShapesToDaYang(canvas, &saved, false);
    ASSERT_EQ(saved.ItemCount(), 7u);
    const int codes[] = {0, 1, 2, 2, 2, 2, 2};
    for (std::uint32_t i = 0; i < 7; ++i)
        EXPECT_EQ(saved.ItemAt(i)->TypeCode(), codes[i]) << i;
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(static_cast<DianJin_Base*>(saved.ItemAt(2 + i))->Position().x, xs[i]);
    EXPECT_EQ(static_cast<DianJin_Base*>(saved.ItemAt(6))->Position().x, 300);
    // The stirrup that follows the drawing is stored with the drawing's notation.
    EXPECT_EQ(static_cast<GuJin_Base*>(saved.ItemAt(1))->GetSpec().NormalSpacing(), 200);
    // Outside the anchored shaped-node mode the drawing's notation is not taken over.
    EXPECT_EQ(saved.stirrupSpec.Spacing(), 0);
}

TEST(DetailCanvas, ANullDetailLeavesAnEmptyCanvasWithoutChains) {
    DaYang drawing;
    drawing.AddItem(Rectangle(0, 0, 600, 400));
    DaYang_Quick canvas;
    LoadDaYangShapes(canvas, &drawing);
    // The outline and its two chains: the load of null that follows has something to clear.
    ASSERT_EQ(Types(canvas).size(), 3u);
    LoadDaYangShapes(canvas, nullptr);
    EXPECT_TRUE(Types(canvas).empty());
    EXPECT_EQ(canvas.HorizontalChain(), nullptr);
    sys::Bound2d box;
    canvas.FrameBounds(box);
    EXPECT_TRUE(box.IsEmpty());
    SaveShapesToDaYang(canvas, nullptr, true); // nothing to do, no crash
}

TEST(DetailCanvas, TheAnchoredNodeModeHandsTheNotationToTheDrawingAndPlacingMovesAColumnOnly) {
    DaYang drawing;
    drawing.AddItem(Rectangle(100, 50, 700, 450));
    DaYang_Quick canvas;
    LoadDaYangShapes(canvas, &drawing);
    // Set after loading, because loading brings the drawing's own notation to the canvas.
    canvas.stirrupSpec = sys::RebarAltDenseSpacingSpec::FromText(L"C8@150");

    DaYang column;
    // The true argument asks for placing: the outline's first corner moves from x = 100 to 0. The
    // 150 stays behind because the canvas is not yet in the anchored mode.
    SaveShapesToDaYang(canvas, &column, true);
    EXPECT_EQ(column.stirrupSpec.Spacing(), 0);
    EXPECT_EQ(column.FirstOutline()->Vertex(0).vertex.point.x, 0);

    // Only the mode differs from the save before, so the 150 that now arrives is due to it alone.
    canvas.mode = kAnchoredShapedNodeDetail;
    DaYang node;
    SaveShapesToDaYang(canvas, &node, true);
    EXPECT_EQ(node.stirrupSpec.Spacing(), 150);
}

TEST(DetailCanvas, TheTitleListsEachBarTypeWithItsCountLargerFirst) {
    DaYang_Quick canvas;
    // Starts non-empty to show that a canvas without bars clears the text instead of leaving or
    // extending it.
    std::wstring text = L"old";
    canvas.BarSummaryText(text);
    EXPECT_EQ(text, L"");
    // All dots lie on the same point; they must still be counted one by one.
    auto add = [&](int grade, int diameter) {
        auto dot = std::make_unique<DianJin_TuY>(*Dot(0, 0, grade, diameter));
        dot->ownerDrawing = &canvas;
        canvas.AddShape(dot.release());
    };
    // The smaller diameter goes in first and in the larger number, so neither insertion order nor
    // count would put 25 at the front.
    for (int i = 0; i < 8; ++i)
        add(3, 20);
    for (int i = 0; i < 4; ++i)
        add(3, 25);
    add(2, 20);
    // The expected text is built with the same formatter, so the test does not depend on how a
    // grade is written.
    wchar_t c25[8] = {}, c20[8] = {}, b20[8] = {};
    sys::GradeDiameter(3, 25).Format(c25, false);
    sys::GradeDiameter(3, 20).Format(c20, false);
    sys::GradeDiameter(2, 20).Format(b20, false);
    canvas.BarSummaryText(text);
    // Four of 25, then eight and one of 20: equal diameters of different grades stay separate
    // entries, here grade 3 before grade 2.
    EXPECT_EQ(text, L"4" + std::wstring(c25) + L"+8" + c20 + L"+1" + b20);
}

TEST(DetailCanvas, RemovingAnAnnotationUnlinksItFromItsStirrups) {
    DaYang drawing;
    drawing.AddItem(Hoop(sys::RebarAltDenseSpacingSpec()));
    drawing.AddItem(std::make_unique<BiaoZhu_Base>());
    DaYang_Quick canvas;
    LoadDaYangShapes(canvas, &drawing);
    std::vector<GuJin_TuY*> stirrups;
    canvas.CollectStirrups(stirrups);
    std::vector<YinXianBZ_TuY*> annotations;
    canvas.CollectAnnotations(annotations);
    ASSERT_EQ(stirrups.size(), 1u);
    ASSERT_EQ(annotations.size(), 1u);
    // The link is a plain pointer set by hand; if the removal left it, the stirrup would refer to
    // a shape no longer on the canvas.
    stirrups[0]->linkedAnnotation = annotations[0];
    // The removal must lie between BeginRecord and EndRecord for Undo to take it back.
    canvas.BeginRecord();
    canvas.RemoveShapeUnlinked(annotations[0]);
    canvas.EndRecord();
    EXPECT_EQ(stirrups[0]->linkedAnnotation, nullptr);
    annotations.clear();
    canvas.CollectAnnotations(annotations);
    EXPECT_TRUE(annotations.empty());
    // The removal is one undo step that brings the annotation back.
    EXPECT_TRUE(canvas.Undo());
    canvas.CollectAnnotations(annotations);
    EXPECT_EQ(annotations.size(), 1u);
}

} // namespace
} // namespace pellimor
