/*
 * Checks that DocumentRuleHost passes its questions to the open document, and answers 0 or false
 * while none is open. The first group of calls has to run before the HostFixture is constructed,
 * because the fixture supplies the document. Floor names are then looked up by id among the
 * objects of the fixture's database.
 */
#include "plugins/korvath/rules/document_rule_host.h"

#include <cstring>
#include <gtest/gtest.h>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "tolvek/sys/entity/class_descriptor.h"

namespace korvath {
namespace {

// A stored object of the host's floor class that answers its name (property 1).
class NamedFloor final : public sys::HandledObject {
public:
    static const sys::ClassDescriptor kDesc;
    std::wstring name;

    const sys::ClassDescriptor* GetClassDesc() const override { return &kDesc; }
    bool GetProperty(int key, void* out) const override
    {
        if (key != 1) return false;
        // The caller's buffer must hold the name and its terminator: 二层 takes three wide
        // characters.
        std::memcpy(out, name.c_str(), (name.size() + 1) * sizeof(wchar_t));
        return true;
    }
};

const sys::ClassDescriptor NamedFloor::kDesc = {"InBlockTable", &sys::HandledObject::ClassDesc, nullptr};

TEST(DocumentRuleHostTest, AsksTheOpenDocument)
{
    DocumentRuleHost host;
    EXPECT_EQ(host.LaFactor(30, 3, true), 0) << "no document open";
    EXPECT_EQ(host.CurrentFloorId(), 0u);
    std::wstring text;
    EXPECT_FALSE(host.ProjectFolder(&text));
    EXPECT_FALSE(host.FloorName(10, &text));

    testing::HostFixture fixture;
    fixture.document.laFactor = 33;
    fixture.document.laeFactor = 44;
    EXPECT_EQ(host.LaFactor(30, 3, true), 33);
    // The bool arrives as the last integer, 1 for true and 0 for false.
    EXPECT_EQ(fixture.document.lastAnchorageArgs, (std::vector<int>{30, 3, 1}));
    EXPECT_EQ(host.LaeFactor(35, 4, 2, false), 44);
    EXPECT_EQ(fixture.document.lastAnchorageArgs, (std::vector<int>{35, 4, 2, 0}));
    EXPECT_EQ(host.CurrentFloorId(), 10u);
    fixture.floor.seismicGrade = 3;
    EXPECT_EQ(host.CurrentFloorSeismicGrade(), 3);

    NamedFloor named;
    named.name = L"二层";
    fixture.database.objects[20] = &named;
    EXPECT_TRUE(host.FloorName(20, &text));
    EXPECT_EQ(text, L"二层");
    // Id 10 is the floor CurrentFloorId has just reported, yet it gets no name here: the object's
    // class decides, not whether the id is known.
    EXPECT_FALSE(host.FloorName(10, &text)) << "an object of another class is no floor of the host's";
    EXPECT_FALSE(host.FloorName(0, &text)) << "id 0 names no floor, not the current one";
    EXPECT_FALSE(host.FloorName(99, &text));
}

} // namespace
} // namespace korvath
