// The numbers typed into a wall bar's cells of the rebar list are the leading whole number of
// the text, as each bar reads it (wcstol: "4x" is 4, a text without a number 0), and nothing is
// said. A cell keeps a refusal only where the number would wrap what holds it or make a bar that
// cannot be: a count past the list's 16 bits or below 1, a vertical hook at 65535 (the closed
// top), a stirrup side of 0 or less, a coping piece typed without a number.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/bars/cdongk_gang_jin.h"
#include "plugins/durvane/bars/cqiang_la_gou.h"
#include "plugins/durvane/bars/cqiang_li_jin.h"
#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"
#include "plugins/durvane/bars/cqiang_yd_jin.h"
#include "plugins/durvane/bars/cqiang_ydl_gu_jin.h"
#include "plugins/durvane/bars/cqiang_zq_jin.h"
#include "plugins/durvane/common/tests/wall_host.h"

namespace durvane {
namespace {

using testing::WallHost;

// An opening bar of two groups, 2 and 3 bars: a count of 5 in the list.
std::unique_ptr<WallBar> OpeningBar() {
    auto bar = std::make_unique<CDongK_GangJin>(77);
    bar->placements = {{0, 2, {1000, 800}, {2000, 800}}, {1, 3, {10, 0}, {10, 3000}}};
    return bar;
}

long long OpeningCount(const WallBar& bar) {
    const auto& placements = static_cast<const CDongK_GangJin&>(bar).placements;
    return placements[0].count * 10 + placements[1].count; // 23: groups of 2 and 3
}

// A dowel without bends: its top bend is the cell of row 1.
std::unique_ptr<WallBar> Dowel() {
    auto bar = std::make_unique<CQiang_LiJin>(1, 200, 600, 0);
    bar->dowelDepth = 600;
    bar->bottomLeg = 0;
    bar->topLeg = 0;
    bar->points.resize(1);
    bar->points[0].bottom.z = -600;
    bar->points[0].top.z = 500;
    return bar;
}

std::unique_ptr<WallBar> Strengthening() {
    auto bar = std::make_unique<CQiang_ZQJin>(1, 200);
    bar->topLeg = 150;
    return bar;
}

std::unique_ptr<WallBar> LooseTie() {
    auto tie = std::make_unique<CQiang_LaGou>(999, sys::RebarTieSpec());
    tie->length = 400;
    return tie;
}

std::unique_ptr<WallBar> CopingStirrup() {
    auto bar = std::make_unique<CQiang_YDLGuJin>(41, 200);
    bar->height = 400;
    return bar;
}

// A horizontal bar of one run at the levels 0 and 200: a count of 2.
std::unique_ptr<WallBar> Horizontal() {
    auto bar = std::make_unique<CQiang_SPGangJin>(1, 200);
    QiangBarRun run;
    run.path.resize(2);
    run.path[1].point = sys::Point2d(3000, 0);
    run.levels = {0, 200};
    bar->runs.push_back(run);
    return bar;
}

TEST(WallBarListNumbers, ACellsNumberIsItsLeadingWholeNumberWithoutAWord) {
    WallHost host;
    struct Case {
        const char* what;
        std::function<std::unique_ptr<WallBar>()> make;
        int code;
        const wchar_t* text;
        bool taken;
        std::function<long long(const WallBar&)> value;
        long long after;
    };
    const auto topLeg = [](const WallBar& b) { return static_cast<long long>(static_cast<const CQiang_LiJin&>(b).topLeg); };
    const auto zqTop = [](const WallBar& b) { return static_cast<long long>(static_cast<const CQiang_ZQJin&>(b).topLeg); };
    const auto tieLength = [](const WallBar& b) { return static_cast<long long>(static_cast<const CQiang_LaGou&>(b).length); };
    const auto height = [](const WallBar& b) { return static_cast<long long>(static_cast<const CQiang_YDLGuJin&>(b).height); };
    const auto levels = [](const WallBar& b) {
        return static_cast<long long>(static_cast<const CQiang_SPGangJin&>(b).runs[0].levels.size());
    };
    const Case cases[] = {
        // 70000 bars would wrap the list's 16-bit count.
        {"opening count", OpeningBar, 0x600, L"70000", false, OpeningCount, 23},
        {"opening count", OpeningBar, 0x600, L"4x", true, OpeningCount, 22}, // 2 and then 2 of the 3
        {"opening count", OpeningBar, 0x600, L"0", false, OpeningCount, 23},
        {"opening count", OpeningBar, 0x600, L"4", true, OpeningCount, 22},
        // 65535 is the closed top.
        {"dowel top hook", Dowel, 0x101, L"65535", false, topLeg, 0},
        {"dowel top hook", Dowel, 0x101, L"abc", true, topLeg, 0},
        {"dowel top hook", Dowel, 0x101, L"200.5", true, topLeg, 200},
        {"dowel top hook", Dowel, 0x101, L"-200", true, topLeg, 200}, // the sign turns the bend
        {"strengthening hook", Strengthening, 0x101, L"-300abc", true, zqTop, -300},
        {"strengthening hook", Strengthening, 0x101, L"-300", true, zqTop, -300},
        // Past the 32 bits the number is held at their end, as wcstol holds it.
        {"tie length", LooseTie, 0x100, L"2147483648", true, tieLength, 2147483647},
        {"tie length", LooseTie, 0x100, L"250mm", true, tieLength, 250},
        // A stirrup 0 high would be no stirrup.
        {"coping stirrup height", CopingStirrup, 0x100, L"高", false, height, 400},
        {"coping stirrup height", CopingStirrup, 0x100, L"0", false, height, 400},
        {"coping stirrup height", CopingStirrup, 0x100, L"450高", true, height, 450},
        {"horizontal count", Horizontal, 0x600, L"3.5", true, levels, 3},
        {"horizontal count", Horizontal, 0x600, L"-1", false, levels, 2},
    };
    for (const Case& c : cases) {
        host.app.prompts.clear();
        const std::unique_ptr<WallBar> bar = c.make();
        EXPECT_EQ(bar->ApplyListEdit(c.code, c.text), c.taken) << c.what << " " << c.text;
        EXPECT_EQ(c.value(*bar), c.after) << c.what << " " << c.text;
        EXPECT_TRUE(host.app.prompts.empty()) << c.what << " " << c.text;
    }
}

// A coping bar's piece typed with a leg after "+" (or the leg first) adds the missing leg: each
// side is its leading whole number ("6000x+180" adds a leg of 180), nothing said. A side that
// does not begin with a number is refused: the leg would be 0, or the bar's end pulled back by
// the whole piece. A bar of one 6000 piece without legs.
TEST(WallBarListNumbers, ACopingBarsPieceAndLegAreEachTheirLeadingNumber) {
    WallHost host;
    const struct {
        const wchar_t* text;
        bool taken;
        std::int32_t startLeg, endLeg;
    } cases[] = {
        {L"6000+180", true, 0, 180},
        {L"150+6000", true, 150, 0},
        {L"6000+abc", false, 0, 0},
        {L"6000+180x", true, 0, 180},
        {L"6000x+180", true, 0, 180},
        {L"6000+", false, 0, 0},
        {L"6000+2147483648", true, 0, 2147483647},
        {L"6000+180.5", true, 0, 180},
        {L"150+6000.4", true, 150, 0},
        {L"5000+180", false, 0, 0}, // neither side is the piece: nothing to add
    };
    for (const auto& c : cases) {
        host.app.prompts.clear();
        CQiang_YDJin bar(41);
        bar.runs = {{QiangBarVertex(0, 0, 3000), QiangBarVertex(6000, 0, 3000)}};
        EXPECT_EQ(bar.ApplyListEdit(1 << 8, c.text), c.taken) << c.text;
        EXPECT_EQ(bar.startLeg, c.startLeg) << c.text;
        EXPECT_EQ(bar.endLeg, c.endLeg) << c.text;
        EXPECT_EQ(bar.runs[0][1].point.x, 6000) << c.text << ": the piece stays";
        EXPECT_TRUE(host.app.prompts.empty()) << c.text;
    }
    // A piece typed without a number is refused, "5500mm" taken by its digits.
    CQiang_YDJin bar(41);
    bar.runs = {{QiangBarVertex(0, 0, 3000), QiangBarVertex(6000, 0, 3000)}};
    EXPECT_FALSE(bar.ApplyListEdit(1 << 8, L"abc"));
    EXPECT_EQ(bar.runs[0][1].point.x, 6000);
    EXPECT_TRUE(bar.ApplyListEdit(1 << 8, L"5500mm"));
    EXPECT_NEAR(bar.runs[0][1].point.x - bar.runs[0][0].point.x, 5500, 1e-9) << "the piece made 5500 long";
}

} // namespace
} // namespace durvane
