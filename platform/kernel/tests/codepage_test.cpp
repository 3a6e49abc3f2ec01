/*
 * Checks the conversions between wide text and code page 936 or UTF-8, the string comparison
 * without case, and the C library's locale setting. Two helpers make the usual pair of calls, one
 * to measure and one to fill, and the tests compare the result with literal bytes or text. Refused
 * input is tested by direct calls, with the last error cleared first so that a stale value cannot
 * pass for the expected one. The tests rely on wchar_t holding a whole code point, so an emoji
 * counts as one character.
 */
#include <clocale>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/windows.h"

namespace {

// Measures with a null buffer, then converts into one of exactly that size and expects the same
// count both times. Empty text is no use here: a zero count fails the first check.
std::string ToCodePage(UINT cp, const std::wstring& text, BOOL* usedDefault = nullptr,
                       const char* defaultChar = nullptr) {
    int n = WideCharToMultiByte(cp, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, defaultChar,
                                usedDefault);
    EXPECT_GT(n, 0);
    std::string out(static_cast<std::size_t>(n), '\0');
    EXPECT_EQ(WideCharToMultiByte(cp, 0, text.data(), static_cast<int>(text.size()), out.data(), n,
                                  defaultChar, usedDefault),
              n);
    return out;
}

// Returns a marker text when the measuring call gives 0, so a refused conversion shows up as a
// mismatch in the caller's comparison rather than as an empty string.
std::wstring FromCodePage(UINT cp, const std::string& bytes, DWORD flags = 0) {
    int n = MultiByteToWideChar(cp, flags, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    if (n == 0) return L"<fail>";
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    EXPECT_EQ(MultiByteToWideChar(cp, flags, bytes.data(), static_cast<int>(bytes.size()), out.data(), n), n);
    return out;
}

struct GbkCase {
    const wchar_t* text;
    const char* bytes;
};

// Bytes as Windows' code page 936 has them (0x80 is the euro sign there).
const GbkCase kGbkCases[] = {
    {L"楼层", "\xC2\xA5\xB2\xE3"},
    {L"梁设置", "\xC1\xBA\xC9\xE8\xD6\xC3"},
    {L"KL1 梁设置.xml", "KL1 \xC1\xBA\xC9\xE8\xD6\xC3.xml"},
    {L"€·", "\x80\xA1\xA4"},
    {L"abc", "abc"},
};

} // namespace

// All three identifiers must give the same bytes, as the active and OEM code pages are both 936
// here.
TEST(CodePage936, RoundTripsChineseText) {
    for (UINT cp : {static_cast<UINT>(CP_GBK), static_cast<UINT>(CP_ACP), static_cast<UINT>(CP_OEMCP)}) {
        for (const GbkCase& c : kGbkCases) {
            // Starts as TRUE so that the check below proves the call wrote FALSE.
            BOOL used = TRUE;
            EXPECT_EQ(ToCodePage(cp, c.text, &used), std::string(c.bytes)) << cp;
            EXPECT_FALSE(used);
            EXPECT_EQ(FromCodePage(cp, c.bytes), std::wstring(c.text)) << cp;
        }
    }
    EXPECT_EQ(GetACP(), 936u);
}

// Each character without a form becomes one default character, '?' unless the caller names
// another, and the flag reports it. The emoji gives a single '?' because it is one wchar_t here,
// not a surrogate pair.
TEST(CodePage936, CharacterWithoutFormBecomesDefaultCharacter) {
    struct Case {
        const wchar_t* text;
        const char* defaultChar;
        const char* expected;
    };
    const Case cases[] = {
        {L"a\U0001F600b", nullptr, "a?b"},         // an emoji: outside GB2312 and GBK
        {L"\u0E01", nullptr, "?"},                 // a Thai letter
        {L"楼\u0E01层", "#", "\xC2\xA5#\xB2\xE3"}, // a caller's default character
        {L"\xD800x", nullptr, "?x"},               // a lone surrogate has no form either
    };
    for (const Case& c : cases) {
        BOOL used = FALSE;
        EXPECT_EQ(ToCodePage(936, c.text, &used, c.defaultChar), std::string(c.expected));
        EXPECT_TRUE(used);
    }
    // Without lpUsedDefaultChar the conversion still succeeds.
    EXPECT_EQ(WideCharToMultiByte(936, 0, L"\u0E01", 1, nullptr, 0, nullptr, nullptr), 1);
}

// A bad byte costs just itself: C2 20 41 gives U+FFFD, then the space and the A, since a space is
// no trail byte. With MB_ERR_INVALID_CHARS the same input fails as a whole.
TEST(CodePage936, UndefinedBytesBecomeReplacementOrFailWhenAsked) {
    struct Case {
        const char* bytes;
        std::size_t n;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {"\xC2", 1, L"\uFFFD"},     // a lead byte at the end
        {"\xC2 A", 3, L"\uFFFD A"}, // a lead byte without a trail byte
        {"a\xFF"
         "b",
         3,
         L"a\uFFFD"
         "b"}, // a byte that is no character
        {"\xC2\xA5\xC2", 3, L"楼\uFFFD"},
    };
    for (const Case& c : cases) {
        std::string bytes(c.bytes, c.n);
        EXPECT_EQ(FromCodePage(936, bytes), std::wstring(c.expected));
        SetLastError(0);
        EXPECT_EQ(
            MultiByteToWideChar(936, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(c.n), nullptr, 0),
            0);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION));
    }
}

