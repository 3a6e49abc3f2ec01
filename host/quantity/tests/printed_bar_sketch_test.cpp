// Sketches of the printed rebar list: drawn at a place on a page surface, and measured for the
// height of their row.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "host/quantity/printed_bar_sketch.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "host/quantity/tests/fake_bar.h"
#include "tolvek/sys/rebar/zr_rebar_base.h"
#include "tolvek/ui/draw/gdi_plus_font.h"
#include "tolvek/ui/draw/gdi_plus_helper.h"

namespace {

using Vertex = sys::RebarShapeVertex;
using Describe = DescribeShapeFn;

Vertex At(float x, float y) {
    // The braces value-initialise the vertex, so the fields not set below hold no leftover memory.
    Vertex v{};
    v.x = x;
    v.y = y;
    return v;
}

// A ready shape from (10, top) down to (90, bottom), without value texts.
std::vector<Vertex> Slant(float top, float bottom) {
    return {At(10.0f, top), At(90.0f, bottom)};
}

Describe Ready(std::vector<Vertex> items) {
    // The list is captured by value because the returned function outlives the argument. The
    // pointer given to the visitor is good only as long as that function object lives.
    return [items](sys::ZrRebarBase::Perform* p) { p->FreeShape(items.data(), static_cast<int>(items.size()), 0, 2); };
}

// Tells whether pixel row y holds a dark pixel. The scan stays in x 20 to 79, well inside the 10
// to 90 that Slant covers, so line ends don't affect it. Red alone is enough to tell dark strokes
// from a white page.
bool DarkRow(Gdiplus::Bitmap& bitmap, int y) {
    for (int x = 20; x < 80; ++x) {
        Gdiplus::Color c;
        bitmap.GetPixel(x, y, &c);
        if (c.GetR() < 128) return true;
    }
    return false;
}

} // namespace

// A bar that is a tall bent shape as a whole and a straight piece in any one partition.
class PartlyStraightBar final : public sys::ZrRebarBase {
public:
    std::uint64_t OwnerId() const override { return 1; }
    void DescribeShape(Perform* p, int, int) const override {
        const std::vector<Vertex> items = Slant(10.0f, 83.4f);
        p->FreeShape(items.data(), static_cast<int>(items.size()), 0, 2);
    }
    void DescribeShapeIn(Perform* p, int width, int height, const sys::PartitionObj* partition) const override {
        // The choice rests on the pointer alone: null gives the whole bent shape, and any
        // partition gives the straight piece, whatever it has selected.
        if (partition)
            p->StraightBar(1200, 0, 0, 0);
        else
            DescribeShape(p, width, height);
    }
};

// A partition that puts each edge and point in number 1, the same number it reports as selected.
class OnePartition final : public sys::PartitionObj {
public:
    std::int32_t Selected() const override { return 1; }
    std::int32_t IndexOfEdge(const sys::PolyVertex*, const sys::Point2d*) const override { return 1; }
    std::int32_t IndexOfPoint(const sys::Point2d*) const override { return 1; }
};

TEST(PrintedBarSketch, AListPrintedForOnePartitionMeasuresTheBarsPieceThere) {
    const PartlyStraightBar bar;
    const OnePartition partition;
    // With no partition the whole shape counts: 83.4 - 10 = 73.4, rounded to 73, which exceeds the
    // given 40.
    EXPECT_EQ(MeasureBarSketchHeight(bar, nullptr, nullptr, 100, 40, 0.0f, nullptr, nullptr), 73);
    EXPECT_EQ(MeasureBarSketchHeight(bar, nullptr, nullptr, 100, 40, 0.0f, nullptr, nullptr, &partition), 40)
        << "the straight piece fits the cell";
}

