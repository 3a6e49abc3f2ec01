// The beam module's foundation settings as millimetres, with the beam module absent and with
// a stand-in that publishes them, and the offset of outlines.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/common/tests/null_application.h"
#include "plugins/nostrel/common/korvath_variables.h"
#include "plugins/nostrel/rules/raft_setting_values.h"
#include "tolvek/sys/entity/variant.h"

namespace nostrel {
namespace {

// Publishes the variables it is given under the module name "Korvath".
class KorvathStandIn final : public korvath::testing::NullApplication {
public:
    std::map<std::string, sys::Variant> published;
    // Hands out a pointer into the map, so an entry must stay in place for as long as that pointer
    // is used.
    void* FindModuleData(const char* module, const char* key) override {
        if (std::string(module) != "Korvath") return nullptr;
        auto it = published.find(key);
        return it != published.end() ? &it->second : nullptr;
    }
};

class Settings : public ::testing::Test {
protected:
    // The variables looked up are kept outside the fixture; without this the next test would start
    // with the settings of this one.
    void TearDown() override { ForgetKorvathVariables(); }
    // Looks the variables up again at once. To publish several together, fill the map first and
    // call ReadKorvathVariables once.
    void Publish(const char* key, const wchar_t* text) {
        host_.published[key] = sys::Variant::FromString(text);
        ReadKorvathVariables(&host_);
    }
    KorvathStandIn host_;
};

const sys::Point3d kFlatFace{0, 0, 1};
// A unit normal, since 0.36 + 0.64 = 1, with z well between the flat and the vertical bound.
const sys::Point3d kSlope{0, 0.6, 0.8};
const sys::Point3d kWall{1, 0, 0};

std::pair<int, int> Starts(int spacing, const sys::Point3d& normal) {
    // Neither -1 can be a result, so an output left unwritten shows up.
    int start = -1, end = -1;
    ComputeStartDistances(&start, &end, &spacing, &normal);
    return {start, end};
}

TEST_F(Settings, WithoutTheBeamModuleTheDefaultsHold) {
    ReadKorvathVariables(nullptr);
    for (const sys::Point3d& n : {kFlatFace, kSlope, kWall}) {
        EXPECT_EQ(Starts(0, n), std::make_pair(50, 50));
        EXPECT_EQ(Starts(40, n), std::make_pair(25, 25)) << "S/2 of 40 is below 25";
        EXPECT_EQ(Starts(200, n), std::make_pair(100, 100));
    }
    for (int d : {8, 12, 25}) {
        EXPECT_EQ(FlatHookLength(&d), 200);
        EXPECT_EQ(FaceHookLength(&d), 10 * d);
    }
}

TEST_F(Settings, PublishedValuesAreTakenAtTheNextLookUp) {
    ReadKorvathVariables(&host_);
    // Only the map changes here; the look-up that follows the next check makes the value count.
    host_.published["qbjping"] = sys::Variant::FromString(L"100");
    EXPECT_EQ(Starts(200, kFlatFace), std::make_pair(100, 100)) << "still S/2 before the look-up";
    ReadKorvathVariables(&host_);
    // Spacing 300 would give 150 by default, so 100 can only come from the setting.
    EXPECT_EQ(Starts(300, kFlatFace), std::make_pair(100, 100));
    EXPECT_EQ(Starts(300, kWall), std::make_pair(150, 150)) << "a vertical face does not take qbjping";
    Publish("qbjping", L"10");
    EXPECT_EQ(Starts(300, kFlatFace), std::make_pair(25, 25));
    // Both letters stand for the spacing in either case: max(300/3, 300-250) is max(100, 50).
    Publish("qbjping", L"max(S/3,j-250)");
    EXPECT_EQ(Starts(300, kFlatFace), std::make_pair(100, 100));
    // The failed text counts as 0 and is raised to 25; it does not fall back to S/2, which would
    // be 150.
    Publish("qbjping", L"sqrt(S)");
    EXPECT_EQ(Starts(300, kFlatFace), std::make_pair(25, 25)) << "a text that does not evaluate";
    // Spacing 0 returns before the setting is read, so the bad text still published has no effect.
    EXPECT_EQ(Starts(0, kFlatFace), std::make_pair(50, 50));
}

TEST_F(Settings, EachFaceTakesItsOwnSetting) {
    // Five different numbers, so each result shows which setting it came from.
    host_.published["qbjping"] = sys::Variant::FromString(L"60");
    host_.published["qbjslopes"] = sys::Variant::FromString(L"70");
    host_.published["qbjslopee"] = sys::Variant::FromString(L"80");
    host_.published["qbjvers"] = sys::Variant::FromString(L"90");
    host_.published["qbjvere"] = sys::Variant::FromString(L"95");
    ReadKorvathVariables(&host_);
    EXPECT_EQ(Starts(200, kFlatFace), std::make_pair(60, 60));
    EXPECT_EQ(Starts(200, kSlope), std::make_pair(70, 80));
    EXPECT_EQ(Starts(200, kWall), std::make_pair(90, 95));
    // The z equals the flat bound exactly, and both comparisons with that bound are strict, so the
    // vertical settings apply.
    EXPECT_EQ(Starts(200, (sys::Point3d{0, 0.024, 0.9997})), std::make_pair(90, 95))
        << "z 0.9997 is neither flat nor sloped";
    EXPECT_EQ(Starts(200, (sys::Point3d{1, 0, 0.0003})), std::make_pair(90, 95)) << "z 0.0003 is vertical";
    host_.published.erase("qbjping");
    // The look-up must follow the erase, so that Starts no longer relies on the removed entry.
    ReadKorvathVariables(&host_);
    EXPECT_EQ(Starts(200, kFlatFace), std::make_pair(90, 95)) << "the vertical setting serves a flat face too";
}

TEST_F(Settings, HookLengthsFollowTheirExpressions) {
    Publish("basepingwg", L"15d");
    // Set straight in the map, so it needs the look-up below; Publish has already made its own.
    host_.published["basecfacewg"] = sys::Variant::FromString(L"max(12d,150)");
    ReadKorvathVariables(&host_);
    int d = 10;
    EXPECT_EQ(FlatHookLength(&d), 150);
    // With diameter 10 the 12d part gives only 120, so the 150 wins; with 20 it gives 240 and wins
    // itself.
    EXPECT_EQ(FaceHookLength(&d), 150);
    d = 20;
    EXPECT_EQ(FaceHookLength(&d), 240);
    // The letter q has no value, so the evaluation fails. The hook becomes 0, neither the default
    // 200 nor the floor of 25 that start distances have.
    Publish("basepingwg", L"15q");
    EXPECT_EQ(FlatHookLength(&d), 0);
}

TEST(OffsetPolygon, SquaresMoveByTheirMitresAndStraightEdgesLoseTheirMiddleVertex) {
    std::vector<sys::Point2d> square = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    std::vector<sys::Point2d> same = square;
    // Distance 0 returns before the near-collinear pass, so the polygon stays as it was even with
    // dropping switched on.
    OffsetPolygon(same, 0, true);
    EXPECT_EQ(same.size(), 4u);
    EXPECT_EQ(same[2].x, 100);
    std::vector<sys::Point2d> grown = square;
    OffsetPolygon(grown, 10, false);
    ASSERT_EQ(grown.size(), 4u);
    // Each vertex moves by distance against the mitre of the directions that arrive at it:
    // a counter-clockwise square comes in by a positive distance.
    EXPECT_NEAR(grown[0].x, 10, 1e-9);
    EXPECT_NEAR(grown[0].y, 10, 1e-9);
    EXPECT_NEAR(grown[2].x, 90, 1e-9);
    EXPECT_NEAR(grown[2].y, 90, 1e-9);
    std::vector<sys::Point2d> outwards = square;
    OffsetPolygon(outwards, -10, false);
    EXPECT_NEAR(outwards[0].x, -10, 1e-9);
    EXPECT_NEAR(outwards[2].y, 110, 1e-9);
    // The vertex (50, 0) lies on a straight edge and is the one to go. At the corners the next
    // vertex is far more than 5 off the line, so they stay.
    std::vector<sys::Point2d> withMiddle = {{0, 0}, {50, 0}, {100, 0}, {100, 100}, {0, 100}};
    OffsetPolygon(withMiddle, 10, true);
    EXPECT_EQ(withMiddle.size(), 4u);
    // The tip lies only 1 above the base, well within the limit of 5, so the size test of the loop
    // is what keeps all three.
    std::vector<sys::Point2d> triangle = {{0, 0}, {100, 0}, {50, 1}};
    OffsetPolygon(triangle, 1, true);
    EXPECT_EQ(triangle.size(), 3u) << "3 vertices are never reduced";
}

} // namespace
} // namespace nostrel