// The values sit on both sides of each change of length: 7F takes one byte and 80 two, 7FF two and
// 800 three, FFFF three and 10000 four. For 7FF the eleven set bits split into 5 and 6, giving C0
// + 1F = DF and 80 + 3F = BF.
TEST(CodePageUtf8, EncodesEveryLengthAtItsBoundaries) {
    struct Case {
        std::wstring text;
        const char* bytes;
    };
    const Case cases[] = {
        {std::wstring(1, wchar_t(0x7F)), "\x7F"},
        {std::wstring(1, wchar_t(0x80)), "\xC2\x80"},
        {std::wstring(1, wchar_t(0x7FF)), "\xDF\xBF"},
        {std::wstring(1, wchar_t(0x800)), "\xE0\xA0\x80"},
        {std::wstring(1, wchar_t(0xFFFF)), "\xEF\xBF\xBF"},
        {std::wstring(1, wchar_t(0x10000)), "\xF0\x90\x80\x80"},
        {std::wstring(1, wchar_t(0x10FFFF)), "\xF4\x8F\xBF\xBF"},
        {L"楼层\U0001F600", "\xE6\xA5\xBC\xE5\xB1\x82\xF0\x9F\x98\x80"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToCodePage(CP_UTF8, c.text), std::string(c.bytes));
        EXPECT_EQ(FromCodePage(CP_UTF8, c.bytes), c.text);
        EXPECT_EQ(FromCodePage(CP_UTF8, c.bytes, MB_ERR_INVALID_CHARS), c.text);
    }
}

// A sequence that is valid as far as it goes but cut off gives one replacement, so E6 A5 becomes
// one U+FFFD. Where the second byte is not allowed after the first, every byte counts alone: 80
// cannot follow E0, so E0 80 80 gives three.
TEST(CodePageUtf8, EachIllFormedSequenceBecomesOneReplacement) {
    struct Case {
        const char* bytes;
        std::size_t n;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {"\x80", 1, L"\uFFFD"},                               // a lone continuation byte
        {"\xC0\xAF", 2, L"\uFFFD\uFFFD"},                     // overlong '/'
        {"\xE0\x80\x80", 3, L"\uFFFD\uFFFD\uFFFD"},           // overlong NUL
        {"\xED\xA0\x80", 3, L"\uFFFD\uFFFD\uFFFD"},           // an encoded surrogate
        {"\xF4\x90\x80\x80", 4, L"\uFFFD\uFFFD\uFFFD\uFFFD"}, // above U+10FFFF
        {"\xE6\xA5", 2, L"\uFFFD"},                           // a truncated 楼
        {"a\xE6\xA5"
         "b",
         4,
         L"a\uFFFD"
         "b"},
        {"\xF0\x9F\x98"
         "A",
         4, L"\uFFFDA"}, // a truncated 4-byte form
        {"\xFF\xFE", 2, L"\uFFFD\uFFFD"},
    };
    for (const Case& c : cases) {
        std::string bytes(c.bytes, c.n);
        EXPECT_EQ(FromCodePage(CP_UTF8, bytes), std::wstring(c.expected));
        SetLastError(0);
        EXPECT_EQ(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(c.n),
                                      nullptr, 0),
                  0);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION));
    }
}

