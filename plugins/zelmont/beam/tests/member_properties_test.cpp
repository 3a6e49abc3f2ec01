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
        {L"-0.05(5.950)", -50, -50}, {L"(7)", 0, 1000},       {L"3000米", 0, 3000},
        {L"1.2345", 0, 1234},        {L"随层(6.5)", 500, 0},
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

// 截面 typed into the row is read as the section texts are: the first size found in it, its top
// after it, without a word; a text without a size leaves the beam's 300x600/450. Only a side past
// the 16 bits the section holds is refused on the prompt line, the beam keeping its size.
TEST_F(MemberProperties, TheSectionRowReadsTheFirstSizeAndRefusesOnlyASidePastSixteenBits) {
    struct Case {
        const wchar_t* typed;
        bool taken;
        const wchar_t* shown;
        std::int32_t top; // it starts at -50
        std::wstring prompt; // empty: nothing said
    };
    const Case cases[] = {
        {L"abc", true, L"300x600/450", -50, L""},
        {L"", true, L"300x600/450", -50, L""},
        {L"300 x abc", true, L"300x600/450", -50, L""},
        {L" 400 x 800 ", true, L"300x600/450", -50, L""},
        {L"300x5", true, L"300x600/450", -50, L""},
        {L"300x600abc", true, L"300x600", -50, L""},
        {L"-300x600", true, L"300x600", kTopUnset, L""}, // the sign left is a top of 0: unset
        {L"３５０×７００", true, L"350x700", -50, L""},
        {L"99999x600", false, L"300x600/450", -50, L"截面 99999 不在 0～65535 之间，请重新输入"},
        {L"300x600/70000", false, L"300x600/450", -50, L"截面 70000 不在 0～65535 之间，请重新输入"},
        {L"65535x10", true, L"65535x10", -50, L""},
        {L"250x500(+0.5)", true, L"250x500", 500, L""},
        {L"250x500 +0.5555", true, L"250x500", 555, L""},
        {L"+0.2", true, L"300x600/450", 200, L""},
    };
    for (const Case& c : cases) {
        beam.section = {300, 600, 450, -50};
        host.app.prompts.clear();
        bool applied = false;
        EXPECT_EQ(Edit(L"截面", c.typed, &applied), c.shown) << c.typed;
        EXPECT_EQ(applied, c.taken) << c.typed;
        EXPECT_EQ(beam.section.SizeText(), c.shown) << c.typed;
        EXPECT_EQ(beam.section.topOffset, c.top) << c.typed;
        EXPECT_EQ(host.app.prompts, c.prompt.empty() ? std::vector<std::wstring>{} : std::vector<std::wstring>{c.prompt})
            << c.typed;
    }
}

// 顶标高(m) typed into the row is read as the beam's elevation texts are: an offset from the floor
// top (6.000 here) in metres, or millimetres for a whole number of 10 or more, cut at the
// millimetre; "随层" and an empty text are 0, the part in brackets the level, taken when the
// offset before it is the beam's own; a text without a number unsets the top (随层). Nothing is
// said. A top past what 32-bit millimetres hold clear of the two markers would be taken for one:
// refused aloud, the beam keeping its -0.050.
TEST_F(MemberProperties, TheTopElevationRowReadsTheElevationText) {
    struct Case {
        const wchar_t* typed;
        std::int32_t current;
        bool taken;
        std::int32_t offset;
        std::wstring prompt; // empty: nothing said
    };
    const Case cases[] = {
        {L"abc", -50, true, 0, L""},
        {L"", -50, true, 0, L""},
        {L"-0.050(abc)", -50, true, -50, L""},
        {L"(x)", -50, true, 0, L""},
        {L"随层(abc)", -50, true, 0, L""},
        {L"3.5ab", -50, true, 3500, L""},
        {L"3x", -50, true, 3000, L""},
        {L"-0.050(7ab)", -50, true, 1000, L""},
        {L"随层", -50, true, 0, L""},
        {L"3米", -50, true, 3000, L""},
        {L"(7)", kTopUnset, true, 1000, L""},
        {L"随层(6.5)", kTopUnset, true, 500, L""},
        {L"-0.1", -50, true, -100, L""},
        {L"1234567890", -50, true, 1234567890, L""},
        {L"3.12345", -50, true, 3123, L""},
        {L"2147483.647", -50, true, 0, L""}, // the unset mark itself
        {L"3000000000", -50, false, -50, L"顶标高(m) 3000000 不在 -2147483.647～2147483.646 之间，请重新输入"},
        {L"-2147483.648", -50, false, -50,
         L"顶标高(m) -2147483.648 不在 -2147483.647～2147483.646 之间，请重新输入"},
    };
    for (const Case& c : cases) {
        beam.section.topOffset = c.current;
        host.app.prompts.clear();
        bool applied = !c.taken;
        Edit(L"顶标高(m)", c.typed, &applied);
        EXPECT_EQ(applied, c.taken) << c.typed;
        EXPECT_EQ(beam.TopOffset(), c.offset) << c.typed;
        EXPECT_EQ(host.app.prompts, c.prompt.empty() ? std::vector<std::wstring>{} : std::vector<std::wstring>{c.prompt})
            << c.typed;
    }
}

// A span's section and top texts typed in place in the view, read as the span texts are: the
// first size found (none, or the member's own, puts the span back on the member's 250x500), a top
// after it; the first top found in a top text, unset when none. Nothing is said, but a side past
// 16 bits is refused on the prompt line and the span keeps 400x800 with its top of -0.050.
TEST_F(MemberProperties, SpanTextsAreReadAsTheSpanTextsAre) {
    struct Case {
        int field;
        const wchar_t* typed;
        const wchar_t* size; // the span's own size after the edit; empty: the member's
        std::int32_t top;
        std::wstring prompt; // empty: nothing said
    };
    const Case cases[] = {
        {kTextSpanSection, L"abc", L"", -50, L""},
        {kTextSpanSection, L"300x", L"", -50, L""},
        {kTextSpanSection, L"99999x600", L"400x800", -50, L"截面 99999 不在 0～65535 之间，请重新输入"},
        {kTextSpanSection, L"300x600/70000", L"400x800", -50, L"截面 70000 不在 0～65535 之间，请重新输入"},
        {kTextSpanSection, L"350x700", L"350x700", -50, L""},
        {kTextSpanSection, L"65535x10 (+0.2)", L"65535x10", 200, L""},
        {kTextSpanSection, L"250x500", L"", -50, L""},
        {kTextSpanSection, L"", L"", -50, L""},
        {kTextSpanTop, L"abc", L"400x800", kTopUnset, L""},
        {kTextSpanTop, L"(+)", L"400x800", kTopUnset, L""},
        {kTextSpanTop, L"+3000000", L"400x800", INT32_MAX - 1, L""},
        {kTextSpanTop, L"+0.1235", L"400x800", 123, L""},
        {kTextSpanTop, L"0.5", L"400x800", kTopUnset, L""},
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
