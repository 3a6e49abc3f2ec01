// Stand-in until the quantity-list code lands.
#include "host/quantity/compute_mold_quantities.h"

namespace {
int runs = 0;
}

void ComputeMoldQuantities() { ++runs; }

int ComputeMoldQuantitiesRuns() { return runs; }