// Tests both ends of the surrogate range and the first value above U+10FFFF. Each becomes EF BF
// BD, which is U+FFFD in UTF-8, or fails the call under WC_ERR_INVALID_CHARS.
TEST(CodePageUtf8, WideValuesThatAreNoCharacters) {
    for (wchar_t bad : {wchar_t(0xD800), wchar_t(0xDFFF), wchar_t(0x110000)}) {
        std::wstring text = {L'a', bad};
        EXPECT_EQ(ToCodePage(CP_UTF8, text), std::string("a\xEF\xBF\xBD"));
        SetLastError(0);
        EXPECT_EQ(
            WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), 2, nullptr, 0, nullptr, nullptr),
            0);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION));
    }
}

TEST(CodePage, MinusOneLengthConvertsAndCountsTheNul) {
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "\xE6\xA5\xBC", -1, nullptr, 0), 2);
    // Filled with x so that the NUL found below must have been written by the call.
    wchar_t wide[2] = {L'x', L'x'};
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "\xE6\xA5\xBC", -1, wide, 2), 2);
    EXPECT_EQ(wide[0], L'楼');
    EXPECT_EQ(wide[1], L'\0');

    // Two characters of two bytes each, plus the NUL: 2 * 2 + 1 = 5.
    EXPECT_EQ(WideCharToMultiByte(936, 0, L"楼层", -1, nullptr, 0, nullptr, nullptr), 5);
    char bytes[5] = {'x', 'x', 'x', 'x', 'x'};
    EXPECT_EQ(WideCharToMultiByte(936, 0, L"楼层", -1, bytes, 5, nullptr, nullptr), 5);
    // Both strings are built with a length of 5, because a plain literal would end at the NUL.
    EXPECT_EQ(std::string(bytes, 5), std::string("\xC2\xA5\xB2\xE3\0", 5));
    // An explicit length does not add a NUL.
    EXPECT_EQ(WideCharToMultiByte(936, 0, L"楼层", 2, nullptr, 0, nullptr, nullptr), 4);
}

TEST(CodePage, TooSmallBufferFailsAndExactBufferFits) {
    wchar_t wide[3] = {};
    SetLastError(0);
    EXPECT_EQ(MultiByteToWideChar(936, 0, "abc", 3, wide, 2), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(MultiByteToWideChar(936, 0, "abc", 3, wide, 3), 3);

    char bytes[4] = {};
    SetLastError(0);
    // The character takes three bytes and the NUL a fourth, so 3 is one short and the call fails
    // instead of dropping the NUL.
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, L"楼", -1, bytes, 3, nullptr, nullptr), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, L"楼", -1, bytes, 4, nullptr, nullptr), 4);
}

TEST(CodePage, InvalidArgumentsAreRefused) {
    BOOL used = FALSE;
    wchar_t wide[4];
    // Reads the last error straight after the call, before another case can overwrite it.
    auto run = [](auto call) {
        SetLastError(0);
        int r = call();
        return std::make_pair(r, GetLastError());
    };
    const std::pair<const char*, std::pair<int, DWORD>> cases[] = {
        {"UTF-8 with a default character",
         run([] { return WideCharToMultiByte(CP_UTF8, 0, L"a", 1, nullptr, 0, "?", nullptr); })},
        {"UTF-8 with lpUsedDefaultChar",
         run([&] { return WideCharToMultiByte(CP_UTF8, 0, L"a", 1, nullptr, 0, nullptr, &used); })},
        {"a code page that is not served",
         run([] { return MultiByteToWideChar(1252, 0, "a", 1, nullptr, 0); })},
        {"an empty input", run([] { return MultiByteToWideChar(CP_UTF8, 0, "a", 0, nullptr, 0); })},
        {"a null input", run([] { return MultiByteToWideChar(CP_UTF8, 0, nullptr, 1, nullptr, 0); })},
        {"a length below -1", run([&] { return MultiByteToWideChar(CP_UTF8, 0, "a", -2, wide, 4); })},
        {"a null output with a size",
         run([] { return MultiByteToWideChar(CP_UTF8, 0, "a", 1, nullptr, 4); })},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.second.first, 0) << c.first;
        EXPECT_EQ(c.second.second, static_cast<DWORD>(ERROR_INVALID_PARAMETER)) << c.first;
    }
    SetLastError(0);
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, MB_PRECOMPOSED, "a", 1, nullptr, 0), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_FLAGS));
}

