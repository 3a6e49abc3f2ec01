/*
 * Checks the scanners that pull rebar specs out of free text. The Find functions return whether a
 * spec was found and the tests compare its formatted form; the Parse functions return the number
 * of characters used, with 0 for a refusal.
 */
#include "plugins/korvath/rules/spec_text_scan.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

TEST(SpecTextScan, StirrupForms)
{
    // Text before a spec is skipped, as in x C10@100(4). Equal spacings collapse, so C8@100/100
    // has 0 as its second spacing, and missing legs become 2.
    struct Case {
        const wchar_t* text;
        bool found;
        const wchar_t* formatted;
    } const cases[] = {
        {L"C8@100/200(2)", true, L"C8@100/200(2)"},
        {L"x C10@100(4)", true, L"C10@100/0(4)"},
        {L"C8@100(4)/C10@200(2)", true, L"C8@100(4)/C10@200(2)"},
        {L"C8@100(4)/150(2)", true, L"C8@100/0(4)"},
        {L"12C8@100/200(2)", true, L"12C8@100/200(2)"},
        {L"C8@100/100", true, L"C8@100/0(2)"},
        {L"C8@100/0(4)", true, L"C8@100/0(4)"},
        {L"C8@5", false, L""},
        {L"J8@100", false, L""},
        {L"", false, L""},
    };
    for (const Case& c : cases) {
        StirrupSpec spec;
        EXPECT_EQ(FindStirrupSpec(c.text, &spec), c.found) << c.text;
        if (c.found) {
            EXPECT_EQ(spec.Format(), c.formatted) << c.text;
        }
    }
}

TEST(SpecTextScan, SideBarForms)
{
    // Bars of the same diameter are added up, G4C12+2C12 giving 4 + 2 = 6, while a different
    // diameter stays a second part.
    struct Case {
        const wchar_t* text;
        bool found;
        const wchar_t* formatted;
    } const cases[] = {
        {L"G4C12", true, L"G4C12"},       {L"n4c10", true, L"N4C10"},       {L"G4C12+2C12", true, L"G6C12"},
        {L"G4C12+2C14", true, L"G4C12+C14"}, {L"G4C12+C14", true, L"G4C12+C14"}, {L"GC10@200", true, L"GC10@200"}, {L"NC8@5", false, L""},
        {L"4C12", false, L""},
    };
    for (const Case& c : cases) {
        SideBarSpec spec;
        EXPECT_EQ(FindSideBarSpec(c.text, &spec), c.found) << c.text;
        if (c.found) {
            EXPECT_EQ(spec.Format(), c.formatted) << c.text;
        }
    }
}

TEST(SpecTextScan, GradeDiameterAndCount)
{
    RebarSpec spec;
    // C12.5 is five characters; the @ is left for the caller.
    EXPECT_EQ(ParseGradeDiameter(L"C12.5@", &spec), 5u);
    EXPECT_EQ(spec.Format(), L"C12.5");
    EXPECT_EQ(ParseGradeDiameter(L"C08", &spec), 0u);
    EXPECT_EQ(ParseGradeDiameter(L"J8", &spec), 0u);
    EXPECT_EQ(ParseGradeDiameter(L"C", &spec), 0u);
    // Digits are read while the value stays below 100; the 7-bit field refuses more.
    EXPECT_EQ(ParseGradeDiameter(L"C999", &spec), 0u);
    // Reading goes 1, 10, 100 and stops there, so C100 uses four characters and the last 0 is left
    // over. 100 fits into 7 bits, whose limit is 127; 999 does not.
    EXPECT_EQ(ParseGradeDiameter(L"C1000", &spec), 4u);
    EXPECT_EQ(spec.DiameterMm(), 100);
    int count = 0;
    EXPECT_EQ(ParseCountSpec(L"2C10", &count, &spec), 4u);
    EXPECT_EQ(count, 2);
    // A count with a leading zero is refused, as is a diameter in C08.
    EXPECT_EQ(ParseCountSpec(L"02C10", &count, &spec), 0u);
}

} // namespace
} // namespace korvath
