// Sketches painted through the GDI+ composite, compared with their golden images.
#include <gtest/gtest.h>

#include <vector>

#include "tolvek/ui/draw/gdi_plus_helper.h"
#include "tolvek/ui/sketch/draw_rebar_sketch.h"
#include "tolvek/ui/sketch/gdi_composite.h"
#include "tolvek/ui/sketch/tests/sketch_builder.h"
#include "tolvek/ui/sketch/tests/sketch_test_support.h"

namespace {

using namespace sketchtest;
using ui::SketchVertex;

// Paints a group of sketches into one bitmap, cell by cell, and hands the result to ExpectGolden
// under the image's name. The tests differ only in their vertices and decimals; PaintCells does
// the drawing for both. The cell size sets the bitmap size as well as the grid offsets, so a
// change to it alters both images.
constexpr int kCellWidth = 200;
constexpr int kCellHeight = 110;

// Each sketch in its own cell of a 3-column grid, as a table draws its shape column.
void PaintCells(Gdiplus::Bitmap& bitmap, std::vector<std::vector<SketchVertex>>& sketches,
                const Gdiplus::Font* font, int decimals) {
    // The helper lives only inside this function, so it is gone before the caller compares the
    // bitmap.
    ui::GdiPlusHelper g(&bitmap);
    g.Clear(0xFFFFFFFF);
    for (std::size_t i = 0; i < sketches.size(); ++i) {
        // Index 4 lands in column 1, row 1, at (200, 110). The caller must make the bitmap tall
        // enough: its two rows hold six sketches.
        const float x = static_cast<float>(i % 3) * kCellWidth;
        const float y = static_cast<float>(i / 3) * kCellHeight;
        g.SetPen(0xC0C0C0, 1);
        // The frame runs from 0.5 to 199.5 across the cell, so neighbouring frames do not share an
        // edge.
        g.DrawRectangle(x + 0.5f, y + 0.5f, kCellWidth - 1, kCellHeight - 1);
        // Saved before the shift and restored after the sketch; otherwise the offsets would add up
        // from cell to cell.
        const Gdiplus::GraphicsState state = g.SaveState();
        g.Translate(x, y + 5);
        ui::SketchContext::GDI_Composite composite(&g, 0);
        sys::DrawRebarSketch(&composite, 0, 2.0f, font, sketches[i].data(),
                             static_cast<int>(sketches[i].size()), decimals, 0);
        g.RestoreState(state);
    }
}

TEST(SketchGolden, FiveBarShapes) {
    TestFont font;
    ASSERT_NE(font.Get(), nullptr);
    std::vector<std::vector<SketchVertex>> sketches = {Straight(), LWithHook(), U(), Stirrup(), LappedRing()};
    Gdiplus::Bitmap bitmap(3 * kCellWidth, 2 * kCellHeight, Gdiplus::PixelFormat32bppARGB);
    PaintCells(bitmap, sketches, font.Get(), 0);
    ExpectGolden(bitmap, "five_shapes");
}

// Arcs with a joint, end and joint symbols, an angle figure, labels, a range, a count, a
// spiral and a welded ring, with one decimal.
TEST(SketchGolden, ArcsJointsSymbolsAndSpirals) {
    TestFont font;
    ASSERT_NE(font.Get(), nullptr);
    // The shift binds tighter than the bitwise or: bit 0 marks the joint and the joint type starts
    // at bit 12.
    std::vector<SketchVertex> arc = {V(20, 80, 1200, EndFlags(ui::kEndCoupler)), V(60, 80, 3000),
                                     V(120, 50, 3000, 1 | ui::kJointButtWeld << 12),
                                     V(180, 80, 0, EndFlags(ui::kEndHook180))};
    // Curves only the piece that starts at vertex 1, from (60, 80) to (120, 50).
    arc[1].bulge = 0.4f;
    SetLabel(&arc[2], L"W");
    std::vector<SketchVertex> bent = {V(20, 30, 6005, EndFlags(ui::kEndStraightThread)),
                                      V(100, 30, 4000, 0x80 | KindFlags(2), 135),
                                      V(160, 90, 1500, 1 | KindFlags(1) | ui::kJointCoupler << 12),
                                      V(180, 90, 0, EndFlags(ui::kEndReverseThread))};
    // What value2 means depends on the kind: with kind 2 it is the upper end of the range 4000 to
    // 4500, with kind 1 below it is a count, 1500 taken twice.
    bent[1].value2 = 4500;
    bent[2].value2 = 2;
    SetLabel(&bent[0], L"起");
    std::vector<SketchVertex> joints = {
        V(10, 50, 1000, EndFlags(ui::kEndMechanical)), V(0, 0, 1000, 1 | ui::kJointLap << 12),
        V(0, 0, 1000, 1 | ui::kJointSingleWeld << 12), V(0, 0, 1000, 1 | ui::kJointColdSleeve << 12),
        V(190, 50, 0, EndFlags(ui::kEndButtWeld))};
    std::vector<SketchVertex> upright = {V(60, 10, 500, 0x200), V(60, 90, 900),
                                         V(140, 90, 500, 0x200 | 0x100),
                                         V(140, 10, 0, EndFlags(ui::kEndReverseCoupler))};
    // The last argument of Ring tells the two apart: 1 gives a spiral of 5 turns with pitch 900, 0
    // a welded ring with lap 250.
    std::vector<std::vector<SketchVertex>> sketches = {
        arc, bent, joints, upright, {Ring(200, 60, 160, 5, 900, 1)}, {Ring(200, 100, 300, 250, 0, 0)}};
    Gdiplus::Bitmap bitmap(3 * kCellWidth, 2 * kCellHeight, Gdiplus::PixelFormat32bppARGB);
    PaintCells(bitmap, sketches, font.Get(), 1);
    ExpectGolden(bitmap, "details");
}

} // namespace
