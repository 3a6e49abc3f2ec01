// Footings read from picked drawing items: the outline and texts of the edge mode, the line of
// texts of the text mode, and the name text's heights.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/forms/foot_form/footing_pick.h"
#include "plugins/korvath/foundation/footing_params.h"

namespace korvath {
namespace {

// No caller passes a width, so each text in these tests is 600 wide and differs only in wording
// and position.
CadTextPick FootingPickText(const wchar_t* text, double x, double y, double width = 600.0) {
    CadTextPick pick;
    pick.Place(sys::Point2d(x, y), 0.0, 250.0, width);
    pick.text = text;
    return pick;
}

// A closed outline's edges as a closed polyline gives them: the closing edge first.
void AddOutline(DrawingPick& pick, double lengthX, double lengthY) {
    const sys::Point2d corners[] = {{0, 0}, {lengthX, 0}, {lengthX, lengthY}, {0, lengthY}};
    // For 2000 by 1500 the first piece runs from (0, 1500) to (0, 0), along Y. A reader that took
    // the first edge it meets as the length would get 1500 instead of 2000.
    pick.pieces.emplace_back(corners[3], corners[0]);
    for (int i = 0; i < 3; ++i)
        pick.pieces.emplace_back(corners[i], corners[i + 1]);
}

// Sizes start at zero here, so a zero expected in a test means the pick left that size alone.
FootingParams Cleared() {
    FootingParams record = FootingParams::ForKind(FootingBlock::kRectangular);
    record.ClearGeometry();
    return record;
}

// The texts stand above the outline, 300 and 100 over its top edge, so their order from top to
// bottom decides which is read first. In the first case "DJ3 600" splits into name and height, and
// the two specs go to X and then Y.
TEST(FootingEdgePick, AnOutlineWithItsNameAndBarTextsGivesTheWholeRecord) {
    struct Case {
        double lengthX, lengthY;
        std::vector<CadTextPick> texts;
        double wantL, wantW;
        const wchar_t* wantName;
        double wantH;
        const wchar_t* wantX;
        const wchar_t* wantY;
    };
    const Case cases[] = {
        // The name above the bars.
        {2000, 1500, {FootingPickText(L"DJ3 600", 0, 1800), FootingPickText(L"C12@150 C10@200", 0, 1600)}, 2000, 1500, L"DJ3", 600,
         L"C12@150", L"C10@200"},
        // The side nearer the X axis is L.
        {1500, 2000, {FootingPickText(L"DJ3 600", 0, 2300), FootingPickText(L"C12@150 C10@200", 0, 2100)}, 1500, 2000, L"DJ3", 600,
         L"C12@150", L"C10@200"},
        // The bars above the name: the name is the text after them; one spec serves both ways.
        {2000, 1500, {FootingPickText(L"C12@150", 0, 1800), FootingPickText(L"DJ4 700", 0, 1600)}, 2000, 1500, L"DJ4", 700, L"C12@150",
         L"C12@150"},
    };
    for (const Case& c : cases) {
        DrawingPick pick;
        AddOutline(pick, c.lengthX, c.lengthY);
        pick.texts = c.texts;
        FootingParams record = Cleared();
        FootingFromEdgePick(record, pick);
        EXPECT_EQ(record.tiers[0].length, c.wantL);
        EXPECT_EQ(record.tiers[0].width, c.wantW);
        EXPECT_EQ(record.name, c.wantName);
        EXPECT_EQ(record.tiers[0].height, c.wantH);
        EXPECT_EQ(record.barsX.FormatSpacing(), c.wantX);
        EXPECT_EQ(record.barsY.FormatSpacing(), c.wantY);
    }
}

// Either lack is enough to drop the whole pick: an outline alone sets no sizes, and readable texts
// set no name when the outline fails.
TEST(FootingEdgePick, WithoutTextsOrWithLinesOfOneDirectionTheRecordStaysCleared) {
    DrawingPick noTexts;
    AddOutline(noTexts, 2000, 1500);
    DrawingPick oneDirection;
    // Both lines run along X, 1500 apart. The gap between them is not taken as a width, as no edge
    // runs along Y.
    oneDirection.pieces = {{{0, 0}, {2000, 0}}, {{0, 1500}, {2000, 1500}}};
    oneDirection.texts = {FootingPickText(L"DJ3 600", 0, 1800), FootingPickText(L"C12@150", 0, 1600)};
    for (const DrawingPick* pick : {&noTexts, &oneDirection}) {
        FootingParams record = Cleared();
        FootingFromEdgePick(record, *pick);
        EXPECT_EQ(record.tiers[0].length, 0.0);
        EXPECT_EQ(record.tiers[0].width, 0.0);
        // The name the record had before the pick, not the DJ3 of the second pick's text.
        EXPECT_EQ(record.name, L"DJ-1");
    }
}

TEST(FootingTextPick, NamesSizesAndBarsAlongTheLine) {
    struct Case {
        std::vector<const wchar_t*> texts; // left to right
        // Matters when two numbers follow the name: 1200 and 800 are length and width if stepped,
        // the two tiers' heights if not.
        bool stepped;
        const wchar_t* name;
        double l, w, h, h2;
    };
    // The numbers may come one to a text or joined in one: "1400x1400x300+250" gives four, the
    // last being the upper tier's height.
    const Case cases[] = {
        {{L"DJ5", L"1400", L"1400", L"500"}, false, L"DJ5", 1400, 1400, 500, 0},
        {{L"DJ5", L"800"}, false, L"DJ5", 0, 0, 800, 0},
        {{L"DJ6", L"1200", L"800"}, true, L"DJ6", 1200, 800, 0, 0},
        {{L"DJ6", L"1200", L"800"}, false, L"DJ6", 0, 0, 1200, 800},
        {{L"DJ7", L"1400x1400x300+250"}, false, L"DJ7", 1400, 1400, 300, 250},
    };
    for (const Case& c : cases) {
        // The index is unsigned, so the loop below tests it before decrementing: four texts are
        // pushed at x = 3000, 2000, 1000 and 0, and it never wraps below zero.
        std::vector<CadTextPick> picks;
        // Picked in reverse: the order along the reading direction counts, not the selection's.
        for (std::size_t i = c.texts.size(); i-- > 0;)
            picks.push_back(FootingPickText(c.texts[i], 1000.0 * static_cast<double>(i), 0));
        FootingParams record = Cleared();
        FootingFromTextPick(record, picks, c.stepped);
        EXPECT_EQ(record.name, c.name);
        EXPECT_EQ(record.tiers[0].length, c.l) << static_cast<int>(c.texts.size());
        EXPECT_EQ(record.tiers[0].width, c.w);
        EXPECT_EQ(record.tiers[0].height, c.h);
        EXPECT_EQ(record.tiers[1].height, c.h2);
    }
}

// Unmarked specs fill X first and then Y; a leading X or Y letter overrides that order.
TEST(FootingTextPick, MarkedSpecsGoToTheirDirectionAndAThirdUnmarkedOneIsDropped) {
    {
        FootingParams record = Cleared();
        FootingFromTextPick(record, {FootingPickText(L"DJ1", 0, 0), FootingPickText(L"Y C10@200", 1000, 0)}, false);
        EXPECT_EQ(record.barsY.FormatSpacing(), L"C10@200");
        // A lone spec is not copied to the other direction here, unlike in the edge mode, where a
        // single C12@150 serves both.
        EXPECT_FALSE(record.barsX.IsSet());
    }
    {
        FootingParams record = Cleared();
        FootingFromTextPick(record,
                            {FootingPickText(L"DJ1", 0, 0), FootingPickText(L"C12@150", 1000, 0), FootingPickText(L"C10@200", 2000, 0),
                             FootingPickText(L"C8@100", 3000, 0)},
                            false);
        // C8@100 comes when both directions are taken, and replaces neither.
        EXPECT_EQ(record.barsX.FormatSpacing(), L"C12@150");
        EXPECT_EQ(record.barsY.FormatSpacing(), L"C10@200");
    }
    {
        // A marked X spec replaces the unmarked one before it.
        FootingParams record = Cleared();
        FootingFromTextPick(record, {FootingPickText(L"DJ1", 0, 0), FootingPickText(L"C12@150", 1000, 0), FootingPickText(L"X C8@100", 2000, 0)},
                            false);
        EXPECT_EQ(record.barsX.FormatSpacing(), L"C8@100");
        // The replaced C12@150 is discarded, not moved over to Y.
        EXPECT_FALSE(record.barsY.IsSet());
    }
    {
        // A bar text first in the line leaves the name empty.
        FootingParams record = Cleared();
        FootingFromTextPick(record, {FootingPickText(L"C12@150", 0, 0), FootingPickText(L"600", 1000, 0)}, false);
        // Empty rather than the default DJ-1: the name is overwritten even when the line has none,
        // and 600 is still read as the height.
        EXPECT_EQ(record.name, L"");
        EXPECT_EQ(record.tiers[0].height, 600.0);
    }
}

TEST(FootingNameText, ASeparatorBeforeTheSecondNumberSplitsOffTheHeights) {
    struct Case {
        const wchar_t* text;
        const wchar_t* name;
        double h, h2;
    };
    // A full-width colon, a space and a comma each split. In "DJ-12" the 12 is the first number
    // and so belongs to the name; in "DJ2x500" the x is no separator, so the whole text stays the
    // name and both heights stay 0.
    const Case cases[] = {
        {L"DJ1：1000", L"DJ1", 1000, 0}, {L"DJ1", L"DJ1", 0, 0},        {L"DJ3 600", L"DJ3", 600, 0},
        {L"DJ2,500,300", L"DJ2", 500, 300}, {L"DJ-12", L"DJ-12", 0, 0}, {L"DJ2x500", L"DJ2x500", 0, 0},
    };
    for (const Case& c : cases) {
        FootingParams record = Cleared();
        ParseFootingNameText(c.text, record);
        EXPECT_EQ(record.name, c.name);
        EXPECT_EQ(record.tiers[0].height, c.h);
        EXPECT_EQ(record.tiers[1].height, c.h2);
    }
    // An overlong name is cut, not refused: of 400 characters 254 remain.
    FootingParams record = Cleared();
    ParseFootingNameText(std::wstring(400, L'D'), record);
    EXPECT_EQ(record.name.size(), 254u);
}

// Three sides of a 1000 by 800 rectangle. The third runs opposite to the first yet joins its
// bucket, so the sense of a segment does not matter, and its length is still positive.
TEST(EdgeBuckets, ParallelSegmentsShareABucketKeyedAcrossItsFirst) {
    std::vector<EdgeBucket> buckets;
    AddSegmentToBuckets(buckets, {0, 0}, {1000, 0});
    AddSegmentToBuckets(buckets, {1000, 0}, {1000, 800});
    AddSegmentToBuckets(buckets, {1000, 800}, {0, 800});
    // Asserted, since the lines below index into both buckets.
    ASSERT_EQ(buckets.size(), 2u);
    ASSERT_EQ(buckets[0].size(), 2u);
    // Measured across the bucket's first segment, which lies at y = 0.
    EXPECT_EQ(buckets[0][1].offset, 800.0);
    EXPECT_EQ(buckets[0][1].length, 1000.0);
    // Starting at -1 shows that the index 0 expected below was really written.
    int a = -1;
    int b = -1;
    // The vertical side meets the bottom one at (1000, 0) and the top one at (1000, 800), hence
    // indices 0 and 1.
    EXPECT_TRUE(SegmentTouchesBucket(buckets[0], buckets[1][0], a, b));
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    // Touching has a tolerance: half a unit off the line at y = 800 still counts, a whole unit
    // does not.
    EXPECT_TRUE(PointTouchesBucket(buckets[0], {0.5, 799.5}, a));
    EXPECT_FALSE(PointTouchesBucket(buckets[0], {0, 801}, a));
}

} // namespace
} // namespace korvath

namespace korvath {
namespace {

TEST(PickedName, TheFirstListNameThatHoldsTheTextsNamePart) {
    struct Case {
        std::vector<std::wstring> names;
        const wchar_t* picked;
        // Index into names, or -1 when none matches.
        int want;
    };
    // Only the part before the space is looked for: "DJ-2 1400x1400" seeks DJ-2. An empty pick
    // gives -1, though an empty string could be found in any name.
    const Case cases[] = {
        {{L"DJ-1", L"DJ-2", L"DJ-20"}, L"DJ-2 1400x1400", 1},
        {{L"CT1", L"CT2", L"CT20"}, L"CT2", 1},
        {{L"CT20", L"CT2"}, L"CT2", 0}, // list order: the first name that holds it
        {{L"DJ-1"}, L"DJ-9", -1},
        {{L"DJ-1"}, L"", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EntryNamedBy(c.names, c.picked), c.want) << std::wstring(c.picked).size();
}

} // namespace
} // namespace korvath
