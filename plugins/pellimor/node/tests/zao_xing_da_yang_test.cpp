// The shaped node's detail drawing: its defaults, bar-count mode and its record.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/node/zao_xing_da_yang.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace pellimor {
namespace {

// The buffer is zero-filled and has the capacity the type asks for, so the text comes back as an
// ordinary wide string that the tests can compare.
std::wstring Notation(const sys::RebarAltDenseSpacingSpec& spec) {
    wchar_t text[sys::RebarAltDenseSpacingSpec::kFormatCapacity] = {};
    spec.Format(text, true);
    return text;
}

// With x0 < x1 and y0 < y1 the vertices run counter-clockwise from the lower left corner.
std::unique_ptr<BianKuang_Base> Rectangle(double x0, double y0, double x1, double y1) {
    const sys::PolyVertex v[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    return std::make_unique<BianKuang_Base>(v, 4);
}

// The reading drawing first gets a different offset and name, so the defaults found afterwards
// must come from the record and not from its constructor. Tell equal to Size shows that Read
// consumes the record to its last byte.
TEST(NodeDetail, NewDrawingReadsBackWithItsDefaults) {
    ZaoXingDaYang drawing;
    sys::MemoryStream stream;
    drawing.Write(stream);
    stream.Seek(0);
    ZaoXingDaYang back;
    back.pathOffset = 7;
    back.name = L"other";
    back.Read(stream);
    EXPECT_EQ(stream.Tell(), stream.Size());
    EXPECT_EQ(back.name, L"ZX1");
    EXPECT_EQ(Notation(back.stirrupSpec), L"C8@200");
    EXPECT_EQ(back.pathOffset, 20);
    EXPECT_EQ(back.ItemCount(), 0u);
}

TEST(NodeDetail, OffsetAndItemsRoundTrip) {
    ZaoXingDaYang drawing;
    drawing.pathOffset = 40;
    drawing.name = L"单侧牛腿";
    ASSERT_TRUE(drawing.AddItem(Rectangle(-300, -500, 0, 0)));
    sys::MemoryStream stream;
    drawing.Write(stream);
    stream.Seek(0);
    // The first byte is the record's version. Reading it moves the stream on, hence the second
    // Seek(0) before the real read.
    EXPECT_EQ(stream.ReadByte(), 3);
    stream.Seek(0);
    ZaoXingDaYang back;
    back.Read(stream);
    EXPECT_EQ(back.pathOffset, 40);
    EXPECT_EQ(back.name, L"单侧牛腿");
    ASSERT_EQ(back.outlines.size(), 1u);
}

// A version 2 record is the version byte followed directly by the base part, with no offset, so
// the reader keeps the 20 it was constructed with.
TEST(NodeDetail, OlderRecordKeepsTheOffsetAndNewerIsRefusedUntouched) {
    ZaoXingDaYang source;
    source.name = L"old";
    sys::MemoryStream v2;
    v2.WriteByte(2);
    // The qualified call writes the base class's part alone; a virtual call would put a whole
    // version 3 record behind the hand-written byte.
    source.DaYang::Write(v2);
    v2.Seek(0);
    ZaoXingDaYang back;
    back.Read(v2);
    EXPECT_EQ(back.pathOffset, 20);
    EXPECT_EQ(back.name, L"old");

    sys::MemoryStream v4;
    v4.WriteByte(4);
    v4.WriteVarInt(99);
    source.DaYang::Write(v4);
    v4.Seek(0);
    ZaoXingDaYang refused;
    refused.name = L"kept";
    // The refusal is thrown as a plain const char*. Name and offset must still hold their old
    // values, so the version has to be checked before any field is assigned.
    EXPECT_THROW(refused.Read(v4), const char*);
    EXPECT_EQ(refused.pathOffset, 20);
    EXPECT_EQ(refused.name, L"kept");
}

// Cloning into an existing drawing replaces its items instead of appending: two outlines in the
// target and one in the source leave one. The form without an argument makes a new drawing with
// the same content.
TEST(NodeDetail, CloneReplacesTheTargetsItems) {
    ZaoXingDaYang source;
    source.pathOffset = 35;
    source.name = L"A";
    ASSERT_TRUE(source.AddItem(Rectangle(0, 0, 300, 400)));
    ZaoXingDaYang target;
    ASSERT_TRUE(target.AddItem(Rectangle(0, 0, 10, 10)));
    ASSERT_TRUE(target.AddItem(Rectangle(0, 0, 20, 20)));
    source.Clone(target);
    EXPECT_EQ(target.outlines.size(), 1u);
    EXPECT_EQ(target.pathOffset, 35);
    EXPECT_EQ(target.name, L"A");
    std::unique_ptr<ZaoXingDaYang> fresh = source.Clone();
    EXPECT_EQ(fresh->outlines.size(), 1u);
    EXPECT_EQ(fresh->pathOffset, 35);
}

// The cases fit one rule: a normal spacing other than 0 decides, otherwise the first spacing does,
// and the deciding number means a bar count from 2 to 19. So 200/19 counts and 200/20 does not,
// 5/0 counts through its 5, and 200/1 does not although its normal spacing is set.
TEST(NodeDetail, BarCountModeByNormalSpacing) {
    struct Case {
        int spacing;
        int normal;
        bool counts;
    } const cases[] = {
        {200, 2, true}, {200, 19, true}, {200, 20, false}, {200, 0, false}, {5, 0, true}, {1, 0, false}, {200, 1, false},
    };
    for (const Case& c : cases) {
        ZaoXingDaYang drawing;
        drawing.stirrupSpec.SetSpacings(c.spacing, c.normal);
        EXPECT_EQ(drawing.UsesBarCounts(), c.counts) << c.spacing << "/" << c.normal;
    }
    ZaoXingDaYang plain;
    EXPECT_FALSE(plain.UsesBarCounts());
}

TEST(NodeDetail, PlacingMovesTheOutlineBoxToTheOrigin) {
    // A section wider at its top: the lowest vertices are (-100, -200) and (100, -200), the
    // smallest x of all is -150. The box form moves outlines, stirrups and bar dots by
    // (150, 200): the lowest-left vertex (-100, -200) becomes (50, 0) and starts the outline,
    // the bar at (-50, -150) goes to (100, 50); the annotation at (0, 0) stays.
    ZaoXingDaYang drawing;
    const sys::PolyVertex v[] = {{100, 200}, {-150, 200}, {-100, -200}, {100, -200}};
    drawing.AddItem(std::make_unique<BianKuang_Base>(v, 4));
    drawing.AddItem(std::make_unique<DianJin_Base>(-50, -150, false, sys::GradeDiameter(3, 20)));
    auto note = std::make_unique<BiaoZhu_Base>();
    note->SetAnchor({0, 0});
    drawing.AddItem(std::move(note));
    DaYang& base = drawing;
    base.PlaceByOutline();
    // The vertices keep their cyclic order from the new start: (-100, -200), (100, -200), (100,
    // 200), (-150, 200). Vertex 2 is therefore (100, 200) moved by (150, 200), which gives (250,
    // 400).
    const BianKuang_Base& outline = *drawing.FirstOutline();
    EXPECT_DOUBLE_EQ(outline.Vertex(0).vertex.point.x, 50);
    EXPECT_DOUBLE_EQ(outline.Vertex(0).vertex.point.y, 0);
    EXPECT_DOUBLE_EQ(outline.Vertex(2).vertex.point.x, 250);
    EXPECT_DOUBLE_EQ(outline.Vertex(2).vertex.point.y, 400);
    std::vector<DianJin_Base*> dots;
    drawing.GetBarDots(dots);
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_DOUBLE_EQ(dots[0]->Position().x, 100);
    EXPECT_DOUBLE_EQ(dots[0]->Position().y, 50);
    std::vector<BiaoZhu_Base*> notes;
    drawing.GetAnnotations(notes);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_DOUBLE_EQ(notes[0]->Anchor().x, 0);
}

} // namespace
} // namespace pellimor
