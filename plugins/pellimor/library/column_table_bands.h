// The rows of a column table selected from an imported drawing: each column name with the
// texts to its right between the table rules just above and just below it.
#pragma once

#include <vector>

#include "tolvek/sys/cad/cad_entity.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace pellimor {

struct ColumnTableRow {
    const sys::CadText* name = nullptr;
    std::vector<const sys::CadText*> texts;  // in selection order
};

// Names are the texts holding "z" or "Z", taken right to left; each claims the remaining
// texts right of it and strictly inside its band, so a text joins at most one row.
// Positions are read through offset.
std::vector<ColumnTableRow> FindColumnTableRows(const std::vector<const sys::CadEntity*>& selection,
                                                const sys::Matrix44& offset);

} // namespace pellimor
