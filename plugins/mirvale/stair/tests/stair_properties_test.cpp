// The elevation rows of a stair: their text, and what an edited text does to the offsets.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/mirvale/stair/cmirvale_sp.h"
#include "plugins/mirvale/stair/elevation_text.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"

namespace mirvale {
namespace {

TEST(ElevationText, OffsetsInMetresAndTheActualElevation) {
    EXPECT_EQ(ElevationText(0, 3000), L"随层(3)");
    EXPECT_EQ(ElevationText(1500, 4500), L"1.5(4.5)");
    EXPECT_EQ(ElevationText(-200, 2800), L"-0.2(2.8)");
}

TEST(ElevationText, AnEditedTextSetsTheOffset) {
    struct Case {
        const wchar_t* text;
        int current, shift, offset;
    };
    const Case cases[] = {
        {L"随层(2.5)", 0, 3000, -500},  // the first part left: the actual elevation counts
        {L"0.3(3)", 0, 3000, 300},      // the first part changed: it counts
        {L"0.3(3.5)", 300, 3000, 500},  // the first part left again
        {L"随层", 700, 3000, 0},
        {L"abc", 700, 3000, 0},
        {L"1.25", 0, 3000, 1250},
        {L"1e300", 0, 0, 2147483647},
        {L"-1e300(1)", 0, 0, -2147483647 - 1},
        {L"0(nan)", 0, 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(OffsetFromElevationText(c.text, c.current, c.shift), c.offset) << c.text;
}

// Records the rows.
class Rows final : public sys::EntityPropertyList {
public:
    struct Row {
        std::wstring category, name, value;
    };
    std::vector<Row> rows;
    void Add(const wchar_t* category, const wchar_t* name, const sys::Variant* value, const wchar_t*,
             const wchar_t*) override {
        const wchar_t* text = value != nullptr ? value->GetString() : nullptr;
        rows.push_back({category, name, text != nullptr ? text : L""});
    }
    const Row* Find(const wchar_t* name) const {
        for (const Row& r : rows)
            if (r.name == name) return &r;
        return nullptr;
    }
};

class StairProperties : public ::testing::Test {
protected:
    StairProperties() : project_(L"") {
        floor_.bottomElevation = 3000;
        floor_.storeyHeight = 3000;
        project_.document.database.Store(50, &floor_);
        project_.document.database.currentFloor = 50;
        stair_.SetBlockHandle(50);
        stair_.assemblies.resize(2);
        for (LT_ZZ& a : stair_.assemblies) a.flight = std::make_unique<MirvaleData_AT>();
    }
    pellimor::testing::OpenProject project_;
    pellimor::testing::ProjectFloor floor_;
    CMirvale_SP stair_;
};

TEST_F(StairProperties, RowsShowTheFloorsElevations) {
    Rows rows;
    stair_.GetProperties(&rows);
    ASSERT_NE(rows.Find(L"名称"), nullptr);
    EXPECT_EQ(rows.Find(L"名称")->value, L"SP_LT1");
    EXPECT_EQ(rows.Find(L"底标高(m)")->value, L"随层(3)");
    EXPECT_EQ(rows.Find(L"顶标高(m)")->value, L"随层(6)");
    EXPECT_EQ(rows.Find(L"顶标高(m)")->category, L"构件");
    EXPECT_EQ(rows.Find(L"类型")->value, L"双跑楼梯");
    EXPECT_EQ(rows.Find(L"中间缝隙宽(mm)")->value, L"100");
    CMirvale_JD scissor;
    Rows jd;
    scissor.GetProperties(&jd);
    EXPECT_EQ(jd.Find(L"类型")->value, L"剪刀楼梯");
}

TEST_F(StairProperties, AnEditedBottomMovesTheStairAndItsFlightsFollow) {
    sys::Variant value = sys::Variant::FromString(L"随层(2.5)");
    EXPECT_TRUE(stair_.SetProperty(L"底标高(m)", &value));
    EXPECT_EQ(stair_.bottomOffset, -500);
    EXPECT_STREQ(value.GetString(), L"-0.5(2.5)");
    EXPECT_EQ(stair_.assemblies[0].flight->height, 1750) << "3500 shared by two flights";
    sys::Variant notText = sys::Variant::FromInt(5);
    EXPECT_FALSE(stair_.SetProperty(L"底标高(m)", &notText));
    EXPECT_FALSE(stair_.SetProperty(L"其他", &value));
}

TEST_F(StairProperties, ALockedStairRefusesItsOwnRows) {
    stair_.locked = true;
    sys::Variant value = sys::Variant::FromString(L"LT9");
    EXPECT_FALSE(stair_.SetProperty(L"名称", &value));
    EXPECT_EQ(stair_.name, L"SP_LT1");
    stair_.locked = false;
    EXPECT_TRUE(stair_.SetProperty(L"名称", &value));
    EXPECT_EQ(stair_.name, L"LT9");
}

} // namespace
} // namespace mirvale
