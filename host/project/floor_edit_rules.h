// What the floor list accepts from the user: which cells of the floor grid may be edited,
// how typed names, elevations, storey heights and counts are read, and how a new floor or
// building is named after its neighbour. Pure functions, so the rules can be checked
// without a window.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace floor_rules {

// Grid columns of the floor list.
enum Column : int { kNameColumn = 0, kElevationColumn = 1, kHeightColumn = 2, kCountColumn = 3 };

// Longest floor name the list stores (characters).
inline constexpr std::size_t kMaxFloorNameLength = 19;

// The kind of a data cell (1 editable text, 0 nothing drawn, -1 text without editing) of a
// building with floorCount floors, grid row `row` (row 0 the top floor).
int CellKind(bool mainBuilding, int floorCount, int column, int row);

// The typed name with leading and trailing white space removed, when it is not empty and at
// most kMaxFloorNameLength characters long.
std::optional<std::wstring> AcceptFloorName(const std::wstring& text);
// A number typed into the floor list, read by the one rule for typed numbers: refused (no
// value) with a text naming the column, what was typed and the range, or taken, with a note
// when it was rounded to what the floor stores.
struct FloorNumber {
    std::optional<std::int32_t> value;
    std::wstring message; // the refusal or the rounding; empty for a number taken as typed
};

// Metres with up to three decimals, in whole millimetres from leastMillimetres up to what a
// signed 32-bit elevation holds.
FloorNumber ReadElevation(const std::wstring& text,
                          std::int64_t leastMillimetres = std::numeric_limits<std::int32_t>::min());
// A storey height: a number above 0 and below 20 is metres (0.101 to 19.999), others
// millimetres (101 to 32767, what the stored 16-bit field holds); above 100 mm either way.
FloorNumber ReadStoreyHeight(const std::wstring& text);
// A storey count, a whole number from 1 to 50.
FloorNumber ReadStoreyCount(const std::wstring& text);

// The name of a floor put above the top floor: the first "<number>层" or "<number>F" counted
// up by one (5层 gives 6层, B1F gives B2F); without one the name unchanged.
std::wstring NextFloorName(const std::wstring& topFloorName);
// The name proposed for a new building after the last added one: "<number>号" or
// "<number>#" counted up by one; without one the name unchanged.
std::wstring NextBuildingName(const std::wstring& lastBuildingName);
// A typed building name as it is stored: at most 255 characters, leading and trailing
// space characters removed, characters below 128 upper-cased.
std::wstring NormaliseBuildingName(const std::wstring& text);
// Upper-cases the characters below 128 (how building names are compared).
std::wstring UpperAscii(std::wstring text);

} // namespace floor_rules
