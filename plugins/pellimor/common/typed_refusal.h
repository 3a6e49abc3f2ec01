// What the module says on the host's prompt line when it refuses a typed number that its field
// would not hold as typed (a count or length below 1, a count beyond its record): the field,
// the text and the range it takes.
#pragma once

namespace pellimor {

// "根数 -2 不在 1～65535 之间，请重新输入".
void SayTypedOutOfRange(const wchar_t* field, const wchar_t* typed, const wchar_t* range);

} // namespace pellimor
