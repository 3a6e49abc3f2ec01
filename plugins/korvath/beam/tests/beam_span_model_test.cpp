/*
 * Checks the binary record of a beam span, the stirrup zone list inside it and the geometry a span
 * derives from picked points. FullSpan supplies a well-filled span, and WriteSpan and ReadSpan
 * carry it to bytes and back through a stream. Records of older versions are put together field by
 * field, so the reader is tested against layouts that the writer no longer produces. Damaged
 * records must throw, and the span being read into must then keep its earlier content.
 */
#include <climits>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/point_along_polyline.h"
#include "plugins/korvath/beam/stirrup_zone_dictionary.h"
#include "plugins/korvath/notation/notation_streams.h"
#include "tolvek/sys/stream/file_stream.h"

namespace korvath {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes BytesOf(const sys::FileStream& s) { return Bytes(s.Data(), s.Data() + s.Size()); }

Bytes WriteSpan(const BeamSpanModel& span)
{
    sys::FileStream s;
    span.Write(s);
    return BytesOf(s);
}

// Reads the span from the bytes; the stream is positioned at their start.
void ReadSpan(const Bytes& bytes, BeamSpanModel& span, StirrupSpacingSource spacings = {})
{
    sys::FileStream s;
    s.Write(bytes.data(), static_cast<int>(bytes.size()));
    // Writing leaves the position behind the last byte, so without this the span would be read
    // from the end of the data.
    s.Seek(0);
    span.Read(s, spacings);
}

StirrupZone Zone(int kind, std::uint32_t length, int spacing, int count, int legs)
{
    // Brace initialisation rejects a narrowing int, hence the casts; a spacing or count above
    // 65535 would wrap.
    return StirrupZone{static_cast<std::uint8_t>(kind), length, static_cast<std::uint16_t>(spacing),
                       static_cast<std::uint16_t>(count), static_cast<std::uint8_t>(legs)};
}

// Gives the fields values that differ from the defaults, several of them negative, so that a value
// lost or stored without its sign shows up in a comparison. It is also used as a dirty target, to
// prove that a read or a failed read treats old content correctly.
BeamSpanModel FullSpan()
{
    BeamSpanModel span({sys::Point2d(0, 0), sys::Point2d(3000, 0), sys::Point2d(6000, 500)});
    span.centreLine[1].bulge = -0.25f;
    span.flags = 0x63;
    span.supportNotes[0].SetText(L"4C25 2/2");
    span.supportNotes[3].SetText(L"6C22");
    span.topNote.SetText(L"2C20");
    span.topNote.SetElevation(-150);
    // The span's own section and stirrups ride in the bottom note's items.
    EXPECT_TRUE(span.bottomNote.Parse(L"250x500 C8@100/200(2) 3C18"));
    SpanMark mark;
    mark.hangerBar.SetRaw(3, 18, 2);
    mark.hangerFlag = 45;
    mark.extraStirrups = 3;
    mark.position = 2500;
    mark.width = 250;
    mark.text = L"L1";
    span.marks = {mark, SpanMark{}};
    // The first and third zones are equal, so the record needs its index list (0, 1, 0). The
    // length 70000 does not fit 16 bits: cut to a short it would come back as 4464.
    span.stirrupZones = {Zone(1, 900, 100, 10, 4), Zone(0, 70000, 200, 21, 4), Zone(1, 900, 100, 10, 4)};
    span.extraStirrupRanges = {{-120, 400}, {3000, 250}};
    span.stirrupZoneStart = -120;
    span.startExtension = 120;
    span.endExtension = 80;
    span.stirrupSketchY = -4000;
    span.topProfile = {sys::Point3d(0, 0, 100), sys::Point3d(6000, 500, 250.5)};
    return span;
}

TEST(BeamSpanModelStream, RoundTripReadsBackEqualAndResavesIdenticalBytes)
{
    const BeamSpanModel original = FullSpan();
    const Bytes first = WriteSpan(original);
    BeamSpanModel read;
    ReadSpan(first, read);
    EXPECT_TRUE(read.IsEqual(&original));
    // Saving again compares the stored bytes too, which does not depend on what IsEqual looks at.
    EXPECT_EQ(WriteSpan(read), first);
    EXPECT_EQ(read.bottomNote.Section.width, 250);
    // Parsing moved the section and the stirrups out of the text into items of their own, so only
    // the bars remain here.
    EXPECT_EQ(read.bottomNote.Text(), L"3C18");
    EXPECT_EQ(read.stirrupZones, original.stirrupZones);
    EXPECT_EQ(read.extraStirrupRanges[0].start, -120);
    EXPECT_EQ(read.marks[0].text, L"L1");
}

TEST(BeamSpanModelStream, DefaultSpanRoundTrips)
{
    const BeamSpanModel original;
    const Bytes first = WriteSpan(original);
    // The target starts full, so any field that the read fails to reset, such as the start
    // extension of 120, would survive and break the equality.
    BeamSpanModel read = FullSpan();
    ReadSpan(first, read);
    EXPECT_TRUE(read.IsEqual(&original));
    EXPECT_EQ(read.startExtension, 0);
    EXPECT_EQ(read.endExtension, 0);
    EXPECT_EQ(WriteSpan(read), first);
}

// Extra ranges are stored only along with zones. A span that has ranges but no zones therefore
// loses them on saving, and the span read back is not equal to the one written.
TEST(BeamSpanModelStream, ExtraRangesAreNotWrittenWithoutZones)
{
    BeamSpanModel span = FullSpan();
    span.stirrupZones.clear();
    BeamSpanModel read;
    ReadSpan(WriteSpan(span), read);
    EXPECT_TRUE(read.extraStirrupRanges.empty());
    EXPECT_FALSE(read.IsEqual(&span));
}

// The list is stored as a count of distinct zones, those zones at 10 bytes each, a count of
// indices and the indices. For a, b, a that is 1 + 20 + 1 + 3 = 25 bytes: the index count sits at
// offset 21 and the indices 0, 1, 0 start at 22.
TEST(StirrupZoneDictionary, RepeatedZonesAreStoredOnceWithIndices)
{
    const StirrupZone a = Zone(1, 900, 100, 0, 4);
    const StirrupZone b = Zone(0, 4000, 200, 0, 4);
    sys::FileStream s;
    WriteStirrupZones(s, {a, b, a});
    const Bytes bytes = BytesOf(s);
    ASSERT_EQ(bytes.size(), 1u + 2 * 10 + 1 + 3);
    EXPECT_EQ(bytes[0], 2);
    EXPECT_EQ(bytes[21], 3);
    EXPECT_EQ(Bytes(bytes.begin() + 22, bytes.end()), (Bytes{0, 1, 0}));
    s.Seek(0);
    std::vector<StirrupZone> read;
    ReadStirrupZones(s, 6, read);
    EXPECT_EQ(read, (std::vector<StirrupZone>{a, b, a}));
}

// The legs take part in the search for repeats. If they did not, the second zone would be stored
// as a repeat of the first and come back with 4 legs instead of 2.
TEST(StirrupZoneDictionary, ZonesDifferingOnlyInLegsStayDistinct)
{
    const std::vector<StirrupZone> zones = {Zone(1, 900, 100, 0, 4), Zone(1, 900, 100, 0, 2)};
    sys::FileStream s;
    WriteStirrupZones(s, zones);
    const Bytes bytes = BytesOf(s);
    EXPECT_EQ(bytes[0], 2);
    EXPECT_EQ(bytes.back(), 0); // all distinct: no index list
    s.Seek(0);
    std::vector<StirrupZone> read;
    ReadStirrupZones(s, 6, read);
    EXPECT_EQ(read, zones);
}

// One distinct zone is followed by two indices, 0 and 1. Index 0 is valid; index 1 would need a
// second distinct zone, so the read has to throw.
TEST(StirrupZoneDictionary, IndexPastTheDistinctZonesIsARangeError)
{
    sys::FileStream s;
    s.WriteVarUInt(1);
    s.WriteByte(1);
    s.WriteUInt32(900);
    s.WriteUInt16(100);
    s.WriteUInt16(0);
    s.WriteByte(4);
    s.WriteVarUInt(2);
    s.WriteVarUInt(0);
    s.WriteVarUInt(1);
    s.Seek(0);
    std::vector<StirrupZone> read = {Zone(8, 1, 1, 1, 1)};
    EXPECT_THROW(ReadStirrupZones(s, 6, read), std::out_of_range);
    EXPECT_EQ(read.size(), 1u);
}

// A record of an older version with no centre line, marks or profile; `zones` writes its
// stirrup part.
template <typename Zones>
Bytes OldRecord(int version, Zones zones)
{
    sys::FileStream s;
    s.WriteByte(version);
    // The reader knows a field only by its place, so the order here must stay that of the record:
    // bottom note, top note, then the four support notes.
    s.WriteByte(0);
    notation::WriteInSitu(notation::beamyuanwei_bottom{}, s);
    notation::WriteInSitu(notation::beamyuanwei_top{}, s);
    for (int i = 0; i < 4; ++i) notation::WriteInSitu(notation::beamyuanwei{}, s);
    s.WriteVarUInt(0);
    s.WriteVarUInt(0);
    zones(s);
    s.WriteVarUInt(0);
    s.WriteInt32(0);
    // These trailing fields came with versions 3 and 4. A record of version 0 ends before both,
    // and one of version 3 has the first only.
    if (version >= 3) s.WriteVarInt(0);
    if (version >= 4) s.WriteByte(0);
    return BytesOf(s);
}

// The version 0 layout holds four numbers instead of zones: the left and right dense lengths and
// the start and end of the stretch. The zones are worked out from them, with no count or legs.
TEST(BeamSpanModelStream, VersionZeroZonesComeFromTheOldLayout)
{
    struct Case {
        std::int32_t left, right, start, end;
        std::vector<StirrupZone> expected;
    };
    // The middle zone is what the dense ends leave over: 6000 - 0 - 500 - 700 = 4800 in the second
    // case. A dense length of 0 makes no zone, and a start beyond the end gives no zones at all.
    const std::vector<Case> cases = {
        {500, 0, 0, 6000, {Zone(1, 500, 100, 0, 0), Zone(0, 5500, 200, 0, 0)}},
        {500, 700, 0, 6000, {Zone(1, 500, 100, 0, 0), Zone(0, 4800, 200, 0, 0), Zone(1, 700, 100, 0, 0)}},
        {0, 0, 1000, 7000, {Zone(0, 6000, 200, 0, 0)}},
        {500, 0, INT_MAX, 6000, {}},
    };
    for (const Case& c : cases) {
        const Bytes bytes = OldRecord(0, [&](sys::FileStream& s) {
            s.WriteVarInt(c.left);
            s.WriteVarInt(c.right);
            s.WriteVarInt(c.start);
            s.WriteVarInt(c.end);
        });
        BeamSpanModel span = FullSpan();
        // The old record has no spacings, so the reader asks this callback for them: 100 goes to
        // the dense zones and 200 to the middle one.
        ReadSpan(bytes, span, [](BeamSpanModel&) { return StirrupSpacings{100, 200}; });
        EXPECT_EQ(span.stirrupZones, c.expected) << c.left << " " << c.right << " " << c.start;
        EXPECT_EQ(span.startExtension, 0);
        EXPECT_TRUE(span.extraStirrupRanges.empty());
    }
}

// A version 4 zone takes 7 bytes: the kind, then length, spacing and count at 16 bits each. The
// legs, which it lacks, are read as 0.
TEST(BeamSpanModelStream, VersionFourZonesHaveShortLengthsAndNoLegs)
{
    const Bytes bytes = OldRecord(4, [](sys::FileStream& s) {
        s.WriteVarUInt(1);
        s.WriteByte(1);
        s.WriteUInt16(900);
        s.WriteUInt16(100);
        s.WriteUInt16(9);
        s.WriteVarUInt(0);
    });
    BeamSpanModel span;
    ReadSpan(bytes, span);
    EXPECT_EQ(span.stirrupZones, (std::vector<StirrupZone>{Zone(1, 900, 100, 9, 0)}));
}

// Cuts the record at each length from 0 to one byte short of whole, so a cut that falls exactly
// between two fields must throw as well. The span may change only once the whole record has been
// read; filling it field by field would leave it half replaced.
TEST(BeamSpanModelStream, EveryTruncationFailsCleanlyAndKeepsTheSpan)
{
    const Bytes bytes = WriteSpan(FullSpan());
    const BeamSpanModel before = FullSpan();
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        BeamSpanModel span = FullSpan();
        EXPECT_ANY_THROW(ReadSpan(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(n)), span)) << n;
        EXPECT_TRUE(span.IsEqual(&before)) << n;
    }
}

