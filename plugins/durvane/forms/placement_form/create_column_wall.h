// Column-walls made from the placement form's group "结构柱墙": a new member takes the outline,
// the texts the group's boxes show (name under the "+" numbering, material, specification),
// the kind, and a bottom set onto the foundation under its first vertex.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/geometry/poly_vertex.h"

namespace sys {
class BlockTable;
class Database;
class Transaction;
} // namespace sys

namespace durvane {

class CGGQiangGj;

// What the group shows when a member is made; the kept values where a box has no window.
struct ColumnWallGroupValues {
    std::wstring name;
    std::wstring material;
    std::wstring spec;
    int kind = 0;
};
ColumnWallGroupValues ReadColumnWallGroup();

// The bottom offset of a member whose first vertex is the point: onto the highest foundation
// top under it on the current floor, else on the floor below, relative to the current floor's
// bottom; 0 (随层) when there is none.
std::int32_t ColumnWallBottomOffset(sys::Database& database, const sys::Point2d& point);

// The member named from the name box's text, added to the transaction and appended to the
// floor; when the text ended in "+" the counter steps on and the name box shows the next name.
// The member's handle, 0 when the transaction took nothing.
std::uint64_t AppendColumnWall(CGGQiangGj& member, const std::wstring& nameText, sys::Transaction& transaction,
                               sys::BlockTable& floor);

// A member from the outline and the group's values, added to the transaction and appended to
// the current floor; the name box then shows the next number when the name ended in "+". The
// caller commits. The new member's handle; 0, nothing made, without a current floor or an
// outline.
std::uint64_t CreateColumnWall(const std::vector<sys::PolyVertex>& vertices, sys::Transaction& transaction,
                             sys::Database& database);

} // namespace durvane
