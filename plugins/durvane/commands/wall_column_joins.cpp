/*
 * Joins walls that end at the same column, either in a batch of loose walls or for two picked
 * ones. Both joins make a record per wall, probe its ends against the outlines of the floor's
 * columns and note the column each end touches. Pairs that share a column are then merged: the
 * batch join runs collinear pieces straight through, the corner join sets one vertex where the end
 * lines cross. The surviving record takes over the absorbed wall's far column, so a chain can grow
 * piece by piece. A wall's segments are rebuilt once its path is final.
 */
#include "plugins/durvane/commands/wall_column_joins.h"

#include <algorithm>
#include <cmath>

#include "plugins/durvane/commands/wall_geometry_commands.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/common/member_queries.h"
#include "plugins/durvane/common/outline_tests.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/entity/handled_object.h"
#include "tolvek/sys/geometry/line2d.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/prompt/prompt_entity_result.h"

namespace durvane {

namespace {

// Property under which a column fills an OutlineList with its polygons.
constexpr int kOutlinesKey = 4;
const char* const kWallFilter[] = {"CQiangGouJian", nullptr};
// |cross| of two unit vectors below this: the directions count as parallel.
constexpr double kParallel = 0.1;
// How far beyond (and before) a wall end the column is looked for, and how far an end that
// reaches into a column is pulled back.
constexpr double kProbe = 2.0;
constexpr double kPullBack = 10.0;

using Path = std::vector<WallPathVertex>;

// A column as the joins see it: its first outline polygon, and its identity.
struct ColumnOutline {
    // Borrowed, and used as an identity after the outline is read: two ends meet when they hold
    // the same pointer.
    const sys::HandledObject* column = nullptr;
    Outline outline;
};

// A null column means that the end touches none. The records point at the caller's walls and must
// not outlive them.
struct WallEndRecord {
    CQiangGouJian* wall = nullptr;
    const sys::HandledObject* startColumn = nullptr;
    const sys::HandledObject* endColumn = nullptr;
    sys::Point2d s; // out of the wall at its start
    sys::Point2d e; // out of the wall at its end
};

std::vector<ColumnOutline> FloorColumns() {
    EntityList columns;
    CollectColumnOutlines(columns);
    std::vector<ColumnOutline> out;
    for (const sys::HandledObject* column : columns) {
        OutlineList answer;
        column->GetProperty(kOutlinesKey, &answer);
        // A column without an outline touches no wall end.
        if (answer.empty() || answer.front().empty()) continue;
        out.push_back({column, std::move(answer.front())});
    }
    return out;
}

bool InColumn(const ColumnOutline& column, const sys::Point2d& p) {
    return PointInOutline(column.outline, p) != 0;
}

// The directions come from the end vertices alone, arcs or not: the path (0, 0), (1000, 0) gives s
// = (-1, 0) and e = (1, 0). With fewer than two vertices both keep their defaults, and the probing
// and the joins pass over such walls.
WallEndRecord MakeRecord(CQiangGouJian* wall) {
    WallEndRecord record;
    record.wall = wall;
    const Path& path = wall->path;
    const std::size_t n = path.size();
    if (n >= 2) {
        record.s = path[0].point.Subtract(path[1].point).Normalized();
        record.e = path[n - 1].point.Subtract(path[n - 2].point).Normalized();
    }
    return record;
}

// The limit is a sine, about 5.7 degrees. Opposite directions count as parallel too, which the
// joins need, since the outward directions of two facing ends point against each other.
bool Parallel(const sys::Point2d& a, const sys::Point2d& b) {
    return std::fabs(a.x * b.y - a.y * b.x) < kParallel;
}

// Keeps parallel but offset pieces apart. From (1000, 0) to (1400, 100) the sine against the axis
// is about 0.24, too much; an offset of 20 over the same 400 gives 0.05 and passes.
bool InLine(const sys::Point2d& direction, const sys::Point2d& from, const sys::Point2d& to) {
    return Parallel(direction, from.Subtract(to).Normalized());
}

Path Reversed(Path path) {
    ReverseQiangVertices(path);
    return path;
}

Path WithoutFirst(const Path& path) {
    return path.empty() ? Path() : Path(path.begin() + 1, path.end());
}

Path WithoutLast(const Path& path) {
    return path.empty() ? Path() : Path(path.begin(), path.end() - 1);
}

// Builds a new list, so a caller may assign the result to the very path its arguments were read
// from.
Path Joined(Path head, const Path& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// The new vertex has bulge 0 and zero offsets. An end at (1050, 0) pointing along (1, 0) moves to
// (1040, 0): a fixed length, not a move to the column's face.
WallPathVertex PulledBack(const sys::Point2d& at, const sys::Point2d& outwards) {
    return WallPathVertex(sys::PolyVertex(at.Subtract(outwards.Multiply(kPullBack)), 0.0f), 0, 0);
}

// The collinear join of records i and c of the same name; true when one of the four cases held.
bool JoinCollinear(WallEndRecord& i, const WallEndRecord& c) {
    const Path& pi = i.wall->path;
    const Path& pc = c.wall->path;
    if (pi.size() < 2 || pc.size() < 2) return false;
    // The null test matters: two ends that touch no column would otherwise compare as equal. The
    // first of the four pairings that holds is used.
    if (Parallel(i.s, c.s) && i.startColumn != nullptr && i.startColumn == c.startColumn &&
        InLine(i.s, pi.front().point, pc.front().point)) {
        // Both vertices at the column are dropped, so the wall runs through it without a joint.
        // Here c is turned round and put in front: (1000, 0), (0, 0) with (1400, 0), (3000, 0)
        // gives (3000, 0), (0, 0).
        i.wall->path = Joined(WithoutLast(Reversed(pc)), WithoutFirst(pi));
        // i now starts where c ended. Direction and column must move along, or the next comparison
        // would test an end that is no longer there.
        i.s = c.e;
        i.startColumn = c.endColumn;
        return true;
    }
    if (Parallel(i.s, c.e) && i.startColumn != nullptr && i.startColumn == c.endColumn &&
        InLine(i.s, pi.front().point, pc.back().point)) {
        i.wall->path = Joined(WithoutLast(pc), WithoutFirst(pi));
        i.s = c.s;
        i.startColumn = c.startColumn;
        return true;
    }
    if (Parallel(i.e, c.s) && i.endColumn != nullptr && i.endColumn == c.startColumn &&
        InLine(i.e, pi.back().point, pc.front().point)) {
        i.wall->path = Joined(WithoutLast(pi), WithoutFirst(pc));
        i.e = c.e;
        i.endColumn = c.endColumn;
        return true;
    }
    if (Parallel(i.e, c.e) && i.endColumn != nullptr && i.endColumn == c.endColumn &&
        InLine(i.e, pi.back().point, pc.back().point)) {
        // c runs towards the column just as i does, so it is turned round and put behind i: (0,
        // 0), (1000, 0) with (2400, 0), (1400, 0) gives (0, 0), (2400, 0).
        i.wall->path = Joined(WithoutLast(pi), Reversed(WithoutLast(pc)));
        i.e = c.s;
        i.endColumn = c.startColumn;
        return true;
    }
    return false;
}

// Works on the endless lines through the points, so x may lie beyond both walls. Any result but 1
// counts as no crossing.
bool Cross(const sys::Point2d& a0, const sys::Point2d& a1, const sys::Point2d& b0, const sys::Point2d& b1,
           sys::Point2d& x) {
    return sys::Line2d::Through(a0, a1).Intersect(sys::Line2d::Through(b0, b1), x) == 1;
}

// Keeps two free ends, both null, from passing as one column.
bool Same(const sys::HandledObject* a, const sys::HandledObject* b) {
    return a != nullptr && a == b;
}

// The corner join of records i and c; true when they were joined. The first case whose
// column condition holds decides, whether or not its lines cross.
bool JoinCorner(WallEndRecord& i, const WallEndRecord& c) {
    const Path& pi = i.wall->path;
    const Path& pc = c.wall->path;
    const std::size_t ni = pi.size(), nc = pc.size();
    if (ni < 2 || nc < 2) return false;
    sys::Point2d x;
    if (Same(i.startColumn, c.startColumn)) {
        if (!Cross(pi[0].point, pi[1].point, pc[0].point, pc[1].point, x)) return false;
        // c is reversed so that its start comes last, where it is moved to the crossing. i follows
        // without its own start, so the corner appears once.
        Path head = Reversed(pc);
        head.back().point = x;
        i.wall->path = Joined(std::move(head), WithoutFirst(pi));
        // Only the column is carried over: this join reads its end lines from the paths, not from
        // s and e.
        i.startColumn = c.endColumn;
        return true;
    }
    if (Same(i.startColumn, c.endColumn)) {
        if (!Cross(pi[0].point, pi[1].point, pc[nc - 2].point, pc[nc - 1].point, x)) return false;
        Path head = pc;
        head.back().point = x;
        i.wall->path = Joined(std::move(head), WithoutFirst(pi));
        i.startColumn = c.startColumn;
        return true;
    }
    if (Same(i.endColumn, c.startColumn)) {
        if (!Cross(pi[ni - 2].point, pi[ni - 1].point, pc[0].point, pc[1].point, x)) return false;
        Path head = pi;
        head.back().point = x;
        i.wall->path = Joined(std::move(head), WithoutFirst(pc));
        i.endColumn = c.endColumn;
        return true;
    }
    if (Same(i.endColumn, c.endColumn)) {
        if (!Cross(pi[ni - 2].point, pi[ni - 1].point, pc[nc - 2].point, pc[nc - 1].point, x)) return false;
        // Two ends meet, so here the corner is the first vertex of the reversed c, and i gives up
        // its last one.
        Path tail = Reversed(pc);
        tail.front().point = x;
        i.wall->path = Joined(WithoutLast(pi), tail);
        i.endColumn = c.startColumn;
        return true;
    }
    return false;
}

} // namespace

// Entries must not be null, as each wall is read without a check.
void JoinWallsAtColumns(std::vector<std::unique_ptr<CQiangGouJian>>& walls) {
    std::vector<WallEndRecord> records;
    records.reserve(walls.size());
    for (const auto& wall : walls) records.push_back(MakeRecord(wall.get()));

    // Columns are tried one after another, so an end within reach of two keeps the later one, and
    // an end already pulled back is probed at its new place.
    for (const ColumnOutline& column : FloorColumns()) {
        for (WallEndRecord& record : records) {
            Path& path = record.wall->path;
            const std::size_t n = path.size();
            if (n < 2) continue;
            const sys::Point2d start = path[0].point;
            // Finds a column that the end touches or stops just short of: an end at 999 probes
            // 1001.
            if (InColumn(column, start.Add(record.s.Multiply(kProbe)))) record.startColumn = column.column;
            // Inside only when the wall reaches further into the column than the probe is long. An
            // end on the face is thus attached above but left where it is.
            if (InColumn(column, start.Subtract(record.s.Multiply(kProbe)))) {
                record.startColumn = column.column;
                path[0] = PulledBack(start, record.s);
            }
            const sys::Point2d end = path[n - 1].point;
            if (InColumn(column, end.Add(record.e.Multiply(kProbe)))) record.endColumn = column.column;
            if (InColumn(column, end.Subtract(record.e.Multiply(kProbe)))) {
                record.endColumn = column.column;
                path[n - 1] = PulledBack(end, record.e);
            }
        }
    }

    // Records and walls stay index for index through the drops and joins.
    for (std::size_t k = 0; k < records.size();) {
        // Without the null test a wall free at both ends would be dropped as well. After a drop k
        // stays, because the next wall has moved into its place.
        if (records[k].startColumn != nullptr && records[k].startColumn == records[k].endColumn) {
            records.erase(records.begin() + static_cast<long>(k));
            walls.erase(walls.begin() + static_cast<long>(k));
        } else {
            ++k;
        }
    }

    for (std::size_t i = 0; i < records.size(); ++i) {
        for (std::size_t c = i + 1; c < records.size();) {
            // The names are compared first, because a successful JoinCollinear has already changed
            // i's wall.
            if (records[i].wall->memberName != records[c].wall->memberName || !JoinCollinear(records[i], records[c])) {
                ++c;
                continue;
            }
            // c's vertices are in i's path by now, so its wall can be freed with its entry.
            records.erase(records.begin() + static_cast<long>(c));
            walls.erase(walls.begin() + static_cast<long>(c));
            // The longer wall has a new end, which may meet a piece refused before, so the later
            // ones are all tried again. Each join removes an entry, so the loop ends.
            c = i + 1;
        }
        records[i].wall->RebuildSegments(true, true);
    }
}

void CornerJoinWalls(std::vector<CQiangGouJian*>& walls) {
    std::vector<WallEndRecord> records;
    records.reserve(walls.size());
    // A null entry gets an empty record, which keeps both lists index for index and is skipped
    // below.
    for (CQiangGouJian* wall : walls) records.push_back(wall != nullptr ? MakeRecord(wall) : WallEndRecord());

    for (const ColumnOutline& column : FloorColumns()) {
        for (WallEndRecord& record : records) {
            if (record.wall == nullptr || record.wall->path.size() < 2) continue;
            const Path& path = record.wall->path;
            const sys::Point2d start = path.front().point, end = path.back().point;
            // Either probe attaches the end. Nothing is pulled back here, as the crossing sets the
            // new vertex.
            if (InColumn(column, start.Add(record.s.Multiply(kProbe))) ||
                InColumn(column, start.Subtract(record.s.Multiply(kProbe))))
                record.startColumn = column.column;
            if (InColumn(column, end.Add(record.e.Multiply(kProbe))) ||
                InColumn(column, end.Subtract(record.e.Multiply(kProbe))))
                record.endColumn = column.column;
        }
    }

    for (std::size_t i = 0; i < records.size(); ++i) {
        CQiangGouJian* first = records[i].wall;
        if (first == nullptr) continue;
        for (std::size_t c = i + 1; c < records.size();) {
            CQiangGouJian* second = records[c].wall;
            // The same wall listed twice never joins itself: its own start (or end) case decides
            // first, on two identical, so parallel, lines.
            if (second == nullptr || first->memberName != second->memberName ||
                first->bottomOffset != second->bottomOffset || first->topOffset != second->topOffset ||
                !JoinCorner(records[i], records[c])) {
                ++c;
                continue;
            }
            // Blanked and not removed, so that the caller can still tell by position which wall
            // was absorbed.
            records[c] = WallEndRecord();
            walls[c] = nullptr;
            c = i + 1;
        }
        first->RebuildSegments(true, false);
    }
}

void CmdQiangZJiao() {
    sys::Database* database = OpenDatabase();
    sys::Editor* editor = sys::OpenEditor();
    if (database == nullptr || editor == nullptr) return;
    sys::PromptEntityResult pick1;
    editor->GetEntity(pick1, L"选择需要转角的墙1", kWallFilter);
    if (pick1.Status() != 1) return;
    sys::PromptEntityResult pick2;
    editor->GetEntity(pick2, L"选择需要转角的墙2", kWallFilter);
    if (pick2.Status() != 1) return;
    sys::Transaction* transaction = database->BeginTransaction();
    if (transaction == nullptr) return;
    auto* first = dynamic_cast<CQiangGouJian*>(transaction->GetObject(pick1.EntityId(), true));
    auto* second = dynamic_cast<CQiangGouJian*>(transaction->GetObject(pick2.EntityId(), true));
    // A refused pair still closes the transaction with a commit, with both paths as they were.
    if (first == nullptr || second == nullptr || first->IsLocked() || second->IsLocked()) {
        transaction->Commit();
        return;
    }
    std::vector<CQiangGouJian*> walls = {first, second};
    CornerJoinWalls(walls);
    if (walls[0] == nullptr) first->SetErased();
    // The absorbed wall's vertices now live in first; left in the database, it would lie over the
    // joined wall.
    if (walls[1] == nullptr) second->SetErased();
    transaction->Commit();
}

} // namespace durvane