TEST(BeamSpanModelStream, ForgedCountsEndInAnErrorNotAnAllocation)
{
    sys::FileStream s;
    s.WriteByte(6);
    s.WriteByte(0);
    notation::WriteInSitu(notation::beamyuanwei_bottom{}, s);
    notation::WriteInSitu(notation::beamyuanwei_top{}, s);
    for (int i = 0; i < 4; ++i) notation::WriteInSitu(notation::beamyuanwei{}, s);
    // Claims over four billion elements with no data behind them. Reserving memory by this count
    // would exhaust it before the missing data was noticed.
    s.WriteVarUInt(0xFFFFFFFFu);
    BeamSpanModel span;
    EXPECT_ANY_THROW(ReadSpan(BytesOf(s), span));
}

TEST(BeamSpanModel, CopyLeavesExtraRangesOut)
{
    const BeamSpanModel source = FullSpan();
    BeamSpanModel copy;
    // The target's own ranges do not survive the copy either.
    copy.extraStirrupRanges = {{10, 20}};
    // The copy takes the zones and extensions but ends up with no extra ranges, so it differs from
    // its source until the caller assigns them, as done below.
    source.CopyTo(copy);
    EXPECT_EQ(copy.stirrupZones, source.stirrupZones);
    EXPECT_EQ(copy.startExtension, 120);
    EXPECT_EQ(copy.stirrupZoneStart, -120);
    EXPECT_TRUE(copy.extraStirrupRanges.empty());
    EXPECT_FALSE(copy.IsEqual(&source));
    copy.extraStirrupRanges = source.extraStirrupRanges;
    EXPECT_TRUE(copy.IsEqual(&source));
    EXPECT_FALSE(copy.IsEqual(nullptr));
}

