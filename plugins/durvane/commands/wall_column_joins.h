// Walls whose ends meet at the same column joined into one: the batch join that finishes wall
// recognition (ends pulled out of columns, walls inside one column dropped, collinear pieces
// of one name joined through the column), and the corner join of two picked walls ("墙转角"),
// where the two end lines cross at a new corner vertex.
#pragma once

#include <memory>
#include <vector>

namespace durvane {

class CQiangGouJian;

// Unstored walls owned by the caller; the walls dropped or absorbed are freed and removed.
void JoinWallsAtColumns(std::vector<std::unique_ptr<CQiangGouJian>>& walls);

// Walls owned elsewhere (the transaction's copies); an absorbed wall is not freed, its entry
// becomes null and the caller decides what becomes of it. The first of a joined pair survives.
void CornerJoinWalls(std::vector<CQiangGouJian*>& walls);

void CmdQiangZJiao(); // Qiang_ZJiao

} // namespace durvane
