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
    const Row* Find(const std::wstring& category, const std::wstring& name) const {
        for (const Row& r : rows)
            if (r.category == category && r.name == name) return &r;
        return nullptr;
    }
};

class RaftProperties : public ::testing::Test {
protected:
    RaftProperties() : project_(L"") {
        floor_.bottomElevation = 0;
        floor_.storeyHeight = 3000;
        floor_.concreteGrades[1] = 30;
        project_.document.database.Store(50, &floor_);
        project_.document.database.currentFloor = 50;
        raft_.SetBlockHandle(50);
        raft_.number = L"FB1";
        raft_.thickness = 800;
        raft_.flags = 0;
    }
    Rows List() {
        Rows rows;
        raft_.GetProperties(&rows);
        return rows;
    }
    // The edit's answer, or "refused".
    std::wstring Set(const wchar_t* name, const wchar_t* text) {
        sys::Variant v = sys::Variant::FromString(text);
        if (!raft_.SetProperty(name, &v)) return L"refused";
        return v.GetString() != nullptr ? v.GetString() : L"";
    }
    pellimor::testing::OpenProject project_;
    pellimor::testing::ProjectFloor floor_;
    ZrdRaft raft_;
};

TEST_F(RaftProperties, TheFormworkEditionListsTheMemberAndSlabOnly) {
    const Rows rows = List();
    std::vector<std::wstring> own;
    for (const auto& r : rows.rows)
        if (r.category != L"图元") own.push_back(r.category + L"/" + r.name);
    EXPECT_EQ(own, (std::vector<std::wstring>{L"构件/类型", L"构件/编号", L"构件/顶标高(m)", L"构件/底标高(m)",
                                              L"筏板/砼强度", L"筏板/板厚(mm)", L"筏板/交集区域"}));
    EXPECT_EQ(rows.Find(L"构件", L"类型")->hint, L"无法修改");
    EXPECT_EQ(rows.Find(L"构件", L"顶标高(m)")->value, L"随层(3.0)");
    EXPECT_EQ(rows.Find(L"构件", L"底标高(m)")->value, L"-0.800(2.200)");
    EXPECT_EQ(rows.Find(L"筏板", L"砼强度")->value, L"默认[C30]");
    EXPECT_EQ(rows.Find(L"筏板", L"砼强度")->choices.substr(0, 15), L"默认[C30]\nC15\nC20");
    EXPECT_EQ(rows.Find(L"筏板", L"交集区域")->value, L"合并");
}

TEST_F(RaftProperties, TheFullEditionListsBarsClosureTiesAndChairs) {
    project_.app.editionTag = 0x31303066;
    raft_.topBarsX = sys::RebarAltSpacingSpec::FromText(L"C12@200");
    raft_.topBarsY = raft_.topBarsX;
    raft_.bottomBarsX = sys::RebarAltSpacingSpec::FromText(L"C14@150");
    raft_.ParseTieSpec(L"C8@400*400梅");
    Rows rows = List();
    EXPECT_EQ(rows.Find(L"配筋", L"面筋")->value, L"C12@200");
    EXPECT_EQ(rows.Find(L"配筋", L"底筋")->value, L"C14@150 0");
    EXPECT_EQ(rows.Find(L"拉钩", L"规格")->value, L"C8@400*400梅");
    EXPECT_NE(rows.Find(L"拉钩", L"类型 "), nullptr);
    EXPECT_NE(rows.Find(L"马凳", L"扣减高度 "), nullptr);
    EXPECT_EQ(rows.rows.back().name, L"扣减高度 ");
    // Staggered closure (the default): the cross length only.
    EXPECT_NE(rows.Find(L"封边", L"交叉长度"), nullptr);
    EXPECT_EQ(rows.Find(L"封边", L"端部弯钩"), nullptr);
    raft_.closureFlags = 0;
    rows = List();
    EXPECT_EQ(rows.Find(L"封边", L"交叉长度"), nullptr);
    for (const wchar_t* name : {L"端部弯钩", L"U形筋", L"U形弯钩"}) EXPECT_NE(rows.Find(L"封边", name), nullptr) << name;
    EXPECT_EQ(rows.Find(L"封边", L"类型")->value, L"U型封边");
}

