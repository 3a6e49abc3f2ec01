// The texts of the rebar editor's storey bands: a level's elevation in metres and a floor's
// name as a storey label.
#pragma once

#include <cstdint>
#include <string>

namespace pellimor {

// "%0.3fm" of (floor elevation + level) in metres: a level 50 above a floor at 9000 reads
// "9.050m".
std::wstring StoreyElevationText(std::int32_t floorElevation, std::int32_t level);
// The floor's name with "层" appended unless it already holds one.
std::wstring StoreyFloorLabel(const std::wstring& floorName);

} // namespace pellimor
