// ShowHostPrompt: a text on the host's prompt line, where the modules' commands tell the user
// what to pick next; nothing without a host.
#pragma once

namespace sys {

void ShowHostPrompt(const wchar_t* text);

} // namespace sys
