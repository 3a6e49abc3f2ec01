// The release date of the program (string resource 101, "YYYY.MM.DD"): shown in the about
// box, written into project headers and compared when a project is opened.
#pragma once

#include <string>

inline constexpr unsigned kReleaseDateStringId = 101;

// String resource 101 of the program, each character cut to its low 8 bits.
std::string GetReleaseDate();
// Reads "YYYY.MM.DD" at the start of the text (what follows the tenth character is not
// looked at). The outputs start at 0; false at the first character out of place, leaving
// what was read so far.
bool ParseReleaseDate(const char* text, int* year, int* month, int* day);
