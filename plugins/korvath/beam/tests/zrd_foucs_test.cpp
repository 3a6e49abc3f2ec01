/*
 * Checks how a beam is stored, copied and compared, together with its small accessors. WriteBeam
 * and ReadBeam pass records through an in-memory stream, and FillBeam supplies a beam whose values
 * differ from the defaults, so a field that gets lost shows up. OldRecord writes the layouts of
 * earlier versions by hand, which keeps the reader tested against bytes the present writer no
 * longer produces. Reading reports damage by throwing and must then leave the target beam as it
 * was. The comparison ignores citations, and counts covers for foundation beams only, so tests
 * that care about those look at the members directly.
 */
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/notation/notation_streams.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "tolvek/sys/stream/file_stream.h"

namespace korvath {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Copies the bytes out, because the stream and its buffer end with the calling function.
Bytes BytesOf(const sys::FileStream& s) { return Bytes(s.Data(), s.Data() + s.Size()); }

Bytes WriteBeam(const ZrdFoucs& beam)
{
    sys::FileStream s;
    beam.Write(&s);
    return BytesOf(s);
}

void ReadBeam(const Bytes& bytes, ZrdFoucs& beam)
{
    sys::FileStream s;
    s.Write(bytes.data(), static_cast<int>(bytes.size()));
    // Writing leaves the position at the end, so without the seek the beam would find nothing to
    // read.
    s.Seek(0);
    beam.Read(&s);
}

// A span on the x axis with notes, zones and extension set. The zones add up to 5100 whatever the
// span's length, because the tests only carry them through the record and do not derive them.
BeamSpanModel Span(double x0, double x1)
{
    BeamSpanModel span(sys::Point2d(x0, 0), sys::Point2d(x1, 0));
    span.supportNotes[0].SetText(L"4C25 2/2");
    span.topNote.SetElevation(-50);
    span.stirrupZones = {StirrupZone{1, 900, 100, 10, 4}, StirrupZone{0, 4200, 200, 21, 4}};
    // Negative on purpose: the stored form has to keep the sign.
    span.stirrupZoneStart = -120;
    span.startExtension = 120;
    return span;
}

// A foundation beam with every stored field away from its default.
void FillBeam(ZrdFoucs& beam)
{
    EXPECT_TRUE(notation::ParseBeamNotation(L"JL1(2) 500x900 C10@100/200(4) 4C25;4C25 G4C14", &beam.notation));
    // The covers set below are stored and compared for foundation beams only, so the name must
    // really make this one. ASSERT leaves only this helper, not the calling test.
    ASSERT_TRUE(beam.IsFoundationBeam());
    beam.SetLayer(7);
    beam.SetColor(sys::Color(0x123456));
    beam.annotationSpan = 1;
    beam.annotationPosition = 41;
    beam.leaderLength = 2300;
    beam.shapeMode = 3;
    // 0x20 is the switch that turns merging off for family 2.
    beam.flags = ZrdFoucs::kFlagHandEdited | 0x20;
    beam.coverTop = 30;
    beam.coverBottom = 35;
    beam.coverSides = 20;
    // The middle id needs 56 bits, so a record that cut ids to 32 bits would not read back equal.
    beam.rebarIds = {11, 0x00FFFFFFFFFFFFFFull, 12};
    beam.spans = {};
    beam.AppendSpan(Span(0, 6000));
    beam.AppendSpan(Span(6000, 9000));
    beam.dimensionLines = {{sys::Point2d(1, 2), sys::Point2d(3, 4), sys::Point2d(5.5, -6)}};
    beam.number = L"3号";
    beam.concreteGrade = 35;
    beam.citedBeamId = 77;
    beam.citingBeamIds = {5, 6};
}

TEST(ZrdFoucsRecord, RoundTripReadsBackEveryFieldAndResavesTheSameBytes)
{
    ZrdFoucs beam;
    FillBeam(beam);
    const Bytes bytes = WriteBeam(beam);
    // The record opens with its version.
    EXPECT_EQ(bytes[0], 9);

    ZrdFoucs read;
    ReadBeam(bytes, read);
    EXPECT_TRUE(read.IsEqual(&beam));
    EXPECT_EQ(read.Layer(), 7);
    EXPECT_EQ(read.GetColor().Value(), 0x123456u);
    EXPECT_EQ(read.coverTop, 30);
    EXPECT_EQ(read.coverBottom, 35);
    EXPECT_EQ(read.coverSides, 20);
    EXPECT_EQ(read.citedBeamId, 77u);
    EXPECT_EQ(read.citingBeamIds, (std::vector<std::uint64_t>{5, 6}));
    EXPECT_EQ(read.flags, beam.flags);
    // Saving again also covers what IsEqual leaves out, such as the citations, and shows that
    // reading does not quietly alter a value.
    EXPECT_EQ(WriteBeam(read), bytes);
}

TEST(ZrdFoucsRecord, DefaultBeamRoundTripsWithNoSpans)
{
    ZrdFoucs beam;
    ZrdFoucs read;
    // Not the default, so the 1500 below must come from the record and not from construction.
    read.leaderLength = 9;
    ReadBeam(WriteBeam(beam), read);
    EXPECT_TRUE(read.IsEqual(&beam));
    EXPECT_EQ(read.SpanCount(), 0);
    EXPECT_EQ(read.leaderLength, 1500u);
}

TEST(ZrdFoucsRecord, EqualFoundationCoversAreStoredOnce)
{
    struct Case {
        std::uint8_t top, bottom;
        std::size_t coverBytes;
    };
    // The sides cover takes one byte and top and bottom share one when equal: 25/25 needs 2 bytes,
    // 30/25 needs 3. Zero is no exception: 0/0 is stored as a shared byte and 0/40 as two.
    const Case cases[] = {{25, 25, 2}, {30, 25, 3}, {0, 0, 2}, {0, 40, 3}};
    ZrdFoucs kl;
    kl.notation.SetName(L"KL1");
    // KL1 and JL1 are equally long names, so the size difference between the two records is the
    // covers alone.
    const std::size_t withoutCovers = WriteBeam(kl).size();
    for (const Case& c : cases) {
        ZrdFoucs beam;
        beam.notation.SetName(L"JL1");
        beam.coverTop = c.top;
        beam.coverBottom = c.bottom;
        beam.coverSides = 15;
        const Bytes bytes = WriteBeam(beam);
        EXPECT_EQ(bytes.size(), withoutCovers + c.coverBytes) << int(c.top) << "/" << int(c.bottom);
        ZrdFoucs read;
        ReadBeam(bytes, read);
        EXPECT_EQ(read.coverTop, c.top);
        EXPECT_EQ(read.coverBottom, c.bottom);
        EXPECT_EQ(read.coverSides, 15);
        // The bit tells the reader that the bottom byte is absent. Left set in the beam, it would
        // go stale as soon as one of the covers changed.
        EXPECT_EQ(read.flags & ZrdFoucs::kFlagSameCovers, 0) << "the marker bit stays in the record";
    }
}

TEST(ZrdFoucsRecord, OtherBeamsStoreNoCoversAndClearTheMarker)
{
    ZrdFoucs beam;
    beam.notation.SetName(L"KL2");
    beam.coverTop = beam.coverBottom = 25;
    // 0x80 is the same-covers marker, left set here on a beam that stores no covers; it must not
    // survive the round trip.
    beam.flags = 0x80;
    const Bytes bytes = WriteBeam(beam);
    ZrdFoucs read;
    ReadBeam(bytes, read);
    EXPECT_EQ(read.coverTop, 0);
    EXPECT_EQ(read.flags, 0);
}

// An older record, field by field as that version stored it.
struct OldRecord {
    int version = 9;
    const wchar_t* name = L"KL1";
    std::uint8_t flags = 0;
    std::uint8_t lock = 0;
    // In the order of the record: sides, top, bottom.
    std::uint8_t covers[3] = {20, 30, 35};
    std::uint16_t denseSpacing = 0;
    std::uint16_t normalSpacing = 0;
    // Writes the span count and whatever follows it; by default a beam without spans.
    std::function<void(sys::FileStream&)> spans = [](sys::FileStream& s) { s.WriteUInt32(0); };

