/*
 * Answers the wall calculation's questions about the project, a wall and the plan by asking the
 * open document, the wall or the database at each call. Answer variables start at a fallback, so a
 * missing document or wall still leaves a defined result. Joint codes and bend factors are
 * translated here, while stock length and count rounding are delegated to shared queries. Only the
 * drawing offset lives on between calls, in one static matrix.
 */
#include "plugins/durvane/rules/rule_queries.h"

#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/common/outline_tests.h"
#include "plugins/durvane/common/wall_property_keys.h"
#include "plugins/durvane/rules/wall_formulas.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/cad_entity_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/handled_object.h"
#include "tolvek/sys/plugin/project_bar_queries.h"

namespace durvane {

namespace {

constexpr int kQueryBendAdjustment = 14;
constexpr int kQueryJointKind = 16;
constexpr int kWallJointColumn = 2;


} // namespace

std::int32_t StockBarLength(sys::GradeDiameter spec) { return sys::ProjectStockLength(OpenDocument(), spec); }

std::int32_t CountRoundingThreshold() { return sys::ProjectCountRoundingThreshold(OpenDocument()); }

int QueryJointType(sys::GradeDiameter spec, bool fold) {
    std::int32_t code = 0;
    if (sys::Document* document = OpenDocument()) document->Query(kQueryJointKind, &code, spec, kWallJointColumn);
    // Codes must be translated before folding, since the numbers overlap: host code 3 is a butt
    // weld (1 here), while 3 here is a lap. Without a document the code stays 0, a lap.
    int kind = code;
    switch (code) {
    case 0: kind = kJointLap; break;
    case 1: kind = kJointSleeve; break;
    case 2: kind = kJointReverseSleeve; break;
    case 3: kind = kJointButtWeld; break;
    default: break;
    }
    if (fold) {
        if (kind == kJointButtWeld || kind == kJointSingleWeld || kind == kJointDoubleWeld) kind = kJointLap;
        else if (kind == kJointReverseSleeve) kind = kJointSleeve;
    }
    return kind;
}

std::int32_t BendAdjustment(int d, int angleDegrees) {
    float factor = 0.0f;
    if (sys::Document* document = OpenDocument()) document->Query(kQueryBendAdjustment, &factor, angleDegrees);
    return TruncatedLength(static_cast<double>(factor) * d);
}

int WallSeismicGrade(const sys::HandledObject* wall) {
    std::int32_t grade = 0;
    if (wall != nullptr) wall->GetProperty(kWallSeismicGrade, &grade);
    return grade;
}

int WallConcreteGrade(const sys::HandledObject* wall) {
    std::int32_t grade = 0;
    if (wall != nullptr) wall->GetProperty(kWallConcreteGrade, &grade);
    return grade;
}

bool MemberSegmentsCrossPolygon(const std::vector<const sys::HandledObject*>& members,
                                const std::vector<sys::Point2d>& polygon, const sys::Point2d& start,
                                const sys::Point2d& end) {
    const std::size_t n = polygon.size();
    for (const sys::HandledObject* member : members) {
        if (member == nullptr) continue;
        std::int32_t count = 0;
        if (!member->GetProperty(kWallSegmentCount, &count)) count = 0;
        for (std::int32_t j = 0; j < count; ++j) {
            sys::Point2d points[2];
            WallSegmentPointsQuery query;
            query.vertex = j;
            query.points = points;
            if (!member->GetProperty(kWallSegmentPoints, &query)) continue;
            const sys::Point2d a = points[0];
            const sys::Point2d b = points[1];
            auto near = [](const sys::Point2d& p, const sys::Point2d& q) { return p.Subtract(q).LengthSquared() < 1.0; };
            // Walls that meet the given segment at an end touch there by nature, so they are left
            // out; a squared length under 1.0 means closer than 1 mm.
            if (near(a, start) || near(a, end) || near(b, start) || near(b, end)) continue;
            // The modulo closes the outline: with 4 vertices, k = 3 pairs vertex 3 with vertex 0.
            // An empty polygon has no edges and gives false.
            for (std::size_t k = 0; k < n; ++k)
                if (SegmentsIntersect(a, b, polygon[k], polygon[(k + 1) % n])) return true;
        }
    }
    return false;
}

const sys::Matrix44* CurrentFloorDrawingOffset() {
    static sys::Matrix44 offset;
    // The reset comes first because the matrix is static: without it an early return would hand
    // back the offset of the floor asked for last.
    offset.SetIdentity();
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return &offset;
    const std::uint64_t floor = database->CurrentFloorId();
    if (floor == 0) return &offset;
    if (sys::CadEntityTable* drawing = database->GetCadEntityTable(floor)) drawing->Offset(&offset);
    return &offset;
}

} // namespace durvane
