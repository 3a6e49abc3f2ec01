// A rebar-list edit redraws the wall bar it changed: the editor drops the bar's cached drawing
// first, except for the opening bars, whose drawing is kept.
#include <memory>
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
#include "plugins/korvath/common/tests/null_editor.h"

namespace durvane {
namespace {

using testing::WallHost;

// The recorder notes which entities were dropped, in call order. The pointers are not owned and
// are only compared by address, so the bars must outlive the check.
class DropRecorder final : public korvath::testing::NullEditor {
public:
    std::vector<const sys::Entity*> dropped;
    void DropCachedDrawing(sys::Entity* entity) override { dropped.push_back(entity); }
};

TEST(WallBarListEdit, DropsTheCachedDrawingExceptForOpeningBars) {
    WallHost host;
    DropRecorder editor;
    host.document.editor = &editor;
    struct Case {
        std::unique_ptr<WallBar> bar;
        bool drops;
    };
    std::vector<Case> cases;
    cases.push_back({std::make_unique<CQiang_SPGangJin>(1, 200), true});
    cases.push_back({std::make_unique<CQiang_LiJin>(1, 200, 0, 0), true});
    cases.push_back({std::make_unique<CQiang_LaGou>(1, sys::RebarTieSpec()), true});
    cases.push_back({std::make_unique<CQiang_ZQJin>(1, 200), true});
    cases.push_back({std::make_unique<CQiang_YDJin>(1), true});
    cases.push_back({std::make_unique<CQiang_YDLGuJin>(1, 200), true});
    // The opening bar accepts the same edit but must leave the editor alone, so its expected
    // number of drops is 0.
    cases.push_back({std::make_unique<CDongK_GangJin>(1), false});
    for (const Case& c : cases) {
        // Emptying the list first makes the size below the number of drops from this one edit.
        editor.dropped.clear();
        // 0x500 is 5 << 8, the name cell. A name fits each of these classes, so one edit serves
        // the whole table.
        EXPECT_TRUE(c.bar->ApplyListEdit(0x500, L" N1 ")) << c.bar->ClassName();
        EXPECT_EQ(editor.dropped.size(), c.drops ? 1u : 0u) << c.bar->ClassName();
        // A failed EXPECT does not end the test, so the emptiness check keeps dropped[0] from
        // being read out of an empty list.
        if (c.drops && !editor.dropped.empty()) EXPECT_EQ(editor.dropped[0], c.bar.get());
    }
}

} // namespace
} // namespace durvane
