// The blanks at either end go, nothing else: inner blanks, tabs and full-width spaces stay.
#include <gtest/gtest.h>

#include "tolvek/sys/plugin/trim_blanks.h"

namespace {

struct TrimCase {
    const wchar_t* text;
    const wchar_t* expected;
};

TEST(TrimBlanks, DropsOnlyTheBlanksAtEitherEnd) {
    const TrimCase cases[] = {
        {L"  KZ1 ", L"KZ1"}, {L"KZ1", L"KZ1"},         {L" 2 C18 ", L"2 C18"},          {L"   ", L""},
        {L"", L""},          {L"\tKZ1\t", L"\tKZ1\t"}, {L"\u3000底筋 ", L"\u3000底筋"},
    };
    for (const TrimCase& c : cases)
        EXPECT_EQ(sys::TrimBlanks(c.text), c.expected) << c.text;
}

TEST(TrimBlanks, NullTextIsEmpty) {
    EXPECT_EQ(sys::TrimBlanks(nullptr), L"");
}

} // namespace
