// The water-stop plate: its record, the keys other members read, its plan drawing and the
// property rows that also set the module's defaults.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/waterstop/cwastop_gou_jian.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/stream/file_stream.h"

namespace durvane {
namespace {

// The bytes are copied out because the stream ends with the function.
std::vector<std::uint8_t> Saved(const CWaStop_GouJian& plate) {
    sys::FileStream s;
    plate.Write(&s);
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

void Load(const std::vector<std::uint8_t>& bytes, CWaStop_GouJian& plate) {
    sys::FileStream s;
    // The base class is named to reach its Write for raw bytes, so the record goes in exactly as
    // given, damaged ones included.
    s.sys::MemoryStream::Write(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    // Back to the first byte, since the plate reads from the current position.
    s.Seek(0);
    plate.Read(&s);
}

// Restores the module defaults a test changes.
struct DefaultsKept {
    // Taken when the object is made, so a test has to declare it before its first edit. The
    // destructor also runs when a failed ASSERT leaves the test early.
    WaterStopDefaults kept = ModuleWaterStopDefaults();
    ~DefaultsKept() { ModuleWaterStopDefaults() = kept; }
};

// Every field differs from a fresh plate's, so a field that saving, copying or comparing left out
// would show. The height is negative, the width odd and some coordinates fractional.
CWaStop_GouJian Plate() {
    CWaStop_GouJian plate;
    plate.name = L"ZS3";
    plate.centreHeight = -150;
    plate.width = 401;
    plate.points = {{0, 0}, {3000.25, 0}, {3000.25, -4000.5}};
    return plate;
}

TEST(WaterStopRecord, ARecordRoundTripsAndEveryOlderVersionReadsAlike) {
    const CWaStop_GouJian plate = Plate();
    std::vector<std::uint8_t> bytes = Saved(plate);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes[0], 2);
    for (const std::uint8_t version : {0, 1, 2}) {
        // Only the version byte changes between the passes, so all three versions are read from
        // the same data.
        bytes[0] = version;
        CWaStop_GouJian read;
        Load(bytes, read);
        EXPECT_TRUE(read.IsEqual(&plate)) << int(version);
        EXPECT_EQ(read.points, plate.points);
    }
    const CWaStop_GouJian fresh;
    // Starts from a filled plate, so that reading a fresh one has to replace every field and also
    // empty the points.
    CWaStop_GouJian read = Plate();
    Load(Saved(fresh), read);
    EXPECT_TRUE(read.IsEqual(&fresh));
    EXPECT_EQ(read.name, L"ZsGb1");
    // Holds while the module defaults are 500 and 400, which is why tests that edit them restore
    // them.
    EXPECT_EQ(read.centreHeight, 500);
    EXPECT_EQ(read.width, 400);
}

TEST(WaterStopRecord, ARefusedOrCutRecordLeavesThePlateAsItWas) {
    std::vector<std::uint8_t> bytes = Saved(Plate());
    std::vector<std::vector<std::uint8_t>> bad;
    std::vector<std::uint8_t> v3 = bytes;
    // One above kVersion, the first version that Read refuses.
    v3[0] = 3;
    bad.push_back(v3);
    // Cut after the version byte, halfway, and one byte before the end, so that reading fails at
    // different depths. The last cut falls inside the final point, when all else has been read.
    for (std::size_t cut : {std::size_t{1}, bytes.size() / 2, bytes.size() - 1})
        bad.emplace_back(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
    for (const std::vector<std::uint8_t>& record : bad) {
        CWaStop_GouJian plate;
        // Points of its own, so that a record applied in part would show in the comparison.
        plate.points = {{1, 2}, {3, 4}};
        const CWaStop_GouJian before = plate;
        EXPECT_ANY_THROW(Load(record, plate)) << record.size();
        EXPECT_TRUE(plate.IsEqual(&before)) << record.size();
    }
    // A forged count asks for more points than the record holds.
    sys::FileStream s;
    // Built by hand in the order Write uses: version, name, centre height, width, point count.
    s.WriteByte(2);
    s.WriteWStringN(L"Z", 1);
    s.WriteVarInt(500);
    s.WriteVarInt(400);
    // The largest int32 as the count, with no point behind it. The load has to throw from lack of
    // data, not by first making room for that many points.
    s.WriteVarInt(0x7FFFFFFF);
    CWaStop_GouJian plate;
    EXPECT_ANY_THROW(Load(std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size()), plate));
    EXPECT_TRUE(plate.points.empty());
}

TEST(WaterStopRecord, ACopyHasEveryFieldAndAnotherClassIsRefused) {
    const CWaStop_GouJian plate = Plate();
    // With a null target Clone makes a new plate, which the test owns and deletes below.
    sys::HandledObject* copy = plate.Clone(nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsEqual(&plate));
    auto* other = static_cast<CWaStop_GouJian*>(copy);
    // Moves one point of the copy by a thousandth. The plates then differ, which shows that the
    // points are compared and that the copy has a list of its own.
    other->points.back().x += 0.001;
    EXPECT_FALSE(other->IsEqual(&plate));
    delete copy;
    sys::Entity notAPlate;
    EXPECT_ANY_THROW(plate.Clone(&notAPlate));
}

TEST(WaterStopKeys, HeightsBoxesAndTheOpenLine) {
    CWaStop_GouJian plate;
    plate.centreHeight = 500;
    // An odd width shows the cut of key 5: 401 * 0.5 is 200.5, given as 200.
    plate.width = 401;
    std::int32_t half = 0;
    ASSERT_TRUE(plate.GetProperty(5, &half));
    EXPECT_EQ(half, 200);
    std::int32_t centre = 0;
    ASSERT_TRUE(plate.GetProperty(1, &centre));
    EXPECT_EQ(centre, 500);

    // Filled beforehand, so that an untouched list can be told from a cleared one.
    std::vector<std::vector<sys::PolyVertex>> outlines = {{sys::PolyVertex(9, 9)}};
    EXPECT_FALSE(plate.GetProperty(4, &outlines)) << "no points";
    EXPECT_EQ(outlines.size(), 1u) << "the list untouched";

    plate.width = 400;
    plate.points = {{0, 0}, {1000, 0}, {1000, 500}};
    sys::Bound3d box;
    ASSERT_TRUE(plate.GetProperty(3, &box));
    // The heights are 500 - 200 and 500 + 200.
    EXPECT_EQ(box.min, sys::Point3d(0, 0, 300));
    EXPECT_EQ(box.max, sys::Point3d(1000, 500, 700));
    sys::Bound2d plan;
    ASSERT_TRUE(plate.GetProperty(2, &plan));
    EXPECT_EQ(plan.max, sys::Point2d(1000, 500));
    // The list still holds the outline at (9, 9), so a size of one afterwards means it was cleared
    // before the line was added.
    ASSERT_TRUE(plate.GetProperty(4, &outlines));
    ASSERT_EQ(outlines.size(), 1u) << "emptied first";
    ASSERT_EQ(outlines[0].size(), 3u) << "an open line, not closed back";
    EXPECT_EQ(outlines[0][2].point, sys::Point2d(1000, 500));
    EXPECT_EQ(outlines[0][2].bulge, 0.0f);
    EXPECT_FALSE(plate.GetProperty(6, &half));
}

TEST(WaterStopDrawing, WhiteInThePlanOnly) {
    CWaStop_GouJian plate = Plate();
    // A colour other than white, so that the check below shows the drawing does not use it.
    plate.SetColor(sys::Color::FromRgb(10, 20, 30));
    // The sink's render mode decides what is drawn; the colour mode argument stays 1 throughout.
    for (const int mode : {0, 1, 2, 3}) {
        drawtest::RecordingSink sink;
        sink.mode = mode;
        plate.WorldDraw(&sink, 1);
        const std::vector<drawtest::Call> lines = sink.CallsOf("DrawPolyline");
        ASSERT_EQ(lines.size(), mode == 0 ? 1u : 0u) << mode;
        if (mode != 0) continue;
        EXPECT_EQ(sink.CallsOf("SetColor")[0].args, (std::vector<double>{255, 255, 255}));
        // The recorded arguments are the point count, the line width and the closed flag, with 0
        // for false.
        EXPECT_EQ(lines[0].args[0], 3.0);
        EXPECT_EQ(lines[0].args[1], 20.0);
        EXPECT_EQ(lines[0].args[2], 0.0) << "not closed";
    }
}

// Collects the rows for checking. Names and values are copied, because GetProperties passes
// pointers to variants that are local to it.
class Rows final : public sys::EntityPropertyList {
public:
    struct Row {
        std::wstring category, name, description;
        sys::Variant value;
    };
    std::vector<Row> rows;
    void Add(const wchar_t* category, const wchar_t* name, const sys::Variant* value, const wchar_t* description,
             const wchar_t*) override {
        // The description can be null, as it is for the name row, and a wstring cannot be built
        // from null.
        rows.push_back({category, name, description != nullptr ? description : L"", *value});
    }
};

TEST(WaterStopProperties, ThreeRowsAndEditsThatSetTheDefaults) {
    DefaultsKept restore;
    CWaStop_GouJian plate = Plate();
    Rows list;
    plate.GetProperties(&list);
    ASSERT_EQ(list.rows.size(), 3u) << "no base rows";
    EXPECT_EQ(list.rows[0].name, L"构件名");
    EXPECT_EQ(list.rows[1].name, L"钢板宽(mm)");
    EXPECT_EQ(list.rows[1].value.ToInt(), 401);
    EXPECT_EQ(list.rows[2].name, L"钢板中心高度(mm)");
    EXPECT_EQ(list.rows[2].description, L"钢板中心点 距 层底");
    for (const Rows::Row& row : list.rows) EXPECT_EQ(row.category, L"止水钢板");

    // The width is given as text and the centre height as an integer; SetProperty takes both
    // through ToInt.
    sys::Variant width = sys::Variant::FromString(L"300");
    EXPECT_TRUE(plate.SetProperty(L"钢板宽(mm)", &width));
    sys::Variant centre = sys::Variant::FromInt(800);
    EXPECT_TRUE(plate.SetProperty(L"钢板中心高度(mm)", &centre));
    sys::Variant name = sys::Variant::FromString(L"ZS9");
    EXPECT_TRUE(plate.SetProperty(L"构件名", &name));
    // No row of the plate has this name, so the call returns false and the name stays "ZS9".
    EXPECT_FALSE(plate.SetProperty(L"图层", &name));
    EXPECT_EQ(plate.width, 300);
    EXPECT_EQ(plate.centreHeight, 800);
    EXPECT_EQ(plate.name, L"ZS9");
    const CWaStop_GouJian next;
    EXPECT_EQ(next.width, 300) << "the next plate starts with the last edit";
    EXPECT_EQ(next.centreHeight, 800);
}

// The width and the centre height take the value's whole number (the leading digits of a text,
// 0 when it has none), without a check and without a word, and set the module's default too.
TEST(WaterStopProperties, TheNumberRowsTakeTheValuesWholeNumber) {
    DefaultsKept restore;
    // Each case lists both numbers: the edited one, and the other, which has to keep its starting
    // value of 401 or 500.
    const struct {
        const wchar_t* row;
        const wchar_t* typed;
        std::int32_t width, centre;
    } cases[] = {
        {L"钢板宽(mm)", L"300mm", 300, 500},
        {L"钢板宽(mm)", L"abc", 0, 500},
        {L"钢板宽(mm)", L"-20", -20, 500},
        {L"钢板宽(mm)", L"250.9", 250, 500},
        {L"钢板中心高度(mm)", L"-300", 401, -300},
        {L"钢板中心高度(mm)", L"1e3", 401, 1},
        {L"钢板中心高度(mm)", L"99999999999", 401, 2147483647},
    };
    for (const auto& c : cases) {
        CWaStop_GouJian plate = Plate();
        // Replaces the -150 from Plate(), so the width cases expect a centre height of 500.
        plate.centreHeight = 500;
        sys::Variant value = sys::Variant::FromString(c.typed);
        EXPECT_TRUE(plate.SetProperty(c.row, &value)) << c.typed;
        EXPECT_EQ(plate.width, c.width) << c.typed;
        EXPECT_EQ(plate.centreHeight, c.centre) << c.typed;
        // Made a wstring because == on two wchar_t pointers would compare addresses and not text.
        const std::wstring row = c.row;
        // Only the edited row's default is checked. The other one may still hold a number from an
        // earlier case, as the defaults are restored once, at the end of the test.
        EXPECT_EQ(row == L"钢板宽(mm)" ? ModuleWaterStopDefaults().width : ModuleWaterStopDefaults().centreHeight,
                  row == L"钢板宽(mm)" ? c.width : c.centre)
            << c.typed;
    }
}

} // namespace
} // namespace durvane
