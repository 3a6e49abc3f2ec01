// The node's rows in the property pane: number, name and its height as the offset from the
// floor's top with the absolute elevation, and how edits of them are taken.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/detail/bian_kuang_base.h"
#include "plugins/pellimor/node/czao_xing_gou_jian.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"

namespace pellimor {
namespace {

class Rows final : public sys::EntityPropertyList {
public:
    struct Row {
        std::wstring category, name, value, description;
    };
    std::vector<Row> rows;
    void Add(const wchar_t* category, const wchar_t* name, const sys::Variant* value, const wchar_t* description,
             const wchar_t*) override {
        const wchar_t* text = value != nullptr ? value->GetString() : nullptr;
        rows.push_back({category, name, text != nullptr ? text : L"", description != nullptr ? description : L""});
    }
};

class NodeProperties : public ::testing::Test {
protected:
    NodeProperties() : project(L"/tmp") {
        floor.storeyHeight = 3000;
        floor.bottomElevation = 9000; // top at 12 000
        project.document.database.Store(kFloor, &floor);
        project.document.database.buildings[0]->floors = {kFloor};
        project.document.database.currentFloor = kFloor;
        node.SetBlockHandle(kFloor);
        node.fields.number = L"J1";
        node.fields.name = L"ZX1";
    }
    bool Set(const wchar_t* name, const wchar_t* text, std::wstring* shown = nullptr) {
        sys::Variant value = sys::Variant::FromString(text);
        const bool applied = node.SetProperty(name, &value);
        if (shown != nullptr && value.GetString() != nullptr) *shown = value.GetString();
        return applied;
    }
    static constexpr std::uint64_t kFloor = 0x331;
    testing::OpenProject project;
    testing::ProjectFloor floor;
    CZaoXingGouJian node;
};

TEST_F(NodeProperties, TheRowsShowNumberNameAndTheHeightWithItsElevation) {
    node.fields.elevationOffset = 500;
    Rows rows;
    node.GetProperties(&rows);
    ASSERT_GE(rows.rows.size(), 3u);
    const auto& last = rows.rows;
    const std::size_t n = last.size();
    EXPECT_EQ(last[n - 3].category, L"节点");
    EXPECT_EQ(last[n - 3].name, L"编号");
    EXPECT_EQ(last[n - 3].value, L"J1");
    EXPECT_EQ(last[n - 2].value, L"ZX1");
    EXPECT_EQ(last[n - 1].category, L"构件");
    EXPECT_EQ(last[n - 1].value, L"0.500(12.500)");
    EXPECT_EQ(last[n - 1].description, L"基准点高度,相对于本层层顶标高,括号内为实际标高");
    node.fields.elevationOffset = 0;
    EXPECT_EQ(node.ElevationText(), L"随层(12.000)");
}

TEST_F(NodeProperties, EditsTakeTheOffsetOrTheAbsoluteElevation) {
    std::wstring shown;
    EXPECT_TRUE(Set(L"标高(m)", L"0.3", &shown));
    EXPECT_EQ(node.fields.elevationOffset, 300);
    EXPECT_EQ(shown, L"0.300(12.300)");
    // The offset left as shown: the bracket's elevation counts.
    EXPECT_TRUE(Set(L"标高(m)", L"0.300(13.000)"));
    EXPECT_EQ(node.fields.elevationOffset, 1000);
    // The offset changed: it counts, whatever the bracket says.
    EXPECT_TRUE(Set(L"标高(m)", L"-0.250(13.000)"));
    EXPECT_EQ(node.fields.elevationOffset, -250);
    EXPECT_TRUE(Set(L"标高(m)", L"随层"));
    EXPECT_EQ(node.fields.elevationOffset, 0);
    // Typed to the millimetre, kept to the millimetre: 1.001 m is 1001 mm over the floor's
    // top at 12 000, shown as 1.001(13.001); 2.010 m likewise 2010 mm.
    EXPECT_TRUE(Set(L"标高(m)", L"1.001", &shown));
    EXPECT_EQ(node.fields.elevationOffset, 1001);
    EXPECT_EQ(shown, L"1.001(13.001)");
    // The absolute elevation typed: 14.010 m - 12.000 m = 2.010 m.
    EXPECT_TRUE(Set(L"标高(m)", L"1.001(14.010)"));
    EXPECT_EQ(node.fields.elevationOffset, 2010);
    EXPECT_TRUE(Set(L"标高(m)", L"随层"));
    EXPECT_TRUE(Set(L"编号", L"J2"));
    EXPECT_EQ(node.fields.number, L"J2");
    EXPECT_TRUE(Set(L"构件名", L"牛腿"));
    EXPECT_EQ(node.fields.name, L"牛腿");
    EXPECT_FALSE(Set(L"其他", L"1"));

    node.fields.locked = true;
    EXPECT_FALSE(Set(L"编号", L"J3"));
    EXPECT_EQ(node.fields.number, L"J2");
}

// 标高(m) typed into the row on a floor whose top is at 12 000, the node at 0.500: the number of
// metres the text begins with, cut to the millimetre, a text that begins with none 随层 (0);
// with the offset left as shown, the bracket's number less the floor's top. Nothing is said. A
// level no 32-bit millimetres hold, which would wrap the offset, is not applied and the node
// keeps its 0.500.
TEST_F(NodeProperties, ALevelIsTheNumberTheTextBeginsWithInMetresCut) {
    struct Case {
        const wchar_t* typed;
        bool taken;
        std::int32_t offset;
        const wchar_t* shown;
    };
    const Case cases[] = {
        {L"1.2345", true, 1234, L"1.234(13.234)"},
        {L"abc", true, 0, L"随层(12.000)"},
        {L"", true, 0, L"随层(12.000)"},
        {L"0.5x", true, 500, L"0.500(12.500)"},
        {L"-0.25m", true, -250, L"-0.250(11.750)"},
        {L"0.2505", true, 250, L"0.250(12.250)"},
        {L"0.500(12.750)", true, 750, L"0.750(12.750)"},
        {L"0.500(x)", true, -12000, L"-12.000(0.000)"},
        {L"0.600(x)", true, 600, L"0.600(12.600)"},
        {L"(13)", true, 0, L"随层(12.000)"}, // the offset part reads 0, not the node's 500
        {L"3000000", false, 500, L"0.500(12.500)"},
        {L"0.500(3000000)", false, 500, L"0.500(12.500)"},
    };
    for (const Case& c : cases) {
        node.fields.elevationOffset = 500;
        project.app.prompts.clear();
        std::wstring shown;
        EXPECT_EQ(Set(L"标高(m)", c.typed, &shown), c.taken) << ::testing::PrintToString(c.typed);
        EXPECT_EQ(node.fields.elevationOffset, c.offset) << ::testing::PrintToString(c.typed);
        EXPECT_EQ(shown, c.shown) << ::testing::PrintToString(c.typed);
        EXPECT_EQ(project.app.prompts, std::vector<std::wstring>{}) << ::testing::PrintToString(c.typed);
    }
}

TEST_F(NodeProperties, AGroupIsNumberedInPlanOrder) {
    CZaoXingGouJian right, left, above;
    right.fields.path = {sys::PolyVertex(5000, 0), sys::PolyVertex(6000, 0)};
    left.fields.path = {sys::PolyVertex(0, 0), sys::PolyVertex(1000, 0)};
    above.fields.path = {sys::PolyVertex(0, 3000), sys::PolyVertex(1000, 3000)};
    for (CZaoXingGouJian* n : {&right, &left, &above}) {
        const sys::PolyVertex v[] = {{0, 0}, {300, 0}, {300, 500}, {0, 500}};
        n->fields.outline = BianKuang_Base(v, 4);
    }
    const std::vector<sys::ZrRebarOwner*> group = {&right, &left, &above};
    right.SetNumber(group, L"J1+");
    EXPECT_EQ(left.fields.number, L"J1");
    EXPECT_EQ(right.fields.number, L"J2");
    EXPECT_EQ(above.fields.number, L"J3");
    right.SetNumber({}, L"J9+");
    EXPECT_EQ(right.fields.number, L"J2") << "no members, nothing";
}

TEST_F(NodeProperties, TheConcreteGradeIsTheFloorsForOtherMembers) {
    floor.concreteGrades[6] = 4;
    project.document.concreteGrades[6] = 7;
    EXPECT_EQ(node.ConcreteGrade(), 4);
    node.SetBlockHandle(0x999); // no such floor: the project's
    EXPECT_EQ(node.ConcreteGrade(), 7);
}

} // namespace
} // namespace pellimor