// The full edition's number rows of an 800 thick raft go by the one rule for typed numbers: a
// text that is no number, or a number outside the row's range, is refused on the prompt line
// with the row, the text and the range, and the raft keeps its value; never limited to the
// nearer end (200 degrees taken as 180, 300 as 250, a chair's 105 as 100) as the older reading
// did. The chairs' sizes run from 100 to the thickness, as their hint says; the slope from 0 to
// the thickness.
TEST_F(RaftProperties, NumbersOutsideTheirRangeAreRefusedAloud) {
    project_.app.editionTag = 0; // the full edition, which lists these rows
    struct Case {
        const wchar_t* name;
        const wchar_t* text;
        const wchar_t* answer;
        std::wstring prompt; // empty: nothing said
    };
    const Case cases[] = {
        {L"布筋角度", L"200", L"refused", L"布筋角度 200 不在 0～180 之间，请重新输入"},
        {L"布筋角度", L"-5", L"refused", L"布筋角度 -5 不在 0～180 之间，请重新输入"},
        {L"布筋角度", L"abc", L"refused", L"布筋角度 “abc” 不是数，请输入 0～180 之间的数"},
        {L"布筋角度", L"45", L"45", L""},
        // 45.7 degrees are rounded half away from zero to 46.
        {L"布筋角度", L"45.7", L"46", L"布筋角度 45.7 已取整为 46"},
        {L"扣减高度", L"300", L"refused", L"扣减高度 300 不在 0～250 之间，请重新输入"},
        {L"扣减高度", L"250mm", L"250", L""},
        {L"扣减高度 ", L"-3", L"refused", L"扣减高度 -3 不在 0～250 之间，请重新输入"},
        {L"扣减高度 ", L"0", L"0", L""},
        {L"放坡宽度", L"5000", L"refused", L"放坡宽度 5000 不在 0～800 之间，请重新输入"},
        {L"放坡宽度", L"800", L"800", L""},
        {L"顶宽", L"105", L"105", L""},
        {L"顶宽", L"99", L"refused", L"顶宽 99 不在 100～800 之间，请重新输入"},
        {L"顶宽", L"900", L"refused", L"顶宽 900 不在 100～800 之间，请重新输入"},
        {L"脚长", L"", L"refused", L"脚长 未填写，请输入 100～800 之间的数"},
        {L"脚长", L"110", L"110", L""},
    };
    for (const Case& c : cases) {
        raft_.thickness = 800;
        raft_.barAngle = 30;
        raft_.tieHeightDeduction = raft_.chairHeightDeduction = 50;
        raft_.slopeWidth = 200;
        raft_.chairTopWidth = raft_.chairFootLength = 300;
        project_.app.prompts.clear();
        EXPECT_EQ(Set(c.name, c.text), c.answer) << c.name << L" " << c.text;
        const bool refused = std::wstring(c.answer) == L"refused";
        const std::wstring kept = std::wstring(c.name) == L"布筋角度"    ? std::to_wstring(raft_.barAngle)
                                  : std::wstring(c.name) == L"扣减高度"  ? std::to_wstring(raft_.tieHeightDeduction)
                                  : std::wstring(c.name) == L"扣减高度 " ? std::to_wstring(raft_.chairHeightDeduction)
                                  : std::wstring(c.name) == L"放坡宽度"  ? std::to_wstring(raft_.slopeWidth)
                                  : std::wstring(c.name) == L"顶宽"      ? std::to_wstring(raft_.chairTopWidth)
                                                                         : std::to_wstring(raft_.chairFootLength);
        const std::wstring before = std::wstring(c.name) == L"布筋角度"       ? L"30"
                                    : std::wstring(c.name).starts_with(L"扣减") ? L"50"
                                    : std::wstring(c.name) == L"放坡宽度"     ? L"200"
                                                                              : L"300";
        EXPECT_EQ(kept, refused ? before : std::wstring(c.answer)) << c.name << L" " << c.text;
        EXPECT_EQ(project_.app.prompts,
                  c.prompt.empty() ? std::vector<std::wstring>{} : std::vector<std::wstring>{c.prompt})
            << c.name << L" " << c.text;
    }
}

