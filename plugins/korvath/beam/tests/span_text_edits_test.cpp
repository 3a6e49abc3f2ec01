#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/beam/span_item_keys.h"
#include "plugins/korvath/beam/span_query.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/rules/beam_settings.h"

namespace korvath {
namespace {

constexpr int kCountKey = span_keys::kMarkBits;                             // mark 0 of span 0
constexpr int kHangerKey = span_keys::kMarkBits | span_keys::kHangerBarBit; // its hanger bars

RebarSpecN Bars(int count, int diameter)
{
    return RebarSpecN{RebarSpec{3, static_cast<std::uint8_t>(diameter)}, static_cast<std::uint16_t>(count)};
}

// A 300 × 800 beam with one 6000 span along x and one mark at 2000 under a 250 wide beam
// with 3 additional stirrups; the module's hanger bar text is "附加".
class SpanTextEdits : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedHangers_ = ModuleBeamSettings().hangerBars;
        ModuleBeamSettings().hangerBars.bars = L"附加";
        beam_.notation.Section.Set(300, 800);
        beam_.AppendSpan(BeamSpanModel(sys::Point2d(0, 0), sys::Point2d(6000, 0)));
        ResetMark();
    }
    void ResetMark()
    {
        SpanMark mark;
        mark.position = 2000;
        mark.width = 250;
        mark.extraStirrups = 3;
        Span().marks = {mark};
    }
    void TearDown() override { ModuleBeamSettings().hangerBars = savedHangers_; }

    BeamSpanModel& Span() { return beam_.spans.front(); }
    void GiveHangerBars()
    {
        Span().marks[0].hangerFlag = 45;
        Span().marks[0].hangerBar = Bars(2, 16);
        Span().marks[0].text = L"吊筋";
    }

    testing::HostFixture host_;
    ZrdFoucs beam_;
    JunctionHangerSettings savedHangers_;
};

// What the mark looks like after an edit; no value means the mark is gone.
struct MarkAfter {
    int width;
    int extraStirrups;
};

// The count and the crossing width typed into a mark, each the whole part of the number at the
// front of the text, without a word said: a count below 0 is 1 and one above 10 is 10 (below 1
// is 0); a width either way round, held at 2000, and a width of 0 leaves the mark as it was.
// The mark starts with 3 stirrups under a 250 wide beam.
TEST_F(SpanTextEdits, CountFieldOfAMarkWithoutHangerBars)
{
    struct Case {
        std::wstring typed;
        std::optional<MarkAfter> after;
    };
    const std::vector<Case> cases = {
        {L"W300", MarkAfter{300, 3}},
        {L"w300", MarkAfter{300, 3}},
        {L"W2000", MarkAfter{2000, 3}},
        {L"W0", MarkAfter{250, 3}},
        {L"W-2500", MarkAfter{2000, 3}},
        {L"W-300", MarkAfter{300, 3}},
        {L"W2001", MarkAfter{2000, 3}},
        {L"W", MarkAfter{250, 3}},
        {L"Wabc", MarkAfter{250, 3}},
        {L"W" + std::wstring(40, L'9'), MarkAfter{2000, 3}},
        {L"W300.5", MarkAfter{300, 3}},
        {L"W300mm", MarkAfter{300, 3}},
        {L"7", MarkAfter{250, 7}},
        {L"10", MarkAfter{250, 10}},
        // Full-width digits are made digits by the notation's normalisation first.
        {L"１２", MarkAfter{250, 10}},
        {L"12", MarkAfter{250, 10}},
        {L"-3", MarkAfter{250, 1}},
        {L"0.5", MarkAfter{250, 0}},
        {L"2.5", MarkAfter{250, 2}},
        {L"2.9", MarkAfter{250, 2}},
        {std::wstring(300, L'9'), MarkAfter{250, 10}},
        {L"5x", MarkAfter{250, 5}},
        {L"abc", MarkAfter{250, 0}},
        {L"-", MarkAfter{250, 0}},
        {L"nan", MarkAfter{250, 0}},
        {L"", std::nullopt},
        {L"0", std::nullopt},
    };
    for (const Case& c : cases) {
        ResetMark();
        host_.app.prompts.clear();
        Span().SetItemText(kCountKey, &beam_, c.typed);
        const std::string typed(c.typed.begin(), c.typed.end());
        if (!c.after) {
            EXPECT_TRUE(Span().marks.empty()) << "typed '" << typed << "'";
        } else {
            ASSERT_EQ(Span().marks.size(), 1u);
            const SpanMark& m = Span().marks[0];
            EXPECT_EQ(m.width, c.after->width) << c.typed.size() << " characters typed";
            EXPECT_EQ(m.extraStirrups, c.after->extraStirrups) << c.typed.size() << " characters typed";
            EXPECT_EQ(m.hangerFlag, 0);
            EXPECT_EQ(m.position, 2000);
        }
        EXPECT_TRUE(host_.app.prompts.empty()) << c.typed.size() << " characters typed";
    }
}

