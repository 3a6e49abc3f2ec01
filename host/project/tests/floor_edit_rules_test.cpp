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
    std::optional<std::int32_t> expected;
    const wchar_t* message; // the refusal or the rounding; null for none
};

void ExpectRead(const FloorNumber& read, const NumberCase& c) {
    EXPECT_EQ(read.value, c.expected) << c.text;
    EXPECT_EQ(read.message, c.message != nullptr ? c.message : L"") << c.text;
}

// Below 20 a height is metres, kept to the millimetre (three decimals); else millimetres,
// whole. Above 100 mm and up to the 16-bit field's 32767 either way.
TEST(FloorEditRules, StoreyHeightsInMetresOrMillimetres) {
    const wchar_t* const kMm = L" 不在 101～32767 之间，请重新输入";
    const std::wstring fifty = std::wstring(L"层高 50") + kMm, zero = std::wstring(L"层高 0") + kMm,
                       minus = std::wstring(L"层高 -3") + kMm, twenty = std::wstring(L"层高 20") + kMm,
                       hundred = std::wstring(L"层高 100") + kMm, over = std::wstring(L"层高 32768") + kMm;
    const NumberCase cases[] = {
        {L"3.3", 3300, nullptr},
        {L"3300", 3300, nullptr},
        {L"50", std::nullopt, fifty.c_str()},
        {L"0", std::nullopt, zero.c_str()},
        {L"-3", std::nullopt, minus.c_str()},
        {L"19.99", 19990, nullptr},
        {L"20", std::nullopt, twenty.c_str()},
        {L"101", 101, nullptr},
        {L"100", std::nullopt, hundred.c_str()},
        {L"0.1", std::nullopt, L"层高 0.1 不在 0.101～19.999 之间，请重新输入"},
        {L"0.101", 101, nullptr},
        {L"32767", 32767, nullptr},
        {L"32768", std::nullopt, over.c_str()},
        {L"abc", std::nullopt, L"层高 “abc” 不是数，请输入 101～32767 之间的数"},
        {L"", std::nullopt, L"层高 未填写，请输入 101～32767 之间的数"},
        {L" 2.8 ", 2800, nullptr},
        {L"3.3m", std::nullopt, L"层高 “3.3m” 不是数，请输入 101～32767 之间的数"},
        {L"inf", std::nullopt, L"层高 “inf” 不是数，请输入 101～32767 之间的数"},
        // 2.8005 m to three decimals, half away from zero: 2.801 m = 2801 mm.
        {L"2.8005", 2801, L"层高 2.8005 已取 3 位小数为 2.801"},
        // 3300.5 mm to whole millimetres: 3301.
        {L"3300.5", 3301, L"层高 3300.5 已取整为 3301"},
    };
    for (const NumberCase& c : cases)
        ExpectRead(ReadStoreyHeight(c.text), c);
}

TEST(FloorEditRules, StoreyCountsAreWholeNumbersFromOneToFifty) {
    const NumberCase cases[] = {
        {L"0", std::nullopt, L"层数 0 不在 1～50 之间，请重新输入"},
        {L"51", std::nullopt, L"层数 51 不在 1～50 之间，请重新输入"},
        {L"2.7", 3, L"层数 2.7 已取整为 3"},
        {L"2.4", 2, L"层数 2.4 已取整为 2"},
        {L"1", 1, nullptr},
        {L"50", 50, nullptr},
        {L"50.9", std::nullopt, L"层数 50.9 不在 1～50 之间，请重新输入"},
        {L"-1", std::nullopt, L"层数 -1 不在 1～50 之间，请重新输入"},
        {L"x", std::nullopt, L"层数 “x” 不是数，请输入 1～50 之间的数"},
    };
    for (const NumberCase& c : cases)
        ExpectRead(ReadStoreyCount(c.text), c);
}

// Metres to the millimetre, within what a signed 32-bit elevation in millimetres holds:
// -2147483648 mm to 2147483647 mm, -2147483.648 m to 2147483.647 m.
TEST(FloorEditRules, ElevationsAreMetresToTheMillimetre) {
    const NumberCase cases[] = {
        {L"-0.05", -50, nullptr},
        {L"0", 0, nullptr},
        {L"3.6", 3600, nullptr},
        // 1.2345 m to three decimals, half away from zero: 1.235 m.
        {L"1.2345", 1235, L"标高 1.2345 已取 3 位小数为 1.235"},
        {L"-1.2345", -1235, L"标高 -1.2345 已取 3 位小数为 -1.235"},
        {L"1e7", std::nullopt, L"标高 “1e7” 不是数，请输入 -2147483.648～2147483.647 之间的数"},
        {L"", std::nullopt, L"标高 未填写，请输入 -2147483.648～2147483.647 之间的数"},
        {L"二", std::nullopt, L"标高 “二” 不是数，请输入 -2147483.648～2147483.647 之间的数"},
        {L"2147483.647", 2147483647, nullptr},
        {L"2147483.648", std::nullopt, L"标高 2147483.648 不在 -2147483.648～2147483.647 之间，请重新输入"},
        {L"-2147483.648", -2147483647 - 1, nullptr},
    };
    for (const NumberCase& c : cases)
        ExpectRead(ReadElevation(c.text), c);
    // A floor over a bottom floor of 3000 mm starts 3000 mm above the lowest base:
    // -2147483648 + 3000 = -2147480648 mm.
    ExpectRead(ReadElevation(L"-2147483.648", -2147480648),
               {L"", std::nullopt, L"标高 -2147483.648 不在 -2147480.648～2147483.647 之间，请重新输入"});
    ExpectRead(ReadElevation(L"-2147480.648", -2147480648), {L"", -2147480648, nullptr});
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
