/*
 * Checks the queries on floors and project settings against a host double, then the small value
 * conversions, which need no host. Each query test builds a HostFixture first, since that installs
 * the application the queries ask, and then sets the double's fields, which are read afresh at
 * each query. Clearing app.document leaves the application in place but closes the project, and
 * the queries then answer 0.
 */
#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/common/value_conversions.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <limits>

namespace korvath {
namespace {

TEST(FloorQueries, ElevationsGradesAndCovers)
{
    testing::HostFixture host;
    host.floor.bottomElevation = 3000;
    host.floor.storeyHeight = 3300;
    host.floor.concreteGrades[1] = 35;
    host.floor.seismicGrade = 3;
    // Id 0 stands for the current floor, handle 10 here. This answer is the storey height alone;
    // the top adds the bottom elevation, 3000 + 3300 = 6300.
    EXPECT_EQ(FloorElevation(0), 3300);
    EXPECT_EQ(FloorTopElevation(0), 6300);
    EXPECT_EQ(FloorTopElevation(10), 6300);
    EXPECT_EQ(AbsoluteElevation(-50, 0), 2950);
    EXPECT_EQ(FloorConcreteGrade(0, kFamilyFoundation), 35);
    EXPECT_EQ(FloorSeismicGrade(0), 3);

    host.document.covers[0] = 20;
    int cover = 0;
    std::wstring text;
    // The result is the text's length: three characters, two brackets and two digits make 7.
    // Without a text to fill it is 0, yet the cover is still written.
    EXPECT_EQ(ProjectCoverText(&cover, 0, &text), 7);
    EXPECT_EQ(cover, 20);
    EXPECT_EQ(text, L"按工程(20)");
    EXPECT_EQ(ProjectCoverText(&cover, 4, nullptr), 0);
    EXPECT_EQ(cover, 20) << "family 4's cover is 20 too";
}

TEST(FloorQueries, TheProjectsConcreteGradeOfAFamily)
{
    testing::HostFixture host;
    host.document.projectConcreteGrades[kFamilyFoundation] = 35;
    host.document.projectConcreteGrades[6] = 45;
    const struct {
        int family;
        int grade;
    } cases[] = {
        {kFamilyFoundation, 35}, {6, 45}, {0, 30}, // the double's other families hold 30
        {-1, 0}, {7, 0},                           // outside the host's seven bytes: not asked
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family);
        EXPECT_EQ(ProjectConcreteGrade(c.family), c.grade);
    }
    host.app.document = nullptr;
    EXPECT_EQ(ProjectConcreteGrade(kFamilyFoundation), 0);
}

TEST(FloorQueries, TheProjectsBendAllowanceOfAnAngle)
{
    testing::HostFixture host;
    host.document.bendAllowances = {{90, 2.0f}, {135, -1.5f}, {180, std::numeric_limits<float>::quiet_NaN()}};
    const struct {
        int angle;
        float allowance;
    } cases[] = {
        {90, 2.0f}, {135, -1.5f}, // a deduction stays negative
        {180, 0.0f},              // an answer that is no number counts as none
        {45, 0.0f},               // the host answers nothing for this angle
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        // NaN equals nothing, not even itself, so one passed through would fail here. The other
        // allowances are exact in a float and can be compared directly.
        EXPECT_EQ(ProjectBendAllowance(c.angle), c.allowance);
    }
    host.app.document = nullptr;
    EXPECT_EQ(ProjectBendAllowance(90), 0.0f);
}

TEST(FloorQueries, NoDocumentOrFloorAnswersZero)
{
    testing::HostFixture host;
    EXPECT_EQ(FloorElevation(77), 0) << "an id that names no floor";
    host.app.document = nullptr;
    EXPECT_EQ(FloorTopElevation(0), 0);
    EXPECT_EQ(FloorConcreteGrade(0, 9), 0);
    // Starts at -1 so that the 0 below shows the cover was written.
    int cover = -1;
    ProjectCoverText(&cover, 0, nullptr);
    EXPECT_EQ(cover, 0);
}

// Fractions are cut toward zero, and a value outside int's range gives 0 rather than the nearest
// limit. The largest int itself still converts.
TEST(ValueConversions, DoubleToIntOrZero)
{
    const struct {
        double in;
        int out;
    } cases[] = {{2.9, 2}, {-2.9, -2}, {DBL_MAX, 0}, {1e300, 0}, {-1e12, 0}, {0.0, 0}, {2147483647.0, 2147483647}};
    for (const auto& c : cases) {
        // No case expects 99, so an output left untouched fails.
        int out = 99;
        DoubleToIntOrZero(c.in, &out);
        EXPECT_EQ(out, c.out) << c.in;
    }
}

TEST(ValueConversions, WideToAscii)
{
    char buffer[256];
    EXPECT_EQ(WideToAscii(L"1.2*lae", buffer), 7);
    EXPECT_STREQ(buffer, "1.2*lae");
    // One character beyond ASCII refuses the whole text; the three letters before it do not count.
    EXPECT_EQ(WideToAscii(L"caf\u00e9", buffer), 0);
    EXPECT_EQ(WideToAscii(L"４５d", buffer), 0);
    const std::wstring longText(400, L'a');
    // A long text is cut, not refused: 255 characters and the closing NUL fill the 256 bytes.
    EXPECT_EQ(WideToAscii(longText, buffer), 255);
    EXPECT_EQ(buffer[255], '\0');
}

TEST(ValueConversions, FitsUInt16) {
    // 16 bits hold 0 to 2^16 - 1 = 65535.
    const struct {
        // Wide enough to hold the extreme cases whole: cut to their low 16 bits, LLONG_MIN would
        // read as 0 and LLONG_MAX as 65535, and both would seem to fit.
        long long value;
        bool fits;
    } cases[] = {{-1, false},    {0, true},          {65535, true},
                 {65536, false}, {LLONG_MIN, false}, {LLONG_MAX, false}};
    for (const auto& c : cases)
        EXPECT_EQ(FitsUInt16(c.value), c.fits) << c.value;
}

// At most three numbers are kept, zeros are left out and large values are held to 200, even one
// too long for an int. A text without digits gives an empty list.
TEST(ValueConversions, ParseNumberTriple)
{
    const struct {
        const wchar_t* text;
        std::vector<int> numbers;
    } cases[] = {
        {L"20,25,30", {20, 25, 30}},
        {L"250", {200}},
        {L"0,30", {30}},
        {L"1,2,3,4", {1, 2, 3}},
        {L"99999999999999999999", {200}},
        {L"无", {}},
    };
    for (const auto& c : cases) {
        std::vector<int> out;
        ParseNumberTriple(c.text, &out);
        EXPECT_EQ(out, c.numbers);
    }
}

} // namespace
} // namespace korvath
