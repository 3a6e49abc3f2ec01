#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/common/elevation_text.h"
#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/notation/beam_notation.h"
#include "plugins/korvath/rules/tests/fake_rule_host.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"

namespace korvath {
namespace {

struct Row {
    std::wstring category;
    std::wstring name;
    std::wstring value;
    std::wstring description;
    bool hasChoices = false;
    std::wstring choices;
};

class RecordingList final : public sys::EntityPropertyList {
public:
    std::vector<Row> rows;
    void Add(const wchar_t* category, const wchar_t* name, const sys::Variant* value, const wchar_t* description,
             const wchar_t* choices) override
    {
        Row row{category, name, L"", description ? description : L"", choices != nullptr,
                choices ? choices : L""};
        if (value != nullptr && value->GetString() != nullptr) row.value = value->GetString();
        rows.push_back(row);
    }
    const Row* Find(const std::wstring& name) const
    {
        for (const Row& row : rows) {
            if (row.name == name) return &row;
        }
        return nullptr;
    }
};

// An open project whose current floor has C35 beams and C40 foundations, with the rules'
// floor record made fresh for each test (covers follow the project: 25).
class BeamProperties : public ::testing::Test {
protected:
    BeamProperties()
    {
        host_.floor.concreteGrades[kFamilyBeam] = 35;
        host_.floor.concreteGrades[kFamilyFoundation] = 40;
        beam_.notation.SetName(L"KL3");
    }

    // Sends the edit as the pane does; the shown value comes back in the variant.
    bool Set(const wchar_t* name, const wchar_t* text, std::wstring* shown = nullptr)
    {
        sys::Variant value = sys::Variant::FromString(text);
        const bool applied = beam_.SetProperty(name, &value);
        if (shown != nullptr) *shown = value.GetString() ? value.GetString() : L"";
        return applied;
    }

