// Hostile input: every truncation, bad entities and quotes, deep nesting, random damage.
// Each must end in the reader's own error or a clean result, never a crash.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tolvek/sys/xml/tests/xml_test_support.h"
#include "tolvek/sys/xml/xml_node.h"

namespace {

// Feeds damaged element texts to the reader, from memory through ParseOutcome and from files
// through LoadOutcome. Both sort a read into clean or error and fail the test when the thrown text
// is not the reader's own. One shared document, kDocument, is cut at successive lengths and
// damaged at random, while Nested builds texts of a chosen depth. Clean means that nothing was
// thrown, not that the node holds an element.
enum class Outcome { Clean, Error };

// Parses text; any thrown text other than the reader's own fails the test.
Outcome ParseOutcome(const std::wstring& text, sys::XmlNode& node) {
    try {
        node.Parse(text.c_str());
        return Outcome::Clean;
    } catch (const char* e) {
        EXPECT_STREQ(e, sys::kXmlError);
        return Outcome::Error;
    }
}

Outcome LoadOutcome(const std::wstring& path, sys::XmlNode& node) {
    try {
        sys::XmlNode::LoadFile(path.c_str(), &node);
        return Outcome::Clean;
    } catch (const char* e) {
        EXPECT_STREQ(e, sys::kXmlError);
        return Outcome::Error;
    }
}

// Holds both kinds of quotes, five entities, an element with attributes alone and one with text,
// with names and text outside ASCII. Nothing may follow the last closing tag: with a trailing
// blank, the longest cut would still be a complete document, and the truncation test expects an
// error there.
const wchar_t kDocument[] = L"<设置 version=\"1\" 名称='a&amp;b'>\n"
                            L"  <表 x=\"&lt;&gt;&quot;&apos;\">\n"
                            L"    <行 v=\"1\"/>\n"
                            L"    <值>钢筋 &amp; 混凝土</值>\n"
                            L"  </表>\n"
                            L"</设置>";

TEST(XmlMalformed, EveryTruncationIsAnErrorOrClean) {
    const std::wstring whole = kDocument;
    sys::XmlNode full;
    ASSERT_EQ(ParseOutcome(whole, full), Outcome::Clean);
    ASSERT_EQ(full.ChildCount(), 1);
    for (std::size_t n = 0; n < whole.size(); ++n) {
        sys::XmlNode node;
        // "<" alone starts no element; any longer cut leaves an element unfinished.
        const Outcome outcome = ParseOutcome(whole.substr(0, n), node);
        if (n > 1) {
            EXPECT_EQ(outcome, Outcome::Error) << n;
        }
    }
}

TEST(XmlMalformed, EveryTruncationOfTheGbkFile) {
    xml_test::TempFolder folder;
    sys::XmlNode tree;
    tree.Parse(kDocument);
    const std::wstring path = folder.WidePath(L"t.xml");
    ASSERT_TRUE(tree.SaveFile(path.c_str()));
    const std::string bytes = xml_test::ReadBytes(folder.Path() / "t.xml");
    ASSERT_GT(bytes.size(), 50u);
    // Cuts fall inside double-byte characters too. From the third byte on ("<" and the
    // whole first character of the name) every cut leaves an element unfinished.
    for (std::size_t n = 1; n < bytes.size(); ++n) {
        xml_test::WriteBytes(folder.Path() / "t.xml", bytes.substr(0, n));
        sys::XmlNode node;
        const Outcome outcome = LoadOutcome(path, node);
        if (n >= 3) {
            EXPECT_EQ(outcome, Outcome::Error) << n;
        }
    }
    xml_test::WriteBytes(folder.Path() / "t.xml", bytes);
    sys::XmlNode node;
    // The whole file goes back and must load clean, which shows that the errors came from the
    // cuts.
    ASSERT_EQ(LoadOutcome(path, node), Outcome::Clean);
    EXPECT_TRUE(node.Equals(&tree));
}

TEST(XmlMalformed, BadEntitiesQuotesAndTags) {
    // Some of these are legal XML that this reader refuses: a numeric character reference, and a
    // blank before the end of a closing tag. Others pin that an attribute name cannot start with a
    // digit and that a raw less-than sign may not stand in an attribute value.
    const wchar_t* cases[] = {
        L"<a>&foo;</a>",
        L"<a>&lt</a>",
        L"<a>&#60;</a>",
        L"<a x=\"&\"/>",
        L"<a>&</a>",
        L"<a>a&amp</a>",
        L"<a x=1/>",
        L"<a x=\"1/>",
        L"<a x='1\"/>",
        L"<a x/>",
        L"<a x=/>",
        L"<a 1=\"x\"/>",
        L"<a x=\"a<b\"/>",
        L"<a",
        L"<a ",
        L"<a/",
        L"<a>",
        L"<a><",
        L"<a></",
        L"<a></a",
        L"<a x=\"1\">t</a >",
        L"<a>\"t\"</ a>",
    };
    for (const wchar_t* text : cases) {
        sys::XmlNode node;
        EXPECT_EQ(ParseOutcome(text, node), Outcome::Error) << text;
    }
}

std::wstring Nested(std::size_t depth, const std::wstring& inner, bool closed) {
    std::wstring text;
    text.reserve(depth * 8 + inner.size());
    for (std::size_t i = 0; i < depth; ++i)
        text += L"<a>";
    text += inner;
    if (closed) {
        for (std::size_t i = 0; i < depth; ++i)
            text += L"</a>";
    }
    return text;
}

TEST(XmlMalformed, NestingIsBounded) {
    sys::XmlNode node;
    EXPECT_EQ(ParseOutcome(Nested(sys::XmlNode::kMaxDepth, L"t", true), node), Outcome::Clean);
    const sys::XmlNode* deepest = &node;
    // The root is level 1, so reaching the deepest element takes kMaxDepth - 1 steps. A text with
    // one level more is refused below.
    for (int level = 1; level < sys::XmlNode::kMaxDepth; ++level) {
        ASSERT_EQ(deepest->ChildCount(), 1) << level;
        deepest = deepest->Child(0);
    }
    EXPECT_STREQ(deepest->Text(), L"t");

    sys::XmlNode deeper;
    EXPECT_EQ(ParseOutcome(Nested(sys::XmlNode::kMaxDepth + 1, L"t", true), deeper), Outcome::Error);
    sys::XmlNode huge;
    EXPECT_EQ(ParseOutcome(Nested(100000, L"t", true), huge), Outcome::Error);
    sys::XmlNode unclosed;
    EXPECT_EQ(ParseOutcome(Nested(100000, L"", false), unclosed), Outcome::Error);

    xml_test::TempFolder folder;
    const std::wstring text = Nested(100000, L"t", true);
    xml_test::WriteBytes(folder.Path() / "deep.xml", std::string(text.begin(), text.end()));
    sys::XmlNode loaded;
    EXPECT_EQ(LoadOutcome(folder.WidePath(L"deep.xml"), loaded), Outcome::Error);
}

TEST(XmlMalformed, RandomDamageNeverCrashes) {
    const std::wstring whole = kDocument;
    const wchar_t alphabet[] = L"<>/=\"'&;a_1 \n$梁";
    // A fixed seed gives the same damage on every run, so a failure can be repeated.
    std::uint32_t state = 12345;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        // The low bits of such a generator modulo 2^32 repeat after a few steps; the shift drops
        // them before the small moduli below pick an edit.
        return state >> 8;
    };
    for (int round = 0; round < 3000; ++round) {
        std::wstring text = whole;
        const int edits = 1 + static_cast<int>(next() % 4);
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const std::size_t at = next() % text.size();
            // The - 1 keeps the terminating null out of the choice; a null put into the text would
            // end it early for Parse, which takes a C string.
            const wchar_t c = alphabet[next() % (sizeof alphabet / sizeof alphabet[0] - 1)];
            switch (next() % 3) {
            case 0:
                text[at] = c;
                break;
            case 1:
                text.insert(at, 1, c);
                break;
            default:
                text.erase(at, 1);
                break;
            }
        }
        sys::XmlNode node;
        // The result is dropped because some edits leave a valid document, such as a changed
        // letter in a text.
        ParseOutcome(text, node);
    }
}

} // namespace
