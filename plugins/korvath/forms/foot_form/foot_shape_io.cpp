/*
 * Holds one hook, which points back here and is replaced for each new record.
 */
#include "plugins/korvath/forms/foot_form/foot_shape_io.h"

namespace korvath {

FootShapeIO::FootShapeIO() : hook_(std::make_unique<FootShapeHook>(this, FootingParams())) {}

void FootShapeIO::SetParams(const FootingParams& params) { hook_ = std::make_unique<FootShapeHook>(this, params); }

} // namespace korvath
