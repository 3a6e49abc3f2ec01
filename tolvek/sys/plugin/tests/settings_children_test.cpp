// The child walk of the settings readers: which children reach which reader, and in what order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tolvek/sys/plugin/settings_children.h"
#include "tolvek/sys/xml/xml_node.h"

namespace {

using sys::XmlNode;

// "<reader>:<the child's N attribute>" for each call, in the order of the calls.
using ChildReads = std::vector<std::wstring>;

std::function<void(const XmlNode&)> RecordChildReads(ChildReads& calls, const wchar_t* reader) {
    return [&calls, reader](const XmlNode& child) {
        calls.push_back(std::wstring(reader) + L":" + child.GetAttribute(L"N", L"?"));
    };
}

void AddNumberedChild(XmlNode& parent, const wchar_t* name, const wchar_t* n) {
    parent.AddChild(name)->SetAttribute(L"N", n);
}

TEST(SettingsChildren, EachChildGoesToTheFirstReaderOfItsNameInTheFilesOrder) {
    XmlNode root(L"设置");
    AddNumberedChild(root, L"面筋", L"1");
    AddNumberedChild(root, L"未知", L"2"); // no reader knows it
    AddNumberedChild(root, L"底筋", L"3");
    AddNumberedChild(root, L"Page", L"4");
    AddNumberedChild(root, L"面筋", L"5"); // a second one is read again, after the others
    AddNumberedChild(root, L"PAGE", L"6"); // names in any case

    ChildReads calls;
    sys::ReadSettingsChildren(root, {{L"面筋", RecordChildReads(calls, L"top")},
                                     {L"底筋", RecordChildReads(calls, L"bottom")},
                                     {L"page", RecordChildReads(calls, L"page")},
                                     {L"面筋", RecordChildReads(calls, L"shadowed")}});
    EXPECT_EQ(calls, (ChildReads{L"top:1", L"bottom:3", L"page:4", L"top:5", L"page:6"}));
}

TEST(SettingsChildren, OneKindOfChildWithTheNamesCaseIgnoredOrExact) {
    XmlNode root(L"设置");
    AddNumberedChild(root, L"Project", L"1");
    AddNumberedChild(root, L"Other", L"2");
    AddNumberedChild(root, L"project", L"3");

    ChildReads anyCase;
    sys::ReadSettingsChildren(root, L"PROJECT", RecordChildReads(anyCase, L"p"));
    EXPECT_EQ(anyCase, (ChildReads{L"p:1", L"p:3"}));

    ChildReads exact;
    sys::ReadSettingsChildren(root, L"Project", RecordChildReads(exact, L"p"), false);
    EXPECT_EQ(exact, (ChildReads{L"p:1"}));
}

TEST(SettingsChildren, AMissingChildCallsNoReader) {
    XmlNode empty(L"设置");
    XmlNode other(L"设置");
    AddNumberedChild(other, L"盖筋", L"1");
    other.AddChild(L"x")->AddChild(L"面筋"); // a grandchild is not a child

    for (const XmlNode* root : {&empty, &other}) {
        ChildReads calls;
        sys::ReadSettingsChildren(*root, {{L"面筋", RecordChildReads(calls, L"top")}});
        sys::ReadSettingsChildren(*root, L"面筋", RecordChildReads(calls, L"top"));
        EXPECT_TRUE(calls.empty());
    }
}

TEST(SettingsChildren, ADeepFileIsWalkedOnlyAtItsFirstLevelAndAWideOneWhole) {
    // The deepest file the reader takes: the root, 254 levels of <a> and one <b> at the bottom,
    // each <a> also being what the walk asks for.
    const int nested = XmlNode::kMaxDepth - 2;
    std::wstring text = L"<设置>";
    for (int i = 0; i < nested; ++i)
        text += L"<a N=\"" + std::to_wstring(i) + L"\">";
    text += L"<b/>";
    for (int i = 0; i < nested; ++i)
        text += L"</a>";
    text += L"</设置>";
    XmlNode deep;
    deep.Parse(text.c_str());
    ChildReads calls;
    sys::ReadSettingsChildren(deep, L"a", RecordChildReads(calls, L"a"));
    EXPECT_EQ(calls, (ChildReads{L"a:0"}));

    // 100 000 children, every third of them known: 33 334 calls (0, 3, ..., 99 999), in order.
    XmlNode wide(L"设置");
    for (int i = 0; i < 100000; ++i)
        AddNumberedChild(wide, i % 3 == 0 ? L"a" : L"b", std::to_wstring(i).c_str());
    calls.clear();
    sys::ReadSettingsChildren(wide, {{L"a", RecordChildReads(calls, L"a")}});
    ASSERT_EQ(calls.size(), 33334u);
    EXPECT_EQ(calls.front(), L"a:0");
    EXPECT_EQ(calls[1], L"a:3");
    EXPECT_EQ(calls.back(), L"a:99999");
}

} // namespace
