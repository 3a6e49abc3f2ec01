// The items of a section detail: their two records (the template file and the model
// stream), older versions, copies, comparisons and moves of the origin.
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/detail/bian_kuang_base.h"
#include "plugins/pellimor/detail/biao_zhu_base.h"
#include "plugins/pellimor/detail/can_zhao_line_base.h"
#include "plugins/pellimor/detail/ddx_base.h"
#include "plugins/pellimor/detail/dian_jin_base.h"
#include "plugins/pellimor/detail/gu_jin_base.h"
#include "plugins/pellimor/detail/jv_xing_base.h"
#include "tolvek/sys/stream/file_stream.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace pellimor {
namespace {

// Gives the text of a spec, so that checks can be written as notation such as C8@100/200. The
// zeroed buffer has the size the spec type names, and the returned string ends at the first null
// character.
std::wstring DetailItemsNotation(const sys::RebarAltDenseSpacingSpec& spec) {
    wchar_t text[sys::RebarAltDenseSpacingSpec::kFormatCapacity] = {};
    spec.Format(text, true);
    return text;
}

// Writes an item, rewinds and reads the record into a default-constructed item of the same type,
// which is returned for comparison. The size check is an EXPECT, because a fatal ASSERT cannot be
// used in a function that returns a value.
template <typename T> T RoundTrip(const T& item) {
    sys::MemoryStream stream;
    item.Write(stream);
    stream.Seek(0);
    T back;
    back.Read(stream);
    EXPECT_EQ(stream.Tell(), stream.Size()) << "the whole record is read";
    return back;
}

TEST(DetailItems, OutlineRecordsKeepVerticesMarksAndBulges) {
    const sys::PolyVertex v[] = {
        {sys::Point2d(0, 0), 0.0f}, {sys::Point2d(400, 0), 0.25f}, {400, 600}, {0, 600}};
    BianKuang_Base outline(v, 4);
    // Vertex 1 now has both a bulge and a mark, so a record that lost one of them or gave it to a
    // neighbour would differ.
    outline.Vertex(1).sideMark = 1;
    const BianKuang_Base back = RoundTrip(outline);
    EXPECT_TRUE(back.SameVertices(outline));
    // SameVertices does not look at side marks, so the mark needs a check of its own.
    EXPECT_EQ(back.Vertex(1).sideMark, 1);
    EXPECT_TRUE(back.Edges().empty()) << "the reader leaves the edges to the drawing";

    // Version 2 has no marks; written again it is version 3 with a mark after each vertex.
    sys::MemoryStream old;
    old.WriteByte(2);
    old.WriteInt16(2);
    // Two vertices of x, y and bulge: (10, 20) with bulge 0.5, then (30, 40) without one.
    for (const float f : {10.0f, 20.0f, 0.5f, 30.0f, 40.0f, 0.0f})
        old.WriteFloat(f);
    old.Seek(0);
    BianKuang_Base read;
    // The item starts with a marked vertex on purpose. A reader that appended would end with three
    // vertices, and one that reused the old entry would keep its mark of 1.
    read.Vertices().push_back({});
    read.Vertex(0).sideMark = 1;
    read.Read(old);
    ASSERT_EQ(read.VertexCount(), 2) << "the vertex list is replaced";
    EXPECT_EQ(read.Vertex(0).sideMark, 0);
    EXPECT_EQ(read.Vertex(0).vertex.bulge, 0.5f);
    sys::MemoryStream again;
    read.Write(again);
    // Version byte and 16-bit count, then three 4-byte floats and the mark byte for both vertices:
    // 3 + 2 * 13 = 29 bytes.
    EXPECT_EQ(again.Size(), 1u + 2 + 2 * 13);
    EXPECT_EQ(again.Data()[0], 3);
}

TEST(DetailItems, OutlineConstructorFloorsToWholeMillimetres) {
    // Rounding goes down, not towards zero: -0.2 becomes -1, where a cast to int would give 0.
    // 10.7 becomes 10 and 5.999 becomes 5; the bulge is no coordinate and keeps its fraction.
    const sys::PolyVertex v[] = {{sys::Point2d(10.7, -0.2), 0.5f}, {20.0, 5.999}};
    const BianKuang_Base outline(v, 2);
    EXPECT_EQ(outline.Vertex(0).vertex.point, sys::Point2d(10, -1));
    EXPECT_EQ(outline.Vertex(0).vertex.bulge, 0.5f);
    EXPECT_EQ(outline.Vertex(1).vertex.point, sys::Point2d(20, 5));
}

TEST(DetailItems, StirrupRecordsAndTheOlderNotation) {
    // A closed path repeats its first point as the last one, so four corners take five vertices.
    const sys::PolyVertex path[] = {{40, 40}, {560, 40}, {560, 560}, {40, 560}, {40, 40}};
    const std::vector<std::int32_t> wrapped{0, 3, 200};
    // The start hook is negative to show that its sign survives the record.
    GuJin_Base stirrup(path, 5, sys::RebarAltDenseSpacingSpec::FromText(L"C10/8@100/200"), -3, 4, &wrapped);
    stirrup.SetKind(2);
    const GuJin_Base back = RoundTrip(stirrup);
    EXPECT_TRUE(back.IsSame(stirrup));
    EXPECT_EQ(DetailItemsNotation(back.GetSpec()), L"C10/8@100/200");
    EXPECT_EQ(back.StartHook(), -3);
    EXPECT_EQ(back.WrappedBars(), wrapped);

    // Version 2: the 5-byte single-diameter notation, C8@100/200.
    sys::MemoryStream old;
    old.WriteByte(2);
    old.WriteInt16(2);
    for (const float f : {40.0f, 300.0f, 0.0f, 560.0f, 300.0f, 0.0f})
        old.WriteFloat(f);
    old.WriteByte(8);
    // The 3 that the notation shows as C sits above the low twelve bits, which hold the spacing
    // 100; the second spacing follows in a field of its own.
    old.WriteInt16((3 << 12) | 100);
    old.WriteInt16(200);
    old.WriteByte(3);
    old.WriteByte(3);
    old.WriteInt16(-1); // a negative count reads no wrapped bars
    old.Seek(0);
    GuJin_Base tie;
    tie.Read(old);
    EXPECT_EQ(DetailItemsNotation(tie.GetSpec()), L"C8@100/200");
    // The old form has one diameter, so the second must end as 0; otherwise the text would show a
    // pair such as C10/8.
    EXPECT_EQ(tie.GetSpec().secondDiameterByte, 0);
    EXPECT_EQ(tie.Kind(), 0);
    EXPECT_TRUE(tie.WrappedBars().empty());

    // Versions 0 and 1 carry no notation.
    sys::MemoryStream oldest;
    oldest.WriteByte(1);
    // An empty path, then directly the hooks 2 and 0 and an empty list of wrapped bars. A reader
    // that expected a notation here would swallow the hooks and run past the end.
    oldest.WriteInt16(0);
    oldest.WriteByte(2);
    oldest.WriteByte(0);
    oldest.WriteInt16(0);
    oldest.Seek(0);
    GuJin_Base bare;
    bare.Read(oldest);
    EXPECT_EQ(bare.GetSpec().word, 0);
    EXPECT_EQ(bare.StartHook(), 2);
}

TEST(DetailItems, BarDotAndAnnotationRecords) {
    DianJin_Base bar(35.5f, 40.25f, false, sys::GradeDiameter(3, 25));
    bar.SetLabel(L"角筋");
    const DianJin_Base back = RoundTrip(bar);
    EXPECT_TRUE(back.IsSame(bar));
    EXPECT_EQ(back.Label(), L"角筋");
    EXPECT_FALSE(back.IsHighStub());

    BiaoZhu_Base note;
    note.SetAnchor({100, 200});
    note.SetFirstVertex({0, 0});
    note.SetFirstVertex({5, 5}); // replaces the first point
    note.SetText(L"4C25 角部纵筋，另加 2C20 中部纵筋");
    BiaoZhu_Base backNote = RoundTrip(note);
    EXPECT_EQ(backNote.Text(), note.Text()) << "a text longer than 20 characters whole";
    ASSERT_EQ(backNote.Vertices().size(), 1u);
    EXPECT_EQ(backNote.Vertices()[0], sys::Point2d(5, 5));
    EXPECT_TRUE(backNote.IsSame(note));
    backNote.value1 = 1; // travels with copies, stored in no record
    // IsSame compares value1 as well. Since no record stores it, an annotation that has it set
    // differs from its own copy read back.
    EXPECT_FALSE(backNote.IsSame(note));

    // Version 2 of the annotation: one leader point, then the anchor.
    sys::MemoryStream old;
    old.WriteByte(2);
    for (const float f : {1.0f, 2.0f, 30.0f, 40.0f})
        old.WriteFloat(f);
    old.WriteWString(L"KZ1", 65001);
    old.Seek(0);
    BiaoZhu_Base v2;
    v2.Read(old);
    EXPECT_EQ(v2.Anchor(), sys::Point2d(30, 40));
    EXPECT_EQ(v2.Vertices()[0], sys::Point2d(1, 2));
    EXPECT_EQ(v2.Text(), L"KZ1");
}

TEST(DetailItems, OtherItemRecords) {
    DDX_Base polyline;
    // The first vertex has the bulge and the others have none, so a bulge that moved to another
    // vertex would be noticed.
    polyline.Vertices() = {{sys::Point2d(0, 0), 0.5f}, {100, 0}, {100, 50}};
    EXPECT_EQ(RoundTrip(polyline).Vertices()[0].bulge, 0.5f);
    EXPECT_EQ(RoundTrip(polyline).Vertices().size(), 3u);
    CanZhaoLine_Base line;
    line.start = {1, 2};
    line.end = {sys::Point2d(3, 4), 0.1f};
    // An exact comparison is right here: the bulge goes through the record as the same float, with
    // no rounding on the way.
    EXPECT_EQ(RoundTrip(line).end.bulge, 0.1f);
    EXPECT_EQ(RoundTrip(line).start.point, sys::Point2d(1, 2));
    JvXing_Base rectangle;
    rectangle.corners = {sys::PolyVertex(0, 0), sys::PolyVertex(10, 0), sys::PolyVertex(10, 5),
                         sys::PolyVertex(0, 5)};
    EXPECT_EQ(RoundTrip(rectangle).corners[2].point, sys::Point2d(10, 5));
}

TEST(DetailItems, OutlineListsAreTheSameWithinATenthOfAMillimetre) {
    using Lists = std::vector<std::vector<sys::Point2d>>;
    const Lists base{{{0, 0}, {600, 0}, {600, 400}}, {{100, 100}, {200, 100}}};
    // By hand: 0.09 mm along x is 0.0081 squared (within 0.01), 0.11 mm is 0.0121 (not).
    Lists near = base;
    // The changed point is the last one of the last outline, so a comparison that stopped early
    // would miss it.
    near[1][1].x += 0.09;
    Lists far = base;
    far[1][1].x += 0.11;
    Lists diagonal = base;
    // The squares of both offsets are added up before the limit is applied, so an offset on one
    // axis uses up room on the other.
    diagonal[0][2] = {600.07, 400.07}; // 0.0049 + 0.0049 = 0.0098
    Lists fewerOutlines{base[0]};
    Lists fewerPoints = base;
    fewerPoints[0].pop_back();
    const struct {
        const char* what;
        // The cases refer to the lists above and do not copy them, so those have to stay alive and
        // unchanged while the table is in use.
        const Lists& other;
        bool same;
    } cases[] = {{"equal", base, true},          {"0.09 apart", near, true},
                 {"0.11 apart", far, false},      {"0.07 apart on both axes", diagonal, true},
                 {"one outline less", fewerOutlines, false}, {"one point less", fewerPoints, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(SameOutlineLists(base, c.other), c.same) << c.what;
        // The swapped call matters when the sizes differ: a loop over the first argument alone
        // would find all points of the shorter list and call the two the same.
        EXPECT_EQ(SameOutlineLists(c.other, base), c.same) << c.what << ", swapped";
    }
    EXPECT_TRUE(SameOutlineLists(Lists{}, Lists{}));
}

TEST(DetailItems, NewerRecordsAndCutRecordsThrowErr) {
    const struct {
        std::unique_ptr<DY_Base> item;
        // The first version number the kind must refuse, one above the newest it reads: the
        // outline reads up to 3, the stirrup up to 4.
        int newer;
    } kinds[] = {{std::make_unique<BianKuang_Base>(), 4},   {std::make_unique<GuJin_Base>(), 5},
                 {std::make_unique<DianJin_Base>(), 4},     {std::make_unique<DDX_Base>(), 3},
                 {std::make_unique<CanZhaoLine_Base>(), 3}, {std::make_unique<JvXing_Base>(), 3},
                 {std::make_unique<BiaoZhu_Base>(), 4}};
    for (const auto& kind : kinds) {
        sys::MemoryStream newer;
        newer.WriteByte(kind.newer);
        newer.Seek(0);
        EXPECT_THROW(kind.item->Read(newer), const char*) << kind.item->TypeCode();
        sys::MemoryStream cut;
        // This is the newest version the kind accepts, with nothing behind it. The throw thus
        // comes from the missing data and not from the version check.
        cut.WriteByte(kind.newer - 1);
        cut.Seek(0);
        if (kind.item->TypeCode() != kAnnotationItem) { // an annotation of version 0-1 is the byte alone
            EXPECT_THROW(kind.item->Read(cut), const char*) << kind.item->TypeCode();
        }
    }
}

TEST(DetailItems, ModelStreamRecords) {
    const sys::PolyVertex v[] = {{sys::Point2d(0, 0), 0.5f}, {400, 0}, {400, 600}};
    BianKuang_Base outline(v, 3);
    outline.Vertex(2).sideMark = 1;
    // k is the number of floats stored per vertex: 2 for x and y, 3 with the bulge as well.
    for (const int k : {2, 3}) {
        sys::FileStream stream;
        outline.SaveToStream(stream, k);
        // Version and count take 3 bytes, a vertex 4 * k bytes and its mark: 3 + 3 * 9 = 30 for k
        // = 2 and 3 + 3 * 13 = 42 for k = 3.
        EXPECT_EQ(stream.Size(), 1u + 2 + 3 * (4u * static_cast<unsigned>(k) + 1));
        stream.Seek(0);
        BianKuang_Base back;
        // Loading must be given the k used for saving, because the size of a vertex depends on it.
        back.LoadFromStream(stream, k);
        // With k = 2 the bulge of 0.5 is lost and comes back as 0, while the side mark is kept
        // either way.
        EXPECT_EQ(back.Vertex(0).vertex.bulge, k == 3 ? 0.5f : 0.0f) << k;
        EXPECT_EQ(back.Vertex(2).sideMark, 1);
        EXPECT_EQ(back.Vertex(2).vertex.point, sys::Point2d(400, 600));
    }

    const sys::PolyVertex path[] = {{40, 300}, {560, 300}};
    const std::vector<std::int32_t> wrapped{1, 2};
    GuJin_Base tie(path, 2, sys::RebarAltDenseSpacingSpec::FromText(L"A6@200"), 4, -4, &wrapped);
    sys::FileStream stirrupStream;
    tie.SaveToStream(stirrupStream);
    // Offset 1 is right behind the version byte. The template record has the hooks after path and
    // notation, so the two layouts must not be mixed up.
    EXPECT_EQ(stirrupStream.Data()[1], 4) << "the hooks come before the path";
    stirrupStream.Seek(0);
    GuJin_Base backTie;
    backTie.LoadFromStream(stirrupStream);
    EXPECT_TRUE(backTie.IsSame(tie));

    DianJin_Base bar(10, 20, true, sys::GradeDiameter(3, 0x80 | 12));
    // 0x80 | 12 is 140, above the range of a signed byte, so the diameter byte has to pass through
    // the stream unsigned and with its top bit kept.
    bar.SetLabel(L"x");
    sys::FileStream barStream;
    bar.SaveToStream(barStream);
    // The version byte and two floats for the position fill offsets 0 to 8, so the flag is at 9
    // and the two bytes of the bar type follow at 10 and 11.
    EXPECT_EQ(barStream.Data()[9], 1) << "the stub flag before the bar type";
    EXPECT_EQ(barStream.Data()[10], 3);
    EXPECT_EQ(barStream.Data()[11], 0x80 | 12);
    barStream.Seek(0);
    DianJin_Base backBar;
    backBar.LoadFromStream(barStream);
    EXPECT_TRUE(backBar.IsSame(bar));

    BiaoZhu_Base note;
    note.SetAnchor({7, 8});
    note.SetFirstVertex({1, 1});
    note.SetText(L"KZ");
    sys::FileStream noteStream;
    note.SaveToStream(noteStream);
    noteStream.Seek(0);
    BiaoZhu_Base backNote;
    backNote.LoadFromStream(noteStream);
    EXPECT_TRUE(backNote.IsSame(note));
}

TEST(DetailItems, ModelStreamCountsThatWouldWrapAreRefused) {
    // The model stream holds the outline, path and wrapped-bar counts in 16 unsigned bits
    // and the leader count in 16 signed bits; a longer list written with a wrapped count
    // would read back short and take the fields after it from its entries.
    const std::vector<sys::PolyVertex> many(0x10000, sys::PolyVertex(sys::Point2d(1, 2), 0));
    const std::vector<std::int32_t> manyBars(0x10000, 1);
    BianKuang_Base outline(many.data(), static_cast<int>(many.size()));
    GuJin_Base longPath(many.data(), static_cast<int>(many.size()), {}, 3, 3, nullptr);
    // Only two of the vertices are used, which keeps the path well within its limit; the number of
    // wrapped bars is then the sole reason for the refusal.
    GuJin_Base manyWrapped(many.data(), 2, {}, 3, 3, &manyBars);
    BiaoZhu_Base longLeader;
    // 0x8000 is 32768, one more than a signed 16-bit count can hold; it would be stored as -32768
    // and read back as no points.
    longLeader.SetVertices(std::vector<sys::Point2d>(0x8000, sys::Point2d(1, 2)));
    BiaoZhu_Base longestLeader;
    // 0x7FFF is the largest count that fits and has to be accepted, which pins the limit from the
    // other side.
    longestLeader.SetVertices(std::vector<sys::Point2d>(0x7FFF, sys::Point2d(1, 2)));
    const struct {
        const char* what;
        // Wrapping the calls gives them one signature, although the outline needs a k and the
        // other kinds do not. The lambdas refer to the items above by reference.
        std::function<void(sys::WriteStream&)> save;
        bool refused;
    } cases[] = {
        {"65536 outline vertices", [&](sys::WriteStream& s) { outline.SaveToStream(s, 3); }, true},
        {"65536 path vertices", [&](sys::WriteStream& s) { longPath.SaveToStream(s); }, true},
        {"65536 wrapped bars", [&](sys::WriteStream& s) { manyWrapped.SaveToStream(s); }, true},
        {"32768 leader points", [&](sys::WriteStream& s) { longLeader.SaveToStream(s); }, true},
        {"32767 leader points", [&](sys::WriteStream& s) { longestLeader.SaveToStream(s); }, false},
    };
    for (const auto& c : cases) {
        // A refused save may already have put bytes into its stream, so no stream is used for a
        // second case.
        sys::FileStream stream;
        if (c.refused) {
            EXPECT_THROW(c.save(stream), const char*) << c.what;
        } else {
            EXPECT_NO_THROW(c.save(stream)) << c.what;
        }
    }
}

TEST(DetailItems, AModelAnnotationWithANegativeLeaderCountReadsNoPoints) {
    sys::FileStream stream;
    // The head of the record is written by hand: version 2, the anchor (7, 8) and a leader count
    // of -1.
    stream.WriteByte(2);
    stream.WriteFloat(7);
    stream.WriteFloat(8);
    stream.WriteInt16(-1);
    // This annotation exists only to supply the stored form of the text. It has no leader points,
    // so exactly 1 + 2 * 4 + 2 = 11 bytes stand before its text; with a point the text would start
    // later.
    BiaoZhu_Base text;
    text.SetText(L"KZ1");
    sys::FileStream textStream;
    text.SaveToStream(textStream);
    // The text is the record's tail: after the version, two floats and the count.
    stream.Write(textStream.Data() + 11, static_cast<int>(textStream.Size()) - 11);
    stream.Seek(0);
    BiaoZhu_Base back;
    back.LoadFromStream(stream);
    // A count of -1 means an empty leader. Taken as unsigned it would be 65535 points, and the
    // text would be read as coordinates.
    EXPECT_TRUE(back.Vertices().empty());
    EXPECT_EQ(back.Text(), L"KZ1");
    EXPECT_EQ(back.Anchor(), sys::Point2d(7, 8));
}

TEST(DetailItems, ComparisonsHaveTheirTolerances) {
    const DianJin_Base a(0, 0, true, sys::GradeDiameter(3, 20));
    // Positions may differ by less than 0.1, so 0.09 passes and 0.11 does not. The stub flag and
    // the bar type have no such margin.
    EXPECT_TRUE(DianJin_Base(0.09f, 0, true, sys::GradeDiameter(3, 20)).IsSame(a));
    EXPECT_FALSE(DianJin_Base(0.11f, 0, true, sys::GradeDiameter(3, 20)).IsSame(a));
    EXPECT_FALSE(DianJin_Base(0, 0, false, sys::GradeDiameter(3, 20)).IsSame(a));
    EXPECT_FALSE(DianJin_Base(0, 0, true, sys::GradeDiameter(3, 22)).IsSame(a));

    const sys::PolyVertex v[] = {{0, 0}, {400, 0}, {400, 600}};
    BianKuang_Base outline(v, 3);
    BianKuang_Base near = outline;
    near.Vertex(1).vertex.point.x += 0.001;
    // The mark is changed together with the first small move, and the outlines still count as the
    // same: marks take no part in this comparison.
    near.Vertex(2).sideMark = 1;
    EXPECT_TRUE(near.SameVertices(outline));
    // The moves add up: 0.001 was within the tolerance, 0.002 is not. Outlines are thus compared
    // much more strictly than bar dots.
    near.Vertex(1).vertex.point.x += 0.001;
    EXPECT_FALSE(near.SameVertices(outline));

    GuJin_Base s1(v, 3, {}, 3, 3, nullptr);
    GuJin_Base s2 = s1;
    EXPECT_TRUE(s2.IsSame(s1));
    s2.SetKind(1);
    EXPECT_FALSE(s2.IsSame(s1));
    // Undoes the change of kind. With the kind still different, the next check would pass whether
    // or not the wrapped bars are compared.
    s2 = s1;
    s2.SetWrappedBars({4});
    EXPECT_FALSE(s2.IsSame(s1));
}

TEST(DetailItems, ShiftOriginMovesEveryCoordinate) {
    const sys::PolyVertex v[] = {{100, 50}, {500, 50}, {500, 650}, {100, 650}};
    BianKuang_Base outline(v, 4);
    // The edges have to exist before the move, since the test is about carrying them along. The
    // first one runs from (140, 90) to (460, 90) and must end at (40, 40) to (360, 40).
    outline.OffsetEdges(40);
    outline.ShiftOrigin(100, 50);
    EXPECT_EQ(outline.Vertex(0).vertex.point, sys::Point2d(0, 0));
    EXPECT_EQ(outline.Vertex(2).vertex.point, sys::Point2d(400, 600));
    ASSERT_EQ(outline.Edges().size(), 4u);
    EXPECT_EQ(outline.Edges()[0]->Start(), sys::Point2d(40, 40));
    EXPECT_EQ(outline.Edges()[0]->End(), sys::Point2d(360, 40));

    BiaoZhu_Base note;
    note.SetAnchor({100, 50});
    note.SetFirstVertex({110, 60});
    note.ShiftOrigin(100, 50);
    EXPECT_EQ(note.Anchor(), sys::Point2d(0, 0));
    EXPECT_EQ(note.Vertices()[0], sys::Point2d(10, 10));
    JvXing_Base rectangle;
    rectangle.corners[3].bulge = 0.5f;
    rectangle.ShiftOrigin(1, 2);
    // Shifting subtracts the new origin, so a corner at (0, 0) goes to (-1, -2). The bulge
    // describes the shape of the arc and not its place, and stays as it is.
    EXPECT_EQ(rectangle.corners[3].point, sys::Point2d(-1, -2));
    EXPECT_EQ(rectangle.corners[3].bulge, 0.5f);
}

TEST(DetailItems, CopiesCloneEdgesAndRefuseOtherKinds) {
    const sys::PolyVertex v[] = {{0, 0}, {400, 0}, {400, 600}, {0, 600}};
    BianKuang_Base outline(v, 4);
    outline.OffsetEdges(40);
    const std::unique_ptr<DY_Base> copy = outline.Clone();
    // Clone returns the base type; the cast is valid because an outline clones to an outline.
    auto& copied = static_cast<BianKuang_Base&>(*copy);
    ASSERT_EQ(copied.Edges().size(), 4u);
    // The copy must have edge objects of its own, equal in geometry but at other addresses, so
    // that moving or deleting one outline leaves the other alone.
    EXPECT_NE(copied.Edges()[0].get(), outline.Edges()[0].get());
    EXPECT_TRUE(copied.Edges()[0]->IsEqual(*outline.Edges()[0]));
    // The target starts with one vertex and no edges, so equality afterwards shows that its
    // content was replaced and not added to.
    BianKuang_Base target(v, 1);
    outline.CloneInto(target);
    EXPECT_TRUE(target.SameVertices(outline));
    EXPECT_EQ(target.Edges().size(), 4u);
    DianJin_Base bar;
    // The target arrives as the base type, so a wrong kind is only found at run time. It has to be
    // refused before outline data is copied into a bar dot.
    EXPECT_THROW(outline.CloneInto(bar), const char*);
}

} // namespace
} // namespace pellimor
