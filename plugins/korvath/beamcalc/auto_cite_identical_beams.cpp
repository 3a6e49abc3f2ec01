// Automatic citing of identical beams after a calculation batch.
#include "plugins/korvath/beamcalc/auto_cite_identical_beams.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/span_query.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/partition/partition_task.h"
#include "tolvek/sys/plugin/calculation_batch_record.h"

namespace korvath {

namespace {

// Squared lengths may differ by this much, dot products of joint directions by 0.02 and
// joint offsets by 5 mm.
constexpr double kLengthTolerance = 5.0;
constexpr double kAngleTolerance = 0.02;
constexpr double kOffsetTolerance = 5.0;

using Points = std::vector<sys::Point2d>;

Points CentreLineOf(const BeamSpanModel& span) {
    Points out;
    for (const sys::PolyVertex& v : span.centreLine)
        out.push_back(v.point);
    return out;
}

double SquaredLength(const sys::Point2d& v) {
    return v.x * v.x + v.y * v.y;
}

sys::Point2d Unit(const sys::Point2d& v) {
    const double length = std::sqrt(SquaredLength(v));
    return length > 0.0 ? sys::Point2d(v.x / length, v.y / length) : sys::Point2d();
}

bool Near(double a, double b, double tolerance) {
    return std::abs(a - b) <= tolerance;
}

// Section, top and the lengths of the centre-line segments.
bool SpanShapesMatch(ZrdFoucs& x, BeamSpanModel& a, ZrdFoucs& y, BeamSpanModel& b) {
    if (!(SpanSectionInForce(a, &x) == SpanSectionInForce(b, &y))) return false;
    std::int32_t topA = 0;
    std::int32_t topB = 0;
    const bool hasA = QueryBeamSpan(a, kSpanTop, &x, &topA);
    const bool hasB = QueryBeamSpan(b, kSpanTop, &y, &topB);
    if (hasA != hasB || topA != topB) return false;
    const Points pa = CentreLineOf(a);
    const Points pb = CentreLineOf(b);
    if (pa.size() != pb.size() || pa.size() < 2) return false;
    for (std::size_t k = 1; k < pa.size(); ++k) {
        if (!Near(SquaredLength(pa[k].Subtract(pa[k - 1])), SquaredLength(pb[k].Subtract(pb[k - 1])),
                  kLengthTolerance))
            return false;
    }
    return true;
}

// The joint between span i - 1 and span i of X against the same joint of Y: forward between
// Y's spans i - 1 and i, reversed between Y's spans n - 1 - i and n - i.
bool JointsMatch(const Points& aPrev, const Points& a, const Points& bNext, const Points& b, bool reversed) {
    const sys::Point2d aPrevDir = Unit(aPrev.back().Subtract(aPrev[aPrev.size() - 2]));
    const double lengthA = SquaredLength(a.front().Subtract(aPrev.back()));
    const double angleA = std::abs(aPrevDir.Dot(Unit(a[1].Subtract(a.front()))));
    // The offset across the joint itself, as the reversed comparison measures it; measured
    // from the far ends of the spans it would differ between a beam and its reversed twin
    // as soon as the beam has a corner.
    const double offsetA = std::abs(aPrevDir.Perpendicular().Dot(a.front().Subtract(aPrev.back())));
    double lengthB = 0.0;
    double angleB = 0.0;
    double offsetB = 0.0;
    if (!reversed) {
        // bNext is the span before b here.
        const sys::Point2d dir = Unit(bNext.back().Subtract(bNext[bNext.size() - 2]));
        lengthB = SquaredLength(b.front().Subtract(bNext.back()));
        angleB = std::abs(dir.Dot(Unit(b[1].Subtract(b.front()))));
        offsetB = std::abs(dir.Perpendicular().Dot(b.front().Subtract(bNext.back())));
    } else {
        const sys::Point2d dir = Unit(bNext.front().Subtract(bNext[1]));
        lengthB = SquaredLength(b.back().Subtract(bNext.front()));
        angleB = std::abs(dir.Dot(Unit(b[b.size() - 2].Subtract(b.back()))));
        offsetB = std::abs(dir.Perpendicular().Dot(b.back().Subtract(bNext.front())));
    }
    return Near(lengthA, lengthB, kLengthTolerance) && Near(angleA, angleB, kAngleTolerance) &&
           Near(offsetA, offsetB, kOffsetTolerance);
}

bool ConcreteGradesMatch(const ZrdFoucs& x, const ZrdFoucs& y) {
    return x.ConcreteGrade() == y.ConcreteGrade();
}

// Reading first: only beams are opened for writing, and only those that take part.
ZrdFoucs* OpenUnlockedBeam(sys::Transaction& transaction, std::uint64_t id) {
    sys::HandledObject* object = transaction.GetObject(id, false);
    if (object == nullptr || std::string_view(object->ClassName()) != "ZrdFoucs") return nullptr;
    if (static_cast<ZrdFoucs*>(object)->IsLocked()) return nullptr;
    sys::HandledObject* writable = transaction.GetObject(id, true);
    if (writable == nullptr || std::string_view(writable->ClassName()) != "ZrdFoucs") return nullptr;
    return static_cast<ZrdFoucs*>(writable);
}

} // namespace

void CollectBeamPartitions(ZrdFoucs& beam, const sys::PartitionObj* partitions,
                           std::vector<std::int32_t>& out) {
    out.clear();
    if (partitions == nullptr) return;
    std::vector<sys::Point2d> outline;
    for (BeamSpanModel& span : beam.spans) {
        outline.clear();
        span.GetOutline(outline, &beam);
        for (const sys::Point2d& p : outline) {
            // The library numbers partitions from 1; 0 is a point in none.
            const std::int32_t n = partitions->IndexOfPoint(&p);
            if (n > 0 && std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
        }
    }
}

bool SpansMatch(ZrdFoucs& x, ZrdFoucs& y, bool reversed) {
    const int n = x.SpanCount();
    if (n != y.SpanCount()) return false;
    for (int i = 0; i < n; ++i) {
        BeamSpanModel& a = x.spans[static_cast<std::size_t>(i)];
        const int j = reversed ? n - 1 - i : i;
        BeamSpanModel& b = y.spans[static_cast<std::size_t>(j)];
        if (!SpanShapesMatch(x, a, y, b)) return false;
        if (i == 0) continue;
        const int neighbour = reversed ? j + 1 : j - 1;
        if (!JointsMatch(CentreLineOf(x.spans[static_cast<std::size_t>(i - 1)]), CentreLineOf(a),
                         CentreLineOf(y.spans[static_cast<std::size_t>(neighbour)]), CentreLineOf(b),
                         reversed))
            return false;
    }
    return true;
}

void AutoCiteIdenticalBeams(const sys::CalculationBatchRecord& batch) {
    if ((ModuleBeamSettings().autoReference & 0x01) == 0) return;
    if (batch.transaction == nullptr || batch.members == nullptr) return;
    std::vector<ZrdFoucs*> computed;
    std::vector<ZrdFoucs*> uncomputed;
    for (std::uint64_t id : *batch.members) {
        ZrdFoucs* beam = id != 0 ? OpenUnlockedBeam(*batch.transaction, id) : nullptr;
        if (beam == nullptr) continue;
        (beam->rebarIds.empty() ? uncomputed : computed).push_back(beam);
    }
    std::map<const ZrdFoucs*, std::vector<std::int32_t>> computedPartitions;
    std::vector<std::int32_t> own;
    for (ZrdFoucs* x : uncomputed) {
        CollectBeamPartitions(*x, batch.partitions, own);
        ZrdFoucs* match = nullptr;
        int candidates = 0;
        for (ZrdFoucs* y : computed) {
            auto it = computedPartitions.find(y);
            if (it == computedPartitions.end()) {
                it = computedPartitions.emplace(y, std::vector<std::int32_t>{}).first;
                CollectBeamPartitions(*y, batch.partitions, it->second);
            }
            if (it->second != own || x->SpanCount() != y->SpanCount() || !ConcreteGradesMatch(*x, *y) ||
                x->notation.NameText != y->notation.NameText)
                continue;
            if (!SpansMatch(*x, *y, false) && !SpansMatch(*x, *y, true)) continue;
            match = y;
            ++candidates;
        }
        if (candidates != 1 || x == match) continue;
        x->ApplyDisplayDefaults(kBeamColourCited);
        std::vector<std::uint64_t>& citing = match->citingBeamIds;
        // A beam cited again after an earlier batch is listed once.
        if (std::find(citing.begin(), citing.end(), x->Handle()) == citing.end())
            citing.push_back(x->Handle());
        x->citedBeamId = match->Handle();
    }
}

} // namespace korvath
