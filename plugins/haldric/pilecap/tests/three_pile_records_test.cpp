// The three-pile cap records: their defaults and texts, the parsers that refuse what they do
// not read whole, the shrink by a cover, and the stored forms with every older version and
// every cut.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/haldric/pilecap/ct_fb_data.h"
#include "plugins/haldric/pilecap/ct_sz_data.h"
#include "plugins/haldric/pilecap/ct_wysz_data.h"
#include "plugins/haldric/pilecap/spec_text.h"
#include "tolvek/sys/stream/file_stream.h"

namespace haldric {
namespace {

// Tests compare records through these bytes, so "unchanged" means that no stored field changed.
std::vector<std::uint8_t> ThreePileRecordsSaved(const CT_SZ_Data& record) {
    sys::FileStream s;
    record.Write(&s);
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

// True when the bytes read; false when the reader threw "err".
bool ThreePileRecordsLoad(const std::vector<std::uint8_t>& bytes, CT_SZ_Data& record) {
    sys::FileStream s;
    // The cut at byte 0 arrives here as an empty vector, whose data() may be null, so nothing is
    // written and Read meets an empty stream.
    if (!bytes.empty()) s.Write(bytes.data(), static_cast<int>(bytes.size()));
    s.Seek(0);
    try {
        record.Read(&s);
    } catch (const char* e) {
        // Another thrown text fails the test here but still counts as a refusal; an exception of
        // another type passes through to gtest.
        EXPECT_STREQ(e, "err");
        return false;
    }
    return true;
}

// The shape text reads as pile spacing x(row edge + row to apex + apex edge)x height, and the
// depth is the sum in the brackets: 500 + 1800 + 500 = 2800.
TEST(ThreePileRecords, TheDefaultsGiveTheirSpacingDepthAndTexts) {
    CT_SZ_Data r;
    EXPECT_FALSE(r.IsEquilateral());
    EXPECT_EQ(r.EffectivePileSpacing(), 1500);
    EXPECT_EQ(r.Depth(), 2800);
    EXPECT_EQ(r.ShapeText(), L"1500x(500+1800+500)x500");
    EXPECT_EQ(r.BottomBarText(), L"6C18@150");
    EXPECT_EQ(r.DistributionText(), L"C10@200");
    EXPECT_EQ(r.bottomBars.Spec().grade, 3);
    EXPECT_EQ(CT_FB_Data().ShapeText(), L"(1750+500)x(500+1500+500)x500");
    EXPECT_EQ(CT_WYSZ_Data().ShapeText(), L"(2*300+2*300+1750)x(500+1500+500)x500");
}

TEST(ThreePileRecords, AnEquilateralTriangleTakesItsSpacingFromItsHeight) {
    CT_SZ_Data r;
    // A pile spacing of 0 is the mark of an equilateral cap, and the spacing is then worked out
    // from rowToApex: 1800 / 1.73206 × 2 is about 2078.45, and adding 0.5 before the truncation
    // rounds it to 2078.
    r.pileSpacing = 0;
    EXPECT_TRUE(r.IsEquilateral());
    EXPECT_EQ(r.EffectivePileSpacing(), 2078) << "1800 / 1.73206 × 2 + 0.5 truncated";
    EXPECT_EQ(r.ShapeText(), L"(500+2300)x500");
}

// The equilateral text has one edge and one sum, so the parser gives the 500 to both edges and
// takes it from the sum: 2300 - 500 = 1800 for rowToApex. The second text, read into the same
// record, must replace the spacing 0 left by the first, or the text would come out in the short
// form.
TEST(ThreePileRecords, TheEquilateralShapeTextReadsBack) {
    CT_SZ_Data r;
    ASSERT_TRUE(r.ParseShapeText(L"(500+2300)x500"));
    EXPECT_EQ(r.rowEdge, 500);
    EXPECT_EQ(r.apexEdge, 500);
    EXPECT_EQ(r.rowToApex, 1800);
    EXPECT_EQ(r.pileSpacing, 0);
    EXPECT_EQ(r.height, 500);
    ASSERT_TRUE(r.ParseShapeText(L"1600x(400+1700+450)x600"));
    EXPECT_EQ(r.ShapeText(), L"1600x(400+1700+450)x600");
}

TEST(ThreePileRecords, TextsNotReadWholeChangeNothing) {
    // In order: blanks inside, a capital X, a trailing blank, an empty text, and a number too
    // large for an int.
    const std::vector<std::wstring> refused = {
        L"(500 + 2300)x500", L"1500X(500+1800+500)X500", L"1500x(500+1800+500)x500 ", L"",
        L"99999999999x(500+1800+500)x500"};
    for (const std::wstring& text : refused) {
        CT_SZ_Data r;
        // The refused texts carry the default 500 as row edge, so a parser that stored it before
        // failing would go unnoticed on a default record; 123 makes such a partial write visible.
        r.rowEdge = 123;
        const std::vector<std::uint8_t> before = ThreePileRecordsSaved(r);
        EXPECT_FALSE(r.ParseShapeText(text)) << std::string(text.begin(), text.end());
        EXPECT_EQ(ThreePileRecordsSaved(r), before);
    }
    CT_FB_Data fb;
    EXPECT_FALSE(fb.ParseShapeText(L"1500x(500+1800+500)x500")) << "only its own form";
    CT_WYSZ_Data wysz;
    // The factor 2* may be left out, but a different one such as 3* is refused, and so is any
    // factor on the spacing.
    EXPECT_TRUE(wysz.ParseShapeText(L"(300+300+1750)x(500+1500+500)x500"));
    EXPECT_FALSE(wysz.ParseShapeText(L"(3*300+2*300+1750)x(500+1500+500)x500"));
    EXPECT_FALSE(wysz.ParseShapeText(L"(2*300+2*300+2*1750)x(500+1500+500)x500")) << "the spacing has no factor";
}

TEST(ThreePileRecords, TheSymmetricCapsShapeTextAsShownReadsBackEdited) {
    // The property row shows (2*corner cut + 2*corner to pile + spacing)x(row edge + row to apex + apex
    // edge)x height; a user changes one number of it in place: 2*300+2*250+1800 = 2 900 wide.
    CT_WYSZ_Data wysz;
    std::wstring text = wysz.ShapeText();
    ASSERT_EQ(text, L"(2*300+2*300+1750)x(500+1500+500)x500");
    text = L"(2*300+2*250+1800)x(500+1500+500)x600";
    ASSERT_TRUE(wysz.ParseShapeText(text));
    EXPECT_EQ(wysz.cornerCut, 300);
    // The factor belongs to the text and not to the value: 2*250 stores 250, and writing the
    // record back puts the 2* in again.
    EXPECT_EQ(wysz.cornerToPile, 250);
    EXPECT_EQ(wysz.pileSpacing, 1800);
    EXPECT_EQ(wysz.height, 600);
    EXPECT_EQ(wysz.ShapeText(), text);
}

// For a refused text, count and out hold the defaults, 6 and "6C18@150" or 0 and "C10@200",
// because each case starts from a new record.
struct BarCase {
    const wchar_t* text;
    bool bottom;       // ParseBottomBar, else ParseDistribution
    bool accepted;
    int count;         // the count after the parse
    const wchar_t* out; // the text after the parse
};

TEST(ThreePileRecords, BarTextsCarryTheirCounts) {
    // A distribution count of 0 means that the text gives no count, so "C10@200" is accepted with
    // 0 while a written "0C10@200" is refused. Bottom bars need a count above 0 in the text.
    const BarCase cases[] = {
        {L"C18@150", true, false, 6, L"6C18@150"},     // the bottom bars always carry their count
        {L"8C20@120", true, true, 8, L"8C20@120"},
        {L"0C18@150", true, false, 6, L"6C18@150"},
        {L"6C18", true, false, 6, L"6C18@150"},        // no spacing: not a valid spec
        {L"99999999999C18@150", true, false, 6, L"6C18@150"},
        {L"C10@200", false, true, 0, L"C10@200"},
        {L"0C10@200", false, false, 0, L"C10@200"},
        {L"3C10@200", false, true, 3, L"3C10@200"},
        {L"C10", false, false, 0, L"C10@200"},
        {L"B12@250", false, true, 0, L"B12@250"},
    };
    for (const BarCase& c : cases) {
        CT_SZ_Data r;
        const bool got = c.bottom ? r.ParseBottomBar(c.text) : r.ParseDistribution(c.text);
        const std::wstring w(c.text);
        EXPECT_EQ(got, c.accepted) << std::string(w.begin(), w.end());
        EXPECT_EQ(c.bottom ? r.bottomBarCount : r.distributionBarCount, c.count);
        EXPECT_EQ(c.bottom ? r.BottomBarText() : r.DistributionText(), c.out);
    }
}

// The fallback lies in the text getter, which LayThreePileBottomMesh parses for its first strip; a
// cap without second bars therefore gets the main bars there too. Setting second bars leaves the
// main ones alone.
TEST(ThreePileRecords, TheSecondBottomBarsFallBackOnTheMainOnes) {
    CT_WYSZ_Data r;
    EXPECT_EQ(r.SecondBottomBarText(), L"6C18@150");
    ASSERT_TRUE(r.ParseSecondBottomBar(L"5C16@180"));
    EXPECT_EQ(r.SecondBottomBarText(), L"5C16@180");
    EXPECT_EQ(r.BottomBarText(), L"6C18@150");
}

// Only distances from a pile to the outline shrink, 500 - 40 = 460; rowToApex and pileSpacing
// stay, so the outline moves in around piles that keep their places relative to each other.
TEST(ThreePileRecords, ShrinkingByACoverMovesTheEdges) {
    CT_SZ_Data r;
    r.ShrinkBy(40);
    EXPECT_EQ(r.rowEdge, 460);
    EXPECT_EQ(r.apexEdge, 460);
    EXPECT_EQ(r.rowToApex, 1800);
    EXPECT_EQ(r.pileSpacing, 1500);
    CT_FB_Data fb;
    fb.ShrinkBy(40);
    EXPECT_EQ(fb.pileToSide, 460);
    CT_WYSZ_Data w;
    w.ShrinkBy(40);
    EXPECT_EQ(w.rowEdge, 460);
    EXPECT_EQ(w.sideEdge, 0) << "0 stays 0: it means rowEdge";
    EXPECT_LT(w.cornerToPile + w.cornerCut, 600) << "the cut corner moves in";
}

// The copy is held by a base pointer, so Kind() shows whether Clone kept the derived type instead
// of slicing it to the base.
TEST(ThreePileRecords, ClonesKeepTheirKindAndCompareEqual) {
    CT_WYSZ_Data w;
    w.cornerCut = 250;
    const std::unique_ptr<CT_SZ_Data> copy = w.Clone();
    EXPECT_EQ(copy->Kind(), 2);
    EXPECT_TRUE(copy->IsEqual(&w));
    CT_FB_Data fb;
    EXPECT_FALSE(fb.IsEqual(&w)) << "another kind is never equal";
    CT_SZ_Data sz;
    EXPECT_TRUE(sz.Clone()->IsEqual(&sz));
}

// The values differ from the defaults, so that a field lost in storage shows up. They include a
// negative edge, the spacing 0 and a hook formula in place of a plain length. The derived fields
// are set before the move into r, whose type does not have them.
std::unique_ptr<CT_SZ_Data> Changed(int kind) {
    std::unique_ptr<CT_SZ_Data> r;
    if (kind == 1) {
        auto fb = std::make_unique<CT_FB_Data>();
        fb->pileToSide = 444;
        r = std::move(fb);
    } else if (kind == 2) {
        auto w = std::make_unique<CT_WYSZ_Data>();
        w->sideEdge = 420;
        w->secondBottomBarCount = 5;
        w->secondBottomBars = SpecFromText(L"C16@180");
        r = std::move(w);
    } else {
        r = std::make_unique<CT_SZ_Data>();
    }
    r->height = 650;
    r->bottomHook = L"1.2*Lae";
    r->rowEdge = -20;
    r->pileSpacing = 0;
    r->barLayout = 0;
    r->distributionLayout = 3;
    r->distributionBarCount = 3;
    return r;
}

// The kind has to match the one given to Changed, because the stored form depends on it and
// IsEqual is false between kinds.
std::unique_ptr<CT_SZ_Data> Fresh(int kind) {
    if (kind == 1) return std::make_unique<CT_FB_Data>();
    if (kind == 2) return std::make_unique<CT_WYSZ_Data>();
    return std::make_unique<CT_SZ_Data>();
}

TEST(ThreePileRecords, EveryKindRoundTripsAndACutAtEveryByteChangesNothing) {
    for (int kind : {0, 1, 2}) {
        const std::unique_ptr<CT_SZ_Data> original = Changed(kind);
        const std::vector<std::uint8_t> bytes = ThreePileRecordsSaved(*original);
        std::unique_ptr<CT_SZ_Data> back = Fresh(kind);
        ASSERT_TRUE(ThreePileRecordsLoad(bytes, *back)) << kind;
        EXPECT_TRUE(back->IsEqual(original.get())) << kind;
        EXPECT_EQ(ThreePileRecordsSaved(*back), bytes) << kind;
        // Each strict prefix must be refused, from 0 bytes to one byte short. For kinds 1 and 2
        // some cuts fall after a complete base part, and even then the base fields must keep their
        // old values: Read may change the record only once everything has been read.
        for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
            std::unique_ptr<CT_SZ_Data> r = Fresh(kind);
            const std::vector<std::uint8_t> before = ThreePileRecordsSaved(*r);
            EXPECT_FALSE(ThreePileRecordsLoad(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + cut), *r)) << kind << " " << cut;
            EXPECT_EQ(ThreePileRecordsSaved(*r), before) << kind << " cut at " << cut;
        }
    }
}

TEST(ThreePileRecords, NewerVersionsAreRefused) {
    CT_SZ_Data sz;
    std::vector<std::uint8_t> bytes = ThreePileRecordsSaved(sz);
    bytes[0] = 3;
    EXPECT_FALSE(ThreePileRecordsLoad(bytes, sz));
    CT_FB_Data fb;
    bytes = ThreePileRecordsSaved(fb);
    // A derived record stores the base part first and then its own version byte. The base part has
    // no fixed length, so its size is measured on a saved default record; this works while the
    // base fields of both take the same number of bytes.
    bytes[ThreePileRecordsSaved(CT_SZ_Data()).size()] = 3;
    EXPECT_FALSE(ThreePileRecordsLoad(bytes, fb));
    CT_WYSZ_Data w;
    bytes = ThreePileRecordsSaved(w);
    bytes[ThreePileRecordsSaved(CT_SZ_Data()).size()] = 5;
    EXPECT_FALSE(ThreePileRecordsLoad(bytes, w));
    EXPECT_EQ(ThreePileRecordsSaved(w), ThreePileRecordsSaved(CT_WYSZ_Data()));
}

TEST(ThreePileRecords, OlderWyszVersionsKeepWhatTheyDoNotCarry) {
    CT_WYSZ_Data written;
    written.cornerCut = 310;
    written.cornerToPile = 320;
    std::vector<std::uint8_t> bytes = ThreePileRecordsSaved(written);
    const std::size_t own = ThreePileRecordsSaved(CT_SZ_Data()).size();
    // Version 2: its byte, then cornerCut and cornerToPile (two bytes each) only.
    std::vector<std::uint8_t> v2(bytes.begin(), bytes.begin() + own + 5);
    v2[own] = 2;
    CT_WYSZ_Data r;
    // Values that are not defaults show that fields missing from version 2 are left as they were
    // in the record, not reset.
    r.sideEdge = 77;
    r.secondBottomBarCount = 4;
    ASSERT_TRUE(ThreePileRecordsLoad(v2, r));
    EXPECT_EQ(r.cornerCut, 310);
    EXPECT_EQ(r.cornerToPile, 320);
    EXPECT_EQ(r.sideEdge, 77);
    EXPECT_EQ(r.secondBottomBarCount, 4);
    EXPECT_EQ(bytes.back(), 0) << "no second bars: the part ends with the flag byte 0";
}

TEST(ThreePileRecords, ABarLayoutByteOtherThanZeroReadsAsOne) {
    CT_SZ_Data r;
    std::vector<std::uint8_t> bytes = ThreePileRecordsSaved(r);
    // version, height (VarUInt 500: 2 bytes), the hook (count and "10d"), four VarInts.
    std::size_t at = 0;
    // The two records differ in barLayout alone, so the one differing byte gives its position
    // without counting through fields of variable length. This needs a default layout other than
    // 0.
    CT_SZ_Data probe;
    probe.barLayout = 0;
    const std::vector<std::uint8_t> zero = ThreePileRecordsSaved(probe);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] != zero[i]) at = i;
    bytes[at] = 7;
    CT_SZ_Data back;
    // Starting from 0 proves that the 1 comes from the byte read and not from the record's
    // default.
    back.barLayout = 0;
    ASSERT_TRUE(ThreePileRecordsLoad(bytes, back));
    EXPECT_EQ(back.barLayout, 1);
}

} // namespace
} // namespace haldric
