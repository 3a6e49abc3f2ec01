// The detail drawing: its five lists, its record with older versions, framed item records,
// placement by its outline, and the containers of the template databases.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "plugins/pellimor/detail/can_zhao_line_base.h"
#include "plugins/pellimor/detail/da_yang.h"
#include "plugins/pellimor/detail/data_base_da_yang.h"
#include "plugins/pellimor/detail/ddx_base.h"
#include "plugins/pellimor/detail/dong_data_list_ex.h"
#include "plugins/pellimor/detail/jv_xing_base.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace pellimor {
namespace {

// Builds an outline from two opposite corners. The vertices run (x0, y0), (x1, y0), (x1, y1), (x0,
// y1), so vertex 0 is the lowest-left and vertex 2 the corner opposite to it when x0 < x1 and y0 <
// y1; the tests below rely on these indices.
std::unique_ptr<BianKuang_Base> Rectangle(double x0, double y0, double x1, double y1) {
    const sys::PolyVertex v[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    return std::make_unique<BianKuang_Base>(v, 4);
}

// One item of each kind, added in the order of their type codes.
void FillOneOfEach(DaYang& drawing) {
    // The outline is built as a rectangle instead of coming from NewDetailItem, so that it has
    // vertices from which the record tests can check edges.
    for (int code = 0; code <= 6; ++code) {
        std::unique_ptr<DY_Base> item =
            code == kOutlineItem ? Rectangle(0, 0, 400, 600) : NewDetailItem(code);
        // A failed ASSERT leaves only this helper; the calling test goes on with a partly filled
        // drawing, which its own count check then reports.
        ASSERT_TRUE(drawing.AddItem(std::move(item)));
    }
}

// An item of a kind that no list takes.
class Foreign final : public DY_Base {
public:
    void CloneInto(DY_Base&) const override {}
    std::unique_ptr<DY_Base> Clone() const override { return std::make_unique<Foreign>(); }
    int TypeCode() const override { return 9; }
    void Read(sys::MemoryStream&) override {}
    void Write(sys::MemoryStream&) const override {}
    void ShiftOrigin(float, float) override {}
};

// Turns a spec into its text, so that a mismatch prints as notation and not as raw bytes. The
// buffer has the capacity the spec type itself names and starts zeroed; the returned string ends
// at the first null character.
std::wstring Notation(const sys::RebarAltDenseSpacingSpec& spec) {
    wchar_t text[sys::RebarAltDenseSpacingSpec::kFormatCapacity] = {};
    spec.Format(text, true);
    return text;
}

TEST(DetailDrawing, ItemsRunOverTheListsWithOtherItemsBeforeAnnotations) {
    DaYang drawing;
    FillOneOfEach(drawing);
    EXPECT_EQ(drawing.ItemCount(), 7u);
    // The items were added by ascending code, so the index of an item equals its code as long as
    // the lists are walked in that same order.
    const int expected[] = {0, 1, 2, 3, 4, 5, 6};
    for (std::uint32_t i = 0; i < 7; ++i) {
        ASSERT_NE(drawing.ItemAt(i), nullptr);
        EXPECT_EQ(drawing.ItemAt(i)->TypeCode(), expected[i]);
    }
    EXPECT_EQ(drawing.ItemAt(7), nullptr);
    // An item of another code stays with the caller.
    std::unique_ptr<DY_Base> foreign = std::make_unique<Foreign>();
    // std::move is only a cast: the pointer may be emptied only when the drawing accepts the item.
    // On a refusal the caller keeps ownership, which the next check relies on.
    EXPECT_FALSE(drawing.AddItem(std::move(foreign)));
    EXPECT_NE(foreign, nullptr);
    drawing.DeleteItems();
    EXPECT_EQ(drawing.ItemCount(), 0u);
}

TEST(DetailDrawing, RecordRoundTrip) {
    DaYang drawing;
    drawing.name = L"KZ1";
    // Two diameters, 10 and 8, need the newer notation; the 5-byte form of the older records has
    // room for one.
    drawing.stirrupSpec = sys::RebarAltDenseSpacingSpec::FromText(L"C10/8@100/200");
    FillOneOfEach(drawing);
    static_cast<BiaoZhu_Base&>(*drawing.annotations[0]).SetText(L"4C25");
    sys::MemoryStream stream;
    drawing.Write(stream);
    stream.Seek(0);
    DaYang back;
    back.Read(stream);
    // The reader has to stop exactly at the end of the record. A byte left over or read too many
    // would shift whatever follows a drawing in a longer stream.
    EXPECT_EQ(stream.Tell(), stream.Size());
    EXPECT_EQ(back.name, L"KZ1");
    EXPECT_EQ(Notation(back.stirrupSpec), L"C10/8@100/200");
    ASSERT_EQ(back.ItemCount(), 7u);
    EXPECT_TRUE(back.outlines[0]->SameVertices(*drawing.outlines[0]));
    EXPECT_EQ(back.annotations[0]->Text(), L"4C25");
    // An outline read from a record has its edges at the stirrup line.
    ASSERT_EQ(back.outlines[0]->Edges().size(), 4u);
    // The outline starts at (0, 0); moving the two edges that meet there 40 inwards makes them
    // cross at (40, 40).
    EXPECT_EQ(back.outlines[0]->Edges()[0]->Start(), sys::Point2d(40, 40));

    // An empty name is the single byte 0.
    DaYang unnamed;
    sys::MemoryStream empty;
    unnamed.Write(empty);
    // Version byte, 6 bytes of notation, the name byte, then five empty lists of one 16-bit count
    // each: 18 bytes. The name byte therefore stands at offset 1 + 6 = 7.
    EXPECT_EQ(empty.Size(), 1u + 6 + 1 + 5 * 2);
    EXPECT_EQ(empty.Data()[7], 0);
}

// A drawing record of an older version: the old 5-byte notation C8@100/200, the four
// floats of version 2, the name "Z" and one outline.
sys::MemoryStream* OlderRecord(int version, sys::MemoryStream& stream) {
    stream.WriteByte(version);
    if (version == 2) {
        // Only version 2 has these 16 bytes in front of the notation. A reader that did not step
        // over them would take the diameter and the spacings from the floats.
        for (int i = 0; i < 4; ++i)
            stream.WriteFloat(99.0f);
    }
    stream.WriteByte(8);
    // The upper four bits hold the 3 that the notation shows as C, the lower twelve the first
    // spacing: 3 * 4096 + 100 = 12388.
    stream.WriteInt16((3 << 12) | 100);
    stream.WriteInt16(200);
    stream.WriteWString(L"Z", 65001);
    stream.WriteInt16(1);
    WriteDetailItem(stream, *Rectangle(0, 0, 100, 100));
    // The counts of the other four lists are present even when the lists are empty; without them
    // the record would end too early.
    for (int i = 0; i < 4; ++i)
        stream.WriteInt16(0);
    stream.Seek(0);
    // The result is the caller's own stream, rewound, so the call can stand directly in the
    // argument of Read; ownership does not change.
    return &stream;
}

TEST(DetailDrawing, OlderVersionsReadTheirNotation) {
    for (const int version : {0, 1, 2, 3}) {
        // Stream and drawing are new for each version. Bytes or outlines left from the pass before
        // would spoil the size check and the count of 1.
        sys::MemoryStream stream;
        DaYang drawing;
        drawing.Read(*OlderRecord(version, stream));
        EXPECT_EQ(Notation(drawing.stirrupSpec), L"C8@100/200") << version;
        EXPECT_EQ(drawing.name, L"Z") << version;
        EXPECT_EQ(drawing.outlines.size(), 1u) << version;
        EXPECT_EQ(stream.Tell(), stream.Size()) << version;
    }
    sys::MemoryStream newer;
    // Version 4 is the newest a drawing reads, so 5 is the first one to refuse.
    newer.WriteByte(5);
    newer.Seek(0);
    DaYang drawing;
    EXPECT_THROW(drawing.Read(newer), const char*);
}

TEST(DetailDrawing, UnknownItemRecordsAreSkipped) {
    sys::MemoryStream stream;
    stream.WriteByte(4);
    for (int i = 0; i < 6; ++i)
        stream.WriteByte(0);
    stream.WriteByte(0); // no name
    // The count includes the unknown record, although only two outlines will reach the list.
    stream.WriteInt16(3);
    // A record of type code 9 with some bytes, then two outlines.
    stream.WriteInt16(5);
    // The length 5 written before covers this 2-byte code and the three bytes after it. That
    // length is what lets the reader step over a kind it does not know.
    stream.WriteInt16(9);
    stream.WriteByte(1);
    stream.WriteByte(2);
    stream.WriteByte(3);
    WriteDetailItem(stream, *Rectangle(0, 0, 100, 100));
    WriteDetailItem(stream, *Rectangle(0, 0, 200, 200));
    for (int i = 0; i < 4; ++i)
        stream.WriteInt16(0);
    stream.Seek(0);
    DaYang drawing;
    drawing.Read(stream);
    ASSERT_EQ(drawing.outlines.size(), 2u);
    // The second outline, found intact and in its place, shows that reading went on at the right
    // byte after the skipped record.
    EXPECT_EQ(drawing.outlines[1]->Vertex(2).vertex.point, sys::Point2d(200, 200));
}

TEST(DetailDrawing, CutRecordsThrowErrAndKeepWhatWasRead) {
    DaYang full;
    full.name = L"KZ2";
    full.AddItem(Rectangle(0, 0, 400, 600));
    full.AddItem(Rectangle(0, 0, 300, 300));
    sys::MemoryStream stream;
    full.Write(stream);
    // Cut inside the second outline's framed record.
    sys::MemoryStream cut(stream.Data(), stream.Size() - 20);
    // The missing 20 bytes are the four empty list counts, 8 bytes, and the last 12 bytes of the
    // second outline. The first outline is still whole.
    DaYang drawing;
    EXPECT_THROW(drawing.Read(cut), const char*);
    // Read fills the drawing as it goes and does not roll back, so after a throw the drawing holds
    // the part read before the failure.
    EXPECT_EQ(drawing.name, L"KZ2");
    EXPECT_EQ(drawing.outlines.size(), 1u);
}

TEST(DetailDrawing, AnOversizedItemIsRefusedRatherThanCut) {
    // 6000 vertices of 13 bytes make 78000 bytes, more than the 16-bit length in front of an item
    // record can tell.
    std::vector<sys::PolyVertex> many(6000, sys::PolyVertex(1, 1));
    const BianKuang_Base huge(many.data(), static_cast<int>(many.size()));
    sys::MemoryStream stream;
    EXPECT_THROW(WriteDetailItem(stream, huge), const char*);
}

TEST(DetailDrawing, PlaceByOutlineMovesOutlinesStirrupsAndBars) {
    DaYang drawing;
    // The lowest-left vertex, (100, 50), is at index 2 here. Placing must therefore do two things:
    // subtract (100, 50) from the points and turn the vertex list so that it starts at that
    // vertex, with (500, 50) following as (400, 0).
    const sys::PolyVertex v[] = {{500, 650}, {100, 650}, {100, 50}, {500, 50}};
    drawing.AddItem(std::make_unique<BianKuang_Base>(v, 4));
    const sys::PolyVertex path[] = {{140, 90}, {460, 90}};
    // The path start and the bar dot both lie at (140, 90); minus the origin (100, 50) that is
    // (40, 40).
    drawing.AddItem(std::make_unique<GuJin_Base>(path, 2, sys::RebarAltDenseSpacingSpec(), 3, 3, nullptr));
    drawing.AddItem(std::make_unique<DianJin_Base>(140.0f, 90.0f, true, sys::GradeDiameter(3, 20)));
    auto note = std::make_unique<BiaoZhu_Base>();
    note->SetAnchor({700, 700});
    drawing.AddItem(std::move(note));
    drawing.PlaceByOutline();
    EXPECT_EQ(drawing.outlines[0]->Vertex(0).vertex.point, sys::Point2d(0, 0)) << "starts at its lowest-left";
    EXPECT_EQ(drawing.outlines[0]->Vertex(1).vertex.point, sys::Point2d(400, 0));
    EXPECT_EQ(drawing.stirrups[0]->PathVertex(0).point, sys::Point2d(40, 40));
    EXPECT_EQ(drawing.barDots[0]->Position(), sys::Point2d(40, 40));
    EXPECT_EQ(drawing.annotations[0]->Anchor(), sys::Point2d(700, 700)) << "annotations stay";
    sys::Bound2d box;
    drawing.OutlineBounds(box);
    EXPECT_EQ(box.max, sys::Point2d(400, 600));
    DaYang empty;
    empty.PlaceByOutline();
    // The box still holds the 400 by 600 bounds of the other drawing, so an empty result shows
    // that the call resets it even without an outline.
    empty.OutlineBounds(box);
    EXPECT_TRUE(box.IsEmpty());
}

// The origin is the lowest y of the main outline and the smallest x among its lowest vertices
// and its arc vertices: the outline below has its lowest edge at y 50 from x 100 to 500, and
// an arc starting at (50, 650) that bulges out to the left.
TEST(DetailDrawing, TheOriginTakesTheLowestVerticesAndTheArcsLeftmostStart) {
    struct Case {
        const char* what;
        float bulge;
        double x;
    };
    // Only the bulge of the vertex at (50, 650) differs. Without a bulge it lies too high to
    // count, and x is the smaller of 100 and 500; with one its 50 takes part and wins over 100.
    // The y stays 50 in both cases.
    for (const Case c : {Case{"straight", 0.0f, 100}, Case{"arc", 0.5f, 50}}) {
        SCOPED_TRACE(c.what);
        DaYang drawing;
        const sys::PolyVertex v[] = {{500, 650}, {sys::Point2d(50, 650), c.bulge}, {100, 50}, {500, 50}};
        drawing.AddItem(std::make_unique<BianKuang_Base>(v, 4));
        // No expected coordinate is -1, so an output that was left unset fails the comparison.
        double x = -1, y = -1;
        ASSERT_TRUE(drawing.OutlineOrigin(x, y));
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, 50);
    }
    double x = -1, y = -1;
    EXPECT_FALSE(DaYang().OutlineOrigin(x, y));
}

TEST(DetailDrawing, CopiesAppendClonesOfEveryItem) {
    DaYang drawing;
    FillOneOfEach(drawing);
    DaYang target;
    target.AddItem(Rectangle(0, 0, 10, 10));
    drawing.CopyItemsTo(target);
    // The target keeps its own rectangle and the seven clones are appended: 1 + 7 items, of which
    // 1 + 1 are outlines.
    EXPECT_EQ(target.ItemCount(), 8u);
    EXPECT_EQ(target.outlines.size(), 2u);
    // Both drawings own their items, so a shared pointer value would be deleted twice.
    EXPECT_NE(target.barDots[0].get(), drawing.barDots[0].get());
}

TEST(DetailDrawing, EntriesAndTheirContainers) {
    DataBase_DaYang entry(std::make_unique<DaYang>());
    entry.drawing->name = L"KZ3";
    entry.drawing->AddItem(Rectangle(0, 0, 400, 400));
    sys::MemoryStream stream;
    entry.Write(stream);
    // An entry starts with a version byte of its own, numbered apart from the version of the
    // drawing record.
    EXPECT_EQ(stream.Data()[0], 3);
    stream.Seek(0);
    // The entry gets an empty drawing beforehand, because Read fills the drawing the entry holds.
    DataBase_DaYang back(std::make_unique<DaYang>());
    EXPECT_EQ(back.Read(stream), 0);
    EXPECT_EQ(back.drawing->name, L"KZ3");

    sys::MemoryStream legacy;
    // A version 1 entry has an int32 between its version and the drawing record. Read returns that
    // number, while the version 3 entry above gave 0.
    legacy.WriteByte(1);
    legacy.WriteInt32(77);
    DaYang().Write(legacy);
    legacy.Seek(0);
    DataBase_DaYang old(std::make_unique<DaYang>());
    EXPECT_EQ(old.Read(legacy), 77);
    sys::MemoryStream newer;
    newer.WriteByte(4);
    newer.Seek(0);
    EXPECT_THROW(old.Read(newer), const char*);
    DataBase_DaYang detached;
    EXPECT_THROW(detached.Read(legacy), const char*);

    Dong_DataListEx buildings;
    buildings.ListFor(7).Add(std::make_unique<DataBase_DaYang>(std::make_unique<DaYang>()));
    buildings.ListFor(3).Add(std::make_unique<DataBase_DaYang>(std::make_unique<DaYang>()));
    buildings.ListFor(3).Add(std::make_unique<DataBase_DaYang>(std::make_unique<DaYang>()));
    // ListFor makes the list of an id on first use and returns the same one afterwards: one entry
    // under 7 and two under 3.
    EXPECT_EQ(buildings.EntryCount(), 3);
    EXPECT_EQ(buildings.lists.begin()->first, 3u) << "ascending ids";
    // Replacing the list of id 3 drops its two entries, which leaves 3 - 2 = 1.
    buildings.ReplaceList(3);
    EXPECT_EQ(buildings.EntryCount(), 1);
    DataListEx& list = buildings.ListFor(7);
    list.Add(std::make_unique<DataBase_DaYang>(std::make_unique<DaYang>()));
    list.At(1)->drawing->name = L"second";
    // Removing index 0 moves the second entry down to it, so index 1 is then past the end and
    // gives null.
    list.RemoveAt(0);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.At(0)->drawing->name, L"second");
    EXPECT_EQ(list.At(1), nullptr);
    // An index beyond the list is ignored and must not disturb the remaining entry.
    list.RemoveAt(5);
    buildings.Clear();
    EXPECT_EQ(buildings.EntryCount(), 0);
}

TEST(DetailDrawing, RemovingAnEntryByAddressDeletesThatOneOnlyAndNothingForAStranger) {
    DataListEx list;
    for (const wchar_t* name : {L"a", L"b", L"c"}) {
        list.Add(std::make_unique<DataBase_DaYang>(std::make_unique<DaYang>()));
        // Add appends, so the entry just added is the one at Count() - 1.
        list.At(list.Count() - 1)->drawing->name = name;
    }
    const DataBase_DaYang stranger(std::make_unique<DaYang>());
    // Entries are matched by address: one that is not in the list, or null, leaves all three in
    // place.
    list.Remove(&stranger);
    list.Remove(nullptr);
    ASSERT_EQ(list.Count(), 3);
    // The list owns its entries, so the pointer passed in must not be used after this call.
    list.Remove(list.At(1));
    // a, b, c without b: a, c in their order.
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.At(0)->drawing->name, L"a");
    EXPECT_EQ(list.At(1)->drawing->name, L"c");
}

} // namespace
} // namespace pellimor
