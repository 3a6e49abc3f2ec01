#include <vector>

#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace durvane {

void CQiangGouJian::TransformBy(const sys::Matrix44& matrix) {
    for (WallPathVertex& v : path) v.point = matrix.TransformPoint2d(v.point);
    const double determinant = matrix.m[0][0] * matrix.m[1][1] - matrix.m[0][1] * matrix.m[1][0];
    const std::size_t n = path.size();
    if (determinant <= 0.0 && n > 0) {
        // Reversed, the vertex that now starts a segment takes the bulge of that segment's old
        // start with its sign: the mirror flips the arc and the reversal flips it back.
        std::vector<WallPathVertex> reversed(path.rbegin(), path.rend());
        for (std::size_t i = 0; i + 1 < n; ++i) reversed[i].bulge = path[n - 2 - i].bulge;
        reversed[n - 1].bulge = path[n - 1].bulge;
        path = std::move(reversed);
    }
    RebuildSegments(true, true);
    sys::Database* database = OpenDatabase();
    sys::Transaction* transaction = database != nullptr ? database->BeginTransaction() : nullptr;
    if (transaction == nullptr) {
        ClearRebar(nullptr);
        return;
    }
    EraseRebar(transaction);
    transaction->Commit();
}

} // namespace durvane
