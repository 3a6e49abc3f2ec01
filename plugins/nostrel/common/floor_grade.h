// The concrete grade a floor of the open project gives a member family (family 1: foundations).
#pragma once

#include <cstdint>

namespace nostrel {

constexpr int kFoundationFamily = 1;

// 0 when no project is open or floorId names no floor.
int FloorConcreteGrade(std::uint64_t floorId, int family);

} // namespace nostrel
