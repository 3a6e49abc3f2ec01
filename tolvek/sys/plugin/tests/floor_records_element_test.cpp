// The floor records element of the modules' settings files: which elements a reading visits
// and what a writing puts down for each record.
#include <gtest/gtest.h>

#include <cstdint>
#include <cwchar>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tolvek/sys/plugin/floor_records_element.h"
#include "tolvek/sys/xml/xml_node.h"

namespace {

using sys::XmlNode;

std::uint64_t DecimalId(const XmlNode& floor) {
    const wchar_t* text = floor.GetAttribute(L"ID", nullptr);
    return text != nullptr ? std::wcstoull(text, nullptr, 10) : 0;
}

// Floors 7 and 9 exist (named "7层" and "9层"); any other id is a floor that has gone.
bool TwoFloors(std::uint64_t id, std::wstring* name, int*, int*) {
    if (id != 7 && id != 9) return false;
    *name = std::to_wstring(id) + L"层";
    return true;
}

TEST(FloorRecordsElement, ReadingVisitsFloorsWithAnIdInEveryRecordsElement) {
    XmlNode root(L"设置");
    XmlNode* first = root.AddChild(L"楼层设置");
    first->AddChild(L"Floor")->SetAttribute(L"ID", L"7");
    first->AddChild(L"Floor")->SetAttribute(L"ID", L"0"); // no floor has id 0
    first->AddChild(L"Floor")->SetAttribute(L"Name", L"无ID");
    first->AddChild(L"Other")->SetAttribute(L"ID", L"8");
    root.AddChild(L"工程设置")->AddChild(L"Floor")->SetAttribute(L"ID", L"5"); // not a records element
    root.AddChild(L"楼层设置")->AddChild(L"floor")->SetAttribute(L"ID", L"9"); // names in any case

    std::vector<std::uint64_t> seen;
    sys::ReadFloorRecordElements(root, &DecimalId, [&seen](std::uint64_t id, const XmlNode& floor) {
        EXPECT_EQ(DecimalId(floor), id);
        seen.push_back(id);
    });
    EXPECT_EQ(seen, (std::vector<std::uint64_t>{7, 9}));
}

TEST(FloorRecordsElement, WritingKeepsTheFloorsThatExistWithTheirNameAndId) {
    const std::map<std::uint64_t, int> records = {{3, 30}, {7, 70}, {9, 90}};
    XmlNode root(L"设置");
    sys::WriteFloorRecordElements(root, records, &TwoFloors, [](int value, XmlNode& floor) {
        floor.SetAttributeF(L"值", L"%d", value);
    });
    ASSERT_EQ(root.ChildCount(), 1);
    const XmlNode& floors = *root.Child(0);
    EXPECT_TRUE(floors.NameIs(L"楼层设置", false));
    ASSERT_EQ(floors.ChildCount(), 2) << "floor 3 has gone";
    const std::pair<const wchar_t*, const wchar_t*> expected[] = {{L"7层", L"70"}, {L"9层", L"90"}};
    for (int i = 0; i < 2; ++i) {
        const XmlNode& floor = *floors.Child(i);
        EXPECT_TRUE(floor.NameIs(L"Floor", false));
        EXPECT_STREQ(floor.GetAttribute(L"Name", L""), expected[i].first);
        EXPECT_STREQ(floor.GetAttribute(L"值", L""), expected[i].second);
    }
    EXPECT_STREQ(floors.Child(1)->GetAttribute(L"ID", L""), L"9");

    XmlNode empty(L"设置");
    sys::WriteFloorRecordElements(empty, std::map<std::uint64_t, int>{}, &TwoFloors, [](int, XmlNode&) {});
    EXPECT_EQ(empty.ChildCount(), 1) << "the element stands even without records";
}

} // namespace
