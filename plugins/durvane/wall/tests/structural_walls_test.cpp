// The rules of the column-wall and secondary-wall groups: the "+" numbering of names, the
// outline drawn by points, and the template files' paths and names.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/wall/column_wall_outline.h"
#include "plugins/durvane/wall/field_texts.h"
#include "plugins/durvane/wall/secondary_wall_templates.h"
#include "plugins/durvane/wall/snap_arc_bulge.h"
#include "plugins/durvane/wall/structural_wall_naming.h"

namespace durvane {
namespace {

// Members made one after another from what the box shows.
std::vector<std::wstring> MakeMembers(std::wstring box, int count, std::wstring* shownAfter) {
    // This start value stands only while the box has no digits; otherwise the next call replaces
    // it with the box's own number.
    int counter = 1;
    TakeNameCounter(box, counter);
    std::vector<std::wstring> names;
    for (int i = 0; i < count; ++i) {
        bool numbered = false;
        const std::wstring name = MemberNameFromBox(box, &numbered);
        names.push_back(name);
        // The box moves on only after a name that had a plus. Without one it stays as typed, and
        // the next member gets the same name.
        if (numbered) {
            // With Q1+ in the box the name is Q1, and the box then shows Q2+, plus included, so
            // the next pass numbers again.
            box = NextNumberedName(name, counter);
            TakeNameCounter(box, counter); // the box's change handler
        }
    }
    *shownAfter = box;
    return names;
}

TEST(StructuralWallNames, APlusNumbersTheMembers) {
    std::wstring shown;
    EXPECT_EQ(MakeMembers(L"Q1+", 3, &shown), (std::vector<std::wstring>{L"Q1", L"Q2", L"Q3"}));
    EXPECT_EQ(shown, L"Q4+");
    // From 9 to 10 the number simply grows by a digit.
    EXPECT_EQ(MakeMembers(L"Q9+", 1, &shown), (std::vector<std::wstring>{L"Q9"}));
    EXPECT_EQ(shown, L"Q10+");
    EXPECT_EQ(MakeMembers(L"GZ12+", 1, &shown), (std::vector<std::wstring>{L"GZ12"}));
    EXPECT_EQ(shown, L"GZ13+");
    EXPECT_EQ(MakeMembers(L"Q5", 2, &shown), (std::vector<std::wstring>{L"Q5", L"Q5"})) << "no plus, no numbering";
    EXPECT_EQ(shown, L"Q5");
    int counter = 7;
    TakeNameCounter(L"墙", counter);
    EXPECT_EQ(counter, 7) << "a name without digits keeps the counter";
    // Twenty digits do not fit the counter. The exact result is left open; it only has to stay
    // positive.
    TakeNameCounter(L"A99999999999999999999+", counter);
    EXPECT_GT(counter, 0) << "a run of digits past the counter's range";
    bool numbered = false;
    // The plus is the 61st character, beyond what is read from the box, so it is cut off with the
    // rest and no numbering starts.
    EXPECT_EQ(MemberNameFromBox(std::wstring(60, L'Q') + L"+", &numbered).size(), kNameBoxChars);
    EXPECT_FALSE(numbered) << "only the characters read count";
}

TEST(ColumnWallOutline, TwoCornersThreePointsAndTheTurn) {
    // Half a unit of height still counts as none, so the corners need not be exactly level for the
    // rectangle to be refused.
    EXPECT_TRUE(ColumnWallOutline({sys::PolyVertex(0, 0), sys::PolyVertex(3000, 0.5)}).empty())
        << "two points on one horizontal line";
    EXPECT_TRUE(ColumnWallOutline({sys::PolyVertex(0, 0), sys::PolyVertex(0.5, 3000)}).empty());
    EXPECT_TRUE(ColumnWallOutline({sys::PolyVertex(0, 0)}).empty());
    // The corners may be picked in either order: the outline starts at the lowest x and y, here
    // the second pick, and runs counter-clockwise.
    const auto rectangle = ColumnWallOutline({sys::PolyVertex(500, 300), sys::PolyVertex(0, 0)});
    ASSERT_EQ(rectangle.size(), 4u);
    EXPECT_EQ(rectangle[0].point, sys::Point2d(0, 0));
    EXPECT_EQ(rectangle[1].point, sys::Point2d(500, 0));
    EXPECT_EQ(rectangle[2].point, sys::Point2d(500, 300));
    // Up and then right turns clockwise, so the three points come out last to first; an outline is
    // kept counter-clockwise.
    const auto clockwise = ColumnWallOutline({sys::PolyVertex(0, 0), sys::PolyVertex(0, 400), sys::PolyVertex(400, 400)});
    ASSERT_EQ(clockwise.size(), 3u);
    EXPECT_EQ(clockwise[0].point, sys::Point2d(400, 400)) << "stored reversed";
    EXPECT_EQ(clockwise[2].point, sys::Point2d(0, 0));
    const auto counter = ColumnWallOutline({sys::PolyVertex(0, 0), sys::PolyVertex(400, 0), sys::PolyVertex(400, 400)});
    EXPECT_EQ(counter[0].point, sys::Point2d(0, 0)) << "kept as picked";
}

TEST(SecondaryWallTemplates, LongNamesAndPathsAreKeptWhole) {
    const std::wstring name = L"加气块墙配筋模板之二十一号的长名称abcdef"; // more than 19 characters
    const std::wstring folder = L"D:\\" + std::wstring(300, L'项');
    const std::wstring path = SecondaryWallTemplatePath(folder, name);
    EXPECT_EQ(path, folder + L"\\墙\\ErCi\\" + name + L".zqmb");
    EXPECT_EQ(SecondaryWallTemplateName(path), name);
    // The dot belongs to a folder, so it must not be taken for the start of an extension.
    EXPECT_EQ(SecondaryWallTemplateName(L"C:\\a.b\\模板"), L"模板");
    // Only the last extension goes; an earlier dot is part of the name.
    EXPECT_EQ(SecondaryWallTemplateName(L"x.v1.zqmb"), L"x.v1");
}

// The point of the arc from (0, 0) to (1000, 0) that sweeps the angle (degrees; negative
// clockwise) halfway along it.
sys::Point2d Through(double degrees) {
    // A bulge is the tangent of a quarter of the swept angle, so 180 degrees gives tan 45° = 1.
    const double b = std::tan(degrees * std::numbers::pi / 180.0 / 4.0);
    // The arc's middle lies half the chord times the bulge away from the chord. A
    // counter-clockwise arc from left to right passes below it, hence the minus: 180 degrees gives
    // (500, -500).
    return {500.0, -500.0 * b};
}

TEST(SnapArcBulge, ArcsNearAQuarterTurnBecomeOne) {
    const sys::Point2d a(0, 0), b(1000, 0);
    const double quarter = std::tan(std::numbers::pi / 8.0);
    struct Case {
        double degrees;
        double snapped; // degrees
    };
    // Angles 5 and 8 degrees off a multiple of 90 snap to it, while 10 and 15 off stay as drawn.
    // The sign is kept, and 5 degrees snaps to a straight edge.
    const Case cases[] = {{85, 90}, {75, 75}, {-85, -90}, {5, 0}, {185, 180}, {98, 90}, {100, 100}};
    for (const Case& c : cases) {
        // Dividing by 720 turns degrees into radians (180) and takes the quarter angle (4) in one
        // step.
        EXPECT_NEAR(ArcBulgeThrough(a, Through(c.degrees), b), std::tan(c.degrees * std::numbers::pi / 720.0), 1e-9)
            << c.degrees;
        EXPECT_NEAR(SnapArcBulge(a, Through(c.degrees), b), std::tan(c.snapped * std::numbers::pi / 720.0), 1e-9)
            << c.degrees;
    }
    // The tighter tolerance shows that the result is the quarter turn itself and not a value close
    // to it.
    EXPECT_NEAR(SnapArcBulge(a, Through(85), b), quarter, 1e-12);
    EXPECT_EQ(SnapArcBulge(a, {500, 0}, b), 0.0) << "three points on one line";
}

TEST(DraggedEdgeBulge, ANearlyStraightArcStraightensAndOneSweepingPast320DegreesIsRefused) {
    const sys::Point2d a(0, 0), b(1000, 0);
    struct Case {
        double degrees;
        bool taken;
        double bulge; // tan(degrees / 4), or 0 where the edge straightens
    };
    const Case cases[] = {
        {180, true, 1.0},
        {-90, true, -std::tan(std::numbers::pi / 8.0)},
        {5, true, std::tan(1.25 * std::numbers::pi / 180.0)}, // 0.0218
        {4, true, 0.0},                                       // tan 1° = 0.0175 below 0.02
        {310, true, std::tan(77.5 * std::numbers::pi / 180.0)},
        {330, false, 0.7}, // tan 82.5° = 7.6 beyond tan 80° = 5.67128
    };
    for (const Case& c : cases) {
        // No accepted case yields 0.7, so finding it afterwards proves that a refusal left the
        // caller's bulge alone.
        float bulge = 0.7f;
        EXPECT_EQ(DraggedEdgeBulge(a, Through(c.degrees), b, bulge), c.taken) << c.degrees;
        EXPECT_NEAR(bulge, c.bulge, 1e-6) << c.degrees;
    }
    float bulge = 0.7f;
    // This differs from the 4 degree arc, which is accepted and set to 0: points exactly on one
    // line are refused and the old bulge stays. SnapArcBulge answers 0 for the same three points.
    EXPECT_FALSE(DraggedEdgeBulge(a, {500, 0}, b, bulge)) << "three points on one line";
    EXPECT_EQ(bulge, 0.7f);
}

TEST(StructuralWallFields, TrimmingAndTheSpecificationForm) {
    EXPECT_EQ(TrimSpaces(L"  C30 "), L"C30");
    EXPECT_EQ(TrimSpaces(L"   "), L"");
    EXPECT_EQ(TrimSpaces(L"红 砖"), L"红 砖");
    struct Case {
        const wchar_t* text;
        bool spec;
    };
    // Two forms pass: C with exactly two digits, and three numbers joined by two stars. An empty
    // part fails even when the stars are right, as in 600*200* and *1*2*3.
    const Case cases[] = {{L"C30", true},         {L"C3", false},       {L"C300", false},  {L"240*115*53", true},
                          {L"600*200", false},    {L"600*200*", false}, {L"*1*2*3", false}, {L"1*2*3*4", false},
                          {L"按楼层(C30)", false}, {L"", false}};
    for (const Case& c : cases) EXPECT_EQ(IsSpecText(c.text), c.spec) << std::wstring(c.text).size();
}

} // namespace
} // namespace durvane
