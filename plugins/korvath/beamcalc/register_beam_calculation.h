// Hands the beam's bar calculation to the beams, whose ComputeRebar changes nothing until
// then; the module does it when it loads, and so does every test program that calculates
// beams through ComputeRebar.
#pragma once

namespace korvath {

void RegisterBeamCalculation();

} // namespace korvath
