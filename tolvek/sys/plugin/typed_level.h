// ReadTypedLevel: a member's level row ("顶标高(m)", "底标高(m)", "标高(m)") typed into the
// property pane, read by the one rule for typed numbers (ui::ReadTypedNumber). The row shows the
// offset in metres from what it counts from (or "随层" for 0) and the level in brackets: "随层",
// "-0.5", "-0.5(2.5)"; a text whose part before the bracket still reads the current offset was
// edited in its brackets, and the bracketed level gives the offset; the bracket must hold a level
// either way.
#pragma once

#include <cstdint>
#include <string>

namespace sys {

// How a bare number of a level text is read: always metres, or metres when it has a decimal point
// or is below 10 and millimetres otherwise (the rows whose hint reads "3米(3000或3.0)").
enum class LevelNumbers { Metres, MetresOrMillimetres };

struct TypedLevel {
    bool taken = false;
    std::int32_t offset = 0; // when taken: millimetres
    std::wstring message;    // the refusal, or the rounding note; empty for a level taken as typed
};

// Each number in metres to the millimetre, the offset within what 32-bit millimetres hold. base
// is the level an offset of 0 stands for (the floor's top for a top, its bottom for a bottom).
// Not taken: the message names the row, the text and the range.
TypedLevel ReadTypedLevel(const wchar_t* row, const std::wstring& text, std::int32_t current, std::int32_t base,
                          LevelNumbers numbers = LevelNumbers::Metres);

} // namespace sys
