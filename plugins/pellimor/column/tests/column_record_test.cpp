// The column's stream record and its section record: the current version written and read
// back, the optional blocks, the older versions the reader takes, newer and cut records.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/fill/build_pattern_fill.h"
#include "tolvek/sys/plugin/rebar_dense_spacing_spec.h"
#include "tolvek/sys/stream/file_stream.h"

namespace pellimor {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The stream's buffer is copied into a vector before the stream goes out of scope, so tests can
// patch or shorten the bytes and then hand them to Load.
Bytes Saved(const CZhuGouJian& column) {
    sys::FileStream s;
    column.Write(&s);
    return Bytes(s.Data(), s.Data() + s.Size());
}

// Errors thrown by Read pass straight through to the caller, which the cut-record test relies on.
// The target column is the caller's own, so what it held before the load can be checked
// afterwards.
void Load(const Bytes& bytes, CZhuGouJian& column) {
    sys::FileStream s;
    // Naming the base class selects MemoryStream's own Write, whatever FileStream declares under
    // that name.
    s.sys::MemoryStream::Write(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    // Reading has to start at the version byte, so the position goes back to the beginning after
    // the bytes are put in.
    s.Seek(0);
    column.Read(&s);
}

// A column with something in every list and field the record carries.
void Fill(CZhuGouJian& c) {
    c.SetColor(sys::Color::FromRgb(10, 20, 30));
    // The two rows are perpendicular and of unit length (0.36 + 0.64 = 1), so this is a plain
    // rotation. Row 3 carries the translation.
    c.placement.m[0][0] = 0.6;
    c.placement.m[0][1] = 0.8;
    c.placement.m[1][0] = -0.8;
    c.placement.m[1][1] = 0.6;
    c.placement.m[3][0] = 12345.25;
    c.placement.m[3][1] = -678.5;
    const sys::PolyVertex square[] = {{0, 0}, {400, 0}, {400, 600}, {0, 600}};
    c.sectionOutlines.emplace_back(square, 4);
    c.sectionStirrups.emplace_back(square, 4, sys::RebarAltDenseSpacingSpec::FromText(L"C10@100/200"), 3, -3,
                                   nullptr);
    c.sectionBarDots.emplace_back(40.5f, 40.5f, true, sys::GradeDiameter(3, 25));
    c.sectionBarDots.emplace_back(360.f, 40.f, false, sys::GradeDiameter(3, 22));
    BiaoZhu_Base annotation;
    annotation.SetAnchor({100, 700});
    annotation.SetFirstVertex({200, 800});
    annotation.SetText(L"KZ1");
    c.sectionAnnotations.push_back(annotation);
    JvXing_Base rectangle;
    rectangle.corners = {sys::PolyVertex(0, 0), sys::PolyVertex(50, 0), sys::PolyVertex(50, 50),
                         sys::PolyVertex(0, 50)};
    c.sectionRectangles.push_back(rectangle);
    // Two polylines of different lengths, so each must come back with its own point count. A
    // version-8 record holds just one.
    c.sectionPolylines = {{{0, 0}, {10.25, 20.5}}, {{1, 1}, {2, 2}, {3, 3}}};
    c.section.name = L"KZ1";
    // Written as a subtraction because 2147483648 does not fit an int, so its negation would not
    // be an int literal either. The value is the smallest int32.
    c.section.bottomOffset = -2147483647 - 1;
    c.section.topOffset = -150;
    c.section.footingThickness = 800;
    c.section.stirrupSpec = sys::RebarAltDenseSpacingSpec::FromText(L"C10@100/200");
    c.section.coreStirrupSpec = sys::RebarAltSpacingSpec::FromText(L"C8/C6@100");
    c.section.footingStirrupSpec = sys::RebarSpacingSpec::FromText(L"C8@150");
    c.section.stirrupSuffix = 3;
    c.section.stirrupCover = 25;
    c.section.topMode = 2;
    c.section.flags = 1;
    // Far enough from zero for the optional label block to be written; {0.5, 0.5} would be left
    // out and read back as zero.
    c.labelOffset = {1, 1};
    c.concreteGrade = 35;
    c.seismicGrade = 2;
    c.topByRoofLine = 0;
    c.upperFloorFlag = 1;
    c.tiltDirection = {0, 1};
    // The magnitude must exceed 1 for the column to count as inclined. At 1.0 the offset would
    // read back as 0 and the full-record comparison would fail.
    c.tiltOffset = 1.5;
    c.columnType = 3;
    // The first id needs more than 32 bits, so a narrower field would lose part of it. The lengths
    // of this list and the next also fix where the section record starts: the newer-section test
    // counts two ids here and one stirrup id.
    c.barRebarIds = {0x1234567890ull, 7};
    c.stirrupRebarIds = {9};
    c.locked = 1;
    // Chinese and ASCII characters together, so the text must survive the stream's wide-string
    // encoding.
    c.number = L"编号12";
}

TEST(ColumnRecord, AFullColumnReadsBackEqual) {
    CZhuGouJian column;
    Fill(column);
    const Bytes bytes = Saved(column);
    // Byte 0 is the record version and byte 1 the set of optional blocks. 0x1F has its five low
    // bits set, one of them 0x08 for the label offset.
    EXPECT_EQ(bytes[0], 18);
    EXPECT_EQ(bytes[1], 0x1F);
    CZhuGouJian read;
    Load(bytes, read);
    EXPECT_TRUE(read.IsEqual(&column));
    EXPECT_EQ(read.section.bottomOffset, -2147483647 - 1);
    EXPECT_EQ(read.section.stirrupSuffix, 3);
    EXPECT_EQ(read.placement.m[3][0], 12345.25) << "placement comes back exactly";
    EXPECT_EQ(read.barRebarIds, column.barRebarIds);
    // The direction is compared with a tolerance, unlike the placement, which must match to the
    // last bit.
    EXPECT_NEAR(read.tiltDirection.y, 1.0, 1e-6);
    // Writing the read column again must give the same bytes, which covers any stored value
    // whether or not IsEqual compares it.
    EXPECT_EQ(Saved(read), bytes);
}

TEST(ColumnRecord, ReadingDropsTheHatchBuiltForTheOutlineBefore) {
    CZhuGouJian column;
    column.locked = 1;
    const sys::Point2d square[] = {{0, 0}, {400, 0}, {400, 400}, {0, 400}};
    sys::BuildPatternFill(column.hatchCache, square, 4, 2, 100);
    // Without a hatch to begin with, the count of 0 expected after the load would prove nothing.
    ASSERT_GT(column.hatchCache.count, 0);
    CZhuGouJian other;
    Fill(other);
    Load(Saved(other), column);
    EXPECT_EQ(column.hatchCache.count, 0);
}

// -2147483647 is how older records stored "no bottom found" (the smallest int32 less one);
// it reads as the marker itself, -2147483648.
TEST(ColumnRecord, CheckMarkersAreNotStoredButAReadBackColumnKeepsTheOnesItShows) {
    CZhuGouJian column;
    Fill(column);
    // Two separate bits are set, so losing either one shows in the last check. Both results hold
    // because Read leaves markerFlags alone: 0 stays 0 in the fresh column and 0x11 stays 0x11 in
    // the marked one.
    column.markerFlags = 0x11;
    const Bytes bytes = Saved(column);
    CZhuGouJian fresh;
    Load(bytes, fresh);
    EXPECT_EQ(fresh.markerFlags, 0) << "a column read from the file starts unmarked";
    // An undo reads the column's earlier record into it; the markers set by the check
    // commands outside any transaction stay on until "清除标记".
    Load(bytes, column);
    EXPECT_EQ(column.markerFlags, 0x11);
}

TEST(ColumnRecord, AStoredBottomOffsetOfTheOldMarkerReadsAsTheMarker) {
    CZhuGouJian column;
    column.section.bottomOffset = -2147483647;
    CZhuGouJian read;
    Load(Saved(column), read);
    EXPECT_EQ(read.section.bottomOffset, -2147483647 - 1);
    // One above the old marker is an ordinary offset. The load goes into the object that now holds
    // the marker, so it must also overwrite that.
    column.section.bottomOffset = -2147483646;
    Load(Saved(column), read);
    EXPECT_EQ(read.section.bottomOffset, -2147483646) << "only the marker is changed";
}

TEST(ColumnRecord, OptionalBlocksAreWrittenOnlyWhenTheyHoldSomething) {
    CZhuGouJian plain;
    // A black colour would be replaced from the settings on reading, so the plain column needs
    // another one to come back unchanged.
    plain.SetColor(sys::Color::FromRgb(1, 2, 3));
    const Bytes bytes = Saved(plain);
    EXPECT_EQ(bytes[1], 0) << "no optional block";
    CZhuGouJian read;
    Load(bytes, read);
    EXPECT_TRUE(read.IsEqual(&plain));

    // The offsets have lengths of about 0.71, 1.41, 1 and 1.01, and the ones above 1 are written.
    // {1, 1} is written although neither coordinate exceeds 1, so a test on each coordinate alone
    // would not do.
    const struct {
        sys::Point2d offset;
        bool written;
    } offsets[] = {{{0.5, 0.5}, false}, {{1, 1}, true}, {{1.0, 0}, false}, {{0, -1.01}, true}};
    for (const auto& c : offsets) {
        CZhuGouJian column;
        column.labelOffset = c.offset;
        CZhuGouJian back;
        Load(Saved(column), back);
        EXPECT_EQ((Saved(column)[1] & 0x08) != 0, c.written) << c.offset.x << "," << c.offset.y;
        // An offset that was not written leaves the new column's default, so 0.5 comes back as 0.
        EXPECT_EQ(back.labelOffset.x, c.written ? c.offset.x : 0.0);
    }
    // The sign does not matter: the magnitude must be above 1, so 1.0 and -1.0 are both upright.
    const struct {
        double offset;
        bool inclined;
    } leans[] = {{1.0, false}, {1.5, true}, {-1.0, false}, {-300.25, true}};
    for (const auto& c : leans) {
        CZhuGouJian column;
        // A unit vector at 45 degrees; only the offset varies between the cases.
        column.tiltDirection = {std::sqrt(0.5), std::sqrt(0.5)};
        column.tiltOffset = c.offset;
        CZhuGouJian back;
        Load(Saved(column), back);
        EXPECT_EQ(back.IsInclined(), c.inclined) << c.offset;
        // The expected value goes through float because the offset is stored with that precision.
        EXPECT_EQ(back.tiltOffset, c.inclined ? static_cast<float>(c.offset) : 0.0) << c.offset;
    }
}

TEST(ColumnRecord, ABlackColumnTakesItsColourFromTheSettings) {
    ColumnProjectSettings& settings = CurrentColumnSettings();
    settings.defaultColour = 0x00332211;
    settings.computedColour = 0x00665544;
    CZhuGouJian column;
    // The three colour bytes are zero and only the top byte is set, which still counts as black
    // when the record is read.
    column.SetColor(sys::Color(0xC2000000));
    CZhuGouJian back;
    Load(Saved(column), back);
    // Settings colours keep red in the lowest byte: 0x00332211 gives red 0x11, green 0x22, blue
    // 0x33.
    EXPECT_EQ(back.GetColor().Value(), sys::Color::FromRgb(0x11, 0x22, 0x33).Value());
    // Having bar ids is what switches the replacement from defaultColour to computedColour.
    column.barRebarIds = {5};
    Load(Saved(column), back);
    EXPECT_EQ(back.GetColor().Value(), sys::Color::FromRgb(0x44, 0x55, 0x66).Value()) << "with bars";
    // The settings are shared, so the defaults go back in. The older-versions test expects white
    // for a column without bars and 0, 255, 255 for one with them.
    InitProjectColumnDefaults(settings);
}

// A record of an older version, byte by byte.
class Record {
public:
    // Each writer returns the record itself, so a test can spell out the layout in one chained
    // expression in stream order.
    Record& Byte(int v) {
        s_.WriteByte(v);
        return *this;
    }
    Record& U16(int v) {
        s_.WriteUInt16(static_cast<std::uint16_t>(v));
        return *this;
    }
    Record& Double(double v) {
        s_.WriteDouble(v);
        return *this;
    }
    Record& Float(float v) {
        s_.WriteFloat(v);
        return *this;
    }
    Record& Text(const wchar_t* t) {
        s_.WriteWString(t);
        return *this;
    }
    Record& Placement() {
        // Six doubles, 48 bytes: the two rotation rows, here unrotated, then the translation 100,
        // 200 that ends up in row 3 of the matrix.
        for (double v : {1.0, 0.0, 0.0, 1.0, 100.0, 200.0})
            s_.WriteDouble(v);
        return *this;
    }
    // A section record of version 1: no flags, mode, notations or suffix; a 3-byte core
    // notation.
    Record& SectionV1(const wchar_t* name) {
        s_.WriteByte(1);
        s_.WriteInt32(0);
        // Order matters, as these values have no tags: the first is the bottom offset (300) and
        // the last the footing thickness (-400).
        for (int v : {300, -100, 500, 600, -400})
            s_.WriteVarInt(v);
        s_.WriteByte(8);
        // The low bits of the word hold the spacing, so this reads back as 150.
        s_.WriteUInt16(static_cast<std::uint16_t>(0x2000 | 150));
        s_.WriteWString(name);
        s_.WriteVarInt(30);
        return *this;
    }
    // Returns a copy, since a Record used as a temporary is gone at the end of the statement.
    Bytes Get() const { return Bytes(s_.Data(), s_.Data() + s_.Size()); }

private:
    sys::FileStream s_;
};

TEST(ColumnRecord, OlderVersionsKeepTheDefaultsOfWhatTheyDoNotCarry) {
    // Version 2: no lock, label offset, annotations or number.
    const Bytes v2 = Record().Byte(2).Placement().U16(1).Double(0).U16(0)
                         .SectionV1(L"KZ2").U16(0).U16(0).U16(0).Get();
    Bytes fixed = v2;
    // The id of the one bar was written as a double of 0: a u64 of 0.
    CZhuGouJian column;
    // Not black, so a colour that is still 1, 1, 1 after the load shows that the reader left it
    // alone.
    column.SetColor(sys::Color::FromRgb(1, 1, 1));
    Load(fixed, column);
    EXPECT_EQ(column.placement.m[3][1], 200.0);
    EXPECT_EQ(column.barRebarIds, (std::vector<std::uint64_t>{0}));
    EXPECT_EQ(column.section.name, L"KZ2");
    EXPECT_EQ(column.section.bottomOffset, 300);
    EXPECT_EQ(column.section.footingThickness, -400);
    EXPECT_EQ(column.section.stirrupCover, 30);
    EXPECT_EQ(column.section.coreStirrupSpec.Spacing(), 150);
    // The 3-byte core notation has room for one diameter only, so the second is set to 0.
    EXPECT_EQ(column.section.coreStirrupSpec.secondDiameterByte, 0);
    EXPECT_EQ(column.section.stirrupSpec.word, 0) << "a version-1 section has no stirrup notation";
    EXPECT_EQ(column.labelOffset.x, 0.0);
    EXPECT_TRUE(column.sectionAnnotations.empty());
    EXPECT_TRUE(column.number.empty());
    EXPECT_EQ(column.GetColor().Value(), sys::Color::FromRgb(1, 1, 1).Value()) << "older records keep the colour";

    // Version 8: a single polyline after the two dropped texts.
    const Bytes v8 = Record().Byte(8).Placement().Byte(1).U16(0).U16(0).SectionV1(L"Z").U16(0).U16(0).U16(0)
                         .Double(5).Double(6).U16(0).Text(L"n8").Text(L"a").Text(L"b")
                         .U16(3).Float(1).Float(2).Float(3).Float(4).Float(5).Float(6).Get();
    CZhuGouJian eight;
    Load(v8, eight);
    EXPECT_EQ(eight.locked, 1);
    // This version stores the label offset as two plain doubles with no flag byte in front, so it
    // is read whatever its size.
    EXPECT_EQ(eight.labelOffset.x, 5.0);
    EXPECT_EQ(eight.number, L"n8");
    ASSERT_EQ(eight.sectionPolylines.size(), 1u);
    // The six floats are x, y pairs, giving three points.
    EXPECT_EQ(eight.sectionPolylines[0].size(), 3u);

    // Version 12: flags, no concrete grade; a black colour takes the settings'.
    const Bytes v12 = Record().Byte(12).Byte(0).Placement().Byte(0).U16(0).U16(0).SectionV1(L"Z").U16(0).U16(0)
                          .U16(0).Text(L"n").Byte(0).Get();
    CZhuGouJian twelve;
    // Cleared first, so a grade that is still 0 shows the reader did not fill one in.
    twelve.concreteGrade = 0;
    Load(v12, twelve);
    EXPECT_EQ(twelve.concreteGrade, 0);
    EXPECT_EQ(twelve.GetColor().Value(), sys::Color::FromRgb(0xFF, 0xFF, 0xFF).Value());

    // Version 17: everything but the colour, which comes from the settings.
    CZhuGouJian full;
    Fill(full);
    Bytes v17 = Saved(full);
    v17[0] = 17;
    // The colour is the last four bytes of the current record, so cutting them and patching the
    // version byte gives a version-17 record. A field added after the colour would break this
    // shortcut.
    v17.resize(v17.size() - 4);
    CZhuGouJian seventeen;
    Load(v17, seventeen);
    EXPECT_EQ(seventeen.topByRoofLine, 0);
    EXPECT_EQ(seventeen.GetColor().Value(), sys::Color::FromRgb(0, 0xFF, 0xFF).Value()) << "computed: it has bars";
}

TEST(ColumnRecord, ANewerOrCutRecordIsAnError) {
    CZhuGouJian column;
    Fill(column);
    Bytes bytes = Saved(column);
    // One above the current version. The error is thrown as a plain string pointer, so a handler
    // for std::exception would not catch it.
    bytes[0] = 19;
    CZhuGouJian read;
    EXPECT_THROW(Load(bytes, read), const char*);
    bytes[0] = 18;
    CZhuGouJian before;
    before.SetColor(sys::Color::FromRgb(9, 9, 9));
    before.number = L"kept";
    // Tries each shorter length, from an empty record to one missing its last byte.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        CZhuGouJian cut;
        // Each round starts from a fresh copy of a column with its own colour and number. Read
        // must therefore not alter the column until the whole record has been read.
        before.Clone(&cut);
        EXPECT_THROW(Load(Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n)), cut), const char*)
            << n << " of " << bytes.size();
        EXPECT_TRUE(cut.IsEqual(&before)) << "a record that does not read changes nothing, cut at " << n;
    }
    Bytes section = bytes;
    // The section record follows the flags, placement, lock, grade and id lists.
    const std::size_t at = 2 + 48 + 2 + 2 + 2 * 8 + 2 + 8;
    // Confirms that the offset lands on the section's own version byte before it is overwritten.
    ASSERT_EQ(section[at], 8);
    section[at] = 9;
    EXPECT_THROW(Load(section, read), const char*) << "a newer section record";
}

