// The step prompts the drawing commands show: exact texts, the spoken-only first text of
// entry 0, the shared text of 13 and 1301, and nothing for numbers not in the table.
#include <gtest/gtest.h>

#include "plugins/korvath/commands/draw/tests/draw_host.h"
#include "plugins/korvath/common/command_hints.h"

namespace korvath {
namespace {

TEST(PromptTable, EntriesSendTheirExactTexts) {
    struct Case {
        int entry;
        std::vector<std::wstring> sent;
    } const cases[] = {
        {0, {L"?点取矩形的对角点", L"①点取矩形的对角点"}},
        {18, {L"①选择图纸上集中标注文字，或梁构件；【空格键】切换选择方式"}},
        {20, {L"①选择图纸上集中标注文字，或粱式承台基础构件；【空格键】切换选择方式"}},
        {22, {L"①连续左键拾取跨点；②右键结束一跨绘制"}},
        {23, {L""}},
        {25, {L"①指定跨起点和终点;②点取弧跨上一点"}},
        {13, {L"①选择需要添加吊箍的；【F1】切换为点放；"}},
        {1301, {L"①选择需要添加吊箍的；【F1】切换为点放；"}},
        {1300, {L"①修改宽度；②点选需要放置的位置；【空格键】切换插入点；【F1】切换模式；"}},
        {31, {L"①选择被引用梁构件和引用模式；②选择需要引用的梁构件"}},
        {32, {}},
        {-1, {}},
        {1299, {}},
    };
    for (const Case& c : cases) {
        drawtest::DrawHost host;
        ShowCommandHint(c.entry);
        EXPECT_EQ(host.app.shownPrompts, c.sent) << c.entry;
    }
}

} // namespace
} // namespace korvath
