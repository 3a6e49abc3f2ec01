// The three-pile cap in the property pane (both editions through the host double), its edits
// and the queries other modules make of it.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/haldric/pilecap/cctlbx_gou_jian.h"
#include "plugins/haldric/pilecap/cctsz_gou_jian.h"
#include "plugins/haldric/pilecap/cctyx_gou_jian.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace haldric {
namespace {

// Exercises the caps through their property pane and through the numbered queries other modules
// put to them. Rows collects what GetProperties adds, keyed by category and name, while edits go
// through SetProperty, which takes a text in a variant and leaves the resulting text in the same
// variant. Elevations depend on the host's floor, which a cap reaches by its block handle, so that
// handle is set before levels are checked. The edition tag on the host's app decides whether cover
// and bar rows are listed.
class Rows final : public sys::EntityPropertyList {
public:
    // Holds the rows in the order they were added, and its size is used as the row count; the map
    // would merge two rows with the same key.
    std::vector<std::wstring> names;
    std::map<std::wstring, std::wstring> values;
    void Add(const wchar_t* category, const wchar_t* name, const sys::Variant* value, const wchar_t*,
             const wchar_t*) override {
        const std::wstring key = std::wstring(category) + L"/" + name;
        names.push_back(key);
        // A row with no value or no string is stored as empty text, so it still counts as listed.
        const wchar_t* s = value != nullptr ? value->GetString() : nullptr;
        values[key] = s != nullptr ? s : L"";
    }
};

class ThreePileProperties : public ::testing::Test {
protected:
    // Declared before the cap, so the host is there when the cap is built and outlives it.
    korvath::testing::HostFixture host;
    CCTSZ_GouJian cap{CT_SZ_Data()};