    Bytes Build() const
    {
        notation::BeamNotation n;
        n.SetName(name);
        n.Stirrups.denseSpacing = denseSpacing;
        n.Stirrups.normalSpacing = normalSpacing;
        sys::FileStream s;
        s.WriteByte(version);
        // The steps below follow the order of the record and each condition names the first
        // version with that field. Records carry no field tags, so a value written too early or
        // too late would shift all that follows.
        if (version > 3) s.WriteByte(5);
        s.WriteUInt32(0xABCDEF);
        s.WriteByte(1);
        s.WriteByte(20);
        if (version > 5) s.WriteVarUInt(800);
        s.WriteByte(1);
        s.WriteByte(flags);
        notation::WriteNotation(n, s);
        if (n.IsFoundationBeam() && version > 4) {
            s.WriteByte(covers[0]);
            s.WriteByte(covers[1]);
            // With the marker set the bottom byte is left out and the reader has to take the top
            // cover for it.
            if ((flags & 0x80) == 0) s.WriteByte(covers[2]);
        }
        s.WriteVarUInt(1);
        s.WriteUInt64(42);
        spans(s);
        if (version > 0) {
            s.WriteVarUInt(1);
            // One dimension line is three points, hence six doubles.
            for (int i = 0; i < 6; ++i) s.WriteDouble(i);
        }
        if (version > 1) {
            // The lock byte exists only in versions 2 to 6; from 7 on the record does not have it.
            if (version < 7) s.WriteByte(lock);
            s.WriteWString(L"B7");
        }
        if (version > 6) s.WriteByte(30);
        if (version > 8) {
            s.WriteUInt64(99);
            s.WriteVarUInt(0);
        }
        return BytesOf(s);
    }
};

TEST(ZrdFoucsRecord, OlderVersionsReadWhatTheyStoredAndDefaultTheRest)
{
    struct Case {
        OldRecord record;
        int layer;
        std::uint32_t leader;
        std::uint8_t flags;
        std::uint8_t covers[3]; // sides, top, bottom
        std::size_t dimensionLines;
        const wchar_t* number;
        std::uint8_t grade;
        std::uint64_t cited;
    };
    // The designated initialisers must follow the order of OldRecord's members; whatever is not
    // named keeps the default given there.
    const Case cases[] = {
        // Before version 4 there was no layer, before 6 no leader length; foundation beams
        // of version 4 and older had covers of 40.
        {{.version = 4, .name = L"JL3"}, 5, 1500, 0, {40, 40, 40}, 1, L"B7", 0, 0},
        {{.version = 3, .name = L"JL3"}, 1, 1500, 0, {40, 40, 40}, 1, L"B7", 0, 0},
        {{.version = 3, .name = L"KL3"}, 1, 1500, 0, {0, 0, 0}, 1, L"B7", 0, 0},
        {{.version = 5, .name = L"JCL1"}, 5, 1500, 0, {20, 30, 35}, 1, L"B7", 0, 0},
        {{.version = 5, .name = L"JCL1", .flags = 0x80}, 5, 1500, 0, {20, 30, 30}, 1, L"B7", 0, 0},
        // The lock byte of versions 2-6 sets the lock and the incomplete bit.
        {{.version = 6, .lock = 3}, 5, 800, 0x0C, {0, 0, 0}, 1, L"B7", 0, 0},
        {{.version = 6, .lock = 2}, 5, 800, 0x08, {0, 0, 0}, 1, L"B7", 0, 0},
        // The old single no-merge switch becomes the three per-family ones.
        {{.version = 7, .flags = 0x03}, 5, 800, 0x71, {0, 0, 0}, 1, L"B7", 30, 0},
        {{.version = 8, .flags = 0x03}, 5, 800, 0x03, {0, 0, 0}, 1, L"B7", 30, 0},
        {{.version = 1}, 1, 1500, 0, {0, 0, 0}, 1, L"", 0, 0},
        {{.version = 0}, 1, 1500, 0, {0, 0, 0}, 0, L"", 0, 0},
        {{.version = 9}, 5, 800, 0, {0, 0, 0}, 1, L"B7", 30, 99},
        // A newer record is read as the newest known.
        {{.version = 12}, 5, 800, 0, {0, 0, 0}, 1, L"B7", 30, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.version);
        ZrdFoucs beam;
        ReadBeam(c.record.Build(), beam);
        EXPECT_EQ(beam.Layer(), c.layer);
        EXPECT_EQ(beam.GetColor().Value(), 0xABCDEFu);
        // The record has no spans, yet the index is kept as stored: reading does not correct it.
        EXPECT_EQ(beam.annotationSpan, 1);
        EXPECT_EQ(beam.annotationPosition, 20);
        EXPECT_EQ(beam.leaderLength, c.leader);
        EXPECT_EQ(beam.shapeMode, 1);
        EXPECT_EQ(beam.flags, c.flags);
        EXPECT_EQ(beam.coverSides, c.covers[0]);
        EXPECT_EQ(beam.coverTop, c.covers[1]);
        EXPECT_EQ(beam.coverBottom, c.covers[2]);
        EXPECT_EQ(beam.rebarIds, std::vector<std::uint64_t>{42});
        EXPECT_EQ(beam.dimensionLines.size(), c.dimensionLines);
        EXPECT_EQ(beam.number, c.number);
        EXPECT_EQ(beam.concreteGrade, c.grade);
        EXPECT_EQ(beam.citedBeamId, c.cited);
    }
}

TEST(ZrdFoucsRecord, OldestSpanZonesTakeTheSpansStirrupsElseTheBeams)
{
    // A version-0 span record: its stirrup zones are only lengths.
    const auto spanRecord = [](const wchar_t* bottom) {
        // Builds a writer for the spans part of OldRecord. The span's format is older than the
        // beam record around it, so the two versions are independent of each other.
        return [bottom](sys::FileStream& s) {
            s.WriteUInt32(1);
            s.WriteByte(0);
            s.WriteByte(0);
            notation::beamyuanwei_bottom note;
            // For the empty text the note stays at its defaults, which gives the span no stirrups
            // of its own and forces the fallback to the beam.
            if (*bottom != 0) {
                EXPECT_TRUE(note.Parse(bottom));
            }
            notation::WriteInSitu(note, s);
            notation::WriteInSitu(notation::beamyuanwei_top{}, s);
            for (int i = 0; i < 4; ++i) notation::WriteInSitu(notation::beamyuanwei{}, s);
            s.WriteVarUInt(2);
            for (double x : {0.0, 6000.0}) {
                s.WriteDouble(x);
                s.WriteDouble(0);
                s.WriteFloat(0);
            }
            s.WriteVarUInt(0);
            // The lengths 500 and 6000 end up as two zones: 500 dense, then 6000 - 500 = 5500
            // normal. The zero lengths yield no zone.
            for (int v : {500, 0, 0, 6000}) s.WriteVarInt(v);
            s.WriteVarUInt(0);
            s.WriteInt32(0);
        };
    };
    struct Case {
        const wchar_t* spanNotation;
        std::uint16_t dense, normal;
    };
    const Case cases[] = {{L"C8@150/250(2)", 150, 250}, {L"", 100, 200}};
    for (const Case& c : cases) {
        // The beam's own stirrups are 100/200.
        OldRecord record{.version = 9, .name = L"KL1", .denseSpacing = 100, .normalSpacing = 200};
        record.spans = spanRecord(c.spanNotation);
        ZrdFoucs beam;
        ReadBeam(record.Build(), beam);
        ASSERT_EQ(beam.SpanCount(), 1);
        // The oldest form stores no spacing, so it is filled in from the notation: the span's
        // 150/250 in the first case, the beam's 100/200 in the second. The last two members stay
        // 0.
        const std::vector<StirrupZone> expected = {StirrupZone{1, 500, c.dense, 0, 0},
                                                   StirrupZone{0, 5500, c.normal, 0, 0}};
        EXPECT_EQ(beam.GetSpan(0)->stirrupZones, expected) << c.spanNotation;
    }
}

TEST(ZrdFoucsRecord, EveryTruncationFailsAndLeavesTheBeamAsItWas)
{
    ZrdFoucs source;
    FillBeam(source);
    const Bytes bytes = WriteBeam(source);
    ZrdFoucs before;
    before.notation.SetName(L"KL9");
    before.number = L"keep";
    before.AppendSpan(Span(0, 1000));
    // Cuts the record after every possible byte, from an empty stream up to one byte short of
    // complete.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        ZrdFoucs beam;
        beam.notation.SetName(L"KL9");
        beam.number = L"keep";
        beam.AppendSpan(Span(0, 1000));
        EXPECT_ANY_THROW(ReadBeam(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(n)), beam)) << n;
        // No part of a broken record may reach the beam, neither name nor number nor spans. A
        // reader that fills the members as it goes would fail here, so a new field must be taken
        // over only once the whole record has been read.
        ASSERT_TRUE(beam.IsEqual(&before)) << n;
    }
}

