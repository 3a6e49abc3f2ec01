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
// The numbers typed into the floor list: each the decimal number at the start of the text (0
// for none), cut; nothing for a text the column rejects.
//
// The elevation in metres as whole millimetres, from leastMillimetres up to what the signed
// 32-bit elevation holds (a larger one would wrap).
std::optional<std::int32_t> ReadElevation(const std::wstring& text,
                                          std::int64_t leastMillimetres = std::numeric_limits<std::int32_t>::min());
// A storey height above 0: below 20 metres, else millimetres; taken above 100 mm and up to the
// 32767 mm the stored 16-bit field holds.
std::optional<std::int32_t> ReadStoreyHeight(const std::wstring& text);
// A storey count, from 1 to 50.
std::optional<std::int32_t> ReadStoreyCount(const std::wstring& text);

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
