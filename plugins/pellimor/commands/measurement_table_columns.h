// The measurement table (测量表) against the model: the export's table of the picked columns,
// the import's match of a read table with the unlocked columns of the current floor (with the
// warnings the user is asked about), and the import's moving of every joint whose measured stub
// length differs from the model, together with the bar below that meets it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/pellimor/commands/measurement_table.h"

namespace pellimor {

class CZhuGouJian;

// The picked columns' table in number order (digit runs as numbers), floor name left empty:
// per column its continuing bars in the order of the section's bar dots with their modelled
// stub lengths; bars on no dot are left out. False, with the member name of the first column
// that has no number, when one has none; then the table is left empty.
bool BuildMeasurementTable(const std::vector<std::uint64_t>& ids, MeasurementTable* table,
                           std::wstring* unnumbered);

struct MeasuredColumn {
    const CZhuGouJian* column = nullptr;
    const MeasurementEntry* entry = nullptr; // into the table matched
};

struct MeasurementMatch {
    std::vector<MeasuredColumn> columns; // in floor order, those whose bars answer their entry
    std::wstring warnings;               // each ending in "；\n"; empty when all is well
};

// Every unlocked column of the current floor takes the first entry with its number and member
// name; one whose continuing bars differ in count or, in dot order, in grade or diameter is
// dropped with a warning, as is a table of another floor's name.
MeasurementMatch MatchMeasurementTable(const MeasurementTable& table);

// The matched columns' joints move to their measured stub lengths (a value of 0, or one
// within 10 mm of the model, moves nothing), the bar below or the column's own dowel at the
// crank point follows; the unlocked columns below that meet them and then the matched ones
// are rebuilt, in one transaction each. Answers the count of moved bars.
int ApplyMeasurements(const std::vector<MeasuredColumn>& columns);

} // namespace pellimor
