// The calculation batch (placeholder body until the batch lands in the next step).
#include "host/frame/calculation_batch.h"

void RunCalculationBatch() {}

void RunCalculationBatch(CalculationBatchHost&) {}

std::vector<CalculationModule> LoadedCalculationModules() { return {}; }