// Counts are claims of the file: a forged one must end in the stream's error, never in an
// allocation of that size.
TEST(ZrdFoucsRecord, ForgedCountsEndInAnErrorNotAnAllocation)
{
    // A complete version 9 record of an empty KL beam in which one count is replaced: 0 the rebar
    // ids, 1 the spans, 2 the dimension lines, 3 the citing beams. KL1 is no foundation beam, so
    // no cover bytes appear.
    const auto forged = [](int which) {
        sys::FileStream s;
        s.WriteByte(9);
        s.WriteByte(0);
        s.WriteUInt32(0);
        s.WriteByte(0);
        s.WriteByte(0);
        s.WriteVarUInt(1500);
        s.WriteByte(0);
        s.WriteByte(0);
        notation::BeamNotation n;
        n.SetName(L"KL1");
        notation::WriteNotation(n, s);
        // Room for 0xFFFFFFFF ids of 8 bytes would take about 32 GiB, so the reader must not
        // reserve by the count before the data has proved to be there.
        s.WriteVarUInt(which == 0 ? 0xFFFFFFFFu : 0);
        s.WriteUInt32(which == 1 ? 0xFFFFFFFFu : 0);
        s.WriteVarUInt(which == 2 ? 0xFFFFFFFFu : 0);
        s.WriteWString(L"");
        s.WriteByte(0);
        s.WriteUInt64(0);
        s.WriteVarUInt(which == 3 ? 0x7FFFFFFFu : 0);
        return BytesOf(s);
    };
    for (int which = 0; which < 4; ++which) {
        ZrdFoucs beam;
        EXPECT_ANY_THROW(ReadBeam(forged(which), beam)) << which;
        EXPECT_EQ(beam.SpanCount(), 0);
    }
}