TEST(ColumnSection, HeightsThicknessAndTop) {
    ZhuSection s;
    // A negative stored thickness means an assumed one and is reported as its magnitude. Setting a
    // new value keeps the sign, so 300 is stored as -300.
    EXPECT_EQ(s.FootingThicknessValue(), 500);
    s.SetFootingThickness(300);
    EXPECT_EQ(s.footingThickness, -300) << "still assumed";
    EXPECT_EQ(s.FootingThicknessValue(), 300);
    // Here 1 and 2 are codes, not lengths, so the thickness is 0 and setting one must not
    // overwrite the code.
    for (int code : {1, 2}) {
        s.footingThickness = code;
        EXPECT_EQ(s.FootingThicknessValue(), 0);
        s.SetFootingThickness(700);
        EXPECT_EQ(s.footingThickness, code) << "ignored on a column or beam";
    }
    s.topMode = 1;
    s.topOffset = 250;
    // Leaving mode 1 resets the offset to the value passed in, while the same call in mode 0 keeps
    // the 250 already there.
    s.SetTop(0, true);
    EXPECT_EQ(s.topMode, 0);
    EXPECT_EQ(s.topOffset, 0);
    s.topOffset = 250;
    s.SetTop(0, true);
    EXPECT_EQ(s.topOffset, 250) << "already in mode 0";
    s.SetTop(-80, false);
    EXPECT_EQ(s.TopOffset(false), -80);
    // With true the same section answers 0 instead of the -80 just set.
    EXPECT_EQ(s.TopOffset(true), 0);
}

