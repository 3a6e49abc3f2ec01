// pellimor::MeasurementTable: the column measurement table (测量表, "*.mt") of one floor: per
// column its number, member name and, per continuing bar, the grade and diameter with a stub
// length (the modelled one on export, the measured one on import), and its element-tree form
// that the library writes as JSON-like text.
#pragma once

#include <string>
#include <vector>

#include "tolvek/sys/entity/grade_diameter.h"

namespace sys {
class XmlNode;
}

namespace pellimor {

struct MeasurementBar {
    sys::GradeDiameter spec;
    int value = 0; // mm: the modelled stub length on export, the measured one on import
};

struct MeasurementEntry {
    std::wstring number;
    std::wstring memberName;
    std::vector<MeasurementBar> bars;
};

class MeasurementTable {
public:
    enum class LoadResult { kRead, kNoFile, kSyntaxError };

    // A measured value moves a joint only when it is not 0 and lies 10 mm or more from the
    // modelled stub length.
    static constexpr double kMeasureTolerance = 10.0;

    std::wstring floorName;
    std::vector<MeasurementEntry> entries;

    // Orders the entries by their numbers with digit runs compared as numbers (1A, 2, 10).
    void SortByNumber();

    // The export's tree: root "Name", a "Pillars" element per entry and a "Rebars" element per
    // bar with "Diam", a bare "Measure" of 0 and a bare "Length" of the absolute value.
    void WriteTree(sys::XmlNode& root) const;
    // The import's reading of a tree: every child of the root is an entry and every child of
    // an entry a bar, whatever their names; a missing text reads as empty and a missing
    // measured value as 0.
    static MeasurementTable ReadTree(const sys::XmlNode& root);
    // The same reading of the table's text (XmlNode::ParseJson's form), each entry taken as
    // soon as it is parsed, so that a long table is never held as a tree; malformed text
    // throws as ParseJson does.
    static MeasurementTable ReadText(const wchar_t* text);

    // False when the file was not written whole.
    bool Save(const wchar_t* path) const;
    // Replaces this table only when the file reads; a missing or empty file or a text that does
    // not parse leaves it as it was. For a text that does not parse, `reason` (when given) gets
    // what was wrong (damaged_file.h).
    LoadResult Load(const wchar_t* path, const wchar_t** reason = nullptr);

    // The whole millimetres at the start of text ("1250.7" reads as 1250); 0 when none.
    static int LeadingInteger(const wchar_t* text);
    static bool MeasuredValueMovesBar(double modelled, int measured);
};

} // namespace pellimor