    testing::HostFixture host_;
    testing::ScopedFakeRuleHost rules_;
    ZrdFoucs beam_;
};

TEST_F(BeamProperties, RowsOfAFrameBeamInOrder)
{
    beam_.number = L"7";
    RecordingList list;
    beam_.GetProperties(&list);
    std::vector<std::wstring> names;
    for (const Row& row : list.rows) names.push_back(row.name);
    const std::vector<std::wstring> expected = {L"图层", L"颜色", L"锁定", L"编号", L"名称", L"类型", L"跨数", L"顶标高(m)", L"砼强度"};
    EXPECT_EQ(names, expected);

    const Row* number = list.Find(L"编号");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->value, L"7");
    EXPECT_EQ(number->category, L"梁");
    EXPECT_FALSE(number->hasChoices);
    const Row* name = list.Find(L"名称");
    EXPECT_TRUE(name->hasChoices);
    EXPECT_EQ(name->choices, L"");
    const Row* kind = list.Find(L"类型");
    EXPECT_EQ(kind->value, L"KL (框架梁)");
    EXPECT_EQ(kind->choices.rfind(L"自动识别【KL (框架梁)】\nJL (基础主梁)\n", 0), 0u);
    EXPECT_EQ(list.Find(L"跨数")->description, L"无法修改");
    const Row* grade = list.Find(L"砼强度");
    EXPECT_EQ(grade->category, L"构件");
    EXPECT_EQ(grade->value, L"默认[C35]");
    EXPECT_EQ(grade->choices, L"默认[C35]\nC15\nC20\nC25\nC30\nC35\nC40\nC45\nC50\nC55\nC60\n");
    std::wstring elevation;
    FormatTopElevationText(0, &elevation);
    EXPECT_EQ(list.Find(L"顶标高(m)")->value, elevation);
}

TEST_F(BeamProperties, AFoundationBeamAlsoShowsItsCovers)
{
    beam_.notation.SetName(L"JL1");
    beam_.coverTop = 40;
    RecordingList list;
    beam_.GetProperties(&list);
    ASSERT_GE(list.rows.size(), 3u);
    const std::size_t n = list.rows.size();
    EXPECT_EQ(list.rows[n - 3].name, L"上");
    EXPECT_EQ(list.rows[n - 3].value, L"40");
    EXPECT_EQ(list.rows[n - 2].value, L"默认[25]");
    EXPECT_EQ(list.rows[n - 1].name, L"两侧");
    EXPECT_EQ(list.rows[n - 1].category, L"箍筋保护层");
    EXPECT_EQ(list.rows[n - 1].description, L"支持格式：[10-250]\n0:使用默认");
    // A foundation beam's default grade is the foundation family's.
    EXPECT_EQ(list.Find(L"砼强度")->value, L"默认[C40]");
}

// A cover is the integer at the front of the text, held to 10～250 mm without a word: 5 is 10,
// 300 is 250, 40.9 is 40. 0, a blank, a text without a number or the shown default gives the
// cover back to the project (25). The beam starts with 30.
TEST_F(BeamProperties, CoversAreHeldTo10To250WithZeroForTheDefault)
{
    beam_.notation.SetName(L"JL1");
    struct Case {
        const wchar_t* name;
        const wchar_t* text;
        int stored;
        const wchar_t* shown;
    };
    const Case cases[] = {
        {L"上", L"5", 10, L"10"},
        {L"上", L"9", 10, L"10"},
        {L"上", L"300", 250, L"250"},
        {L"下", L"-3", 10, L"10"},
        {L"下", L"99999999999", 250, L"250"},
        {L"两侧", L"abc", 0, L"默认[25]"},
        {L"上", L"10", 10, L"10"},
        {L"下", L"250mm", 250, L"250"},
        {L"下", L"251", 250, L"250"},
        {L"两侧", L"40.9", 40, L"40"},
        {L"两侧", L" 35", 35, L"35"},
        {L"上", L"0", 0, L"默认[25]"},
        {L"两侧", L"", 0, L"默认[25]"},
        {L"下", L"默认[25]", 0, L"默认[25]"},
    };
    for (const Case& c : cases) {
        beam_.coverTop = beam_.coverBottom = beam_.coverSides = 30;
        host_.app.prompts.clear();
        std::wstring shown;
        EXPECT_TRUE(Set(c.name, c.text, &shown)) << c.name << c.text;
        const int stored = std::wstring(c.name) == L"上" ? beam_.coverTop
                           : std::wstring(c.name) == L"下" ? beam_.coverBottom
                                                           : beam_.coverSides;
        EXPECT_EQ(stored, c.stored) << c.name << c.text;
        EXPECT_EQ(shown, c.shown) << c.name << c.text;
        EXPECT_TRUE(host_.app.prompts.empty()) << c.name << c.text;
    }
}

TEST_F(BeamProperties, KindFromTheChoiceOrTheName)
{
    struct Case {
        const wchar_t* name;
        const wchar_t* choice;
        BeamKind kind;
    };
    const Case cases[] = {
        {L"KL3", L"自动识别【KL (框架梁)】", kBeamKindKL}, {L"Z1", L"自动识别【未知】", kBeamKindKL},
        {L"L5", L"自动识别【L (次梁)】", kBeamKindL},     {L"KL3", L"LL (连梁)", kBeamKindLL},
        {L"KL3", L"随便", kBeamKindKL},
    };
    for (const Case& c : cases) {
        beam_.notation.SetName(c.name);
        beam_.notation.SetKind(kBeamKindJL);
        std::wstring shown;
        ASSERT_TRUE(Set(L"类型", c.choice, &shown));
        EXPECT_EQ(beam_.notation.Kind, c.kind) << c.name << " " << c.choice;
        EXPECT_EQ(shown, beam_.KindText());
    }
}

TEST_F(BeamProperties, DiagonalBarsOnlyOnCouplingBeams)
{
    EXPECT_FALSE(Set(L"对角斜筋", L"4C25x3"));
    EXPECT_TRUE(beam_.notation.Diagonal.IsEmpty());

    beam_.notation.SetName(L"LL2");
    struct Case {
        const wchar_t* text;
        int count;
        int multiplier;
    };
    for (const Case c : {Case{L"4C25x3", 4, 3}, Case{L"4C25", 4, 2}, Case{L"4C25x12", 4, 10}}) {
        std::wstring shown;
        ASSERT_TRUE(Set(L"对角斜筋", c.text, &shown));
        EXPECT_EQ(beam_.notation.Diagonal.bars.number, c.count) << c.text;
        EXPECT_EQ(beam_.notation.Diagonal.bars.spec.DiameterMm(), 25) << c.text;
        EXPECT_EQ(beam_.notation.Diagonal.Multiplier(), c.multiplier) << c.text;
        EXPECT_TRUE(beam_.notation.Diagonal.IsDiagonal());
        EXPECT_EQ(shown, beam_.notation.Diagonal.Format()) << c.text;
    }
    std::wstring shown = L"x";
    ASSERT_TRUE(Set(L"折线筋", L"2C14x4", &shown));
    EXPECT_FALSE(beam_.notation.Bent.IsDiagonal());
    EXPECT_EQ(beam_.notation.Bent.Multiplier(), 4);
    ASSERT_TRUE(Set(L"折线筋", L"none", &shown));
    EXPECT_TRUE(beam_.notation.Bent.IsEmpty());
    EXPECT_EQ(shown, L"");
}

// The record keeps no special end mode: a beam is in it when its notation or an in-situ note
// of a span carries diagonal or bent bars.
TEST_F(BeamProperties, DiagonalOrBentBarsPutTheBeamInTheSpecialEndMode)
{
    beam_.notation.SetName(L"LL2");
    beam_.AppendSpan(BeamSpanModel(sys::Point2d(0, 0), sys::Point2d(3000, 0)));
    beam_.AppendSpan(BeamSpanModel(sys::Point2d(3000, 0), sys::Point2d(6000, 0)));
    EXPECT_FALSE(beam_.SpecialEndMode());
    ASSERT_TRUE(Set(L"对角斜筋", L"2C22"));
    EXPECT_TRUE(beam_.SpecialEndMode());
    ASSERT_TRUE(Set(L"对角斜筋", L""));
    EXPECT_FALSE(beam_.SpecialEndMode());
    beam_.spans[1].bottomNote.Bent.Set(2, 3, 14, 2, false);
    EXPECT_TRUE(beam_.SpecialEndMode());
}

TEST_F(BeamProperties, ALockedBeamTakesOnlyLayerColourAndLock)
{
    beam_.number = L"1";
    ASSERT_TRUE(beam_.SetLocked(true));
    EXPECT_FALSE(Set(L"编号", L"2"));
    EXPECT_FALSE(Set(L"名称", L"KL9"));
    EXPECT_FALSE(Set(L"砼强度", L"C40"));
    EXPECT_EQ(beam_.number, L"1");
    EXPECT_EQ(beam_.notation.Name(), L"KL3");

    EXPECT_TRUE(Set(L"图层", L"图层2"));
    EXPECT_EQ(beam_.Layer(), 2);
    sys::Variant colour = sys::Variant::FromUInt(0x123456);
    EXPECT_TRUE(beam_.SetProperty(L"颜色", &colour));
    sys::Variant unlock = sys::Variant::FromBool(false);
    EXPECT_TRUE(beam_.SetProperty(L"锁定", &unlock));
    EXPECT_FALSE(beam_.IsLocked());
    EXPECT_TRUE(Set(L"编号", L"2"));
    EXPECT_EQ(beam_.number, L"2");
}

TEST_F(BeamProperties, NameNumberAndNotationItems)
{
    std::wstring shown;
    ASSERT_TRUE(Set(L"名称", L"L5", &shown));
    EXPECT_EQ(beam_.notation.Kind, kBeamKindL);
    ASSERT_TRUE(Set(L"名称", L"Z1", &shown));
    EXPECT_EQ(beam_.notation.Kind, kBeamKindNone);
    EXPECT_EQ(shown, L"Z1");

    ASSERT_TRUE(Set(L"截面", L"b×h=300x700", &shown));
    EXPECT_EQ(beam_.notation.Section.width, 300);
    EXPECT_EQ(beam_.notation.Section.height, 700);
    EXPECT_EQ(shown, beam_.notation.Section.Format());
    ASSERT_TRUE(Set(L"截面", L"nothing", &shown));
    EXPECT_TRUE(beam_.notation.Section.IsEmpty());
    EXPECT_EQ(shown, L"");

    ASSERT_TRUE(Set(L"上部筋", L"2C25", &shown));
    EXPECT_EQ(beam_.notation.TopBars, L"2C25");
    ASSERT_TRUE(Set(L"上部筋", L"abc", &shown));
    EXPECT_EQ(beam_.notation.TopBars, L"");
    EXPECT_EQ(shown, L"");
    const std::wstring longBars = L"2C25+2C25+2C25+2C25+2C25+2C25+2C25";
    ASSERT_TRUE(Set(L"下部筋", longBars.c_str(), &shown));
    EXPECT_EQ(beam_.notation.BottomBars, longBars.substr(0, 29));

    ASSERT_TRUE(Set(L"箍筋", L"C8@100/200", &shown));
    EXPECT_EQ(beam_.notation.Stirrups.denseSpacing, 100);
    EXPECT_EQ(beam_.notation.Stirrups.normalSpacing, 200);
    EXPECT_EQ(shown, beam_.notation.Stirrups.Format());

    ASSERT_TRUE(Set(L"腰筋", L"4C12", &shown));
    EXPECT_EQ(beam_.notation.SideBars.spec.DiameterMm(), 12);
    EXPECT_FALSE(beam_.notation.SideBars.IsEmpty());
    ASSERT_TRUE(Set(L"腰筋", L"", &shown));
    EXPECT_TRUE(beam_.notation.SideBars.IsEmpty());

    ASSERT_TRUE(Set(L"加腋筋", L"500x250 4C25", &shown));
    EXPECT_EQ(beam_.notation.Haunch.length, 500);
    EXPECT_EQ(beam_.notation.Haunch.height, 250);
    EXPECT_EQ(shown, beam_.notation.Haunch.Format());
    ASSERT_TRUE(Set(L"加腋筋", L"x", &shown));
    EXPECT_TRUE(beam_.notation.Haunch.IsEmpty());
    EXPECT_EQ(shown, L"");

    ASSERT_TRUE(Set(L"拉钩", L"LC6@400", &shown));
    EXPECT_EQ(beam_.notation.Tie.spec.DiameterMm(), 6);
    EXPECT_EQ(shown, beam_.notation.Tie.Format());
    ASSERT_TRUE(Set(L"拉钩", L"", &shown));
    EXPECT_TRUE(beam_.notation.Tie.IsEmpty());
    EXPECT_EQ(shown, L"");

    ASSERT_TRUE(Set(L"编号", L"B-1", &shown));
    EXPECT_EQ(beam_.number, L"B-1");
    EXPECT_FALSE(Set(L"不存在", L"1"));
}

// The layer is the integer after the row's first two characters ("图层7"; "图层" and one digit up
// to 5 is the entity's own layer row, before the beam's), the grade the one after
// the first character ("C35"), a text without one giving 0; "默…" is the floor's grade. Either is
// kept in a byte: a number beyond 0～255 would be stored as another layer or grade, so it is
// refused on the prompt line and the beam keeps layer 3 and grade 35.
TEST_F(BeamProperties, LayerAndGradeAreTheNumberAfterTheirPrefix)
{
    struct Case {
        const wchar_t* row;
        const wchar_t* typed;
        bool taken;
        int layer;
        int grade;
        const wchar_t* shown; // when taken
        const wchar_t* said;  // null: nothing said
    };
    const Case cases[] = {
        {L"图层", L"图层7", true, 7, 35, L"图层7", nullptr},
        {L"图层", L"图层7x", true, 7, 35, L"图层7", nullptr},
        {L"图层", L"图层", true, 0, 35, L"图层0", nullptr},
        {L"图层", L"abc", true, 0, 35, L"图层0", nullptr},
        {L"图层", L"12", true, 0, 35, L"图层0", nullptr},
        {L"图层", L"L-12", true, 12, 35, L"图层12", nullptr},
        {L"图层", L"图层99", true, 99, 35, L"图层99", nullptr},
        {L"图层", L"图层600", false, 3, 35, nullptr, L"图层 600 不在 0～255 之间，请重新输入"},
        {L"图层", L"图层-1", false, 3, 35, nullptr, L"图层 -1 不在 0～255 之间，请重新输入"},
        {L"砼强度", L"C35", true, 3, 35, L"C35", nullptr},
        {L"砼强度", L"C40", true, 3, 40, L"C40", nullptr},
        {L"砼强度", L"c3x", true, 3, 3, L"C3", nullptr},
        {L"砼强度", L"Cabc", true, 3, 0, L"默认[C35]", nullptr},
        {L"砼强度", L"30", true, 3, 0, L"默认[C35]", nullptr},
        {L"砼强度", L"默认[C35]", true, 3, 0, L"默认[C35]", nullptr},
        {L"砼强度", L"C300", false, 3, 35, nullptr, L"砼强度 300 不在 0～255 之间，请重新输入"},
        {L"砼强度", L"C-5", false, 3, 35, nullptr, L"砼强度 -5 不在 0～255 之间，请重新输入"},
    };
    for (const Case& c : cases) {
        beam_.SetLayer(3);
        beam_.concreteGrade = 35;
        host_.app.prompts.clear();
        std::wstring shown;
        EXPECT_EQ(Set(c.row, c.typed, &shown), c.taken) << c.typed;
        EXPECT_EQ(beam_.Layer(), c.layer) << c.typed;
        EXPECT_EQ(beam_.concreteGrade, c.grade) << c.typed;
        if (c.taken) {
            EXPECT_EQ(shown, c.shown) << c.typed;
        }
        if (c.said == nullptr)
            EXPECT_TRUE(host_.app.prompts.empty()) << c.typed;
        else
            EXPECT_EQ(host_.app.prompts, std::vector<std::wstring>{c.said}) << c.typed;
    }
}

// The row reads its text as the program's elevation texts are read: an offset from the floor's
// top (3.000 here) in metres, or in millimetres when a whole number of 10 or more, cut at the
// millimetre; "随层" is 0; a bracket holds the level, taken when the offset before it is the
// beam's own; a text without a number unsets the top (shown as 随层). Nothing is said. A top
// whose level leaves what an int holds is refused aloud and the beam keeps its -0.100.
TEST_F(BeamProperties, TopElevationIsReadAsTheElevationTextsAre)
{
    constexpr int kUnset = notation::BeamNotation::kNoElevation;
    struct Case {
        const wchar_t* typed;
        bool taken;
        int stored;
        const wchar_t* said; // null: nothing said
    };
    const Case cases[] = {
        {L"-0.100", true, -100, nullptr},
        {L"3000", true, 3000, nullptr},
        {L"3", true, 3000, nullptr},
        {L"3.0", true, 3000, nullptr},
        {L"12", true, 12, nullptr},
        {L"-0.05123", true, -51, nullptr},
        {L"1.2345", true, 1234, nullptr},
        {L"3.5ab", true, 3500, nullptr},
        {L"12ab", true, 12, nullptr},
        {L"随层", true, 0, nullptr},
        {L"", true, 0, nullptr},
        {L"-0.100(3.400)", true, 400, nullptr},   // the level edited: 3.400 - 3.000
        {L"-0.050(3.400)", true, -50, nullptr},   // the offset edited wins
        {L"-0.1(x)", true, -100, nullptr},        // a bracket without a level changes nothing
        {L"abc", true, kUnset, nullptr},
        {L"99999999999", true, kUnset, nullptr},  // read to the end of the int: no top
        {L"2147483.000", false, -100,
         L"顶标高(m) 2147483.000 不在 -2147483.648～2147480.647 之间，请重新输入"},
        {L"-2147483.000", true, -2147483000, nullptr},
    };
    for (const Case& c : cases) {
        beam_.notation.TopElevation = -100;
        host_.app.prompts.clear();
        std::wstring shown;
        EXPECT_EQ(Set(L"顶标高(m)", c.typed, &shown), c.taken) << c.typed;
        EXPECT_EQ(beam_.notation.TopElevation, c.stored) << c.typed;
        std::wstring expected;
        FormatTopElevationText(c.stored == kUnset ? 0 : c.stored, &expected);
        EXPECT_EQ(shown, expected) << c.typed;
        if (c.said == nullptr)
            EXPECT_TRUE(host_.app.prompts.empty()) << c.typed;
        else
            EXPECT_EQ(host_.app.prompts, std::vector<std::wstring>{c.said}) << c.typed;
    }
}

TEST_F(BeamProperties, SpanCountText)
{
    struct Case {
        std::vector<int> kinds;
        const wchar_t* text;
    };
    const Case cases[] = {
        {{3, 3, 1}, L"2A"}, {{}, L"0错误"}, {{0, 3}, L"2"}, {{1, 3, 2}, L"1B"}, {{1, 2, 1}, L"0C错误"},
    };
    for (const Case& c : cases) {
        beam_.spans.clear();
        for (int kind : c.kinds) {
            BeamSpanModel span(sys::Point2d(0, 0), sys::Point2d(1000, 0));
            span.SetCantileverKind(kind);
            beam_.spans.push_back(std::move(span));
        }
        EXPECT_EQ(beam_.SpanCountText(), c.text);
    }
}

} // namespace
} // namespace korvath
