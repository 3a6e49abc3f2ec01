// The slab's top elevation as the property pane shows and takes it: the offset from the top
// of its floor in metres, or "随层" for 0, followed in parentheses by the absolute top. Texts
// take metres or millimetres: a number with a point, or one below 10, is metres.
#pragma once

#include <cstdint>
#include <string>

namespace gravik {

// The current floor's base elevation plus its height; 0 without a floor.
std::int32_t CurrentFloorTopElevation();

// Adds the elevation of the text, in millimetres, to value (callers start from 0).
void ParseElevation(const wchar_t* text, std::int32_t& value);

// "-0.050(3.550)" for offset -50 under a floor top of 3600; "随层(3.600)" for 0.
std::wstring FormatSlabElevation(std::int32_t offset, std::int32_t floorTop);

// The edited text into the offset: the part before "(" wins when it differs from the
// offset, otherwise the absolute part in parentheses sets it. Only the first 31 characters
// of a longer text are read. An absolute part whose offset from the floor top an int cannot
// hold leaves the offset.
void ApplySlabElevationText(const wchar_t* text, std::int32_t& offset, std::int32_t floorTop);

} // namespace gravik