// 板厚(mm) goes by the one rule for typed numbers: outside 100 to 20000, or no number, it is
// refused and the raft keeps 800 (never limited to the nearest end); a rounding is taken.
TEST_F(RaftProperties, TheThicknessIsRefusedOutsideItsRange) {
    struct Case {
        const wchar_t* text;
        const wchar_t* answer;
        int thickness;
    };
    for (const Case& c : {Case{L"50", L"refused", 800}, Case{L"30000", L"refused", 800}, Case{L"abc", L"refused", 800},
                          Case{L"", L"refused", 800}, Case{L"100", L"100", 100}, Case{L"20000", L"20000", 20000},
                          Case{L"650.5", L"651", 651}}) {
        raft_.thickness = 800;
        EXPECT_EQ(Set(L"板厚(mm)", c.text), c.answer) << c.text;
        EXPECT_EQ(raft_.thickness, c.thickness) << c.text;
    }
}

TEST_F(RaftProperties, GeometryEditsMarkTheModelOutdated) {
    for (const wchar_t* name : {L"板厚(mm)", L"交集区域", L"顶标高(m)"}) {
        raft_.flags = 0;
        raft_.planOutline = {{1, 1}};
        Set(name, L"1000");
        EXPECT_TRUE(raft_.ModelOutdated()) << name;
        EXPECT_TRUE(raft_.planOutline.empty()) << name;
    }
    raft_.flags = ZrdRaft::kClipOverlap;
    Set(L"交集区域", L"合并");
    EXPECT_FALSE(raft_.ClipsOverlap());
    EXPECT_TRUE(raft_.ModelOutdated());
    raft_.flags = 0;
    Set(L"编号", L"FB9");
    EXPECT_FALSE(raft_.ModelOutdated());
}

TEST_F(RaftProperties, TextEdits) {
    EXPECT_EQ(Set(L"基础梁通断", L"面筋通"), L"面筋通");
    EXPECT_EQ(raft_.beamContinuity, 2);
    Set(L"基础梁通断", L"其他");
    EXPECT_EQ(raft_.beamContinuity, 2) << "a text outside the choices changes nothing";
    raft_.gradeAndTiePattern = ZrdRaft::kStaggeredTies;
    EXPECT_EQ(Set(L"砼强度", L"C35"), L"C35");
    EXPECT_EQ(raft_.gradeAndTiePattern, 35 | ZrdRaft::kStaggeredTies);
    EXPECT_EQ(Set(L"砼强度", L"默认[C30]"), L"默认[C30]");
    EXPECT_EQ(raft_.gradeAndTiePattern, ZrdRaft::kStaggeredTies);
    EXPECT_EQ(Set(L"中筋", L"C10@200*3"), L"C10@200*3");
    EXPECT_EQ(raft_.MiddleLayerCount(), 3);
    EXPECT_EQ(Set(L"中筋", L"C10@200"), L"C10@200*1");
    EXPECT_EQ(Set(L"中筋", L"无"), L"");
    EXPECT_FALSE(raft_.middleBars.IsValid());
    EXPECT_EQ(Set(L"面筋", L"C12@200 C10@150"), L"C12@200 C10@150");
    EXPECT_EQ(Set(L"面筋", L"C12@200"), L"C12@200");
    EXPECT_EQ(Set(L"底筋", L"x"), L"");
    EXPECT_EQ(Set(L"类型 ", L"S钩"), L"S钩");
    EXPECT_EQ(Set(L"规格", L"C8@100*200矩"), L"C8@100*200矩");
    EXPECT_EQ(Set(L"规格 ", L"C12@9000"), L"C12@6500");
    EXPECT_EQ(Set(L"侧面纵筋", L"3C8"), L"3C8");
    EXPECT_EQ(Set(L"U形筋", L"C8@100"), L"C8@100");
    EXPECT_EQ(Set(L"起步距 ", L"S/3"), L"S/3");
    EXPECT_EQ(raft_.chairStartDistance, L"S/3");
    EXPECT_EQ(Set(L"无此项", L"1"), L"refused");
}

