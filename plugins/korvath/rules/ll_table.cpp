// The coupling-beam table in the beam settings file: <LL表 启用="是|否"> with one
// <R Name="LL1">notation</R> per beam. Until beam notation records exist the table keeps no
// rows: its rows are neither written nor read, and the flag travels alone.
#include "plugins/korvath/rules/ll_table.h"

#include "plugins/korvath/rules/xml_fields.h"
#include "tolvek/sys/xml/xml_node.h"

namespace korvath {

void LL_Table::WriteXml(sys::XmlNode* parent) const
{
    parent->AddChild(L"LL表")->SetAttribute(L"启用", YesNoText(enabled));
}

void LL_Table::ReadXml(const sys::XmlNode& element)
{
    enabled = IsYes(AttributeText(element, L"启用", L"否", 8));
}

} // namespace korvath