TEST(ColumnSection, TheHeightIsTheMagnitudeOfTheStoreyWithItsOffsets) {
    testing::OpenProject project(L"/tmp");
    testing::ProjectFloor floor;
    floor.storeyHeight = 3000;
    floor.bottomElevation = 6000;
    // The sections below hold no floor of their own; they look up the storey height and elevation
    // by this id.
    project.document.database.Store(0x201, &floor);
    const struct {
        std::int32_t bottom, top, height, bottomElevation;
    } cases[] = {
        {500, -200, 2300, 6500},  // 3000 - 200 - 500
        {500, -3000, 500, 6500},  // 3000 - 3000 - 500 = -500: its magnitude
        {0, 0, 3000, 6000},       // 随层 at both ends
        {-400, 300, 3700, 5600},  // 3000 + 300 + 400
    };
    for (const auto& c : cases) {
        ZhuSection s;
        s.bottomOffset = c.bottom;
        s.topOffset = c.top;
        // Height is |storey + top - bottom|, and the bottom elevation is the floor's 6000 plus the
        // bottom offset, so -400 gives 5600.
        EXPECT_EQ(s.Height(0x201), c.height) << c.bottom << " " << c.top;
        EXPECT_EQ(s.BottomElevation(0x201), c.bottomElevation) << c.bottom;
    }
}