TEST_F(RaftProperties, TheSharedNameTypeSetsTheClosure) {
    raft_.closureFlags = 0;
    Set(L"类型", L"交错封边");
    EXPECT_FALSE(raft_.IsUClosure());
    Set(L"类型", L"基础筏板");
    EXPECT_TRUE(raft_.IsUClosure()) << "only exactly 交错封边 sets the staggered closure";
}

TEST_F(RaftProperties, ALockedRaftTakesOnlyTheMembersOwnEdits) {
    raft_.SetLocked(true);
    EXPECT_EQ(Set(L"编号", L"FB7"), L"refused");
    EXPECT_EQ(raft_.number, L"FB1");
    EXPECT_NE(Set(L"锁定", L"0"), L"refused");
}

TEST_F(RaftProperties, Elevations) {
    raft_.topOffset = 0;
    EXPECT_EQ(Set(L"顶标高(m)", L"-0.5(3.0)"), L"-0.500(2.500)");
    EXPECT_EQ(raft_.topOffset, -500);
    EXPECT_EQ(Set(L"顶标高(m)", L"-0.500(2.0)"), L"-1.0(2.0)") << "a changed absolute part wins";
    EXPECT_EQ(Set(L"顶标高(m)", L"随层(2.0)"), L"随层(3.0)");
    EXPECT_EQ(Set(L"顶标高(m)", L"-200"), L"-0.200(2.800)");
    // The bottom: the offset part edited, the absolute part as shown.
    raft_.topOffset = 0;
    EXPECT_EQ(Set(L"底标高(m)", L"-1.0(2.200)"), L"-1.0(2.0)");
    EXPECT_EQ(raft_.topOffset, -200);
    EXPECT_EQ(Set(L"底标高(m)", L"-1.0(1.5)"), L"-1.500(1.500)");
    EXPECT_EQ(raft_.topOffset, -700);
}

TEST_F(RaftProperties, ALevelRowTakesMetresOrMillimetres) {
    EXPECT_EQ(FormatElevationText(0, 3000), L"随层(3.0)");
    EXPECT_EQ(FormatElevationText(-50, 3000), L"-0.050(2.950)");
    // "3000", "3.0" and "3" are all 3 m above the floor's top (3000): the level 6.0.
    for (const wchar_t* text : {L"3000", L"3.0", L"3"}) {
        raft_.topOffset = 0;
        EXPECT_EQ(Set(L"顶标高(m)", text), L"3.0(6.0)") << text;
        EXPECT_EQ(raft_.topOffset, 3000) << text;
    }
}