TEST(ZrdFoucsCopy, CloneKeepsTheTargetsCitationsAndCopiesCoversOnlyFromFoundationBeams)
{
    ZrdFoucs beam;
    FillBeam(beam);
    // With no target, Clone makes a new beam that the caller owns.
    std::unique_ptr<sys::HandledObject> clone(beam.Clone(nullptr));
    auto& copy = dynamic_cast<ZrdFoucs&>(*clone);
    EXPECT_EQ(copy.citedBeamId, 0u);
    EXPECT_TRUE(copy.citingBeamIds.empty());
    EXPECT_EQ(copy.coverTop, 30);
    EXPECT_TRUE(copy.IsEqual(&beam)) << "citations are not compared";
    EXPECT_TRUE(beam.IsEqual(&copy));
    EXPECT_EQ(copy.GetSpan(1)->stirrupZones, beam.GetSpan(1)->stirrupZones);

    ZrdFoucs target;
    target.citedBeamId = 4;
    target.coverTop = 60;
    // Renaming turns the filled beam into a KL, which no longer hands over its covers although the
    // members still hold 30, 35 and 20.
    beam.notation.SetName(L"KL1");
    beam.Clone(&target);
    EXPECT_EQ(target.citedBeamId, 4u);
    EXPECT_EQ(target.coverTop, 60) << "a KL beam has no covers to give";
    // Equal in spite of 60 against 30 for the top cover, because covers do not count between KL
    // beams.
    EXPECT_TRUE(target.IsEqual(&beam));

    // Cloning onto itself has to return the beam and not clear it first.
    EXPECT_EQ(beam.Clone(&beam), &beam);
}

