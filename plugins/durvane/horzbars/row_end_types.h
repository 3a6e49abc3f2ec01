// How each bar row of a wall segment piece ends: its end type at both ends from what the
// segment meets there, the hook length an end type gives, the hooks put on a bar and the way
// they point.
#pragma once

#include <cstdint>

#include "plugins/durvane/horzbars/wall_row_table.h"
#include "tolvek/sys/entity/grade_diameter.h"

namespace durvane {

class CQiang_SPGangJin;

enum RowEndType : std::int32_t {
    kRowEndNotSet = 0,
    kRowEndCut = 1,          // an opening or the boundary between two pieces
    kRowEndRunsOn = 2,       // straight on, or around a corner in the corner mode
    kRowEndFree = 3,         // 10 d
    kRowEndInnerHook = 4,    // 水平筋内侧弯钩
    kRowEndOuterCorner = 5,  // 水平筋外侧弯钩 with Lae
    kRowEndBottomStep = 8,   // extended by Lae instead
    kRowEndHiddenColumn = 9, // 暗柱弯钩
    kRowEndFrameColumn = 10, // 端柱弯钩
    kRowEndWingWall = 11,    // 翼墙弯钩
};

// The end types of rows 0 .. rowCount - 1 of segment i at both ends.
void AssignRowEndTypes(WallRowTable& rows, int startKind, int endKind, int segment,
                       const CQiangGouJian& wall);

// The hook an end type gives a bar of that spec, 0 for none; the outer-corner hook takes its
// Lae from the end's support (its seismic and concrete grades) or the project.
std::int32_t RowEndHookLength(int type, sys::GradeDiameter spec, const WallEndInfo& end);

// The bar's hooks of row r, empty where the row runs on or is cut, their angles left at 0.
void SetBarHookLengths(const WallRowTable& rows, int row, const WallEndPair& ends, CQiang_SPGangJin& bar);

// Points the bar's first start and end hooks: square to the bar into the wall for free ends,
// by the support's face at supports, turned back where a hook would leave the wall or cross
// the support; the hook style 对向 (7) turns the square hooks the other way. The piece runs from
// pieceStart to pieceEnd; wallFirst and wallLast are the wall's first and last path points.
void OrientBarHooks(const WallEndPair& ends, const sys::PolyVertex& pieceStart, const sys::Point2d& pieceEnd,
                    int row, int rowCount, int thickness, const sys::Point2d& wallFirst,
                    const sys::Point2d& wallLast, int mode, CQiang_SPGangJin& bar);

// The legs of the hook styles 2 to 6 (箍筋形, U型, 90°半套, 135°半套, 135°对抱) for row r of
// rowCount, with span e = thickness less both covers; U型 shortens the bar's path by the
// overlap it forms. Ends that are cut, run on or step keep no legs.
void ShapeHookStyleBar(const WallEndPair& ends, int mode, int span, int rowCount, int row, int startType,
                       int endType, const CQiangGouJian& wall, CQiang_SPGangJin& bar);

} // namespace durvane
