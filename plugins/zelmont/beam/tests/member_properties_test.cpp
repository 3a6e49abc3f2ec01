// The member's rows in the property pane and the edits sent back, on a floor whose base is
// at 3000 and whose height is 3000 (its top at 6000), beams of C30.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/zelmont/beam/zrd_mb_fouces.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"

namespace zelmont {
namespace {

struct Row {
    std::wstring category, name, value, choices;
};

class RowList final : public sys::EntityPropertyList {
public:
    std::vector<Row> rows;
    void Add(const wchar_t* category, const wchar_t* name, const sys::Variant* value, const wchar_t*,
             const wchar_t* choices) override {
        const wchar_t* text = value != nullptr ? value->GetString() : nullptr;
        rows.push_back({category, name, text != nullptr ? text : L"", choices != nullptr ? choices : L""});
    }
    const Row* Find(const std::wstring& name) const {
        for (const Row& r : rows) {
            if (r.name == name) return &r;
        }
        return nullptr;
    }
};

class MemberProperties : public ::testing::Test {
protected:
    korvath::testing::HostFixture host;
    ZrdMBFouces beam;

    MemberProperties() {
        host.floor.bottomElevation = 3000;
        host.floor.storeyHeight = 3000;
        beam.SetBlockHandle(10);
    }

