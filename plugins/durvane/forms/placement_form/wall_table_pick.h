// A wall table drawn in the imported drawing, picked by a box and merged into the current
// building's wall table: a row of the same name and levels as one there raises one question
// for the whole merge (overwrite, keep both with "(重复)" added, or drop).
#pragma once

#include <cstdint>

#include "plugins/durvane/walltable/wall_table.h"

namespace durvane {

// The question's answer for the rest of one merge: IDYES, IDNO or IDCANCEL.
using MergeQuestion = int (*)();
// "同名的墙已存在，是否覆盖？" in a message box with Yes, No and Cancel.
int AskOverwriteSameWall();

void MergeIntoWallTable(const WallTableRows& rows, std::uint64_t buildingId, MergeQuestion ask = AskOverwriteSameWall);

// The command of "拾取墙表", and what runs after it: the tree listed again.
void PickWallTableCommand();
void AfterPickWallTable();

} // namespace durvane
