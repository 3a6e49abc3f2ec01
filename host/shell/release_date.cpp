#include "host/shell/release_date.h"

#include "platform/windows.h"

std::string GetReleaseDate() {
    wchar_t buffer[20]{};
    LoadStringW(GetModuleHandleW(nullptr), kReleaseDateStringId, buffer, 20);
    std::string date;
    for (int i = 0; i < 20 && buffer[i] != 0; ++i) date += static_cast<char>(static_cast<unsigned char>(buffer[i] & 0xFF));
    return date;
}

namespace {

// Accumulates `count` decimal digits at text[from..] into *value; false at a non-digit.
bool ReadDigits(const char* text, int from, int count, int* value) {
    for (int i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        *value = *value * 10 + (text[i] - '0');
    }
    return true;
}

} // namespace

bool ParseReleaseDate(const char* text, int* year, int* month, int* day) {
    *year = 0;
    *month = 0;
    *day = 0;
    if (!text) return false;
    // The checks run in order and stop at the first character out of place, so a text that
    // ends early stops at its terminating zero and never reads past it.
    return ReadDigits(text, 0, 4, year) && text[4] == '.' && ReadDigits(text, 5, 2, month) && text[7] == '.' &&
           ReadDigits(text, 8, 2, day);
}
