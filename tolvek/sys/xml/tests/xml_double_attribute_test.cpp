// Numbers read from attributes: the default only for a missing attribute, the parse function
// when given, else the C library's reading of the text.
#include <gtest/gtest.h>

#include "tolvek/sys/xml/xml_node.h"

namespace {

double Doubled(const wchar_t* text) {
    return 2 * std::wcstod(text, nullptr);
}

TEST(XmlDoubleAttributeTest, ReadsPresentAttributesAndDefaultsMissingOnes) {
    sys::XmlNode node;
    node.Parse(L"<Sheet OX=\"1250.5\" OY='-3e2' Bad=\"abc\" Part=\"12mm\" Space=\" 7\"/>");
    struct Case {
        const wchar_t* name;
        double (*parse)(const wchar_t*);
        double expected;
    };
    const Case cases[] = {
        {L"OX", nullptr, 1250.5},
        {L"oy", nullptr, -300.0}, // names without regard to case
        {L"Bad", nullptr, 0.0},   // no number: 0, not the default
        {L"Part", nullptr, 12.0}, // the number at the start of the text
        {L"Space", nullptr, 7.0},
        {L"OX", &Doubled, 2501.0},
        {L"Missing", nullptr, 99.0},
        {L"Missing", &Doubled, 99.0}, // missing gives the default even with a parse function
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(node.GetDoubleAttribute(c.name, 99.0, c.parse), c.expected) << &c - cases;
    }
}

} // namespace
