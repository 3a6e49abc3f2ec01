// "重连": mutual nearest neighbours within the distance, the dowels given up and made, and one
// undo step of both views.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/rebar_editor/bar_reconnection.h"
#include "plugins/pellimor/rebar_editor/form_zgang_jin.h"
#include "plugins/pellimor/rebar_editor/tests/editor_fixture.h"
#include "plugins/pellimor/rebar_editor/view_left.h"
#include "plugins/pellimor/rebar_editor/view_right.h"

namespace pellimor {
namespace {

std::wstring typedDistance;
bool answered = true;
std::wstring shown;
// Stands in for the distance dialog: it keeps the text offered in shown, and leaves it unchanged
// when the answer is a cancel.
bool AnswerDistance(HWND, std::wstring& text) {
    shown = text;
    if (answered) text = typedDistance;
    return answered;
}

class Reconnection : public ::testing::Test, public testing::EditorProject {
protected:
    void SetUp() override {
        Form_ZGangJin::AskConnectDistance() = &AnswerDistance;
        typedDistance = L"H/6";
        answered = true;
        // No window is loaded here, so the views are filled by hand; a and b are shapes of this
        // editor's right view and must not be used once a test replaces the editor.
        editor = std::make_unique<Form_ZGangJin>(&column);
        editor->FillViews();
        const auto positions = CollectBarPositionShapes(editor->rightView);
        a = positions[0];
        b = positions[1];
    }
    // The parameter b hides the fixture's b. A single run at (x, 0) makes the distance between two
    // bars the difference of their x.
    CZhuJin_GangJin* Bar(CZhuJin_GangJin& b, std::uint64_t owner, double x) {
        b.SetOwnerId(owner);
        b.barSet.isDowel = false;
        ZhuJinRun r;
        r.position = {x, 0};
        b.runs = {r};
        return &b;
    }
    std::unique_ptr<Form_ZGangJin> editor;
    View_Right* a = nullptr;
    View_Right* b = nullptr;
};

TEST_F(Reconnection, OnlyTheBarTheLowerBarSeesAsNearestTakesIt) {
    CZhuJin_GangJin c1, c2, l1, l2;
    const std::vector<CZhuJin_GangJin*> current{Bar(c1, kColumn, 0), Bar(c2, kColumn, 10)};
    // L1 is nearest to both; it sees C2 as its nearest.
    const std::vector<CZhuJin_GangJin*> lower{Bar(l1, kLowerColumn, 6), Bar(l2, kLowerColumn, -25)};
    // The limit is passed squared. L1 is 6 from C1 and 4 from C2, so it goes to C2; the answers
    // stand in the order of current, null for a bar without a partner.
    EXPECT_EQ(ReconnectionPartners(current, lower, 20 * 20), (std::vector<CZhuJin_GangJin*>{nullptr, &l1}))
        << "L2 is 25 from C1: not within 20";
    EXPECT_EQ(ReconnectionPartners(current, lower, 30 * 30), (std::vector<CZhuJin_GangJin*>{&l2, &l1}))
        << "C1 takes the other candidate of which it is the nearest";
    EXPECT_EQ(ReconnectionPartners(current, lower, 25 * 25), (std::vector<CZhuJin_GangJin*>{nullptr, &l1}))
        << "strictly below the distance";
}

TEST_F(Reconnection, ABarOnADowelTakesTheLowerBarAndOneUndoTakesBackBothViews) {
    // Kept before reconnecting, because the undo must bring back this very dowel and not an equal
    // one.
    CZhuJin_GangJin* dowel = a->dowel.sourceBar;
    editor->Reconnect();
    EXPECT_EQ(shown, L"H/6") << "the project's 连通长度 shown";
    // One mask with both view bits set, so a single Undo takes back the elevation and the section
    // together.
    EXPECT_EQ(editor->undoMasks, (std::vector<int>{3}));
    EXPECT_FALSE(a->hasDowel);
    ASSERT_TRUE(a->hasLower) << "LA 30 away, within 83";
    EXPECT_EQ(a->lower.bar->runs[0].position.y, 80);
    EXPECT_EQ(a->current.bar->runs[0].crankOffset.y, 30);
    EXPECT_EQ(editor->FindSectionShape(a->current.bar)->connectionOffset.y, 30);
    EXPECT_TRUE(b->hasLower) << "B keeps LB";
    EXPECT_EQ(b->current.bar->runs[0].crankOffset.y, 0);

    editor->Undo();
    EXPECT_TRUE(a->hasDowel);
    EXPECT_FALSE(a->hasLower);
    EXPECT_EQ(a->current.bar->runs[0].crankOffset.y, 0);
    EXPECT_EQ(editor->FindSectionShape(a->current.bar)->connectionOffset.y, 0) << "the section's record too";
    EXPECT_EQ(a->dowel.bar, dowel);
    EXPECT_TRUE(editor->undoMasks.empty());
}

TEST_F(Reconnection, NothingWithinTheDistanceMakesDowelsCancelChangesNothing) {
    answered = false;
    editor->Reconnect();
    EXPECT_TRUE(editor->undoMasks.empty()) << "cancelled";
    answered = true;
    // This time the dialog is confirmed, but the text yields no distance, so no undo record may be
    // opened either.
    typedDistance = L"x";
    editor->Reconnect();
    EXPECT_TRUE(editor->undoMasks.empty()) << "no distance";

    lowerB.runs[0].position = {550, 150}; // 100 away from B
    // Made after LB was moved, so that the lists and views are filled from its new place.
    editor = std::make_unique<Form_ZGangJin>(&column);
    editor->FillViews();
    const auto positions = CollectBarPositionShapes(editor->rightView);
    ASSERT_EQ(positions.size(), 2u);
    positions[1]->hasLower = true; // B drawn on LB as it was linked
    positions[1]->lower.Init(kFloor, editor->LowerBars().back(), kLowerRun);
    // 20 is less than A's 30 to LA and B's 100 to LB, so neither bar finds a partner.
    typedDistance = L"20";
    editor->Reconnect();
    EXPECT_TRUE(positions[0]->hasDowel) << "A keeps its dowel";
    EXPECT_FALSE(positions[1]->hasLower);
    ASSERT_TRUE(positions[1]->hasDowel) << "B lost LB and gets a dowel";
    EXPECT_TRUE(positions[1]->dowel.bar->barSet.isDowel);
    // A and B, the dowel A kept and the one made for B.
    EXPECT_EQ(editor->currentPieces.size(), 4u);
}

} // namespace
} // namespace pellimor
