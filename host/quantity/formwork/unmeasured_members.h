// The members of a floor that the formwork report holds no formulas for although they have
// formwork: drawn after the last "计算模板", or left out of the box it was given.
#pragma once

#include <cstdint>
#include <vector>

#include "host/quantity/formwork/floor_mold_data.h"

namespace sys {
class InBlockTable;
class InDatabase;
} // namespace sys

// In the floor's list order: live members not excluded from calculation, neither calculated
// nor holding formulas, that draw at least one formwork face.
std::vector<std::uint64_t> UnmeasuredMembers(sys::InDatabase& database, const sys::InBlockTable& floor,
                                             const FloorMoldData& data);