// The circle through the picks has its centre at (1000, 0) and radius 1000. The centre line runs
// at the radius less half the width, 1000 - 200 = 800, so its ends are at x 200 and 1800. A bulge
// of -1 is a half turn clockwise, and picking in the reverse order turns it into 1.
TEST(BeamSpanModel, ThreePointsMakeAnArcInThePickedDirection)
{
    const BeamSpanModel forward({sys::Point2d(0, 0), sys::Point2d(1000, 1000), sys::Point2d(2000, 0)}, 400);
    ASSERT_EQ(forward.centreLine.size(), 2u);
    EXPECT_NEAR(forward.centreLine[0].point.x, 200, 1e-6);
    EXPECT_NEAR(forward.centreLine[1].point.x, 1800, 1e-6);
    EXPECT_NEAR(forward.centreLine[0].point.y, 0, 1e-6);
    EXPECT_NEAR(forward.centreLine[0].bulge, -1.0f, 1e-6);

    const BeamSpanModel reverse({sys::Point2d(2000, 0), sys::Point2d(1000, 1000), sys::Point2d(0, 0)}, 400);
    ASSERT_EQ(reverse.centreLine.size(), 2u);
    EXPECT_NEAR(reverse.centreLine[0].point.x, 1800, 1e-6);
    EXPECT_NEAR(reverse.centreLine[1].point.x, 200, 1e-6);
    EXPECT_NEAR(reverse.centreLine[0].bulge, 1.0f, 1e-6);

    // An arc of three quarters of a turn, picked at 0 degrees, 30 degrees and 270 degrees on the
    // circle of radius 1000 about the origin: it still runs from the start's side (800, 0),
    // the radius less half the width, to the end's (0, -800).
    const BeamSpanModel wide({sys::Point2d(1000, 0), sys::Point2d(866.0254, 500), sys::Point2d(0, -1000)}, 400);
    ASSERT_EQ(wide.centreLine.size(), 2u);
    // The middle pick is rounded to four decimals, which shifts the computed circle a little, so
    // the tolerance is wider than above.
    EXPECT_NEAR(wide.centreLine[0].point.x, 800, 1e-3);
    EXPECT_NEAR(wide.centreLine[0].point.y, 0, 1e-3);
    EXPECT_NEAR(wide.centreLine[1].point.x, 0, 1e-3);
    EXPECT_NEAR(wide.centreLine[1].point.y, -800, 1e-3);

    // Points on one line have no circle through them; the three picks stay as vertices and the
    // width moves nothing.
    const BeamSpanModel straight({sys::Point2d(0, 0), sys::Point2d(1000, 0), sys::Point2d(2000, 0)}, 400);
    EXPECT_EQ(straight.centreLine.size(), 3u);
    EXPECT_FALSE(straight.HasArcSegment());
}