    void SetUp() override {
        // The floor's top is at 9800 + 3000 = 12800 mm, the 12.8 in the level texts below.
        host.floor.storeyHeight = 3000;
        host.floor.bottomElevation = 9800;
        host.document.covers[0] = 40;
        host.app.editionTag = 0x3130305A; // "Z001"
        // Handle 10 leads to host.floor.
        cap.SetBlockHandle(10);
    }
    Rows List() {
        Rows rows;
        cap.GetProperties(&rows);
        return rows;
    }
    // The edit and the value text it answers with.
    std::wstring Edit(const wchar_t* name, const wchar_t* text, bool* applied = nullptr) {
        sys::Variant v = sys::Variant::FromString(text);
        // SetProperty writes its answer into v, even on a refusal, so the text is read after the
        // call.
        const bool done = cap.SetProperty(name, &v);
        if (applied != nullptr) *applied = done;
        const wchar_t* s = v.GetString();
        return s != nullptr ? s : L"";
    }
};

TEST_F(ThreePileProperties, TheFormworkEditionDropsTheCoverAndBarRows) {
    const Rows full = List();
    host.app.editionTag = 0x3130306D; // "m001"
    const Rows formwork = List();
    for (const wchar_t* row : {L"构件/底保护层", L"配筋/筏板底筋", L"配筋/底筋", L"配筋/分布筋方式"}) {
        EXPECT_EQ(full.values.count(row), 1u) << row;
        EXPECT_EQ(formwork.values.count(row), 0u) << row;
    }
    for (const wchar_t* row : {L"构件/类型", L"构件/编号", L"构件/顶标高(m)", L"构件/底标高(m)", L"构件/高度"})
        EXPECT_EQ(formwork.values.count(row), 1u) << row;
    // The loop above names four of the rows that go; the count makes sure that nine go in all.
    EXPECT_EQ(full.names.size() - formwork.names.size(), 9u);
}

TEST_F(ThreePileProperties, ANewCapShowsItsDefaults) {
    const Rows rows = List();
    EXPECT_EQ(rows.values.at(L"构件/类型"), L"三桩承台");
    // The stored offset is 0, shown as a word with the absolute level in brackets. The bottom lies
    // 500 lower: -0.5, and 12800 - 500 = 12300 gives 12.3.
    EXPECT_EQ(rows.values.at(L"构件/顶标高(m)"), L"随层(12.8)");
    EXPECT_EQ(rows.values.at(L"构件/底标高(m)"), L"-0.5(12.3)");
    EXPECT_EQ(rows.values.at(L"构件/高度"), L"500");
    // A stored cover of 0 means the project's, shown in brackets.
    EXPECT_EQ(rows.values.at(L"构件/底保护层"), L"按设置[40]");
    EXPECT_EQ(rows.values.at(L"配筋/筏板底筋"), L"断开");
    EXPECT_EQ(rows.values.at(L"配筋/筏板面筋"), L"连通");
    EXPECT_EQ(rows.values.at(L"配筋/底筋"), L"6C18@150");
    EXPECT_EQ(rows.values.at(L"配筋/底筋2"), L"");
    EXPECT_EQ(rows.values.at(L"配筋/布筋方式"), L"从桩心向两边");
    EXPECT_EQ(rows.values.at(L"配筋/分布筋"), L"C10@200");
    EXPECT_EQ(rows.values.at(L"配筋/分布筋方式"), L"轴向");
}

TEST_F(ThreePileProperties, CoverAndDistributionEdits) {
    Edit(L"底保护层", L"60");
    EXPECT_EQ(cap.bottomCover, 60u);
    EXPECT_EQ(Edit(L"高度", L"800"), L"800");
    // 0 lies outside 10 to 250, so the cap goes back to the project's cover and stores 0.
    EXPECT_EQ(Edit(L"底保护层", L"0"), L"按设置[40]");
    EXPECT_EQ(cap.bottomCover, 0u);
    // The same figure as the project's is still stored as the cap's own, not turned into 0.
    Edit(L"底保护层", L"40");
    EXPECT_EQ(cap.bottomCover, 40u);
    // A text that cannot be read as bars leaves the old ones, and the answer shows them; 无 is
    // accepted and removes them.
    EXPECT_EQ(Edit(L"分布筋", L"rubbish"), L"C10@200");
    EXPECT_EQ(Edit(L"分布筋", L"无"), L"无");
    EXPECT_EQ(List().values.at(L"配筋/分布筋"), L"无");
    bool applied = true;
    // The three-pile cap's bottom bars need a count before the grade, as in 6C18@150, so this text
    // is refused.
    Edit(L"底筋", L"C18@150", &applied);
    EXPECT_FALSE(applied);
    EXPECT_EQ(cap.params->BottomBarText(), L"6C18@150");
    Edit(L"筏板底筋", L"连通");
    // This is neither of the two words, and the raft's top bars stay running through.
    Edit(L"筏板面筋", L"其它");
    EXPECT_EQ(cap.raftBottomCut, 0);
    EXPECT_EQ(cap.raftTopCut, 0);
}

// The three caps read their rows 顶标高(m), 底标高(m), 高度 and 底保护层 alike. Each number is
// the one at the front of its text (none reads 0), metres times 1000, cut: a word is 0 (随层 the
// floor's top, for the bottom the floor's top too), a bracket's level counts when the offset
// before it is left as shown; a cover outside 10 to 250 is the project's, without a word. Only
// a level past what the cap's ints hold, and a height of 0 or below (the cap on its head) or
// past the ints, are refused on the prompt line. The floor's top is at 12800; each cap is 500
// high, with the project's cover 40.
TEST(CapRows, ElevationHeightAndCoverTypedAsTheCapsReadThem) {
    // Each entry is one edit on a new cap: the row and the typed text, the state before, then what
    // must hold afterwards. The table runs for all three cap kinds, so an entry may rest only on
    // what they share.
    const struct {
        const wchar_t* row;
        const wchar_t* text;
        // Mostly 0; 300 where a result of 0 must differ from the start, or where the typed offset
        // is to match or miss the shown 0.3. For "1.2(abc" it is 1200, so the offset counts as
        // unchanged and the bracket is used: it reads 0, and 0 - 12800 gives -12800.
        int before; // topOffset before the edit
        bool applied;
        // An edit of the bottom level moves the top and keeps the height: a bottom of -1 m gives
        // -1000 + 500 = -500.
        int topOffset, height;
        unsigned cover;
        const wchar_t* shown; // the row's text afterwards
        // The upper limit for the top level is (2147483647 - 12800) / 1000 = 2147470.847, so that
        // the offset plus the floor's top still fits an int.
        const wchar_t* said;  // the prompt line, or nothing
    } cases[] = {
        {L"顶标高(m)", L"-0.5", 0, true, -500, 500, 0, L"-0.5(12.3)", nullptr},
        {L"顶标高(m)", L"0.3(12.9)", 300, true, 100, 500, 0, L"0.1(12.9)", nullptr}, // 12900 − 12800
        {L"顶标高(m)", L"0.2(12.9)", 300, true, 200, 500, 0, L"0.2(13)", nullptr},
        {L"顶标高(m)", L"随层", 300, true, 0, 500, 0, L"随层(12.8)", nullptr},
        {L"顶标高(m)", L"随层(12.9)", 0, true, 100, 500, 0, L"0.1(12.9)", nullptr},
        {L"顶标高(m)", L"abc", 300, true, 0, 500, 0, L"随层(12.8)", nullptr},
        {L"顶标高(m)", L"", 300, true, 0, 500, 0, L"随层(12.8)", nullptr},
        {L"顶标高(m)", L"-0.3507", 0, true, -350, 500, 0, L"-0.35(12.45)", nullptr},
        {L"顶标高(m)", L"1.2(abc", 1200, true, -12800, 500, 0, L"-12.8(0)", nullptr},
        {L"顶标高(m)", L"1e10", 0, false, 0, 500, 0, L"随层(12.8)",
         L"顶标高(m) 10000000000 不在 -2147483.648～2147470.847 之间，请重新输入"},
        {L"底标高(m)", L"随层", 0, true, 500, 500, 0, L"随层(12.8)", nullptr},
        {L"底标高(m)", L"abc", 0, true, 500, 500, 0, L"随层(12.8)", nullptr},
        {L"底标高(m)", L"-1", 0, true, -500, 500, 0, L"-1(11.8)", nullptr},
        {L"底标高(m)", L"-0.5(12.0)", 0, true, -300, 500, 0, L"-0.8(12)", nullptr}, // 12000 + 500 − 12800
        {L"底标高(m)", L"x(12.0)", 0, true, 500, 500, 0, L"随层(12.8)", nullptr},   // 0 is not −0.5
        {L"底标高(m)", L"-0.0005", 0, true, 499, 500, 0, L"-0.001(12.799)", nullptr}, // −0.5 + 500, cut
        {L"高度", L"800", 0, true, 0, 800, 0, L"800", nullptr},
        {L"高度", L"600.9", 0, true, 0, 600, 0, L"600", nullptr},
        {L"高度", L"700mm", 0, true, 0, 700, 0, L"700", nullptr},
        {L"高度", L"0", 0, false, 0, 500, 0, L"500", L"高度 0 不在 1～2147483647 之间，请重新输入"},
        {L"高度", L"-300", 0, false, 0, 500, 0, L"500", L"高度 -300 不在 1～2147483647 之间，请重新输入"},
        {L"高度", L"abc", 0, false, 0, 500, 0, L"500", L"高度 “abc” 不是数，请输入 1～2147483647 之间的数"},
        {L"高度", L"3000000000", 0, false, 0, 500, 0, L"500",
         L"高度 3000000000 不在 1～2147483647 之间，请重新输入"},
        {L"底保护层", L"60", 0, true, 0, 500, 60, L"60", nullptr},
        {L"底保护层", L"249.9", 0, true, 0, 500, 249, L"249", nullptr},
        {L"底保护层", L"5", 0, true, 0, 500, 0, L"按设置[40]", nullptr},
        {L"底保护层", L"300", 0, true, 0, 500, 0, L"按设置[40]", nullptr},
        {L"底保护层", L"-3", 0, true, 0, 500, 0, L"按设置[40]", nullptr},
        {L"底保护层", L"abc", 0, true, 0, 500, 0, L"按设置[40]", nullptr},
    };
    for (int kind = 0; kind < 3; ++kind) {
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::PrintToString(std::to_wstring(kind) + L" " + c.row + L" " + c.text));
            // A new host for each entry, so prompts from one edit cannot show up in the next.
            korvath::testing::HostFixture host;
            host.floor.storeyHeight = 3000;
            host.floor.bottomElevation = 9800;
            host.document.covers[0] = 40;
            std::unique_ptr<PileCap> cap;
            if (kind == 0) cap = std::make_unique<CCTSZ_GouJian>(CT_SZ_Data());
            if (kind == 1) cap = std::make_unique<CCTLBX_GouJian>(CT_LBX_Data());
            if (kind == 2) cap = std::make_unique<CCTYX_GouJian>();
            // Without the floor the brackets would not have the 12.8 that the texts are based on.
            cap->SetBlockHandle(10);
            cap->topOffset = c.before;
            cap->bottomCover = 0;
            sys::Variant v = sys::Variant::FromString(c.text);
            EXPECT_EQ(cap->SetProperty(c.row, &v), c.applied);
            EXPECT_EQ(cap->topOffset, c.topOffset);
            EXPECT_EQ(cap->CapHeight(), c.height);
            EXPECT_EQ(cap->bottomCover, c.cover);
            EXPECT_STREQ(v.GetString(), c.shown);
            // Compares the whole list, so a second message fails just as a missing one does.
            EXPECT_EQ(host.app.prompts, c.said != nullptr ? std::vector<std::wstring>{c.said} : std::vector<std::wstring>{});
        }
    }
}

