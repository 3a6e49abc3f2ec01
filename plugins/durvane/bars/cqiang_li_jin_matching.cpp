// The vertical bar drawn in the model views, and the comparisons with which the wall's rebar
// editing and drawings treat two vertical bar entities as the same bar.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "plugins/durvane/bars/cqiang_li_jin.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/plugin/entity_copy.h"

namespace durvane {

namespace {

constexpr int kFacets = 10;

// The index must be valid. For an ordinary bar the storey height is missing from the result, so it
// is meant for comparison with another bar's stored length.
double Length(const CQiang_LiJin& bar, int i) {
    const QiangBarPoint& p = bar.points[static_cast<std::size_t>(i)];
    return p.top.z - p.bottom.z;
}

bool SameGrade(const sys::GradeDiameter& a, const sys::GradeDiameter& b) {
    return a.grade == b.grade && a.diameter == b.diameter;
}

// The top-side-and-link test of point 0: its lower link compared with its top side as 0 or 1.
bool SideAndLink(const CQiang_LiJin& bar) {
    const QiangBarPoint& p = bar.points.front();
    return p.lowerLink == (p.topLegSide ? 1u : 0u);
}

} // namespace

bool DowelAtPoint(const QiangBarPoint& point, const sys::HandledObject& wall) {
    // The kind check has to come before the cast below, since the caller may pass an object of
    // another class.
    if (!wall.IsKindOf(&CQiangGouJian::ClassDesc)) return false;
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return false;
    for (std::uint64_t id : static_cast<const CQiangGouJian&>(wall).verticalBars) {
        const sys::HandledObject* object = database->GetObject(id);
        // Ids that no longer resolve, or that lead to objects of another class, are passed over.
        if (object == nullptr || !object->IsKindOf(&CQiang_LiJin::ClassDesc)) continue;
        const auto& bar = *static_cast<const CQiang_LiJin*>(object);
        // Ordinary bars stand in the same list, so without this test a bar listed there would find
        // itself.
        if (!bar.IsDowel()) continue;
        for (const QiangBarPoint& p : bar.points)
            if (std::fabs(p.bottom.x - point.bottom.x) < 1.0 && std::fabs(p.bottom.y - point.bottom.y) < 1.0)
                return true;
    }
    return false;
}

void CQiang_LiJin::WorldDraw(sys::WorldDraw* draw, int colorMode) {
    if (draw == nullptr) return;
    // The first two passes of DrawBars set no colour of their own, so it must be chosen before the
    // call.
    SetDrawColour(draw, colorMode, 255, 116, 2);
    DrawBars(draw);
}

// Three passes follow: the bars themselves, the bars above that continue them, and the joint marks
// with guide lines for ordinary bars. Without an owner wall nothing is drawn, because the last
// pass reads the wall's bottom offset.
void CQiang_LiJin::DrawBars(sys::WorldDraw* draw) const {
    const CQiangGouJian* wall = OwnerWall();
    if (draw == nullptr || wall == nullptr) return;
    const double h = OwnerStoreyHeight();
    const bool dowel = IsDowel();
    // The early return lies before this push, so each push meets its pop at the end.
    draw->PushMatrix();
    for (const QiangBarPoint& p : points) {
        std::vector<sys::Point3d> v;
        // The path runs from the end of the bottom bend through bottom and top to the end of the
        // top bend. With leg 150, direction (1, 0) and the side false, the path starts 150 before
        // the bottom in x.
        if (IsBendLeg(bottomLeg))
            v.emplace_back(p.bottom.x + bottomLeg * p.direction.x * QiangSideSign1(p),
                           p.bottom.y + bottomLeg * p.direction.y * QiangSideSign1(p), p.bottom.z);
        v.push_back(p.bottom);
        sys::Point3d top = p.top;
        if (!dowel) top.z += h;
        v.push_back(top);
        // Widened before the sign goes: a leg read from a damaged record may be the lowest int.
        const std::int64_t topReach = std::abs(static_cast<std::int64_t>(topLeg));
        // A dowel's top bend is drawn for lengths from 50 to 2999, which also rules out 0 and the
        // straight end value 65535. The signed leg still gives the position, and only the test
        // uses the magnitude.
        const bool topBend = dowel ? topReach >= 50 && topReach < 3000 : IsBendLeg(topLeg);
        if (topBend) {
            const double z = !dowel || jointKind == 0 ? p.top.z + h : p.top.z;
            v.emplace_back(p.top.x + topLeg * p.direction.x * QiangSideSign2(p),
                           p.top.y + topLeg * p.direction.y * QiangSideSign2(p), z);
        }
        draw->DrawTube(5, 8, v.data(), static_cast<int>(v.size()), kFacets, false);
    }
    int j0 = 0;
    // Bar 0 answers for the group: when nothing continues it, the whole pass is skipped.
    if (!points.empty() && ContinuingBarAbove(0, j0) != nullptr) {
        for (std::size_t k = 0; k < points.size(); ++k) {
            int j = 0;
            const CQiang_LiJin* c = ContinuingBarAbove(static_cast<int>(k), j);
            // Each bar is still checked by itself, since its match above may be absent or may have
            // lost its wall.
            if (c == nullptr || !c->HasPoint(j) || c->OwnerWall() == nullptr) continue;
            const double hc = c->OwnerStoreyHeight();
            const QiangBarPoint& q = c->points[static_cast<std::size_t>(j)];
            sys::Point3d a = points[k].top;
            if (!dowel) a.z += h;
            // The upper bar's length is stacked on this bar's top at this bar's plan position, so
            // the two tubes meet. From 3700, an upper bar with stored bottom and top both at 700
            // and storey height 3000 reaches 6700.
            const sys::Point3d b(a.x, a.y, a.z + (q.top.z - q.bottom.z + hc));
            std::vector<sys::Point3d> v{a, b};
            // The bend follows the upper bar's direction and side, which may differ from this
            // bar's.
            if (IsBendLeg(c->topLeg))
                v.emplace_back(b.x + c->topLeg * q.direction.x * QiangSideSign2(q),
                               b.y + c->topLeg * q.direction.y * QiangSideSign2(q), b.z);
            draw->DrawTube(6, 10, v.data(), static_cast<int>(v.size()), kFacets, false);
        }
    }
    if (!dowel) {
        for (const QiangBarPoint& p : points) {
            // Set again for each bar, because the guide line of the bar before may have changed
            // the colour.
            draw->SetColor(116, 66, 66);
            // Kind 1 is a sphere at the bottom, kind 2 a sleeve of 100 centred on it and kind 3 a
            // tube reaching 240 below it. Other kinds get no mark.
            if (jointKind == 1) {
                draw->DrawSphere(p.bottom, 10, 8);
            } else if (jointKind == 2) {
                const sys::Point3d v[2] = {sys::Point3d(p.bottom.x, p.bottom.y, p.bottom.z - 50),
                                           sys::Point3d(p.bottom.x, p.bottom.y, p.bottom.z + 50)};
                draw->DrawTube(8, 10, v, 2, kFacets, false);
            } else if (jointKind == 3) {
                const sys::Point3d v[2] = {p.bottom, sys::Point3d(p.bottom.x, p.bottom.y, p.bottom.z - 240)};
                draw->DrawTube(8, 10, v, 2, kFacets, false);
            }
            if (!DowelAtPoint(p, *wall) && jointKind != 7) {
                draw->SetColor(255, 116, 2);
                // The guide line joins the wall's bottom offset to the bar's bottom. With the
                // offset at 0 and the bottom at 700 it spans 700, and a gap of 10 or less is not
                // drawn.
                if (std::fabs(wall->bottomOffset - p.bottom.z) > 10.0) {
                    const sys::Point3d v[2] = {sys::Point3d(p.bottom.x, p.bottom.y, wall->bottomOffset),
                                               p.bottom};
                    draw->DrawTube(6, 10, v, 2, kFacets, false);
                }
            }
        }
    }
    draw->PopMatrix();
}

void CQiang_LiJin::AppendPointsOf(const CQiang_LiJin& other) {
    // Inserting a vector's own range into itself is undefined, because growth may move the
    // elements being read. The points are copied first, which doubles the list.
    if (&other == this) {
        const std::vector<QiangBarPoint> copy = points;
        points.insert(points.end(), copy.begin(), copy.end());
        return;
    }
    points.insert(points.end(), other.points.begin(), other.points.end());
}

// Bar 0 represents each entity. Lengths are not compared here, so bars that IsSameBarAs keeps
// apart may still merge.
int CQiang_LiJin::CanMergeWith(const sys::HandledObject* other) const {
    if (other == nullptr) return 0;
    // Identity is tested before the points, so an entity without points still merges with itself.
    if (other == this) return 1;
    if (!other->IsKindOf(&ClassDesc) || !sys::Entity::IsEqual(other)) return 0;
    const auto& o = *static_cast<const CQiang_LiJin*>(other);
    // Without points there is no point 0 to compare.
    if (points.empty() || o.points.empty()) return 0;
    const int c = UpperJointKind(0), d = o.UpperJointKind(0);
    const sys::GradeDiameter a = LowerGradeDiameter(0), b = o.LowerGradeDiameter(0);
    int i0 = 0, i1 = 0;
    const bool p = ContinuingBarAbove(0, i0) != nullptr, q = o.ContinuingBarAbove(0, i1) != nullptr;
    if (p != q) return 0;
    // For dowels the joint kind matters only as coupler or not, so kinds 1 and 3 agree here. The
    // top leg is not compared.
    if (IsDowel())
        return dowelDepth == o.dowelDepth && SameGrade(spec, o.spec) && bottomLeg == o.bottomLeg &&
                       (jointKind == 2) == (o.jointKind == 2)
                   ? 1
                   : 0;
    // The diameter below is compared only at a coupler, where it can change the mark in the
    // sketch.
    const bool holds = dowelDepth == o.dowelDepth && SameGrade(spec, o.spec) &&
                       jointLength == o.jointLength && topLeg == o.topLeg && jointKind == o.jointKind &&
                       (jointKind != 2 || SameGrade(a, b));
    // The joint above counts as well: a bar with a coupler on its top does not merge with one
    // without.
    return holds && (c == 2) == (d == 2) ? 1 : 0;
}

// Bar 0 decides by one of two routes. When bars above continue both entities, each pair is
// compared as one long bar. When neither is continued, their own lengths, legs and joints are
// compared.
bool CQiang_LiJin::IsSameBarAs(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const CQiang_LiJin& o) -> bool {
        if (points.empty() || o.points.empty()) return false;
        const int c = UpperJointKind(0), d = o.UpperJointKind(0);
        const bool couplersAgree = (c == 2) == (d == 2);
        const sys::GradeDiameter a = LowerGradeDiameter(0), b = o.LowerGradeDiameter(0);
        int i0 = 0, i1 = 0;
        const CQiang_LiJin* p = ContinuingBarAbove(0, i0);
        const CQiang_LiJin* q = o.ContinuingBarAbove(0, i1);
        // A match without its point becomes null before the next test, so a broken link counts as
        // no continuation.
        if (p != nullptr && !p->HasPoint(i0)) p = nullptr;
        if (q != nullptr && !q->HasPoint(i1)) q = nullptr;
        if ((p == nullptr) != (q == nullptr)) return false;
        if (p != nullptr) {
            // Only the sum has to agree, so 3000 + 2800 equals 2900 + 2900 although the splice
            // lies elsewhere.
            const bool base =
                IsDowel() == o.IsDowel() &&
                std::fabs((Length(*this, 0) + Length(*p, i0)) - (Length(o, 0) + Length(*q, i1))) < 1.0 &&
                name == o.name;
            bool result = false;
            if (IsDowel()) {
                result = base && SameGrade(spec, o.spec);
                // A dowel turned end for end has the same shape: bottom 150 with upper 200 matches
                // bottom 200 with upper 150.
                const bool mirrored = (q->topLeg == p->topLeg && bottomLeg == o.bottomLeg) ||
                                      (o.bottomLeg == p->topLeg && q->topLeg == bottomLeg);
                if (p->topLeg != 0 && mirrored) {
                    // The product is positive when both bars have their bends on equal sides or
                    // both on opposite sides. Signs (+1, +1) and (-1, -1) give 1, while (+1, +1)
                    // and (+1, -1) give -1 and differ in shape.
                    const int sides = QiangSideSign1(points.front()) *
                                      QiangSideSign2(p->points[static_cast<std::size_t>(i0)]) *
                                      QiangSideSign1(o.points.front()) *
                                      QiangSideSign2(q->points[static_cast<std::size_t>(i1)]);
                    result = result && sides > 0;
                } else {
                    // This branch is also reached when the legs do not pair up, and then a nonzero
                    // upper leg makes the bars different.
                    result = result && p->topLeg == 0;
                }
            } else {
                result = base && SameGrade(spec, o.spec) && std::abs(p->topLeg) == std::abs(q->topLeg) &&
                         jointKind == o.jointKind && (jointKind != 2 || SameGrade(a, b));
            }
            return result && couplersAgree;
        }
        // Uncontinued bars may differ in length by less than 10, a wider tolerance than the 1
        // allowed for joined pairs.
        const bool base = dowelDepth == o.dowelDepth && std::fabs(Length(*this, 0) - Length(o, 0)) < 10.0 &&
                          name == o.name && SideAndLink(*this) == SideAndLink(o);
        if (IsDowel())
            return base && SameGrade(spec, o.spec) && bottomLeg == o.bottomLeg && topLeg == o.topLeg &&
                   (jointKind == 2) == (o.jointKind == 2);
        // An ordinary bar must also agree in joint length and both legs. The legs are compared
        // with their signs here, whereas the continued route compares magnitudes of the upper
        // legs.
        return base && SameGrade(spec, o.spec) && jointLength == o.jointLength && bottomLeg == o.bottomLeg &&
               topLeg == o.topLeg && jointKind == o.jointKind && (jointKind != 2 || SameGrade(a, b)) &&
               couplersAgree;
    });
}

} // namespace durvane