// A bulge describes the segment from its vertex to the next one. With a single vertex there is no
// such segment, so the bulge of 0.5 counts only after a second vertex is added.
TEST(BeamSpanModel, SingleVertexHasNoArcSegment)
{
    BeamSpanModel span({sys::Point2d(0, 0)});
    span.centreLine[0].bulge = 0.5f;
    EXPECT_FALSE(span.HasArcSegment());
    span.centreLine.emplace_back(sys::Point2d(1000, 0));
    EXPECT_TRUE(span.HasArcSegment());
    span.flags = 0xE2;
    EXPECT_EQ(span.GetSpanKind(), SpanKind::RightCantilever);
}

// Distance 1000 falls exactly on the corner. The direction must be that of the second segment, (0,
// 1), not (1, 0) of the one that ends there.
TEST(PointAlongPolyline, SegmentEndBelongsToTheNextSegment)
{
    const std::vector<sys::Point2d> pts = {sys::Point2d(0, 0), sys::Point2d(1000, 0), sys::Point2d(1000, 1000)};
    sys::Point2d p(-1, -1);
    sys::Point2d d(-1, -1);
    ASSERT_TRUE(PointAlongPolyline(pts, 1000, p, d));
    EXPECT_EQ(p.x, 1000);
    EXPECT_EQ(p.y, 0);
    EXPECT_EQ(d.x, 0);
    EXPECT_EQ(d.y, 1);
    // The line is 2000 long. At its very end no next segment exists, so 2000 fails just like 5000,
    // and both outputs keep their values.
    for (int far : {2000, 5000}) {
        sys::Point2d q(-1, -1);
        sys::Point2d e(-1, -1);
        EXPECT_FALSE(PointAlongPolyline(pts, far, q, e));
        EXPECT_EQ(q.x, -1);
        EXPECT_EQ(e.x, -1);
    }
}

} // namespace
} // namespace korvath