TEST(ColumnSection, OlderRecordsConvertTheirStirrupAndCoreNotations) {
    // Version 2 keeps the stirrups in the older 5-byte dense form and the core in 3 bytes.
    sys::RebarDenseSpacingSpec older;
    older.diameterByte = 10;
    // The word holds the dense spacing, 100, below its upper bits; the normal spacing of 200 is a
    // separate field.
    older.word = static_cast<std::uint16_t>(0x3000 | 100);
    older.normalSpacing = 200;
    wchar_t olderText[sys::RebarDenseSpacingSpec::kFormatCapacity] = {};
    // The formatted text is the yardstick for the version-2 conversion, so it must not be empty.
    ASSERT_GT(older.Format(olderText, true), 0);
    const std::uint16_t core = static_cast<std::uint16_t>(0x2000 | 150);
    for (int version : {2, 3}) {
        sys::FileStream s;
        s.WriteByte(static_cast<std::uint8_t>(version));
        s.WriteInt32(0);
        for (int v : {0, 0, 0, 0, -500}) s.WriteVarInt(v);
        if (version == 2) {
            // Fields go in one at a time because writing the whole struct could include padding.
            // This gives 1 + 2 + 2 = 5 bytes, against 6 for version 3, which adds a second
            // diameter.
            s.Write(&older.diameterByte, 1);
            s.Write(&older.word, 2);
            s.Write(&older.normalSpacing, 2);
        } else {
            const sys::RebarAltDenseSpacingSpec alt = sys::RebarAltDenseSpacingSpec::FromText(L"C12@100/150");
            s.Write(&alt.diameterByte, 1);
            s.Write(&alt.secondDiameterByte, 1);
            s.Write(&alt.word, 2);
            s.Write(&alt.normalSpacing, 2);
        }
        // The core notation is still 3 bytes in both versions; only the stirrup notation before it
        // differs.
        const std::uint8_t coreDiameter = 8;
        s.Write(&coreDiameter, 1);
        s.Write(&core, 2);
        s.WriteWString(L"KZ1");
        s.WriteVarInt(0);
        s.Seek(0);
        ZhuSection section;
        // Set to a non-zero value, so that a reader resetting the suffix would be noticed.
        section.stirrupSuffix = 2;
        section.Read(s);
        // The converted version-2 stirrups must equal what the current notation parses from the
        // same text.
        const sys::RebarAltDenseSpacingSpec expected = sys::RebarAltDenseSpacingSpec::FromText(
            version == 2 ? olderText : L"C12@100/150");
        EXPECT_EQ(section.stirrupSpec.diameterByte, expected.diameterByte) << version;
        EXPECT_EQ(section.stirrupSpec.word, expected.word) << version;
        EXPECT_EQ(section.stirrupSpec.normalSpacing, expected.normalSpacing) << version;
        EXPECT_EQ(section.coreStirrupSpec.diameterByte, 8) << version;
        EXPECT_EQ(section.coreStirrupSpec.secondDiameterByte, 0) << version;
        EXPECT_EQ(section.coreStirrupSpec.word, core) << version;
        EXPECT_EQ(section.flags, 0) << "no flags before version 5";
        EXPECT_EQ(section.stirrupSuffix, 2) << "no suffix before version 8: the value stays";
        EXPECT_EQ(section.name, L"KZ1");
    }
}

