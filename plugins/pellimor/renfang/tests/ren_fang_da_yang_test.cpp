// The door detail drawing: the record a new one writes, a newer version refused untouched, a
// clone that takes kind and items but keeps its own diagonals, and the move to the origin.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/renfang/ren_fang_da_yang.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace pellimor {
namespace {

// Takes the whole buffer from Data() to Size(), whatever the stream position, so a record can be
// compared straight after writing without a Seek.
std::vector<std::uint8_t> Bytes(const sys::MemoryStream& stream) {
    return std::vector<std::uint8_t>(stream.Data(), stream.Data() + stream.Size());
}

std::unique_ptr<BianKuang_Base> Polygon(std::vector<sys::PolyVertex> v) {
    return std::make_unique<BianKuang_Base>(v.data(), static_cast<int>(v.size()));
}

// Pins the byte layout, then reads a lintel back. The last four head bytes are the diagonal
// length, low byte first: 4C 04 00 00 is 0x044C = 1100, and the 0x10 before them is the diameter
// 16. These are the defaults that the clone test meets again.
TEST(DoorDetail, ANewDetailWritesItsKindAndDiagonalsBeforeTheDrawing) {
    RenFangDaYang detail;
    sys::MemoryStream stream;
    detail.Write(stream);
    const std::vector<std::uint8_t> bytes = Bytes(stream);
    const std::vector<std::uint8_t> head = {0x02, 0x00, 0x00, 0x02, 0x00, 0x03, 0x10, 0x4C, 0x04, 0x00, 0x00};
    ASSERT_GT(bytes.size(), head.size());
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 11), head);
    sys::MemoryStream drawing;
    // The qualified call skips the override and writes the base drawing alone, which gives the
    // expected bytes from offset 11 on.
    detail.DaYang::Write(drawing);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 11, bytes.end()), Bytes(drawing)) << "then the drawing";

    RenFangDaYang lintel;
    lintel.kind = RenFangDaYang::kLintelKind;
    lintel.diagonalSpec = sys::RebarCountSpec::FromText(L"3C20");
    lintel.diagonalLength = 1500;
    lintel.name = L"悬活门_门梁";
    lintel.AddItem(Polygon({{0, 0}, {400, 0}, {400, 300}, {0, 300}}));
    sys::MemoryStream record;
    lintel.Write(record);
    record.Seek(0);
    RenFangDaYang back;
    back.Read(record);
    // Reading must end exactly at the end of the record. Bytes left over, or taken in excess,
    // would put whatever follows in a longer stream out of step.
    EXPECT_EQ(record.Tell(), record.Size());
    EXPECT_EQ(back.kind, 2);
    EXPECT_EQ(back.diagonalSpec.count, 3);
    EXPECT_EQ(back.diagonalSpec.diameterByte, 20);
    EXPECT_EQ(back.diagonalLength, 1500);
    EXPECT_EQ(back.name, L"悬活门_门梁");
    EXPECT_EQ(back.outlines.size(), 1u);
}