// A level or a thickness that is no number, or out of its range, is refused on the prompt line
// and the raft stays as it was (it took the first number anywhere in the text: "abc3" was 3 m,
// "12ab" 12 mm; the thickness typed in the view was held in 100～20000, "abc" made it 100).
TEST_F(RaftProperties, ALevelOrThicknessThatIsNoNumberIsRefusedAloudAndTheRaftStays) {
    const struct {
        const wchar_t* row;
        const wchar_t* typed;
        const wchar_t* said; // the start of what the prompt line says
    } cases[] = {
        {L"顶标高(m)", L"abc3", L"顶标高(m) “abc3” 不是标高"},
        {L"顶标高(m)", L"3.5ab", L"顶标高(m) “3.5ab” 不是标高"},
        {L"顶标高(m)", L"-0.5(abc)", L"顶标高(m) “-0.5(abc)” 不是标高"},
        {L"底标高(m)", L"12ab", L"底标高(m) “12ab” 不是标高"},
        {L"底标高(m)", L"", L"底标高(m) “” 不是标高"},
        // A bottom so high that the top, a thickness above it, leaves what the level holds.
        {L"底标高(m)", L"2147483000", L"底标高(m) 2147483.000 不在 "},
    };
    for (const auto& c : cases) {
        raft_.topOffset = -500;
        project_.app.prompts.clear();
        EXPECT_EQ(Set(c.row, c.typed), L"refused") << c.row << " " << c.typed;
        EXPECT_EQ(raft_.topOffset, -500) << c.row << " " << c.typed;
        ASSERT_EQ(project_.app.prompts.size(), 1u) << c.row << " " << c.typed;
        EXPECT_EQ(project_.app.prompts[0].rfind(c.said, 0), 0u) << project_.app.prompts[0];
    }
    // A fourth decimal is rounded to the millimetre and said: -0.5004 m is -500 mm.
    project_.app.prompts.clear();
    raft_.topOffset = 0;
    EXPECT_EQ(Set(L"顶标高(m)", L"-0.5004"), L"-0.500(2.500)");
    EXPECT_EQ(project_.app.prompts.size(), 1u);

    for (const auto& [typed, said] :
         {std::pair{L"300ab", L"板厚(mm) “300ab” 不是数，请输入 100～20000 之间的数"},
          std::pair{L"50", L"板厚(mm) 50 不在 100～20000 之间，请重新输入"},
          std::pair{L"30000", L"板厚(mm) 30000 不在 100～20000 之间，请重新输入"},
          std::pair{L"abc", L"板厚(mm) “abc” 不是数，请输入 100～20000 之间的数"}}) {
        project_.app.prompts.clear();
        raft_.SetTextField(1002, typed, 0);
        EXPECT_EQ(raft_.thickness, 800) << typed;
        EXPECT_EQ(project_.app.prompts, std::vector<std::wstring>{said}) << typed;
    }
    project_.app.prompts.clear();
    raft_.SetTextField(1002, L"600.5", 0);
    EXPECT_EQ(raft_.thickness, 601);
    EXPECT_EQ(project_.app.prompts, std::vector<std::wstring>{L"板厚(mm) 600.5 已取整为 601"});
}

} // namespace
} // namespace nostrel

namespace nostrel {
namespace {

RaftModelFace Square(double z, double nz) {
    RaftModelFace face;
    face.loops.push_back({{0, 0, z}, {1000, 0, z}, {1000, 1000, z}, {0, 1000, z}});
    face.plane = sys::Plane3d(sys::Point3d(0, 0, nz), sys::Point3d(0, 0, z));
    return face;
}

TEST_F(RaftProperties, ModelHeightsOverAPointAreAbsolute) {
    floor_.bottomElevation = 1000;
    RaftModelFaces faces{Square(0, 1), Square(-800, -1)};
    RaftModelFace wall;
    wall.loops.push_back({{0, 0, 0}, {0, 1000, 0}, {0, 1000, -800}, {0, 0, -800}});
    wall.plane = sys::Plane3d(sys::Point3d(-1, 0, 0), sys::Point3d(0, 0, 0));
    faces.push_back(wall);
    raft_.model = &faces;
    sys::Point3d io(500, 500, 0);
    ASSERT_TRUE(raft_.GetProperty(9, &io));
    EXPECT_EQ(io.x, 1000) << "the top plus the floor's base";
    EXPECT_EQ(io.y, 200);
    EXPECT_EQ(io.z, 200);
    sys::Point3d outside(1500, 500, 7);
    EXPECT_FALSE(raft_.GetProperty(9, &outside));
    EXPECT_EQ(outside, sys::Point3d(1500, 500, 7));
    raft_.model = nullptr;
    EXPECT_FALSE(raft_.GetProperty(9, &io)) << "no model, no answer";
}

TEST(RaftModelFace, ContainsNeedsThePlaneTheBoxAndTheLoops) {
    RaftModelFace face = Square(0, 1);
    face.loops.push_back({{400, 400, 0}, {600, 400, 0}, {600, 600, 0}, {400, 600, 0}}); // a hole
    EXPECT_TRUE(face.Contains({100, 100, 0}));
    EXPECT_FALSE(face.Contains({500, 500, 0})) << "in the hole";
    EXPECT_FALSE(face.Contains({100, 100, 0.001})) << "off the plane";
    EXPECT_FALSE(face.Contains({1000.02, 100, 0}));
    EXPECT_FALSE(RaftModelFace().Contains({0, 0, 0}));
}

} // namespace
} // namespace nostrel
