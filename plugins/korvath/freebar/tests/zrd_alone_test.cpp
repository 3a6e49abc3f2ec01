// The free bar member: its spec forms, edits, picks and record.
#include "plugins/korvath/freebar/zrd_alone.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "plugins/korvath/common/elevation_text.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/property_row_editor.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/stream/file_stream.h"

namespace korvath {
namespace {

TEST(ZrdAlone, ACountMemberRefusesASpacingTextUnlessAnyFormIsAllowed)
{
    ZrdAlone bar;
    ASSERT_TRUE(bar.SetSpec(L"6C25", true));
    EXPECT_FALSE(bar.IsSpacingForm());
    EXPECT_EQ(bar.FormatSpec(false), L"6C25");
    EXPECT_FALSE(bar.SetSpec(L"C8@200", false));
    EXPECT_EQ(bar.FormatSpec(false), L"6C25");
    ASSERT_TRUE(bar.SetSpec(L"C8@200", true));
    EXPECT_TRUE(bar.IsSpacingForm());
    EXPECT_EQ(bar.FormatSpec(false), L"C8@200");
    EXPECT_FALSE(bar.SetSpec(L"6C25", false));
    EXPECT_EQ(bar.FormatSpec(false), L"C8@200");
    EXPECT_TRUE(bar.SetSpec(L"C10@150", false));
    EXPECT_EQ(bar.FormatSpec(false), L"C10@150");
    EXPECT_FALSE(bar.SetSpec(L"abc", true));
}

TEST(ZrdAlone, CoverAndStartAreHeldTo500AndLengthsTo50)
{
    ZrdAlone bar;
    bar.SetCoverAndStart(600, -1);
    EXPECT_EQ(bar.cover, 500);
    EXPECT_EQ(bar.startDistance, 0);
    bar.SetCoverAndStart(-1, 600);
    EXPECT_EQ(bar.cover, 500);
    EXPECT_EQ(bar.startDistance, 500);
    bar.SetFromPoints({{0, 0}, {1000, 0}});
    bar.SetLength(20);
    EXPECT_EQ(bar.vector, (sys::Point2d{50, 0}));
}

TEST(ZrdAlone, PlacementPicksOnTheLeftSwapAndTheLineStaysPerpendicular)
{
    ZrdAlone bar;
    ASSERT_TRUE(bar.SetSpec(L"C8@200", true));
    bar.SetFromPoints({{0, 0}, {2000, 0}, {500, 100}, {700, 900}});
    EXPECT_EQ(bar.placementStart, (sys::Point2d{700, 900}));
    EXPECT_EQ(bar.placementEnd, (sys::Point2d{700, 100}));
    bar.SetFromPoints({{0, 0}, {2000, 0}, {500, -100}, {700, 900}});
    EXPECT_EQ(bar.placementStart, (sys::Point2d{500, -100}));
    EXPECT_EQ(bar.placementEnd, (sys::Point2d{500, 900}));
    // The placement line keeps its fraction along the bar and its offsets across it.
    bar.SetLength(1000);
    EXPECT_EQ(bar.placementStart, (sys::Point2d{250, -100}));
    EXPECT_EQ(bar.placementEnd, (sys::Point2d{250, 900}));
    bar.SetCoverAndStart(25, 100);
    const std::int32_t word = bar.LayoutWord();
    EXPECT_EQ(word & 1, 1);
    EXPECT_EQ((word >> 1) & 0x1FFF, 200);
    EXPECT_EQ(word >> 14, 800);
}

TEST(ZrdAlone, RecordReadsBackAndOlderVersionsTakeTheirDefaults)
{
    ZrdAlone bar;
    ASSERT_TRUE(bar.SetSpec(L"C8@200", true));
    bar.SetFromPoints({{0, 0}, {2000, 0}, {500, -100}, {700, 900}});
    bar.SetCoverAndStart(25, 50);
    bar.SetName(L"ZY-1");
    bar.SetTopOffset(-300);
    bar.SetStartShape(EndShape::FromText(L"90 300"));
    bar.rebarId = 77;
    sys::FileStream s;
    bar.Write(&s);
    s.Seek(0);
    ZrdAlone back;
    back.Read(&s);
    EXPECT_TRUE(back.IsEqual(&bar));

    // Version 0: no layer byte, no cover, no start distance.
    sys::FileStream old;
    old.WriteByte(0);
    old.WriteUInt32(0xFF00FF);
    old.WriteUInt64(0);
    old.WriteByte(3);
    old.WriteByte(25);
    old.WriteInt16(0);
    old.WriteInt16(0);
    old.WritePoint3d({1, 2, 0});
    old.WriteUInt16(6 << 1);
    old.WritePoint2d({});
    old.WritePoint2d({});
    old.WritePoint2d({3000, 0});
    old.WriteWStringN(L"A", 1);
    old.Seek(0);
    ZrdAlone older;
    older.SetCoverAndStart(40, 40);
    older.Read(&old);
    EXPECT_EQ(older.FormatSpec(false), L"6C25");
    EXPECT_EQ(older.cover, 0);
    EXPECT_EQ(older.startDistance, 0);
    EXPECT_EQ(older.Layer(), 1);
    EXPECT_EQ(older.name, L"A");
}

TEST(ZrdAlone, AClippedRecordLeavesTheMemberAsItWas)
{
    ZrdAlone bar;
    ASSERT_TRUE(bar.SetSpec(L"6C25", true));
    sys::FileStream s;
    bar.Write(&s);
    ZrdAlone other;
    ASSERT_TRUE(other.SetSpec(L"C8@200", true));
    sys::FileStream clipped;
    clipped.Write(s.Data(), static_cast<int>(s.Size()) - 3);
    clipped.Seek(0);
    EXPECT_THROW(other.Read(&clipped), const char*);
    EXPECT_EQ(other.FormatSpec(false), L"C8@200");
}

} // namespace
} // namespace korvath