TEST(ZrdFoucsCopy, CloneIntoAnotherClassThrowsTheBeamsText)
{
    ZrdFoucs beam;
    sys::Entity other;
    try {
        beam.Clone(&other);
        FAIL() << "no throw";
    } catch (const char* text) {
        EXPECT_STREQ(text, "ZrdFoucs Error !");
    }
}

TEST(ZrdFoucsCopy, EachStoredFieldTakesPartInTheComparison)
{
    // One entry for each compared field, setting a value that differs from the one in FillBeam.
    // The covers count only because FillBeam makes a foundation beam. A new compared field needs
    // an entry here and, as a rule, a value there.
    const std::vector<std::function<void(ZrdFoucs&)>> changes = {
        [](ZrdFoucs& b) { b.annotationSpan = 0; },
        [](ZrdFoucs& b) { b.annotationPosition = 70; },
        [](ZrdFoucs& b) { b.notation.SetTopBars(L"2C20"); },
        [](ZrdFoucs& b) { b.rebarIds.pop_back(); },
        [](ZrdFoucs& b) { b.spans.pop_back(); },
        [](ZrdFoucs& b) { b.GetSpan(1)->stirrupZoneStart = 0; },
        [](ZrdFoucs& b) { b.SetColor(sys::Color(0x123457)); },
        [](ZrdFoucs& b) { b.SetLayer(8); },
        [](ZrdFoucs& b) { b.slopeLines.emplace_back(300.0); },
        [](ZrdFoucs& b) { b.shapeMode = 0; },
        [](ZrdFoucs& b) { b.flags = 0; },
        [](ZrdFoucs& b) { b.dimensionLines.clear(); },
        [](ZrdFoucs& b) { b.concreteGrade = 30; },
        [](ZrdFoucs& b) { b.number = L"4"; },
        [](ZrdFoucs& b) { b.leaderLength = 100; },
        [](ZrdFoucs& b) { b.coverTop = 0; },
        [](ZrdFoucs& b) { b.coverBottom = 0; },
        [](ZrdFoucs& b) { b.coverSides = 0; },
    };
    ZrdFoucs base;
    FillBeam(base);
    for (std::size_t i = 0; i < changes.size(); ++i) {
        ZrdFoucs changed;
        // Filled anew each time so that exactly one field differs; changes that added up would
        // hide a field missing from the comparison.
        FillBeam(changed);
        changes[i](changed);
        EXPECT_FALSE(changed.IsEqual(&base)) << i;
    }
    // Covers belong to foundation beams only; citations are never compared.
    ZrdFoucs a, b;
    a.notation.SetName(L"KL1");
    b.notation.SetName(L"KL1");
    b.coverTop = 50;
    b.citedBeamId = 3;
    EXPECT_TRUE(a.IsEqual(&b));
    EXPECT_FALSE(a.IsEqual(nullptr));
}

