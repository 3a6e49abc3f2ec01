// Hands the footing's and the pile beam's bar calculations to the members, whose ComputeRebar
// changes nothing until then; the module does it when it loads, and so does every test
// program that calculates those members.
#pragma once

namespace korvath {

void RegisterFootingCalculations();

} // namespace korvath