// The expected height is the larger of the given cell height and the shape's rounded height, while
// stirrups and straight bars keep the given height. With 40 given, 73.4 yields 73 and 73.6 yields
// 74; with 100 given, 73.4 yields 100.
TEST(PrintedBarSketch, RowHeightIsTheMeasuredSketchUnlessAFixedFormFitsTheCell) {
    struct Case {
        const char* name;
        Describe describe;
        int given;
        int expected;
    };
    const Case cases[] = {
        {"a stirrup fits whatever it draws", [](sys::ZrRebarBase::Perform* p) { p->Stirrup(500, 300, 3, 3, 0); },
         40, 40},
        {"a straight bar fits", [](sys::ZrRebarBase::Perform* p) { p->StraightBar(3000, 0, 0, 0); }, 40, 40},
        {"a shape 73.4 high in a lower cell", Ready(Slant(10.0f, 83.4f)), 40, 73},
        {"a shape 73.6 high rounds up", Ready(Slant(10.0f, 83.6f)), 40, 74},
        {"a cell higher than the shape", Ready(Slant(10.0f, 83.4f)), 100, 100},
        // -10 to -83.4: the distance between its highest and lowest point, 73.4, not 83.4.
        {"a shape wholly at negative y is its own height", Ready(Slant(-83.4f, -10.0f)), 40, 73},
        {"nothing drawn", [](sys::ZrRebarBase::Perform*) {}, 0, 0},
    };
    for (const Case& c : cases) {
        const FakeBar bar(c.describe);
        EXPECT_EQ(MeasureBarSketchHeight(bar, nullptr, nullptr, 100, c.given, 0.0f, nullptr, nullptr), c.expected)
            << c.name;
    }
}

// The extent keeps the raw coordinates: 83.5 comes back as it is, neither rounded nor raised to
// the cell height of 40.
TEST(PrintedBarSketch, AddedRowExtentIsThatOfItsItems) {
    const std::vector<Vertex> items = Slant(10.0f, 83.5f);
    const SketchExtent e =
        MeasureAddedRowSketch(items.data(), static_cast<int>(items.size()), nullptr, nullptr, 100, 40, 0.0f,
                              nullptr, nullptr);
    EXPECT_FLOAT_EQ(e.minX, 10.0f);
    EXPECT_FLOAT_EQ(e.maxX, 90.0f);
    EXPECT_FLOAT_EQ(e.minY, 10.0f);
    EXPECT_FLOAT_EQ(e.maxY, 83.5f);
}

// Each sketch is drawn from its own cell's corner: the surface's origin comes back after every
// drawing, so the second sketch is not moved by the first one's offset.
TEST(PrintedBarSketch, SketchesAreDrawnAtTheirCellAndTheOriginComesBack) {
    std::unique_ptr<Gdiplus::Font> font(ui::CreateGdiPlusFont(L"宋体", 12, 0, Gdiplus::UnitPixel));
    Gdiplus::Bitmap bitmap(100, 200, Gdiplus::PixelFormat32bppARGB);
    {
        Gdiplus::Graphics clear(&bitmap);
        // A new ARGB bitmap is transparent black, whose red of 0 DarkRow would take for dark, so
        // the page must be painted opaque white first.
        clear.Clear(Gdiplus::Color(255, 255, 255, 255));
    }
    {
        // The inner scope destroys the helper before the pixel rows are read below.
        ui::GdiPlusHelper surface(&bitmap);
        const FakeBar bar(Ready(Slant(10.0f, 10.0f)));
        // Both ends of the slant are at y 10, so it is a level line; from a cell corner at 50 it
        // lands on row 60.
        DrawBarSketch(bar, &surface, font.get(), 0.0f, 50.0f, 100, 40, 0.0f, nullptr, nullptr);
        const std::vector<Vertex> items = Slant(10.0f, 10.0f);
        // From a corner at 120 the line lands on row 130. Had the first offset of 50 stayed on the
        // surface, it would land on row 180, which is why that row is checked too.
        DrawAddedRowSketch(items.data(), static_cast<int>(items.size()), &surface, font.get(), 0.0f, 120.0f, 100,
                           40, 0.0f, nullptr, nullptr);
    }
    EXPECT_FALSE(DarkRow(bitmap, 10)) << "nothing at the page's own origin";
    EXPECT_TRUE(DarkRow(bitmap, 60));
    EXPECT_TRUE(DarkRow(bitmap, 130));
    EXPECT_FALSE(DarkRow(bitmap, 180)) << "the second origin is not added to the first";
}