TEST_F(SpanTextEdits, BarsTypedIntoTheCountGiveHangerBarsBentBySectionHeight)
{
    struct Case {
        int height;
        int angle;
    };
    for (const Case c : {Case{900, 60}, Case{800, 45}, Case{500, 45}, Case{801, 60}}) {
        beam_.notation.Section.Set(300, c.height);
        Span().marks[0].hangerFlag = 0;
        Span().marks[0].hangerBar = RebarSpecN{};
        Span().SetItemText(kCountKey, &beam_, L"2C18");
        ASSERT_EQ(Span().marks.size(), 1u);
        const SpanMark& m = Span().marks[0];
        EXPECT_EQ(m.hangerFlag, c.angle) << "height " << c.height;
        EXPECT_EQ(m.hangerBar, Bars(2, 18));
        EXPECT_EQ(m.text, L"附加");
        EXPECT_EQ(m.extraStirrups, 3) << "the count stays";
    }
    // The span's own section holds over the beam's.
    beam_.notation.Section.Set(300, 600);
    Span().bottomNote.Section.Set(300, 900);
    Span().marks[0].hangerFlag = 0;
    Span().SetItemText(kCountKey, &beam_, L"2C18");
    EXPECT_EQ(Span().marks[0].hangerFlag, 60);
}

TEST_F(SpanTextEdits, CountFieldOfAMarkWithHangerBars)
{
    struct Case {
        std::wstring typed;
        int extraStirrups;
    };
    // Bars typed into the count of a mark that has them give their count as the stirrups.
    const std::vector<Case> cases = {{L"0", 0}, {L"", 0}, {L"4", 4}, {L"2C18", 2}, {L"12", 10}};
    for (const Case& c : cases) {
        Span().marks[0].extraStirrups = 3;
        GiveHangerBars();
        Span().SetItemText(kCountKey, &beam_, c.typed);
        ASSERT_EQ(Span().marks.size(), 1u) << "a mark with hanger bars is never removed from its count";
        EXPECT_EQ(Span().marks[0].extraStirrups, c.extraStirrups);
        EXPECT_EQ(Span().marks[0].hangerBar, Bars(2, 16));
        EXPECT_EQ(Span().marks[0].hangerFlag, 45);
    }
}

TEST_F(SpanTextEdits, HangerBarField)
{
    GiveHangerBars();
    Span().SetItemText(kHangerKey, &beam_, L"4C20");
    EXPECT_EQ(Span().marks[0].hangerBar, Bars(4, 20));
    EXPECT_EQ(Span().marks[0].hangerFlag, 45);

    // Words hold no bars: they take the hanger bars away as an empty text does, keeping the mark.
    Span().SetItemText(kHangerKey, &beam_, L"吊筋很多");
    ASSERT_EQ(Span().marks.size(), 1u);
    EXPECT_FALSE(Span().marks[0].hangerBar.IsSet());
    EXPECT_EQ(Span().marks[0].hangerFlag, 0);
    EXPECT_TRUE(Span().marks[0].text.empty());
    EXPECT_EQ(Span().marks[0].extraStirrups, 3);
    GiveHangerBars();

    // "0" clears the field as an empty text does.
    Span().SetItemText(kHangerKey, &beam_, L"0");
    EXPECT_EQ(Span().marks[0].hangerFlag, 0);
    GiveHangerBars();

    // Clearing the field takes the hanger bars away, not the mark or its count.
    Span().SetItemText(kHangerKey, &beam_, L"");
    ASSERT_EQ(Span().marks.size(), 1u);
    EXPECT_EQ(Span().marks[0].hangerFlag, 0);
    EXPECT_FALSE(Span().marks[0].hangerBar.IsSet());
    EXPECT_TRUE(Span().marks[0].text.empty());
    EXPECT_EQ(Span().marks[0].extraStirrups, 3);
}

TEST_F(SpanTextEdits, AMarkKeyNamingNoMarkChangesNothing)
{
    const std::vector<SpanMark> before = Span().marks;
    Span().SetItemText(kCountKey | (1 << 8), &beam_, L"0");
    Span().SetItemText(kHangerKey | (255 << 8), &beam_, L"");
    EXPECT_EQ(Span().marks, before);
}