TEST_F(ThreePileProperties, ALockedCapRefusesEdits) {
    cap.SetLocked(true);
    bool applied = true;
    Edit(L"编号", L"CT-9", &applied);
    EXPECT_FALSE(applied);
    // The refused text must not reach the cap: the number is still empty, as in a new cap.
    EXPECT_TRUE(cap.number.empty());
}

TEST_F(ThreePileProperties, QueriesOfOtherModules) {
    cap.topOffset = -200;
    // Query 1 writes two ints, top then bottom, in absolute millimetres: 9800 + 3000 - 200 =
    // 12600, and 500 less is 12100. The caller must supply room for both.
    std::int32_t z[2] = {};
    ASSERT_TRUE(cap.GetProperty(1, z));
    EXPECT_EQ(z[0], 12600);
    EXPECT_EQ(z[1], 12100);
    host.floor.seismicGrade = 3;
    // The cap answers 1002 with entry 1 of the floor's grades.
    host.floor.concreteGrades[1] = 35;
    std::int32_t value = 0;
    ASSERT_TRUE(cap.GetProperty(1001, &value));
    EXPECT_EQ(value, 3);
    ASSERT_TRUE(cap.GetProperty(1002, &value));
    EXPECT_EQ(value, 35);
    cap.position = sys::Point2d(1000, 2000);
    // Query 1009 takes the address of this struct, so the order of its fields, the level and then
    // the vector pointer, is part of the contract.
    struct {
        std::int32_t top;
        std::vector<sys::Point2d>* points;
    } answer{0, nullptr};
    // Two points are there beforehand; six afterwards shows that the old contents are replaced,
    // not added to.
    std::vector<sys::Point2d> points(2);
    answer.points = &points;
    ASSERT_TRUE(cap.GetProperty(1009, &answer));
    EXPECT_EQ(answer.top, 12600);
    ASSERT_EQ(points.size(), 6u);
    // At angle 0 the first corner lies at the cap's position.
    EXPECT_NEAR(points[0].x, 1000, 1e-6);
    EXPECT_NEAR(points[0].y, 2000, 1e-6);
    sys::Bound2d box;
    ASSERT_TRUE(cap.GetProperty(2, &box));
    EXPECT_NEAR(box.min.y, 2000, 1e-3);
    // A query number the cap does not know returns false.
    EXPECT_FALSE(cap.GetProperty(5, &value));
}

} // namespace
} // namespace haldric