TEST(ZrdFoucs, ConstructionDefaultsAndDescriptor)
{
    ZrdFoucs beam;
    EXPECT_EQ(beam.leaderLength, 1500u);
    EXPECT_EQ(beam.annotationPosition, 70);
    // Compared as the raw word through Value(), since the setting may hold a colour group word and
    // not a plain colour.
    EXPECT_EQ(beam.GetColor().Value(), static_cast<std::uint32_t>(ModuleBeamSettings().colorDefault));
    EXPECT_STREQ(beam.ClassName(), "ZrdFoucs");
    EXPECT_TRUE(beam.IsKindOfName("ZrRebarOwner"));
    EXPECT_STREQ(beam.DisplayName(), L"梁");
    EXPECT_EQ(beam.SupportedEdits(), sys::ZrRebarOwner::kEditAddGrip);
    // The factory returns a raw pointer and leaves the object to the caller, hence the unique_ptr.
    std::unique_ptr<sys::HandledObject> made(ZrdFoucs::ClassDesc.factory());
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsKindOf(&ZrdFoucs::ClassDesc));
}

TEST(ZrdFoucs, ColourGroupsTakeTheSettingsWords)
{
    const BeamSettings& settings = ModuleBeamSettings();
    // The order is the mapping: group 1 takes the first word and group 5 the last.
    const int words[] = {settings.colorDefault, settings.colorComputed, settings.colorError, settings.colorExported,
                         settings.colorReferenced};
    ZrdFoucs beam;
    for (int group = 1; group <= 5; ++group) {
        beam.ApplyDisplayDefaults(group);
        EXPECT_EQ(beam.GetColor().Value(), static_cast<std::uint32_t>(words[group - 1])) << group;
    }
    // Numbers outside 1 to 5 are not refused; they give the same word as group 5.
    for (int group : {0, 6, -1}) {
        beam.ApplyDisplayDefaults(group);
        EXPECT_EQ(beam.GetColor().Value(), static_cast<std::uint32_t>(settings.colorReferenced)) << group;
    }
}

