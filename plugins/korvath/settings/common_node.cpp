#include "plugins/korvath/settings/common_node.h"

#include <utility>

namespace korvath {

namespace {

struct Label {
    int id;
    const wchar_t* text;
};

constexpr Label kLabels[] = {
    {3, L"搭接"}, {5, L"甩筋长度"}, {7, L"甩筋长度"}, {6, L"腰筋"}, {10, L"拉钩直径"}, {11, L"内箍"},
    {12, L"顶层LL箍筋间距"}, {13, L"计算模式"}, {14, L"加宽长度"}, {15, L"宽度取整模数"}, {16, L"梁口吊筋"},
    {17, L"梁口吊箍"}, {17000, L"梁口吊箍"}, {18, L"吊筋规格"}, {19, L"加箍数量"}, {19000, L"加箍数量"},
    {20, L"垫铁"}, {24, L"计算搭接加箍"}, {25, L"基础梁箍口5D"}, {27, L"次梁规则"}, {28, L"内箍改用拉钩"},
    {29, L"箍筋加密区"}, {30, L"悬挑梁端部构造"}, {33, L"保护层"}, {72, L"保护层"}, {34, L"附加吊筋"},
    {35, L"KL LL L端部构造"}, {36, L"KZL端部构造"}, {37, L"WKL端部构造"}, {39, L"各排伸入"},
    {40, L"JL端部构造"}, {41, L"原材表"}, {43, L"搭接长度"}, {44, L"起步距"}, {50, L"起步距"},
    {54, L"起步距"}, {77, L"起步距"}, {84002, L"起步距"}, {45, L"忽略柱脚长度"}, {46, L"删除长度"},
    {47, L"搭接"}, {48, L"盖筋"}, {49, L"面筋"}, {70001, L"面筋"}, {51, L"阴角弯钩"}, {52, L"端部弯钩"},
    {56, L"端部弯钩"}, {53, L"底筋"}, {70002, L"底筋"}, {55, L"锚固"}, {740003, L"锚固"}, {57, L"板中弯钩"},
    {58, L"支座弯钩"}, {59, L"颜色"}, {63, L"颜色"}, {64, L"颜色"}, {65, L"颜色"}, {67001, L"颜色"},
    {68001, L"颜色"}, {69001, L"颜色"}, {88001, L"颜色"}, {60, L"透明度"}, {67003, L"透明度"},
    {68003, L"透明度"}, {69003, L"透明度"}, {88003, L"透明度"}, {61, L"梁为支座不加密"},
    {62, L"筏板钢筋颜色"}, {66, L"钢筋通断"}, {67, L"基础筏板"}, {68, L"独立基础"}, {69, L"承台基础"},
    {70, L"接头分区"}, {71, L"腰筋规则"}, {73, L"筏板钢筋字高"}, {74, L"折梁断开"}, {75, L"加腋筋"},
    {76, L"端支座扣减"}, {78, L"边部标注"}, {79, L"中部标注"}, {80, L"型钢柱"}, {81, L"直锚附加长度"},
    {82, L"布置"}, {83, L"端部接头反丝"}, {82001, L"端部接头反丝"}, {84, L"条形基础"},
    {85, L"基础弯钩长度"}, {86, L"箍口5D"}, {87, L"变截面锚固"}, {88, L"下柱墩"}, {62007, L"下柱墩"},
    {89, L"端部缩进"}, {90, L"折筋拉直角度"}, {91, L"自动引用"}, {59001, L"默认"}, {59002, L"计算完成"},
    {59003, L"错误"}, {59004, L"排布图打印"}, {59005, L"引用"}, {62002, L"面加筋"}, {62004, L"底加筋"},
    {62006, L"集水坑"}, {66001, L"非L梁底筋"}, {66002, L"L梁底筋"}, {66003, L"腰筋"},
    {67002, L"线条填充"}, {68002, L"线条填充"}, {69002, L"线条填充"}, {88002, L"线条填充"},
    {82002, L"面筋连通"}, {84001, L"端部保护层"}, {85001, L"最小弯钩"}, {85002, L"垂直面弯钩"},
    {88004, L"计算模式"}, {200001, L"规格"}, {200002, L"规则"}, {300001, L"搭接长度"},
    {300002, L"架立筋搭接"}, {300003, L"通长筋搭接"}, {620011, L"面筋X向"}, {620012, L"面筋Y向"},
    {620031, L"底筋X向"}, {620032, L"底筋Y向"}, {620051, L"中筋X向"}, {620052, L"中筋Y向"},
    {730001, L"规格编号"}, {730002, L"接头"}, {730003, L"长度"}, {730004, L"端部"}, {740001, L"伸到对面"},
    {740002, L"角度"}, {740004, L"弯钩最小值"}, {50000001, L"长度1"}, {70000001, L"长度1"},
    {50000002, L"长度2"}, {70000002, L"长度2"},
};

// Rows whose entries the page's own editor handles: any text is taken without change.
bool TakesAnyEntry(int id)
{
    return (id >= 33 && id <= 37) || id == 39 || id == 40 || id == 44;
}

} // namespace

const wchar_t* CommonNode::LabelOf(int id)
{
    for (const Label& label : kLabels)
        if (label.id == id)
            return label.text;
    return L"";
}

bool CommonNode::IsClickEditId(int id)
{
    switch (id) {
    case 6: case 27: case 33: case 34: case 35: case 36: case 37: case 39: case 40: case 44:
    case 71: case 72: case 75: case 80: case 82002:
        return true;
    default:
        return false;
    }
}

CommonNode::CommonNode(int id) : id_(id)
{
    if (IsClickEditId(id))
        flags_ |= kClickEdit;
}

CommonNode::~CommonNode() = default;

int CommonNode::GetName(wchar_t* buffer)
{
    return PutText(buffer, LabelOf(id_));
}

int CommonNode::GetValue(wchar_t* buffer)
{
    if (IsClickEditId(id_))
        return PutText(buffer, L"点击编辑");
    return FormatValue(buffer);
}

bool CommonNode::SetValue(const wchar_t* text)
{
    if (TakesAnyEntry(id_))
        return true;
    return ParseValue(text ? text : L"");
}

int CommonNode::GetEditFlags()
{
    return flags_ & kEditMask;
}

std::vector<std::wstring> CommonNode::ListTexts()
{
    std::vector<std::wstring> texts;
    if (TakesAnyEntry(id_) || id_ == 72)
        return texts;
    wchar_t empty[ui::PropertyGrid::kTextCapacity] = {};
    if (GetEmptyText(empty) > 0)
        texts.emplace_back(empty);
    texts.insert(texts.end(), choices_.begin(), choices_.end());
    return texts;
}

void CommonNode::FillList(ui::ListBox* list)
{
    if (!list)
        return;
    for (const std::wstring& text : ListTexts())
        list->AddLines(text.c_str());
}

int CommonNode::GetDisplayText(wchar_t* buffer)
{
    return GetValue(buffer);
}

int CommonNode::FormatValue(wchar_t* buffer)
{
    return PutText(buffer, L"");
}

void CommonNode::StoreTo(void*, int) {}

bool CommonNode::ParseValue(const wchar_t*)
{
    return false;
}

int CommonNode::GetEmptyText(wchar_t* buffer)
{
    return PutText(buffer, L"");
}

int CommonNode::GetCodeText(int, wchar_t* buffer)
{
    return PutText(buffer, L"");
}

bool IsClickEditRow(const CommonNode& row)
{
    return (row.flags() & CommonNode::kClickEdit) != 0;
}

} // namespace korvath
