/*
 * Turns a hint code into its text by table lookup and sends that to the host's prompt line; a code
 * without a text gives null and nothing is sent.
 */
#include "plugins/korvath/common/command_hints.h"

#include "tolvek/sys/plugin/show_host_prompt.h"

namespace korvath {

namespace {

// Codes 1 to 31 by index; code 0 and the hanger codes 1300 and 1301 stand apart.
constexpr const wchar_t* kHints[] = {
    L"①点取矩形的对角点",
    L"依次点取需要的多边形点",
    L"选择封闭的多段线或者连续线段",
    L"框选需要布置构件的基础筏板",
    L"框选需要合并的基础构件[基础筏板/基坑]",
    L"框选需要拆分基础模型",
    L"①指定钢筋起点和终点；②指定范围起点和终点",
    L"【空格键】切换插入点；【F1】切换旋转模式；",
    L"①绘制钢筋长度；②指定布筋距离",
    L"①绘制钢筋长度",
    L"①选择需要连接第一个跨；②选择需要连接第二个跨",
    L"①选择需要打断的梁构件；②指定打断起点->终点",
    L"①修改宽度和吊筋规格；②点选需要放置的位置；【空格键】切换插入点；【F1】切换模式；",
    L"①选择需要添加吊箍的；【F1】切换为点放；",
    L"①选择需要清空钢筋的梁图形",
    L"①选择需要更改原位标注的梁；②选择标注文字和原位标注位置",
    L"①选择需要对齐的线；②选择需要对齐梁边线",
    L"①选择参照梁构件和匹配模式；②选择需要更改的梁构件",
    L"①选择图纸上集中标注文字，或梁构件；【空格键】切换选择方式",
    L"【空格键】切换插入点",
    L"①选择图纸上集中标注文字，或粱式承台基础构件；【空格键】切换选择方式",
    L"①输入标高或输入【T】获取标高；②指定标高位置点",
    L"①连续左键拾取跨点；②右键结束一跨绘制",
    L"",
    L"①选择要编号的梁",
    L"①指定跨起点和终点;②点取弧跨上一点",
    L"①选择要转换的梁跨",
    L"①选择基础筏板；②选择修改筏板边。【空格键】切换[边坡/变截面]",
    L"①选择基坑；②选择修改基坑边",
    L"①框选梁构件；②右键确认导出",
    L"①选择梁构件；②指定增加跨点",
    L"①选择被引用梁构件和引用模式；②选择需要引用的梁构件",
};

// The position in the table is the code, so an inserted or dropped entry would shift all later
// hints. This catches a changed count, but not two entries swapped.
static_assert(sizeof kHints / sizeof kHints[0] == 32);

constexpr const wchar_t* kFirstOfCode0 = L"?点取矩形的对角点";
constexpr const wchar_t* kHangerStirrupWidth = L"①修改宽度；②点选需要放置的位置；【空格键】切换插入点；【F1】切换模式；";

} // namespace

const wchar_t* CommandHintText(int code)
{
    // Both hanger codes lie beyond the table and must be handled before the range check. 1301
    // shares the text of code 13.
    if (code == 1300) return kHangerStirrupWidth;
    if (code == 1301) return kHints[13];
    if (code < 0 || code >= static_cast<int>(sizeof kHints / sizeof kHints[0])) return nullptr;
    return kHints[code];
}

void ShowCommandHint(int code)
{
    const wchar_t* text = CommandHintText(code);
    if (text == nullptr) return;
    // Sent first, so the table's text for code 0 follows it.
    if (code == 0) sys::ShowHostPrompt(kFirstOfCode0);
    sys::ShowHostPrompt(text);
}

} // namespace korvath
