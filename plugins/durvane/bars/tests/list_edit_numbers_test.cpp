// The numbers typed into a wall bar's cells of the rebar list follow the one rule for typed
// numbers: a text that is no number, or one outside the cell's range, is refused on the prompt
// line with the field, the text and the range, and the bar keeps its value; a number past the
// millimetre is taken rounded, and said so.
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

TEST(WallBarListNumbers, ARefusedTextKeepsTheBarsValueAndIsSaid) {
    WallHost host;
    struct Case {
        const char* what;
        std::function<std::unique_ptr<WallBar>()> make;
        int code;
        const wchar_t* text;
        bool taken;
        std::function<long long(const WallBar&)> value;
        long long after;
        std::wstring prompt; // empty: nothing said
    };
    const auto topLeg = [](const WallBar& b) { return static_cast<long long>(static_cast<const CQiang_LiJin&>(b).topLeg); };
    const auto zqTop = [](const WallBar& b) { return static_cast<long long>(static_cast<const CQiang_ZQJin&>(b).topLeg); };
    const auto tieLength = [](const WallBar& b) { return static_cast<long long>(static_cast<const CQiang_LaGou&>(b).length); };
    const auto height = [](const WallBar& b) { return static_cast<long long>(static_cast<const CQiang_YDLGuJin&>(b).height); };
    const auto levels = [](const WallBar& b) {
        return static_cast<long long>(static_cast<const CQiang_SPGangJin&>(b).runs[0].levels.size());
    };
    const Case cases[] = {
        // The older reading held 70000 at 65535 bars (the second group then of 65533) and took
        // "4x" as 4.
        {"opening count", OpeningBar, 0x600, L"70000", false, OpeningCount, 23, L"根数 70000 不在 1～65535 之间，请重新输入"},
        {"opening count", OpeningBar, 0x600, L"4x", false, OpeningCount, 23, L"根数 “4x” 不是数，请输入 1～65535 之间的数"},
        {"opening count", OpeningBar, 0x600, L"0", false, OpeningCount, 23, L"根数 0 不在 1～65535 之间，请重新输入"},
        {"opening count", OpeningBar, 0x600, L"4", true, OpeningCount, 22, L""}, // 2 and then 2 of the 3
        // 65535 is the closed top: a hook typed so once closed the dowel's top.
        {"dowel top hook", Dowel, 0x101, L"65535", false, topLeg, 0, L"弯钩 65535 不在 -65534～65534 之间，请重新输入"},
        {"dowel top hook", Dowel, 0x101, L"abc", false, topLeg, 0, L"弯钩 “abc” 不是数，请输入 -65534～65534 之间的数"},
        {"dowel top hook", Dowel, 0x101, L"200.5", true, topLeg, 201, L"弯钩 200.5 已取整为 201"},
        {"dowel top hook", Dowel, 0x101, L"-200", true, topLeg, 200, L""}, // the sign turns the bend
        // "-300abc" was once taken as -300.
        {"strengthening hook", Strengthening, 0x101, L"-300abc", false, zqTop, 150,
         L"弯钩 “-300abc” 不是数，请输入 -2147483647～2147483647 之间的数"},
        {"strengthening hook", Strengthening, 0x101, L"-300", true, zqTop, -300, L""},
        // 2147483648 was once held at 2147483647.
        {"tie length", LooseTie, 0x100, L"2147483648", false, tieLength, 400,
         L"长度 2147483648 不在 -2147483647～2147483647 之间，请重新输入"},
        {"tie length", LooseTie, 0x100, L"250mm", true, tieLength, 250, L""},
        // A text that was no number once made the stirrup 0 high.
        {"coping stirrup height", CopingStirrup, 0x100, L"高", false, height, 400,
         L"长度 “高” 不是数，请输入 1～2147483647 之间的数"},
        {"coping stirrup height", CopingStirrup, 0x100, L"0", false, height, 400, L"长度 0 不在 1～2147483647 之间，请重新输入"},
        {"coping stirrup height", CopingStirrup, 0x100, L"450", true, height, 450, L""},
        // 3.5 bars were once 3.
        {"horizontal count", Horizontal, 0x600, L"3.5", true, levels, 4, L"根数 3.5 已取整为 4"},
        {"horizontal count", Horizontal, 0x600, L"-1", false, levels, 2, L"根数 -1 不在 1～65535 之间，请重新输入"},
    };
    for (const Case& c : cases) {
        host.app.prompts.clear();
        const std::unique_ptr<WallBar> bar = c.make();
        EXPECT_EQ(bar->ApplyListEdit(c.code, c.text), c.taken) << c.what << " " << c.text;
        EXPECT_EQ(c.value(*bar), c.after) << c.what << " " << c.text;
        EXPECT_EQ(host.app.prompts, c.prompt.empty() ? std::vector<std::wstring>{} : std::vector<std::wstring>{c.prompt})
            << c.what << " " << c.text;
    }
}

// A coping bar's piece typed with a leg after "+" (or the leg first) adds the missing leg: each
// side is read by the rule, where the leading digits once made "6000+abc" a leg of 0 and
// "6000x+180" a leg of 180. A bar of one 6000 piece without legs.
TEST(WallBarListNumbers, ACopingBarsPieceAndLegAreEachReadByTheRule) {
    WallHost host;
    const struct {
        const wchar_t* text;
        bool taken;
        std::int32_t startLeg, endLeg;
        std::wstring prompt;
    } cases[] = {
        {L"6000+180", true, 0, 180, L""},
        {L"150+6000", true, 150, 0, L""},
        {L"6000+abc", false, 0, 0, L"长度 “abc” 不是数，请输入 -2147483647～2147483647 之间的数"},
        {L"6000+180x", false, 0, 0, L"长度 “180x” 不是数，请输入 -2147483647～2147483647 之间的数"},
        {L"6000x+180", false, 0, 0, L"长度 “6000x” 不是数，请输入 -2147483647～2147483647 之间的数"},
        {L"6000+", false, 0, 0, L"长度 未填写，请输入 -2147483647～2147483647 之间的数"},
        {L"6000+2147483648", false, 0, 0, L"长度 2147483648 不在 -2147483647～2147483647 之间，请重新输入"},
        // 180.5 rounds half away from zero to 181; 6000.4 to the piece's 6000.
        {L"6000+180.5", true, 0, 181, L"长度 180.5 已取整为 181"},
        {L"150+6000.4", true, 150, 0, L"长度 6000.4 已取整为 6000"},
        {L"5000+180", false, 0, 0, L""}, // neither side is the piece: nothing to add
    };
    for (const auto& c : cases) {
        host.app.prompts.clear();
        CQiang_YDJin bar(41);
        bar.runs = {{QiangBarVertex(0, 0, 3000), QiangBarVertex(6000, 0, 3000)}};
        EXPECT_EQ(bar.ApplyListEdit(1 << 8, c.text), c.taken) << c.text;
        EXPECT_EQ(bar.startLeg, c.startLeg) << c.text;
        EXPECT_EQ(bar.endLeg, c.endLeg) << c.text;
        EXPECT_EQ(bar.runs[0][1].point.x, 6000) << c.text << ": the piece stays";
        EXPECT_EQ(host.app.prompts, c.prompt.empty() ? std::vector<std::wstring>{} : std::vector<std::wstring>{c.prompt})
            << c.text;
    }
}

} // namespace
} // namespace durvane
