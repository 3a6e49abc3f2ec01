// Names, entity decoding and escaping of the XML dialect.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/kernel/codepage.h"
#include "tolvek/sys/xml/xml_char_class.h"
#include "tolvek/sys/xml/xml_text.h"

namespace {

// One row of the table: the input, the expected return value and what the output must hold
// afterwards. name is compared on refusals too, so a refused row expects an empty name.
struct ParseNameCase {
    std::wstring text;
    bool accepted;
    std::wstring name;
};

TEST(XmlParseName, AcceptsAndRefusesAsTheWriterDoes) {
    // Longer than the 256 characters the parser looks at, so the call succeeds with the first 256
    // letters.
    const std::wstring longName(300, L'a');
    // Leading blanks count towards the 256 characters: after 255 of them one character is left, so
    // "ab" gives "a".
    const ParseNameCase cases[] = {
        {L"abc", true, L"abc"},
        {L"  \t\r\nabc", true, L"abc"},
        {L"$abc", true, L"$abc"},
        {L"abc def", true, L"abc"}, // what follows a blank is ignored
        {L"a b!@#", true, L"a"},    // even when it would not be a name
        {L"_x9", true, L"_x9"},
        {L"梁设置", true, L"梁设置"},
        {L"Größe", true, L"Größe"},
        {L"1abc", false, L""},
        {L"$1a", false, L""},
        {L"a-b", false, L""},
        {L"a$", false, L""},
        {L"a.b c", false, L""},
        {L"", false, L""},
        {L"   ", false, L""},
        {L"$", false, L""},
        {longName, true, std::wstring(256, L'a')},    // looks no further than 256 characters
        {std::wstring(256, L' ') + L"a", false, L""}, // 256 blanks use up the look
        {std::wstring(255, L' ') + L"ab", true, L"a"},
    };
    for (const auto& c : cases) {
        // Preset so that a refusal which leaves the output untouched fails against the expected
        // empty name.
        std::wstring name = L"stale";
        EXPECT_EQ(sys::XmlParseName(c.text.c_str(), name), c.accepted) << c.text.size();
        EXPECT_EQ(name, c.name) << c.text.size();
    }
    // A null text is refused like an empty one, and it too must empty the output.
    std::wstring name = L"stale";
    EXPECT_FALSE(sys::XmlParseName(nullptr, name));
    EXPECT_TRUE(name.empty());
}

// "$a" yields no name here although XmlParseName accepts "$abc". Zero consumed means the returned
// pointer is the start itself; with "?xml" and "!--" the empty name is what tells
// XmlNode::ParseElement that no element begins there.
TEST(XmlReadName, ReaderIsNarrowerThanWriter) {
    struct Case {
        const wchar_t* text;
        const wchar_t* name;
        std::size_t consumed;
    };
    const Case cases[] = {
        {L"abc>", L"abc", 3}, {L"_a1 x", L"_a1", 3}, {L"名称=", L"名称", 2}, {L"$a", L"", 0},
        {L"1a", L"", 0},      {L"?xml", L"", 0},     {L"!--", L"", 0},       {L"", L"", 0},
    };
    for (const auto& c : cases) {
        std::wstring name;
        const wchar_t* end = sys::XmlReadName(c.text, name);
        EXPECT_EQ(name, c.name) << c.text;
        EXPECT_EQ(static_cast<std::size_t>(end - c.text), c.consumed) << c.text;
    }
}

TEST(XmlReadText, DecodesTheFiveEntitiesAndStops) {
    std::wstring out;
    // With 0 as the quote the text ends at "<", and the quotes decoded from entities are plain
    // content.
    const wchar_t* text = L"a&lt;b&gt;c&quot;d&apos;e&amp;f<rest";
    const wchar_t* end = sys::XmlReadText(text, 0, out);
    EXPECT_EQ(out, L"a<b>c\"d'e&f");
    EXPECT_EQ(*end, L'<');

    // The same text under both quotes: for the double quote the apostrophe is content and reading
    // stops at index 3, for the apostrophe it stops at index 1. The second result is "x" alone, so
    // each call replaces out.
    const wchar_t* quoted = L"x'y\"z";
    EXPECT_EQ(*sys::XmlReadText(quoted, L'"', out), L'"');
    EXPECT_EQ(out, L"x'y");
    EXPECT_EQ(*sys::XmlReadText(quoted, L'\'', out), L'\'');
    EXPECT_EQ(out, L"x");

    const wchar_t* cut = L"abc";
    // A missing closing quote is no error at this level; ParseElement finds it by comparing the
    // character at the returned position with the quote.
    EXPECT_EQ(sys::XmlReadText(cut, L'"', out), cut + 3); // stops at the end of the text
}

TEST(XmlReadText, OtherAmpersandSequencesThrow) {
    // Entity names are case-sensitive and need their semicolon, numeric references are refused,
    // and a lone "&" between blanks is an error as well.
    const wchar_t* bad[] = {L"&", L"&l", L"&lt", L"&LT;", L"&#60;", L"&#x3C;", L"&nbsp;", L"a & b", L"&amp"};
    for (const wchar_t* text : bad) {
        std::wstring out;
        // The error is thrown as a const char*, so it is caught by that type and compared by
        // content.
        try {
            sys::XmlReadText(text, 0, out);
            ADD_FAILURE() << "no error for " << text;
        } catch (const char* e) {
            EXPECT_STREQ(e, sys::kXmlError);
        }
    }
}

TEST(XmlEscape, MarkupAsEntitiesOthersInTheCodePage) {
    const std::wstring text = L"<>\"'&a\t梁€";
    // The "X" already in out must survive, which shows that XmlEscape appends.
    std::vector<char> out{'X'};
    sys::XmlEscape(text.data(), text.size(), out, CP_GBK);
    // 梁 is C1 BA in GBK, the euro sign is 80.
    const std::string expected = "X&lt;&gt;&quot;&apos;&amp;a\t\xC1\xBA\x80";
    EXPECT_EQ(std::string(out.begin(), out.end()), expected);

    out.clear();
    // Two units cover "<>" only; the double quote behind them must not appear.
    sys::XmlEscape(text.data(), 2, out, CP_UTF8); // only the given length
    EXPECT_EQ(std::string(out.begin(), out.end()), "&lt;&gt;");
}

TEST(XmlCharClass, LettersAndDigitsOfAnyScript) {
    // The last character lies above U+FFFF, so it fits one wchar_t only where that type has 32
    // bits.
    for (wchar_t c : {L'a', L'Z', L'ß', L'Ж', L'梁', L'あ', L'한', L'𠀀'})
        EXPECT_TRUE(sys::XmlIsLetter(c)) << static_cast<unsigned>(c);
    // The fullwidth one is a digit, not a letter, and comes back in the next list; the last value
    // is no character at all.
    for (wchar_t c : {L'0', L'_', L'$', L' ', L'-', L'，', L'。', L'１', static_cast<wchar_t>(-1)})
        EXPECT_FALSE(sys::XmlIsLetter(c)) << static_cast<unsigned>(c);
    for (wchar_t c : {L'0', L'9', L'١', L'１'})
        EXPECT_TRUE(sys::XmlIsDigit(c)) << static_cast<unsigned>(c);
    // The ideograph for one is a letter, the superscript two is not a decimal digit, and "/" comes
    // directly before "0".
    for (wchar_t c : {L'a', L'一', L'²', L'/'})
        EXPECT_FALSE(sys::XmlIsDigit(c)) << static_cast<unsigned>(c);
}

} // namespace
