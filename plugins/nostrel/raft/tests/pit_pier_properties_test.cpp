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
    for (const Case& c : {Case{L"坑深", L"1500", L"1500"}, Case{L"坑深", L"100", L"100"},
                          Case{L"板厚", L"0", L"按所在板"}, Case{L"板厚", L"按所在板", L"按所在板"},
                          Case{L"板厚", L"600", L"600"}, Case{L"起坡角度", L"60", L"60"},
                          Case{L"起坡角度", L"20", L"20"}, Case{L"起坡角度", L"=45", L"45"},
                          Case{L"起坡偏移", L"h", L"h"}, Case{L"起坡偏移", L"600+h", L"600+h"}}) {
        pit_.InvalidateModel(false);
        EXPECT_EQ(Set(pit_, c.name, c.text), c.answer) << c.name << " " << c.text;
        EXPECT_TRUE(pit_.ModelOutdated()) << c.name << " " << c.text;
    }
    EXPECT_EQ(pit_.depth, 100);
    pier_.InvalidateModel(false);
    EXPECT_EQ(Set(pier_, L"尺寸", L"2000x1500x400"), L"2000x1500x400");
    EXPECT_TRUE(pier_.ModelOutdated());
    EXPECT_EQ(Set(pier_, L"尺寸", L"800*600*300"), L"800x600x300");
    // The first three numbers of the text, whatever stands between them; a fraction of a
    // millimetre rounded; a side outside 100～60000 refused (below), never held at the ends.
    for (const auto& [text, answer] :
         {std::pair{L"3000 2000 800", L"3000x2000x800"}, std::pair{L"3000x2000x800x5", L"3000x2000x800"},
          std::pair{L"长3000 宽2000 深800", L"3000x2000x800"}, std::pair{L"2000.7*1500*400", L"2001x1500x400"},
          std::pair{L"-1000x1000x300", L"1000x1000x300"}})
        EXPECT_EQ(Set(pier_, L"尺寸", text), answer) << text;
    for (const wchar_t* text : {L"1000x0x300", L"0x0x0", L"99999999999x1x60001"})
        EXPECT_EQ(Set(pier_, L"尺寸", text), L"refused") << text;
    EXPECT_EQ(pier_.FormatSize(), L"1000x1000x300");
}

