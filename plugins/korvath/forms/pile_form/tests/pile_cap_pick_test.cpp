// Pile caps read from picked drawing items: the outline with layer-marked bar texts of the
// edge mode and the line of texts of the text mode.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/forms/pile_form/pile_cap_pick.h"
#include "plugins/korvath/foundation/pile_cap_params.h"

namespace korvath {
namespace {

// The last three placement numbers are the same for every text, so the cases differ only in
// wording and position.
CadTextPick Text(const wchar_t* text, double x, double y) {
    CadTextPick pick;
    pick.Place(sys::Point2d(x, y), 0.0, 250.0, 800.0);
    pick.text = text;
    return pick;
}

// The closing edge comes first, from the last corner to the origin, and the other three follow, so
// each piece starts where the one before it ended.
void AddOutline(DrawingPick& pick, double lengthX, double lengthY) {
    const sys::Point2d corners[] = {{0, 0}, {lengthX, 0}, {lengthX, lengthY}, {0, lengthY}};
    pick.pieces.emplace_back(corners[3], corners[0]);
    for (int i = 0; i < 3; ++i)
        pick.pieces.emplace_back(corners[i], corners[i + 1]);
}

// The reader fills in a record that already exists. Starting from a cleared one makes any size or
// bar text found afterwards the reader's work, while the name stays at its default CT-1.
PileCapParams Cleared(int kind = 0) {
    PileCapParams record = PileCapParams::ForKind(kind);
    record.ClearGeometry();
    return record;
}

// Lets an absent spec be compared as an empty text without depending on what Format gives for an
// empty one.
std::wstring Spec(const AltBarSpec& spec) {
    return spec.IsEmpty() ? L"" : spec.Format();
}

TEST(PileCapEdgePick, AnOutlineWithNameAndLayerMarkedBarTexts) {
    struct Case {
        double lengthX, lengthY;
        std::vector<CadTextPick> texts; // top to bottom
        double length, width;
        const wchar_t* name;
        double height;
        const wchar_t *bottomX, *bottomY, *topX, *topY;
    };
    // The first two cases swap the outline's sides: 2000 by 1500 and 1500 by 2000. Length must
    // follow the X extent and width the Y extent, not the longer and the shorter side. In every
    // case the texts stand above the outline's top edge, listed from the highest down.
    const Case cases[] = {
        {2000, 1500, {Text(L"CT3 900", 0, 2100), Text(L"B:C16@150", 0, 1900), Text(L"T:C12@200", 0, 1700)}, 2000, 1500,
         L"CT3", 900, L"C16@150", L"", L"C12@200", L""},
        {1500, 2000, {Text(L"CT3 900", 0, 2600), Text(L"B:C16@150", 0, 2400), Text(L"T:C12@200", 0, 2200)}, 1500, 2000,
         L"CT3", 900, L"C16@150", L"", L"C12@200", L""},
        // A first unmarked bar text goes to the bottom; without a layer mark it is no reference
        // for the name, which keeps the default.
        {2000, 1500, {Text(L"CT4 800", 0, 2100), Text(L"C14@200", 0, 1900)}, 2000, 1500, L"CT-1", 0, L"C14@200", L"",
         L"", L""},
        // Both directions in one text.
        {2000, 1500, {Text(L"CT5 700", 0, 2100), Text(L"B:X C16@150 Y C14@200", 0, 1900)}, 2000, 1500, L"CT5", 700,
         L"C16@150", L"C14@200", L"", L""},
        // An unmarked single spec right after a marked one is that layer's Y.
        {2000, 1500,
         {Text(L"CT6 600", 0, 2500), Text(L"B:C16@150", 0, 2300), Text(L"C14@200", 0, 2100),
          Text(L"T:C12@200", 0, 1900), Text(L"C10@150", 0, 1700)},
         2000, 1500, L"CT6", 600, L"C16@150", L"C14@200", L"C12@200", L"C10@150"},
    };
    for (const Case& c : cases) {
        DrawingPick pick;
        AddOutline(pick, c.lengthX, c.lengthY);
        pick.texts = c.texts;
        // A fresh record for each case keeps bars or a name read by one from satisfying the next.
        PileCapParams record = Cleared();
        PileCapFromEdgePick(record, pick);
        EXPECT_EQ(record.tiers[0].length, c.length);
        EXPECT_EQ(record.tiers[0].width, c.width);
        EXPECT_EQ(record.name, c.name);
        EXPECT_EQ(record.tiers[0].height, c.height);
        EXPECT_EQ(Spec(record.bottomBarsX), c.bottomX);
        EXPECT_EQ(Spec(record.bottomBarsY), c.bottomY);
        EXPECT_EQ(Spec(record.topBarsX), c.topX);
        EXPECT_EQ(Spec(record.topBarsY), c.topY);
    }
}

// The outline alone is not enough: its 2000 by 1500 is not taken over either, and the length stays
// 0.
TEST(PileCapEdgePick, WithoutTextsTheRecordStaysCleared) {
    DrawingPick pick;
    AddOutline(pick, 2000, 1500);
    PileCapParams record = Cleared();
    PileCapFromEdgePick(record, pick);
    EXPECT_EQ(record.tiers[0].length, 0.0);
    EXPECT_EQ(record.name, L"CT-1");
}

TEST(PileCapTextPick, SizesByPageAndUnmarkedPairsTopFirst) {
    {
        PileCapParams record = Cleared(1);
        // The texts are handed over out of order. By their x positions 0, 1000 and 2000 they read
        // CT5, 1200, 800, which makes 1200 the length and 800 the width; taken in list order the
        // two would be swapped.
        PileCapFromTextPick(record, {Text(L"800", 2000, 0), Text(L"CT5", 0, 0), Text(L"1200", 1000, 0)}, true);
        EXPECT_EQ(record.name, L"CT5");
        EXPECT_EQ(record.tiers[0].length, 1200.0);
        EXPECT_EQ(record.tiers[0].width, 800.0);
    }
    {
        PileCapParams record = Cleared();
        // With the last argument false, the same numbers become the heights of the first two tiers
        // instead of length and width.
        PileCapFromTextPick(record, {Text(L"CT5", 0, 0), Text(L"1200", 1000, 0), Text(L"800", 2000, 0)}, false);
        EXPECT_EQ(record.tiers[0].height, 1200.0);
        EXPECT_EQ(record.tiers[1].height, 800.0);
    }
    {
        PileCapParams record = Cleared();
        // Without marks the first pair goes to the top bars and the second to the bottom, and
        // inside a pair the first spec is X and the second Y.
        PileCapFromTextPick(record,
                            {Text(L"CT6", 0, 0), Text(L"C10@200 C12@150", 1000, 0), Text(L"C8@100 C8@150", 2000, 0)},
                            false);
        EXPECT_EQ(Spec(record.topBarsX), L"C10@200");
        EXPECT_EQ(Spec(record.topBarsY), L"C12@150");
        EXPECT_EQ(Spec(record.bottomBarsX), L"C8@100");
        EXPECT_EQ(Spec(record.bottomBarsY), L"C8@150");
    }
    {
        // A bottom mark keeps the next unmarked single spec in the bottom.
        PileCapParams record = Cleared();
        PileCapFromTextPick(record, {Text(L"CT7", 0, 0), Text(L"B C16@150", 1000, 0), Text(L"C14@200", 2000, 0)},
                            false);
        EXPECT_EQ(Spec(record.bottomBarsX), L"C16@150");
        EXPECT_EQ(Spec(record.bottomBarsY), L"C14@200");
        // The unmarked C14@200 must not open the top layer, as an unmarked pair does in the block
        // above.
        EXPECT_EQ(Spec(record.topBarsX), L"");
    }
}

TEST(PileCapNameText, AFullWidthColonSplitsOffTheHeight) {
    PileCapParams record = Cleared();
    ParsePileCapNameText(L"CT1：1000", record);
    EXPECT_EQ(record.name, L"CT1");
    EXPECT_EQ(record.tiers[0].height, 1000.0);
    // The second parse reuses the record, so the 300-character name has to replace CT1, and it is
    // cut to 254 characters.
    ParsePileCapNameText(std::wstring(300, L'C'), record);
    EXPECT_EQ(record.name.size(), 254u);
}

} // namespace
} // namespace korvath
