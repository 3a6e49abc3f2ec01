// Each foundation record written as its section and as its stream form, read back.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/foundation/foundation_settings.h"
#include "plugins/korvath/notation/notation_streams.h"
#include "tolvek/sys/stream/file_stream.h"
#include "tolvek/sys/xml/xml_node.h"

namespace korvath {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes foundation records to bytes or to an XML element, reads them into another instance and
// compares the two. The stream form carries no field names, so Write and Read must agree on order
// and width, and where a Read takes a version the caller passes it in. Other tests build streams
// of earlier versions by hand and check what the missing fields become. Streamed and Reader are
// the two halves of the stream round trip: one yields the bytes, the other offers them from the
// start.
template <typename Record> Bytes Streamed(const Record& record) {
    sys::FileStream s;
    record.Write(s);
    return Bytes(s.Data(), s.Data() + s.Size());
}

// Writing and reading share one position in the stream. The constructor leaves it at the start;
// without the Seek, a Read would begin behind the last byte.
struct Reader {
    sys::FileStream s;
    explicit Reader(const Bytes& bytes) {
        s.Write(bytes.data(), static_cast<int>(bytes.size()));
        s.Seek(0);
    }
};

// The settings file tells a section by its element's name alone, in any order of matching.
TEST(FoundationRecordForms, EverySectionHasANameOfItsOwn) {
    // A set drops duplicates, so two sections sharing a name leave it smaller than the section
    // count.
    std::set<std::wstring> names;
    for (int i = 0; i < kFoundationSectionCount; ++i)
        names.insert(FoundationSectionName(static_cast<FoundationSection>(i)));
    EXPECT_EQ(names.size(), static_cast<std::size_t>(kFoundationSectionCount));
}

// A default model's sections, written and read into a fresh model, write the same again.
TEST(FoundationRecordForms, EverySectionReadsBackAsWritten) {
    testing::HostFixture host;
    FoundationSettings written;
    // These fields are moved off their defaults so that their sections do not pass merely by
    // matching a fresh model; the remaining sections go through with default values.
    written.raft.concreteGrade = 35;
    written.stripFooting.W3 = 500;
    written.beamPileCap.SetText(L"CTL3 500x900 C10@100(4) 4C20;5C22 N6C14 LC6@300", PileBeamSettings::kWhole);
    written.cagePileCap.SetBarsText(L"C10@100 C12@150 C8@200", PileCageSettings::kAll);
    written.columnPier.recognizeSpec = 1;
    written.freeRebar.leftHook = L"90";
    written.raftMesh.layer = 3;
    written.raftTieBars.kind = 3;
    for (int i = 0; i < kFoundationSectionCount; ++i) {
        const auto section = static_cast<FoundationSection>(i);
        sys::XmlNode first(FoundationSectionName(section));
        written.WriteSection(section, first);
        // A new model for each section, so nothing read for an earlier one can hide a value this
        // one fails to read.
        FoundationSettings read;
        read.ReadSection(section, first);
        sys::XmlNode second(FoundationSectionName(section));
        read.WriteSection(section, second);
        // Comparing the two elements and not the records leaves out anything a section does not
        // store.
        EXPECT_TRUE(first.Equals(&second)) << i;
    }
}

TEST(FoundationRecordForms, DefaultRaftSection) {
    // The default raft has no grade of its own, so the C30 in the expected text comes from the
    // fixture's project.
    testing::HostFixture host;
    sys::XmlNode section(L"筏板");
    RaftParams().WriteXml(section);
    const std::pair<const wchar_t*, const wchar_t*> expected[] = {
        {L"编号", L"B1+"},
        {L"U形筋", L"C6@300"},
        {L"侧面纵筋", L"3C8"},
        {L"混凝土强度", L"按工程(C30)"},
        {L"底标高", L"0"},
        {L"板厚", L"500"},
        {L"封边类型", L"交叉封边"},
        {L"端部弯钩", L"12d"},
        {L"U形封边弯钩", L"max(15d,200)"},
        {L"放坡宽度", L"0"},
        {L"放坡高度", L"0"},
    };
    for (const auto& [name, value] : expected)
        EXPECT_STREQ(section.GetAttribute(name, L"(none)"), value) << name;
}

TEST(FoundationRecordForms, StreamsReadBack) {
    RaftParams raft;
    raft.outline.push_back({1.5, 2.5, 0.25F, 3, -4});
    raft.outline.push_back({});
    Reader raftBytes(Streamed(raft));
    RaftParams raftRead;
    // The target starts with nine vertices and must end with the two written: Read has to replace
    // the list.
    raftRead.outline.resize(9);
    raftRead.Read(raftBytes.s, 1);
    EXPECT_TRUE(raftRead.Equals(raft));

    SumpPitParams pit;
    SumpPitVertex v;
    // Version 3 keeps a vertex's own angle and its flags, so both are set here; the version 2
    // stream in OlderStreams loses them.
    v.angle = SumpPitVertex::kOwnAngle | 30;
    v.vertexFlags = SumpPitVertex::kHasWidthText;
    v.widthText = L"h+1";
    pit.outline = {v, SumpPitVertex{}};
    Reader pitBytes(Streamed(pit));
    SumpPitParams pitRead;
    pitRead.Read(pitBytes.s, SumpPitVertex::kNoVersion, 3);
    EXPECT_TRUE(pitRead.Equals(pit));

    FootingParams footing = FootingParams::ForKind(FootingBlock::kStepped);
    footing.name = L"";
    // The last 1 is the byte the empty name takes. The second tier accounts for the difference
    // between the kinds: 101 - 61 = 40 bytes, five numbers of eight bytes.
    EXPECT_EQ(Streamed(footing).size(), 101u + 1u) << "tier 1 follows for a stepped footing";
    footing.flags = FootingBlock::kRectangular;
    EXPECT_EQ(Streamed(footing).size(), 61u + 1u);

    PileCapParams cap = PileCapParams::ForKind(FootingBlock::kSloped);
    Reader capBytes(Streamed(cap));
    PileCapParams capRead;
    capRead.Read(capBytes.s, PileCapParams::kVersionAltBars);
    EXPECT_TRUE(capRead.Equals(cap));

    PileCageSettings cage;
    // A height with a fraction has to survive the stream unrounded.
    cage.height = 1400.6;
    Reader cageBytes(Streamed(cage));
    PileCageSettings cageRead;
    cageRead.Read(cageBytes.s);
    EXPECT_EQ(cageRead, cage);

    PileBeamSettings beam;
    Reader beamBytes(Streamed(beam));
    PileBeamSettings beamRead;
    beamRead.SetText(L"", PileBeamSettings::kWhole);
    beamRead.Read(beamBytes.s, PileBeamSettings::kVersionBarTexts);
    EXPECT_EQ(beamRead, beam);

    StripFootingParams strip;
    // Differs from the 600 that W3 takes when a stream lacks it, so the equality shows the value
    // was really read.
    strip.W3 = 700;
    Reader stripBytes(Streamed(strip));
    StripFootingParams stripRead;
    stripRead.Read(stripBytes.s, StripFootingParams::kVersionWithW3);
    EXPECT_EQ(stripRead, strip);
}

// The stirrups of the default beam-type cap: grade C, 8 mm, 150 dense, no other spacing,
// 2 legs in both zones, no count; typing their text or reading it from the settings file
// gives the same record.
TEST(FoundationRecordForms, DefaultBeamCapStirrups) {
    testing::HostFixture host;
    const PileBeamSettings defaults;
    sys::FileStream s;
    notation::WriteStirrups(defaults.stirrups, s);
    const Bytes bytes(s.Data(), s.Data() + s.Size());
    const Bytes head{0, 150, 0, 0, 0, 2, 2, 0};
    // Stops the test before the range below is formed; begin() + 8 past the end of a shorter
    // vector would be undefined.
    ASSERT_GE(bytes.size(), head.size() + 2);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 8), head);
    EXPECT_EQ(defaults.stirrups.dense, (RebarSpec{3, 8}));
    EXPECT_EQ(defaults.stirrups.normal, RebarSpec{});

    PileBeamSettings typed;
    // Puts 4 legs in both zones first. Typing a single bar with (2) must then reset both; a 4 left
    // in normalLegs would make the record and its bytes differ from the defaults.
    typed.SetText(L"C10@100(4)", PileBeamSettings::kStirrups);
    EXPECT_EQ(typed.stirrups.normalLegs, 4);
    typed.SetText(L"C8@150(2)", PileBeamSettings::kStirrups);
    EXPECT_EQ(typed, defaults);
    EXPECT_EQ(Streamed(typed), Streamed(defaults));

    sys::XmlNode section(L"梁式承台");
    defaults.WriteXml(section);
    PileBeamSettings read;
    // The same precaution for ReadXml: the legs start at 4 and the section has to bring them back
    // to 2.
    read.SetText(L"C10@100(4)", PileBeamSettings::kStirrups);
    read.ReadXml(section);
    EXPECT_EQ(read, defaults);

    // A second bar keeps its own legs.
    typed.SetText(L"C8@100(4)/C10@200(2)", PileBeamSettings::kStirrups);
    EXPECT_EQ(typed.stirrups.legs, 4);
    EXPECT_EQ(typed.stirrups.normalLegs, 2);
}

