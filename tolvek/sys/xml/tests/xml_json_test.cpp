// The JSON-like text form of element trees: layout, the reader's mapping and its errors,
// and files.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/kernel/codepage.h"
#include "tolvek/sys/xml/tests/xml_test_support.h"
#include "tolvek/sys/xml/xml_json_text.h"
#include "tolvek/sys/xml/xml_node.h"

namespace {

// Checks the JSON-like form of element trees in both directions. Trees built by hand are written
// through Json, from depth 0 in the GBK code page, and compared as whole strings, so layout and
// quoting count to the last blank. Texts go through ParseJson, and ParseError turns a thrown C
// string into a value to compare. The form does not mirror the tree exactly: it holds no root
// name, and text-only children come back one level deeper, so several tests check the shape read
// back instead of plain equality.
std::string Json(const sys::XmlNode& node) {
    std::vector<char> out;
    node.WriteJson(out, 0, CP_GBK);
    return std::string(out.begin(), out.end());
}

// What the reader threw, "" when it did not throw.
std::string ParseError(sys::XmlNode& node, const wchar_t* text) {
    try {
        node.ParseJson(text);
    } catch (const char* e) {
        return e;
    }
    return "";
}

TEST(XmlJson, AnElementWithoutChildrenIsOneLineAndADollarNameIsWrittenBare) {
    sys::XmlNode node(L"Bar");
    node.SetAttribute(L"a", L"1");
    node.SetAttribute(L"b", L"2");
    EXPECT_EQ(Json(node), R"({"a":"1","b":"2"})");

    sys::XmlNode dollar(L"Bar");
    dollar.SetAttribute(L"a", L"1");
    dollar.SetAttribute(L"$b", L"2");
    // The dollar is dropped from the name and the value loses its quotes: $b with 2 becomes "b":2,
    // while a keeps "1".
    EXPECT_EQ(Json(dollar), R"({"a":"1","b":2})");
}

TEST(XmlJson, MembersOfAnElementWithChildrenGoOnIndentedLines) {
    sys::XmlNode root(L"Root");
    root.SetAttribute(L"Name", L"x");
    for (const wchar_t* v : {L"1", L"2", L"3"}) root.AddChild(L"P")->SetAttribute(L"a", v);
    // Members stand one blank in, and the objects of an array stand at that same indent, not
    // deeper. The closing bracket follows the last object on its line; the root's brace gets a
    // line of its own.
    EXPECT_EQ(Json(root), "{\n \"Name\":\"x\",\n \"P\":[\n {\"a\":\"1\"},\n {\"a\":\"2\"},\n {\"a\":\"3\"}]\n}");

    // One level deeper the indent grows by one blank.
    sys::XmlNode outer(L"Outer");
    outer.AddChild(L"Q")->AddChild(L"R")->SetAttribute(L"k", L"v");
    EXPECT_EQ(Json(outer), "{\n \"Q\":[\n {\n  \"R\":[\n  {\"k\":\"v\"}]\n }]\n}");
}

TEST(XmlJson, RunsOfSameNamedChildrenBecomeOneArrayEach) {
    sys::XmlNode root(L"Root");
    for (const wchar_t* n : {L"A", L"A", L"B", L"B"}) root.AddChild(n)->SetAttribute(L"v", n);
    const std::string text = Json(root);
    EXPECT_EQ(text, "{\n \"A\":[\n {\"v\":\"A\"},\n {\"v\":\"A\"}],\n \"B\":[\n {\"v\":\"B\"},\n {\"v\":\"B\"}]\n}");

    sys::XmlNode back;
    // Widening byte by byte is enough because this text is pure ASCII. Each object of an array
    // becomes a child of the root named after the array, so two arrays of two give four children
    // in written order.
    back.ParseJson(std::wstring(text.begin(), text.end()).c_str());
    ASSERT_EQ(back.ChildCount(), 4);
    EXPECT_STREQ(back.Child(1)->Name(), L"A");
    EXPECT_STREQ(back.Child(2)->Name(), L"B");
    EXPECT_STREQ(back.Child(3)->GetAttribute(L"v", L""), L"B");
}

TEST(XmlJson, EmptyChildrenWriteAnEmptyArrayThatTheReaderRejects) {
    sys::XmlNode root(L"Root");
    root.AddChild(L"x");
    EXPECT_EQ(Json(root), "{\n \"x\":[]\n}");
    sys::XmlNode back;
    // What the writer puts out for an empty child cannot be read back, so such a tree does not
    // survive a round trip.
    EXPECT_EQ(ParseError(back, L"{\n \"x\":[]\n}"), sys::kXmlError);
}

TEST(XmlJson, TextOnlyChildrenComeBackAsItemsAndDollarNamesWithoutTheDollar) {
    sys::XmlNode root(L"Root");
    root.AddChildWithText(L"$Num", L"12");
    root.AddChildWithText(L"$Num", L"7.5");
    root.AddChildWithText(L"Tag", L"甲");
    const std::string text = Json(root);
    EXPECT_EQ(text, "{\n \"Num\":[12,7.5],\n \"Tag\":[\"\xBC\xD7\"]\n}"); // 甲 in code page 936

    sys::XmlNode back;
    // The text is spelled out wide again, since widening the bytes above would turn the two bytes
    // of 甲 into two separate characters. Three children were written but two come back: an array
    // of plain values becomes one element holding an Item per value.
    back.ParseJson(L"{\n \"Num\":[12,7.5],\n \"Tag\":[\"甲\"]\n}");
    ASSERT_EQ(back.ChildCount(), 2);
    EXPECT_STREQ(back.Child(0)->Name(), L"Num");
    ASSERT_EQ(back.Child(0)->ChildCount(), 2);
    EXPECT_STREQ(back.Child(0)->Child(1)->Name(), L"Item");
    EXPECT_STREQ(back.Child(0)->Child(1)->Text(), L"7.5");
    EXPECT_STREQ(back.Child(1)->Child(0)->Text(), L"甲");
}

TEST(XmlJson, ReaderMapsNumbersTextsAndArrays) {
    sys::XmlNode node;
    const wchar_t text[] = L"  {\"x\":[1,2.5]} \n tail";
    const wchar_t* end = node.ParseJson(text);
    EXPECT_STREQ(end, L"tail");
    ASSERT_EQ(node.ChildCount(), 1);
    const sys::XmlNode* x = node.Child(0);
    EXPECT_STREQ(x->Name(), L"x");
    ASSERT_EQ(x->ChildCount(), 2);
    EXPECT_STREQ(x->Child(0)->Name(), L"Item");
    EXPECT_STREQ(x->Child(0)->Text(), L"1");
    EXPECT_STREQ(x->Child(1)->Text(), L"2.5");

    sys::XmlNode empty;
    empty.ParseJson(L"{}");
    EXPECT_TRUE(empty.IsEmpty());

    // Empty texts set nothing; an object array drops objects that hold nothing; an array of
    // empty texts leaves no element.
    sys::XmlNode sparse;
    sparse.ParseJson(L"{\"a\":\"\",\"b\":7,\"c\":[{},{\"k\":\"1\"}],\"d\":[\"\",\"\"]}");
    EXPECT_STREQ(sparse.GetAttribute(L"a", L"none"), L"none");
    EXPECT_STREQ(sparse.GetAttribute(L"b", L""), L"7");
    ASSERT_EQ(sparse.ChildCount(), 1);
    EXPECT_STREQ(sparse.Child(0)->Name(), L"c");
}

// Read with a reader of its children, the root gives away, in their order, the children the
// plain read keeps (objects of two arrays, an array of texts, a nested one), each as that read
// holds it, and keeps none of them; an object that holds nothing and an array of empty texts
// give nothing, and the root's attributes before and after the arrays stay with it.
TEST(XmlJson, ChildrenGivenToAReaderAreThoseThePlainReadKeeps) {
    const wchar_t text[] = L"{\"Name\":\"3层\",\"Pillars\":[{\"Number\":\"1\",\"Rebars\":[{\"Diam\":\"C20\"},"
                           L"{\"Diam\":\"C22\",\"Measure\":750}]},{},{\"Number\":\"2\"}],\"e\":[\"\",\"\"],"
                           L"\"t\":[\"甲\",\"\",\"乙\"],\"Beams\":[{\"Number\":\"L1\"}],\"After\":5} tail";
    sys::XmlNode whole;
    const wchar_t* wholeEnd = whole.ParseJson(text);
    // The four are the two Pillars that hold something, the t element and the one Beams object; {}
    // and e add nothing.
    ASSERT_EQ(whole.ChildCount(), 4);

    sys::XmlNode root(L"root");
    std::vector<std::string> given;
    const wchar_t* end = root.ParseJson(text, [&given](const sys::XmlNode& child) { given.push_back(Json(child)); });
    EXPECT_EQ(end, wholeEnd);
    EXPECT_STREQ(end, L"tail");
    ASSERT_EQ(given.size(), 4u);
    for (int i = 0; i < whole.ChildCount(); ++i)
        EXPECT_EQ(given[static_cast<std::size_t>(i)], Json(*whole.Child(i))) << i;
    EXPECT_EQ(root.ChildCount(), 0);
    EXPECT_STREQ(root.Name(), L"root");
    EXPECT_STREQ(root.GetAttribute(L"Name", L""), L"3层");
    EXPECT_STREQ(root.GetAttribute(L"After", L""), L"5");

    // Text that breaks off throws as the plain read does, after the children read before it.
    sys::XmlNode cut;
    int before = 0;
    std::string thrown;
    try {
        cut.ParseJson(L"{\"P\":[{\"a\":\"1\"},{\"a\":\"2\"},{\"a\":", [&before](const sys::XmlNode&) { ++before; });
    } catch (const char* e) {
        thrown = e;
    }
    // The plain read of the same cut text supplies the expected error, and whole may be
    // overwritten by now. The check that thrown is not empty rules out that both reads simply
    // succeeded.
    EXPECT_EQ(thrown, ParseError(whole, L"{\"P\":[{\"a\":\"1\"},{\"a\":\"2\"},{\"a\":"));
    EXPECT_FALSE(thrown.empty());
    EXPECT_EQ(before, 2);
}

TEST(XmlJson, MalformedTextIsASyntaxError) {
    struct Case {
        const wchar_t* text;
        const char* error;
    };
    // Besides broken brackets, this pins what the form leaves out: negative numbers, true, and
    // arrays that mix numbers and texts in either order. A text missing its closing quote has an
    // error of its own, so {"x":"ab gives kJsonUnterminated, while a closed text with just the
    // brace missing gives kXmlError.
    const Case cases[] = {
        {L"[]", sys::kXmlError},
        {L"{\"x\":[]}", sys::kXmlError},
        {L"{\"x\":-1}", sys::kXmlError},
        {L"{\"x\":true}", sys::kXmlError},
        {L"{\"x\":12.5.6}", sys::kXmlError},
        {L"{\"x\" 1}", sys::kXmlError},
        {L"{\"x\":[1,\"a\"]}", sys::kXmlError},
        {L"{\"x\":[\"a\",1]}", sys::kXmlError},
        {L"{\"x\":[1,2", sys::kXmlError},
        {L"{\"x\":[{\"a\":\"1\"},", sys::kXmlError},
        {L"{\"x\":\"1\"", sys::kXmlError},
        {L"", sys::kXmlError},
        {L"{\"x\":\"ab", sys::kJsonUnterminated},
        {L"{\"x", sys::kJsonUnterminated},
    };
    for (const Case& c : cases) {
        sys::XmlNode node;
        EXPECT_EQ(ParseError(node, c.text), c.error) << std::wstring(c.text).size();
    }
    sys::XmlNode partial;
    ParseError(partial, L"{\"x\":12.5.6}");
    // A failed read does not roll back: the number ends at its second dot, and 12.5 is already
    // stored when the leftover .6 raises the error.
    EXPECT_STREQ(partial.GetAttribute(L"x", L""), L"12.5");
}

TEST(XmlJson, DeepNestingIsRefusedNotFollowed) {
    std::wstring text;
    // Each round opens an object and an array, 200000 levels in all, and closes none. The text is
    // broken anyway; the point is that the error arrives as a throw and not as an exhausted stack.
    for (int i = 0; i < 100000; ++i) text += L"{\"a\":[";
    sys::XmlNode node;
    EXPECT_EQ(ParseError(node, text.c_str()), sys::kXmlError);
}

TEST(XmlJson, QuotesBackslashesAndUnderscoresInUserTextsRoundTrip) {
    sys::XmlNode root(L"Root");
    root.SetAttribute(L"Name", L"柱\"A\"_1\\");
    sys::XmlNode* pillar = root.AddChild(L"Pillars");
    pillar->SetAttribute(L"Number", L"KZ_\"2\"");
    pillar->AddChildWithText(L"Tag", L"a\"b_c");

    const std::string text = Json(root);
    sys::XmlNode back;
    back.ParseJson(std::wstring(text.begin(), text.end()).c_str()); // ASCII apart from 柱
    EXPECT_STREQ(back.Child(0)->GetAttribute(L"Number", L""), L"KZ_\"2\"");
    // The three steps are Pillars, Tag and Item: the text of Tag went out as an array of one value
    // and comes back inside an Item.
    EXPECT_STREQ(back.Child(0)->Child(0)->Child(0)->Text(), L"a\"b_c");

    // A backslash that escapes nothing is kept as it stands.
    sys::XmlNode plain;
    plain.ParseJson(L"{\"p\":\"C:\\dir\"}");
    EXPECT_STREQ(plain.GetAttribute(L"p", L""), L"C:\\dir");
}

// Gives each file test a temporary folder of its own, since gtest builds a new fixture object for
// every test.
class XmlJsonFile : public ::testing::Test {
protected:
    xml_test::TempFolder folder_;
};

TEST_F(XmlJsonFile, SavedTreeLoadsBackWithGbkBytesAndNoTrailingLineFeed) {
    sys::XmlNode root(L"Table");
    root.SetAttribute(L"Name", L"柱\"表\"_1");
    sys::XmlNode* p = root.AddChild(L"Pillars");
    p->SetAttribute(L"Number", L"1A");
    p->AddChild(L"Rebars")->SetAttribute(L"Diam", L"20");

    const std::wstring path = folder_.WidePath(L"sub/表.mt");
    ASSERT_TRUE(root.SaveJsonFile(path.c_str()));
    const std::string bytes = xml_test::ReadBytes(folder_.Path() / "sub" / u8"表.mt");
    EXPECT_NE(bytes.find("\xD6\xF9"), std::string::npos); // 柱 in code page 936
    EXPECT_EQ(bytes.back(), '}');

    // The name must match beforehand, because the file does not hold it and Equals compares names.
    // Old must be gone after the load, or the comparison would fail.
    sys::XmlNode back(L"Table");
    back.SetAttribute(L"Old", L"1");
    ASSERT_TRUE(sys::XmlNode::LoadJsonFile(path.c_str(), &back));
    EXPECT_TRUE(back.Equals(&root));
}

TEST_F(XmlJsonFile, MissingOrEmptyFilesAnswerFalseWithAnEmptiedNode) {
    sys::XmlNode node(L"T");
    node.SetAttribute(L"a", L"1");
    const std::wstring missing = folder_.WidePath(L"none.mt");
    EXPECT_FALSE(sys::XmlNode::LoadJsonFile(missing.c_str(), &node));
    EXPECT_TRUE(node.IsEmpty());
    xml_test::WriteBytes(folder_.Path() / "empty.mt", "");
    const std::wstring empty = folder_.WidePath(L"empty.mt");
    // An empty file answers false, whereas ParseJson throws on an empty text.
    EXPECT_FALSE(sys::XmlNode::LoadJsonFile(empty.c_str(), &node));
    EXPECT_FALSE(sys::XmlNode::LoadJsonFile(empty.c_str(), nullptr));
}

TEST_F(XmlJsonFile, ATruncatedFileThrowsAndAFailedSaveIsReported) {
    xml_test::WriteBytes(folder_.Path() / "cut.mt", "{\n \"Pillars\":[\n {\"Number\":\"1");
    const std::wstring cut = folder_.WidePath(L"cut.mt");
    sys::XmlNode node;
    // Unlike a missing file, a broken one does not answer false but throws a C string, so a caller
    // has to handle both ways of failing.
    EXPECT_THROW(sys::XmlNode::LoadJsonFile(cut.c_str(), &node), const char*);

    // A folder that is a file cannot be made, so the save fails and says so.
    xml_test::WriteBytes(folder_.Path() / "file", "x");
    sys::XmlNode root(L"T");
    root.SetAttribute(L"a", L"1");
    const std::wstring blocked = folder_.WidePath(L"file/t.mt");
    EXPECT_FALSE(root.SaveJsonFile(blocked.c_str()));
}

} // namespace
