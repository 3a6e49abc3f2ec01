// The raw-material table in the beam settings file:
//   <原材表 启用="是|否">
//     <行 规格="默认|C16" 上部筋="套筒" 腰筋="搭接" 下部筋="套筒" 断料模数="12000,9000"/> ...
// Every attribute holds the row's column text as the table's grid shows it.
#include "plugins/korvath/rules/yc_table.h"

#include "plugins/korvath/rules/xml_fields.h"
#include "tolvek/sys/xml/xml_node.h"

namespace korvath {

namespace {

constexpr const wchar_t* kColumns[5] = {L"规格", L"上部筋", L"腰筋", L"下部筋", L"断料模数"};

} // namespace

void YC_Table::WriteXml(sys::XmlNode* parent) const
{
    sys::XmlNode* table = parent->AddChild(L"原材表");
    table->SetAttribute(L"启用", YesNoText(enabled));
    for (const YCRow& row : rows) {
        sys::XmlNode* element = table->AddChild(L"行");
        for (int c = 0; c < 5; ++c) SetAttributeText(element, kColumns[c], row.FormatCell(c));
    }
}

void YC_Table::ReadXml(const sys::XmlNode& element, int version)
{
    enabled = IsYes(AttributeText(element, L"启用", L"是", 8));
    rows.clear();
    if (version == 1) {
        YCRow first;
        first.sideJoint = kJointLap;
        rows.push_back(first);
    }
    for (int i = 0; i < element.ChildCount(); ++i) {
        const sys::XmlNode& child = *element.Child(i);
        YCRow row;
        row.topJoint = row.sideJoint = row.bottomJoint = kJointSleeve;
        for (int c = 0; c < 5; ++c) row.ParseCell(c, AttributeText(child, kColumns[c], L"0", 1000));
        rows.push_back(row);
    }
}

} // namespace korvath