TEST(ColumnSection, FootingStirrupsReadAsCountsBelowFiftyAndAsSpacingsAbove) {
    const struct {
        const wchar_t* typed;
        int spacingPart;
        const wchar_t* shown;
    } cases[] = {
        {L"4C10", 4, L"4C10"},        // a count: the count in the spacing part
        {L"C8@100", 100, L"C8@100"},  // a spacing
        {L"C8@50", 50, L"C8@50"},     // 50 is the first spacing printed as a spacing
        {L"C8@49", 49, L"49C8"},      // 49 and below print as a count
        {L"C12.5@40", 40, L"40C12.5"}, // the count shows the word's diameter, half a mm and all
        {L"junk", 0, nullptr},        // cleared
    };
    for (const auto& c : cases) {
        ZhuSection s;
        // Starts from a valid notation, so the unreadable text has to clear it: a spacing of 0
        // instead of the old 200.
        s.footingStirrupSpec = sys::RebarSpacingSpec::FromText(L"C12@200");
        s.SetFoundationStirrupText(c.typed);
        EXPECT_EQ(s.footingStirrupSpec.Spacing(), c.spacingPart) << c.typed;
        if (c.shown != nullptr) {
            std::wstring shown;
            // Counts and spacings share one number, and only its size tells them apart. This is
            // why a typed C8@49 is shown as 49C8.
            s.FoundationStirrupText(&shown);
            EXPECT_EQ(shown, c.shown) << c.typed;
        }
    }
}

} // namespace
} // namespace pellimor