namespace haldric {
namespace {

TEST(HexagonalCapProperties, TheFormworkEditionDropsTheCoverAndBarRows) {
    korvath::testing::HostFixture host;
    host.document.covers[0] = 40;
    host.app.editionTag = 0x3130305A; // "Z001"
    CCTLBX_GouJian cap{CT_LBX_Data()};
    cap.SetBlockHandle(10);
    Rows full;
    cap.GetProperties(&full);
    EXPECT_EQ(full.values.at(L"构件/类型"), L"六边形承台");
    EXPECT_EQ(full.values.at(L"构件/底保护层"), L"按设置[40]");
    EXPECT_EQ(full.values.at(L"配筋/X向"), L"C18@150");
    host.app.editionTag = 0x3130306D; // "m001"
    Rows formwork;
    cap.GetProperties(&formwork);
    for (const wchar_t* row : {L"构件/底保护层", L"配筋/筏板底筋", L"配筋/X向", L"配筋/弯钩"})
        EXPECT_EQ(formwork.values.count(row), 0u) << row;
    // The hexagonal cap loses six rows, against nine for the other two kinds.
    EXPECT_EQ(full.names.size() - formwork.names.size(), 6u);
}

TEST(HexagonalCapProperties, BarAndCoverEdits) {
    korvath::testing::HostFixture host;
    host.document.covers[0] = 40;
    CCTLBX_GouJian cap{CT_LBX_Data()};
    // Returns the text left in the variant, so a refused edit shows the value that stayed in
    // force.
    const auto edit = [&](const wchar_t* name, const wchar_t* text) {
        sys::Variant v = sys::Variant::FromString(text);
        cap.SetProperty(name, &v);
        return std::wstring(v.GetString() != nullptr ? v.GetString() : L"");
    };
    EXPECT_EQ(edit(L"X向", L"C20@100"), L"C20@100");
    EXPECT_EQ(cap.params.bottomBarsX.Spacing(), 100);
    EXPECT_EQ(edit(L"Y向", L"C20"), L"C10@200") << "no spacing: the current spec comes back";
    EXPECT_EQ(edit(L"底保护层", L"300"), L"按设置[40]") << "past 250: the project's cover";
    EXPECT_EQ(cap.bottomCover, 0u);
    // Neither the refused bars nor the cover out of range put a message on the prompt line.
    EXPECT_TRUE(host.app.prompts.empty());
    cap.topOffset = 0;
    edit(L"底标高(m)", L"随层");
    // Setting the bottom level with the floor's top lifts the cap by its full height.
    EXPECT_EQ(cap.topOffset, cap.params.height);
}

TEST(IrregularCapProperties, TheFormworkEditionDropsTheCoverAndBarRowsAndEmptyTopBarsMeanNone) {
    korvath::testing::HostFixture host;
    host.document.covers[0] = 40;
    host.app.editionTag = 0x3130305A; // "Z001"
    CCTYX_GouJian cap;
    Rows full;
    cap.GetProperties(&full);
    EXPECT_EQ(full.values.at(L"构件/类型"), L"异形承台");
    EXPECT_EQ(full.values.at(L"配筋/底筋X向"), L"C18@150");
    host.app.editionTag = 0x3130306D; // "m001"
    Rows formwork;
    cap.GetProperties(&formwork);
    EXPECT_EQ(formwork.values.count(L"配筋/面筋弯钩"), 0u);
    EXPECT_EQ(formwork.values.count(L"构件/底保护层"), 0u);
    EXPECT_EQ(full.names.size() - formwork.names.size(), 9u);

    // An empty text is a valid edit for top bars and leaves a spacing of 0, shown later as an
    // empty row.
    sys::Variant v = sys::Variant::FromString(L"");
    cap.SetProperty(L"面筋X向", &v);
    EXPECT_EQ(cap.data.topBarsX.Spacing(), 0);
    // Must be set again, since the previous SetProperty wrote its answer into v.
    v = sys::Variant::FromString(L"");
    cap.SetProperty(L"底筋X向", &v);
    EXPECT_EQ(std::wstring(v.GetString()), L"C18@150") << "bottom bars cannot be removed";
    // The bar rows are missing in the formwork edition, and at() would throw on the key.
    host.app.editionTag = 0x3130305A;
    Rows after;
    cap.GetProperties(&after);
    EXPECT_EQ(after.values.at(L"配筋/面筋X向"), L"");
}

TEST(CapQueries, BoxesAndOutlinesOfTheOtherCaps) {
    korvath::testing::HostFixture host;
    host.floor.storeyHeight = 3000;
    host.floor.bottomElevation = 9800;
    host.floor.seismicGrade = 4;
    CCTYX_GouJian irregular;
    irregular.SetBlockHandle(10);
    irregular.topOffset = -100;
    irregular.data.outline = {{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}};
    sys::Bound3d box;
    ASSERT_TRUE(irregular.GetProperty(3, &box));
    EXPECT_DOUBLE_EQ(box.max.x, 3000);
    // The box is measured from the floor's base: 3000 - 100 = 2900. Query 1 below adds the base
    // elevation 9800 and gives 12700 for the same top.
    EXPECT_DOUBLE_EQ(box.min.z, 2900 - 500);
    EXPECT_DOUBLE_EQ(box.max.z, 2900);
    // Three empty polylines go in and one must come out, so the query replaces the contents.
    std::vector<std::vector<sys::PolyVertex>> polylines(3);
    ASSERT_TRUE(irregular.GetProperty(4, &polylines));
    ASSERT_EQ(polylines.size(), 1u);
    EXPECT_EQ(polylines[0].size(), 4u);
    std::int32_t z[2] = {};
    ASSERT_TRUE(irregular.GetProperty(1, z));
    EXPECT_EQ(z[0], 12700);
    std::int32_t grade = 0;
    ASSERT_TRUE(irregular.GetProperty(1001, &grade));
    EXPECT_EQ(grade, 4);

    CCTLBX_GouJian hexagon{CT_LBX_Data()};
    hexagon.position = sys::Point2d(1000, 0);
    // A quarter turn takes (x, y) to (-y, x), so the local y extent ends up along -x and the local
    // x minimum of -750 becomes the lowest y.
    hexagon.angle = 3.14159265358979323846 / 2;
    sys::Bound2d plan;
    ASSERT_TRUE(hexagon.GetProperty(2, &plan));
    EXPECT_NEAR(plan.min.x, 1000 - 2600, 1e-3); // the across-flats width turned onto −x
    EXPECT_NEAR(plan.min.y, -750, 1e-3);
    // The vector still holds the irregular cap's four-point outline, which must give way to the
    // hexagon's six.
    ASSERT_TRUE(hexagon.GetProperty(4, &polylines));
    EXPECT_EQ(polylines[0].size(), 6u);

    // A cap without a record has no outline and so no box: the extremes of an empty outline
    // are no plan box a float can hold.
    CCTSZ_GouJian bare;
    // Leaves a cap with no record, which the two box queries must survive and refuse.
    bare.params.reset();
    EXPECT_FALSE(bare.GetProperty(2, &plan));
    EXPECT_FALSE(bare.GetProperty(3, &box));
}

} // namespace
} // namespace haldric