// A pier's 尺寸 sides of 100 to 60000, 底保护层 of 10 to 250 (0 the project's), 砼强度 in a byte
// and 旋转角度 within a turn: beyond them a text is refused on the prompt line with the row,
// the text and the range, and the pier stays as it was, never held at the ends, given to the
// project's cover, wrapped to another grade (C300 would be C44) or brought back into the turn.
TEST_F(MemberProperties, NumbersBeyondAPiersRowsAreRefusedAloud) {
    EXPECT_EQ(Set(pier_, L"尺寸", L"2000x1500x400"), L"2000x1500x400");
    pier_.InvalidateModel(false);
    const std::vector<std::uint8_t> pier = Record(pier_);
    const struct {
        const wchar_t* row;
        const wchar_t* typed;
        const wchar_t* said;
    } cases[] = {
        {L"尺寸", L"50x4000x700", L"尺寸 50 不在 100～60000 之间，请重新输入"},
        {L"尺寸", L"2000x4000x70000", L"尺寸 70000 不在 100～60000 之间，请重新输入"},
        {L"底保护层", L"5", L"底保护层 5 不在 10～250 之间，请重新输入"},
        {L"底保护层", L"300", L"底保护层 300 不在 10～250 之间，请重新输入"},
        {L"砼强度", L"C300", L"砼强度 300 不在 1～255 之间，请重新输入"},
        {L"砼强度", L"Cx", L"砼强度 “x” 不是数，请输入 1～255 之间的数"},
        {L"旋转角度", L"400", L"旋转角度 400 不在 0～360 之间，请重新输入"},
        {L"旋转角度", L"-30", L"旋转角度 -30 不在 0～360 之间，请重新输入"},
    };
    for (const auto& c : cases) {
        project_.app.prompts.clear();
        EXPECT_EQ(Set(pier_, c.row, c.typed), L"refused") << c.row << " " << c.typed;
        EXPECT_EQ(Record(pier_), pier) << c.row << " " << c.typed;
        EXPECT_FALSE(pier_.ModelOutdated()) << c.row << " " << c.typed;
        EXPECT_EQ(project_.app.prompts, std::vector<std::wstring>{c.said}) << c.row << " " << c.typed;
    }
    EXPECT_EQ(Set(pier_, L"底保护层", L"40"), L"40");
    EXPECT_EQ(Set(pier_, L"砼强度", L"C40"), L"C40");
    EXPECT_EQ(Set(pier_, L"底保护层", L"0").substr(0, 4), L"按设置[") << "the project's cover";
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

TEST_F(MemberProperties, LettersNegativeAndZeroAreRefusedAndLeaveTheMemberAsItWas) {
    pit_.InvalidateModel(false);
    const std::vector<std::uint8_t> pit = Record(pit_);
    for (const auto& [name, text] : {std::pair{L"坑深", L"abc"}, std::pair{L"坑深", L"-500"}, std::pair{L"坑深", L"0"},
                                     std::pair{L"坑深", L""}, std::pair{L"起坡角度", L"x"},
                                     std::pair{L"起坡角度", L"-45"}, std::pair{L"起坡角度", L"0"},
                                     std::pair{L"起坡角度", L"=0"}, std::pair{L"板厚", L"abc"},
                                     std::pair{L"板厚", L"-300"}}) {
        EXPECT_EQ(Set(pit_, name, text), L"refused") << name << " " << text;
        EXPECT_EQ(Record(pit_), pit) << name << " " << text;
        EXPECT_FALSE(pit_.ModelOutdated()) << name << " " << text;
    }
    const std::vector<std::uint8_t> pier = Record(pier_);
    // Fewer than three numbers: refused aloud, naming the row, the text and the range.
    for (const wchar_t* text : {L"abc", L"1000x1000", L"1000xax300", L""}) {
        project_.app.prompts.clear();
        EXPECT_EQ(Set(pier_, L"尺寸", text), L"refused") << text;
        EXPECT_EQ(Record(pier_), pier) << text;
        EXPECT_EQ(project_.app.prompts,
                  std::vector<std::wstring>{L"尺寸 “" + std::wstring(text) + L"” 不是三个数，请输入三个 100～60000 之间的数"});
    }
}

// A pit's 坑深 of 100 to 65000, 起坡角度 of 20 to 90, 板厚 of 100 to 65000 (0 the raft's) and
// 底保护层 of 10 to 250 (0 the project's): beyond them a number is refused on the prompt line with
// the row, the text and the range, and the pit stays as it was, never held at the range's ends
// nor given to the raft's or the project's value in silence.
TEST_F(MemberProperties, NumbersBeyondAPitsRowsAreRefusedAloud) {
    pit_.InvalidateModel(false);
    const std::vector<std::uint8_t> pit = Record(pit_);
    const struct {
        const wchar_t* row;
        const wchar_t* typed;
        const wchar_t* said;
    } cases[] = {
        {L"坑深", L"70000", L"坑深 70000 不在 100～65000 之间，请重新输入"},
        {L"坑深", L"50", L"坑深 50 不在 100～65000 之间，请重新输入"},
        {L"坑深", L"abc", L"坑深 “abc” 不是数，请输入 100～65000 之间的数"},
        {L"起坡角度", L"10", L"起坡角度 10 不在 20～90 之间，请重新输入"},
        {L"起坡角度", L"=95", L"起坡角度 95 不在 20～90 之间，请重新输入"},
        {L"板厚", L"50", L"板厚 50 不在 100～65000 之间，请重新输入"},
        {L"板厚", L"70000", L"板厚 70000 不在 100～65000 之间，请重新输入"},
        {L"底保护层", L"5", L"底保护层 5 不在 10～250 之间，请重新输入"},
        {L"底保护层", L"300", L"底保护层 300 不在 10～250 之间，请重新输入"},
    };
    for (const auto& c : cases) {
        project_.app.prompts.clear();
        EXPECT_EQ(Set(pit_, c.row, c.typed), L"refused") << c.row << " " << c.typed;
        EXPECT_EQ(Record(pit_), pit) << c.row << " " << c.typed;
        EXPECT_FALSE(pit_.ModelOutdated()) << c.row << " " << c.typed;
        EXPECT_EQ(project_.app.prompts, std::vector<std::wstring>{c.said}) << c.row << " " << c.typed;
    }
    EXPECT_EQ(Set(pit_, L"底保护层", L"40"), L"40");
    EXPECT_EQ(Set(pit_, L"底保护层", L"0").substr(0, 4), L"按设置[") << "the project's cover";
}

// The depth and the angles typed over the drawing are read as the rows 坑深 and 起坡角度 are:
// 100 to 65000 mm and 20 to 90 degrees, refused aloud on the prompt line outside them, instead
// of holding 70000 at 65000, 10 at 20 or taking a text that is no number as nothing said.
TEST_F(MemberProperties, NumbersTypedOverThePitBeyondItsRowsAreRefusedAloud) {
    pit_.InvalidateModel(false);
    const std::vector<std::uint8_t> pit = Record(pit_);
    const struct {
        int key;
        const wchar_t* typed;
        const wchar_t* said;
    } cases[] = {
        {1002, L"70000", L"坑深 70000 不在 100～65000 之间，请重新输入"},
        {1002, L"50", L"坑深 50 不在 100～65000 之间，请重新输入"},
        {1002, L"abc", L"坑深 “abc” 不是数，请输入 100～65000 之间的数"},
        {1002, L"-1200", L"坑深 -1200 不在 100～65000 之间，请重新输入"},
        {2, L"10", L"起坡角度 10 不在 20～90 之间，请重新输入"},
        {2, L"0", L"起坡角度 0 不在 20～90 之间，请重新输入"},
        {2, L"=95", L"起坡角度 95 不在 20～90 之间，请重新输入"},
        {3, L"60度", L"起坡角度 “60度” 不是数，请输入 20～90 之间的数"},
    };
    for (const auto& c : cases) {
        project_.app.prompts.clear();
        pit_.SetTextField(c.key, c.typed, 0);
        EXPECT_EQ(Record(pit_), pit) << c.key << " " << c.typed;
        EXPECT_FALSE(pit_.ModelOutdated()) << c.key << " " << c.typed;
        EXPECT_EQ(project_.app.prompts, std::vector<std::wstring>{c.said}) << c.key << " " << c.typed;
    }
    // A fraction is rounded and said: 1200.5 mm is 1201, 59.5 degrees 60 on edge 2 alone.
    project_.app.prompts.clear();
    pit_.SetTextField(1002, L"1200.5", 0);
    EXPECT_EQ(pit_.depth, 1201);
    pit_.SetTextField(2, L"59.5", 0);
    EXPECT_EQ(pit_.vertices[1].edgeAngle, 0x80 | 60);
    EXPECT_EQ(project_.app.prompts,
              (std::vector<std::wstring>{L"坑深 1200.5 已取整为 1201", L"起坡角度 59.5 已取整为 60"}));
}

// 起坡偏移 is a number of whole millimetres from 20, or a formula in h (the pit's depth) whose
// value at the pit's depth is one: a text that is neither, or a value below 20, is refused on
// the prompt line with the row, the text and the range, in the row and typed over an edge, and
// the pit stays as it was. The older reading kept any text whose leading number reached 20
// ("12x" as typed, a formula of 0 that then measured nothing) and put "20" or "50" in place of
// the rest, "h" among them.
TEST_F(MemberProperties, ASlopeOffsetIsANumberOrAFormulaOfTheDepthInItsRange) {
    ASSERT_EQ(pit_.depth, 1000);
    pit_.InvalidateModel(false);
    const std::vector<std::uint8_t> pit = Record(pit_);
    const struct {
        const wchar_t* typed;
        const wchar_t* said;
    } refused[] = {
        {L"12x", L"起坡偏移 “12x” 不是数或算式（h 为坑深），请输入 20～2147483647 之间的数"},
        {L"abc", L"起坡偏移 “abc” 不是数或算式（h 为坑深），请输入 20～2147483647 之间的数"},
        {L"10", L"起坡偏移 10 不在 20～2147483647 之间，请重新输入"},
        {L"-600", L"起坡偏移 -600 不在 20～2147483647 之间，请重新输入"},
        {L"", L"起坡偏移 未填写，请输入 20～2147483647 之间的数"},
        // 1000 − 990 = 10 mm at this pit's depth.
        {L"h-990", L"起坡偏移 h-990 为 10，不在 20～2147483647 之间，请重新输入"},
    };
    for (const auto& c : refused) {
        project_.app.prompts.clear();
        EXPECT_EQ(Set(pit_, L"起坡偏移", c.typed), L"refused") << c.typed;
        EXPECT_EQ(project_.app.prompts, std::vector<std::wstring>{c.said}) << c.typed;
        project_.app.prompts.clear();
        pit_.SetTextField(0xF000 | 2, c.typed, 0);
        EXPECT_EQ(project_.app.prompts, std::vector<std::wstring>{c.said}) << "over edge 2: " << c.typed;
        EXPECT_EQ(Record(pit_), pit) << c.typed;
        EXPECT_FALSE(pit_.ModelOutdated()) << c.typed;
    }
    const struct {
        const wchar_t* typed;
        const wchar_t* stored;
        int offset; // at the pit's depth of 1000
        const wchar_t* said;
    } taken[] = {
        {L"600+h", L"600+h", 1600, nullptr}, // 600 + 1000
        {L"h", L"h", 1000, nullptr},
        {L"h-980", L"h-980", 20, nullptr}, // 1000 − 980, the least offset
        {L"20", L"20", 20, nullptr},
        {L"600.5", L"601", 601, L"起坡偏移 600.5 已取整为 601"},
        {L"2147483647", L"2147483647", 2147483647, nullptr},
    };
    for (const auto& c : taken) {
        project_.app.prompts.clear();
        EXPECT_EQ(Set(pit_, L"起坡偏移", c.typed), c.stored) << c.typed;
        EXPECT_EQ(pit_.slopeOffset, c.stored) << c.typed;
        EXPECT_EQ(pit_.EdgeOffset(-1, pit_.depth), c.offset) << c.typed;
        const std::vector<std::wstring> said =
            c.said != nullptr ? std::vector<std::wstring>{c.said} : std::vector<std::wstring>{};
        EXPECT_EQ(project_.app.prompts, said) << c.typed;
    }
}

TEST_F(MemberProperties, TextsTypedOverThePitKeepPerEdgeSettingsOnlyWhileTheyDiffer) {
    pit_.SetTextField(1002, L"1200", 0);
    EXPECT_EQ(pit_.depth, 1200);
    pit_.SetTextField(1002, L"abc", 0);
    EXPECT_EQ(pit_.depth, 1200) << "refused";
    // One edge's own angle, then the same on all others: it becomes the pit's angle.
    pit_.SetTextField(1, L"60", 0);
    EXPECT_EQ(pit_.vertices[0].edgeAngle, 0x80 | 60);
    EXPECT_EQ(pit_.slopeAngle, 45);
    for (int edge = 2; edge <= 4; ++edge) pit_.SetTextField(edge, L"60", 0);
    EXPECT_EQ(pit_.slopeAngle, 60);
    for (const CatchVertex& v : pit_.vertices) EXPECT_EQ(v.edgeAngle, 0);
    // An offset of 10 over edge 2 is refused, of 700 stored for that edge only; "=" sets them all.
    pit_.SetTextField(0xF000 | 2, L"10", 0);
    EXPECT_EQ(pit_.vertices[1].vertexFlags, 0);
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

// The edge's 高 50～10000, 宽 and 斜宽 0～10000 (J 20～90) and its levels are refused aloud when
// no number or outside their ranges, the edge left as it was (they were held at the ends, "abc"
// was 50 or 0, "J10" the run of 20°, "abc3" a level of 3 m). An edited offset with the shown
// bracket left is the offset (the bottom compared the bracket with the wrong level and lost it).
TEST_F(MemberProperties, ASlopeEdgesNumbersAndLevelsOutsideTheirRulesAreRefusedAloud) {
    ZrdDJ edge(sys::Point2d(0, 0), sys::Point2d(4000, 0), 300, 0, 45, 600);
    edge.SetBlockHandle(50);
    edge.InvalidateModel(false);
    const std::vector<std::uint8_t> kept = Record(edge);
    const struct {
        const wchar_t* row;
        const wchar_t* typed;
        const wchar_t* said;
    } cases[] = {
        {L"高", L"20", L"高 20 不在 50～10000 之间，请重新输入"},
        {L"高", L"20000", L"高 20000 不在 50～10000 之间，请重新输入"},
        {L"高", L"300ab", L"高 “300ab” 不是数，请输入 50～10000 之间的数"},
        {L"宽", L"-5", L"宽 -5 不在 0～10000 之间，请重新输入"},
        {L"斜宽", L"J10", L"斜宽 10 不在 20～90 之间，请重新输入"},
        {L"斜宽", L"abc", L"斜宽 “abc” 不是数，请输入 0～10000 之间的数"},
        {L"顶标高(m)", L"abc3", L"顶标高(m) “abc3” 不是标高，请输入 随层、米数（如 -0.5）或毫米数（如 3000），可在括号中写实际标高"},
    };
    for (const auto& c : cases) {
        project_.app.prompts.clear();
        EXPECT_EQ(Set(edge, c.row, c.typed), L"refused") << c.row << " " << c.typed;
        EXPECT_EQ(Record(edge), kept) << c.row << " " << c.typed;
        EXPECT_FALSE(edge.ModelOutdated()) << c.row << " " << c.typed;
        EXPECT_EQ(project_.app.prompts, std::vector<std::wstring>{c.said}) << c.row << " " << c.typed;
    }
    // 宽 0 leaves the edge no section while 斜宽 is 0 too (J45 set the run; here it is 600).
    ZrdDJ flat(sys::Point2d(0, 0), sys::Point2d(4000, 0), 300, 0, 90, 600);
    flat.SetBlockHandle(50);
    EXPECT_EQ(Set(flat, L"宽", L"0"), L"refused");
    EXPECT_EQ(flat.width, 300);
    // The bottom −0.6 shown as "-0.600(2.400)" edited to -0.8 with the bracket left: moved to −0.8.
    edge.topOffset = 0;
    EXPECT_EQ(Set(edge, L"底标高(m)", L"-0.8(2.400)"), L"-0.800(2.200)");
    EXPECT_EQ(edge.topOffset, -200);
}

} // namespace
} // namespace nostrel
