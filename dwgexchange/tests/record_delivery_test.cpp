// Inserts are drawn out into the records the host takes: placed by their base point, scale,
// rotation and array; shapes on layer "0" and coloured by block take the insert's; a plane
// seen from below is mirrored; and a drawing that would draw out to too much sends nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "dwgexchange/record_delivery.h"
#include "dwgexchange/tests/exchange_library.h"

namespace exchange {
namespace {

using test::DecodeRecord;
using test::Record;

std::vector<Record> Deliver(const Drawing& d, Delivery* out = nullptr, DeliveryLimits limits = {}) {
    std::vector<Record> records;
    const Delivery result = DeliverRecords(
        d,
        [&](std::int32_t kind, const std::string& r) {
            records.push_back(DecodeRecord(kind, r.data(), static_cast<std::int32_t>(r.size())));
        },
        limits);
    if (out) *out = result;
    return records;
}

Shape Line(Point a, Point b, std::string layer = "0", Colour colour = {}) {
    Shape s;
    s.kind = Shape::kLine;
    s.layer = std::move(layer);
    s.colour = colour;
    s.a = a;
    s.b = b;
    return s;
}

Shape Insert(std::string block, Point at, double sx = 1, double sy = 1, double rotation = 0) {
    Shape s;
    s.kind = Shape::kInsert;
    s.text = std::move(block);
    s.a = at;
    s.scaleX = sx;
    s.scaleY = sy;
    s.rotation = rotation;
    return s;
}

void ExpectNumbers(const Record& r, std::vector<double> expected) {
    ASSERT_GE(r.numbers.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(r.numbers[i], expected[i], 1e-9) << i;
}

TEST(RecordDelivery, AnInsertPlacesItsBlockByBasePointScaleAndRotation) {
    Drawing d;
    d.blocks.push_back({"B", {10, 0}, {Line({10, 0}, {12, 0})}});
    d.model.push_back(Insert("b", {100, 100}, 3, 3, std::numbers::pi / 2)); // names without case
    const std::vector<Record> r = Deliver(d);
    ASSERT_EQ(r.size(), 1u);
    ExpectNumbers(r[0], {100, 100, 100, 106});
}

TEST(RecordDelivery, AnArrayInsertDrawsEachCell) {
    Drawing d;
    d.blocks.push_back({"B", {0, 0}, {Line({0, 0}, {1, 0})}});
    Shape grid = Insert("B", {0, 0});
    grid.columns = 3;
    grid.rows = 2;
    grid.columnSpacing = 10;
    grid.rowSpacing = 5;
    d.model.push_back(grid);
    const std::vector<Record> r = Deliver(d);
    ASSERT_EQ(r.size(), 6u);
    ExpectNumbers(r[5], {20, 5, 21, 5});
}

TEST(RecordDelivery, LayerZeroAndByBlockTakeTheInsertsLayerAndColour) {
    Drawing d;
    d.layers = {{"0", {Colour::kIndex, 7}}, {"Beams", {Colour::kIndex, 1}}, {"Own", {Colour::kIndex, 5}}};
    d.blocks.push_back({"B",
                        {0, 0},
                        {Line({0, 0}, {1, 0}, "0", {Colour::kByLayer, 0}),
                         Line({0, 0}, {1, 0}, "Own", {Colour::kByBlock, 0}),
                         Line({0, 0}, {1, 0}, "Own", {Colour::kByLayer, 0})}});
    Shape insert = Insert("B", {0, 0});
    insert.layer = "Beams";
    insert.colour = {Colour::kIndex, 3};
    d.model.push_back(insert);
    const std::vector<Record> r = Deliver(d);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].layer, "Beams");
    EXPECT_EQ(r[0].colour, 0x0000ffu); // layer Beams' red, as 0x00BBGGRR
    EXPECT_EQ(r[1].layer, "Own");
    EXPECT_EQ(r[1].colour, 0x00ff00u); // the insert's green
    EXPECT_EQ(r[2].colour, 0xff0000u); // layer Own's blue
}

TEST(RecordDelivery, AnArcInAPlaneSeenFromBelowIsMirrored) {
    Drawing d;
    Shape arc;
    arc.kind = Shape::kArc;
    arc.mirrored = true;
    arc.a = {10, 5};
    arc.radius = 2;
    arc.startAngle = 0;
    arc.endAngle = std::numbers::pi / 2;
    d.model.push_back(arc);
    const std::vector<Record> r = Deliver(d);
    ASSERT_EQ(r.size(), 1u);
    // x mirrored; the arc from 0 to 90 degrees runs from 90 to 180 counter-clockwise.
    ExpectNumbers(r[0], {-10, 5, 2, std::numbers::pi / 2, std::numbers::pi});
}

TEST(RecordDelivery, ACircleUnderUnequalScalesBecomesAClosedPolyline) {
    Drawing d;
    Shape circle;
    circle.kind = Shape::kCircle;
    circle.radius = 1;
    d.blocks.push_back({"B", {0, 0}, {circle}});
    d.model.push_back(Insert("B", {0, 0}, 2, 1));
    const std::vector<Record> r = Deliver(d);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].kind, 2);
    EXPECT_EQ(r[0].flag, 1);
    ExpectNumbers(r[0], {0, 2, 0, 0}); // width, then the first vertex at (2, 0)
}