    std::wstring Edit(const wchar_t* name, const wchar_t* text, bool* applied = nullptr) {
        sys::Variant v = sys::Variant::FromString(text);
        const bool ok = beam.SetProperty(name, &v);
        if (applied != nullptr) *applied = ok;
        const wchar_t* shown = v.GetString();
        return shown != nullptr ? shown : L"";
    }
};

TEST_F(MemberProperties, TopElevationTexts) {
    EXPECT_EQ(beam.FormatTopElevation(-50), L"-0.050(5.950)");
    EXPECT_EQ(beam.FormatTopElevation(0), L"随层(6.0)");
    EXPECT_EQ(beam.FormatTopElevation(500), L"0.500(6.500)");

    struct Case {
        const wchar_t* text;
        std::int32_t current, expected;
    };
    const Case cases[] = {
        {L"3米", 0, 3000},           {L"3000", 0, 3000}, {L"3.0", 0, 3000},       {L"12", 0, 12},
        {L"-0.05", 0, -50},          {L"随层(6.000)", 0, 0},  {L"随层(6.5)", 0, 500},
        {L"-0.05(5.950)", -50, -50}, {L"(7)", 0, 1000},       {L"3000米", 0, 3000000},
    };
    for (const Case& c : cases) {
        std::int32_t offset = c.current;
        std::wstring message;
        EXPECT_TRUE(beam.ParseTopElevation(c.text, &offset, &message)) << c.text;
        EXPECT_EQ(offset, c.expected) << c.text;
        EXPECT_EQ(message, L"") << c.text;
    }
}

TEST_F(MemberProperties, RowsInTheirOrder) {
    beam.number = L"3";
    beam.name = L"KL2";
    beam.section = {300, 600, 450, -50};
    RowList list;
    beam.GetProperties(&list);
    ASSERT_GE(list.rows.size(), 6u);
    const std::vector<Row> own(list.rows.end() - 6, list.rows.end());
    EXPECT_EQ(own[0].name, L"编号");
    EXPECT_EQ(own[0].value, L"3");
    EXPECT_EQ(own[1].name, L"名称");
    EXPECT_EQ(own[2].value, L"300x600/450");
    EXPECT_EQ(own[3].value, L"-0.050(5.950)");
    EXPECT_EQ(own[4].value, L"默认[C30]");
    EXPECT_EQ(own[4].choices, L"默认[C30]\nC15\nC20\nC25\nC30\nC35\nC40\nC45\nC50\nC55\nC60\n");
    EXPECT_EQ(own[5].value, L"有");
    ASSERT_NE(list.Find(L"锁定"), nullptr);
}

TEST_F(MemberProperties, EditsAndTheirShownValues) {
    EXPECT_EQ(Edit(L"砼强度", L"C35"), L"C35");
    EXPECT_EQ(beam.ConcreteGrade(), 35);
    EXPECT_EQ(beam.gradeAndLock, 70);
    EXPECT_EQ(Edit(L"砼强度", L"默认[C30]"), L"默认[C30]");
    EXPECT_EQ(beam.ConcreteGrade(), 30);

    EXPECT_EQ(Edit(L"截面", L"３５０×７００"), L"350x700");
    EXPECT_EQ(beam.section.width, 350);
    EXPECT_EQ(Edit(L"顶标高(m)", L"-0.1"), L"-0.100(5.900)");
    EXPECT_EQ(beam.TopOffset(), -100);

    Edit(L"底模板", L"无");
    EXPECT_FALSE(beam.HasBottomFormwork());
    Edit(L"底模板", L"有");
    EXPECT_TRUE(beam.HasBottomFormwork());

    bool applied = true;
    Edit(L"未知", L"x", &applied);
    EXPECT_FALSE(applied);

    beam.SetLocked(true);
    Edit(L"编号", L"9", &applied);
    EXPECT_FALSE(applied);
    EXPECT_TRUE(beam.number.empty());
}

// 截面 typed into the row: a text that is no section, or a side outside 10 (two digits) to
// 65535 (what the section holds), is refused on the prompt line naming the field, the text and
// the range, and the beam keeps 300x600/450, never a size cut to 16 bits or kept without a word.
TEST_F(MemberProperties, ASectionItCannotTakeIsRefusedAloud) {
    const std::wstring kNoSection = L"” 不是截面，请输入 宽x高 或 宽x高/高（各为 10～65535 的整数），可带顶标高如 +0.5";
    struct Case {
        const wchar_t* typed;
        bool taken;
        const wchar_t* shown;
        std::wstring prompt; // empty: nothing said
    };
    const Case cases[] = {
        {L"abc", false, L"300x600/450", L"截面 “abc" + kNoSection},
        {L"", false, L"300x600/450", L"截面 “" + kNoSection},
        {L"300 x abc", false, L"300x600/450", L"截面 “300 x abc" + kNoSection},
        {L"300x600abc", false, L"300x600/450", L"截面 “300x600abc" + kNoSection},
        {L"-300x600", false, L"300x600/450", L"截面 “-300x600" + kNoSection},
        // 99999 cut to 16 bits would be 34463.
        {L"99999x600", false, L"300x600/450", L"截面 99999 不在 10～65535 之间，请重新输入"},
        {L"300x5", false, L"300x600/450", L"截面 5 不在 10～65535 之间，请重新输入"},
        {L"300x600/70000", false, L"300x600/450", L"截面 70000 不在 10～65535 之间，请重新输入"},
        {L" 400 x 800 ", true, L"400x800", L""},
        {L"65535x10", true, L"65535x10", L""},
        {L"250x500(+0.5)", true, L"250x500", L""},
    };
    for (const Case& c : cases) {
        beam.section = {300, 600, 450, -50};
        host.app.prompts.clear();
        bool applied = false;
        EXPECT_EQ(Edit(L"截面", c.typed, &applied), c.shown) << c.typed;
        EXPECT_EQ(applied, c.taken) << c.typed;
        EXPECT_EQ(beam.section.SizeText(), c.shown) << c.typed;
        EXPECT_EQ(host.app.prompts, c.prompt.empty() ? std::vector<std::wstring>{} : std::vector<std::wstring>{c.prompt})
            << c.typed;
    }
    EXPECT_EQ(beam.section.topOffset, 500) << "the top offset typed with the size";
}

// 顶标高(m) typed into the row: a text that is no level, not even by its leading digits, or
// a level beyond what the offset holds is refused on the prompt line with the row, the text and
// the range, and the beam keeps its -0.050, never put back on its floor's top (随层); a level
// finer than the millimetre is taken rounded, which the prompt line says. The floor's top is at
// 6000; offsets are whole millimetres in 32 bits, 2147483.646 m the highest clear of the two
// marker values.
TEST_F(MemberProperties, ATopElevationItCannotTakeIsRefusedAloud) {
    const std::wstring kNoElevation =
        L"” 不是标高，请输入 随层、米数（如 -0.5）或毫米数（如 3000），可在括号中写实际标高";
    const std::wstring kRange = L"-2147483.647～2147483.646";
    struct Refused {
        const wchar_t* typed;
        std::wstring prompt;
    };
    const Refused refusals[] = {
        {L"abc", L"顶标高(m) “abc" + kNoElevation},
        {L"", L"顶标高(m) “" + kNoElevation},
        {L"-0.050(abc)", L"顶标高(m) “-0.050(abc)" + kNoElevation},
        {L"(x)", L"顶标高(m) “(x)" + kNoElevation},
        {L"随层(abc)", L"顶标高(m) “随层(abc)" + kNoElevation},
        // Read by its leading number these were 3.5 m, 3 m and 7 m in the parentheses.
        {L"3.5ab", L"顶标高(m) “3.5ab" + kNoElevation},
        {L"3x", L"顶标高(m) “3x" + kNoElevation},
        {L"-0.050(7ab)", L"顶标高(m) “-0.050(7ab)" + kNoElevation},
        // Beyond 32-bit millimetres; only its first nine digits counted, 300000000 mm.
        {L"3000000000", L"顶标高(m) 3000000000 不在 -2147483648～2147483647 之间，请重新输入"},
        {L"2147483.647", L"顶标高(m) 2147483.647 不在 " + kRange + L" 之间，请重新输入"},
    };
    for (const Refused& r : refusals) {
        beam.section.topOffset = -50;
        host.app.prompts.clear();
        bool applied = true;
        EXPECT_EQ(Edit(L"顶标高(m)", r.typed, &applied), L"-0.050(5.950)") << r.typed;
        EXPECT_FALSE(applied) << r.typed;
        EXPECT_EQ(beam.TopOffset(), -50) << r.typed;
        EXPECT_EQ(host.app.prompts, std::vector<std::wstring>{r.prompt}) << r.typed;
    }
    // The part before the parentheses wins when it differs from the beam's offset: the
    // parentheses alone set it from 随层.
    struct Taken {
        const wchar_t* typed;
        std::int32_t current, offset;
        std::wstring prompt;
    };
    const Taken taken[] = {
        {L"随层", -50, 0, L""},
        {L"3米", -50, 3000, L""},
        {L"(7)", kTopUnset, 1000, L""},
        {L"随层(6.5)", kTopUnset, 500, L""},
        {L"-0.1", -50, -100, L""},
        // Every digit counts: the nine-digit reading took 123456789.
        {L"1234567890", -50, 1234567890, L""},
        // 3.12345 m is 3123.45 mm: the millimetre kept, 3123, and said.
        {L"3.12345", -50, 3123, L"顶标高(m) 3.12345 已取 3 位小数为 3.123"},
    };
    for (const Taken& t : taken) {
        beam.section.topOffset = t.current;
        host.app.prompts.clear();
        bool applied = false;
        Edit(L"顶标高(m)", t.typed, &applied);
        EXPECT_TRUE(applied) << t.typed;
        EXPECT_EQ(beam.TopOffset(), t.offset) << t.typed;
        EXPECT_EQ(host.app.prompts, t.prompt.empty() ? std::vector<std::wstring>{} : std::vector<std::wstring>{t.prompt})
            << t.typed;
    }
}

// A span's section and top texts typed in place in the view: a text that holds no size (or no
// number for the top), or a side outside 10～65535, is refused on the prompt line with the
// field, the text and the range, and the span keeps 400x800 and its top of -0.050; a top with
// more than the millimetre is taken rounded, which the prompt line says.
TEST_F(MemberProperties, SpanTextsItCannotTakeAreRefusedAloud) {
    const std::wstring kNoSection = L"” 不是截面，请输入 宽x高 或 宽x高/高（各为 10～65535 的整数），可带顶标高如 +0.5";
    const std::wstring kTopRange = L"-2147483.646～2147483.646";
    struct Case {
        int field;
        const wchar_t* typed;
        const wchar_t* size; // the span's own size after the edit; empty: the member's
        std::int32_t top;
        std::wstring prompt; // empty: nothing said
    };
    const Case cases[] = {
        {kTextSpanSection, L"abc", L"400x800", -50, L"截面 “abc" + kNoSection},
        {kTextSpanSection, L"300x", L"400x800", -50, L"截面 “300x" + kNoSection},
        // 99999 cut to 16 bits would be 34463.
        {kTextSpanSection, L"99999x600", L"400x800", -50, L"截面 99999 不在 10～65535 之间，请重新输入"},
        {kTextSpanSection, L"300x600/70000", L"400x800", -50, L"截面 70000 不在 10～65535 之间，请重新输入"},
        {kTextSpanSection, L"00x600", L"400x800", -50, L"截面 00 不在 10～65535 之间，请重新输入"},
        {kTextSpanSection, L"350x700", L"350x700", -50, L""},
        {kTextSpanSection, L"65535x10 (+0.2)", L"65535x10", 200, L""},
        {kTextSpanSection, L"250x500", L"", -50, L""},
        {kTextSpanSection, L"", L"", -50, L""},
        {kTextSpanTop, L"abc", L"400x800", -50, L"顶标高 “abc” 不是数，请输入 " + kTopRange + L" 之间的数"},
        {kTextSpanTop, L"(+)", L"400x800", -50, L"顶标高 “(+)” 不是数，请输入 " + kTopRange + L" 之间的数"},
        // 3000 km is beyond what 32-bit millimetres hold: the old reading kept 2147483.646 m.
        {kTextSpanTop, L"+3000000", L"400x800", -50,
         L"顶标高 +3000000 不在 " + kTopRange + L" 之间，请重新输入"},
        // 0.1235 m is 123.5 mm, rounded half away from zero to 124 mm.
        {kTextSpanTop, L"+0.1235", L"400x800", 124, L"顶标高 +0.1235 已取 3 位小数为 0.124"},
        {kTextSpanTop, L"0.5", L"400x800", 500, L""},
        {kTextSpanTop, L"(-0.100)", L"400x800", -100, L""},
        {kTextSpanTop, L"", L"400x800", kTopUnset, L""},
    };
    beam.section = {250, 500, 0, kTopUnset};
    beam.AddSpan({0, 0}, {6000, 0}, true);
    for (const Case& c : cases) {
        beam.spans[0].section = {400, 800, 0, -50};
        host.app.prompts.clear();
        beam.SetTextField(c.field, c.typed, 0);
        EXPECT_EQ(beam.spans[0].section.SizeText(), c.size) << c.typed;
        EXPECT_EQ(beam.spans[0].section.topOffset, c.top) << c.typed;
        EXPECT_EQ(host.app.prompts, c.prompt.empty() ? std::vector<std::wstring>{} : std::vector<std::wstring>{c.prompt})
            << c.typed;
    }
}

TEST_F(MemberProperties, LabelAndFloorAnswers) {
    std::wstring label;
    beam.name = L"KL1";
    beam.GetLabel(&label);
    EXPECT_EQ(label, L"KL1");
    beam.number = L"5";
    beam.GetLabel(&label);
    EXPECT_EQ(label, L"5 KL1");

    host.floor.seismicGrade = 3;
    int grade = 0;
    EXPECT_TRUE(beam.GetProperty(1001, &grade));
    EXPECT_EQ(grade, 3);
    EXPECT_EQ(beam.SupportedEdits(), 384);
}

} // namespace
} // namespace zelmont
