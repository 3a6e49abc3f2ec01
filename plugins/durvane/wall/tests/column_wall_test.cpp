// The column-wall member: its stored record (the current version, the older ones the reader
// takes, records it refuses without changing the member), the queries other modules ask, its
// outline as a ring, its plan drawing, the floor's column-walls overlapping a box, and the
// foundation top a new member's bottom is set onto.
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/foundation_top.h"
#include "plugins/durvane/common/tests/member_doubles.h"
#include "plugins/durvane/common/tests/row_recorder.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/common/display_toggles.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/wall/cggqiang_gj.h"
#include "plugins/durvane/wall/member_level_text.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/entity/grip.h"
#include "tolvek/sys/entity/grip_array.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/stream/file_stream.h"

namespace durvane {
namespace {

using testing::WallHost;

// Builds column-walls in memory, runs them through their record, property, drawing, grip and
// numbering calls, and checks the results to the byte, millimetre or drawn call. Saved and Load
// carry a member through its stored bytes, and comparing two Saved results stands in for a
// field-by-field comparison. OldRecord builds bytes without the member's own writer, so a mistake
// made alike in Write and Read still shows. Where a member must stand on a floor, a reference to
// it is taken first and ownership then moves to the host's database. The display toggles and wall
// settings are module-wide, so tests that depend on them set them before drawing or asking for
// grips.
std::vector<std::uint8_t> Saved(const CGGQiangGj& wall) {
    sys::FileStream s;
    wall.Write(&s);
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

// The bytes go in through the raw MemoryStream write, with no field encoding added. Writing leaves
// the position at the end, so without the Seek the reader would find nothing. Whatever Read throws
// passes through to the caller, which the tests of refused records depend on.
void Load(const std::vector<std::uint8_t>& bytes, CGGQiangGj& wall) {
    sys::FileStream s;
    s.sys::MemoryStream::Write(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    s.Seek(0);
    wall.Read(&s);
}

// A record of the given version written field by field, its vertices (0,0) and (400,0)
// with the bulges given.
std::vector<std::uint8_t> OldRecord(int version, std::uint32_t colour = 0xC2010203u) {
    sys::FileStream s;
    // The version byte stands first, so a test can turn a good record into one of another version
    // by changing element 0 alone.
    s.WriteByte(version);
    s.WriteWString(L"Z7");
    s.WriteByte(1);
    s.WriteByte(5);
    // The bottom offset comes before the top offset, both in millimetres, and the 2 after them is
    // the vertex count that must match the vertices written.
    s.WriteVarInt(-200);
    s.WriteVarInt(300);
    s.WriteVarInt(2);
    s.WritePoint2d(sys::Point2d(0, 0));
    s.WriteFloat(1.0f);
    s.WritePoint2d(sys::Point2d(400, 0));
    s.WriteFloat(1.0f);
    s.WriteWString(L"红砖");
    s.WriteWString(L"240*115*53");
    s.WriteByte(1);
    // Later versions only append: the colour word from 2 on, the label offset from 3 on. Records
    // of version 0 and 1 therefore differ here in nothing but their first byte.
    if (version >= 2) s.WriteUInt32(colour);
    if (version >= 3) s.WritePoint2d(sys::Point2d(50, 60));
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

// The corners run counter-clockwise from the lower left: for (0, 0, 400) they are (0,0), (400,0),
// (400,400), (0,400). Tests index the outline by this order, and with it a positive bulge on an
// edge points outward, so one on vertex 0 hangs below the first side.
std::vector<sys::PolyVertex> ColumnWallSquare(double x0, double y0, double size) {
    return testing::Rectangle(x0, y0, x0 + size, y0 + size);
}

TEST(ColumnWallRecord, ANewMemberRoundTripsWithEveryDefault) {
    WallHost host;
    CGGQiangGj fresh;
    EXPECT_EQ(fresh.name, L"GGQ_1");
    EXPECT_EQ(fresh.material, L"混凝土");
    EXPECT_EQ(fresh.spec, L"默认");
    EXPECT_EQ(fresh.memberType, 0);
    // The expected colour is read from the settings rather than written as a number, so the check
    // holds whatever secondary wall colour is set.
    const Rgb rgb = ModuleWallSettings().SecondaryWallColourRgb();
    EXPECT_EQ(fresh.GetColor().Value(), sys::Color::FromRgb(rgb.red, rgb.green, rgb.blue).Value());
    const std::vector<std::uint8_t> bytes = Saved(fresh);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes[0], 3) << "the current version";

    // Values unlike the defaults are set here, so that a field lost on the way shows up as a
    // default in the member read back.
    CGGQiangGj wall(ColumnWallSquare(0, 0, 400));
    wall.name = L"Q3";
    wall.outline[1].bulge = 0.5f;
    wall.bottomOffset = -150;
    wall.topOffset = 20;
    wall.material = L"加气块";
    wall.spec = L"600*200*200";
    wall.memberType = 1;
    wall.locked = true;
    wall.labelOffset = sys::Point2d(10, -20);
    wall.SetLayer(7);
    CGGQiangGj back;
    Load(Saved(wall), back);
    EXPECT_EQ(back.name, L"Q3");
    ASSERT_EQ(back.outline.size(), 4u);
    EXPECT_EQ(back.outline[2].point, sys::Point2d(400, 400));
    EXPECT_EQ(back.outline[1].bulge, 0.5f);
    EXPECT_EQ(back.bottomOffset, -150);
    EXPECT_EQ(back.topOffset, 20);
    EXPECT_EQ(back.material, L"加气块");
    EXPECT_EQ(back.spec, L"600*200*200");
    EXPECT_EQ(back.memberType, 1);
    EXPECT_TRUE(back.IsLocked());
    EXPECT_EQ(back.labelOffset, sys::Point2d(10, -20));
    // Comparing the bytes again covers what no line above names, such as the layer set to 7.
    EXPECT_EQ(Saved(back), Saved(wall));
}

TEST(ColumnWallRecord, OlderRecordsKeepWhatTheyDoNotCarry) {
    WallHost host;
    struct Case {
        int version;
        bool colourRead;
        bool labelRead;
    };
    for (const Case c : {Case{0, false, false}, Case{1, false, false}, Case{2, true, false}, Case{3, true, true}}) {
        CGGQiangGj wall;
        // The member's own colour and a label offset of (-1, -1) serve as marks: neither matches
        // the record, so it is plain afterwards whether the reader overwrote the field or left it
        // alone.
        const std::uint32_t before = wall.GetColor().Value();
        wall.labelOffset = sys::Point2d(-1, -1);
        Load(OldRecord(c.version), wall);
        EXPECT_EQ(wall.name, L"Z7") << c.version;
        EXPECT_EQ(wall.bottomOffset, -200);
        EXPECT_EQ(wall.topOffset, 300);
        // The record's two vertices both carry a bulge of 1, which is two half circles and so a
        // full circle.
        EXPECT_TRUE(wall.IsCircle());
        EXPECT_EQ(wall.spec, L"240*115*53");
        // The whole colour word is compared, not just red, green and blue, so the top byte of the
        // stored word has to survive too.
        EXPECT_EQ(wall.GetColor().Value(), c.colourRead ? 0xC2010203u : before) << c.version;
        EXPECT_EQ(wall.labelOffset, c.labelRead ? sys::Point2d(50, 60) : sys::Point2d(-1, -1)) << c.version;
    }
}

// The record written field by field reads and writes back to the same bytes, layer, lock,
// colour word and label offset included.
TEST(ColumnWallRecord, TheCurrentRecordWritesBackByteForByte) {
    WallHost host;
    const std::vector<std::uint8_t> record = OldRecord(3);
    CGGQiangGj wall;
    Load(record, wall);
    EXPECT_EQ(Saved(wall), record);
}

TEST(ColumnWallRecord, ARecordThatDoesNotReadLeavesTheMemberAsItWas) {
    WallHost host;
    std::vector<std::uint8_t> newer = OldRecord(3);
    // One above the current version: a record from a later format is refused as a whole, not read
    // as far as it is understood.
    newer[0] = 4;
    std::vector<std::uint8_t> cut = OldRecord(3);
    // Cutting three bytes damages only the label offset at the very end. All earlier fields still
    // read well, so the member stays unchanged only if Read holds its values back until the last
    // one has arrived.
    cut.resize(cut.size() - 3);
    // A vertex count far beyond the data.
    sys::FileStream forged;
    forged.WriteByte(3);
    forged.WriteWString(L"F");
    forged.WriteByte(0);
    forged.WriteByte(0);
    forged.WriteVarInt(0);
    forged.WriteVarInt(0);
    // The count is the largest signed 32-bit number and no vertex follows it. Reserving room for
    // that many before looking at the data left would fail in another way than the expected throw.
    forged.WriteVarInt(0x7FFFFFFF);
    const std::vector<std::uint8_t> huge(forged.Data(), forged.Data() + forged.Size());
    sys::FileStream negative;
    negative.WriteByte(3);
    negative.WriteWString(L"F");
    negative.WriteByte(0);
    negative.WriteByte(0);
    negative.WriteVarInt(0);
    negative.WriteVarInt(0);
    // A count of -1 must be refused as well; turned into an unsigned size it would become an
    // enormous one.
    negative.WriteVarInt(-1);
    const std::vector<std::uint8_t> minus(negative.Data(), negative.Data() + negative.Size());
    for (const std::vector<std::uint8_t>* bytes :
         std::initializer_list<const std::vector<std::uint8_t>*>{&newer, &cut, &huge, &minus}) {
        CGGQiangGj wall(ColumnWallSquare(0, 0, 400));
        wall.locked = true;
        ModuleDisplayToggles().ShowWallNames = 0;
        drawtest::RecordingSink sink;
        wall.WorldDraw(&sink, 0); // builds the lock hatch
        const std::vector<std::uint8_t> before = Saved(wall);
        // The reader reports failure by throwing a plain string, so a handler for std::exception
        // alone would not catch it.
        EXPECT_THROW(Load(*bytes, wall), const char*);
        // The hatch is not part of the record, so equal bytes say nothing about it and it needs
        // the check of its own below.
        EXPECT_EQ(Saved(wall), before);
        EXPECT_GT(wall.lockHatch.count, 0) << "the hatch goes only with a record read";
    }
}

TEST(ColumnWallRecord, AReadEmptiesTheLockHatch) {
    WallHost host;
    CGGQiangGj wall(ColumnWallSquare(0, 0, 400));
    wall.locked = true;
    drawtest::RecordingSink sink;
    wall.WorldDraw(&sink, 0);
    ASSERT_GT(wall.lockHatch.count, 0);
    // The argument is saved in full before the read begins, so the member can be loaded from its
    // own bytes. Even though the outline comes back the same, the hatch is dropped: Read does not
    // compare, and a hatch made for an earlier outline must not outlive it.
    Load(Saved(wall), wall);
    EXPECT_EQ(wall.lockHatch.count, 0);
}

TEST(ColumnWallQueries, LevelsBoxesAndOutline) {
    WallHost host;
    host.database.Floor(WallHost::kFloor).bottomElevation = 1000;
    auto owned = std::make_unique<CGGQiangGj>(ColumnWallSquare(0, 0, 400));
    // The reference is taken before the pointer is moved away. Moving a unique_ptr leaves the
    // object where it is, so the reference holds as long as the database keeps the member.
    CGGQiangGj& wall = *owned;
    wall.outline[0].bulge = 0.25f;
    wall.bottomOffset = -100;
    wall.topOffset = 50;
    host.database.Put(std::move(owned), WallHost::kFloor);

    // The query writes two 32-bit integers through the pointer, so the caller must hand it room
    // for both. Here they are absolute levels: the top is 1000 + 3000 + 50 = 4050 and the bottom
    // 1000 - 100 = 900.
    std::int32_t levels[2] = {};
    ASSERT_TRUE(wall.GetProperty(1, levels));
    EXPECT_EQ(levels[0], 1000 + 3000 + 50) << "top first";
    EXPECT_EQ(levels[1], 1000 - 100);

    sys::Bound2d box;
    ASSERT_TRUE(wall.GetProperty(2, &box));
    // An arc rises over its chord by bulge times half the chord: 0.25 * 200 = 50, so the box
    // reaches down to about y = -50 although no vertex lies below 0.
    EXPECT_LT(box.min.y, 0.0) << "the arc edge bulges below the first side";
    EXPECT_EQ(box.max, sys::Point2d(400, 400));
    sys::Bound3d solid;
    ASSERT_TRUE(wall.GetProperty(3, &solid));
    // Unlike the levels above, the heights of this box count from the floor's bottom: -100 and
    // 3000 + 50, without the floor's 1000.
    EXPECT_EQ(solid.min.z, -100);
    EXPECT_EQ(solid.max.z, 3050);

    // Two empty rings are put in beforehand, so a query that merely appended would end with three.
    std::vector<std::vector<sys::PolyVertex>> rings{{}, {}};
    ASSERT_TRUE(wall.GetProperty(4, &rings));
    ASSERT_EQ(rings.size(), 1u) << "the list is emptied first";
    ASSERT_EQ(rings[0].size(), 4u);
    EXPECT_EQ(rings[0][0].bulge, 0.25f);

    // Without an outline there is no box or ring to give, and the queries answer false instead of
    // returning an empty shape. An unknown property number gets the same answer, so callers must
    // check the result before using the output.
    CGGQiangGj empty;
    EXPECT_FALSE(empty.GetProperty(2, &box));
    EXPECT_FALSE(empty.GetProperty(3, &solid));
    EXPECT_FALSE(empty.GetProperty(4, &rings));
    EXPECT_FALSE(empty.GetProperty(77, &box));
}

TEST(ColumnWallQueries, GradesAndMaterialText) {
    WallHost host;
    testing::TestFloor& floor = host.database.Floor(WallHost::kFloor);
    floor.concreteGrades[2] = 40; // columns
    floor.concreteGrades[3] = 25; // walls
    auto owned = std::make_unique<CGGQiangGj>(ColumnWallSquare(0, 0, 400));
    CGGQiangGj& wall = *owned;
    host.database.Put(std::move(owned), WallHost::kFloor);
    struct Case {
        const wchar_t* material;
        const wchar_t* spec;
        std::uint8_t type;
        const wchar_t* text;
        std::int32_t grade;
    };
    // Other materials print as material(spec), concrete as its grade alone. A spec that follows
    // the floor takes the grade of the member's kind and ignores the figure in its bracket: with
    // kind 1, 按楼层(C25) gives C40. A spec naming its own grade keeps it in the text, yet the grade
    // query still answers with the floor's 40, so the two can differ for one member.
    for (const Case c : {Case{L"红砖", L"240*115*53", 0, L"红砖(240*115*53)", 25},
                         Case{L"混凝土", L"按楼层(C25)", 0, L"C25", 25},
                         Case{L"混凝土", L"按楼层(C25)", 1, L"C40", 40}, Case{L"混凝土", L"C35", 1, L"C35", 40},
                         Case{L"加气块", L"600*200*200", 0, L"加气块(600*200*200)", 25}}) {
        wall.material = c.material;
        wall.spec = c.spec;
        wall.memberType = c.type;
        std::wstring text;
        ASSERT_TRUE(wall.GetProperty(0x4C54414D, &text));
        EXPECT_EQ(text, c.text);
        std::int32_t grade = 0;
        ASSERT_TRUE(wall.GetProperty(1002, &grade));
        EXPECT_EQ(grade, c.grade) << c.text;
    }
    std::int32_t seismic = 0;
    ASSERT_TRUE(wall.GetProperty(1001, &seismic));
    EXPECT_EQ(seismic, floor.seismicGrade);

    // A member not put into the database has no floor to ask, so the grade falls back to the
    // document's list, again at the place for columns because the kind is 1.
    CGGQiangGj away; // on no floor: the project's values
    away.memberType = 1;
    EXPECT_EQ(away.ConcreteGrade(), host.document.concreteGrades[2]);
}

// The formwork report and the category lists take the family from the name's first
// character: a column-wall of the kind 柱 is a column there, one of the kind 墙 a wall.
TEST(ColumnWallQueries, TheKindNamesTheFamily) {
    CGGQiangGj wall;
    EXPECT_STREQ(wall.DisplayName(), L"墙");
    wall.memberType = 1;
    EXPECT_STREQ(wall.DisplayName(), L"柱");
}

TEST(ColumnWallOutline, ACircleIsTwoHalfCirclesAndItsRingFollowsTheArcs) {
    WallHost host;
    // A bulge of 1 is a half circle. The chord from x = 700 to 1300 is the diameter, which gives
    // the centre (1000, 1000) and the radius 300 used below.
    CGGQiangGj circle({sys::PolyVertex(sys::Point2d(700, 1000), 1.0f), sys::PolyVertex(sys::Point2d(1300, 1000), 1.0f)});
    EXPECT_TRUE(circle.IsCircle());
    std::vector<sys::Point2d> ring;
    circle.OutlinePoints(ring);
    // Only a lower bound is set, so the number of steps an arc is cut into may change as long as
    // each point stays on the circle.
    ASSERT_GT(ring.size(), 8u);
    for (const sys::Point2d& p : ring) EXPECT_NEAR(p.Subtract(sys::Point2d(1000, 1000)).Length(), 300.0, 1e-6);
    const sys::Bound2d box = circle.PlanBox();
    EXPECT_NEAR(box.min.y, 700.0, 1e-6);
    EXPECT_NEAR(box.max.y, 1300.0, 1e-6);

    // Two half circles with negative bulges trace the same shape clockwise, but IsCircle wants the
    // bulges near +1.
    CGGQiangGj reversed({sys::PolyVertex(sys::Point2d(0, 0), -1.0f), sys::PolyVertex(sys::Point2d(10, 0), -1.0f)});
    EXPECT_FALSE(reversed.IsCircle());
    // Bulges off by 0.009 still pass and one off by 0.011 does not, so the tolerance lies between
    // these two. A change to it has to stay in that gap or move these cases.
    CGGQiangGj nearly({sys::PolyVertex(sys::Point2d(0, 0), 1.009f), sys::PolyVertex(sys::Point2d(10, 0), 0.991f)});
    EXPECT_TRUE(nearly.IsCircle());
    CGGQiangGj beyond({sys::PolyVertex(sys::Point2d(0, 0), 1.011f), sys::PolyVertex(sys::Point2d(10, 0), 1.0f)});
    EXPECT_FALSE(beyond.IsCircle());

    const std::vector<sys::Point2d> points{{0, 0}, {400, 0}, {400, 600}};
    CGGQiangGj plain(points.data(), 3);
    std::vector<sys::Point2d> straight;
    plain.OutlinePoints(straight);
    // The ring is left open: the first point is not repeated at the end, so users of it must close
    // it themselves.
    EXPECT_EQ(straight, points) << "straight edges give their start points only";
}

TEST(ColumnWallDrawing, ThePlanFillsNumbersEdgesLabelsAndHatches) {
    WallHost host;
    QiangSetting& settings = ModuleWallSettings();
    // A copy, not a reference: the settings belong to the whole module, and the loop below changes
    // the name option, so the old values are put back at the end.
    const QiangSetting kept = settings;
    CGGQiangGj wall(ColumnWallSquare(0, 0, 400));
    wall.name = L"Z1";
    wall.labelOffset = sys::Point2d(5, 5);
    wall.SetColor(sys::Color::FromRgb(10, 20, 30));

    ModuleDisplayToggles().ShowWallNames = 0;
    drawtest::RecordingSink plan;
    wall.WorldDraw(&plan, 0);
    ASSERT_FALSE(plan.calls.empty());
    EXPECT_EQ(plan.calls[0].op, "SetColor");
    EXPECT_EQ(plan.calls[0].args, (std::vector<double>{10, 20, 30}));
    const std::vector<drawtest::Call> fills = plan.CallsOf("DrawPolyline2d");
    ASSERT_EQ(fills.size(), 1u);
    // Each edge gets its own number before it is drawn, counting from 1, so edge i of the outline
    // carries i + 1.
    const std::vector<drawtest::Call> numbers = plan.CallsOf("SetEntity");
    ASSERT_EQ(numbers.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(numbers[i].args[0], double(i + 1));
    EXPECT_EQ(plan.CallsOf("DrawBulgePolyline").size(), 4u);
    EXPECT_TRUE(plan.texts.empty()) << "names hidden by the display filter";
    EXPECT_TRUE(plan.CallsOf("DrawVertexBuffer").empty());

    ModuleDisplayToggles().ShowWallNames = 1;
    struct Case {
        std::int32_t option;
        int colourMode;
        bool shown;
    };
    // The second argument of WorldDraw tells whether the member is drawn as selected: 0 hides a
    // name shown only on selection and 1 shows it. The option for never showing wins even with 1.
    // The toggle switched on above is needed first, since it hides the name by itself.
    for (const Case c : {Case{kDisplayAlways, 0, true}, Case{kDisplayWhenSelected, 0, false},
                         Case{kDisplayWhenSelected, 1, true}, Case{kDisplayNever, 1, false}}) {
        settings.DisplayOptions[kShowNames] = c.option;
        drawtest::RecordingSink sink;
        wall.WorldDraw(&sink, c.colourMode);
        ASSERT_EQ(sink.texts.size(), c.shown ? 1u : 0u) << c.option << " " << c.colourMode;
        if (!c.shown) continue;
        EXPECT_EQ(sink.texts[0].text, L"Z1");
        // The label stands at the square's upper right corner plus the label offset: 400 + 5 in
        // both directions.
        EXPECT_EQ(sink.texts[0].position, sys::Point3d(405, 405, 0));
        EXPECT_EQ(sink.texts[0].height, static_cast<float>(settings.NameTextHeight));
    }

    wall.locked = true;
    drawtest::RecordingSink locked;
    wall.WorldDraw(&locked, 0);
    // The lock hatch is the one thing drawn as a vertex buffer here; the unlocked member above
    // produced none.
    EXPECT_EQ(locked.CallsOf("DrawVertexBuffer").size(), 1u);
    EXPECT_GT(wall.lockHatch.count, 0);

    drawtest::RecordingSink solid;
    solid.mode = 1;
    wall.WorldDraw(&solid, 0);
    EXPECT_TRUE(solid.CallsOf("DrawPolyline2d").empty()) << "the plan only in mode 0";
    settings = kept;
    ModuleDisplayToggles().ShowWallNames = 0;
}

TEST(ColumnWallsOverlapping, OnlyColumnWallsOfTheCurrentFloorWhoseBoxesReallyOverlap) {
    WallHost host;
    host.database.AddFloor(200, 3000);
    host.database.Put(std::make_unique<CGGQiangGj>(ColumnWallSquare(0, 0, 400)), WallHost::kFloor);
    // This square begins at x = 400, exactly where the first search box ends. A shared edge is not
    // an overlap, so it is found only once the box reaches 401.
    host.database.Put(std::make_unique<CGGQiangGj>(ColumnWallSquare(400, 0, 400)), WallHost::kFloor);   // touches
    // It lies wholly inside the search box, so only the floor can keep it out; the column below is
    // kept out by its type alone.
    host.database.Put(std::make_unique<CGGQiangGj>(ColumnWallSquare(100, 100, 100)), 200);               // other floor
    host.database.Put(testing::Column(0, 0, 400, 400), WallHost::kFloor);                      // a column
    std::vector<CGGQiangGj*> found;
    CollectColumnWallsOverlapping(sys::Bound2d(sys::Point2d(-10, -10), sys::Point2d(400, 410)), found);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->outline[0].point, sys::Point2d(0, 0));
    // The list holds plain pointers to members the database owns. It is emptied so that the first
    // result cannot count towards the second.
    found.clear();
    CollectColumnWallsOverlapping(sys::Bound2d(sys::Point2d(-10, -10), sys::Point2d(401, 410)), found);
    EXPECT_EQ(found.size(), 2u);
}

TEST(FoundationTop, TheHighestTopOfTheFoundationsUnderThePoint) {
    WallHost host;
    host.database.Floor(WallHost::kFloor).bottomElevation = -1000;
    const sys::Bound2d there(sys::Point2d(0, 0), sys::Point2d(1000, 1000));
    host.database.Put(std::make_unique<testing::LevelsMember>("ZrdRaft", there, -1200.7), WallHost::kFloor);
    // The level is both input and output. It starts at the lowest int so that any real top is
    // higher, and it is set again before each new question.
    std::int32_t level = INT_MIN;
    FoundationTopAt(WallHost::kFloor, sys::Point2d(500, 500), level);
    // Rounding down would give -1201 instead.
    EXPECT_EQ(level, -1200) << "truncated toward zero";

    host.database.Put(std::make_unique<testing::LevelsMember>("ZrdFoot", there, -1100), WallHost::kFloor);
    host.database.Put(std::make_unique<testing::LevelsMember>("ZrdBasicModelClass", there, -50), WallHost::kFloor);
    host.database.Put(std::make_unique<testing::LevelsMember>("CZhuGouJian", there, 5000), WallHost::kFloor);
    level = INT_MIN;
    FoundationTopAt(WallHost::kFloor, sys::Point2d(500, 500), level);
    // The model's -50 is added to the floor's bottom: -1000 - 50 = -1050, which beats the footing
    // at -1100 and the raft at -1200. Taken as absolute it would give -50, and the column would
    // give 5000 if its type counted.
    EXPECT_EQ(level, -1050) << "a foundation model's top counts from the floor's bottom; columns do not count";

    level = INT_MIN;
    FoundationTopAt(WallHost::kFloor, sys::Point2d(5000, 5000), level);
    // Nothing found is reported only by the level staying as it was, so a caller must start from a
    // value it can recognise.
    EXPECT_EQ(level, INT_MIN) << "nothing under the point";
    level = 7;
    FoundationTopAt(999, sys::Point2d(500, 500), level);
    EXPECT_EQ(level, 7) << "no such floor";
}

} // namespace
} // namespace durvane

namespace durvane {
namespace {

TEST(ColumnWallRecord, ACopyHasEveryFieldAndNoHatch) {
    testing::WallHost host;
    CGGQiangGj wall(ColumnWallSquare(0, 0, 400));
    wall.name = L"Z2";
    wall.locked = true;
    wall.memberType = 1;
    wall.spec = L"C40";
    drawtest::RecordingSink sink;
    wall.WorldDraw(&sink, 0);
    ASSERT_GT(wall.lockHatch.count, 0);
    // Clone hands back an object the caller must delete, so it goes straight into a unique_ptr.
    std::unique_ptr<sys::HandledObject> copy(wall.Clone(nullptr));
    auto* back = dynamic_cast<CGGQiangGj*>(copy.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(Saved(*back), Saved(wall));
    // The copy starts without a hatch, although it is locked like its source, which keeps two
    // members from holding one buffer.
    EXPECT_EQ(back->lockHatch.count, 0);
    EXPECT_TRUE(back->IsEqual(&wall));
    // A small change to a single bulge is enough to make the members unequal, so the comparison
    // goes into the outline and not only its corner points.
    back->outline[2].bulge = 0.1f;
    EXPECT_FALSE(back->IsEqual(&wall));
    sys::Entity other;
    // An entity that is not a column-wall is refused as the argument, and by a thrown string
    // rather than a null result.
    EXPECT_THROW(wall.Clone(&other), const char*);
}

} // namespace
} // namespace durvane

namespace durvane {
namespace {

// Keeps the grips' positions and indices.
class GripRecorder final : public sys::GripArray {
public:
    struct Entry {
        sys::Point3d position;
        int index;
    };
    std::vector<Entry> grips;
    // No record is returned, so GetGrips has to manage with a null answer here.
    sys::GripRecord* AddGrip(const sys::Point3d& position, int index) override {
        grips.push_back({position, index});
        return nullptr;
    }
    // A ready-made grip passes into this object's ownership and is deleted, or it would leak. It
    // is not noted in the list, so the counts below cover only grips given by position and index.
    sys::GripRecord* AddReadyGrip(sys::Grip* grip, int, int) override {
        delete grip;
        return nullptr;
    }
};

TEST(ColumnWallGrips, VerticesArcsAndTheNameLabel) {
    testing::WallHost host;
    const DisplayToggles kept = ModuleDisplayToggles();
    CGGQiangGj wall(ColumnWallSquare(0, 0, 400));
    ModuleDisplayToggles().ShowWallNames = 0;
    GripRecorder plain;
    wall.GetGrips(&plain);
    ASSERT_EQ(plain.grips.size(), 4u);
    // Straight edges get no grip of their own, and with names hidden the label gets none either,
    // which leaves the four vertices under their own indices.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(plain.grips[static_cast<std::size_t>(i)].index, i);

    ModuleDisplayToggles().ShowWallNames = 1;
    wall.labelOffset = sys::Point2d(0, 50);
    wall.outline[0].bulge = 1.0f; // a half circle below the first side
    GripRecorder all;
    wall.GetGrips(&all);
    // Four vertices, one arc middle and one label. The middle of edge i has the index vertex count
    // + i, here 4 + 0. With a bulge of 1 the arc stands half its chord, 200, below the middle of
    // the first side.
    ASSERT_EQ(all.grips.size(), 6u);
    EXPECT_EQ(all.grips[4].index, 4);
    EXPECT_NEAR(all.grips[4].position.x, 200.0, 1e-9);
    EXPECT_NEAR(all.grips[4].position.y, -200.0, 1e-9);
    // The label's index is a fixed number and does not follow the vertex count as the arc indices
    // do; MoveGrip tells the three sorts of grip apart by these numbers.
    EXPECT_EQ(all.grips[5].index, 1000);
    // The label itself is at (400, 400) + (0, 50) = (400, 450), and its grip is moved aside by 100
    // in x.
    EXPECT_EQ(all.grips[5].position, sys::Point3d(500, 450, 0)) << "100 right of the label";
    ModuleDisplayToggles() = kept;
}

TEST(ColumnWallGrips, DraggingMovesVerticesBendsArcsAndMovesTheLabel) {
    testing::WallHost host;
    CGGQiangGj wall(ColumnWallSquare(0, 0, 400));
    sys::GripDragData drag;
    drag.offset = sys::Point3d(10, 20, 0);
    sys::Grip vertex(sys::Point3d(), 2);
    wall.MoveGrip(&vertex, drag, false, true);
    // The offset is added to the vertex as it stands: (400, 400) + (10, 20).
    EXPECT_EQ(wall.outline[2].point, sys::Point2d(410, 420));

    CGGQiangGj arc(ColumnWallSquare(0, 0, 400));
    arc.outline[0].bulge = 0.5f;
    sys::Grip middle(sys::Point3d(), 4 + 0);
    // Dragged back onto the chord: straight.
    drag.offset = sys::Point3d(0, 100.0 - 0.1, 0); // the middle stands 100 below the chord
    // A bulge of 0.5 on a 400 chord puts the middle 0.5 * 200 = 100 below it. Moved up by 99.9 it
    // is 0.1 away, a bulge of about 0.0005, which is set to exactly 0 so that the edge becomes
    // truly straight.
    arc.MoveGrip(&middle, drag, false, true);
    EXPECT_EQ(arc.outline[0].bulge, 0.0f);
    // Dragged far across: more than 320 degrees is refused.
    arc.outline[0].bulge = 1.0f;
    drag.offset = sys::Point3d(0, -10000, 0);
    // The middle would stand 200 + 10000 = 10200 from the chord, a bulge of 51. The angle is four
    // times the arctangent of the bulge, about 355 degrees, so the old bulge is kept rather than
    // cut to the limit.
    arc.MoveGrip(&middle, drag, false, true);
    EXPECT_EQ(arc.outline[0].bulge, 1.0f);

    sys::Grip label(sys::Point3d(), 1000);
    drag.offset = sys::Point3d(5, 6, 0);
    wall.MoveGrip(&label, drag, false, true);
    EXPECT_EQ(wall.labelOffset, sys::Point2d(5, 6));
}

TEST(ColumnWallTransform, AMirrorReversesTheOutlineAndKeepsArcsOutward) {
    testing::WallHost host;
    CGGQiangGj wall(ColumnWallSquare(0, 0, 400));
    wall.outline[0].bulge = 0.5f; // bulging below the first side (outward)
    const double areaBefore = wall.PlanBox().Width() * wall.PlanBox().Height();
    // A mirror turns the outline clockwise, so its vertices are put in reverse order to run
    // counter-clockwise again. Mirroring and reversing each flip the sign of a bulge, which is why
    // 0.5 stays 0.5. A bulge belongs to the edge that starts at its vertex, so it also changes
    // place: edge 0 of four becomes edge 2.
    wall.TransformBy(sys::Matrix44::Scaling(-1, 1, 1));
    ASSERT_EQ(wall.outline.size(), 4u);
    EXPECT_EQ(wall.outline[0].point, sys::Point2d(0, 400));
    EXPECT_EQ(wall.outline[2].point, sys::Point2d(-400, 0));
    EXPECT_EQ(wall.outline[2].bulge, 0.5f) << "the arc stays on the edge from (-400,0) to (0,0)";
    const sys::Bound2d box = wall.PlanBox();
    EXPECT_LT(box.min.y, 0.0) << "still bulging outward";
    EXPECT_NEAR(box.Width() * box.Height(), areaBefore, 1e-6);

    CGGQiangGj moved(ColumnWallSquare(0, 0, 400));
    moved.outline[1].bulge = 0.25f;
    // A plain move keeps the direction of the outline, so here neither the order nor the place of
    // a bulge may change.
    moved.TransformBy(sys::Matrix44::Translation(100, 0, 0));
    EXPECT_EQ(moved.outline[0].point, sys::Point2d(100, 0));
    EXPECT_EQ(moved.outline[1].bulge, 0.25f);
}

} // namespace
} // namespace durvane

namespace durvane {
namespace {

using testing::RowRecorder;

TEST(MemberLevelText, OffsetsAndAbsoluteLevelsInMetres) {
    // The first argument is the offset and the second the resulting level, both in millimetres. An
    // offset of 0 is written 随层 instead of a number, and metres lose their trailing zeros.
    EXPECT_EQ(MemberLevelText(0, 3000), L"随层(3)");
    EXPECT_EQ(MemberLevelText(-500, 2500), L"-0.5(2.5)");
}

TEST(ColumnWallProperties, RowsInTheirOrderWithTheirChoices) {
    WallHost host;
    host.database.Floor(WallHost::kFloor).concreteGrades[3] = 30;
    auto owned = std::make_unique<CGGQiangGj>(ColumnWallSquare(0, 0, 400));
    CGGQiangGj& wall = *owned;
    // The stored text names a grade the floor does not have, to show that it is brought up to date
    // when the rows are asked for.
    wall.spec = L"按楼层(C99)";
    wall.topOffset = -500;
    host.database.Put(std::move(owned), WallHost::kFloor);
    RowRecorder list;
    wall.GetProperties(&list);
    std::vector<std::wstring> names;
    for (const RowRecorder::Row& r : list.rows) names.push_back(r.name);
    ASSERT_GE(names.size(), 6u);
    // The base class adds its rows first and their number is not fixed here, so only the last six
    // are compared. The size check above is needed because stepping back six from the end of a
    // shorter list is undefined.
    EXPECT_EQ(std::vector<std::wstring>(names.end() - 6, names.end()),
              (std::vector<std::wstring>{L"构件名", L"材质", L"规格", L"构件类型", L"顶标高(m)", L"底标高(m)"}));
    EXPECT_NE(list.Find(L"锁定"), nullptr) << "the base rows first";
    EXPECT_EQ(list.Find(L"构件名")->category, L"结构墙");
    EXPECT_FALSE(list.Find(L"构件名")->hasDescription);
    EXPECT_EQ(list.Find(L"材质")->choices, L"&1红砖\n混凝土\n加气块\n");
    EXPECT_EQ(list.Find(L"规格")->value, L"按楼层(C30)") << "rewritten with the floor's grade";
    // Asking for the rows changes the member itself, not just the text shown: GetProperties writes
    // the floor's grade into its spec.
    EXPECT_EQ(wall.spec, L"按楼层(C30)");
    // Sixteen characters are the first three choices with the two breaks between them: 8 + 1 + 3 +
    // 1 + 3. The rest of the list is left open.
    EXPECT_EQ(list.Find(L"规格")->choices.substr(0, 16), L"按楼层(C30)\nC15\nC20");
    EXPECT_EQ(list.Find(L"构件类型")->value, L"墙");
    EXPECT_EQ(list.Find(L"顶标高(m)")->value, L"-0.5(2.5)");
    EXPECT_EQ(list.Find(L"顶标高(m)")->category, L"构件");
    EXPECT_EQ(list.Find(L"底标高(m)")->value, L"随层(0)");
    wall.material = L"红砖";
    // The choices for the spec depend on the material, so the rows have to be built again after
    // the material changes.
    RowRecorder brick;
    wall.GetProperties(&brick);
    EXPECT_EQ(brick.Find(L"规格")->choices, L"240*115*53\n");
}

TEST(ColumnWallProperties, EditsAndTheLock) {
    WallHost host;
    host.database.Floor(WallHost::kFloor).concreteGrades[2] = 45;
    auto owned = std::make_unique<CGGQiangGj>(ColumnWallSquare(0, 0, 400));
    CGGQiangGj& wall = *owned;
    host.database.Put(std::move(owned), WallHost::kFloor);
    sys::Variant column = sys::Variant::FromString(L"柱");
    EXPECT_TRUE(wall.SetProperty(L"构件类型", &column));
    EXPECT_EQ(wall.memberType, 1);
    // Changing the kind also changes which grade is used: the member now reads the floor's column
    // entry instead of the one for walls.
    EXPECT_EQ(wall.ConcreteGrade(), 45);
    sys::Variant beam = sys::Variant::FromString(L"梁");
    EXPECT_TRUE(wall.SetProperty(L"构件类型", &beam)) << "nothing changes, and the edit still counts as applied";
    EXPECT_EQ(wall.memberType, 1);
    // SetProperty writes back into the variant it is given, so the caller reads the value kept
    // from there, even after an edit that changed nothing.
    EXPECT_STREQ(beam.GetString(), L"柱") << "the row shows the kind kept";

    // 随层 is what the row shows for the present offset of 0, so the new part is the bracket. Its
    // 3.5 m is a level, and 3500 - 3000 gives the offset 500.
    sys::Variant top = sys::Variant::FromString(L"随层(3.5)");
    EXPECT_TRUE(wall.SetProperty(L"顶标高(m)", &top));
    EXPECT_EQ(wall.topOffset, 500);
    ASSERT_NE(top.GetString(), nullptr);
    EXPECT_EQ(std::wstring(top.GetString()), L"0.5(3.5)") << "written back normalised";
    sys::Variant bottom = sys::Variant::FromString(L"-0.2");
    EXPECT_TRUE(wall.SetProperty(L"底标高(m)", &bottom));
    EXPECT_EQ(wall.bottomOffset, -200);
    sys::Variant empty;
    EXPECT_FALSE(wall.SetProperty(L"底标高(m)", &empty)) << "not a text";
    EXPECT_EQ(wall.bottomOffset, -200);

    sys::Variant named = sys::Variant::FromString(L"Z9");
    EXPECT_TRUE(wall.SetProperty(L"构件名", &named));
    EXPECT_EQ(wall.name, L"Z9");
    wall.locked = true;
    sys::Variant other = sys::Variant::FromString(L"Z10");
    // The lock refuses the edit with false, unlike the unknown kind above, which was taken without
    // effect.
    EXPECT_FALSE(wall.SetProperty(L"构件名", &other));
    EXPECT_EQ(wall.name, L"Z9");
    EXPECT_FALSE(wall.SetProperty(L"厚度", &other));
}

// 顶标高(m) and 底标高(m) typed into the rows of a column-wall on a floor from 0 to 3000, read
// as the wall's level rows read them and without a word: a number of metres cut to the
// millimetre, 随层 or a text without a number the floor's level, a bracket's level taken when the
// part before it still reads the offset. Only a level past what 32-bit millimetres hold is
// refused, the column keeping its top of -0.5 and its bottom of 0 (随层).
TEST(ColumnWallProperties, ALevelIsReadAsTheWallsLevelRowsReadIt) {
    WallHost host;
    auto owned = std::make_unique<CGGQiangGj>(ColumnWallSquare(0, 0, 400));
    CGGQiangGj& wall = *owned;
    host.database.Put(std::move(owned), WallHost::kFloor);
    struct Case {
        const wchar_t* row;
        const wchar_t* typed;
        bool taken;
        std::int32_t top, bottom;
    };
    // Each case starts from the rows -0.5(2.5) and 随层(0). In 0.2(3.5) the front part was changed,
    // so it wins and gives 200. In -0.5(3.5) it still reads as shown, so the bracket counts: 3500
    // - 3000 = 500. For the bottom row the bracket counts from the floor's bottom at 0, so
    // 随层(-0.2) gives -200. The row not typed into must keep its starting value.
    const Case cases[] = {
        {L"顶标高(m)", L"abc", true, 0, 0},
        {L"顶标高(m)", L"", true, 0, 0},
        // The offset left as shown: the bracket, with no number, is the level 0, 3 m below the top.
        {L"顶标高(m)", L"-0.5(abc)", true, -3000, 0},
        {L"底标高(m)", L"1e3", true, -500, 1000000},
        // 9 999 999 m is 9 999 999 000 mm, beyond 2 147 483 647.
        {L"顶标高(m)", L"9999999", false, -500, 0},
        // The bracket's level counts from the floor top at 3000: -2147481000 - 3000 is past the int.
        {L"顶标高(m)", L"-0.5(-2147481)", false, -500, 0},
        {L"顶标高(m)", L"0.2(3.5)", true, 200, 0},
        {L"顶标高(m)", L"-0.5(3.5)", true, 500, 0},
        {L"顶标高(m)", L"随层", true, 0, 0},
        // 0.1239 m is 123.9 mm, cut to 123 mm.
        {L"顶标高(m)", L"0.1239", true, 123, 0},
        {L"顶标高(m)", L"-1.2m", true, -1200, 0},
        {L"底标高(m)", L"随层(-0.2)", true, -500, -200},
    };
    for (const Case& c : cases) {
        // Both offsets are set back on each pass, because the meaning of a bracket depends on the
        // offset the row shows before the edit.
        wall.topOffset = -500;
        wall.bottomOffset = 0;
        host.app.prompts.clear();
        sys::Variant value = sys::Variant::FromString(c.typed);
        EXPECT_EQ(wall.SetProperty(c.row, &value), c.taken) << c.typed;
        EXPECT_EQ(wall.topOffset, c.top) << c.typed;
        EXPECT_EQ(wall.bottomOffset, c.bottom) << c.typed;
        ASSERT_NE(value.GetString(), nullptr);
        const bool top = std::wstring(c.row) == L"顶标高(m)";
        // The text is compared after refusals too: the variant must then show the level kept, not
        // what was typed. The top level is 3000 plus its offset, while the bottom level equals its
        // offset since the floor starts at 0.
        EXPECT_EQ(std::wstring(value.GetString()), top ? MemberLevelText(c.top, 3000 + c.top)
                                                       : MemberLevelText(c.bottom, c.bottom))
            << c.typed;
        // The list was emptied before the edit, so a prompt raised by a refused level would show
        // here.
        EXPECT_TRUE(host.app.prompts.empty()) << c.typed;
    }
}

} // namespace
} // namespace durvane

namespace durvane {
namespace {

TEST(ColumnWallNumbering, AlongRowsOrDownColumnsByThePattern) {
    testing::WallHost host;
    struct Case {
        std::vector<sys::Point2d> corners; // lower-left corners of 400 squares, in picking order
        std::vector<std::wstring> names;   // in the same order
    };
    // The picking order differs from the expected order, so numbers taken from the list as given
    // would fail. One row is numbered by growing x and one column by growing y. In the grid y
    // decides first: (0,0) and (1000,0) get 1 and 2, then (0,1000) and (1000,1000) get 3 and 4.
    for (const Case& c : {Case{{{2000, 0}, {0, 0}, {1000, 0}}, {L"Z3", L"Z1", L"Z2"}},
                          Case{{{0, 2000}, {0, 0}, {0, 1000}}, {L"Z3", L"Z1", L"Z2"}},
                          Case{{{1000, 1000}, {0, 1000}, {0, 0}, {1000, 0}}, {L"Z4", L"Z3", L"Z1", L"Z2"}}}) { // rows from the lowest
        std::vector<std::unique_ptr<CGGQiangGj>> walls;
        // The group only borrows its members. They are held by unique_ptr, so their addresses stay
        // valid while the vector of walls grows.
        std::vector<sys::ZrRebarOwner*> group;
        for (const sys::Point2d& p : c.corners) {
            walls.push_back(std::make_unique<CGGQiangGj>(ColumnWallSquare(p.x, p.y, 400)));
            group.push_back(walls.back().get());
        }
        // One call on one member names the whole group, and that member gets the number of its
        // place, not the first one. The digits in the pattern are the starting number, and the
        // plus sign does not appear in the names.
        walls[0]->SetNumber(group, L"Z1+");
        for (std::size_t i = 0; i < walls.size(); ++i) EXPECT_EQ(walls[i]->name, c.names[i]) << i;
    }
    CGGQiangGj alone(ColumnWallSquare(0, 0, 400));
    std::vector<sys::ZrRebarOwner*> one{&alone};
    alone.SetNumber(one, L"KZ7+");
    EXPECT_EQ(alone.name, L"KZ7");
    // Only members in the group are renamed; the one the call is made on gets nothing from an
    // empty group.
    alone.SetNumber({}, L"KZ9+");
    EXPECT_EQ(alone.name, L"KZ7") << "no member: nothing";
    EXPECT_EQ(alone.SupportedEdits(), sys::ZrRebarOwner::kEditNumber);
}

} // namespace
} // namespace durvane
