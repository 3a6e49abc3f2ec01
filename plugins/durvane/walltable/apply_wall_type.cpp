#include "plugins/durvane/walltable/apply_wall_type.h"

#include <algorithm>
#include <vector>

#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/sections/section_table.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/db/database.h"

namespace durvane {

void ApplyWallTableRow(CQiangGouJian& wall, const WallTableRow& row) {
    wall.memberName = row.name;
    wall.thickness = row.thickness;
    const int count = std::clamp(row.rowCount, 0, CQiangGouJian::kMaxRows);
    wall.rowCount = count;
    for (int i = 0; i < count; ++i) wall.rows[static_cast<std::size_t>(i)] = row.rows[static_cast<std::size_t>(i)];
    wall.tieSpec = row.tieSpec;
}

void ApplyWallSection(CQiangGouJian& wall, const WallSectionRecord& section) {
    std::vector<SectionFloor> floors;
    FillSectionFloors(floors);
    const WallSectionLevel* level = section.LevelOfFloor(0, floors);
    if (level == nullptr) return;
    wall.memberName = section.name;
    wall.thickness = level->thickness;
    const int count = std::clamp(level->layers, 0, CQiangGouJian::kMaxRows);
    wall.rowCount = count;
    // The section names its bars by face, the wall numbers its rows across the thickness:
    // row 0 takes the right face, the last row the left face and the rows between the middle
    // bars; a single row takes the right face's.
    for (int i = 0; i < count; ++i) {
        const QiangLayerSpec& bars = i == 0 ? level->right : i == count - 1 ? level->left : level->middle;
        wall.rows[static_cast<std::size_t>(i)] = bars;
    }
    wall.tieSpec = level->ties;
    // A wall of a section bends its horizontal bars as the program decides (自动).
    wall.hookStyle = 1;
    wall.fromSection = 1;
    // The level's range relative to the floor: a level that begins or ends inside the floor
    // (the section's lowest and highest) cuts the wall there, one that spans it leaves 0.
    sys::Database* database = OpenDatabase();
    int height = 0, bottom = 0;
    if (database != nullptr) GetFloorInfo(database->CurrentFloorId(), nullptr, &height, &bottom);
    std::int32_t levelBottom = bottom;
    std::int32_t levelTop = bottom + height;
    section.LevelRange(static_cast<int>(level - section.levels.data()), floors, levelBottom, levelTop);
    wall.bottomOffset = levelBottom - bottom;
    wall.topOffset = levelTop - (bottom + height);
}

} // namespace durvane
