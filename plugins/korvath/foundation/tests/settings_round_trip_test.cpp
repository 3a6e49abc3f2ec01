// Every stored field of the foundation settings records, set away from its default, written
// and read back: a field read or written differently would be lost on the next open.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/foundation/foundation_settings.h"
#include "plugins/korvath/notation/notation_streams.h"
#include "tolvek/sys/stream/file_stream.h"
#include "tolvek/sys/xml/xml_node.h"

namespace korvath {
namespace {

// Sets the stored fields of the settings records to values unlike their defaults, passes them
// through an XML section or a stream and compares the result with what went in. ReadBack does the
// XML trip in memory, on one node and two models. SettingsRoundTripBytes does the stream trip and
// also tells whether the reader used up every byte. The last tests lay out streams of earlier
// versions field by field, so the order of their writes is the format being checked.
constexpr int kGradeA = 1;
constexpr int kGradeC = 3;

// Returns a value, so it cannot use ASSERT: a text that does not parse is reported and the test
// goes on with the bars as they then stand.
AltBarSpec Alt(const wchar_t* text) {
    AltBarSpec bars;
    EXPECT_TRUE(AltBarSpec::Parse(text, &bars)) << text;
    return bars;
}

RebarSpecN Spaced(int grade, int diameter, int spacing) {
    RebarSpecN bars;
    bars.Set(grade, diameter, spacing);
    return bars;
}

// The model's record written as its section and read into a fresh model.
std::unique_ptr<FoundationSettings> ReadBack(const FoundationSettings& written, FoundationSection section) {
    // The node needs the section's own element name; the same node is then read back, with no file
    // between.
    sys::XmlNode node(FoundationSectionName(section));
    written.WriteSection(section, node);
    // The model lives on the heap and belongs to the caller. A use such as ReadBack(...)->raftMesh
    // is good only until the end of its statement.
    auto read = std::make_unique<FoundationSettings>();
    read->ReadSection(section, node);
    return read;
}

TEST(FoundationSettingsRoundTrip, EveryStoredFieldOfEachSection) {
    testing::HostFixture host;
    FoundationSettings w;
    w.raftMesh.barsX = Alt(L"C20/22@150");
    w.raftMesh.barsY = Alt(L"A12@250");
    w.raftMesh.name = L"W-3";
    w.raftMesh.angle = 45;
    w.raftMesh.layer = 2;
    w.raftTieBars.kind = 2;
    // ASSERT works here because a test body returns void. The two spacings differ, so exchanging
    // them would show.
    ASSERT_TRUE(TieBarSpec::Parse(L"C8@400*500梅", &w.raftTieBars.spec));
    w.raftTieBars.startDistance = L"100";
    w.raftTieBars.deduction = 30;
    w.steppedFooting.name = L"DJj-7";
    w.steppedFooting.barsX = Spaced(kGradeC, 12, 200);
    w.steppedFooting.barsY = Spaced(kGradeA, 10, 180);
    // A tier lists x, y, length, width and height. The numbers differ within a tier, so a swap of
    // length and width cannot go unnoticed.
    w.steppedFooting.tiers[0] = {0, 0, 2000, 1800, 400};
    w.steppedFooting.tiers[1] = {500, 400, 1000, 900, 350};
    w.stripFooting.name = L"TJ-2";
    // Five different values, so no two exchanged fields can cancel out. W1 also has to stay within
    // what reading accepts: a 500 would come back as 600.
    w.stripFooting.W1 = 700;
    w.stripFooting.W2 = 300;
    w.stripFooting.W3 = 650;
    w.stripFooting.H1 = 350;
    w.stripFooting.H2 = 450;
    w.stripFooting.transverseBars = Spaced(kGradeC, 14, 120);
    w.stripFooting.longitudinalBars = Spaced(kGradeA, 12, 180);
    w.columnPier.name = L"ZD-2";
    w.columnPier.barsX = Alt(L"C10@150");
    w.columnPier.barsY = Alt(L"C12@180");
    w.columnPier.barsH = Alt(L"C8@300");
    w.columnPier.width = 2500;
    w.columnPier.length = 2800;
    // Sets all the slope widths alike, since the section has one 坡宽 for them; differing widths
    // could not come back.
    w.columnPier.SetSlopeWidths(400);
    w.columnPier.pitDepth = 500;
    w.columnPier.recognizeSpec = 1;
    w.slopedPileCap.name = L"CTp-4";
    w.slopedPileCap.topHook = L"15d";
    w.slopedPileCap.bottomHook = L"12d";
    w.slopedPileCap.topBarsX = Alt(L"C12/14@150");
    w.slopedPileCap.topBarsY = Alt(L"C12@180");
    w.slopedPileCap.bottomBarsX = Alt(L"C16@120");
    w.slopedPileCap.bottomBarsY = Alt(L"A14@140");
    w.slopedPileCap.tiers[0] = {0, 0, 2600, 2400, 700};
    w.slopedPileCap.tiers[1] = {600, 500, 1400, 1300, 450};
    w.cagePileCap.name = L"CTl-5";
    w.cagePileCap.barsX = Spaced(kGradeC, 12, 120);
    w.cagePileCap.barsY = Spaced(kGradeC, 14, 150);
    w.cagePileCap.barsH = Spaced(kGradeA, 10, 200);
    w.cagePileCap.length = 1800;
    w.cagePileCap.width = 1600;
    w.cagePileCap.height = 900;
    // Both records are filled by position, so a field inserted or moved in either struct shifts
    // these values without a compile error where the types agree.
    w.haunch = {L"SPJ3", L"4C20", L"C10@150"};
    w.freeRebar = {L"JIN7", L"90", 3, 5, L"135", L"C12@150", L"30", L"75"};

    using S = FoundationSection;
    EXPECT_EQ(ReadBack(w, S::kRaftMesh)->raftMesh, w.raftMesh);
    EXPECT_EQ(ReadBack(w, S::kRaftTieBars)->raftTieBars, w.raftTieBars);
    EXPECT_TRUE(ReadBack(w, S::kSteppedFooting)->steppedFooting.Equals(w.steppedFooting));
    EXPECT_EQ(ReadBack(w, S::kStripFooting)->stripFooting, w.stripFooting);
    EXPECT_EQ(ReadBack(w, S::kHaunch)->haunch, w.haunch);
    EXPECT_EQ(ReadBack(w, S::kFreeRebar)->freeRebar, w.freeRebar);
    EXPECT_EQ(ReadBack(w, S::kCagePileCap)->cagePileCap, w.cagePileCap);
    // Copied on purpose: the model returned by ReadBack is gone after this statement, and a
    // reference to its member would dangle.
    const PileCapParams cap = ReadBack(w, S::kSlopedPileCap)->slopedPileCap;
    EXPECT_EQ(cap.name, w.slopedPileCap.name);
    EXPECT_EQ(cap.topHook, L"15d");
    EXPECT_EQ(cap.bottomHook, L"12d");
    EXPECT_EQ(cap.topBarsX, w.slopedPileCap.topBarsX);
    EXPECT_EQ(cap.topBarsY, w.slopedPileCap.topBarsY);
    EXPECT_EQ(cap.bottomBarsX, w.slopedPileCap.bottomBarsX);
    EXPECT_EQ(cap.bottomBarsY, w.slopedPileCap.bottomBarsY);
    EXPECT_EQ(cap.tiers[0], w.slopedPileCap.tiers[0]);
    EXPECT_EQ(cap.tiers[1], w.slopedPileCap.tiers[1]);
    // Copied for the same reason, then compared field by field with what was set above.
    const ColumnPierSettings pier = ReadBack(w, S::kColumnPier)->columnPier;
    EXPECT_EQ(pier.name, w.columnPier.name);
    EXPECT_EQ(pier.barsX, w.columnPier.barsX);
    EXPECT_EQ(pier.barsY, w.columnPier.barsY);
    EXPECT_EQ(pier.barsH, w.columnPier.barsH);
    EXPECT_EQ(pier.width, 2500);
    EXPECT_EQ(pier.length, 2800);
    EXPECT_EQ(pier.pitDepth, 500);
    EXPECT_EQ(pier.recognizeSpec, 1);
    for (auto width : pier.slopeWidths)
        EXPECT_EQ(width, 400);
}

// The default sections as a new settings file holds them.
TEST(FoundationSettingsRoundTrip, DefaultSmallSections) {
    testing::HostFixture host;
    const FoundationSettings defaults;
    using S = FoundationSection;
    const struct {
        S section;
        const wchar_t* name;
        const wchar_t* value;
    } cases[] = {
        {S::kRaftMesh, L"编号", L"自动"},     {S::kRaftMesh, L"角度", L"0"},
        {S::kRaftMesh, L"类型", L"面筋"},     {S::kRaftMesh, L"X向", L"C18@200"},
        {S::kRaftMesh, L"Y向", L"C16@200"},   {S::kRaftTieBars, L"类型", L"拉钩"},
        {S::kRaftTieBars, L"起步距", L"S/2"}, {S::kRaftTieBars, L"扣减", L"50"},
        {S::kColumnPier, L"名称", L"柱墩-1+"}, {S::kColumnPier, L"识别规格", L"否"},
        {S::kColumnPier, L"水平筋", L"同主筋"}, {S::kColumnPier, L"X向", L"C8@200"},
        {S::kColumnPier, L"坡宽", L"300"},    {S::kColumnPier, L"坑深", L"300"},
        {S::kHaunch, L"名称", L"SPY1+"},      {S::kFreeRebar, L"规格", L"C8@200"},
        {S::kFreeRebar, L"左索引", L"0"},     {S::kFreeRebar, L"左弯钩", L"(none)"},
        {S::kStripFooting, L"横向", L"C12@150"}, {S::kStripFooting, L"纵向", L"A10@200"},
    };
    for (const auto& c : cases) {
        sys::XmlNode node(FoundationSectionName(c.section));
        defaults.WriteSection(c.section, node);
        // The fallback text marks an attribute that is not there, which is what the case for 左弯钩
        // expects: an unset left hook is not written. STREQ compares the characters; EQ on the
        // returned pointer would compare addresses.
        EXPECT_STREQ(node.GetAttribute(c.name, L"(none)"), c.value) << c.name;
    }
    // The tie-bar spec is written in its tie form whatever its pattern.
    sys::XmlNode ties(FoundationSectionName(S::kRaftTieBars));
    defaults.WriteSection(S::kRaftTieBars, ties);
    TieBarSpec read;
    // Parsed again before comparing, so the check is on the value of the spec and not on its
    // spelling.
    ASSERT_TRUE(TieBarSpec::Parse(ties.GetAttribute(L"规格", L""), &read));
    EXPECT_EQ(read, defaults.raftTieBars.spec);
}

// AllRead catches what comparing records cannot: a reader that stops early and leaves bytes behind
// would, in a longer stream, pass them to the next record.
struct SettingsRoundTripBytes {
    sys::FileStream s;
    void Rewind() { s.Seek(0); }
    bool AllRead() { return s.Tell() == s.Size(); }
};

// The footing stream holds the flag byte as stored, bit 4 too, and a second tier only for
// a kind that has one.
TEST(FoundationSettingsRoundTrip, FootingStreamKeepsFlagsAndTiers) {
    FootingParams w = FootingParams::ForKind(FootingBlock::kSloped);
    // Added with OR, so the kind that ForKind put into the flags stays.
    w.flags |= 0x04 | 0x08 | 0x10;
    w.name = L"DJp-3";
    w.topOffset = -350;
    w.rotation = 0.5;
    w.barsX = Spaced(kGradeC, 14, 120);
    w.barsY = Spaced(kGradeA, 12, 160);
    w.tiers[0] = {1200.5, -800.25, 2400, 2200, 450};
    w.tiers[1] = {0, 0, 0, 0, 320};
    SettingsRoundTripBytes b;
    w.Write(b.s);
    b.Rewind();
    FootingParams r; // rectangular: the flag byte just read decides on tier 1
    r.Read(b.s);
    EXPECT_TRUE(r.Equals(w));
    // Compared on its own, so the check on the flag byte does not depend on whether Equals looks
    // at every bit.
    EXPECT_EQ(r.flags, w.flags);
    EXPECT_TRUE(b.AllRead());

    FootingParams rect;
    // These numbers are not streamed, so the record read back cannot hold them, and yet Equals
    // must hold: it passes over tier 1 for a kind without a second tier.
    rect.tiers[1] = {1, 2, 3, 4, 5};
    SettingsRoundTripBytes c;
    rect.Write(c.s);
    c.Rewind();
    // Starts as a kind with two tiers, so Read has to go by the flag byte in the stream and not by
    // the kind the target had; otherwise it would look for a tier that is not there.
    FootingParams into = FootingParams::ForKind(FootingBlock::kStepped);
    into.Read(c.s);
    EXPECT_TRUE(into.Equals(rect));
    EXPECT_TRUE(c.AllRead()) << "a rectangular record streams no tier 1";
}

// A pile cap before version 6 stores each bar as grade, diameter and u16 spacing.
TEST(FoundationSettingsRoundTrip, PileCapOfVersionFive) {
    SettingsRoundTripBytes b;
    b.s.WriteByte(FootingBlock::kStepped);
    b.s.WriteWString(L"CT-2");
    b.s.WriteWString(L"15d");
    b.s.WriteWString(L"12d");
    b.s.WriteInt32(-100);
    b.s.WriteDouble(0.25);
    // In stream order: top X, top Y, bottom X, bottom Y. All four differ, so a bar read into the
    // wrong field shows in the texts below.
    const RebarSpecN bars[] = {Spaced(kGradeC, 12, 150), Spaced(kGradeC, 14, 200), Spaced(kGradeA, 16, 120),
                               Spaced(kGradeC, 18, 100)};
    for (const auto& bar : bars)
        bar.Write(b.s);
    // Two tiers of five doubles, each as x, y, length, width and height; the eighth number, 1200,
    // is therefore the length of the second tier.
    for (double v : {0.0, 0.0, 2000.0, 1800.0, 600.0, 400.0, 300.0, 1200.0, 1000.0, 500.0})
        b.s.WriteDouble(v);
    b.Rewind();
    PileCapParams r;
    r.Read(b.s, PileCapParams::kVersionAltBars - 1);
    // A bar read in the later form would take another number of bytes, and the position would then
    // miss the end.
    EXPECT_TRUE(b.AllRead());
    EXPECT_EQ(r.name, L"CT-2");
    EXPECT_EQ(r.topHook, L"15d");
    EXPECT_EQ(r.bottomHook, L"12d");
    EXPECT_EQ(r.topOffset, -100);
    EXPECT_EQ(r.topBarsX.Format(), L"C12@150");
    EXPECT_EQ(r.topBarsY.Format(), L"C14@200");
    EXPECT_EQ(r.bottomBarsX.Format(), L"A16@120");
    EXPECT_EQ(r.bottomBarsY.Format(), L"C18@100");
    EXPECT_EQ(r.tiers[1].length, 1200.0);
    EXPECT_EQ(r.tiers[1].height, 500.0);

    // Written again it takes the version 6 form and reads back whole.
    SettingsRoundTripBytes again;
    // Write takes no version: a record read from an old stream is saved in the current form.
    r.Write(again.s);
    again.Rewind();
    PileCapParams r6;
    r6.Read(again.s, PileCapParams::kVersionAltBars);
    EXPECT_TRUE(r6.Equals(r));
    EXPECT_TRUE(again.AllRead());
}

// A beam-type cap before version 5 stores its top and bottom bars as counts.
TEST(FoundationSettingsRoundTrip, BeamCapOfVersionFour) {
    testing::HostFixture host;
    const PileBeamSettings defaults;
    SettingsRoundTripBytes five;
    defaults.Write(five.s);
    // The same record with the two texts replaced by grade, diameter and a u16 count.
    SettingsRoundTripBytes four;
    four.s.WriteByte(defaults.flags);
    four.s.WriteWString(defaults.name.c_str());
    four.s.WriteInt32(defaults.topOffset);
    notation::WriteSection(defaults.section, four.s);
    // The third number fills the u16 that is a spacing elsewhere but a count in this version, so
    // 3, 20, 6 has to read as 6C20.
    Spaced(kGradeC, 20, 6).Write(four.s);
    Spaced(kGradeC, 25, 4).Write(four.s);
    notation::WriteSideBars(defaults.sideBars, four.s);
    notation::WriteStirrups(defaults.stirrups, four.s);
    notation::WriteTie(defaults.ties, four.s);
    // The stream order is top, side, bottom, which is not the 1, 2, 3 order of SetHookText with
    // the bottom hook second.
    for (const auto* hook : {&defaults.topHook, &defaults.sideHook, &defaults.bottomHook})
        four.s.WriteWString(hook->c_str());
    four.Rewind();
    PileBeamSettings r;
    r.Read(four.s, PileBeamSettings::kVersionBarTexts - 1);
    EXPECT_TRUE(four.AllRead());
    EXPECT_EQ(r.topBarsText, L"6C20");
    EXPECT_EQ(r.bottomBarsText, L"4C25");
    // The two texts were checked above and differ from the defaults by design. Putting the default
    // texts back lets one comparison cover all the other fields.
    r.topBarsText = defaults.topBarsText;
    r.bottomBarsText = defaults.bottomBarsText;
    EXPECT_EQ(r, defaults);
}

} // namespace
} // namespace korvath