TEST(FoundationRecordForms, OlderStreams) {
    // A strip footing of version 1 stores no W3: the next two numbers are the heights.
    sys::FileStream s;
    s.WriteWString(L"T");
    s.WriteInt32(0);
    for (int i = 0; i < 2; ++i)
        s.WriteUInt32(0);
    // In order W1, W2, H1 and H2. W3 gets 600, which is not in the stream; a reader expecting W3
    // here would take 450 for it and shift the heights.
    for (std::uint16_t value : {700, 300, 450, 500})
        s.WriteUInt16(value);
    s.Seek(0);
    StripFootingParams strip;
    strip.Read(s, 1);
    EXPECT_EQ(strip.W3, 600);
    EXPECT_EQ(strip.H1, 450);
    EXPECT_EQ(strip.H2, 500);

    // A sump pit of version 2: no vertex flags, angles cleared.
    sys::FileStream p;
    // The byte is 173 with its top bit set, and the pit's angle must come out as 45, without that
    // bit.
    p.WriteByte(0x80 | 45);
    p.WriteUInt16(1500);
    p.WriteUInt32(0);
    p.WriteWString(L"500");
    p.WriteWString(L"JSK");
    // One vertex follows: two doubles for its position and one angle byte. The 30 in that byte is
    // dropped, so the vertex ends with 0 and follows the pit's angle.
    p.WriteVarUInt(1);
    p.WriteDouble(1.0);
    p.WriteDouble(2.0);
    p.WriteByte(0x80 | 30);
    p.Seek(0);
    SumpPitParams pit;
    pit.Read(p, SumpPitVertex::kNoVersion, 2);
    EXPECT_EQ(pit.angle, 45);
    ASSERT_EQ(pit.outline.size(), 1u);
    EXPECT_EQ(pit.outline[0].angle, 0);

    // A raft whose vertex count runs past the record ends in the stream's error, not in a
    // huge list.
    sys::FileStream r;
    // A count of 2147483647 with no vertex behind it. Reading has to fail at the first vertex the
    // stream cannot supply, so the count alone must not decide how much memory is taken.
    r.WriteVarUInt(0x7FFFFFFF);
    r.Seek(0);
    std::vector<RaftVertex> vertices;
    EXPECT_ANY_THROW(ReadRaftVertices(r, &vertices));
}

} // namespace
} // namespace korvath