TEST(RecordDelivery, HostileAnglesAndScalesGiveBoundedFiniteRecordsOrNone) {
    // An arc whose angles lie far apart, under unequal scales: one turn at most, in at most
    // 72 segments (the sweep of -1e304 once took a loop that never ended).
    Drawing d;
    Shape arc;
    arc.kind = Shape::kArc;
    arc.radius = 1;
    arc.startAngle = 1e304;
    arc.endAngle = -1e304;
    d.blocks.push_back({"B", {0, 0}, {arc}});
    d.model.push_back(Insert("B", {0, 0}, 2, 1));
    // Scales that overflow once inserted into each other: left out, counted.
    d.blocks.push_back({"Huge", {0, 0}, {Line({1, 1}, {2, 2})}});
    d.blocks.push_back({"Outer", {0, 0}, {Insert("Huge", {0, 0}, 1e300, 1e300)}});
    d.model.push_back(Insert("Outer", {0, 0}, 1e300, 1e300));
    Delivery result;
    const std::vector<Record> r = Deliver(d, &result);
    ASSERT_TRUE(result.ok);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].kind, 2);
    EXPECT_LE(r[0].numbers.size(), 1u + 3u * 73u);
    EXPECT_EQ(result.skipped.at(kSkippedOverflow), 1u);
}

TEST(RecordDelivery, TextsKeepTheirAlignmentPointAndMultiLineBreaks) {
    Drawing d;
    Shape text;
    text.kind = Shape::kText;
    text.text = "KL1 300x600";
    text.horizontal = 1; // centre
    text.vertical = 3;   // top
    text.a = {0, 0};
    text.b = {50, 60};
    text.height = 300;
    Shape mtext;
    mtext.kind = Shape::kMText;
    mtext.text = "A\\PB\\\\P\\U+4E2D";
    mtext.horizontal = 5; // middle centre
    d.model = {text, mtext};
    const std::vector<Record> r = Deliver(d);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].flag, 1 | 2 << 2);
    ExpectNumbers(r[0], {50, 60, 300});
    EXPECT_EQ(r[1].text, "A\nB\\\\P中");
    EXPECT_EQ(r[1].flag, 1 | 1 << 2);
}

TEST(RecordDelivery, MissingAndSelfInsertingBlocksAreCounted) {
    Drawing d;
    d.blocks.push_back({"A", {0, 0}, {Line({0, 0}, {1, 0}), Insert("B", {0, 0})}});
    d.blocks.push_back({"B", {0, 0}, {Insert("A", {0, 0})}});
    d.model = {Insert("A", {0, 0}), Insert("Nowhere", {0, 0})};
    Delivery result;
    const std::vector<Record> r = Deliver(d, &result);
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(r.size(), 1u);
    EXPECT_EQ(result.skipped.at(kSkippedRecursiveBlock), 1u);
    EXPECT_EQ(result.skipped.at(kSkippedMissingBlock), 1u);
}

TEST(RecordDelivery, BlocksThatDrawOutToTooMuchSendNothing) {
    // Twenty blocks each inserting the next ten times: 10^20 lines.
    Drawing d;
    for (int i = 0; i < 20; ++i) {
        Block b{"B" + std::to_string(i), {0, 0}, {}};
        for (int k = 0; k < 10; ++k)
            b.shapes.push_back(Insert("B" + std::to_string(i + 1), {0, 0}));
        d.blocks.push_back(b);
    }
    d.blocks.push_back({"B20", {0, 0}, {Line({0, 0}, {1, 0})}});
    d.model.push_back(Insert("B0", {0, 0}));
    Delivery result;
    const std::vector<Record> r = Deliver(d, &result);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("图元过多"), std::string::npos) << result.error;
    EXPECT_TRUE(r.empty());
    DeliveryLimits shallow;
    shallow.maxDepth = 10;
    EXPECT_TRUE(Deliver(d, &result, shallow).empty());
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("图块嵌套过深"), std::string::npos) << result.error;
}

// An array of four billion places of an empty block draws nothing, yet each place is work: it
// ends at the record limit at once instead of running for hours.
TEST(RecordDelivery, AHugeArrayOfAnEmptyBlockEndsAtTheLimit) {
    Drawing d;
    d.blocks.push_back({"E", {0, 0}, {}});
    Shape a = Insert("E", {0, 0});
    a.rows = 0xFFFFu;
    a.columns = 0xFFFFu;
    d.model.push_back(a);
    Delivery result;
    DeliveryLimits limits;
    limits.maxRecords = 1000;
    EXPECT_TRUE(Deliver(d, &result, limits).empty());
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("图元过多"), std::string::npos) << result.error;
}

} // namespace
} // namespace exchange
