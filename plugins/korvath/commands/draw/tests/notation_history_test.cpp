// The drawing panel's history: one entry per notation, ordered by name with numbers by
// value; and the short form the formwork edition keeps.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/commands/draw/notation_history.h"

namespace korvath {
namespace {

notation::BeamNotation Parsed(const wchar_t* text) {
    notation::BeamNotation n;
    notation::ParseBeamNotation(text, &n);
    return n;
}

std::vector<std::wstring> Names(const std::vector<notation::BeamNotation>& history) {
    std::vector<std::wstring> names;
    for (const notation::BeamNotation& n : history)
        names.push_back(n.Name());
    return names;
}

TEST(NotationHistory, NamesSortByNumberValueAndEqualRecordsAreKeptOnce) {
    std::vector<notation::BeamNotation> history;
    for (const wchar_t* text : {L"KL10 300x600", L"L1 200x400", L"KL2 300x700", L"KL10 300x600"}) {
        const notation::BeamNotation n = Parsed(text);
        AddToNotationHistory(history, &n);
    }
    EXPECT_EQ(Names(history), (std::vector<std::wstring>{L"KL2", L"KL10", L"L1"}));

    // The same name with another section is another record; equal keys keep their order.
    const notation::BeamNotation other = Parsed(L"KL2 250x500");
    AddToNotationHistory(history, &other);
    ASSERT_EQ(Names(history), (std::vector<std::wstring>{L"KL2", L"KL2", L"KL10", L"L1"}));
    notation::BeamSection second;
    history[1].GetSection(&second);
    EXPECT_EQ(second.width, 250);
    AddToNotationHistory(history, nullptr);
    EXPECT_EQ(history.size(), 4u);
}

TEST(NotationHistory, TheShortFormKeepsNameAndSectionAndDropsTheBars) {
    const std::wstring text = ShortNotationText(L"KL1(2) 300x600\r\nC8@100/200(2)\r\n2C25;3C22");
    EXPECT_EQ(text.rfind(L"KL1", 0), 0u);
    EXPECT_NE(text.find(L"300x600"), std::wstring::npos);
    EXPECT_EQ(text.find(L"C8"), std::wstring::npos);
    EXPECT_EQ(text.find(L"C25"), std::wstring::npos);
}

} // namespace
} // namespace korvath
