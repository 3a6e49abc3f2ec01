// Placing an added building: the base point becomes its origin, the second point its angle
// unless it is within 200 mm of the base or cancelled; a cancelled base changes nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "host/project/building_positioning.h"
#include "host/project/tests/scripted_editor.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/in_floors.h"

namespace {

// A pick carries 1 and an empty text, where Typed below passes 2 and the text.
sys::PromptPointResult Picked(double x, double y) {
    return sys::PromptPointResult(1, L"", 0, sys::Point3d{x, y, 0.0}, sys::Point2d{});
}

// With second false, x and y are unused: no second point is queued, and the angle prompt counts as
// cancelled.
struct Case {
    const char* what;
    bool second;
    double x;
    double y;
    double angle;
};

TEST(BuildingPositioning, BaseAndDirectionGiveOriginAndAngle) {
    const double pi = std::acos(-1.0);
    // Offsets are taken from the base (1000, 2000): due north is (0, 500), south-west (-500,
    // -500). The point just beyond 200 mm lies along the x axis, so its angle is 0 by direction
    // and not by the fallback.
    const Case cases[] = {
        {"due north", true, 1000.0, 2500.0, pi / 2},  {"south-west", true, 500.0, 1500.0, -3 * pi / 4},
        {"within 200 mm", true, 1100.0, 2090.0, 0.0}, {"just beyond 200 mm", true, 1201.0, 2000.0, 0.0},
        {"angle cancelled", false, 0.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        sys::InDatabase database(nullptr);
        sys::InFloors* building = database.AddBuilding(L"1号楼", nullptr);
        ASSERT_NE(building, nullptr);
        // Starting from 1.0 shows that an expected angle of 0 was really set and not merely left
        // over.
        building->SetAngle(1.0f);
        floortest::ScriptedEditor editor;
        editor.points.push_back(Picked(1000.0, 2000.0));
        if (c.second) editor.points.push_back(Picked(c.x, c.y));
        ASSERT_TRUE(PositionBuilding(editor, *building)) << c.what;
        // The angle is asked for in every case, also where its answer is then missing.
        EXPECT_EQ(editor.prompts, (std::vector<std::wstring>{L"指定基点", L"指定角度"})) << c.what;
        EXPECT_NE(editor.jigs.at(0), nullptr);
        EXPECT_DOUBLE_EQ(building->OffsetX(), 1000.0) << c.what;
        EXPECT_DOUBLE_EQ(building->OffsetY(), 2000.0) << c.what;
        // A float near 2.356 can be off by about 1.2e-7, which this tolerance lets through.
        EXPECT_NEAR(building->Angle(), c.angle, 1e-6) << c.what;
    }
}

// The point (-7, -7) is a decoy: if the positioning used it as base or direction, the offsets or
// the angle would miss the expected values.
sys::PromptPointResult Typed(const wchar_t* text) {
    return sys::PromptPointResult(2, text, 0, sys::Point3d{-7.0, -7.0, 0.0}, sys::Point2d{});
}

// Only picks are points: a typed text at "指定基点" stops the positioning with the building as
// it was; one at "指定角度" keeps the x axis. Neither prompt is asked again.
TEST(BuildingPositioning, TypedTextsAreNoPoints) {
    // Here positioned is both the expected return value and the choice between the picked base and
    // the starting values.
    struct TypedCase {
        const char* what;
        std::vector<sys::PromptPointResult> answers;
        bool positioned;
        std::vector<std::wstring> prompts;
    };
    // Read as input, both angle texts would turn the building: "1000,2500" lies due north of the
    // base, and "90" is a number. The expected angle of 0 shows that neither is used.
    const TypedCase cases[] = {
        {"a typed base", {Typed(L"1000,2000")}, false, {L"指定基点"}},
        {"a word at the base", {Typed(L"north")}, false, {L"指定基点"}},
        {"a typed angle", {Picked(1000.0, 2000.0), Typed(L"1000,2500")}, true, {L"指定基点", L"指定角度"}},
        {"a number at the angle", {Picked(1000.0, 2000.0), Typed(L"90")}, true, {L"指定基点", L"指定角度"}},
    };
    for (const TypedCase& c : cases) {
        sys::InDatabase database(nullptr);
        sys::InFloors* building = database.AddBuilding(L"1号楼", nullptr);
        ASSERT_NE(building, nullptr);
        // These values differ from zero and from the picked base, so a building left alone can be
        // told from one that was reset.
        building->SetOffset(5.0, 6.0);
        building->SetAngle(0.5f);
        floortest::ScriptedEditor editor;
        for (const sys::PromptPointResult& answer : c.answers) editor.points.push_back(answer);
        EXPECT_EQ(PositionBuilding(editor, *building), c.positioned) << c.what;
        EXPECT_EQ(editor.prompts, c.prompts) << c.what;
        EXPECT_DOUBLE_EQ(building->OffsetX(), c.positioned ? 1000.0 : 5.0) << c.what;
        EXPECT_DOUBLE_EQ(building->OffsetY(), c.positioned ? 2000.0 : 6.0) << c.what;
        EXPECT_NEAR(building->Angle(), c.positioned ? 0.0 : 0.5, 1e-6) << c.what;
    }
}

// No point is queued, so the base prompt already ends the positioning: one prompt is recorded, and
// the angle is not asked for.
TEST(BuildingPositioning, CancelledBaseChangesNothing) {
    sys::InDatabase database(nullptr);
    sys::InFloors* building = database.AddBuilding(L"1号楼", nullptr);
    ASSERT_NE(building, nullptr);
    building->SetOffset(5.0, 6.0);
    building->SetAngle(0.5f);
    floortest::ScriptedEditor editor;
    EXPECT_FALSE(PositionBuilding(editor, *building));
    EXPECT_EQ(editor.prompts.size(), 1u);
    EXPECT_DOUBLE_EQ(building->OffsetX(), 5.0);
    EXPECT_FLOAT_EQ(building->Angle(), 0.5f);
}

TEST(BuildingPositioning, DirectionNeedsMoreThan200Millimetres) {
    const sys::Point3d base{0.0, 0.0, 0.0};
    // The offsets 150 and 50 add up to the 200 of the message, while the straight distance is only
    // about 158. The result falls back to the x axis.
    EXPECT_DOUBLE_EQ(PositioningDirection(base, {150.0, 50.0, 0.0}).x, 1.0) << "exactly 200 is not enough";
    // One millimetre past the limit the direction counts, and it comes back with length 1, not as
    // the offset of -201.
    const sys::Point3d d = PositioningDirection(base, {0.0, -201.0, 0.0});
    EXPECT_DOUBLE_EQ(d.x, 0.0);
    EXPECT_DOUBLE_EQ(d.y, -1.0);
}

} // namespace