TEST(CodePage, ThreadsConvertAtTheSameTime) {
    std::vector<std::thread> threads;
    // One slot per thread, so counting needs no lock; the slots are read after the joins.
    std::vector<int> failures(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &failures] {
            for (int i = 0; i < 500; ++i) {
                // The offset t starts each thread at a different entry, so the threads mix texts
                // and state shared between conversions could show as a mismatch.
                const GbkCase& c = kGbkCases[(i + t) % std::size(kGbkCases)];
                char bytes[64] = {};
                int n = WideCharToMultiByte(936, 0, c.text, -1, bytes, sizeof bytes, nullptr, nullptr);
                wchar_t back[64] = {};
                int m = MultiByteToWideChar(936, 0, bytes, n, back, 64);
                if (n <= 0 || std::strcmp(bytes, c.bytes) != 0 || m <= 0 || std::wcscmp(back, c.text) != 0)
                    ++failures[static_cast<std::size_t>(t)];
            }
        });
    }
    for (auto& th : threads)
        th.join();
    EXPECT_EQ(failures, std::vector<int>(4, 0));
}

// Expects exactly -1, 0 or 1. Case is folded before ordering: a sorts before B, though its code
// point 61 is above 42.
TEST(StringCompare, IgnoresCaseOfLatinGreekAndCyrillicInAnyProcessLocale) {
    struct Case {
        const wchar_t* a;
        const wchar_t* b;
        int expected;
    };
    const Case cases[] = {
        {L"Document", L"DOCUMENT", 0},
        {L"Ωμέγα", L"ΩΜΈΓΑ", 0},
        {L"Привет", L"пРИВЕТ", 0},
        {L"Ärger", L"ärger", 0},
        {L"楼层", L"楼层", 0},
        {L"层", L"楼", -1}, // CJK: by code point
        {L"a", L"B", -1},
        {L"b", L"A", 1},
        {L"", L"a", -1},
        {L"abc", L"ab", 1},
    };
    // The folding must work in the plain C locale, so it cannot lean on the process locale.
    std::setlocale(LC_ALL, "C");
    for (const Case& c : cases)
        EXPECT_EQ(lstrcmpiW(c.a, c.b), c.expected) << static_cast<const void*>(c.a);
    EXPECT_NE(lstrcmpW(L"a", L"A"), 0);
    EXPECT_EQ(lstrcmpW(L"梁设置", L"梁设置"), 0);
    EXPECT_EQ(lstrcmpW(nullptr, L""), 0);
    EXPECT_EQ(lstrlenW(L"梁设置"), 3);
    EXPECT_EQ(lstrlenW(nullptr), 0);
}

// The locale belongs to the whole process, which is why the test puts C back at its end.
TEST(CLocale, ChsGivesTheCLibraryChineseCapableWideFunctions) {
    ASSERT_NE(_wsetlocale(LC_CTYPE, L"chs"), nullptr);
    EXPECT_EQ(static_cast<wchar_t>(std::towupper(L'ω')), L'Ω');
    EXPECT_TRUE(std::iswalpha(L'楼'));
    char bytes[16] = {};
    EXPECT_EQ(std::wcstombs(bytes, L"楼", sizeof bytes), 3u); // the C library's multibyte text is UTF-8
    EXPECT_NE(_wsetlocale(LC_CTYPE, nullptr), nullptr);
    // An unknown name returns null; a null name, as in the line above, asks for the current
    // locale.
    EXPECT_EQ(_wsetlocale(LC_CTYPE, L"no-such-locale"), nullptr);
    std::setlocale(LC_ALL, "C");
}
