// The ramp slab's stored record (every version it reads, refused ones, a record cut short),
// its property rows and edits in both editions, its elevation texts and its queries.
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/haldric/ramp/cpaodao_gou_jian.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/grip.h"
#include "tolvek/sys/entity/grip_array.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/stream/file_stream.h"

namespace haldric {
namespace {

// Checks what a ramp slab stores, shows and accepts. The record tests turn a filled ramp into
// bytes, read them back whole, shortened or with another version in front, and save again to
// compare. The member tests run the same filled ramp against a host double that supplies the
// floor's levels, the edition and the prompt log, and drive it through rows, edits, elevation
// texts and queries. Small collectors take the place of the host's row list and grip list, with
// rows kept under category and name joined by a slash.
class Rows final : public sys::EntityPropertyList {
public:
    std::vector<std::wstring> names;
    std::map<std::wstring, std::wstring> values;
    void Add(const wchar_t* category, const wchar_t* name, const sys::Variant* value, const wchar_t*,
             const wchar_t*) override {
        const std::wstring key = std::wstring(category) + L"/" + name;
        // A name goes in on each call while values keeps one entry per key, so row counts are
        // taken from names, where a repeated key would still be counted.
        names.push_back(key);
        // A row may come without a value or with one that gives no text. Both are kept as an empty
        // string, since a std::wstring must not be built from a null pointer.
        const wchar_t* s = value != nullptr ? value->GetString() : nullptr;
        values[key] = s != nullptr ? s : L"";
    }
};

std::vector<std::uint8_t> Saved(const CPaoDao_GouJian& ramp) {
    sys::FileStream s;
    ramp.Write(&s);
    // The bytes are copied out because the stream ends with this function. Comparing two such
    // vectors covers everything the record holds, which is how the tests show that a ramp was left
    // unchanged.
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

bool Load(const std::vector<std::uint8_t>& bytes, CPaoDao_GouJian& ramp) {
    sys::FileStream s;
    if (!bytes.empty()) s.Write(bytes.data(), static_cast<int>(bytes.size()));
    // Writing leaves the position behind the last byte, so without this step Read would start at
    // the end of the record.
    s.Seek(0);
    try {
        ramp.Read(&s);
    } catch (const char*) {
        // Read reports a bad record by throwing a const char*. Only that type counts as a refusal
        // here; another exception passes through and fails the test.
        return false;
    }
    return true;
}

std::wstring SpecText(const sys::RebarSpacingSpec& spec) {
    // The buffer is zero-filled, so a specification that writes nothing comes back as an empty
    // string, which the tests use to recognise bars that are not set.
    wchar_t buffer[sys::RebarSpacingSpec::kFormatCapacity] = {};
    spec.Format(buffer, true);
    return buffer;
}

std::wstring TieText(const sys::RebarTieSpec& tie) {
    wchar_t buffer[sys::RebarTieSpec::kFormatCapacity] = {};
    tie.Format(buffer, true);
    return buffer;
}

// A ramp as the two commands leave it, with its elevations typed and some edits.
CPaoDao_GouJian Drawn() {
    CPaoDao_GouJian ramp;
    ramp.name = L"PDB_1";
    ramp.number = L"PD-2";
    ramp.thickness = 250;
    ramp.outline = {sys::PolyVertex(0, 0), sys::PolyVertex(sys::Point2d(6000, 0), 0.25f), sys::PolyVertex(6000, 3000),
                    sys::PolyVertex(0, 3000)};
    ramp.centreLine = {sys::PolyVertex(0, 1500), sys::PolyVertex(6000, 1500)};
    RampTrackPoint first, last;
    first.elevation = -1200;
    first.position = 0;
    first.bottomBar.Parse(L"C10@150");
    last.elevation = 0;
    last.position = 1;
    ramp.trackPoints = {first, last};
    ramp.topMainBar.Parse(L"C10@180");
    ramp.tieSpec = sys::RebarTieSpec::FromText(L"C8@600x600梅");
    ramp.rebarIds = {7001, 7002};
    ramp.SetColor(sys::Color::FromRgb(10, 20, 30));
    return ramp;
}

TEST(RampRecord, VersionFourRoundTripsAndEveryCutIsRefusedLeavingTheRampAsItWas) {
    const CPaoDao_GouJian ramp = Drawn();
    const std::vector<std::uint8_t> bytes = Saved(ramp);
    EXPECT_EQ(bytes[0], 4);
    CPaoDao_GouJian back;
    ASSERT_TRUE(Load(bytes, back));
    EXPECT_TRUE(back.IsEqual(&ramp));
    EXPECT_EQ(back.GetColor().Value(), ramp.GetColor().Value());
    EXPECT_EQ(back.trackPoints[0].bottomBar.word, ramp.trackPoints[0].bottomBar.word);
    // Saving what was read must give the same bytes, which would also show a stored field that
    // IsEqual passes over.
    EXPECT_EQ(Saved(back), bytes);
    const std::vector<std::uint8_t> fresh = Saved(CPaoDao_GouJian());
    // Each length from 0 to one byte short is tried. Read must not change its ramp until the whole
    // record is in: filling fields as they arrive would leave a half-read ramp behind, and its
    // bytes would differ from a new one's.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        CPaoDao_GouJian target;
        const std::vector<std::uint8_t> shorter(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_FALSE(Load(shorter, target)) << "cut at " << cut;
        EXPECT_EQ(Saved(target), fresh) << "cut at " << cut;
    }
}

TEST(RampRecord, OlderVersionsKeepTheColourAndTheDefaultTiesAndChairsAndVersionFiveIsRefused) {
    const CPaoDao_GouJian ramp = Drawn();
    // The older records are made from a version 4 one. Taking 7 + 7 = 14 bytes off the end removes
    // ties and chairs, 4 more remove the colour, and the first byte is then set to the matching
    // version.
    std::vector<std::uint8_t> bytes = Saved(ramp);
    // Colour (4 bytes), then ties and chairs (7 each) end the record.
    std::vector<std::uint8_t> v3(bytes.begin(), bytes.end() - 14);
    v3[0] = 3;
    std::vector<std::uint8_t> v2(bytes.begin(), bytes.end() - 18);
    v2[0] = 2;
    CPaoDao_GouJian three, two;
    ASSERT_TRUE(Load(v3, three));
    ASSERT_TRUE(Load(v2, two));
    const CPaoDao_GouJian fresh;
    EXPECT_EQ(three.GetColor().Value(), ramp.GetColor().Value());
    EXPECT_EQ(two.GetColor().Value(), fresh.GetColor().Value());
    for (const CPaoDao_GouJian* old : {&three, &two}) {
        // The saved ramp had staggered ties at 600, so rectangular ones at 400 can only be the
        // default that the reader left in place.
        EXPECT_EQ(TieText(old->tieSpec), L"C6@400x400矩");
        EXPECT_EQ(TieText(old->chairSpec), L"C6@400x400矩");
        EXPECT_EQ(old->trackPoints.size(), 2u);
        EXPECT_EQ(old->rebarIds, ramp.rebarIds);
        EXPECT_EQ(old->thickness, 250);
    }
    bytes[0] = 5;
    // This ramp is filled, not new, so a reader that cleared its fields before checking the
    // version would be noticed.
    CPaoDao_GouJian refused = Drawn();
    const std::vector<std::uint8_t> before = Saved(refused);
    EXPECT_FALSE(Load(bytes, refused));
    EXPECT_EQ(Saved(refused), before);
}

class RampMember : public ::testing::Test {
protected:
    korvath::testing::HostFixture host;
    CPaoDao_GouJian ramp = Drawn();

    void SetUp() override {
        // With the bottom at 3000 this puts the floor's top at 5800, the datum from which these
        // tests measure track point elevations.
        host.floor.storeyHeight = 2800;
        host.floor.bottomElevation = 3000;
        host.app.editionTag = 0x3130305A; // "Z001"
        ramp.SetBlockHandle(10);
    }
    Rows List() {
        Rows rows;
        ramp.GetProperties(&rows);
        return rows;
    }
    // An edit is addressed by the row's name alone, without its category, so the bar rows stay
    // apart by their digit: 1 for the top face, 2 for the bottom. The result tells whether the
    // edit was taken.
    bool Edit(const wchar_t* name, const wchar_t* text) {
        sys::Variant v = sys::Variant::FromString(text);
        return ramp.SetProperty(name, &v);
    }
};

TEST_F(RampMember, ANewRampListsItsDefaultsAndTheFormworkEditionOnlyTheFirstRows) {
    ramp = CPaoDao_GouJian();
    ramp.SetBlockHandle(10);
    EXPECT_EQ(ramp.GetColor().Value(), sys::Color::FromRgb(128, 255, 255).Value());
    EXPECT_STREQ(ramp.DisplayName(), L"坡道板");
    // Its bars take the foundation family's concrete grade, as a pile cap's do.
    host.floor.concreteGrades[1] = 35;
    // This slot holds a different grade, so an answer of 35 shows that slot 1 was the one read.
    host.floor.concreteGrades[6] = 20;
    EXPECT_EQ(ramp.ConcreteGrade(), 35);
    const Rows full = List();
    EXPECT_EQ(full.values.at(L"构件/板厚"), L"500");
    EXPECT_EQ(full.values.at(L"面筋/主筋1"), L"C8@200");
    EXPECT_EQ(full.values.at(L"底筋/主筋2"), L"C8@200");
    EXPECT_EQ(full.values.at(L"面筋/分布筋1"), L"C12@200");
    EXPECT_EQ(full.values.at(L"底筋/分布筋2"), L"C12@200");
    EXPECT_EQ(full.values.at(L"构件/马凳"), L"C6@400x400矩");
    EXPECT_EQ(full.values.at(L"构件/拉勾"), L"C6@400x400矩");
    host.app.editionTag = 0x3130306D; // "m001"
    const Rows formwork = List();
    // Six matches the two main bar rows, the two distribution bar rows, the ties and the chairs.
    EXPECT_EQ(full.names.size() - formwork.names.size(), 6u);
    for (const wchar_t* row : {L"构件/编号", L"构件/名称", L"构件/板厚"}) EXPECT_EQ(formwork.values.count(row), 1u) << row;
    EXPECT_EQ(formwork.values.count(L"构件/马凳"), 0u);
}

TEST_F(RampMember, EditsTakeWhatParsesAndALockedRampRefusesThem) {
    // 板厚: the number at the front of the text, cut, without a word; only 0 or below (a word
    // is 0) and past the int32 are refused aloud, the ramp keeping 320.
    EXPECT_TRUE(Edit(L"板厚", L"320.9mm"));
    EXPECT_EQ(ramp.thickness, 320);
    EXPECT_TRUE(host.app.prompts.empty());
    EXPECT_TRUE(Edit(L"板厚", L"30"));
    EXPECT_EQ(ramp.thickness, 30);
    EXPECT_TRUE(Edit(L"板厚", L"3000"));
    EXPECT_EQ(ramp.thickness, 3000);
    EXPECT_TRUE(Edit(L"板厚", L"320"));
    EXPECT_FALSE(Edit(L"板厚", L"abc"));
    // Refusals come in two wordings. Text without a number is quoted and said to be no number,
    // while a number out of range is shown as a value. 0.9 is of the second kind because it cuts
    // to 0, and 1e10 is shown written out in full.
    EXPECT_EQ(host.app.prompts.back(), L"板厚 “abc” 不是数，请输入 1～2147483647 之间的数");
    EXPECT_FALSE(Edit(L"板厚", L"0.9"));
    EXPECT_EQ(host.app.prompts.back(), L"板厚 0.9 不在 1～2147483647 之间，请重新输入");
    EXPECT_FALSE(Edit(L"板厚", L"-200"));
    EXPECT_EQ(host.app.prompts.back(), L"板厚 -200 不在 1～2147483647 之间，请重新输入");
    EXPECT_FALSE(Edit(L"板厚", L"1e10"));
    EXPECT_EQ(host.app.prompts.back(), L"板厚 10000000000 不在 1～2147483647 之间，请重新输入");
    EXPECT_EQ(ramp.thickness, 320);
    // The words in front of the bar are skipped and a hyphen is read like @; the specification is
    // then written back in the @ form.
    EXPECT_TRUE(Edit(L"主筋2", L"底筋 C14-150"));
    EXPECT_EQ(SpecText(ramp.bottomMainBar), L"C14@150");
    // A diameter without a spacing does not parse, and a failed parse keeps the old bars.
    EXPECT_FALSE(Edit(L"分布筋1", L"C12"));
    EXPECT_EQ(SpecText(ramp.topDistributionBar), L"C12@200");
    // Empty text is an accepted edit that removes the chairs, whereas text that does not parse,
    // like the one for the ties below, is refused and changes nothing.
    EXPECT_TRUE(Edit(L"马凳", L""));
    EXPECT_FALSE(ramp.chairSpec.IsValid());
    EXPECT_EQ(List().values.at(L"构件/马凳"), L"");
    EXPECT_FALSE(Edit(L"拉勾", L"no ties"));
    EXPECT_EQ(TieText(ramp.tieSpec), L"C8@600x600梅");
    EXPECT_TRUE(Edit(L"拉勾", L"C6@500x500矩"));
    EXPECT_EQ(TieText(ramp.tieSpec), L"C6@500x500矩");
    EXPECT_TRUE(Edit(L"编号", L"PD-9"));
    EXPECT_EQ(ramp.number, L"PD-9");
    std::wstring label;
    ramp.GetLabel(&label);
    // The label follows the name, so the new number does not show in it.
    EXPECT_EQ(label, L"PDB_1");
    EXPECT_TRUE(ramp.SetLocked(true));
    // SetLocked tells whether the state changed, so locking a second time gives false while the
    // ramp stays locked.
    EXPECT_FALSE(ramp.SetLocked(true));
    EXPECT_FALSE(Edit(L"板厚", L"400"));
    EXPECT_FALSE(Edit(L"名称", L"X"));
    EXPECT_EQ(ramp.thickness, 320);
}

TEST_F(RampMember, ElevationTextsStoreTheMillimetresAboveTheFloorTopAndTheOverrides) {
    // Fields count from 1, so field 1 is trackPoints[0]. 7.05 m is 7050 mm, and 7050 − 5800 = 1250
    // above the floor's top.
    ramp.SetTextField(1, L"7.05", 0);
    EXPECT_EQ(ramp.trackPoints[0].elevation, 1250);
    EXPECT_FALSE(ramp.trackPoints[0].bottomBar.IsValid()) << "a text without B: and T: removes both";
    ramp.SetTextField(1, L"7.05,B:C10@150,T:C12@150", 0);
    EXPECT_EQ(SpecText(ramp.trackPoints[0].bottomBar), L"C10@150");
    EXPECT_EQ(SpecText(ramp.trackPoints[0].topBar), L"C12@150");
    // TopMainBar gives the point's own bars when they are valid and otherwise the ones passed in.
    // The T:C20 below has no spacing, so the point loses its own bars and the ramp's C10@180 comes
    // back.
    EXPECT_EQ(SpecText(ramp.trackPoints[0].TopMainBar(ramp.topMainBar)), L"C12@150");
    ramp.SetTextField(1, L"3.250,T:C20", 0);
    EXPECT_EQ(ramp.trackPoints[0].elevation, 3250 - 5800);
    EXPECT_FALSE(ramp.trackPoints[0].topBar.IsValid());
    EXPECT_EQ(SpecText(ramp.trackPoints[0].TopMainBar(ramp.topMainBar)), L"C10@180");
    // The last point takes only its elevation; the product is cut, not rounded: 1.005 m times
    // 1000 is 1004.99..., 1004 mm.
    ramp.SetTextField(2, L"1.005,T:C12@150", 0);
    // This is -4796; rounding the product to 1005 would give -4795.
    EXPECT_EQ(ramp.trackPoints[1].elevation, 1004 - 5800);
    // The same T: part is taken in field 1, so it is being the last point that makes the ramp
    // ignore it.
    EXPECT_FALSE(ramp.trackPoints[1].topBar.IsValid());
    // Beyond the track points nothing happens.
    const std::vector<std::uint8_t> before = Saved(ramp);
    // Two track points make fields 1 and 2. Field 3 lies past the end, and field 0 would turn into
    // index -1, so both have to be turned away before the list is touched.
    ramp.SetTextField(3, L"9.0", 0);
    ramp.SetTextField(0, L"9.0", 0);
    EXPECT_EQ(Saved(ramp), before);
}

// The level is the number at the text's front (none reads 0), metres times 1000 and cut, without
// a word: "abc" and ",B:C12@100" put the point at the datum, 0 − 5800 above the floor's top
// (3000 + 2800). A point keeps its level in an int of millimetres above that top, so only a
// level beyond (-2147483648 + 5800) / 1000 = -2147477.848 m or (2147483647 + 5800) / 1000 =
// 2147489.447 m is refused on the prompt line, the point keeping its level and its bars
// (1200 below the top, bottom bars C10@150).
TEST_F(RampMember, AnElevationTextIsTheLevelAtItsFront) {
    // In 6.0009 the product 6000.9 is cut to 6000, 200 above the datum, and the bar part is found
    // without a comma before it. At the upper limit the level is 2147489447 mm, too large for an
    // int32; only the difference from 5800 fits, so the subtraction needs a wider type. The lowest
    // elevation is written as -2147483647 - 1 because 2147483648 is itself no int literal.
    const struct {
        int field;
        const wchar_t* typed;
        int elevation;
        const wchar_t* bottom; // the point's bottom bars afterwards
        const wchar_t* said;   // null: nothing
    } cases[] = {
        {1, L"abc,B:C12@100", -5800, L"C12@100", nullptr},
        {1, L"3.2x", 3200 - 5800, L"", nullptr},
        {1, L",B:C12@100", -5800, L"C12@100", nullptr},
        {1, L"6.0009B:C12@100", 200, L"C12@100", nullptr},
        {1, L"-0.5", -500 - 5800, L"", nullptr},
        {2, L"2147489.447", 2147483647, L"", nullptr},
        {2, L"-2147477.848", -2147483647 - 1, L"", nullptr},
        {1, L"2147489.448", -1200, L"C10@150",
         L"标高(m) 2147489.448 不在 -2147477.848～2147489.447 之间，请重新输入"},
        {1, L"-2147477.849,T:C12@100", -1200, L"C10@150",
         L"标高(m) -2147477.849 不在 -2147477.848～2147489.447 之间，请重新输入"},
        {1, L"1e300", -1200, L"C10@150",
         L"标高(m) “1e300” 不是数，请输入 -2147477.848～2147489.447 之间的数"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.typed)));
        // Each case begins with a new ramp, since a refused text is checked against the level and
        // bars that the ramp came with.
        ramp = Drawn();
        ramp.SetBlockHandle(10);
        host.app.prompts.clear();
        ramp.SetTextField(c.field, c.typed, 0);
        const RampTrackPoint& point = ramp.trackPoints[static_cast<std::size_t>(c.field - 1)];
        EXPECT_EQ(point.elevation, c.elevation);
        // The last point takes no bars from its text, so the bottom column is compared for field 1
        // only.
        if (c.field == 1) { EXPECT_EQ(SpecText(point.bottomBar), c.bottom); }
        // The whole log is compared, so an extra prompt fails the case just as a missing one does.
        EXPECT_EQ(host.app.prompts, c.said != nullptr ? std::vector<std::wstring>{c.said} : std::vector<std::wstring>{});
    }
}

TEST_F(RampMember, QueriesAnswerTheLevelsOfTheFirstPointTheOutlineAndTheThickness) {
    std::int32_t levels[2] = {};
    // The number decides what the pointer has to point to: two int32 levels for 1, a list of
    // outlines for 4, one int32 for 5. Here the first point gives 4600 for the top and 4350 for
    // the underside.
    ASSERT_TRUE(ramp.GetProperty(1, levels));
    EXPECT_EQ(levels[0], 5800 - 1200);
    EXPECT_EQ(levels[1], 5800 - 1200 - 250);
    // The list starts with two entries, so appending would show; the query has to replace them
    // with the ramp's single outline.
    std::vector<std::vector<sys::PolyVertex>> outlines{{sys::PolyVertex(1, 1)}, {}};
    ASSERT_TRUE(ramp.GetProperty(4, &outlines));
    ASSERT_EQ(outlines.size(), 1u);
    ASSERT_EQ(outlines[0].size(), 4u);
    EXPECT_FLOAT_EQ(outlines[0][1].bulge, 0.25f);
    std::int32_t thickness = 0;
    ASSERT_TRUE(ramp.GetProperty(5, &thickness));
    EXPECT_EQ(thickness, 250);
    ramp.trackPoints.clear();
    EXPECT_FALSE(ramp.GetProperty(1, levels));
    EXPECT_FALSE(ramp.GetProperty(77, &thickness));
}

TEST_F(RampMember, AMoveTakesTheOutlineAndTheSlopeLineAndForgetsTheBarsAndNumbersFollowTheSelection) {
    ramp.TransformBy(sys::Matrix44::Translation(100, 200, 0));
    EXPECT_DOUBLE_EQ(ramp.outline[2].point.x, 6100);
    EXPECT_DOUBLE_EQ(ramp.outline[2].point.y, 3200);
    EXPECT_FLOAT_EQ(ramp.outline[1].bulge, 0.25f);
    EXPECT_DOUBLE_EQ(ramp.centreLine[1].point.y, 1700);
    // A move drops the ids of the bars laid out at the old place. ClearRebar below hands them on:
    // it appends them to the caller's list, keeping the 1 already there, and then empties the
    // ramp's own.
    EXPECT_TRUE(ramp.rebarIds.empty());
    ramp.rebarIds = {5, 6};
    std::vector<std::uint64_t> handed{1};
    ramp.ClearRebar(&handed);
    EXPECT_EQ(handed, (std::vector<std::uint64_t>{1, 5, 6}));
    EXPECT_TRUE(ramp.rebarIds.empty());
    CPaoDao_GouJian second;
    // The trailing + numbers the selection onwards in list order, PD-1 for the first ramp and PD-2
    // for the next. The sign itself is not stored.
    ramp.SetNumber({&ramp, &second}, L"PD-1+");
    EXPECT_EQ(ramp.number, L"PD-1");
    EXPECT_EQ(second.number, L"PD-2");
    EXPECT_EQ(ramp.SupportedEdits(), sys::ZrRebarOwner::kEditNumber);
}

class GripCollector final : public sys::GripArray {
public:
    std::vector<std::pair<sys::Point3d, int>> grips;
    sys::GripRecord* AddGrip(const sys::Point3d& position, int index) override {
        grips.push_back({position, index});
        // No record is made, so GetGrips gets null back and has to manage without one.
        return nullptr;
    }
    sys::GripRecord* AddReadyGrip(sys::Grip* grip, int, int) override {
        // Ownership passes to this call, so the grip is deleted here. It is not recorded and does
        // not enter the count of grips.
        std::unique_ptr<sys::Grip> owned(grip);
        return nullptr;
    }
};

// The grip's own position stays at the origin, because the index picks what moves and the offset
// is a shift, not a target point.
void Drag(CPaoDao_GouJian& ramp, int index, double dx, double dy) {
    sys::Grip grip(sys::Point3d(0, 0, 0), index);
    sys::GripDragData drag;
    drag.offset = sys::Point3d(dx, dy, 0);
    ramp.MoveGrip(&grip, drag, false, true);
}

TEST(RampGrips, VerticesAndEdgeMiddlesAndAnEdgeBentThroughTheDraggedMiddle) {
    CPaoDao_GouJian ramp;
    ramp.outline = {sys::PolyVertex(0, 0), sys::PolyVertex(sys::Point2d(6000, 0), 1.0f), sys::PolyVertex(6000, 3000),
                    sys::PolyVertex(0, 3000)};
    GripCollector collected;
    ramp.GetGrips(&collected);
    // Grips 0 to 3 are the vertices and 4 to 7 the edge middles, where grip 4 + n belongs to the
    // edge leaving vertex n.
    ASSERT_EQ(collected.grips.size(), 8u);
    EXPECT_EQ(collected.grips[2].second, 2);
    EXPECT_EQ(collected.grips[2].first.x, 6000);
    EXPECT_EQ(collected.grips[4].first.x, 3000) << "the straight edge's middle";
    EXPECT_NEAR(collected.grips[5].first.x, 7500, 1e-6) << "the half circle's middle, not its chord's";
    EXPECT_NEAR(collected.grips[5].first.y, 1500, 1e-6);
    EXPECT_EQ(collected.grips[7].second, 7);

    Drag(ramp, 3, 100, -50);
    EXPECT_EQ(ramp.outline[3].point.x, 100);
    EXPECT_EQ(ramp.outline[3].point.y, 2950);
    // Dragging the middle by h off a chord of 6000 gives a bulge of h / 3000 and an angle of 4 ×
    // atan(h / 3000). 2800 gives 0.933 and 172.1 degrees, close enough to 180 to snap; 600 gives
    // 0.2 and 45.2 degrees, which is kept as it is.
    struct Case {
        int grip;
        double dx, dy;
        float bulge; // of the edge's start vertex afterwards
    } cases[] = {
        {4, 0, -3000, static_cast<float>(std::tan(M_PI / 4))}, // a half circle below the bottom edge
        {4, 0, -2800, static_cast<float>(std::tan(M_PI / 4))}, // within 9 degrees: snapped
        {4, 0, 50, 0.0f},                                      // a bulge of 0.017: straight
        {4, 0, -600, static_cast<float>(std::tan(4 * std::atan(600.0 / 3000.0) / 4))},
    };
    for (const Case& c : cases) {
        CPaoDao_GouJian bent;
        bent.outline = {sys::PolyVertex(0, 0), sys::PolyVertex(6000, 0), sys::PolyVertex(6000, 3000), sys::PolyVertex(0, 3000)};
        Drag(bent, c.grip, c.dx, c.dy);
        EXPECT_NEAR(bent.outline[0].bulge, c.bulge, 1e-5) << "below a rightward edge it turns counter-clockwise: " << c.dy;
    }
    CPaoDao_GouJian wide;
    wide.outline = {sys::PolyVertex(0, 0), sys::PolyVertex(6000, 0), sys::PolyVertex(6000, 3000), sys::PolyVertex(0, 3000)};
    // 30000 / 3000 is a bulge of 10, about 337 degrees. The refused drag leaves the edge straight;
    // it is not bent up to some limit.
    Drag(wide, 4, 0, -30000); // nearly a full circle: refused
    EXPECT_EQ(wide.outline[0].bulge, 0.0f);
    // With four vertices the grips end at 7, so index 8 must leave the outline alone and not wrap
    // round to vertex 0.
    Drag(wide, 8, 0, 100); // no such grip
    EXPECT_EQ(wide.outline[0].point.x, 0);
}

} // namespace
} // namespace haldric
