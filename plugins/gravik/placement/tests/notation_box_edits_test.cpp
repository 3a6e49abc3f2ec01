// The notation boxes after an edit: specs re-written with capital grade letters, the 盖筋 lengths,
// the resets, the strengthening test, and the histories.
#include <gtest/gtest.h>

#include "plugins/gravik/placement/notation_box_edits.h"

namespace gravik {
namespace {

// A refused text is treated differently per box: the bottom and support-top boxes fall back to
// C8@200, while the distribution, temperature and strengthening boxes show what was typed. In each
// of these rows remember is false, so the text is not offered to the history.
TEST(NotationBoxEdits, EachBoxWritesItsTextBackOrResetsIt) {
    struct Case {
        NotationBox box;
        const wchar_t* typed;
        const wchar_t* shown;
        bool remember;
    } cases[] = {
        {NotationBox::kBottom, L"c8@200 c10@150", L"C8@200,C10@150", true},
        {NotationBox::kBottom, L"C8@200", L"C8@200", true},
        {NotationBox::kBottom, L"", L"C8@200", false},
        {NotationBox::kBottom, L"xyz", L"C8@200", false},
        {NotationBox::kDistribution, L"", L"", false},
        {NotationBox::kTemperature, L"abc", L"abc", false},
        {NotationBox::kSupportTop, L"C10-200", L"C10@200", true},
        {NotationBox::kSupportTop, L"C10@200,1500", L"C10@200,1500", true},
        {NotationBox::kSupportTop, L"C10@200,0,1200", L"C10@200,0,1200", true},
        {NotationBox::kSupportTop, L"C10@200,,1200", L"C10@200,0,1200", true},
        {NotationBox::kSupportTop, L"abc", L"C8@200", false},
        {NotationBox::kStrengthening, L"2C14", L"2C14", true},
        {NotationBox::kStrengthening, L"200,C6@200,4C16", L"200,C6@200,4C16", true},
        {NotationBox::kStrengthening, L"C14", L"C14", false},
    };
    // The box number and typed text in the message identify the row, since both checks sit in one
    // loop and a failure does not stop it.
    for (const Case& c : cases) {
        const NotationEdit e = EditNotation(c.box, c.typed);
        EXPECT_EQ(e.shown, c.shown) << static_cast<int>(c.box) << " " << c.typed;
        EXPECT_EQ(e.remember, c.remember) << static_cast<int>(c.box) << " " << c.typed;
    }
}

// The lookup ignores the case of the grade letter: c10@150 matches the second entry, so neither
// order nor length changes. A notation not yet held goes to the front, making three entries.
TEST(NotationBoxEdits, ANotationHeldAlreadyKeepsItsPlace) {
    std::vector<std::wstring> history{L"C8@200", L"C10@150"};
    RememberNotation(history, L"c10@150");
    EXPECT_EQ(history, (std::vector<std::wstring>{L"C8@200", L"C10@150"}));
    RememberNotation(history, L"C12@100");
    EXPECT_EQ(history.front(), L"C12@100");
    EXPECT_EQ(history.size(), 3u);
}

// Seeding applies to an empty list; one held entry is enough to leave the list as it was, without
// topping it up to three.
TEST(NotationBoxEdits, AnEmptyHistoryListsTheThreeUsualNotations) {
    std::vector<std::wstring> history;
    SeedNotationHistory(history);
    EXPECT_EQ(history, (std::vector<std::wstring>{L"C6@200", L"C8@200", L"C10@200"}));
    std::vector<std::wstring> held{L"C12@100"};
    SeedNotationHistory(held);
    EXPECT_EQ(held, (std::vector<std::wstring>{L"C12@100"}));
}

} // namespace
} // namespace gravik