namespace haldric {
namespace {

// The three cap classes are foundation members: the rebar list heads them "承台基础", the
// calculation orders them with the foundations, and their bars take the concrete grade of
// the foundation family (byte 1 of the floor's grades; the project's when the floor is gone),
// never that of the cushion (byte 0) or of the "other" family (byte 6).
TEST(CapClasses, AreFoundationMembersWithTheFoundationsConcreteGrade) {
    korvath::testing::HostFixture host;
    // The four grades are all different, so the answer shows which entry it came from: 35 from the
    // floor, 40 from the project.
    host.floor.concreteGrades[0] = 15;
    host.floor.concreteGrades[1] = 35;
    host.floor.concreteGrades[6] = 20;
    host.document.projectConcreteGrades[1] = 40;
    CCTSZ_GouJian threePile{CT_SZ_Data()};
    CCTLBX_GouJian hexagon{CT_LBX_Data()};
    CCTYX_GouJian irregular;
    for (sys::ZrRebarOwner* cap : {static_cast<sys::ZrRebarOwner*>(&threePile),
                                   static_cast<sys::ZrRebarOwner*>(&hexagon),
                                   static_cast<sys::ZrRebarOwner*>(&irregular)}) {
        // Checked with ASSERT first, so a null name stops the test here with the class named.
        ASSERT_NE(cap->DisplayName(), nullptr) << cap->ClassName();
        EXPECT_STREQ(cap->DisplayName(), L"承台基础") << cap->ClassName();
        // While handle 10 finds the floor, its own grade takes precedence over the project's.
        cap->SetBlockHandle(10);
        EXPECT_EQ(cap->ConcreteGrade(), 35) << cap->ClassName();
        cap->SetBlockHandle(77); // a floor the database no longer holds
        EXPECT_EQ(cap->ConcreteGrade(), 40) << cap->ClassName();
    }
}

} // namespace
} // namespace haldric
