// A rebar-list edit redraws the bar it changed: the open document's editor drops the bar's
// cached drawing before the cell is read, so even a cell that takes no edit is drawn afresh.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/common/tests/null_editor.h"
#include "plugins/pellimor/column/cgu_jin_gang_jin.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/node/czao_xing_sp_jin.h"
#include "plugins/pellimor/renfang/cmen_kan_gu_jin.h"
#include "tolvek/sys/rebar/zr_rebar.h"

namespace pellimor {
namespace {

class DroppedDrawings final : public korvath::testing::NullEditor {
public:
    std::vector<const sys::Entity*> dropped;
    void DropCachedDrawing(sys::Entity* entity) override { dropped.push_back(entity); }
};

struct ListEditedBar {
    const char* name;
    std::function<std::unique_ptr<sys::ZrRebar>()> make;
};

const ListEditedBar kListEditedBars[] = {
    {"CZhuJin_GangJin", [] { return std::make_unique<CZhuJin_GangJin>(); }},
    {"CGuJin_GangJin", [] { return std::make_unique<CGuJin_GangJin>(); }},
    {"CZaoXing_SpJin", [] { return std::make_unique<CZaoXing_SpJin>(7); }},
    {"CMenKan_GuJin", [] { return std::make_unique<CMenKan_GuJin>(7); }},
};

TEST(ColumnModuleBarListEdit, DropsTheBarsCachedDrawingThroughTheOpenEditor) {
    testing::OpenProject project(L"");
    DroppedDrawings editor;
    project.document.editor = &editor;
    for (const ListEditedBar& c : kListEditedBars) {
        editor.dropped.clear();
        const std::unique_ptr<sys::ZrRebar> bar = c.make();
        // Column 0 is no cell any of them edits; the drop comes first all the same.
        bar->ApplyListEdit(0, L"1");
        ASSERT_EQ(editor.dropped.size(), 1u) << c.name;
        EXPECT_EQ(editor.dropped[0], bar.get()) << c.name;
    }
}

TEST(ColumnModuleBarListEdit, WithoutAnEditorTheEditGoesOn) {
    // The name cell (column 5) of a door stirrup takes the trimmed text, with no host at all
    // and with an open project whose document has no editor.
    CMenKan_GuJin alone(7);
    EXPECT_TRUE(alone.ApplyListEdit(0x500, L" 箍筋 "));
    EXPECT_EQ(alone.name, L"箍筋");
    testing::OpenProject project(L"");
    CMenKan_GuJin opened(7);
    EXPECT_TRUE(opened.ApplyListEdit(0x500, L" 拉筋 "));
    EXPECT_EQ(opened.name, L"拉筋");
}

} // namespace
} // namespace pellimor
