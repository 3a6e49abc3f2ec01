// The floor list's input rules: which cells edit, how typed heights, counts, elevations and
// names are read, and how new floors and buildings are named.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "host/project/floor_edit_rules.h"

namespace {

using namespace floor_rules;

struct NumberCase {
    const wchar_t* text;
    std::optional<std::int32_t> expected; // nothing: the text is rejected
};

// The decimal number at the start of the text (0 for none): above 0; below 20 metres, else
// millimetres; cut to whole millimetres and taken above 100. The stored 16-bit field holds
// 32767 mm: a taller storey would wrap, and is rejected too.
TEST(FloorEditRules, StoreyHeightsInMetresOrMillimetres) {
    const NumberCase cases[] = {
        {L"3.3", 3300},       {L"3300", 3300},         {L"50", std::nullopt},  {L"0", std::nullopt},
        {L"-3", std::nullopt}, {L"19.99", 19990},      {L"20", std::nullopt},  {L"101", 101},
        {L"100", std::nullopt}, {L"0.1", std::nullopt}, {L"0.101", 101},       {L"32767", 32767},
        {L"32768", std::nullopt}, {L"abc", std::nullopt}, {L"", std::nullopt}, {L" 2.8 ", 2800},
        {L"3.3m", 3300},      {L"inf", std::nullopt},  {L"1e4", 10000},
        {L"2.8005", 2800},    // cut, not rounded
        {L"3300.5", 3300},
        {L"2.01", 2010},      // the millimetre typed, not 2.01 × 1000's binary 2009.99…
        {L"1e300", std::nullopt},
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(ReadStoreyHeight(c.text), c.expected) << c.text;
}

// The number at the start of the text, truncated; taken from 1 to 50.
TEST(FloorEditRules, StoreyCountsFromOneToFifty) {
    const NumberCase cases[] = {
        {L"0", std::nullopt}, {L"51", std::nullopt}, {L"2.7", 2},  {L"2.4", 2},
        {L"1", 1},            {L"50", 50},           {L"50.9", 50}, {L"-1", std::nullopt},
        {L"x", std::nullopt}, {L"3层", 3},            {L"0.9", std::nullopt}, {L"", std::nullopt},
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(ReadStoreyCount(c.text), c.expected) << c.text;
}

// The decimal number at the start of the text in metres (0 for none), cut to whole
// millimetres. A signed 32-bit elevation holds -2147483648 mm to 2147483647 mm: one beyond
// would wrap, and is rejected.
TEST(FloorEditRules, ElevationsAreMetresCutToTheMillimetre) {
    const NumberCase cases[] = {
        {L"-0.05", -50},      {L"0", 0},             {L"3.6", 3600},         {L"3.6m", 3600},
        {L"1.2345", 1234},    {L"-1.2345", -1234},   {L"2.01", 2010},        {L"", 0},
        {L"二", 0},            {L"1e7", std::nullopt}, {L"2147483.647", 2147483647},
        {L"2147483.648", std::nullopt},              {L"-2147483.648", -2147483647 - 1},
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(ReadElevation(c.text), c.expected) << c.text;
    // A floor over a bottom floor of 3000 mm starts 3000 mm above the lowest base:
    // -2147483648 + 3000 = -2147480648 mm.
    EXPECT_EQ(ReadElevation(L"-2147483.648", -2147480648), std::nullopt);
    EXPECT_EQ(ReadElevation(L"-2147480.648", -2147480648), -2147480648);
}

TEST(FloorEditRules, FloorNamesUpToNineteenCharacters) {
    EXPECT_EQ(AcceptFloorName(L"  3层 "), std::optional<std::wstring>(L"3层"));
    EXPECT_EQ(AcceptFloorName(std::wstring(19, L'层')), std::optional<std::wstring>(std::wstring(19, L'层')));
    EXPECT_EQ(AcceptFloorName(std::wstring(20, L'层')), std::nullopt);
    EXPECT_EQ(AcceptFloorName(L"   "), std::nullopt);
    EXPECT_EQ(AcceptFloorName(L""), std::nullopt);
}

TEST(FloorEditRules, NumberedNamesCountUp) {
    const std::pair<const wchar_t*, const wchar_t*> floors[] = {
        {L"5层", L"6层"},   {L"B1F", L"B2F"},
        {L"屋面", L"屋面"}, {L"9层夹层", L"10层夹层"},
        {L"3层", L"4层"},   {L"2号楼3层", L"2号楼4层"},
        {L"F3", L"F3"},     {L"99999999999层", L"99999999999层"},
    };
    for (const auto& [name, next] : floors)
        EXPECT_EQ(NextFloorName(name), next);
    const std::pair<const wchar_t*, const wchar_t*> buildings[] = {
        {L"2号楼", L"3号楼"},
        {L"东楼", L"东楼"},
        {L"A9#", L"A10#"},
        {L"1号楼", L"2号楼"},
    };
    for (const auto& [name, next] : buildings)
        EXPECT_EQ(NextBuildingName(name), next);
}

TEST(FloorEditRules, BuildingNamesAreTrimmedAndUpperCased) {
    EXPECT_EQ(NormaliseBuildingName(L"  a座 "), L"A座");
    EXPECT_EQ(NormaliseBuildingName(L"   "), L"");
    EXPECT_EQ(NormaliseBuildingName(L"\tb"), L"\tB") << "only space characters are trimmed";
    EXPECT_EQ(NormaliseBuildingName(std::wstring(300, L'x')).size(), 255u);
    EXPECT_EQ(UpperAscii(L"ａb"), L"ａB") << "full-width letters stay";
}

TEST(FloorEditRules, CellKindsOfMainAndAddedBuildings) {
    struct Case {
        bool main;
        int floors;
        int column;
        int row;
        int kind;
    };
    const Case cases[] = {
        // Main building of three floors: only the row above the bottom edits the elevation.
        {true, 3, kElevationColumn, 0, -1},
        {true, 3, kElevationColumn, 1, 1},
        {true, 3, kElevationColumn, 2, 0},
        {true, 3, kHeightColumn, 2, 0},
        {true, 3, kCountColumn, 2, 0},
        {true, 3, kHeightColumn, 1, 1},
        {true, 3, kNameColumn, 2, 1},
        // A main building of one floor edits everything.
        {true, 1, kElevationColumn, 0, 1},
        {true, 1, kHeightColumn, 0, 1},
        {true, 1, kCountColumn, 0, 1},
        // Added buildings: every cell of kind 1.
        {false, 3, kElevationColumn, 0, 1},
        {false, 3, kElevationColumn, 2, 1},
        {false, 3, kHeightColumn, 2, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CellKind(c.main, c.floors, c.column, c.row), c.kind)
            << c.main << " " << c.floors << " col " << c.column << " row " << c.row;
}

} // namespace
