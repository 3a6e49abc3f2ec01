// Hands the added bars' calculation to the added bar objects, whose ComputeRebar changes
// nothing until then; the module does it when it loads, and so does every test program that
// calculates them through ComputeRebar.
#pragma once

namespace nostrel {

void RegisterAddedBarsCalculation();

} // namespace nostrel
