// The sump pit, the column pier and the slope edge in the property pane: their rows in the
// formwork and the full edition, each edit's limits and answer, refused texts that leave the
// member as it was, and the model marked outdated by edits that change its shape.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/raft/zrd_catch.h"
#include "plugins/nostrel/raft/zrd_dj.h"
#include "plugins/nostrel/raft/zrd_zd.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/stream/file_stream.h"

namespace nostrel {
namespace {

class Names final : public sys::EntityPropertyList {
public:
    std::vector<std::wstring> own; // category/name, the base rows left out
    std::vector<std::wstring> values;
    void Add(const wchar_t* category, const wchar_t* name, const sys::Variant* value, const wchar_t*,
             const wchar_t*) override {
        if (std::wstring(category) == L"图元") return;
        own.push_back(std::wstring(category) + L"/" + name);
        const wchar_t* text = value != nullptr ? value->GetString() : nullptr;
        values.push_back(text != nullptr ? text : L"");
    }
    std::wstring Value(const std::wstring& row) const {
        for (std::size_t i = 0; i < own.size(); ++i)
            if (own[i] == row) return values[i];
        return L"(none)";
    }
};

// The member's whole record: what a refused edit must leave as it was.
template <class T> std::vector<std::uint8_t> Record(const T& member) {
    sys::FileStream s;
    member.Write(&s);
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

template <class T> std::wstring Set(T& member, const wchar_t* name, const wchar_t* text) {
    sys::Variant v = sys::Variant::FromString(text);
    if (!member.SetProperty(name, &v)) return L"refused";
    return v.GetString() != nullptr ? v.GetString() : L"";
}

// The row's answer against what a case expects: "按设置[" stands for the project's cover
// whatever it is.
bool Shows(const std::wstring& answer, const std::wstring& expected) {
    return expected.ends_with(L"[") ? answer.starts_with(expected) : answer == expected;
}

class MemberProperties : public ::testing::Test {
protected:
    MemberProperties() : project_(L"") {
        floor_.storeyHeight = 3000;
        floor_.concreteGrades[1] = 30;
        project_.document.database.Store(50, &floor_);
        project_.document.database.currentFloor = 50;
        pit_.SetBlockHandle(50);
        pit_.AppendVertices({{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}});
        pit_.number = L"JSK1";
        pit_.slopeAngle = 45;
        pier_.SetBlockHandle(50);
        pier_.length = 1000;
        pier_.width = 1000;
    }
    template <class T> Names List(T& member) {
        Names names;
        member.GetProperties(&names);
        return names;
    }
    pellimor::testing::OpenProject project_;
    pellimor::testing::ProjectFloor floor_;
    ZrdCatch pit_;
    ZrdZD pier_;
};

TEST_F(MemberProperties, TheFormworkEditionShowsThePitUpToItsAngleAndThePierUpToItsGrade) {
    Names pit = List(pit_);
    EXPECT_EQ(pit.own, (std::vector<std::wstring>{L"构件/类型", L"构件/编号", L"集水坑/坑深", L"集水坑/板厚",
                                                  L"集水坑/起坡偏移", L"集水坑/起坡角度"}));
    EXPECT_EQ(pit.Value(L"集水坑/坑深"), L"1000");
    EXPECT_EQ(pit.Value(L"集水坑/板厚"), L"按所在板");
    EXPECT_EQ(pit.Value(L"集水坑/起坡角度"), L"45");
    Names pier = List(pier_);
    EXPECT_EQ(pier.own, (std::vector<std::wstring>{L"构件/类型", L"构件/编号", L"构件/尺寸", L"构件/底保护层",
                                                   L"构件/砼强度"}));
    EXPECT_EQ(pier.Value(L"构件/尺寸"), L"1000x1000x300");
    EXPECT_EQ(pier.Value(L"构件/砼强度"), L"默认[C30]");
}

TEST_F(MemberProperties, TheFullEditionAddsTheBars) {
    project_.app.editionTag = 0x31303066;
    ParseRebarLayerList(L"XY:C18@200 S:C12@150", &pit_.rebarLayers, 2);
    Names pit = List(pit_);
    EXPECT_EQ(pit.own.size(), 11u);
    EXPECT_EQ(pit.Value(L"配筋/配筋"), L"XY:C18@200 S:C12@150 ");
    EXPECT_EQ(pit.Value(L"集水坑/底保护层").substr(0, 4), L"按设置[") << "the project's cover";
    Names pier = List(pier_);
    EXPECT_EQ(pier.own.size(), 16u);
    EXPECT_EQ(pier.own.back(), L"放射筋/下弯钩");
}

TEST_F(MemberProperties, GoodTextsAreStoredLimitedAndMarkTheModelOutdated) {
    struct Case {
        const wchar_t* name;
        const wchar_t* text;
        const wchar_t* answer;
    };
    for (const Case& c :
         {Case{L"坑深", L"1500", L"1500"}, Case{L"坑深", L"100", L"100"}, Case{L"板厚", L"0", L"按所在板"},
          Case{L"板厚", L"按所在板", L"按所在板"}, Case{L"板厚", L"600", L"600"},
          Case{L"起坡角度", L"60", L"60"}, Case{L"起坡角度", L"20", L"20"}, Case{L"起坡角度", L"=45", L"45"},
          Case{L"起坡偏移", L"600+h", L"600+h"}, Case{L"起坡偏移", L"h", L"20"}}) {
        pit_.InvalidateModel(false);
        EXPECT_EQ(Set(pit_, c.name, c.text), c.answer) << c.name << " " << c.text;
        EXPECT_TRUE(pit_.ModelOutdated()) << c.name << " " << c.text;
    }
    EXPECT_EQ(pit_.depth, 100);
    pier_.InvalidateModel(false);
    EXPECT_EQ(Set(pier_, L"尺寸", L"2000x1500x400"), L"2000x1500x400");
    EXPECT_TRUE(pier_.ModelOutdated());
    EXPECT_EQ(Set(pier_, L"尺寸", L"800*600*300"), L"800x600x300");
}

// 尺寸: every run of digits is a number, whatever stands between them; the first three, each
// held to 100..60000, are the length, width and depth. With fewer than three the size stays and
// the row shows it again.
TEST_F(MemberProperties, APiersSizeIsItsFirstThreeRunsOfDigitsHeldTo100To60000) {
    const struct {
        const wchar_t* typed;
        const wchar_t* shown;
    } cases[] = {
        {L"50x4000x70000", L"100x4000x60000"},
        {L"3000 2000 800", L"3000x2000x800"},
        {L"3000x2000x800x5", L"3000x2000x800"},
        {L"长3000 宽2000 深800", L"3000x2000x800"},
        {L"-1000x1000x300", L"1000x1000x300"},
        {L"2000.7*1500*400", L"2000x100x1500"},
        {L"1000x0x300", L"1000x100x300"},
        {L"99999999999x1x60001", L"60000x100x60000"},
        {L"1000x1000", L"2000x1500x400"},
        {L"abc", L"2000x1500x400"},
        {L"", L"2000x1500x400"},
    };
    for (const auto& c : cases) {
        pier_.length = 2000;
        pier_.width = 1500;
        pier_.depth = 400;
        project_.app.prompts.clear();
        EXPECT_EQ(Set(pier_, L"尺寸", c.typed), c.shown) << c.typed;
        EXPECT_EQ(pier_.FormatSize(), c.shown) << c.typed;
        EXPECT_TRUE(project_.app.prompts.empty()) << c.typed;
    }
}

// 底保护层: below 10 the project's (0), above 250 held at 250. 旋转角度: whole degrees brought into
// the turn by 360s (450 is 90, -90 is 270, shown as the axis angle -90). 砼强度: the number after
// the first character; one its byte cannot hold (C300 would be C44) is refused aloud and the
// pier stays as it was.
TEST_F(MemberProperties, APiersNumbersAreCutAndHeldAndAGradeThatWouldWrapIsRefused) {
    const struct {
        const wchar_t* row;
        const wchar_t* typed;
        const wchar_t* shown; // "refused": the pier as it was and the refusal said
    } cases[] = {
        {L"底保护层", L"5", L"按设置["},   {L"底保护层", L"300", L"250"},
        {L"底保护层", L"abc", L"按设置["}, {L"底保护层", L"40.9", L"40"},
        {L"底保护层", L"-40", L"按设置["}, {L"旋转角度", L"450", L"90"},
        {L"旋转角度", L"-90", L"-90"},     {L"旋转角度", L"400", L"40"},
        {L"旋转角度", L"45.9", L"45"},     {L"旋转角度", L"720", L"0"},
        {L"旋转角度", L"abc", L"0"},       {L"砼强度", L"C35", L"C35"},
        {L"砼强度", L"Cx", L"默认[C30]"},  {L"砼强度", L"默认[C30]", L"默认[C30]"},
        {L"砼强度", L"C255", L"C255"},     {L"砼强度", L"C300", L"refused"},
        {L"砼强度", L"C-5", L"refused"},
    };
    for (const auto& c : cases) {
        pier_.bottomCover = 50;
        pier_.concreteGrade = 40;
        pier_.SetRotation(0);
        pier_.InvalidateModel(false);
        const std::vector<std::uint8_t> before = Record(pier_);
        project_.app.prompts.clear();
        const std::wstring answer = Set(pier_, c.row, c.typed);
        EXPECT_TRUE(Shows(answer, c.shown)) << c.row << " " << c.typed << ": " << answer;
        if (std::wstring(c.shown) == L"refused") {
            EXPECT_EQ(Record(pier_), before) << c.typed;
            EXPECT_EQ(project_.app.prompts, std::vector<std::wstring>{L"砼强度 " + std::wstring(c.typed) +
                                                                      L" 不在 C0～C255 之间，请重新输入"});
        } else {
            EXPECT_TRUE(project_.app.prompts.empty()) << c.row << " " << c.typed;
        }
    }
    Set(pier_, L"旋转角度", L"-90");
    EXPECT_NEAR(pier_.Rotation(), -1.5707963, 1e-6) << "-90 is the turn of 270";
}

// A typed whole angle shows as typed: the turn is kept from a single-precision product
// (40 × 0.017453292 in floats is 0.69813168, which is 39.99999 degrees), and truncating that
// showed 39 for a pier turned by 40. Past half a turn the row shows the pier's axis angle, which
// runs from -180: 270 shows -90.
TEST_F(MemberProperties, APiersWholeTurnShowsTheDegreesTyped) {
    for (const auto& [typed, shown] : {std::pair{L"0", L"0"}, std::pair{L"1", L"1"}, std::pair{L"40", L"40"},
                                       std::pair{L"90", L"90"}, std::pair{L"179", L"179"}, std::pair{L"270", L"-90"},
                                       std::pair{L"359", L"-1"}, std::pair{L"360", L"0"}})
        EXPECT_EQ(Set(pier_, L"旋转角度", typed), shown) << typed;
}

// A pit's rows: 坑深 held to 100..65000 (no number 100), 起坡角度 to 20..90 (0 or no number 90),
// 板厚 from 1 to 99 the raft's (0) and at most 65000, 底保护层 below 10 the project's (0) and at
// most 250. A negative 板厚 would wrap to a slab of 65 m: refused aloud, the pit as it was.
TEST_F(MemberProperties, APitsNumbersAreCutAndHeldToTheirLimits) {
    const struct {
        const wchar_t* row;
        const wchar_t* typed;
        const wchar_t* shown;
    } cases[] = {
        {L"坑深", L"70000", L"65000"},   {L"坑深", L"50", L"100"},       {L"坑深", L"abc", L"100"},
        {L"坑深", L"-500", L"100"},      {L"坑深", L"1500.9", L"1500"},  {L"起坡角度", L"10", L"20"},
        {L"起坡角度", L"=95", L"90"},    {L"起坡角度", L"0", L"90"},     {L"起坡角度", L"x", L"90"},
        {L"起坡角度", L"-45", L"20"},    {L"起坡角度", L"60度", L"60"},  {L"板厚", L"50", L"按所在板"},
        {L"板厚", L"70000", L"65000"},   {L"板厚", L"abc", L"按所在板"}, {L"板厚", L"100", L"100"},
        {L"底保护层", L"5", L"按设置["}, {L"底保护层", L"300", L"250"},  {L"底保护层", L"40", L"40"},
    };
    for (const auto& c : cases) {
        pit_.depth = 1000;
        pit_.slopeAngle = 45;
        pit_.slabThickness = 0;
        pit_.bottomCover = 50;
        project_.app.prompts.clear();
        const std::wstring answer = Set(pit_, c.row, c.typed);
        EXPECT_TRUE(Shows(answer, c.shown)) << c.row << " " << c.typed << ": " << answer;
        EXPECT_TRUE(project_.app.prompts.empty()) << c.row << " " << c.typed;
    }
    pit_.slabThickness = 600;
    pit_.InvalidateModel(false);
    const std::vector<std::uint8_t> pit = Record(pit_);
    project_.app.prompts.clear();
    EXPECT_EQ(Set(pit_, L"板厚", L"-300"), L"refused");
    EXPECT_EQ(Record(pit_), pit);
    EXPECT_FALSE(pit_.ModelOutdated());
    EXPECT_EQ(project_.app.prompts, std::vector<std::wstring>{L"板厚 -300 不在 0～65000 之间，请重新输入"});
}

// The depth and the angles typed over the drawing are read as the rows 坑深 and 起坡角度 are,
// without a word.
TEST_F(MemberProperties, NumbersTypedOverThePitAreReadAsItsRowsReadThem) {
    const struct {
        int key;
        const wchar_t* typed;
        int depth, slopeAngle, edge2Angle; // from 1000, 45 and no own angle
    } cases[] = {
        {1002, L"70000", 65000, 45, 0},    {1002, L"50", 100, 45, 0},         {1002, L"abc", 100, 45, 0},
        {1002, L"-1200", 100, 45, 0},      {1002, L"1200.5", 1200, 45, 0},    {2, L"10", 1000, 45, 0x80 | 20},
        {2, L"0", 1000, 45, 0x80 | 90},    {2, L"59.5", 1000, 45, 0x80 | 59}, {2, L"=95", 1000, 90, 0},
        {2, L"60度", 1000, 45, 0x80 | 60},
    };
    for (const auto& c : cases) {
        pit_.depth = 1000;
        pit_.slopeAngle = 45;
        for (CatchVertex& v : pit_.vertices)
            v.edgeAngle = 0;
        project_.app.prompts.clear();
        pit_.SetTextField(c.key, c.typed, 0);
        EXPECT_EQ(pit_.depth, c.depth) << c.key << " " << c.typed;
        EXPECT_EQ(pit_.slopeAngle, c.slopeAngle) << c.key << " " << c.typed;
        EXPECT_EQ(pit_.vertices[1].edgeAngle, c.edge2Angle) << c.key << " " << c.typed;
        EXPECT_TRUE(project_.app.prompts.empty()) << c.key << " " << c.typed;
    }
}

// 起坡偏移 is kept as typed (a number, or a formula in h, the pit's depth) when the number at its
// start is at least 20; else the row stores "20" and an offset typed over an edge "50".
TEST_F(MemberProperties, ASlopeOffsetIsKeptAsTypedFrom20) {
    ASSERT_EQ(pit_.depth, 1000);
    const struct {
        const wchar_t* typed;
        const wchar_t* row;  // what the row stores
        const wchar_t* edge; // what edge 2 stores when it is typed over the edge
    } cases[] = {
        {L"12x", L"20", L"50"},   {L"abc", L"20", L"50"},
        {L"10", L"20", L"50"},    {L"-600", L"20", L"50"},
        {L"", L"20", L"50"},      {L"h", L"20", L"50"},
        {L"h-990", L"20", L"50"}, {L"600+h", L"600+h", L"600+h"},
        {L"20", L"20", L"20"},    {L"600.5", L"600.5", L"600.5"},
        {L"25x", L"25x", L"25x"},
    };
    for (const auto& c : cases) {
        project_.app.prompts.clear();
        pit_.slopeOffset = L"300";
        EXPECT_EQ(Set(pit_, L"起坡偏移", c.typed), c.row) << c.typed;
        EXPECT_EQ(pit_.slopeOffset, c.row) << c.typed;
        pit_.slopeOffset = L"300";
        for (CatchVertex& v : pit_.vertices) {
            v.vertexFlags = 0;
            v.edgeOffset.clear();
        }
        pit_.SetTextField(0xF000 | 2, c.typed, 0);
        EXPECT_EQ(pit_.vertices[1].edgeOffset, c.edge) << "over edge 2: " << c.typed;
        EXPECT_TRUE(project_.app.prompts.empty()) << c.typed;
    }
    pit_.slopeOffset = L"600+h";
    EXPECT_EQ(pit_.EdgeOffset(-1, pit_.depth), 1600) << "600 + 1000";
}

TEST_F(MemberProperties, TextsTypedOverThePitKeepPerEdgeSettingsOnlyWhileTheyDiffer) {
    pit_.SetTextField(1002, L"1200", 0);
    EXPECT_EQ(pit_.depth, 1200);
    pit_.SetTextField(1002, L"abc", 0);
    EXPECT_EQ(pit_.depth, 100) << "no number is the least depth";
    // One edge's own angle, then the same on all others: it becomes the pit's angle.
    pit_.SetTextField(1, L"60", 0);
    EXPECT_EQ(pit_.vertices[0].edgeAngle, 0x80 | 60);
    EXPECT_EQ(pit_.slopeAngle, 45);
    for (int edge = 2; edge <= 4; ++edge) pit_.SetTextField(edge, L"60", 0);
    EXPECT_EQ(pit_.slopeAngle, 60);
    for (const CatchVertex& v : pit_.vertices) EXPECT_EQ(v.edgeAngle, 0);
    // An offset of 10 over edge 2 stores "50" for that edge only, of 700 "700"; "=" sets them all.
    pit_.SetTextField(0xF000 | 2, L"10", 0);
    EXPECT_EQ(pit_.vertices[1].edgeOffset, L"50");
    EXPECT_EQ(pit_.vertices[0].vertexFlags, 0);
    pit_.SetTextField(0xF000 | 2, L"700", 0);
    EXPECT_EQ(pit_.vertices[1].edgeOffset, L"700");
    EXPECT_EQ(pit_.vertices[0].vertexFlags, 0);
    pit_.SetTextField(0xF000 | 3, L"=300", 0);
    EXPECT_EQ(pit_.slopeOffset, L"300");
    for (const CatchVertex& v : pit_.vertices) EXPECT_EQ(v.vertexFlags, 0);
    // "=45" for 起坡角度 drops the edges' own angles; "45" keeps them.
    pit_.vertices[0].SetAngle(70);
    EXPECT_EQ(Set(pit_, L"起坡角度", L"45"), L"45");
    EXPECT_EQ(pit_.vertices[0].edgeAngle, 0x80 | 70);
    EXPECT_EQ(Set(pit_, L"起坡角度", L"=45"), L"45");
    EXPECT_EQ(pit_.vertices[0].edgeAngle, 0);
}

TEST_F(MemberProperties, ASlopeEdgesElevationsMoveIt) {
    ZrdDJ edge(sys::Point2d(0, 0), sys::Point2d(4000, 0), 0, 0, 45, 600);
    edge.SetBlockHandle(50);
    Names rows = List(edge);
    EXPECT_EQ(rows.own, (std::vector<std::wstring>{L"构件/类型", L"构件/顶标高(m)", L"构件/底标高(m)", L"构件/高",
                                                   L"构件/宽", L"构件/斜宽", L"配筋/斜坡布筋间距"}));
    edge.InvalidateModel(false);
    // 0.5 m below the floor's top (3.0): the top lies at 2.5.
    EXPECT_EQ(Set(edge, L"顶标高(m)", L"-500"), L"-0.500(2.500)");
    EXPECT_EQ(edge.topOffset, -500);
    EXPECT_TRUE(edge.ModelOutdated());
    // The bottom moved to 1.5 m above the floor's top keeps the height: the top follows.
    Set(edge, L"底标高(m)", L"1.5");
    EXPECT_EQ(edge.topOffset - edge.height, 1500);
    EXPECT_EQ(edge.height, 600);
}

// The edge's levels are read as the rows write them, without a word: "abc3" holds no number
// before its digit and reads as 0, "3.5ab" as 3.5 m. A text with no digit and no bracket would set
// the edge 2147 km up: it is refused, the edge as it was.
TEST_F(MemberProperties, ASlopeEdgesLevelsAreReadAsTheirRowsWriteThem) {
    const struct {
        const wchar_t* row;
        const wchar_t* typed;
        int top; // from 0, with a height of 600
        bool taken = true;
    } cases[] = {
        {L"顶标高(m)", L"abc3", 0},
        {L"顶标高(m)", L"3.5ab", 3500},
        {L"顶标高(m)", L"1.2345", 1234},
        {L"顶标高(m)", L"abc", 0, false},
        // The bottom −0.6 shown as "-0.600(2.400)" edited to -0.8 with the bracket left.
        {L"底标高(m)", L"-0.8(2.400)", -200},
        {L"底标高(m)", L"-0.600(2.0)", -400},
        {L"底标高(m)", L"", 600},
        {L"底标高(m)", L"no", 0, false},
    };
    for (const auto& c : cases) {
        ZrdDJ edge(sys::Point2d(0, 0), sys::Point2d(4000, 0), 300, 0, 45, 600);
        edge.SetBlockHandle(50);
        project_.app.prompts.clear();
        EXPECT_EQ(Set(edge, c.row, c.typed) != L"refused", c.taken) << c.row << " " << c.typed;
        EXPECT_EQ(edge.topOffset, c.top) << c.row << " " << c.typed;
        EXPECT_TRUE(project_.app.prompts.empty()) << c.row << " " << c.typed;
    }
}

} // namespace
} // namespace nostrel
