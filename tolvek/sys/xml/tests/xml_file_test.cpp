// Saving and loading element trees through real files: layout, GBK bytes, failures.
#include <gtest/gtest.h>

#include <string>

#include "platform/kernel/error.h"
#include "platform/kernel/file_fault.h"
#include "tolvek/sys/xml/tests/xml_test_support.h"
#include "tolvek/sys/xml/xml_node.h"

namespace {

class XmlFile : public ::testing::Test {
protected:
    // Runs even when a fatal assertion leaves a test early, so a fault set by one test cannot
    // spill into the next.
    void TearDown() override { PlatformSetFileFault(0, 0, 0); }
    xml_test::TempFolder folder_;
};

TEST_F(XmlFile, WrittenFileIsIndentedWithLineFeedsAndReadsBackEqual) {
    sys::XmlNode root(L"设置");
    root.SetAttribute(L"version", L"1");
    sys::XmlNode* table = root.AddChild(L"表");
    // Quotes, an ampersand and angle brackets would break the markup if written raw; the
    // comparison at the end shows that they survive the round trip.
    table->SetAttribute(L"名称", L"\"框架梁\" & <次梁>");
    sys::XmlNode* row = table->AddChild(L"行");
    row->SetAttributeDouble(L"OX", 1500.25, 20);
    row->AddChild(L"值")->SetText(L"HRB400 'Φ12@150' ");
    root.AddChild(L"备注")->SetText(L"a&b");

    const std::wstring path = folder_.WidePath(L"settings.xml");
    ASSERT_TRUE(root.SaveFile(path.c_str()));
    const std::string bytes = xml_test::ReadBytes(folder_.Path() / "settings.xml");
    EXPECT_EQ(bytes.find('\r'), std::string::npos);
    EXPECT_NE(bytes.back(), '\n'); // no line feed after the root

    // Line by line: the indent is two blanks per level, then the element.
    const std::string expectedIndents[] = {"<", "  <", "    <", "      <", "    </", "  </", "  <", "</"};
    std::size_t start = 0;
    for (const std::string& indent : expectedIndents) {
        ASSERT_NE(start, std::string::npos);
        const std::size_t end = bytes.find('\n', start);
        const std::string line =
            bytes.substr(start, end == std::string::npos ? std::string::npos : end - start);
        EXPECT_EQ(line.substr(0, indent.size()), indent) << line;
        // The prefix test alone would also accept a deeper indent when the entry is just blanks
        // and a bracket is misplaced; this one checks that the element's name or slash follows
        // directly.
        EXPECT_NE(line[indent.size()], ' ') << line;
        start = end == std::string::npos ? end : end + 1;
    }
    // The last line has no line feed, so start ends as npos exactly when the file has no lines
    // beyond the expected ones.
    EXPECT_EQ(start, std::string::npos);

    sys::XmlNode back;
    ASSERT_TRUE(sys::XmlNode::LoadFile(path.c_str(), &back));
    EXPECT_TRUE(back.Equals(&root));
}

TEST_F(XmlFile, ChineseNamesAndTextsAreGbkOnDisk) {
    sys::XmlNode root(L"梁设置");
    root.SetAttribute(L"名称", L"钢筋");
    root.SetText(L"值");
    const std::wstring path = folder_.WidePath(L"梁设置.xml");
    ASSERT_TRUE(root.SaveFile(path.c_str()));

    // 梁 C1BA 设 C9E8 置 D6C3 名 C3FB 称 B3C6 钢 B8D6 筋 BDEE 值 D6B5 (UTF-8 would start E6 A2 81).
    const std::string expected = "<\xC1\xBA\xC9\xE8\xD6\xC3 \xC3\xFB\xB3\xC6=\"\xB8\xD6\xBD\xEE\">\xD6\xB5"
                                 "</\xC1\xBA\xC9\xE8\xD6\xC3>";
    // The u8 literal makes the path independent of the narrow code page. The comparison covers the
    // whole file, so it also shows that no declaration or byte order mark is written.
    EXPECT_EQ(xml_test::ReadBytes(folder_.Path() / std::filesystem::path(u8"梁设置.xml")), expected);

    sys::XmlNode back;
    ASSERT_TRUE(sys::XmlNode::LoadFile(path.c_str(), &back));
    EXPECT_STREQ(back.Name(), L"梁设置");
    EXPECT_STREQ(back.GetAttribute(L"名称", L""), L"钢筋");
    EXPECT_STREQ(back.Text(), L"值");
}

TEST_F(XmlFile, HandWrittenGbkWithCarriageReturnsLoads) {
    xml_test::WriteBytes(folder_.Path() / "hand.xml",
                         "\r\n<\xC1\xBA a='1'>\r\n\t<b x=\"\xB8\xD6\"/>\r\n</\xC1\xBA>\r\ntrailing junk <");
    sys::XmlNode node;
    // The blank line before the root, the mix of quote styles, the tab and the unfinished text
    // after the root must all be accepted.
    ASSERT_TRUE(sys::XmlNode::LoadFile(folder_.WidePath(L"hand.xml").c_str(), &node));
    EXPECT_STREQ(node.Name(), L"梁");
    // The line breaks and the tab around the inner element do not count as children.
    ASSERT_EQ(node.ChildCount(), 1);
    // The file has a lower-case x; attribute names are found without regard to case.
    EXPECT_STREQ(node.Child(0)->GetAttribute(L"X", L""), L"钢");
}

TEST_F(XmlFile, MissingEmptyAndElementlessFiles) {
    // The node starts filled, so that the checks after the failed load prove it was cleared and
    // not merely left alone.
    sys::XmlNode node(L"stale");
    node.SetAttribute(L"a", L"1");
    EXPECT_FALSE(sys::XmlNode::LoadFile(folder_.WidePath(L"missing.xml").c_str(), &node));
    EXPECT_TRUE(node.IsEmpty());
    EXPECT_STREQ(node.Name(), L"");

    xml_test::WriteBytes(folder_.Path() / "empty.xml", "");
    EXPECT_FALSE(sys::XmlNode::LoadFile(folder_.WidePath(L"empty.xml").c_str(), &node));

    // A declaration first: the reader sees no element and the file loads as an empty node.
    xml_test::WriteBytes(folder_.Path() / "decl.xml",
                         "<?xml version=\"1.0\" encoding=\"GBK\"?>\n<a x=\"1\"/>");
    // Filled again for the same reason: this load reports success, and the empty node shows that
    // the old attribute is gone.
    node.SetAttribute(L"a", L"1");
    EXPECT_TRUE(sys::XmlNode::LoadFile(folder_.WidePath(L"decl.xml").c_str(), &node));
    EXPECT_TRUE(node.IsEmpty());

    EXPECT_FALSE(sys::XmlNode::LoadFile(folder_.WidePath(L"decl.xml").c_str(), nullptr));
    EXPECT_FALSE(sys::XmlNode::LoadFile(nullptr, &node));
}

// Saving does not check names, and the two kinds of bad name fail differently on reading: a $
// element loads as an empty node with a true result, while a $ attribute throws.
TEST_F(XmlFile, DollarNamesAreWrittenButDoNotReadBack) {
    sys::XmlNode element(L"$a");
    element.SetAttribute(L"x", L"1");
    const std::wstring first = folder_.WidePath(L"element.xml");
    ASSERT_TRUE(element.SaveFile(first.c_str()));
    EXPECT_EQ(xml_test::ReadBytes(folder_.Path() / "element.xml"), "<$a x=\"1\"/>");
    sys::XmlNode back;
    EXPECT_TRUE(sys::XmlNode::LoadFile(first.c_str(), &back));
    EXPECT_TRUE(back.IsEmpty());

    sys::XmlNode attribute(L"a");
    attribute.SetAttribute(L"$x", L"1");
    const std::wstring second = folder_.WidePath(L"attribute.xml");
    ASSERT_TRUE(attribute.SaveFile(second.c_str()));
    try {
        sys::XmlNode::LoadFile(second.c_str(), &back);
        // Reached when nothing was thrown; without it the test would pass silently in that case.
        ADD_FAILURE() << "a $ attribute read back";
    } catch (const char* e) {
        // The reader throws a plain C string, so the handler catches a const char* and compares
        // the text, not the address.
        EXPECT_STREQ(e, sys::kXmlError);
    }
}

TEST_F(XmlFile, FailedWriteIsReportedAndKeepsTheOldFile) {
    struct Case {
        DWORD ops;
        DWORD error;
        ULONGLONG budget;
    };
    const Case cases[] = {
        {PLATFORM_FAULT_WRITE, ERROR_DISK_FULL, 0},
        {PLATFORM_FAULT_WRITE, ERROR_DISK_FULL, 10}, // a short write
        {PLATFORM_FAULT_CREATE, ERROR_ACCESS_DENIED, 0},
        {PLATFORM_FAULT_FLUSH, ERROR_WRITE_FAULT, 0},
    };
    sys::XmlNode old(L"old");
    old.SetAttribute(L"v", L"1");
    const std::wstring path = folder_.WidePath(L"s.xml");
    ASSERT_TRUE(old.SaveFile(path.c_str()));
    const std::string oldBytes = xml_test::ReadBytes(folder_.Path() / "s.xml");

    sys::XmlNode fresh(L"new");
    // The long value makes the new file far larger than the ten bytes of the short write case, so
    // that write cannot complete, and its content differs plainly from the old file's.
    fresh.SetAttribute(L"v", std::wstring(1000, L'x').c_str());
    for (const auto& c : cases) {
        PlatformSetFileFault(c.ops, c.error, c.budget);
        EXPECT_FALSE(fresh.SaveFile(path.c_str())) << c.ops << " " << c.budget;
        // The fault is lifted before the file is read back, so that the check itself runs without
        // it.
        PlatformSetFileFault(0, 0, 0);
        // A failed save must leave the earlier file byte for byte as it was, whichever step
        // failed.
        EXPECT_EQ(xml_test::ReadBytes(folder_.Path() / "s.xml"), oldBytes) << c.ops << " " << c.budget;
    }
    // With no fault set the same path can be written again, so the failed attempts left nothing
    // behind that blocks a save.
    EXPECT_TRUE(fresh.SaveFile(path.c_str()));
    sys::XmlNode back;
    ASSERT_TRUE(sys::XmlNode::LoadFile(path.c_str(), &back));
    EXPECT_TRUE(back.Equals(&fresh));
}

} // namespace
