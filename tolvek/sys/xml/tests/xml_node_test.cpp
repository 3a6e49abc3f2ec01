// The element tree in memory: names, attributes, children, text, writing and reading.
#include <gtest/gtest.h>

#include <cwchar>

#include <climits>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "platform/kernel/codepage.h"
#include "tolvek/sys/xml/xml_node.h"

namespace {

// Pins the element tree in memory: how names are cut and checked, how attributes and children are
// stored and found, what the writer puts out and what the reader takes. Serialized renders a node
// from depth 0 into one string, UTF-8 by default, so a single comparison covers names, order,
// escaping and layout. ParseError turns a thrown C string into a value to compare. The tests build
// their own nodes and share no state.
std::string Serialized(const sys::XmlNode& node, UINT codePage = CP_UTF8) {
    std::vector<char> out;
    node.Serialize(out, 0, codePage);
    return std::string(out.begin(), out.end());
}

// Parses text and reports the thrown text, or "" when none was thrown.
std::string ParseError(sys::XmlNode& node, const std::wstring& text) {
    try {
        node.Parse(text.c_str());
    } catch (const char* e) {
        return e;
    }
    return "";
}

TEST(XmlNode, NameGoesThroughTheNameRule) {
    // Blanks in front are skipped and the name ends at the next blank. A name that breaks the rule
    // is not cut short but becomes empty: a-b gives "", not a, and still replaces the name the
    // node had.
    EXPECT_STREQ(sys::XmlNode(L"  梁设置 rest").Name(), L"梁设置");
    EXPECT_STREQ(sys::XmlNode(L"1x").Name(), L"");
    EXPECT_STREQ(sys::XmlNode(nullptr).Name(), L"");
    sys::XmlNode node(L"Beam");
    EXPECT_TRUE(node.NameIs(L"Beam", false));
    EXPECT_FALSE(node.NameIs(L"BEAM", false));
    EXPECT_TRUE(node.NameIs(L"BEAM", true));
    EXPECT_FALSE(node.NameIs(L"Bea", true));
    EXPECT_FALSE(node.NameIs(nullptr, true));
    node.SetName(L"a-b");
    EXPECT_STREQ(node.Name(), L"");
}

TEST(XmlNode, SetAttributeReplacesRemovesAndIgnores) {
    sys::XmlNode node(L"n");
    node.SetAttribute(L"Width", L"1");
    node.SetAttribute(L"width", L"2"); // exact names: both stay
    node.SetAttribute(L"1bad", L"x");
    node.SetAttribute(nullptr, L"x");
    node.SetAttribute(L"empty", L"");
    node.SetAttribute(L"null", nullptr);
    node.SetAttribute(L" Width tail", L"3");
    // Setting matches names exactly and in place: " Width tail" is cut to Width and replaces 1 by
    // 3 without changing the order. Bad or null names, and empty values for absent attributes, add
    // nothing.
    EXPECT_EQ(Serialized(node), "<n Width=\"3\" width=\"2\"/>");

    // Lookups ignore case and find the first.
    EXPECT_STREQ(node.GetAttribute(L"WIDTH", L"-"), L"3");
    // The exact name width is there with 2, yet the lookup stops at Width, which comes first and
    // differs only in case.
    EXPECT_STREQ(node.GetAttribute(L"width", L"-"), L"3");
    EXPECT_STREQ(node.GetAttribute(L"height", L"-"), L"-");
    EXPECT_EQ(node.GetAttribute(L"height", nullptr), nullptr);

    // An empty value removes the attribute, as null does below, and the lookup then reaches width.
    // A node without attributes, children and text counts as empty even if it was given a name.
    node.SetAttribute(L"Width", L"");
    EXPECT_STREQ(node.GetAttribute(L"WIDTH", L"-"), L"2");
    node.SetAttribute(L"width", nullptr);
    EXPECT_TRUE(node.IsEmpty());
}

// A lookup folds case unit for unit as lstrcmpiW does: ASCII letters, letters of other scripts,
// and units that fold onto ASCII ones (the Kelvin sign onto "k"); names of other lengths, or
// that differ by more than case, never match.
TEST(XmlNode, LookupsFoldCaseAsTheSystemCompareDoes) {
    sys::XmlNode node(L"n");
    node.SetAttribute(L"k", L"kelvin");
    node.SetAttribute(L"Äpfel", L"apples");
    node.SetAttribute(L"ΣΙΓΜΑ", L"sigma");
    node.SetAttribute(L"Ab", L"short");
    node.SetAttribute(L"Abc", L"long");
    node.SetAttribute(L"长度", L"length");
    const struct {
        const wchar_t* name;
        const wchar_t* value;
    } cases[] = {
        {L"K", L"kelvin"},       {L"\u212A", L"kelvin"}, {L"äPFEL", L"apples"}, {L"σιγμα", L"sigma"},
        {L"AB", L"short"},       {L"aBC", L"long"},       {L"ABCD", L"-"},       {L"A", L"-"},
        {L"长度", L"length"},    {L"长", L"-"},           {L"Apfel", L"-"},      {L"", L"-"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(node.GetAttribute(c.name, L"-"), c.value) << static_cast<int>(c.name[0]);
        wchar_t buffer[16] = L"untouched";
        const int n = node.GetAttributeText(c.name, buffer, 16);
        // A missing name answers 0, and the buffer then holds no result, so it is looked at just
        // when n is not 0. The "-" in the table stands for missing and counts as length 0.
        EXPECT_STREQ(n != 0 ? buffer : L"-", c.value);
        EXPECT_EQ(n, static_cast<int>(std::wcslen(c.value == std::wstring(L"-") ? L"" : c.value)));
    }
}

TEST(XmlNode, GetAttributeTextIsCutToTheBuffer) {
    sys::XmlNode node(L"n");
    node.SetAttribute(L"Long", std::wstring(10000, L'长').c_str());
    node.SetAttribute(L"Short", L"ab");

    std::vector<wchar_t> buffer(300, L'#');
    // The answer is the full length, 10000, not the number of characters copied. Of the 256
    // places, 255 take text and one the terminator, and those behind stay as they were.
    EXPECT_EQ(node.GetAttributeText(L"LONG", buffer.data(), 256), 10000);
    EXPECT_EQ(std::wstring(buffer.data()), std::wstring(255, L'长'));
    for (std::size_t i = 256; i < buffer.size(); ++i)
        ASSERT_EQ(buffer[i], L'#') << i;

    EXPECT_EQ(node.GetAttributeText(L"short", buffer.data(), 256), 2);
    EXPECT_STREQ(buffer.data(), L"ab");
    EXPECT_EQ(node.GetAttributeText(L"short", nullptr, 0), 2);

    buffer.assign(4, L'#');
    // A missing attribute writes no terminator either, so a caller must look at the answer before
    // reading the buffer. A size of 0 writes nothing and a size of 1 just the terminator, while
    // the answer for short stays 2.
    EXPECT_EQ(node.GetAttributeText(L"missing", buffer.data(), 4), 0);
    EXPECT_EQ(buffer[0], L'#'); // untouched
    EXPECT_EQ(node.GetAttributeText(L"short", buffer.data(), 0), 2);
    EXPECT_EQ(buffer[0], L'#');
    EXPECT_EQ(node.GetAttributeText(L"short", buffer.data(), 1), 2);
    EXPECT_EQ(buffer[0], L'\0');
}

TEST(XmlNode, SetAttributeDoubleWritesGcvtText) {
    struct Case {
        double value;
        int digits;
        const wchar_t* text;
    };
    // Whole numbers keep a zero after the point, as in 3.0, but 1e20 gets none before its
    // exponent, which has three digits. Small values switch to exponent form too: 0.1234 stays
    // plain, 0.001234 does not. A negative digit count can act like its positive one, as -5 and 5
    // show for 2.5.
    const Case cases[] = {
        {2.5, 5, L"2.5"},
        {3.0, 5, L"3.0"},
        {0.0, 5, L"0.0"},
        {-1.25, 5, L"-1.25"},
        {2.5, -5, L"2.5"},
        {7.0, 0, L"7.0"},
        {1234.0, 2, L"1.23e+003"},
        {1e20, 5, L"1.e+020"},
        {0.001234, 5, L"1.234e-003"},
        {0.1234, 5, L"0.1234"},
        {123456.0, 20, L"123456.0"},
        {-0.5, 20, L"-0.5"},
    };
    for (const auto& c : cases) {
        sys::XmlNode node(L"n");
        node.SetAttributeDouble(L"v", c.value, c.digits);
        EXPECT_STREQ(node.GetAttribute(L"v", L"(none)"), c.text) << c.value << " " << c.digits;
    }

    // A value that cannot be written leaves the attribute as it was.
    sys::XmlNode node(L"n");
    node.SetAttribute(L"v", L"old");
    node.SetAttributeDouble(L"v", std::numeric_limits<double>::quiet_NaN(), 5);
    node.SetAttributeDouble(L"v", std::numeric_limits<double>::infinity(), 5);
    node.SetAttributeDouble(L"v", 2.5, 300);
    node.SetAttributeDouble(L"v", 2.5, INT_MIN);
    EXPECT_STREQ(node.GetAttribute(L"v", L""), L"old");
}

TEST(XmlNode, ChildrenTextAndEmptiness) {
    sys::XmlNode node(L"n");
    EXPECT_TRUE(node.IsEmpty());
    node.SetText(L"t");
    EXPECT_FALSE(node.IsEmpty());
    sys::XmlNode* child = node.AddChild(L"c");
    EXPECT_STREQ(node.Text(), L""); // adding a child empties the text
    // Text and children exclude each other: once there is a child, setting text has no effect.
    node.SetText(L"ignored");
    EXPECT_STREQ(node.Text(), L"");
    EXPECT_EQ(node.ChildCount(), 1);
    EXPECT_EQ(node.Child(0), child);
    EXPECT_EQ(node.Child(1), nullptr);
    EXPECT_EQ(node.Child(-1), nullptr);
    child->SetText(L"x");
    child->SetText(nullptr);
    EXPECT_STREQ(child->Text(), L"");
    node.Clear();
    EXPECT_TRUE(node.IsEmpty());
    EXPECT_STREQ(node.Name(), L"");
    EXPECT_EQ(node.ChildCount(), 0);
}

TEST(XmlNode, WriterLayoutAndDroppedNodes) {
    sys::XmlNode root(L"root");
    root.SetAttribute(L"a", L"1<2");
    root.AddChild(L"child")->SetText(L"x<y & \"z\"  ");
    sys::XmlNode* group = root.AddChild(L"g");
    group->AddChild(L"h")->SetAttribute(L"v", L"'");
    group->AddChild(L"dropped");
    root.AddChild(L"alsoDropped");
    // A name with a dollar is accepted here and written as it stands, while Parse reads no element
    // from a text that begins with such a tag.
    root.AddChild(L"$odd")->SetText(L"1");
    EXPECT_EQ(Serialized(root), "<root a=\"1&lt;2\">\n"
                                "  <child>x&lt;y &amp; &quot;z&quot;  </child>\n"
                                "  <g>\n"
                                "    <h v=\"&apos;\"/>\n"
                                "  </g>\n"
                                "  <$odd>1</$odd>\n"
                                "</root>");

    // A node with only a name writes nothing, and neither does a nameless one.
    EXPECT_EQ(Serialized(sys::XmlNode(L"only")), "");
    sys::XmlNode nameless;
    nameless.SetText(L"t");
    EXPECT_EQ(Serialized(nameless), "");

    // Written into a vector that holds bytes already: a line feed first, then the indent.
    std::vector<char> out{'x'};
    sys::XmlNode leaf(L"leaf");
    leaf.SetText(L"梁");
    leaf.Serialize(out, 2, CP_GBK);
    EXPECT_EQ(std::string(out.begin(), out.end()), "x\n    <leaf>\xC1\xBA</leaf>");
}

TEST(XmlNode, ParseReadsWhatTheWriterWrites) {
    sys::XmlNode root(L"设置");
    root.SetAttribute(L"version", L"1");
    sys::XmlNode* table = root.AddChild(L"表");
    table->SetAttribute(L"名称", L"a<b>\"c\"'d'&e");
    table->AddChild(L"R")->SetText(L"text with & and < and >  ");
    table->AddChild(L"R")->SetAttributeDouble(L"x", 3.0, 5);
    std::vector<char> bytes;
    root.Serialize(bytes, 0, CP_UTF8);
    const std::string utf8(bytes.begin(), bytes.end());
    // UTF-8 needs at least one byte per UTF-16 unit, so the byte count is room enough; the spare
    // place keeps the size above 0. The length is passed explicitly, so n counts no terminator.
    std::wstring wide(utf8.size() + 1, L'\0');
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                                      static_cast<int>(wide.size()));
    ASSERT_GT(n, 0);
    wide.resize(static_cast<std::size_t>(n));

    sys::XmlNode back;
    back.Parse(wide.c_str());
    EXPECT_TRUE(back.Equals(&root));
    EXPECT_TRUE(root.Equals(&back));
    EXPECT_STREQ(back.Child(0)->Child(0)->Text(), L"text with & and < and >  ");
}

TEST(XmlNode, ParseEdgeCases) {
    struct Case {
        const wchar_t* text;
        const char* error;         // "" when none
        const wchar_t* serialized; // the node read, written back (ASCII only)
        const wchar_t* rest;       // the text after the returned position; null when it threw
    };
    // Rules to read off the table: an empty attribute value is dropped, and a repeated attribute
    // keeps the last value. Blanks after a closing tag are consumed, but not after a self-closed
    // element. Text loses its leading blanks and keeps the trailing ones. A text that starts no
    // element, such as a declaration or a comment, is no error: nothing is read, and the position
    // stays at its first character that is not blank.
    const Case cases[] = {
        {L"<a x=\"\" y='1'/>", "", L"<a y=\"1\"/>", L""},
        {L"<a x=\"1\" x=\"2\"/>", "", L"<a x=\"2\"/>", L""},
        {L"<a  x = '1' >t</a>  rest", "", L"<a x=\"1\">t</a>", L"rest"},
        {L"<a x=\"1\"/>  rest", "", L"<a x=\"1\"/>", L"  rest"},
        {L"<a>  hi  </a>", "", L"<a>hi  </a>", L""},
        {L"<r>\n  <c x=\"1\"/>\n  <e/>\n</r>", "", L"<r>\n  <c x=\"1\"/>\n</r>", L""},
        {L"<r><e/><c x=\"1\"/></r>", "错误", L"", nullptr},
        {L"<?xml version=\"1.0\"?><a x=\"1\"/>", "", L"", L"<?xml version=\"1.0\"?><a x=\"1\"/>"},
        {L"<!-- c --><a x=\"1\"/>", "", L"", L"<!-- c --><a x=\"1\"/>"},
        {L"  plain", "", L"", L"plain"},
        {L"", "", L"", L""},
        {L"<$a x=\"1\"/>", "", L"", L"<$a x=\"1\"/>"},
        {L"<a $b=\"1\"/>", "错误", L"", nullptr},
        {L"<a>t</A>", "错误", L"", nullptr},
        {L"<Beam>t</beam>", "错误", L"", nullptr},
        {L"<a>t</b>", "错误", L"", nullptr},
        {L"<a>t</a", "错误", L"", nullptr},
        {L"<a><b x=\"1\"/>tail</a>", "错误", L"", nullptr},
    };
    for (const auto& c : cases) {
        sys::XmlNode node;
        const wchar_t* end = nullptr;
        std::string error;
        try {
            end = node.Parse(c.text);
        } catch (const char* e) {
            error = e;
        }
        EXPECT_EQ(error, c.error) << c.text;
        if (!error.empty()) continue;
        ASSERT_NE(c.rest, nullptr) << c.text;
        EXPECT_STREQ(end, c.rest) << c.text;
        const std::string written = Serialized(node);
        EXPECT_EQ(std::wstring(written.begin(), written.end()), c.serialized) << c.text;
    }
}

TEST(XmlNode, ErrorKeepsWhatWasReadBefore) {
    sys::XmlNode node;
    EXPECT_EQ(ParseError(node, L"<r a=\"1\"><c x=\"1\"/><d y=\"2\"><e>&bad;</e></d></r>"), sys::kXmlError);
    EXPECT_STREQ(node.Name(), L"r");
    EXPECT_STREQ(node.GetAttribute(L"a", L""), L"1");
    // c was complete before the error, so it stays; d was still being read when its inner e
    // failed, and is not kept.
    ASSERT_EQ(node.ChildCount(), 1);
    EXPECT_STREQ(node.Child(0)->Name(), L"c");
}

TEST(XmlNode, EqualsComparesEverythingInOrder) {
    auto make = [](sys::XmlNode& n) {
        n.SetName(L"r");
        n.SetAttribute(L"a", L"1");
        n.SetAttribute(L"b", L"2");
        n.AddChild(L"c")->SetText(L"t");
    };
    sys::XmlNode a, b;
    make(a);
    make(b);
    EXPECT_TRUE(a.Equals(&b));
    EXPECT_TRUE(a.Equals(&a));
    EXPECT_FALSE(a.Equals(nullptr));

    b.Child(0)->SetText(L"T");
    EXPECT_FALSE(a.Equals(&b));
    b.Child(0)->SetText(L"t");
    b.SetAttribute(L"a", L"");
    // Removing a and setting it again puts it behind b, and order counts.
    b.SetAttribute(L"a", L"1"); // same attributes, other order
    EXPECT_FALSE(a.Equals(&b));

    sys::XmlNode c;
    make(c);
    // d holds nothing and would be dropped by the writer, yet it counts here: two trees can write
    // the same text and still be unequal.
    c.AddChild(L"d");
    EXPECT_FALSE(a.Equals(&c));
    sys::XmlNode d;
    make(d);
    d.SetName(L"R");
    EXPECT_FALSE(a.Equals(&d));
}

} // namespace
