// The rows the foundation members share in the property pane: the raft bar rows (both shown
// with the same choices, each typed row setting its flag alone) and the elevation rows (the
// bottom moves the member and keeps its height).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "plugins/korvath/common/elevation_text.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/footing/zrd_foot.h"
#include "plugins/korvath/pilecaps/zrd_pile.h"
#include "plugins/korvath/pilecaps/zrd_pile_beam.h"
#include "plugins/korvath/pilecaps/zrd_pile_cage.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"

namespace korvath {
namespace {

struct Row {
    std::wstring category, value, hint, choices;
};

class RowsByName final : public sys::EntityPropertyList {
public:
    std::vector<std::pair<std::wstring, Row>> rows;
    void Add(const wchar_t* category, const wchar_t* name, const sys::Variant* value, const wchar_t* hint,
             const wchar_t* choices) override {
        const wchar_t* text = value != nullptr ? value->GetString() : nullptr;
        rows.push_back({name,
                        {category, text != nullptr ? text : L"", hint != nullptr ? hint : L"",
                         choices != nullptr ? choices : L""}});
    }
    const Row* Find(const std::wstring& name) const {
        for (const auto& [n, row] : rows)
            if (n == name) return &row;
        return nullptr;
    }
};

RowsByName Listed(sys::Entity& member) {
    RowsByName list;
    member.GetProperties(&list);
    return list;
}

bool Apply(sys::Entity& member, const wchar_t* name, const wchar_t* text) {
    sys::Variant value = sys::Variant::FromString(text);
    return member.SetProperty(name, &value);
}

struct Member {
    const char* kind;
    std::function<std::unique_ptr<sys::Entity>()> make;
    std::function<double()> height; // of a new member
};

const Member kMembers[] = {
    {"footing", [] { return std::make_unique<ZrdFoot>(); },
     [] { return double(ZrdFoot().params.TotalHeight()); }},
    {"pile cap", [] { return std::make_unique<ZrdPile>(); }, [] { return double(ZrdPile().TotalHeight()); }},
    {"pile cage", [] { return std::make_unique<ZrdPileCage>(); }, [] { return ZrdPileCage().params.height; }},
    {"pile beam", [] { return std::make_unique<ZrdPileBeam>(); },
     [] { return double(ZrdPileBeam().params.section.height); }},
};

TEST(RaftBarRows, EachFoundationMemberShowsAndTakesBothRowsOnTheirOwn) {
    testing::HostFixture host;
    // Each step: the row typed, the text, then what both rows show afterwards.
    const struct {
        const wchar_t* row;
        const wchar_t* text;
        const wchar_t* bottom;
        const wchar_t* top;
    } steps[] = {
        {L"筏板底筋", L"连通", L"连通", nullptr}, {L"筏板面筋", L"连通", L"连通", L"连通"},
        {L"筏板面筋", L"断开", L"连通", L"断开"}, {L"筏板底筋", L"断开", L"断开", L"断开"},
        {L"筏板底筋", L"其它", L"连通", L"断开"}, // only "断开" breaks the bars
    };
    for (const Member& m : kMembers) {
        std::unique_ptr<sys::Entity> member = m.make();
        for (const auto& s : steps) {
            ASSERT_TRUE(Apply(*member, s.row, s.text)) << m.kind;
            const RowsByName list = Listed(*member);
            for (const auto& [name, shown] :
                 {std::pair{L"筏板底筋", s.bottom}, std::pair{L"筏板面筋", s.top}}) {
                const Row* row = list.Find(name);
                ASSERT_NE(row, nullptr) << m.kind;
                EXPECT_EQ(row->category, L"配筋") << m.kind;
                EXPECT_EQ(row->hint, L"下拉选择") << m.kind;
                EXPECT_EQ(row->choices, L"连通\n断开\n") << m.kind;
                if (shown != nullptr) {
                    EXPECT_EQ(row->value, shown) << m.kind << " after " << s.text;
                }
            }
        }
    }
}

std::wstring ElevationText(double offset) {
    std::wstring text;
    FormatTopElevationText(static_cast<int>(offset), &text);
    return text;
}

TEST(ElevationRows, TheBottomMovesTheMemberAndARealElevationTypedAloneIsTaken) {
    testing::HostFixture host; // the floor's top lies at 0 + 3000
    for (const Member& m : kMembers) {
        std::unique_ptr<sys::Entity> member = m.make();
        const double height = m.height();
        const auto shows = [&](double top) {
            const RowsByName list = Listed(*member);
            const Row* topRow = list.Find(L"顶标高(m)");
            const Row* bottomRow = list.Find(L"底标高(m)");
            ASSERT_TRUE(topRow != nullptr && bottomRow != nullptr) << m.kind;
            EXPECT_EQ(topRow->value, ElevationText(top)) << m.kind;
            EXPECT_EQ(bottomRow->value, ElevationText(top - height)) << m.kind;
            EXPECT_EQ(bottomRow->hint, L"支持格式：3米(3000或3.0)\n距本层顶标高(实际底标高)") << m.kind;
        };
        ASSERT_TRUE(Apply(*member, L"顶标高(m)", L"-0.500")) << m.kind;
        shows(-500);
        // The bottom at -2000 below the floor's top: the top follows at -2000 + height.
        ASSERT_TRUE(Apply(*member, L"底标高(m)", L"-2.000")) << m.kind;
        shows(-2000 + height);
        // The offset kept and the real elevation typed as 5.000: the bottom goes to
        // 5000 - 3000 = +2000 (the real bottom shown was 3000 - 2000 = 1000).
        ASSERT_TRUE(Apply(*member, L"底标高(m)", L"-2.000(5.000)")) << m.kind;
        shows(2000 + height);
    }
}

} // namespace
} // namespace korvath
