// The raft in the property pane: its rows by edition and closure, and each edit's limits,
// answer and model mark.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/common/elevation_text.h"
#include "plugins/nostrel/raft/raft_model_store.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"

namespace nostrel {
namespace {

// Collects what GetProperties reports. The texts are copied into strings, so the rows remain
// usable after the call, and null pointers are kept as empty text.
class Rows final : public sys::EntityPropertyList {
public:
    struct Row {
        std::wstring category, name, value, hint, choices;
    };
    std::vector<Row> rows;
    void Add(const wchar_t* category, const wchar_t* name, const sys::Variant* value, const wchar_t* hint,
             const wchar_t* choices) override {
        const wchar_t* text = value != nullptr ? value->GetString() : nullptr;
        rows.push_back({category, name, text != nullptr ? text : L"", hint != nullptr ? hint : L"",
                        choices != nullptr ? choices : L""});
    }
    // The category is needed because a name such as 类型 occurs in more than one of them. The
    // pointer leads into this list and holds until a row is added or the list goes; null means no
    // such row, so tests that dereference it at once count on the row being there.
    const Row* Find(const std::wstring& category, const std::wstring& name) const {
        for (const Row& r : rows)
            if (r.category == category && r.name == name) return &r;
        return nullptr;
    }
};

class RaftProperties : public ::testing::Test {
protected:
    // The floor is stored under 50, and both the current floor and the raft's block handle name
    // 50, which ties the raft to it. Its top is 0 + 3000, so a raft with offset 0 has its top at
    // level 3.0. Grade 30 is what a raft without a grade of its own shows as its default.
    RaftProperties() : project_(L"") {
        floor_.bottomElevation = 0;
        floor_.storeyHeight = 3000;
        floor_.concreteGrades[1] = 30;
        project_.document.database.Store(50, &floor_);
        project_.document.database.currentFloor = 50;
        raft_.SetBlockHandle(50);
        raft_.number = L"FB1";
        raft_.thickness = 800;
        // Starts with no model mark, no lock and overlaps merged, so the tests see only the bits
        // their own edits set.
        raft_.flags = 0;
    }
    // Each call asks the raft afresh; a list taken earlier does not follow later changes.
    Rows List() {
        Rows rows;
        raft_.GetProperties(&rows);
        return rows;
    }
    // The edit's answer, or "refused".
    std::wstring Set(const wchar_t* name, const wchar_t* text) {
        // The variant goes both ways: it carries the typed text in, and an accepted edit replaces
        // it with the text of what was stored.
        sys::Variant v = sys::Variant::FromString(text);
        if (!raft_.SetProperty(name, &v)) return L"refused";
        // An accepted edit without a text answers with an empty string, which keeps it apart from
        // "refused".
        return v.GetString() != nullptr ? v.GetString() : L"";
    }
    pellimor::testing::OpenProject project_;
    pellimor::testing::ProjectFloor floor_;
    ZrdRaft raft_;
};

TEST_F(RaftProperties, TheFormworkEditionListsTheMemberAndSlabOnly) {
    const Rows rows = List();
    // Rows under 图元 are left out, and the whole remaining list is compared, so an extra row or a
    // changed order fails too.
    std::vector<std::wstring> own;
    for (const auto& r : rows.rows)
        if (r.category != L"图元") own.push_back(r.category + L"/" + r.name);
    EXPECT_EQ(own, (std::vector<std::wstring>{L"构件/类型", L"构件/编号", L"构件/顶标高(m)", L"构件/底标高(m)",
                                              L"筏板/砼强度", L"筏板/板厚(mm)", L"筏板/交集区域"}));
    EXPECT_EQ(rows.Find(L"构件", L"类型")->hint, L"无法修改");
    EXPECT_EQ(rows.Find(L"构件", L"顶标高(m)")->value, L"随层(3.0)");
    // The bottom is the top less the thickness: 0 - 800 = -0.800, at the level 3.000 - 0.800 =
    // 2.200.
    EXPECT_EQ(rows.Find(L"构件", L"底标高(m)")->value, L"-0.800(2.200)");
    EXPECT_EQ(rows.Find(L"筏板", L"砼强度")->value, L"默认[C30]");
    // The choices are one text parted by newlines with the floor's default first. The first 15
    // characters hold the default entry (7), a newline, C15, a newline and C20.
    EXPECT_EQ(rows.Find(L"筏板", L"砼强度")->choices.substr(0, 15), L"默认[C30]\nC15\nC20");
    EXPECT_EQ(rows.Find(L"筏板", L"交集区域")->value, L"合并");
}

TEST_F(RaftProperties, TheFullEditionListsBarsClosureTiesAndChairs) {
    // The tag is set before List because the rows depend on the edition; with the fixture's tag
    // the short list above comes out.
    project_.app.editionTag = 0x31303066;
    raft_.topBarsX = sys::RebarAltSpacingSpec::FromText(L"C12@200");
    raft_.topBarsY = raft_.topBarsX;
    raft_.bottomBarsX = sys::RebarAltSpacingSpec::FromText(L"C14@150");
    raft_.ParseTieSpec(L"C8@400*400梅");
    Rows rows = List();
    EXPECT_EQ(rows.Find(L"配筋", L"面筋")->value, L"C12@200");
    // Only the X direction of the bottom bars was set, so the unset Y shows as 0 behind it. The
    // top bars above are equal in both directions and are written once.
    EXPECT_EQ(rows.Find(L"配筋", L"底筋")->value, L"C14@150 0");
    EXPECT_EQ(rows.Find(L"拉钩", L"规格")->value, L"C8@400*400梅");
    // The space at the end is part of the name. An edit is sent by name without its category, so
    // rows that share a word need it to stay distinct: 扣减高度 is the ties' row and the same name
    // with a space is the chairs'.
    EXPECT_NE(rows.Find(L"拉钩", L"类型 "), nullptr);
    EXPECT_NE(rows.Find(L"马凳", L"扣减高度 "), nullptr);
    EXPECT_EQ(rows.rows.back().name, L"扣减高度 ");
    // Staggered closure (the default): the cross length only.
    EXPECT_NE(rows.Find(L"封边", L"交叉长度"), nullptr);
    EXPECT_EQ(rows.Find(L"封边", L"端部弯钩"), nullptr);
    // Zero means the U-shaped closure, which swaps the cross length for the hook and U bar rows;
    // the list has to be taken again to show it.
    raft_.closureFlags = 0;
    rows = List();
    EXPECT_EQ(rows.Find(L"封边", L"交叉长度"), nullptr);
    for (const wchar_t* name : {L"端部弯钩", L"U形筋", L"U形弯钩"}) EXPECT_NE(rows.Find(L"封边", name), nullptr) << name;
    EXPECT_EQ(rows.Find(L"封边", L"类型")->value, L"U型封边");
}

// Each number row takes the decimal at the start of its text (no number reads as 0), cut to a
// whole number and held to the row's limits, and answers with what was stored; nothing is said.
// The chairs' sizes are at most the thickness, and anything below 110 is 100.
TEST_F(RaftProperties, NumbersAreCutAndHeldToTheirLimitsWithoutAWord) {
    project_.app.editionTag = 0; // the full edition, which lists these rows
    struct Case {
        const wchar_t* name;
        const wchar_t* text;
        const wchar_t* answer;
    };
    // Text after the number is ignored, so 60度 reads as 60. An empty 脚长 reads as 0 and ends at
    // 100, as does a 顶宽 of 105, since both are below 110; 110 itself is kept. The largest angle is
    // 180 and the largest deduction 250, while 5000 for the slope width is held to the thickness
    // of 800.
    const Case cases[] = {
        {L"布筋角度", L"200", L"180"}, {L"布筋角度", L"-5", L"0"},      {L"布筋角度", L"abc", L"0"},
        {L"布筋角度", L"45", L"45"},   {L"布筋角度", L"45.7", L"45"},   {L"布筋角度", L"60度", L"60"},
        {L"扣减高度", L"300", L"250"}, {L"扣减高度", L"250mm", L"250"}, {L"扣减高度 ", L"-3", L"0"},
        {L"扣减高度 ", L"0", L"0"},    {L"放坡宽度", L"5000", L"800"},  {L"放坡宽度", L"800", L"800"},
        {L"放坡宽度", L"-20", L"0"},   {L"顶宽", L"105", L"100"},       {L"顶宽", L"99", L"100"},
        {L"顶宽", L"900", L"800"},     {L"顶宽", L"-400", L"100"},      {L"脚长", L"", L"100"},
        {L"脚长", L"110", L"110"},     {L"脚长", L"350.9", L"350"},
    };
    for (const Case& c : cases) {
        // Every field starts at a value none of its cases expects, so an edit that changed nothing
        // cannot pass. The thickness is set as well because it is the upper limit of the slope
        // width and the chair sizes.
        raft_.thickness = 800;
        raft_.barAngle = 30;
        raft_.tieHeightDeduction = raft_.chairHeightDeduction = 50;
        raft_.slopeWidth = 200;
        raft_.chairTopWidth = raft_.chairFootLength = 300;
        project_.app.prompts.clear();
        EXPECT_EQ(Set(c.name, c.text), c.answer) << c.name << L" " << c.text;
        // Picks the field behind the row, so the stored value is checked as well as the answer.
        // The name with the space leads to the chairs' deduction, and the last branch is 脚长.
        const std::wstring kept = std::wstring(c.name) == L"布筋角度"    ? std::to_wstring(raft_.barAngle)
                                  : std::wstring(c.name) == L"扣减高度"  ? std::to_wstring(raft_.tieHeightDeduction)
                                  : std::wstring(c.name) == L"扣减高度 " ? std::to_wstring(raft_.chairHeightDeduction)
                                  : std::wstring(c.name) == L"放坡宽度"  ? std::to_wstring(raft_.slopeWidth)
                                  : std::wstring(c.name) == L"顶宽"      ? std::to_wstring(raft_.chairTopWidth)
                                                                         : std::to_wstring(raft_.chairFootLength);
        EXPECT_EQ(kept, std::wstring(c.answer)) << c.name << L" " << c.text;
        EXPECT_TRUE(project_.app.prompts.empty()) << c.name << L" " << c.text;
    }
}

// 板厚(mm) in the pane and in the view: the number at the start of the text cut to whole
// millimetres and held to 100..20000 (50 stores 100, 25000 and 70000 store 20000).
TEST_F(RaftProperties, TheThicknessIsCutAndHeldTo100To20000) {
    struct Case {
        const wchar_t* text;
        int thickness;
    };
    // The limits have to act on the full number before it is narrowed: 70000 cut to 16 bits would
    // be 4464 and look valid. The exponent is read as well, since 1e9 taken as plain 1 would end
    // at 100 and not at 20000.
    const Case cases[] = {{L"50", 100},    {L"25000", 20000}, {L"70000", 20000}, {L"30000", 20000},
                          {L"abc", 100},   {L"", 100},        {L"100", 100},     {L"20000", 20000},
                          {L"650.5", 650}, {L"300ab", 300},   {L"-900", 100},    {L"1e9", 20000}};
    for (const Case& c : cases) {
        raft_.thickness = 800;
        project_.app.prompts.clear();
        EXPECT_EQ(Set(L"板厚(mm)", c.text), std::to_wstring(c.thickness)) << c.text;
        EXPECT_EQ(raft_.thickness, c.thickness) << c.text;
        // Put back so that the edit in the view has to do its own work and cannot pass on what the
        // pane stored.
        raft_.thickness = 800;
        raft_.SetTextField(1002, c.text, 0);
        EXPECT_EQ(raft_.thickness, c.thickness) << "typed in the view: " << c.text;
        EXPECT_TRUE(project_.app.prompts.empty()) << c.text;
    }
}

TEST_F(RaftProperties, GeometryEditsMarkTheModelOutdated) {
    for (const wchar_t* name : {L"板厚(mm)", L"交集区域", L"顶标高(m)"}) {
        raft_.flags = 0;
        // One point is enough to show that the edit empties the plan outline, which would
        // otherwise still show the raft as it was before.
        raft_.planOutline = {{1, 1}};
        // The same text goes to all three rows. It is none of the choices of 交集区域, yet that edit
        // marks the model too.
        Set(name, L"1000");
        EXPECT_TRUE(raft_.ModelOutdated()) << name;
        EXPECT_TRUE(raft_.planOutline.empty()) << name;
    }
    // Plain assignment, so the outdated mark is clear at the start and the check below can only
    // see the one set by this edit.
    raft_.flags = ZrdRaft::kClipOverlap;
    Set(L"交集区域", L"合并");
    EXPECT_FALSE(raft_.ClipsOverlap());
    EXPECT_TRUE(raft_.ModelOutdated());
    raft_.flags = 0;
    // The number has no part in the shape, so renaming a raft must not call for a new model.
    Set(L"编号", L"FB9");
    EXPECT_FALSE(raft_.ModelOutdated());
}

TEST_F(RaftProperties, TextEdits) {
    EXPECT_EQ(Set(L"基础梁通断", L"面筋通"), L"面筋通");
    EXPECT_EQ(raft_.beamContinuity, 2);
    Set(L"基础梁通断", L"其他");
    EXPECT_EQ(raft_.beamContinuity, 2) << "a text outside the choices changes nothing";
    // The tie pattern bit shares a field with the grade. Both grade edits below must leave it
    // alone: C35 gives 35 plus the bit, and the default entry gives grade 0 plus the bit.
    raft_.gradeAndTiePattern = ZrdRaft::kStaggeredTies;
    EXPECT_EQ(Set(L"砼强度", L"C35"), L"C35");
    EXPECT_EQ(raft_.gradeAndTiePattern, 35 | ZrdRaft::kStaggeredTies);
    EXPECT_EQ(Set(L"砼强度", L"默认[C30]"), L"默认[C30]");
    EXPECT_EQ(raft_.gradeAndTiePattern, ZrdRaft::kStaggeredTies);
    EXPECT_EQ(Set(L"中筋", L"C10@200*3"), L"C10@200*3");
    // The figure after the star is the number of middle layers and is kept apart from the bar
    // spec. Without a star it becomes 1, and the answer then spells out *1.
    EXPECT_EQ(raft_.MiddleLayerCount(), 3);
    EXPECT_EQ(Set(L"中筋", L"C10@200"), L"C10@200*1");
    // 无 removes the bars. That is an accepted edit with an empty answer, not a refusal.
    EXPECT_EQ(Set(L"中筋", L"无"), L"");
    EXPECT_FALSE(raft_.middleBars.IsValid());
    // Two specs parted by a space are the X and Y directions. A single spec serves for both and is
    // answered once.
    EXPECT_EQ(Set(L"面筋", L"C12@200 C10@150"), L"C12@200 C10@150");
    EXPECT_EQ(Set(L"面筋", L"C12@200"), L"C12@200");
    // A text that is no bar spec is accepted and leaves nothing to show.
    EXPECT_EQ(Set(L"底筋", L"x"), L"");
    EXPECT_EQ(Set(L"类型 ", L"S钩"), L"S钩");
    EXPECT_EQ(Set(L"规格", L"C8@100*200矩"), L"C8@100*200矩");
    // The chair spacing is held to 6500 and the bar is taken as typed.
    EXPECT_EQ(Set(L"规格 ", L"C12@9000"), L"C12@6500");
    EXPECT_EQ(Set(L"侧面纵筋", L"3C8"), L"3C8");
    EXPECT_EQ(Set(L"U形筋", L"C8@100"), L"C8@100");
    // Start distances are stored as text, so an expression such as S/3 survives unevaluated.
    EXPECT_EQ(Set(L"起步距 ", L"S/3"), L"S/3");
    EXPECT_EQ(raft_.chairStartDistance, L"S/3");
    EXPECT_EQ(Set(L"无此项", L"1"), L"refused");
}

TEST_F(RaftProperties, TheSharedNameTypeSetsTheClosure) {
    raft_.closureFlags = 0;
    Set(L"类型", L"交错封边");
    EXPECT_FALSE(raft_.IsUClosure());
    // The edit has no category, so a text belonging to the member's own 类型 row arrives at the
    // closure as well and sets the U shape.
    Set(L"类型", L"基础筏板");
    EXPECT_TRUE(raft_.IsUClosure()) << "only exactly 交错封边 sets the staggered closure";
}

TEST_F(RaftProperties, ALockedRaftTakesOnlyTheMembersOwnEdits) {
    raft_.SetLocked(true);
    EXPECT_EQ(Set(L"编号", L"FB7"), L"refused");
    EXPECT_EQ(raft_.number, L"FB1");
    // The lock row must stay open on a locked raft, or the pane could never unlock it.
    EXPECT_NE(Set(L"锁定", L"0"), L"refused");
}

TEST_F(RaftProperties, Elevations) {
    raft_.topOffset = 0;
    // The row shows offset(level), and an edit is read by comparing it with what was shown. Before
    // this edit the row reads 随层(3.0); the level typed is still 3.0, so the offset -0.5 is taken
    // and the level becomes 3.0 - 0.5 = 2.500.
    EXPECT_EQ(Set(L"顶标高(m)", L"-0.5(3.0)"), L"-0.500(2.500)");
    EXPECT_EQ(raft_.topOffset, -500);
    // The row now shows -0.500(2.500). The level was changed to 2.0, so the offset follows from
    // it: 2.0 - 3.0 = -1.0.
    EXPECT_EQ(Set(L"顶标高(m)", L"-0.500(2.0)"), L"-1.0(2.0)") << "a changed absolute part wins";
    EXPECT_EQ(Set(L"顶标高(m)", L"随层(2.0)"), L"随层(3.0)");
    // Without a point and not below 10 in size, -200 is read as millimetres.
    EXPECT_EQ(Set(L"顶标高(m)", L"-200"), L"-0.200(2.800)");
    // The bottom: the offset part edited, the absolute part as shown.
    raft_.topOffset = 0;
    // The bottom row shows -0.800(2.200) here. The level is untouched, so the bottom goes to -1000
    // and the top follows one thickness above it: -1000 + 800 = -200.
    EXPECT_EQ(Set(L"底标高(m)", L"-1.0(2.200)"), L"-1.0(2.0)");
    EXPECT_EQ(raft_.topOffset, -200);
    // Now the level differs from the 2.0 shown, so the bottom is 1500 - 3000 = -1500 and the top
    // -1500 + 800 = -700.
    EXPECT_EQ(Set(L"底标高(m)", L"-1.0(1.5)"), L"-1.500(1.500)");
    EXPECT_EQ(raft_.topOffset, -700);
}

TEST_F(RaftProperties, ALevelRowTakesMetresOrMillimetres) {
    EXPECT_EQ(FormatElevationText(0, 3000), L"随层(3.0)");
    // Whole metres are written with one decimal and other values with three: 3000 - 50 = 2950
    // gives 2.950.
    EXPECT_EQ(FormatElevationText(-50, 3000), L"-0.050(2.950)");
    // "3000", "3.0" and "3" are all 3 m above the floor's top (3000): the level 6.0.
    for (const wchar_t* text : {L"3000", L"3.0", L"3"}) {
        raft_.topOffset = 0;
        EXPECT_EQ(Set(L"顶标高(m)", text), L"3.0(6.0)") << text;
        EXPECT_EQ(raft_.topOffset, 3000) << text;
    }
}

// A level row reads its offset and its bracketed level in metres or millimetres (a number
// with a point, or below 10, is metres; at most three decimals, cut), without a word. A text
// that holds no digit and no bracket would set the raft 2147 km up (the row's "no level"): the
// raft keeps its level; so it does when its top would leave what the level holds.
TEST_F(RaftProperties, ALevelIsReadAsItsRowWritesItAndNoLevelKeepsTheRaft) {
    // Worked from a top at -500 and so a bottom at -1300. 12 has no point and is not below 10, so
    // it means 12 mm; as a bottom it puts the top at 12 + 800 = 812. -1.3(1.7) repeats what the
    // bottom row shows and changes nothing. -0.500(2.0) changes the level, giving 2000 - 3000 =
    // -1000. An empty text reads as 0. 2147483000 + 800 passes the 32-bit limit of 2147483647 and
    // is refused.
    const struct {
        const wchar_t* row;
        const wchar_t* typed;
        int top; // the top offset afterwards, from -500 with a thickness of 800
        bool taken = true;
    } cases[] = {
        {L"顶标高(m)", L"abc3", 0},
        {L"顶标高(m)", L"3.5ab", 3500},
        {L"顶标高(m)", L"1.2345", 1234},
        {L"顶标高(m)", L"-0.5004", -500},
        {L"顶标高(m)", L"-0.5(abc)", -500},
        {L"顶标高(m)", L"-0.500(2.0)", -1000},
        {L"顶标高(m)", L"", 0},
        {L"顶标高(m)", L"随层", 0},
        {L"顶标高(m)", L"12", 12},
        {L"顶标高(m)", L"abc", -500, false},
        {L"底标高(m)", L"12ab", 812},
        {L"底标高(m)", L"", 800},
        {L"底标高(m)", L"-1.3(1.7)", -500},
        {L"底标高(m)", L"x", -500, false},
        // A bottom so high that the top, a thickness above it, leaves what the level holds.
        {L"底标高(m)", L"2147483000", -500, false},
    };
    for (const auto& c : cases) {
        raft_.topOffset = -500;
        project_.app.prompts.clear();
        const std::wstring answer = Set(c.row, c.typed);
        // Whether the edit was taken is checked apart from the offset, since -500 is also the
        // right result of some accepted texts.
        EXPECT_EQ(answer == L"refused", !c.taken) << c.row << " " << c.typed;
        EXPECT_EQ(raft_.topOffset, c.top) << c.row << " " << c.typed;
        EXPECT_TRUE(project_.app.prompts.empty()) << c.row << " " << c.typed;
    }
}

} // namespace
} // namespace nostrel

