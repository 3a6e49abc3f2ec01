// Hands the column's bar calculation to the columns, whose ComputeRebar changes nothing until
// then; the module does it when it loads, and so does every test program that calculates
// columns through ComputeRebar.
#pragma once

namespace pellimor {

void RegisterColumnCalculation();

} // namespace pellimor