TEST(DoorDetail, ANewerVersionGivesErrAndLeavesTheDetailAlone) {
    RenFangDaYang source;
    source.kind = RenFangDaYang::kSillKind;
    sys::MemoryStream stream;
    source.Write(stream);
    std::vector<std::uint8_t> bytes = Bytes(stream);
    // The first byte is the version. A new detail writes 2, so 3 stands for a record from a later
    // program.
    bytes[0] = 3;
    sys::MemoryStream newer;
    newer.Write(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    newer.Seek(0);
    RenFangDaYang target;
    target.name = L"kept";
    // The exception is a plain const char*, so a handler for std::exception would not catch it.
    EXPECT_THROW(target.Read(newer), const char*);
    EXPECT_EQ(target.name, L"kept");
    // The source was a sill, so a Read that stored the kind before checking the version would show
    // up here.
    EXPECT_EQ(target.kind, 0);

    // Cut short inside the drawing: the door fields stay as they were too.
    bytes[0] = 1;
    sys::MemoryStream cut;
    // Fourteen bytes are the 11 door bytes of the written record and 3 of its drawing. The failure
    // comes after the kind has been read, so Read has to hold the door fields back until the
    // drawing is in.
    cut.Write(bytes.data(), 14);
    cut.Seek(0);
    EXPECT_THROW(target.Read(cut), const char*);
    EXPECT_EQ(target.kind, 0);
}

TEST(DoorDetail, ACloneTakesKindNameAndItemsButNotTheDiagonals) {
    RenFangDaYang lintel;
    lintel.kind = RenFangDaYang::kLintelKind;
    lintel.diagonalSpec = sys::RebarCountSpec::FromText(L"2C20");
    lintel.diagonalLength = 1500;
    lintel.name = L"矩形_门梁";
    lintel.AddItem(Polygon({{0, 0}, {400, 0}, {400, 300}, {0, 300}}));
    const std::unique_ptr<RenFangDaYang> copy = lintel.Clone();
    EXPECT_EQ(copy->kind, 2);
    EXPECT_EQ(copy->name, L"矩形_门梁");
    EXPECT_EQ(copy->outlines.size(), 1u);
    EXPECT_NE(copy->outlines[0].get(), lintel.outlines[0].get()) << "a clone of the item";
    // Diameter 16 and length 1100 are a new detail's defaults, not the lintel's 20 and 1500.
    EXPECT_EQ(copy->diagonalSpec.diameterByte, 16);
    EXPECT_EQ(copy->diagonalLength, 1100);
    RenFangDaYang target;
    // 900 differs from both the default 1100 and the lintel's 1500, so the last check can tell a
    // kept value from a reset or a copied one.
    target.diagonalLength = 900;
    // Two items beforehand separate replacing from appending: replacing leaves 1 outline,
    // appending would leave 3.
    target.AddItem(Polygon({{0, 0}, {1, 0}, {1, 1}}));
    target.AddItem(Polygon({{0, 0}, {2, 0}, {2, 2}}));
    lintel.Clone(target);
    EXPECT_EQ(target.outlines.size(), 1u) << "its own items are replaced";
    EXPECT_EQ(target.diagonalLength, 900);
}

TEST(DoorDetail, PlaceByOutlineMovesTheSectionToTheOriginButNotTheAnnotations) {
    RenFangDaYang detail;
    // The lowest-left corner is the third vertex, (-100, -200). Placing shifts the section by
    // (100, 200) and makes that corner vertex 0; the direction round the outline stays, so the
    // next vertex is (100, -200), now at x = 200.
    detail.AddItem(Polygon({{100, 200}, {-100, 200}, {-100, -200}, {100, -200}}));
    const sys::PolyVertex hoop[] = {{-60, -160}, {60, -160}, {60, 160}, {-60, 160}, {-60, -160}};
    detail.AddItem(std::make_unique<GuJin_Base>(hoop, 5, sys::RebarAltDenseSpacingSpec::FromText(L"C10@100"), 3, 3,
                                                nullptr));
    detail.AddItem(std::make_unique<DianJin_Base>(-50, -150, false, sys::GradeDiameter(3, 20)));
    auto note = std::make_unique<BiaoZhu_Base>();
    note->SetAnchor({0, 0});
    detail.AddItem(std::move(note));
    detail.PlaceByOutline();
    const BianKuang_Base& outline = *detail.outlines[0];
    EXPECT_DOUBLE_EQ(outline.Vertex(0).vertex.point.x, 0) << "starting at the lowest-left vertex";
    EXPECT_DOUBLE_EQ(outline.Vertex(0).vertex.point.y, 0);
    EXPECT_DOUBLE_EQ(outline.Vertex(1).vertex.point.x, 200);
    // The stirrup and the bar dot take the outline's shift: -60 + 100 = 40 and -160 + 200 = 40
    // here, -50 + 100 = 50 and -150 + 200 = 50 for the dot.
    EXPECT_DOUBLE_EQ(detail.stirrups[0]->PathVertex(0).point.x, 40);
    EXPECT_DOUBLE_EQ(detail.stirrups[0]->PathVertex(0).point.y, 40);
    EXPECT_DOUBLE_EQ(detail.barDots[0]->Position().x, 50);
    EXPECT_DOUBLE_EQ(detail.barDots[0]->Position().y, 50);
    // Anchored at x = 0 before the move; had it been shifted with the section it would stand at
    // 100.
    EXPECT_DOUBLE_EQ(detail.annotations[0]->Anchor().x, 0);

    // The smallest x of all the vertices, not only of the lowest ones: a section wider at its
    // top starts its bounds at the origin too.
    RenFangDaYang wider;
    wider.AddItem(Polygon({{0, 0}, {400, 0}, {500, 300}, {-100, 300}}));
    wider.PlaceByOutline();
    // The smallest x is -100, at the last vertex, so the shift is 100. The lowest-left vertex goes
    // from 0 to 100 and the last one lands on 0.
    EXPECT_DOUBLE_EQ(wider.outlines[0]->Vertex(0).vertex.point.x, 100);
    EXPECT_DOUBLE_EQ(wider.outlines[0]->Vertex(3).vertex.point.x, 0);

    RenFangDaYang empty;
    empty.AddItem(std::make_unique<DianJin_Base>(-50, -150, false, sys::GradeDiameter(3, 20)));
    empty.PlaceByOutline();
    EXPECT_DOUBLE_EQ(empty.barDots[0]->Position().x, -50) << "nothing without an outline";
}

} // namespace
} // namespace pellimor
