// The coupling-beam table in the beam settings file:
//   <LL表 启用="是|否">
//     <R Name="LL1">200x1000\r C8@100(2)\r 3C16;3C16\r ...</R> ...   one notation per beam
// The notation is stored as one text whose parts end in a carriage return and a blank; the
// reader parses it as typed notation, so any separators would do.
#include "plugins/korvath/rules/ll_table.h"

#include "plugins/korvath/rules/xml_fields.h"
#include "tolvek/sys/xml/xml_node.h"

namespace korvath {

void LL_Table::WriteXml(sys::XmlNode* parent) const
{
    sys::XmlNode* table = parent->AddChild(L"LL表");
    table->SetAttribute(L"启用", YesNoText(enabled));
    for (const LLRow& row : rows) {
        sys::XmlNode* element = table->AddChild(L"R");
        SetAttributeText(element, L"Name", row.name);
        element->SetText(StoredText(row.notation).c_str());
    }
}

void LL_Table::ReadXml(const sys::XmlNode& element)
{
    enabled = IsYes(AttributeText(element, L"启用", L"否", 8));
    rows.clear();
    for (int i = 0; i < element.ChildCount(); ++i) {
        const sys::XmlNode& child = *element.Child(i);
        notation::BeamNotation parsed;
        // The parser reads a bounded prefix of the text, however long the element is.
        if (!notation::ParseBeamNotation(child.Text(), &parsed)) continue;
        // A text with nothing but a name or an elevation would be stored as a row that the
        // next reading drops; it is dropped now, so that a file reads the same every time.
        if (parsed.IsEmpty()) continue;
        // An elevation of 0 is written as "0", which reads back as no elevation; the row
        // holds from the start what the file can keep.
        if (parsed.TopElevation == 0) parsed.TopElevation = notation::BeamNotation::kNoElevation;
        rows.push_back(LLRow::Make(AttributeText(child, L"Name", L"", LLRow::kNameCapacity), parsed));
    }
}

} // namespace korvath
