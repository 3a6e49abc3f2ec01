// The stirrup table in the beam settings file:
//   <箍筋表 启用="是|否" 类型="梁类型/梁宽高|梁宽/梁高|梁类型/梁宽|梁类型/梁高|梁类型|未知">
//     <R>梁类型|梁宽/梁高|≤500|...</R>                          the header cells
//     <R>KL,LL,L|≤300|C8@100/200(2)|...</R> ...                 kinds, condition, specs
#include "plugins/korvath/rules/ring_table.h"

#include <algorithm>
#include <iterator>

#include "plugins/korvath/rules/table_cells.h"
#include "plugins/korvath/rules/table_rows_xml.h"
#include "plugins/korvath/rules/xml_fields.h"
#include "tolvek/sys/xml/xml_node.h"

namespace korvath {

namespace {

constexpr const wchar_t* kLayoutTexts[] = {L"梁类型/梁宽高", L"梁宽/梁高", L"梁类型/梁宽", L"梁类型/梁高", L"梁类型"};

const wchar_t* LayoutText(RingLayout layout)
{
    return layout < std::size(kLayoutTexts) ? kLayoutTexts[layout] : L"未知";
}

RingLayout ParseLayoutText(const std::wstring& text)
{
    for (std::size_t i = 0; i < std::size(kLayoutTexts); ++i) {
        if (text == kLayoutTexts[i]) return static_cast<RingLayout>(i);
    }
    return kRingUnknown;
}

std::wstring KindsText(const RingRow& row)
{
    std::wstring text;
    for (BeamKind kind : row.kinds) {
        wchar_t prefix[4] = {};
        const int n = FormatBeamKindPrefix(kind, prefix);
        if (!text.empty()) text += L',';
        text.append(prefix, static_cast<std::size_t>(n));
    }
    return text;
}

// Each kind that a part between commas names, once.
void ParseKinds(const std::wstring& text, RingRow* row)
{
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of(L",，", start);
        if (end == std::wstring::npos) end = text.size();
        const std::wstring part = text.substr(start, end - start);
        const BeamKind kind = ParseBeamKind(part.c_str(), static_cast<int>(part.size()));
        if (kind != kBeamKindNone && !row->HasKind(kind)) row->kinds.push_back(kind);
        start = end + 1;
    }
}

} // namespace

void Ring_Table::WriteXml(sys::XmlNode* parent) const
{
    sys::XmlNode* table = parent->AddChild(L"箍筋表");
    table->SetAttribute(L"启用", YesNoText(enabled));
    table->SetAttribute(L"类型", LayoutText(layout));
    WriteTableRows(table, header, rows, conditions, [](const RingRow& row) { return KindsText(row); });
}

void Ring_Table::ReadXml(const sys::XmlNode& element)
{
    rows.clear();
    header.clear();
    conditions.clear();
    enabled = IsYes(AttributeText(element, L"启用", L"", 8));
    layout = ParseLayoutText(AttributeText(element, L"类型", L"", 16));
    if (element.ChildCount() == 0) return;
    header = SplitCells(element.Child(0)->Text(), kHeaderScanLimit, true);

    // Every row is written as kinds, condition, then specs. Layout 2 keeps width conditions
    // that its lookup does not use; reading such a condition as a spec would shift every
    // stirrup one column. So the second field is the condition in every layout, unless (in
    // the layouts without a width condition) it holds stirrups, as a row made by hand may.
    const bool withCondition = layout == kRingKindWidthHeight || layout == kRingWidthHeight;
    for (int i = 1; i < element.ChildCount(); ++i) {
        RingRow row;
        std::wstring condition;
        const std::vector<std::wstring> fields = SplitCells(element.Child(i)->Text(), kRowScanLimit, false);
        for (std::size_t f = 0; f < fields.size(); ++f) {
            const std::wstring& field = fields[f];
            if (f == 0) {
                // Layout 1 rows have no kinds.
                if (layout != kRingWidthHeight) ParseKinds(field, &row);
                continue;
            }
            StirrupSpec spec;
            const bool found = FindStirrupSpec(field, &spec);
            // Without a bar of its own the normal zone keeps the dense zone's legs, as the
            // table's records are made (StirrupSpec::Set), so that a table reads back equal.
            if (found && spec.normal.DiameterMm() == 0 && spec.normalLegs == 0) spec.normalLegs = spec.legs;
            if (f == 1 && (withCondition || !found)) condition = field;
            else if (!field.empty()) row.specs.push_back(spec);
        }
        conditions.push_back(condition);
        rows.push_back(row);
    }
}

} // namespace korvath