namespace korvath {
namespace {

std::wstring Apply(ZrdAlone& bar, const wchar_t* name, const wchar_t* text, bool* applied = nullptr)
{
    sys::Variant v = sys::Variant::FromString(text);
    const bool done = bar.SetProperty(name, &v);
    if (applied != nullptr) *applied = done;
    return v.GetString() != nullptr ? v.GetString() : L"";
}

TEST(ZrdAloneProperties, RowsApplyTheMembersOwnRules)
{
    ZrdAlone bar;
    ASSERT_TRUE(bar.SetSpec(L"6C25", true));
    bar.SetFromPoints({{0, 0}, {1000, 0}});
    bool applied = true;
    EXPECT_EQ(Apply(bar, L"规格", L"C8@200", &applied), L"6C25");
    EXPECT_FALSE(applied);
    EXPECT_EQ(Apply(bar, L"长度(mm)", L"1200"), L"1200");
    EXPECT_EQ(Apply(bar, L"保护层(mm)", L"30"), L"30");
    EXPECT_EQ(Apply(bar, L"起步距(mm)", L"500"), L"500");
    EXPECT_EQ(Apply(bar, L"左端部", L"300"), L"90 300");
    EXPECT_EQ(Apply(bar, L"右端部", L"abc"), L"无");
    EXPECT_EQ(Apply(bar, L"编号", L"ZJ-3"), L"ZJ-3");
    EXPECT_EQ(bar.name, L"ZJ-3");
    Apply(bar, L"颜色", L"1", &applied);
    EXPECT_FALSE(applied);
    // The in-view text keeps the form too.
    bar.SetTextField(2, L"C8@200", 0);
    EXPECT_EQ(bar.FormatSpec(false), L"6C25");
    bar.SetTextField(1, L"2400mm", 0);
    EXPECT_EQ(bar.vector, (sys::Point2d{2400, 0}));
}

// The number rows take the integer at the front of the text (0 for none), without a word: a
// length raised to the shortest bar the member draws (50 mm), a cover or start distance above 500
// taken as 500, a negative one keeping the field. The member starts 1000 long, cover 40, start 60.
TEST(ZrdAloneProperties, NumberRowsTakeTheLeadingInteger)
{
    testing::HostFixture host;
    const struct {
        const wchar_t* row;
        const wchar_t* typed;
        double length; // the member's after the row
        int cover;
        int start;
    } cases[] = {
        {L"长度(mm)", L"2400", 2400, 40, 60},
        {L"长度(mm)", L"2400.5mm", 2400, 40, 60},
        {L"长度(mm)", L"20", 50, 40, 60},
        {L"长度(mm)", L"12ab", 50, 40, 60},
        {L"长度(mm)", L"abc", 50, 40, 60},
        {L"长度(mm)", L"-2400", 50, 40, 60},
        {L"保护层(mm)", L"35", 1000, 35, 60},
        {L"保护层(mm)", L"600", 1000, 500, 60},
        {L"保护层(mm)", L"3x", 1000, 3, 60},
        {L"保护层(mm)", L"-5", 1000, 40, 60},
        {L"保护层(mm)", L"", 1000, 0, 60},
        {L"起步距(mm)", L"0", 1000, 40, 0},
        {L"起步距(mm)", L"-5", 1000, 40, 60},
        {L"起步距(mm)", L"600", 1000, 40, 500},
        {L"起步距(mm)", L"", 1000, 40, 0},
    };
    for (const auto& c : cases) {
        host.app.prompts.clear();
        ZrdAlone bar;
        bar.SetFromPoints({{0, 0}, {1000, 0}});
        bar.SetCoverAndStart(40, 60);
        bool applied = false;
        Apply(bar, c.row, c.typed, &applied);
        EXPECT_TRUE(applied) << c.row << " " << c.typed;
        EXPECT_DOUBLE_EQ(bar.Length(), c.length) << c.row << " " << c.typed;
        EXPECT_EQ(bar.cover, c.cover) << c.row << " " << c.typed;
        EXPECT_EQ(bar.startDistance, c.start) << c.row << " " << c.typed;
        EXPECT_TRUE(host.app.prompts.empty()) << c.row << " " << c.typed;
    }
}

// The 顶标高(m) row reads the program's elevation texts: an offset from the floor's top (3.0 m)
// in metres, or millimetres for a whole number of 10 or more, cut at the millimetre; "随层" and an
// empty text are 0; a bracketed level is taken when the offset before it is the bar's own. A text
// without a number gives no level, and the bar keeps its -0.200; nothing is said. A top whose
// level leaves what an int holds is refused aloud.
TEST(ZrdAloneProperties, TheTopLevelRowReadsTheElevationText)
{
    testing::HostFixture host;
    const struct {
        const wchar_t* typed;
        bool applied;
        int offset; // mm, the bar's after the row; it starts at -200
        std::wstring prompt; // empty: nothing said
    } cases[] = {
        {L"-0.5", true, -500, L""},
        {L"600", true, 600, L""},      // whole and 10 or more: millimetres
        {L"3", true, 3000, L""},       // below 10: metres
        {L"随层", true, 0, L""},
        {L"-0.2(3.6)", true, 600, L""}, // 3.6 m − the floor's top 3.0 m
        {L"1.2345", true, 1234, L""},
        {L"12ab", true, 12, L""},
        {L"3.5ab", true, 3500, L""},
        {L"abc", true, -200, L""},
        {L"", true, 0, L""},
        {L"2147483.0", false, -200, L"顶标高(m) 2147483.0 不在 -2147483.648～2147480.647 之间，请重新输入"},
    };
    for (const auto& c : cases) {
        host.app.prompts.clear();
        ZrdAlone bar;
        bar.SetTopOffset(-200);
        bool applied = !c.applied;
        const std::wstring shown = Apply(bar, L"顶标高(m)", c.typed, &applied);
        EXPECT_EQ(applied, c.applied) << c.typed;
        EXPECT_EQ(static_cast<int>(bar.base.z), c.offset) << c.typed;
        EXPECT_EQ(shown, TopElevationText(c.offset)) << c.typed;
        const std::vector<std::wstring> said =
            c.prompt.empty() ? std::vector<std::wstring>{} : std::vector<std::wstring>{c.prompt};
        EXPECT_EQ(host.app.prompts, said) << c.typed;
    }
}

// The length typed over the drawn length reads as the row does: the leading integer, raised
// to 50, without a word.
TEST(ZrdAloneProperties, TheDrawnLengthTextReadsAsTheRow)
{
    testing::HostFixture host;
    const struct {
        const wchar_t* typed;
        double length;
    } cases[] = {
        {L"2400mm", 2400}, {L"12ab", 50}, {L"20", 50}, {L"abc", 50}, {L"1500.9", 1500},
    };
    for (const auto& c : cases) {
        ZrdAlone bar;
        bar.SetFromPoints({{0, 0}, {1000, 0}});
        bar.SetTextField(1, c.typed, 0);
        EXPECT_DOUBLE_EQ(bar.Length(), c.length) << c.typed;
    }
    EXPECT_TRUE(host.app.prompts.empty());
}

struct ChoiceRows final : sys::EntityPropertyList {
    std::vector<std::pair<std::wstring, std::wstring>> rows;
    void Add(const wchar_t*, const wchar_t* name, const sys::Variant*, const wchar_t*, const wchar_t* choices) override
    {
        rows.emplace_back(name, choices != nullptr ? choices : L"");
    }
};

TEST(ZrdAloneProperties, OnlyTheEndShapeRowsNameTheShapeEditor)
{
    ZrdAlone bar;
    ChoiceRows rows;
    bar.GetProperties(&rows);
    const std::wstring editor = sys::PropertyRowEditorChoices(&ZrdAlone::EditEndShapeProperty);
    ASSERT_GT(editor.size(), 2u);
    EXPECT_EQ(editor.substr(0, 2), L"&2");
    std::uint64_t address = 0;
    for (std::size_t i = 2; i < editor.size(); ++i)
        address |= static_cast<std::uint64_t>(editor[i] & 0xFFFF) << (16 * (i - 2));
    EXPECT_EQ(address, reinterpret_cast<std::uintptr_t>(&ZrdAlone::EditEndShapeProperty)) << "read as the pane reads it";
    int named = 0;
    for (const auto& [name, choices] : rows.rows) {
        const bool endRow = name == L"左端部" || name == L"右端部";
        EXPECT_EQ(choices == editor, endRow) << "row " << named;
        named += choices == editor ? 1 : 0;
    }
    EXPECT_EQ(named, 2);
    // A one-character value opens nothing and stays.
    sys::Variant none = sys::Variant::FromString(L"无");
    ZrdAlone::EditEndShapeProperty(L"左端部", &none, nullptr);
    EXPECT_STREQ(none.GetString(), L"无");
}

} // namespace
} // namespace korvath

namespace korvath {
namespace {

TEST(ZrdAloneGrips, TheStartDraggedPastTheEndLeaves50InTheSameDirection)
{
    ZrdAlone bar;
    ASSERT_TRUE(bar.SetSpec(L"C8@200", true));
    bar.SetFromPoints({{0, 0}, {1000, 0}, {500, -100}, {500, 900}});
    bar.MoveGripTo(1, {3000, 40});
    EXPECT_EQ(bar.base.x, 950);
    EXPECT_EQ(bar.vector, (sys::Point2d{50, 0}));
    // Grip 4 slides along the perpendicular through the other end.
    bar.MoveGripTo(4, {2000, 700});
    EXPECT_EQ(bar.placementEnd.x, bar.placementStart.x);
    EXPECT_EQ(bar.placementEnd.y, 700);
}

} // namespace
} // namespace korvath
