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

// Each value is the number at the start of the text cut to a whole number, held to its limits
// without a word; a negative number changes nothing.
TEST(ChamferTemplate, SketchValuesTakeTheirLeadingNumberHeldToTheirLimits) {
    struct Case {
        int id;
        const wchar_t* typed;
        const wchar_t* shown; // the sketch's text for id afterwards
    };
    const Case cases[] = {
        {2, L"j60", L"J60"},     {2, L"J95", L"J90"},     {2, L"J10", L"J20"},  {2, L"J", L"J20"},
        {2, L"J-5", L"J20"},     {2, L"J44.5", L"J44"},   {2, L"300", L"300"},  {2, L"-5", L"300"},
        {2, L"20000", L"10000"}, {2, L"abc", L"0"},       {3, L"20", L"50"},    {3, L"600x", L"600"},
        {3, L"600.9mm", L"600"}, {3, L"20000", L"10000"}, {3, L"-5", L"10000"}, {1, L"20000", L"10000"},
        {1, L"-5", L"10000"},    {1, L"350", L"350"},     {1, L"0", L"0"},
    };
    ChamferTemplate c;
    for (const Case& k : cases) {
        SetChamferSketchValue(k.id, k.typed, c);
        std::wstring shown;
        ASSERT_TRUE(GetChamferSketchValue(k.id, c, &shown));
        EXPECT_EQ(shown, k.shown) << k.id << " " << testing::PrintToString(k.typed);
    }
    // 300 typed as the slant width gives it, with the angle -1; J60 gives the angle, the slant
    // width 0.
    SetChamferSketchValue(2, L"300", c);
    EXPECT_EQ(c.slantWidth, 300);
    EXPECT_EQ(c.angle, -1);
    SetChamferSketchValue(2, L"j60", c);
    EXPECT_EQ(c.slantWidth, 0);
    EXPECT_EQ(c.angle, 60);
    c.angle = 0;
    std::wstring shown;
    ASSERT_TRUE(GetChamferSketchValue(2, c, &shown));
    EXPECT_EQ(shown, L"J0");
    EXPECT_FALSE(GetChamferSketchValue(7, c, &shown));
    const ChamferTemplate before = c;
    SetChamferSketchValue(7, L"500", c);
    EXPECT_EQ(c.width, before.width) << "an id without a value changes nothing";
    EXPECT_EQ(c.height, before.height);
}

TEST(PierSketch, ASlopeWidthWithEqualsGoesToAllFourAndSizesTakeTheirMagnitude) {
    ZrdZD pier;
    bool recognize = false;
    SetPierSketchValue(11, L"=250", pier, &recognize);
    EXPECT_EQ(pier.slopeWidth, (std::array<std::uint16_t, 4>{250, 250, 250, 250}));
    SetPierSketchValue(10, L"120", pier, &recognize);
    EXPECT_EQ(pier.slopeWidth, (std::array<std::uint16_t, 4>{250, 250, 120, 250}));
    SetPierSketchValue(3, L"1200.8", pier, &recognize);
    EXPECT_EQ(pier.width, 1200);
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

// A size is the magnitude of the number at the start of the text, cut to whole millimetres.
// One beyond the 16 bits that hold it is refused, the pier keeping its own: 70000 would wrap to
// a pier of 4464.
TEST(PierSketch, ASizeIsItsMagnitudeAndOneThatWouldWrapIsRefused) {
    const struct {
        int id;
        const wchar_t* typed;
        int width, length, depth;
        const wchar_t* said;
    } cases[] = {
        {3, L"-1200.8", 1200, 1100, 500, L""},
        {4, L"99", 1000, 99, 500, L""},
        {4, L"62000", 1000, 62000, 500, L""},
        {6, L"abc", 1000, 1100, 0, L""},
        {6, L"800mm", 1000, 1100, 800, L""},
        {4, L"70000", 1000, 1100, 500, L"尺寸 70000 不在 0～65535 之间，请重新输入"},
        {3, L"-65536", 1000, 1100, 500, L"尺寸 -65536 不在 0～65535 之间，请重新输入"},
    };
    for (const auto& c : cases) {
        ZrdZD pier;
        pier.width = 1000;
        pier.length = 1100;
        pier.depth = 500;
        bool recognize = false;
        EXPECT_EQ(SetPierSketchValue(c.id, c.typed, pier, &recognize), c.said) << c.typed;
        EXPECT_EQ(pier.width, c.width) << c.typed;
        EXPECT_EQ(pier.length, c.length) << c.typed;
        EXPECT_EQ(pier.depth, c.depth) << c.typed;
    }
}

// A slope typed into the sketch is read as the pier's slope text in the view: the number at the
// start of the text, or "J" and an angle (below 30 counted as 30, 88 no slope) over the depth.
// A run the 16-bit width cannot hold is refused, the pier keeping its slopes.
TEST(PierSketch, ASlopeIsReadAsTheViewReadsItAndOneThatWouldWrapIsRefused) {
    const struct {
        int id;
        const wchar_t* typed;
        std::array<std::uint16_t, 4> slopes;
        bool refused;
    } cases[] = {
        {9, L"12ab", {300, 12, 300, 300}, false},   {9, L"abc", {300, 0, 300, 300}, false},
        {10, L"=J20", {519, 519, 519, 519}, false}, {5, L"J88", {300, 300, 300, 0}, false},
        {5, L"J45", {300, 300, 300, 300}, false},   {11, L"=J60", {173, 173, 173, 173}, false},
        {11, L"-300", {300, 300, 300, 300}, true},  {5, L"70000", {300, 300, 300, 300}, true},
        {5, L"J120", {300, 300, 300, 300}, true},
    };
    for (const auto& c : cases) {
        ZrdZD pier;
        pier.depth = 300;
        pier.slopeWidth = {300, 300, 300, 300};
        bool recognize = false;
        const std::wstring said = SetPierSketchValue(c.id, c.typed, pier, &recognize);
        EXPECT_EQ(said.empty(), !c.refused) << testing::PrintToString(c.typed);
        EXPECT_EQ(pier.slopeWidth, c.slopes) << testing::PrintToString(c.typed);
    }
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