TEST(ZrdFoucs, FlagAccessorsTouchOnlyTheirBits)
{
    ZrdFoucs beam;
    // The starting 0x80 belongs to none of the accessors used here and has to come through each
    // step unchanged.
    beam.flags = 0x80;
    EXPECT_TRUE(beam.AllMergeOn());
    // The bits mean "do not merge", so toggling a cleared one sets it and switches merging off:
    // 0x80 | 0x20 = 0xA0.
    beam.ToggleMerge(2);
    EXPECT_EQ(beam.flags, 0xA0);
    EXPECT_FALSE(beam.IsMergeOn(2));
    EXPECT_TRUE(beam.IsMergeOn(1));
    EXPECT_TRUE(beam.IsMergeOn(3));
    EXPECT_FALSE(beam.AllMergeOn());
    beam.ToggleMerge(0);
    beam.ToggleMerge(4);
    EXPECT_EQ(beam.flags, 0xA0) << "only families 1-3 have a switch";
    // A family without a switch reports false, not the "on" of an untouched family.
    EXPECT_FALSE(beam.IsMergeOn(4));

    beam.SetCalcIncomplete(true);
    beam.SetHandEdited(true);
    // 0xA0 with 0x08 for the incomplete calculation and 0x01 for the hand edit.
    EXPECT_EQ(beam.flags, 0xA9);
    EXPECT_TRUE(beam.SetLocked(true));
    EXPECT_TRUE(beam.IsLocked());
    // The result does not tell whether the state differed: the second unlock changes nothing and
    // still returns true.
    EXPECT_TRUE(beam.SetLocked(false)) << "always reports a change";
    EXPECT_TRUE(beam.SetLocked(false));
    EXPECT_FALSE(beam.IsLocked());
    beam.SetCalcIncomplete(false);
    // Only 0x08 has gone; locking and unlocking in between left no trace.
    EXPECT_EQ(beam.flags, 0xA1);
}

TEST(ZrdFoucs, SpanListAccess)
{
    ZrdFoucs beam;
    BeamSpanModel outside = Span(0, 1000);
    outside.outlineCache = {sys::Point2d(1, 1)};
    // AppendSpan stores a copy, so later changes to the local span do not reach the beam.
    beam.AppendSpan(outside);
    beam.AppendSpan(Span(1000, 2000));
    EXPECT_TRUE(beam.GetSpan(0)->outlineCache.empty()) << "a copy starts without caches";
    EXPECT_EQ(beam.GetSpan(-1), nullptr);
    EXPECT_EQ(beam.GetSpan(2), nullptr);
    int index = -7;
    beam.IndexOfSpan(&outside, &index);
    // The search goes by address, not by value. A miss leaves the index untouched and reports
    // nothing else, so callers must preset it to a value they can recognise.
    EXPECT_EQ(index, -7) << "an equal span elsewhere is not one of the beam's";
    beam.IndexOfSpan(beam.GetSpan(1), &index);
    EXPECT_EQ(index, 1);
}

} // namespace
} // namespace korvath
