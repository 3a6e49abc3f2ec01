// Stand-in until the quantity-list code lands: the formwork calculation over the members
// chosen for calculation.
#pragma once

void ComputeMoldQuantities();
// How many times the calculation ran (the stand-in computes nothing).
int ComputeMoldQuantitiesRuns();
