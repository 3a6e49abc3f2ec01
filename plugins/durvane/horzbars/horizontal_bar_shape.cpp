/*
 * Turns a horizontal bar into shape records and hands them to a visitor, for the whole bar or for
 * the stretch inside a selected partition. The stretch is first copied into a temporary bar, so
 * both ways meet in DescribeLegs, which groups the path's edges into legs, maps the joints onto
 * them and picks a builder by the number of legs. A builder that answers 0 has sent nothing, and
 * DescribePolyline then sketches the bar by coordinates. In the records a length belongs to the
 * edge that follows the record's vertex, so the closing record has none. End marks are set before
 * ReverseSegments turns the records round, because they must travel with their vertices.
 */
#include "plugins/durvane/horzbars/horizontal_bar_shape.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/horzbars/shape_marks.h"
#include "plugins/durvane/rules/length_rounding.h"
#include "plugins/durvane/rules/wall_formulas.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/partition/partition_obj.h"

namespace durvane {

namespace {

constexpr double kArcBulge = 0.001;
constexpr int kStyleStirrup = 2; // 箍筋形

// The wall is looked up anew on each call and not kept. Null means no database, an owner id of 0,
// a missing object or one of another kind, and callers have to handle it.
const CQiangGouJian* OwnerWall(const CQiang_SPGangJin& bar) {
    sys::Database* database = OpenDatabase();
    sys::HandledObject* object = database != nullptr && bar.OwnerId() != 0 ? database->GetObject(bar.OwnerId()) : nullptr;
    if (object == nullptr || !object->IsKindOf(&CQiangGouJian::ClassDesc)) return nullptr;
    return static_cast<const CQiangGouJian*>(object);
}

// Drops the fraction. The clamp comes before the cast because converting a double outside the
// integer's range is undefined.
std::int32_t Truncated(double value) {
    return static_cast<std::int32_t>(std::clamp(std::trunc(value), -2147483647.0, 2147483647.0));
}

// The fraction is cut before RoundBarLength sees the value, so callers that want the nearest whole
// number add 0.5 themselves.
std::int32_t Rounded(double value) {
    return RoundBarLength(Truncated(value));
}

// The bulge describes the edge that starts at v, so on a path's last vertex it has no edge to
// bend. The sign only gives the side and is ignored here.
bool IsArc(const QiangBarVertex& v) {
    return std::abs(v.bulge) > kArcBulge;
}

// The edge from a to b along its arc when a is bulged, else its chord.
double EdgeDeveloped(const QiangBarVertex& a, const QiangBarVertex& b) {
    const double chord = b.point.Subtract(a.point).Length();
    if (!IsArc(a)) return chord;
    // A bulge is the tangent of a quarter of the sweep, and the radius is the chord over twice the
    // sine of half the sweep. A bulge of 1 on a chord of 1000 sweeps half a turn and gives about
    // 1571.
    const double sweep = 4.0 * std::atan(std::abs(static_cast<double>(a.bulge)));
    const double half = std::sin(sweep / 2.0);
    if (half <= 0.0) return chord;
    return chord / (2.0 * half) * sweep;
}

// Coincident points give the zero vector instead of a division by zero.
sys::Point2d UnitChord(const QiangBarVertex& a, const QiangBarVertex& b) {
    const sys::Point2d d = b.point.Subtract(a.point);
    const double l = d.Length();
    return l > 0.0 ? sys::Point2d(d.x / l, d.y / l) : sys::Point2d(0, 0);
}

// An edge the path does not have counts as 0, so runs with different numbers of edges can still be
// compared.
double ChordOf(const QiangBarPath& path, std::size_t edge) {
    if (edge + 1 >= path.size()) return 0.0;
    return path[edge + 1].point.Subtract(path[edge].point).Length();
}

// Bends without a length get no record, so they must not count when a style is chosen either. The
// order is kept.
std::vector<QiangBarBend> WithLength(const std::vector<QiangBarBend>& bends) {
    std::vector<QiangBarBend> kept;
    for (const QiangBarBend& b : bends)
        if (b.length != 0) kept.push_back(b);
    return kept;
}

// The first bend of the list that has a length, or null.
const QiangBarBend* FirstBend(const std::vector<QiangBarBend>& bends) {
    for (const QiangBarBend& b : bends)
        if (b.length != 0) return &b;
    return nullptr;
}

// Only the length goes into the record; the bend's angle reaches the visitor through the style
// number.
sys::RebarShapeVertex BendRecord(const QiangBarBend& bend) {
    sys::RebarShapeVertex r;
    SetShapeLength(r, bend.length);
    return r;
}

void SetEndSymbol(sys::RebarShapeVertex& record, int value, const CQiang_SPGangJin& bar) {
    if (value == 0) return;
    const int magnitude = std::abs(value);
    // The low four bits give the symbol and the sign gives the mirroring, while MarkEndJoint needs
    // the full magnitude. A value of 20 first sets symbol 4 here, and MarkEndJoint then resets it
    // to 0.
    SetShapeSymbol(record, magnitude & 15);
    if (value < 0) record.flags = static_cast<std::uint16_t>(record.flags | kShapeMirrorBit);
    else record.flags = static_cast<std::uint16_t>(record.flags & ~kShapeMirrorBit);
    MarkEndJoint(magnitude, record, bar);
}

// The mark of a described part's end that lies inside or outside the partition.
void MarkEndCode(sys::RebarShapeVertex& record, int code, bool withJointCode) {
    // Called after SetEndSymbol, so for codes 1, 2 and 4 the symbol and text set here replace
    // those of the bar's own end joint. Other codes leave the record alone.
    switch (code) {
    case 1:
        SetShapeSymbol(record, kShapeSymbolCoupler);
        if (withJointCode) SetShapeJointCode(record, 1);
        SetShapeText(record, L"套");
        break;
    case 2:
        SetShapeSymbol(record, kShapeSymbolThread);
        SetShapeText(record, L"丝");
        break;
    case 4:
        SetShapeSymbol(record, kShapeSymbolReverseCoupler);
        if (withJointCode) SetShapeJointCode(record, 2);
        SetShapeText(record, L"反套");
        break;
    default:
        break;
    }
}

// End symbols and partition marks on the first and the final record, then the records turned
// round where the bar runs backwards, and the visitor's Polyline.
void FinishPolyline(const CQiang_SPGangJin& bar, sys::ZrRebarBase::Perform* visitor,
                    std::vector<sys::RebarShapeVertex>& records, int startStyle, int endStyle, int startCode,
                    int endCode) {
    SetEndSymbol(records.front(), bar.startJoint, bar);
    SetEndSymbol(records.back(), bar.endJoint, bar);
    MarkEndCode(records.front(), startCode, true);
    MarkEndCode(records.back(), endCode, true);
    const int count = static_cast<int>(records.size());
    // The styles are this function's own copies; ReverseSegments may swap them, and the visitor
    // has to get the swapped pair.
    ReverseSegments(bar, records, count, startStyle, endStyle);
    visitor->Polyline(records.data(), count, startStyle, endStyle);
}

// The pieces of the first leg between the joints that lie on it (their leg-based segment 0),
// each joint marking the record that follows its piece. Answers the start of the last piece.
std::int32_t AppendFirstLegPieces(const std::vector<QiangBarJoint>& joints, std::int32_t legLength,
                                  std::vector<sys::RebarShapeVertex>& records) {
    // o is where the current piece begins. On a leg of 9000 with a joint at 4000 and a lap of 500,
    // the records are 4500 and 5000 and the answer is 4000. The lap lengthens the earlier piece
    // and does not move the start of the next one.
    std::int32_t o = 0;
    for (const QiangBarJoint& joint : joints) {
        if (joint.segment != 0) continue;
        sys::RebarShapeVertex piece;
        SetShapeLength(piece, Rounded(static_cast<double>(joint.position) + joint.lapLength - o + 0.5));
        records.push_back(piece);
        o = joint.position;
    }
    sys::RebarShapeVertex last;
    SetShapeLength(last, Rounded(std::max<double>(static_cast<double>(legLength) - o, 0.0)));
    records.push_back(last);
    // Each joint marks the record after its piece: the next piece's record.
    std::size_t at = records.size();
    // Walking backwards pairs the last joint on the leg with the last record, the one before it
    // with the record before, and so on. A start bend's record in front of the pieces is not
    // reached.
    for (auto it = joints.rbegin(); it != joints.rend(); ++it) {
        if (it->segment != 0) continue;
        --at;
        MarkSegment(*it, records[at]);
    }
    return o;
}

// Edge e of the last run against the same edge of run 0: the range of the piece that begins o
// from the edge's start, when the two differ by more than 10.
void RangeOfEdge(const CQiang_SPGangJin& bar, std::size_t edge, std::int32_t o, sys::RebarShapeVertex& record) {
    // Only the first and the last run are compared. Edges of 3000 and 3600 with a piece that
    // begins at 1000 give the range 2000 to 2600.
    if (bar.runs.size() < 2) return;
    const std::int32_t a = Rounded(ChordOf(bar.runs.front().path, edge) + 0.5 - o);
    const std::int32_t b = Rounded(ChordOf(bar.runs.back().path, edge) + 0.5 - o);
    if (std::abs(static_cast<long long>(a) - b) > 10) SetShapeRange(record, a, b);
}

// True when no leg joins several edges. Only then is a leg's index also its edge's index, which
// RangeOfEdge relies on.
bool AllLegsOneEdge(const CQiang_SPGangJin& bar, std::size_t legs) {
    return bar.runs.front().path.size() == legs + 1;
}

} // namespace

// Groups the path's edges into legs: an arc joins the edges on both sides of it, while two
// straight edges in a row make two legs. Straight, arc, straight is thus one leg with first 0 and
// last 2. A path of fewer than two vertices has no legs.
std::vector<QiangBarLeg> BarLegsOf(const QiangBarPath& path) {
    std::vector<QiangBarLeg> legs;
    const std::size_t n = path.size();
    std::size_t i = 0;
    while (i + 1 < n) {
        QiangBarLeg leg;
        leg.first = static_cast<int>(i);
        double length = 0.0;
        for (;;) {
            // Each edge is added to the running sum and the sum rounded to a whole number at once,
            // so the leg's length is built from whole steps.
            length = std::trunc(length + EdgeDeveloped(path[i], path[i + 1]) + 0.5);
            leg.last = static_cast<int>(i);
            // Overwritten for each edge, so a leg with arcs ends up with the direction of its last
            // edge's chord.
            leg.direction = UnitChord(path[i], path[i + 1]);
            const bool next = i + 2 < n;
            const bool arcHere = IsArc(path[i]);
            ++i;
            if (!next || !(arcHere || IsArc(path[i]))) break;
        }
        leg.length = Truncated(length);
        legs.push_back(leg);
    }
    return legs;
}

// Moves each joint to the first edge of its leg and adds the lengths of the edges passed over.
// With a first edge of 2000, a joint at 300 on the second edge of the same leg becomes segment 0,
// position 2300. The path's own joints are not changed, and a joint whose segment lies in no leg
// keeps its values.
std::vector<QiangBarJoint> JointsOnLegs(const QiangBarPath& path, const std::vector<QiangBarLeg>& legs,
                                        const std::vector<QiangBarJoint>& joints) {
    std::vector<QiangBarJoint> mapped = joints;
    for (QiangBarJoint& joint : mapped) {
        for (const QiangBarLeg& leg : legs) {
            if (joint.segment < leg.first || joint.segment > leg.last) continue;
            std::int64_t before = 0;
            for (int k = leg.first; k < joint.segment; ++k)
                before += Rounded(EdgeDeveloped(path[static_cast<std::size_t>(k)], path[static_cast<std::size_t>(k) + 1]) + 0.5);
            joint.segment = leg.first;
            joint.position = static_cast<std::int32_t>(std::clamp<std::int64_t>(joint.position + before, INT32_MIN, INT32_MAX));
            break;
        }
    }
    return mapped;
}

// The start bends are listed from the bar outwards; reversing them puts the outermost first, so
// a[1] is the bend next to the bar. Of a single bend, -135 gives 4, -45 gives 18 and 45 gives 19.
// Two bends that are not both square, or more than two, give 0.
int StartStyleOfBends(const std::vector<QiangBarBend>& startBends) {
    std::vector<QiangBarBend> a = WithLength(startBends);
    std::reverse(a.begin(), a.end());
    if (a.size() == 1) {
        const int angle = a[0].angle;
        if (angle == 90) return 1;
        if (angle == -90) return 2;
        if (angle < -90) return 4;
        if (angle > 90) return 3;
        if (angle < 0) return 18;
        return 19;
    }
    if (a.size() == 2) {
        if (a[1].angle == 90 && a[0].angle == 90) return 7;
        if (a[1].angle == -90 && a[0].angle == 90) return 12;
        if (a[1].angle == 90 && a[0].angle == -90) return 11;
        if (a[1].angle == -90 && a[0].angle == -90) return 8;
    }
    return 0;
}

// No reversal here: b[0] is the bend next to the bar. DescribePolyline measures a start angle from
// the direction into the bar and an end angle from the direction out of it, so the tests on either
// side of 90 change places: 135 at the start and 45 at the end both give style 3.
int EndStyleOfBends(const std::vector<QiangBarBend>& endBends) {
    const std::vector<QiangBarBend> b = WithLength(endBends);
    if (b.size() == 1) {
        const int angle = b[0].angle;
        if (angle == 90) return 1;
        if (angle == -90) return 2;
        if (angle < -90) return 18;
        if (angle > 90) return 19;
        if (angle < 0) return 4;
        return 3;
    }
    if (b.size() == 2) {
        if (b[0].angle == 90 && b[1].angle == 90) return 11;
        if (b[0].angle == -90 && b[1].angle == 90) return 8;
        if (b[0].angle == 90 && b[1].angle == -90) return 7;
        if (b[0].angle == -90 && b[1].angle == -90) return 12;
    }
    return 0;
}

// The builders get the joints mapped onto legs, while DescribePolyline goes back to the bar's own
// joints because it walks single edges. One leg returns directly, since DescribeStraight reports
// no result; five or more legs fall through to the polyline.
void DescribeLegs(const CQiang_SPGangJin& bar, sys::ZrRebarBase::Perform* visitor, int width, int height,
                  int startCode, int endCode) {
    if (visitor == nullptr || bar.runs.empty() || bar.runs.front().path.size() < 2) return;
    const QiangBarPath& path = bar.runs.front().path;
    const std::vector<QiangBarLeg> legs = BarLegsOf(path);
    const std::vector<QiangBarJoint> joints = JointsOnLegs(path, legs, bar.joints);
    int described = 0;
    switch (legs.size()) {
    case 1:
        DescribeStraight(bar, visitor, legs, joints, startCode, endCode);
        return;
    case 2:
        described = DescribeTwoLegs(bar, visitor, legs, joints, startCode, endCode);
        break;
    case 3:
        described = DescribeThreeLegs(bar, visitor, legs, joints, startCode, endCode);
        break;
    case 4:
        described = DescribeFourLegs(bar, visitor, legs, joints, startCode, endCode);
        break;
    default:
        break;
    }
    if (described == 0) DescribePolyline(bar, visitor, width, height, startCode, endCode);
}

void DescribeStraight(const CQiang_SPGangJin& bar, sys::ZrRebarBase::Perform* visitor,
                      const std::vector<QiangBarLeg>& legs, const std::vector<QiangBarJoint>& joints,
                      int startCode, int endCode) {
    const CQiangGouJian* wall = OwnerWall(bar);
    if (wall == nullptr || legs.empty()) return;
    // The two sizes are read from the unfiltered bend list, so entries 0 and 1 count even when
    // their length is 0. Such a bar gets no Polyline call.
    if (wall->hookStyle == kStyleStirrup && bar.endBends.size() >= 2) {
        visitor->Stirrup(static_cast<std::uint32_t>(bar.endBends[1].length),
                         static_cast<std::uint32_t>(bar.endBends[0].length), 2, 2,
                         sys::ZrRebarBase::Perform::kStirrupRatio);
        return;
    }
    std::vector<QiangBarBend> a = WithLength(bar.startBends);
    std::reverse(a.begin(), a.end());
    const std::vector<QiangBarBend> b = WithLength(bar.endBends);
    const int startStyle = StartStyleOfBends(bar.startBends);
    const int endStyle = EndStyleOfBends(bar.endBends);

    std::vector<sys::RebarShapeVertex> records;
    for (const QiangBarBend& bend : a)
        records.push_back(BendRecord(bend));
    // The index is kept because later joints add records, while a joint at the bar's start has to
    // mark this first piece.
    const std::size_t firstPiece = records.size();
    records.emplace_back();
    const std::int32_t legLength = legs.front().length;
    std::int32_t o = 0;
    // A joint that marks a bar end with no bend there ends no piece; its mark waits for the
    // record after the last piece.
    bool endMark = false;
    QiangBarJoint endJointMark;
    for (std::size_t k = 0; k < joints.size(); ++k) {
        const QiangBarJoint& joint = joints[k];
        // A first joint at position 0 on a whole bar without a start bend would cut off an empty
        // piece. It only marks the first piece, and the joint bit is taken off again.
        if (k == 0 && a.empty() && startCode == kShapeEndWhole && joint.position == 0) {
            MarkSegment(joint, records[firstPiece]);
            records[firstPiece].flags = static_cast<std::uint16_t>(records[firstPiece].flags & ~kShapeJointBit);
            continue;
        }
        // The same at the other end, with a tolerance of 9: on a leg of 6000 a last joint at 5995
        // without a lap is 5 away and becomes an end mark.
        if (k + 1 == joints.size() && b.empty() && endCode == kShapeEndWhole &&
            std::abs(static_cast<double>(legLength) - (static_cast<double>(joint.position) + joint.lapLength)) <= 9.0) {
            endMark = true;
            endJointMark = joint;
            continue;
        }
        // The joint closes the open piece, lap included, and opens the next record, which carries
        // its mark. The next piece starts at the joint's position, so the lap is in both pieces.
        SetShapeLength(records.back(), Rounded(static_cast<double>(joint.position) + joint.lapLength - o + 0.5));
        sys::RebarShapeVertex next;
        MarkSegment(joint, next);
        records.push_back(next);
        o = joint.position;
    }
    sys::RebarShapeVertex& lastPiece = records.back();
    SetShapeLength(lastPiece, Rounded(std::max<double>(static_cast<double>(legLength) - o, 0.0)));
    // This has to run before the end bends are appended, while the last record is still the last
    // piece.
    if (AllLegsOneEdge(bar, legs.size())) RangeOfEdge(bar, 0, o, records.back());
    for (const QiangBarBend& bend : b)
        records.push_back(BendRecord(bend));
    // The closing record has no length; it exists to hold the marks of the bar's end.
    sys::RebarShapeVertex final;
    if (endMark) {
        MarkSegment(endJointMark, final);
        final.flags = static_cast<std::uint16_t>(final.flags & ~kShapeJointBit);
    }
    records.push_back(final);
    FinishPolyline(bar, visitor, records, startStyle, endStyle, startCode, endCode);
}

// Describes a bar with one corner. Joints on the first leg split it into pieces, and the second
// leg is one record. It answers 0, before anything is sent, for a corner sharper than square and
// for a slanted corner with square bends at both ends.
int DescribeTwoLegs(const CQiang_SPGangJin& bar, sys::ZrRebarBase::Perform* visitor,
                    const std::vector<QiangBarLeg>& legs, const std::vector<QiangBarJoint>& joints,
                    int startCode, int endCode) {
    if (legs.size() != 2) return 0;
    const QiangBarBend* sb = FirstBend(bar.startBends);
    const QiangBarBend* eb = FirstBend(bar.endBends);
    int startStyle = sb == nullptr ? 0 : (sb->angle < 0 ? 1 : 2);
    int endStyle = eb == nullptr ? 0 : (eb->angle < 0 ? 1 : 2);
    // The directions are unit vectors, so d is the cosine of the turn and the sign of e its side,
    // positive for left. A turn of 60 degrees gives d = 0.5 and takes the slanted branch; one of
    // 120 gives -0.5 and is refused.
    const double d = legs[0].direction.Dot(legs[1].direction);
    const double e = legs[0].direction.Cross(legs[1].direction);
    auto slanted = [e](int angle) { return e > 0 ? (angle < 1 ? 6 : 14) : (angle < 1 ? 13 : 5); };
    if (d > 0.01) {
        // The order decides: an end bend that is not square goes before such a start bend.
        // Otherwise the corner takes the style of an end that has no bend, the start first, and
        // with both taken there is no style left.
        if (eb != nullptr && std::abs(eb->angle) != 90) endStyle = slanted(eb->angle);
        else if (sb != nullptr && std::abs(sb->angle) != 90) startStyle = slanted(sb->angle);
        else if (sb != nullptr && eb != nullptr) return 0;
        else if (sb == nullptr) startStyle = e > 0 ? 4 : 3;
        else endStyle = e > 0 ? 4 : 3;
    } else if (std::abs(d) < 0.01) {
        // A square corner is expressed by the end style alone, combined with the end bend if there
        // is one; the start style keeps describing the start bend.
        if (eb != nullptr) endStyle = e > 0 ? (eb->angle < 1 ? 8 : 12) : (eb->angle < 1 ? 11 : 7);
        else endStyle = e > 0 ? 2 : 1;
    } else {
        return 0;
    }

    std::vector<sys::RebarShapeVertex> records;
    if (sb != nullptr) records.push_back(BendRecord(*sb));
    const std::int32_t o = AppendFirstLegPieces(joints, legs[0].length, records);
    const bool oneEdgeEach = AllLegsOneEdge(bar, legs.size());
    if (oneEdgeEach) RangeOfEdge(bar, 0, o, records.back());
    // With one edge per leg, leg 1 is also edge 1, and its range counts from the edge's start,
    // hence the 0.
    sys::RebarShapeVertex second;
    SetShapeLength(second, RoundBarLength(legs[1].length));
    if (oneEdgeEach) RangeOfEdge(bar, 1, 0, second);
    records.push_back(second);
    if (eb != nullptr) records.push_back(BendRecord(*eb));
    records.emplace_back();
    // With joints, a corner style that landed on the start changes places with the end style.
    // Without a start bend, a left turn gives start 4, which then becomes the end style.
    if (!joints.empty() && (startStyle == 13 || startStyle == 14 || startStyle == 3 || startStyle == 4))
        std::swap(startStyle, endStyle);
    FinishPolyline(bar, visitor, records, startStyle, endStyle, startCode, endCode);
    return 1;
}

// Describes a bar with two square corners; other corners answer 0 and go to the polyline. Joints
// on the first leg split it, and the other two legs are one record each.
int DescribeThreeLegs(const CQiang_SPGangJin& bar, sys::ZrRebarBase::Perform* visitor,
                      const std::vector<QiangBarLeg>& legs, const std::vector<QiangBarJoint>& joints,
                      int startCode, int endCode) {
    if (legs.size() != 3) return 0;
    const sys::Point2d& d0 = legs[0].direction;
    const sys::Point2d& d1 = legs[1].direction;
    const sys::Point2d& d2 = legs[2].direction;
    const bool square = std::abs(d0.Dot(d1)) < 0.01 && std::abs(d1.Dot(d2)) < 0.01;
    const QiangBarBend* sb = FirstBend(bar.startBends);
    const QiangBarBend* eb = FirstBend(bar.endBends);
    std::vector<sys::RebarShapeVertex> records;
    if (sb != nullptr) records.push_back(BendRecord(*sb));
    int startStyle = 0;
    int endStyle = 0;
    if (!joints.empty() || !square) {
        if (!square) return 0;
        startStyle = sb == nullptr ? 0 : (sb->angle < 0 ? 2 : 1);
        // With joints the end style is the same whichever way the corners turn; only the start
        // style follows the start bend.
        endStyle = 11;
        AppendFirstLegPieces(joints, legs[0].length, records);
    } else {
        // A corner turns left when the legs' cross product is positive.
        // The one bend that turns (of those with a length) styles the end; none, or more
        // than one, leaves the plain corner style.
        auto style = [](const std::vector<QiangBarBend>& bends, bool left) {
            int angle = 0;
            int turns = 0;
            for (const QiangBarBend& bend : WithLength(bends))
                if (bend.angle != 0) {
                    angle = bend.angle;
                    ++turns;
                }
            // An angle of 90 gives 12 at a left corner and 7 at a right one; another single angle,
            // -90 included, gives 8 or 11. Bends of angle 0 are not counted as turns.
            if (turns == 1) return angle == 90 ? (left ? 12 : 7) : (left ? 8 : 11);
            return left ? 2 : 1;
        };
        startStyle = style(bar.startBends, d0.Cross(d1) > 0.0);
        endStyle = style(bar.endBends, d1.Cross(d2) > 0.0);
        sys::RebarShapeVertex first;
        SetShapeLength(first, RoundBarLength(legs[0].length));
        records.push_back(first);
    }
    for (std::size_t k = 1; k < 3; ++k) {
        sys::RebarShapeVertex leg;
        SetShapeLength(leg, RoundBarLength(legs[k].length));
        records.push_back(leg);
    }
    if (eb != nullptr) records.push_back(BendRecord(*eb));
    records.emplace_back();
    FinishPolyline(bar, visitor, records, startStyle, endStyle, startCode, endCode);
    return 1;
}

// The 0 makes DescribeLegs fall back to DescribePolyline.
int DescribeFourLegs(const CQiang_SPGangJin&, sys::ZrRebarBase::Perform*, const std::vector<QiangBarLeg>&,
                     const std::vector<QiangBarJoint>&, int, int) {
    // Four legs are always sketched by their coordinates.
    return 0;
}

// Sketches a bar of any form by coordinates: the bends are laid out as points, joints are inserted
// on their edges, and the result is scaled into the given width and height. points and jointAt
// must keep the same length, since both are read by the same index.
void DescribePolyline(const CQiang_SPGangJin& bar, sys::ZrRebarBase::Perform* visitor, int width, int height,
                      int startCode, int endCode) {
    if (visitor == nullptr || bar.runs.empty() || bar.runs.front().path.size() < 2) return;
    const QiangBarPath& path = bar.runs.front().path;
    const std::vector<QiangBarBend> a = WithLength(bar.startBends);
    const std::vector<QiangBarBend> b = WithLength(bar.endBends);
    constexpr double kDegree = std::numbers::pi / 180.0;

    std::vector<sys::Point2d> points;
    std::vector<int> jointAt; // per point the joint placed there, -1 none
    {
        sys::Point2d p = path[0].point;
        const sys::Point2d first = path[1].point.Subtract(path[0].point);
        double theta = std::atan2(first.y, first.x);
        for (const QiangBarBend& bend : a) {
            // Angles add up from bend to bend. For a bar that runs along x from the origin, a
            // start bend of 90 and 200 long puts a point at (0, 200).
            theta += bend.angle * kDegree;
            p = sys::Point2d(p.x + bend.length * std::cos(theta), p.y + bend.length * std::sin(theta));
            points.push_back(p);
        }
        // The points were collected from the bar outwards, but the polyline begins at the
        // outermost one.
        std::reverse(points.begin(), points.end());
        jointAt.assign(points.size(), -1);
    }
    for (std::size_t v = 0; v + 1 < path.size(); ++v) {
        points.push_back(path[v].point);
        jointAt.push_back(-1);
        const sys::Point2d u = UnitChord(path[v], path[v + 1]);
        // Joints on an edge are added in list order, so the points only run forwards along the
        // edge if the list is in order of position.
        for (std::size_t j = 0; j < bar.joints.size(); ++j) {
            if (bar.joints[j].segment != static_cast<std::int32_t>(v)) continue;
            const double at = bar.joints[j].position;
            points.push_back(sys::Point2d(path[v].point.x + u.x * at, path[v].point.y + u.y * at));
            jointAt.push_back(static_cast<int>(j));
        }
    }
    points.push_back(path.back().point);
    jointAt.push_back(-1);
    // Taken before the end bends are added: from this index on, a record's length comes from the
    // bend list.
    const std::size_t lastVertex = points.size() - 1;
    {
        sys::Point2d p = points.back();
        // A path has at least two vertices here, so there is a point before the last; it may be a
        // joint on the last edge.
        const sys::Point2d in = p.Subtract(points[points.size() - 2]);
        double theta = std::atan2(in.y, in.x);
        for (const QiangBarBend& bend : b) {
            theta += bend.angle * kDegree;
            p = sys::Point2d(p.x + bend.length * std::cos(theta), p.y + bend.length * std::sin(theta));
            points.push_back(p);
            jointAt.push_back(-1);
        }
    }

    auto extent = [&points](bool ofX, double& lo) {
        lo = ofX ? points[0].x : points[0].y;
        double hi = lo;
        for (const sys::Point2d& p : points) {
            const double c = ofX ? p.x : p.y;
            lo = std::min(lo, c);
            hi = std::max(hi, c);
        }
        return hi - lo;
    };
    double minX = 0.0, minY = 0.0;
    // A sketch taller than wide is turned a quarter clockwise, (x, y) to (y, -x). Distances stay
    // the same, but the minima change, so both extents are measured again below.
    if (extent(false, minY) > extent(true, minX))
        for (sys::Point2d& p : points)
            p = sys::Point2d(p.y, -p.x);
    const double spanX = extent(true, minX);
    const double spanY = extent(false, minY);

    const std::size_t n = points.size();
    std::vector<sys::RebarShapeVertex> records(n);
    for (std::size_t k = 0; k + 1 < n; ++k) {
        std::int32_t length = 0;
        if (k < a.size()) {
            // The points of the start bends were reversed, so their lengths are read from the back
            // of the list too.
            length = a[a.size() - 1 - k].length;
        } else if (k >= lastVertex) {
            length = b[k - lastVertex].length;
        } else {
            // The 0.01 keeps a length such as 2999.999, left by floating point, from being cut to
            // 2999. Pieces between joints stay unrounded because a lap may still be added to them.
            length = Truncated(points[k + 1].Subtract(points[k]).Length() + 0.01);
            if (bar.joints.empty()) length = RoundBarLength(length);
        }
        SetShapeLength(records[k], length);
    }
    for (std::size_t k = 0; k < n; ++k) {
        if (jointAt[k] < 0) continue;
        const QiangBarJoint& joint = bar.joints[static_cast<std::size_t>(jointAt[k])];
        MarkSegment(joint, records[k]);
        // The lap is added to the piece that ends at the joint: 4000 with a lap of 500 becomes
        // 4500. A joint's point follows its edge's start, so a record precedes it.
        if (k > 0)
            SetShapeLength(records[k - 1],
                           static_cast<std::int32_t>(records[k - 1].length & 0xFFFFFFFF) + joint.lapLength);
    }
    // Each direction has its own scale, so the sketch fills the box and does not keep the bar's
    // proportions. With a width of 250 and a span of 4000 the scale is 0.05, and a point 1000 from
    // the left lands at 75. A span of 0 gives a scale of 0 instead of a division by zero.
    const double sx = spanX > 0.0 ? (width - 50) / spanX : 0.0;
    const double sy = spanY > 0.0 ? (height - 24) / spanY : 0.0;
    for (std::size_t k = 0; k < n; ++k) {
        records[k].x = static_cast<float>(25.0 + (points[k].x - minX) * sx);
        // The vertical is turned over: the lowest point gets the largest y, 12 short of the
        // height.
        records[k].y = static_cast<float>((height - 12) - (points[k].y - minY) * sy);
    }
    SetEndSymbol(records.front(), bar.startJoint, bar);
    SetEndSymbol(records.back(), bar.endJoint, bar);
    MarkEndCode(records.front(), startCode, false);
    MarkEndCode(records.back(), endCode, false);
    // FreeShape gets fixed style values, so these two only satisfy ReverseSegments.
    int s = 0, t = 0;
    ReverseSegments(bar, records, static_cast<int>(n), s, t);
    visitor->FreeShape(records.data(), static_cast<int>(n), 0, 2);
}

// Adds the text to a record whose symbol SetEndSymbol has already set. Value 20 drops that symbol
// and writes the lap length computed from the bar's grade and diameter and the wall's concrete
// grade; without a wall it stays without text. Values not listed change nothing.
void MarkEndJoint(int value, sys::RebarShapeVertex& record, const CQiang_SPGangJin& bar) {
    switch (value) {
    case 4: SetShapeText(record, L"套"); break;
    case 5: SetShapeText(record, L"反套"); break;
    case 6: SetShapeText(record, L"丝"); break;
    case 7: SetShapeText(record, L"反丝"); break;
    case 10: SetShapeText(record, L"对"); break;
    case 20: {
        SetShapeSymbol(record, 0);
        const CQiangGouJian* wall = OwnerWall(bar);
        if (wall == nullptr) return;
        const sys::GradeDiameter spec = bar.spec.Spec();
        const std::int32_t lap = EvalLapFormula(spec.grade, spec.DiameterInt(), wall->ConcreteGrade(), wall->BlockId());
        SetShapeText(record, MarkWithLength(L"搭", lap));
        break;
    }
    default: break;
    }
}

// Looks at the first edge only. More than 10 to the left or more than 10 downwards is enough, so
// an edge of (500, -300) counts as backwards although it runs to the right. EditLengths asks the
// same question, which keeps the list's cells in step with the sketch.
bool BarRunsBackwards(const CQiang_SPGangJin& bar) {
    if (bar.runs.empty() || bar.runs.front().path.size() < 2) return false;
    const QiangBarPath& path = bar.runs.front().path;
    const sys::Point2d d = path[1].point.Subtract(path[0].point);
    return d.x < -10.0 || d.y < -10.0;
}

// Turns the first count records round in place. Symbol, text and coordinates belong to a vertex,
// but the length and the form bits belong to the edge after it, so the two are taken from
// different old records: lengths 100, 200, 0 become 200, 100, 0.
void ReverseSegments(const CQiang_SPGangJin& bar, std::vector<sys::RebarShapeVertex>& records, int count,
                     int& startStyle, int& endStyle) {
    if (!BarRunsBackwards(bar) || count <= 0 || static_cast<std::size_t>(count) > records.size()) return;
    const std::vector<sys::RebarShapeVertex> old(records.begin(), records.begin() + count);
    for (int i = 0; i < count; ++i) {
        sys::RebarShapeVertex r = old[static_cast<std::size_t>(count - 1 - i)];
        // Reversed vertex i was old vertex count - 1 - i, and the edge that now follows it is the
        // one that led up to it, stored one record earlier. The new last vertex has none and keeps
        // length 0.
        const int from = count - 2 - i;
        r.flags = static_cast<std::uint16_t>(r.flags & ~kShapeFormMask);
        r.length = 0;
        if (from >= 0) {
            r.flags = static_cast<std::uint16_t>(r.flags | (old[static_cast<std::size_t>(from)].flags & kShapeFormMask));
            r.length = old[static_cast<std::size_t>(from)].length;
        }
        records[static_cast<std::size_t>(i)] = r;
    }
    auto toggleHook = [](sys::RebarShapeVertex& r) {
        // Symbols 1 to 3 have a side, which changes when the bar is read from its other end. With
        // a single record the toggle must run only once.
        const int symbol = ShapeSymbolOf(r);
        if (symbol >= 1 && symbol <= 3) r.flags = static_cast<std::uint16_t>(r.flags ^ kShapeMirrorBit);
    };
    toggleHook(records[0]);
    if (count > 1) toggleHook(records[static_cast<std::size_t>(count - 1)]);
    std::swap(startStyle, endStyle);
}

// Finds the first run with a single bar in the selected region, takes the unbroken row of such
// bars from there and describes it as a bar of its own. The codes tell how each end of the stretch
// lies. If no single bar is in the region, the visitor is not called.
void DescribeShapeInPartition(const CQiang_SPGangJin& bar, sys::ZrRebarBase::Perform* visitor, int width,
                              int height, const sys::PartitionObj& partitions) {
    if (visitor == nullptr) return;
    const std::int32_t region = partitions.Selected();
    int startCode = kShapeEndInsidePartition;
    int endCode = kShapeEndInsidePartition;
    std::vector<std::vector<sys::Point2d>> singles;
    bar.SplitAtJoints(singles);
    auto pointIn = [&partitions](const sys::Point2d& p) { return partitions.IndexOfPoint(&p); };
    auto barIn = [&partitions](const sys::Point2d& a, const sys::Point2d& b) {
        const sys::PolyVertex start(a, 0.0f);
        return partitions.IndexOfEdge(&start, &b);
    };
    // The stretch: single bars first .. last of one run, all in the region.
    std::size_t run = 0;
    int first = -1, last = -1;
    for (std::size_t r = 0; r < singles.size() && first < 0; ++r) {
        const std::vector<sys::Point2d>& points = singles[r];
        const int count = static_cast<int>(points.size() / 2);
        for (int j = 0; j < count; ++j) {
            const sys::Point2d& a = points[2 * static_cast<std::size_t>(j)];
            const sys::Point2d& b = points[2 * static_cast<std::size_t>(j) + 1];
            const bool inRegion = barIn(a, b) == region;
            if (first < 0) {
                if (!inRegion) continue;
                first = last = j;
                run = r;
                if (pointIn(a) != region) startCode = kShapeEndOutsidePartition;
                if (pointIn(b) != region) endCode = kShapeEndOutsidePartition;
                // Tested after the point checks, so a real end of the bar wins over an end point
                // that lies outside the region.
                if (j == 0) startCode = kShapeEndRealEnd;
                if (j == count - 1) endCode = kShapeEndRealEnd;
                continue;
            }
            if (!inRegion) {
                // The stretch ended with the bar before this one, so that bar's end points decide
                // the code.
                const sys::Point2d& pa = points[2 * static_cast<std::size_t>(j - 1)];
                const sys::Point2d& pb = points[2 * static_cast<std::size_t>(j - 1) + 1];
                if (pointIn(pa) != region) startCode = kShapeEndOutsidePartition;
                if (pointIn(pb) != region) endCode = kShapeEndOutsidePartition;
                break;
            }
            last = j;
            if (j == count - 1) endCode = kShapeEndRealEnd;
        }
    }
    if (first < 0) return;

    // The joints that split the bar, in order: single bar j begins after joint j - 1 and ends
    // at joint j.
    std::vector<QiangBarJoint> splitting;
    // Joints at position 0 are left out so that the indexes here match those of the single bars.
    for (const QiangBarJoint& joint : bar.joints)
        if (joint.position != 0) splitting.push_back(joint);
    // The copy keeps the owner's id because DescribeStraight and the lap text look the wall up
    // through it.
    CQiang_SPGangJin stretch(bar.OwnerId(), static_cast<unsigned>(bar.spec.Spacing()));
    stretch.spec = bar.spec;
    stretch.name = bar.name;
    const QiangBarJoint* startJoint = first > 0 ? &splitting[static_cast<std::size_t>(first) - 1] : nullptr;
    const QiangBarJoint* endJoint =
        static_cast<std::size_t>(last) < splitting.size() ? &splitting[static_cast<std::size_t>(last)] : nullptr;
    // Only joints between two bars of the stretch are copied; those at its two ends become its
    // ends. Bars 1 to 3 take joints 1 and 2, counted again from joint 0.
    for (int k = first; k < last; ++k) {
        QiangBarJoint joint = splitting[static_cast<std::size_t>(k)];
        if (startJoint != nullptr) {
            joint.segment -= startJoint->segment;
            joint.position -= startJoint->position;
        }
        stretch.joints.push_back(joint);
    }
    const QiangBarPath& path = bar.runs[run].path;
    const std::vector<sys::Point2d>& points = singles[run];
    std::vector<sys::PolyVertex> vertices;
    vertices.emplace_back(points[2 * static_cast<std::size_t>(first)], 0.0f);
    // The path vertices between the two end joints: with the start joint on edge 1 and the end
    // joint on edge 3 these are vertices 2 and 3. The path's last vertex is left out by the loop,
    // since the stretch's own end point is added after it.
    const std::size_t from = startJoint != nullptr ? static_cast<std::size_t>(std::max(0, startJoint->segment)) + 1 : 1;
    const std::size_t to = endJoint != nullptr ? std::min<std::size_t>(static_cast<std::size_t>(std::max(0, endJoint->segment)), path.size() - 1)
                                               : path.size() - 1;
    for (std::size_t v = from; v <= to && v + 1 <= path.size() - 1; ++v)
        vertices.push_back(path[v].ToPolyVertex());
    vertices.emplace_back(points[2 * static_cast<std::size_t>(last) + 1], 0.0f);
    // Bends and end joints belong to the bar's real ends, so a stretch cut off at a joint does not
    // get them.
    if (endCode == kShapeEndRealEnd) {
        stretch.endBends = bar.endBends;
        stretch.endJoint = bar.endJoint;
    }
    if (startCode == kShapeEndRealEnd) {
        stretch.startBends = bar.startBends;
        stretch.startJoint = bar.startJoint;
    }
    // One run only, so RangeOfEdge finds nothing to compare and no range is shown.
    stretch.runs.push_back(QiangBarRun::FromPathWithoutMarks(vertices, {}, kRunSame));
    DescribeLegs(stretch, visitor, width, height, startCode, endCode);
}

// The whole-bar code at both ends is what lets DescribeStraight treat joints at the very ends as
// marks.
void CQiang_SPGangJin::DescribeShape(Perform* visitor, int width, int height) const {
    DescribeLegs(*this, visitor, width, height, kShapeEndWhole, kShapeEndWhole);
}

void CQiang_SPGangJin::DescribeShapeIn(Perform* visitor, int width, int height,
                                       const sys::PartitionObj* partitions) const {
    // A selected number of 0 is handled like having no partitions: the whole bar is described.
    if (partitions == nullptr || partitions->Selected() == 0)
        DescribeShape(visitor, width, height);
    else
        DescribeShapeInPartition(*this, visitor, width, height, *partitions);
}

} // namespace durvane
