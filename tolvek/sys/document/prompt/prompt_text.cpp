#include "tolvek/sys/document/prompt/prompt_text.h"

#include <cwchar>
#include <vector>

namespace sys {

namespace {

wchar_t LowerAscii(wchar_t c) {
    return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

// The text begins with the word (compared without regard to ASCII case).
bool BeginsWithNoCase(const wchar_t* text, const wchar_t* word) {
    for (; *word; ++text, ++word) {
        if (*text == 0 || LowerAscii(*text) != *word) return false;
    }
    return true;
}

// A decimal number at p as the C library reads it; 0 when none can be read. *end receives
// the character after it (p itself when nothing was read).
double ReadNumber(const wchar_t* p, const wchar_t** end) {
    wchar_t* stop = nullptr;
    const double v = std::wcstod(p, &stop);
    *end = stop ? stop : p;
    return *end == p ? 0.0 : v;
}

} // namespace

bool ParseAutoPickPoint(const wchar_t* text, Point3d* point) {
    if (!text || text[0] != L'&') return false;
    // The eighth character, unless the text ends before it.
    const wchar_t* p = text;
    for (int i = 0; i < 7 && *p; ++i)
        ++p;
    double x = 0.0;
    double y = 0.0;
    if (p - text == 7) {
        const wchar_t* end = p;
        x = ReadNumber(p, &end);
        if (*end) y = ReadNumber(end + 1, &end);
    }
    if (point) *point = Point3d(x, y, 0.0);
    return true;
}

bool IsCurrentForm(const wchar_t* text) {
    return text && BeginsWithNoCase(text, L"current");
}

bool IsCurrentColorForm(const wchar_t* text) {
    return IsCurrentForm(text) && text[7] == L'(' && BeginsWithNoCase(text + 8, L"color=");
}

bool HasBoxMark(const wchar_t* text) {
    return text && text[0] == L'^';
}

void FoldTypedText(wchar_t* text) {
    for (wchar_t* p = text; p && *p; ++p)
        *p = FoldTypedChar(*p);
}

bool CommandNameFromTypedText(const wchar_t* text, std::string* name) {
    if (!text || !*text) return false;
    std::string out;
    for (int i = 0; i < kCommandNameChars && text[i]; ++i) {
        const wchar_t c = text[i];
        const bool digit = c >= L'0' && c <= L'9';
        const bool upper = c >= L'A' && c <= L'Z';
        const bool lower = c >= L'a' && c <= L'z';
        if (!digit && !upper && !lower) return false;
        out.push_back(static_cast<char>(lower ? c - L'a' + L'A' : c));
    }
    if (name) *name = std::move(out);
    return true;
}

int CopyPromptText(wchar_t* out, int capacity, const wchar_t* text) {
    if (!out || capacity <= 0) return 0;
    int n = 0;
    for (; text && text[n] && n < capacity - 1; ++n)
        out[n] = text[n];
    out[n] = 0;
    return n;
}

int FormatPromptTextV(wchar_t* out, int capacity, const wchar_t* format, std::va_list args) {
    if (!out || capacity <= 0) return -1;
    out[0] = 0;
    if (!format) return -1;
    // vswprintf reports only that a text did not fit, not how long it is: the buffer grows
    // until the whole text fits (a format that fails at every size is bad).
    std::vector<wchar_t> whole(512);
    for (;;) {
        std::va_list copy;
        va_copy(copy, args);
        const int n = std::vswprintf(whole.data(), whole.size(), format, copy);
        va_end(copy);
        if (n >= 0) {
            CopyPromptText(out, capacity, whole.data());
            return n;
        }
        if (whole.size() >= (std::size_t{1} << 20)) return -1;
        whole.resize(whole.size() * 4);
    }
}

int FormatPromptText(wchar_t* out, int capacity, const wchar_t* format, ...) {
    std::va_list args;
    va_start(args, format);
    const int n = FormatPromptTextV(out, capacity, format, args);
    va_end(args);
    return n;
}

} // namespace sys
