// What the module says on the host's prompt line when it refuses a typed number that its field
// would not hold as typed (a count or length below 1, a count beyond its record, a length of 0
// that leaves a bar without a direction): the field, the text and the range it takes.
#pragma once

#include <cstdint>

namespace pellimor {

// "根数 -2 不在 1～65535 之间，请重新输入".
void SayTypedOutOfRange(const wchar_t* field, const wchar_t* typed, const wchar_t* range);

// "长度 “abc” 为 0，请重新输入".
void SayTypedZero(const wchar_t* field, const wchar_t* typed);

// The whole number the text begins with (sys::ReadTypedLeadingInt32) into *value when it lies in
// low..high; else it is said as out of range under `field` and *value stays: false.
bool TakeLeadingInteger(const wchar_t* field, const wchar_t* text, std::int32_t low, std::int32_t high,
                        std::int32_t* value);

} // namespace pellimor
