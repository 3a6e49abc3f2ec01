// Ring_Table: the stirrup table (箍筋表): the stirrups of a beam by beam kind, width and
// height, in one of five layouts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/korvath/specs/beam_kind.h"
#include "plugins/korvath/specs/stirrup_spec.h"

namespace sys {
class XmlNode;
}

namespace korvath {

// How rows and columns of a stirrup table are chosen; the value is stored in settings files.
using RingLayout = std::uint8_t;

enum : RingLayout {
    kRingKindWidthHeight = 0, // rows by kind and width condition, columns by height
    kRingWidthHeight = 1,     // rows by width condition, columns by height
    kRingKindWidth = 2,       // rows by kind, columns by width
    kRingKindHeight = 3,      // rows by kind, columns by height
    kRingKind = 4,            // rows by kind, one spec a row
    kRingUnknown = 255,       // what an unknown stored layout reads as; used like kRingKindHeight
};

struct RingRow {
    // One spec per value column.
    std::vector<StirrupSpec> specs;
    // Each kind at most once.
    std::vector<BeamKind> kinds;

    bool HasKind(BeamKind kind) const;
    bool operator==(const RingRow&) const = default;
};

class Ring_Table {
public:
    std::vector<RingRow> rows;
    std::vector<std::wstring> header;
    // The width condition of each row (layouts 0 and 1 use them).
    std::vector<std::wstring> conditions;
    bool enabled = false;
    RingLayout layout = kRingKindWidthHeight;

    bool operator==(const Ring_Table&) const = default;

    void ResetDefaults(RingLayout newLayout);
    // Renames the leading header cells for the new layout; rows, specs and conditions stay.
    void SetLayout(RingLayout newLayout);

    void AddRow(const RingRow& row) { rows.push_back(row); }
    void AddHeaderCell(const std::wstring& text) { header.push_back(text); }
    void AddCondition(const std::wstring& text) { conditions.push_back(text); }

    // The stirrups of a beam; false, and `out` left alone, when the table has none for it.
    bool Lookup(BeamKind kind, int width, int height, StirrupSpec* out) const;

    // The header cell from `first` on whose condition `value` meets most tightly; -1 when
    // none is met.
    int BestConditionColumn(int value, std::size_t first) const;

    // Adds the element 箍筋表 under `parent`.
    void WriteXml(sys::XmlNode* parent) const;
    // Replaces the table with what a 箍筋表 element holds.
    void ReadXml(const sys::XmlNode& element);
};

} // namespace korvath