TEST_F(SpanTextEdits, InSituKeysReachTheirItemsAndReadBack)
{
    struct Case {
        int item;
        const notation::beamyuanwei* slot;
    };
    BeamSpanModel& s = Span();
    const std::vector<Case> cases = {
        {span_keys::kStartTop, &s.supportNotes[0]}, {span_keys::kStartBottom, &s.supportNotes[1]},
        {span_keys::kEndTop, &s.supportNotes[2]},   {span_keys::kEndBottom, &s.supportNotes[3]},
        {span_keys::kTopMiddle, &s.topNote},        {span_keys::kBottomMiddle, &s.bottomNote}};
    for (const Case& c : cases) {
        const int key = span_keys::kInSituBits | c.item;
        std::wstring out = L"unchanged";
        int length = -1;
        EXPECT_FALSE(s.GetItemText(out, length, key)) << "empty item " << c.item;
        EXPECT_EQ(out, L"unchanged");

        s.SetItemText(key, &beam_, L"4C25 2/2");
        EXPECT_EQ(c.slot->Text(), L"4C25 2/2") << "item " << c.item;
        ASSERT_TRUE(s.GetItemText(out, length, key));
        EXPECT_EQ(out, L"4C25 2/2");
        EXPECT_EQ(length, 8);

        s.SetItemText(key, &beam_, L"");
        EXPECT_TRUE(c.slot->IsEmpty()) << "an empty text clears item " << c.item;
    }
    // Every other number in the item bits names nothing.
    std::wstring out;
    int length = 0;
    for (const int item : {0, 0x100 * 7, 0x100 * 0xFF}) {
        s.SetItemText(span_keys::kInSituBits | item, &beam_, L"4C25");
        EXPECT_FALSE(s.GetItemText(out, length, span_keys::kInSituBits | item));
    }
    for (const notation::beamyuanwei& note : s.supportNotes) EXPECT_TRUE(note.IsEmpty());
    EXPECT_TRUE(s.topNote.IsEmpty());
    EXPECT_TRUE(s.bottomNote.IsEmpty());
    EXPECT_FALSE(s.GetItemText(out, length, kCountKey)) << "marks have no in-situ text";
}

TEST_F(SpanTextEdits, ABottomNoteWithASectionRebuildsTheSpanOutline)
{
    std::vector<sys::Point2d> outline;
    Span().GetOutline(outline, &beam_);
    ASSERT_EQ(outline.size(), 4u);
    EXPECT_DOUBLE_EQ(outline[0].y, -150);

    Span().SetItemText(span_keys::kInSituBits | span_keys::kBottomMiddle, &beam_, L"400x700 4C25");
    EXPECT_EQ(SpanSectionInForce(Span(), &beam_).width, 400);
    Span().GetOutline(outline, &beam_);
    EXPECT_DOUBLE_EQ(outline[0].y, -200) << "the outline of the old width is not kept";
}

TEST_F(SpanTextEdits, ATopNoteKeepsItsElevationOnlyWithABeam)
{
    const int key = span_keys::kInSituBits | span_keys::kTopMiddle;
    Span().SetItemText(key, &beam_, L"(-0.050) 2C22");
    EXPECT_EQ(Span().topNote.GetElevation(), -50);
    EXPECT_EQ(Span().topNote.Text(), L"2C22");

    // The body of the old top is not kept.
    Span().faceCache.resize(3);
    Span().SetItemText(key, &beam_, L"(+0.100) 2C22");
    EXPECT_EQ(Span().topNote.GetElevation(), 100);
    EXPECT_TRUE(Span().faceCache.empty());

    Span().SetItemText(key, nullptr, L"(-0.050) 2C22");
    EXPECT_EQ(Span().topNote.GetElevation(), notation::beamyuanwei_top::kNoElevation);
    EXPECT_EQ(Span().topNote.Text(), L"2C22");
}

TEST_F(SpanTextEdits, HostileInSituTextsStayWithinTheItem)
{
    const int key = span_keys::kInSituBits | span_keys::kStartTop;
    for (const std::wstring& typed : {std::wstring(100000, L'4'), std::wstring(100000, L'我'),
                                      std::wstring(L"\0C25", 4), std::wstring(L"%%%%%%%%")}) {
        Span().SetItemText(key, &beam_, typed);
        EXPECT_LE(Span().supportNotes[0].Text().size(), notation::beamyuanwei::kTextCapacity);
    }
}

} // namespace
} // namespace korvath
