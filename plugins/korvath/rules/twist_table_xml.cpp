// The side-bar table in the beam settings file:
//   <腰筋表 启用="是|否" 单侧="是|否" 梁高="是|否">
//     <R>梁类型|梁宽/腹板高|≤500|...</R>            the header cells
//     <R>全部梁|≤200|G2C10|...|GC10@200</R> ...     type name, width condition, specs
#include "plugins/korvath/rules/twist_table.h"

#include "plugins/korvath/rules/table_cells.h"
#include "plugins/korvath/rules/table_rows_xml.h"
#include "plugins/korvath/rules/xml_fields.h"
#include "tolvek/sys/xml/xml_node.h"

namespace korvath {

namespace {

// An unknown type is written as 全部梁, so it reads back as kAllBeams.
const wchar_t* TypeName(int type)
{
    switch (type) {
    case TwistRow::kFrameBeams:
        return L"框架梁";
    case TwistRow::kNonFrameBeams:
        return L"非框架梁";
    default:
        return L"全部梁";
    }
}

// The type a row's first cell names; -1 when it names none.
int ParseTypeName(const std::wstring& text)
{
    if (text == L"框架梁") return TwistRow::kFrameBeams;
    if (text == L"非框架梁") return TwistRow::kNonFrameBeams;
    if (text == L"全部梁") return TwistRow::kAllBeams;
    return -1;
}

} // namespace

void Twist_Table::WriteXml(sys::XmlNode* parent) const
{
    sys::XmlNode* table = parent->AddChild(L"腰筋表");
    table->SetAttribute(L"启用", YesNoText(enabled));
    table->SetAttribute(L"单侧", YesNoText(SingleSide()));
    table->SetAttribute(L"梁高", YesNoText(UseBeamHeight()));
    // The callback supplies the first cell of each row, which ReadXml recognises through
    // ParseTypeName.
    WriteTableRows(table, header, rows, conditions, [](const TwistRow& row) { return TypeName(row.beamType); });
}

void Twist_Table::ReadXml(const sys::XmlNode& element)
{
    // Everything is cleared first, so an element without children leaves an empty table, in which
    // Lookup finds nothing.
    rows.clear();
    header.clear();
    conditions.clear();
    enabled = IsYes(AttributeText(element, L"启用", L"否", 8));
    // This assignment drops the old flags, so it has to come before the height bit is added.
    flags = IsYes(AttributeText(element, L"单侧", L"否", 8)) ? kSingleSide : 0;
    // A missing 梁高 counts as yes, unlike the two attributes above.
    if (IsYes(AttributeText(element, L"梁高", L"是", 8))) flags |= kBeamHeight;
    if (element.ChildCount() == 0) return;

    header = SplitCells(element.Child(0)->Text(), kHeaderScanLimit, true);
    // Lookup expects values from cell 2 on. A header "梁宽/腹板高|≤500" gains the type label in front,
    // which moves "≤500" from cell 1 to cell 2.
    if (!header.empty() && header[0] != L"梁类型") header.insert(header.begin(), L"梁类型");

    for (int i = 1; i < element.ChildCount(); ++i) {
        const std::vector<std::wstring> parts = SplitCells(element.Child(i)->Text(), kRowScanLimit, true);
        TwistRow row;
        std::wstring condition;
        std::size_t next = 0;
        if (!parts.empty()) {
            const int type = ParseTypeName(parts[0]);
            // "框架梁|≤200|G2C10" has its specs from cell 2. "≤200|G2C10" names no type, so the row
            // stays at kAllBeams, cell 0 is the condition and the specs start at cell 1.
            if (type >= 0) {
                row.beamType = type;
                if (parts.size() > 1) condition = parts[1];
                next = 2;
            } else {
                condition = parts[0];
                next = 1;
            }
        }
        for (std::size_t p = next; p < parts.size(); ++p) {
            SideBarSpec spec;
            // The spec is pushed whatever this call returns, so an unreadable cell does not shift
            // the later ones into the wrong column.
            FindSideBarSpec(parts[p], &spec);
            row.specs.push_back(spec);
        }
        // Added even when empty, to keep conditions and rows at the same index.
        conditions.push_back(condition);
        rows.push_back(row);
    }
}

} // namespace korvath
