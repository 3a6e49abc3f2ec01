// The in-situ notation text that "BBZHU" makes of the drawing texts a user picked.
#pragma once

#include <string>

namespace sys {
class PromptCadEntitysResult;
} // namespace sys

namespace korvath {

// The picked texts in pick order, each followed by a line feed and held to the 600-character
// buffer of the notation box, then brought into the plain notation form with the line feeds
// as blanks. `collected` receives the number of characters joined before that cleaning.
// Empty when the pick held no text.
std::wstring PickedNotationText(const sys::PromptCadEntitysResult& picked, int* collected);

} // namespace korvath
