// LL_Table: the coupling-beam table (LL表): the full notation of a coupling beam by its name.
// Only floors keep one (FloorBeamSettings); the coupling-beam rule looks names up in it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "plugins/korvath/notation/beam_notation.h"

namespace sys {
class XmlNode;
}

namespace korvath {

struct LLRow {
    // Names are compared on their first 49 characters; longer names are cut when a row is
    // made, so that what is shown, stored and looked up is the same text.
    static constexpr std::size_t kNameCapacity = 49;

    // The notation's own name stays empty: the row name is the beam's name.
    notation::BeamNotation notation;
    std::wstring name;

    bool operator==(const LLRow&) const = default;

    // A row named `name` (cut to the capacity) holding a copy of `notation` without its own
    // name, with the kind that the row name gives.
    static LLRow Make(std::wstring_view name, const notation::BeamNotation& notation);
};

class LL_Table {
public:
    std::vector<LLRow> rows;
    bool enabled = false;

    bool operator==(const LL_Table&) const = default;

    // Rows LL1..LL3, disabled.
    void ResetDefaults();

    // Appends a coupling beam's notation under its own name, unless it is empty or a row of
    // that exact name is there already. The caller's notation loses its name.
    void AddNotation(notation::BeamNotation* notation);
    // Appends, in order, the rows of `other` whose names (exactly) no row here has.
    void AppendMissingRows(const LL_Table& other);
    // The notation of the first row whose name matches `name` (both cut to 49 characters,
    // letters compared as capitals) into `out`, named with the row's name in capitals and
    // with that name's kind; false, and `out` unchanged, when no row matches.
    bool FindByName(std::wstring_view name, notation::BeamNotation* out) const;

    // A row's notation as the file stores it: one line, coupling-beam bars included.
    static std::wstring StoredText(const notation::BeamNotation& notation);

    // Adds the element LL表 under `parent`.
    void WriteXml(sys::XmlNode* parent) const;
    // Replaces the table with what an LL表 element holds; a row whose text does not read as
    // a notation is dropped.
    void ReadXml(const sys::XmlNode& element);
};

} // namespace korvath