namespace nostrel {
namespace {

// A square of 1000 at height z. The loop has the same direction for either sign of nz, so only the
// plane's normal tells a top face from a bottom one.
RaftModelFace Square(double z, double nz) {
    RaftModelFace face;
    face.loops.push_back({{0, 0, z}, {1000, 0, z}, {1000, 1000, z}, {0, 1000, z}});
    face.plane = sys::Plane3d(sys::Point3d(0, 0, nz), sys::Point3d(0, 0, z));
    return face;
}

TEST_F(RaftProperties, ModelHeightsOverAPointAreAbsolute) {
    floor_.bottomElevation = 1000;
    RaftModelFaces faces{Square(0, 1), Square(-800, -1)};
    // An upright face has no single height over a point; it is in the list to show that it does
    // not disturb the answer.
    RaftModelFace wall;
    wall.loops.push_back({{0, 0, 0}, {0, 1000, 0}, {0, 1000, -800}, {0, 0, -800}});
    wall.plane = sys::Plane3d(sys::Point3d(-1, 0, 0), sys::Point3d(0, 0, 0));
    faces.push_back(wall);
    raft_.model = &faces;
    // The point is both question and answer: x and y say where to look, and on success all three
    // are overwritten with heights.
    sys::Point3d io(500, 500, 0);
    ASSERT_TRUE(raft_.GetProperty(9, &io));
    EXPECT_EQ(io.x, 1000) << "the top plus the floor's base";
    // The bottom face at -800 plus the floor's base of 1000.
    EXPECT_EQ(io.y, 200);
    EXPECT_EQ(io.z, 200);
    // 500 beyond the square: the call answers false and must leave the caller's point as it was,
    // including its z.
    sys::Point3d outside(1500, 500, 7);
    EXPECT_FALSE(raft_.GetProperty(9, &outside));
    EXPECT_EQ(outside, sys::Point3d(1500, 500, 7));
    raft_.model = nullptr;
    EXPECT_FALSE(raft_.GetProperty(9, &io)) << "no model, no answer";
}

TEST(RaftModelFace, ContainsNeedsThePlaneTheBoxAndTheLoops) {
    RaftModelFace face = Square(0, 1);
    // The inner loop runs in the same direction as the outer one, so the hole cannot come from its
    // winding.
    face.loops.push_back({{400, 400, 0}, {600, 400, 0}, {600, 600, 0}, {400, 600, 0}}); // a hole
    EXPECT_TRUE(face.Contains({100, 100, 0}));
    EXPECT_FALSE(face.Contains({500, 500, 0})) << "in the hole";
    // The plane is held tightly: a thousandth of a millimetre off is outside, and so is 0.02 past
    // the edge in the next check.
    EXPECT_FALSE(face.Contains({100, 100, 0.001})) << "off the plane";
    EXPECT_FALSE(face.Contains({1000.02, 100, 0}));
    EXPECT_FALSE(RaftModelFace().Contains({0, 0, 0}));
}

} // namespace
} // namespace nostrel
