// The raft panel's templates and member list: the chamfer's total width and sketch values,
// the pier sketch's values, and the list's groups of members with equal settings.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/raft/zrd_catch.h"
#include "plugins/nostrel/raft/zrd_zd.h"
#include "plugins/nostrel/rules/chamfer_template.h"
#include "plugins/nostrel/forms/pier_sketch_values.h"
#include "plugins/nostrel/forms/raft_member_groups.h"

namespace nostrel {
namespace {

TEST(ChamferTemplate, TotalWidthTakesTheSlantWidthOrWhatTheAngleMakes) {
    ChamferTemplate c;
    EXPECT_EQ(c.TotalWidth(), 800);
    c.angle = 60;
    EXPECT_EQ(c.TotalWidth(), 630);
    c.slantWidth = 150;
    EXPECT_EQ(c.TotalWidth(), 550);
    c.slantWidth = 0;
    c.angle = 0; // a flat slope: the run is out of range and counts nothing
    c.height = 2000000000;
    EXPECT_EQ(c.TotalWidth(), 400);
}

// A value outside its range or no number is refused naming it, the text and the range, and
// the template keeps its own (not held at 10000, 20..90 or 50, nor its leading digits taken);
// a fraction is rounded and said.
TEST(ChamferTemplate, SketchValuesAreReadByTheRuleForTypedNumbers) {
    struct Case {
        int id;
        const wchar_t* typed;
        const wchar_t* message; // empty: taken as typed
        const wchar_t* shown;   // the sketch's text for id afterwards
    };
    const Case cases[] = {
        {2, L"j60", L"", L"J60"},
        {2, L"J95", L"角度 95 不在 20～90 之间，请重新输入", L"J60"},
        {2, L"J", L"角度 未填写，请输入 20～90 之间的数", L"J60"},
        {2, L"300", L"", L"300"},
        {2, L"-5", L"斜宽 -5 不在 0～10000 之间，请重新输入", L"300"},
        {2, L"J44.5", L"角度 44.5 已取整为 45", L"J45"},
        {3, L"20", L"高 20 不在 50～10000 之间，请重新输入", L"400"},
        {3, L"600x", L"高 “600x” 不是数，请输入 50～10000 之间的数", L"400"},
        {3, L"600mm", L"", L"600"},
        {1, L"20000", L"宽 20000 不在 0～10000 之间，请重新输入", L"400"},
        {1, L"-5", L"宽 -5 不在 0～10000 之间，请重新输入", L"400"},
        {1, L"10000", L"", L"10000"},
        {1, L"0", L"", L"0"},
    };
    ChamferTemplate c;
    for (const Case& k : cases) {
        const ui::TypedNumber read = SetChamferSketchValue(k.id, k.typed, c);
        EXPECT_EQ(read.taken, std::wstring(k.message).find(L"之间") == std::wstring::npos) << k.typed;
        EXPECT_EQ(read.message, k.message) << k.typed;
        std::wstring shown;
        ASSERT_TRUE(GetChamferSketchValue(k.id, c, &shown));
        EXPECT_EQ(shown, k.shown) << k.typed;
    }
    EXPECT_EQ(std::wstring(ChamferSketchValueName(2, L"J95")), L"角度");
    EXPECT_EQ(std::wstring(ChamferSketchValueName(2, L"95")), L"斜宽");
    EXPECT_EQ(std::wstring(ChamferSketchValueName(3, L"")), L"高");
    c.angle = 0;
    std::wstring shown;
    ASSERT_TRUE(GetChamferSketchValue(2, c, &shown));
    EXPECT_EQ(shown, L"J0");
    EXPECT_FALSE(GetChamferSketchValue(7, c, &shown));
    EXPECT_TRUE(SetChamferSketchValue(7, L"abc", c).taken) << "an id without a value changes nothing";
}

TEST(PierSketch, ASlopeWidthWithEqualsGoesToAllFourAndSizesAreReadByTheRule) {
    ZrdZD pier;
    bool recognize = false;
    SetPierSketchValue(11, L"=250", pier, &recognize);
    EXPECT_EQ(pier.slopeWidth, (std::array<std::uint16_t, 4>{250, 250, 250, 250}));
    SetPierSketchValue(10, L"120", pier, &recognize);
    EXPECT_EQ(pier.slopeWidth, (std::array<std::uint16_t, 4>{250, 250, 120, 250}));
    const ui::TypedNumber rounded = SetPierSketchValue(3, L"1200.8", pier, &recognize);
    EXPECT_TRUE(rounded.taken);
    EXPECT_EQ(pier.width, 1201);
    EXPECT_EQ(rounded.message, L"宽度 1200.8 已取整为 1201");
    SetPierSketchValue(13, L"", pier, &recognize);
    EXPECT_TRUE(recognize);
    SetPierSketchValue(1, L"C16@150", pier, &recognize);
    std::wstring shown;
    ASSERT_TRUE(GetPierSketchValue(1, pier, recognize, &shown));
    EXPECT_EQ(shown, L"C16@150");
    SetPierSketchValue(1, L"no bars", pier, &recognize);
    ASSERT_TRUE(GetPierSketchValue(1, pier, recognize, &shown));
    EXPECT_EQ(shown, L"C16@150");
    ASSERT_TRUE(GetPierSketchValue(9, pier, recognize, &shown));
    EXPECT_EQ(shown, L"250");
    EXPECT_FALSE(GetPierSketchValue(7, pier, recognize, &shown));
}

// The sizes take 100 to 60000 mm, as the pier's 尺寸 row does: -1200.8 is no longer 1200 (its
// absolute value) nor 70000 the 4464 of its low 16 bits; each refusal names the size and keeps
// the pier's.
TEST(PierSketch, ASizeThatIsNoNumberOrOutOfRangeIsRefusedKeepingThePiers) {
    ZrdZD pier;
    pier.width = 1000;
    pier.length = 1100;
    pier.depth = 500;
    bool recognize = false;
    const struct {
        int id;
        const wchar_t* typed;
        const wchar_t* said;
    } cases[] = {
        {3, L"-1200.8", L"宽度 -1200.8 不在 100～60000 之间，请重新输入"},
        {4, L"70000", L"长度 70000 不在 100～60000 之间，请重新输入"},
        {4, L"99", L"长度 99 不在 100～60000 之间，请重新输入"},
        {6, L"abc", L"深度 “abc” 不是数，请输入 100～60000 之间的数"},
        {6, L"", L"深度 未填写，请输入 100～60000 之间的数"},
    };
    for (const auto& c : cases) {
        const ui::TypedNumber read = SetPierSketchValue(c.id, c.typed, pier, &recognize);
        EXPECT_FALSE(read.taken) << c.typed;
        EXPECT_EQ(read.message, c.said);
        EXPECT_STREQ(PierSketchSizeName(c.id), c.id == 3 ? L"宽度" : c.id == 4 ? L"长度" : L"深度");
        EXPECT_EQ(pier.width, 1000);
        EXPECT_EQ(pier.length, 1100);
        EXPECT_EQ(pier.depth, 500);
    }
    EXPECT_TRUE(SetPierSketchValue(6, L"60000mm", pier, &recognize).taken);
    EXPECT_EQ(pier.depth, 60000);
    EXPECT_TRUE(SetPierSketchValue(8, L"ZD3", pier, &recognize).taken) << "a name is no size";
}

// A slope typed into the sketch is read as the pier's slope text in the view: a width 0～65535 or
// "J" and an angle 30～88 (was: "-300" no slope, "J20" the run of 30°, "12ab" 12).
TEST(PierSketch, ASlopeThatIsNoNumberOrOutOfRangeIsRefusedUnderItsName) {
    ZrdZD pier;
    pier.depth = 300;
    pier.slopeWidth = {300, 300, 300, 300};
    bool recognize = false;
    for (const auto& [id, typed] : {std::pair{11, L"-300"}, std::pair{9, L"12ab"}, std::pair{10, L"=J20"},
                                    std::pair{5, L"J89"}, std::pair{5, L"70000"}}) {
        const ui::TypedNumber read = SetPierSketchValue(id, typed, pier, &recognize);
        EXPECT_FALSE(read.taken) << typed;
        EXPECT_FALSE(read.message.empty()) << typed;
        EXPECT_STREQ(PierSketchSizeName(id), L"放坡宽度");
        EXPECT_EQ(pier.slopeWidth, (std::array<std::uint16_t, 4>{300, 300, 300, 300})) << typed;
    }
    // 300 / tan 60° = 173.2: the run 173 on all four sides.
    EXPECT_TRUE(SetPierSketchValue(11, L"=J60", pier, &recognize).taken);
    EXPECT_EQ(pier.slopeWidth, (std::array<std::uint16_t, 4>{173, 173, 173, 173}));
}

TEST(RaftMemberGroups, NamesSortByTheirNumbersAndEqualMembersCountTogether) {
    std::vector<std::unique_ptr<ZrdZD>> piers;
    for (const wchar_t* name : {L"ZD10", L"ZD2", L"ZD1", L"ZD2"}) {
        piers.push_back(std::make_unique<ZrdZD>());
        piers.back()->number = name;
    }
    std::vector<const ZrdBase*> members;
    for (const auto& p : piers) members.push_back(p.get());
    members.push_back(nullptr);
    const std::vector<RaftMemberGroup> groups = GroupRaftMembers(members);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_STREQ(groups[0].representative->MemberName(), L"ZD1");
    EXPECT_EQ(groups[0].count, 1);
    EXPECT_STREQ(groups[1].representative->MemberName(), L"ZD2");
    EXPECT_EQ(groups[1].count, 2);
    EXPECT_EQ(groups[1].representative, piers[1].get());
    EXPECT_STREQ(groups[2].representative->MemberName(), L"ZD10");
    EXPECT_FALSE(RaftMemberGroupLine(groups[1]).empty());

    piers[3]->width = 1000; // the same name, other settings: a group of its own
    members.pop_back();
    EXPECT_EQ(GroupRaftMembers(members).size(), 4u);
}

TEST(RaftMemberGroups, PitsJSK10JSK2JSK1JSK2ListAsJSK1JSK2TwiceAndJSK10) {
    std::vector<std::unique_ptr<ZrdCatch>> pits;
    for (const wchar_t* name : {L"JSK10", L"JSK2", L"JSK1", L"JSK2"}) {
        pits.push_back(std::make_unique<ZrdCatch>());
        pits.back()->number = name;
    }
    std::vector<const ZrdBase*> members;
    for (const auto& p : pits) members.push_back(p.get());
    std::vector<std::wstring> lines;
    for (const RaftMemberGroup& g : GroupRaftMembers(members)) lines.push_back(RaftMemberGroupLine(g));
    EXPECT_EQ(lines, (std::vector<std::wstring>{L"JSK1 1000 ", L"JSK2(2个) 1000 ", L"JSK10 1000 "}));

    // Another depth, slope angle, slope offset or slab thickness makes a group of their own;
    // other bars, another bottom cover or hook do not. A pier of the same name never joins.
    struct Change {
        const char* what;
        void (*apply)(ZrdCatch&);
        bool sameGroup;
    };
    const Change changes[] = {
        {"depth", [](ZrdCatch& p) { p.depth = 1200; }, false},
        {"slope", [](ZrdCatch& p) { p.slopeAngle = 60; }, false},
        {"offset", [](ZrdCatch& p) { p.slopeOffset = L"300"; }, false},
        {"slab", [](ZrdCatch& p) { p.slabThickness = 600; }, false},
        {"bars",
         [](ZrdCatch& p) {
             RebarLayerSpec bottom;
             bottom.code = 3;
             bottom.spec = sys::RebarAltSpacingSpec::FromText(L"C22@150");
             p.rebarLayers.push_back(bottom);
         },
         true},
        {"cover", [](ZrdCatch& p) { p.bottomCover = 50; }, true},
        {"hook", [](ZrdCatch& p) { p.hook = L"15d"; }, true},
    };
    for (const Change& change : changes) {
        ZrdCatch a;
        a.number = L"JSK2";
        ZrdCatch b = a;
        EXPECT_TRUE(a.SameGroupAs(&b)) << change.what;
        change.apply(b);
        b.number = L"JSK2";
        EXPECT_EQ(a.SameGroupAs(&b), change.sameGroup) << change.what;
    }
    ZrdZD pier;
    pier.number = L"JSK2";
    EXPECT_FALSE(pits[1]->SameGroupAs(&pier));
    EXPECT_FALSE(pits[1]->SameGroupAs(nullptr));
    // A long name is cut to the list's line.
    ZrdCatch longName;
    longName.number = std::wstring(300, L'K');
    wchar_t line[200];
    const int count = 3;
    EXPECT_EQ(longName.FormatGroupLabel(line, &count), 199);
}

} // namespace
} // namespace nostrel
