/*
 * Turns the bars cut for a user-placed added-bar object into that object's groups. LayOutAddedBars
 * scans the floor, picks the cached contexts whose rafts lie under the object's outline, has the
 * bars cut along its bar lines, then merges each context's barChains and converts them chain by
 * chain. The chains wait in the shared contexts between cutting and conversion. A run's posIndex
 * ties it to its bar line, against which the extensions are measured.
 */
#include "plugins/nostrel/calc/zrd_add_rebar_compute.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "plugins/nostrel/calc/merge_bar_chains.h"
#include "plugins/nostrel/calc/raft_calc_context.h"
#include "plugins/nostrel/calc/raft_floor_caches.h"
#include "plugins/nostrel/calc/region_bar_layout.h"
#include "plugins/nostrel/raft/spec_pair.h"
#include "tolvek/sys/geometry/polygon.h"
#include "tolvek/sys/partition/partition_task.h"

namespace nostrel {

namespace {

constexpr int kAddedTopBars = 11;
constexpr int kAddedBottomBars = 12;
// These bits tell a reader that startExt or endExt holds two packed 16-bit values instead of one
// number.
constexpr std::uint8_t kStartVaries = 0x10;
constexpr std::uint8_t kEndVaries = 0x20;

// The negated less-than also catches NaN, which gives 0 instead of an undefined cast.
std::int32_t Truncated(double v) {
    if (!(std::fabs(v) < 2147483647.0)) return 0;
    return static_cast<std::int32_t>(v);
}

// Two 16-bit values in one word: the first bar's in the low half, the last bar's above.
std::int32_t TwoValues(std::int32_t first, std::int32_t last) {
    // Going through uint16_t keeps a negative first value from spreading its sign into the upper
    // half: -20 and 30 become 0xFFEC and 0x001E, packed as 0x001EFFEC.
    const auto low = static_cast<std::uint32_t>(static_cast<std::uint16_t>(first));
    const auto high = static_cast<std::uint32_t>(static_cast<std::uint16_t>(last));
    return static_cast<std::int32_t>(low | (high << 16));
}

} // namespace

ZrdAddRebar::ChildRebar ChildRebarFromChain(ZrdAddRebar* owner, const RaftBarRun& first,
                                            const RaftBarRun& last, const sys::Point3d& barDir,
                                            const ZrdAddRebar::BarLine& firstLine,
                                            const ZrdAddRebar::BarLine& lastLine, bool alternate) {
    ZrdAddRebar::ChildRebar group;
    group.owner = owner;
    group.joints = first.pieces;
    group.startLegs = first.startBends;
    group.endLegs = first.endBends;
    CopyLengthsWhereDifferent(group.startLegs, last.startBends);
    CopyLengthsWhereDifferent(group.endLegs, last.endBends);
    group.alongPos = 50;
    group.acrossPos = 50;
    const int count = owner != nullptr ? owner->BarCount() : 0;
    // A chain from the first bar to the last needs no stored range. Without an owner the count is
    // 0, so a valid last index never matches and the range is written out.
    if (first.posIndex == 0 && last.posIndex == count - 1) {
        group.flags = 0;
    } else {
        group.flags = ZrdAddRebar::ChildRebar::kExplicitRange;
        group.rangeFirst = static_cast<std::uint16_t>(first.posIndex);
        group.rangeLast = static_cast<std::uint16_t>(last.posIndex);
    }
    // With two diameters a chain gives two groups, each of every other bar: the bars at even
    // positions of the object carry the first diameter, those at odd positions the second.
    if (alternate)
        group.flags |= first.posIndex % 2 == 0 ? ZrdAddRebar::ChildRebar::kEvenBars
                                               : ZrdAddRebar::ChildRebar::kOddBars;
    if (const sys::SolidFace* face = first.start.face) {
        // The plane is kept when the face tilts more than about 1.4° from level, or when it is
        // level but the bar starts more than 5 off its line's height.
        if (std::fabs(face->plane.normal.z) < 0.9997 ||
            std::fabs(first.start.point.z - firstLine.start.z) > 5.0) {
            group.flags |= ZrdAddRebar::ChildRebar::kOnPlane;
            group.plane = face->plane;
        }
    }
    // Positive where the bar starts before its line: with barDir (1, 0, 0), a line from x 1000 and
    // a bar from x 800 give 200.
    const std::int32_t a = Truncated((firstLine.start - first.start.point).Dot(barDir));
    const std::int32_t c = Truncated((lastLine.start - last.start.point).Dot(barDir));
    group.startExt = a;
    // Differences up to 5 count as equal and the first bar's value serves the group: 200 and 204
    // store 200, while 200 and 210 are packed as a pair.
    if (std::abs(a - c) > 5) {
        group.flags |= kStartVaries;
        group.startExt = TwoValues(a, c);
    }
    // The operands are swapped against the start, so that a bar running past its line's end is
    // positive here too.
    const std::int32_t g = Truncated((first.end.point - firstLine.end).Dot(barDir));
    const std::int32_t h = Truncated((last.end.point - lastLine.end).Dot(barDir));
    group.endExt = g;
    if (std::abs(g - h) > 5) {
        group.flags |= kEndVaries;
        group.endExt = TwoValues(g, h);
    }
    return group;
}

void ZrdAddRebar::FindCalcContexts(std::vector<RaftCalcContext*>* out) const {
    if (out == nullptr) return;
    std::vector<sys::Point2d> corners;
    Outline(&corners);
    RaftFloorCaches& caches = ModuleRaftFloorCaches();
    for (const RaftGroup& group : caches.groups) {
        // One outline corner inside one raft is enough; both loops then stop, so a group's context
        // is added once however many corners or rafts match.
        bool taken = false;
        for (const FoundationShape* raft : group.rafts) {
            for (const sys::Point2d& p : corners)
                if (raft->outline.size() >= 3 && sys::PointInPolygon2d(raft->outline, p) != 0) {
                    taken = true;
                    break;
                }
            if (taken) break;
        }
        if (taken) out->push_back(&CachedContext(group));
    }
}

void ZrdAddRebar::LayOutAddedBars(const std::vector<sys::PartitionEdge>* edges, sys::PartitionObj* partitions,
                                  int startTick) {
    const int kind = RebarKind();
    if (kind != kAddedTopBars && kind != kAddedBottomBars) return;
    // Cleared before the spec is checked, so an invalid spec leaves the object without groups
    // rather than with old ones.
    groups.clear();
    if (!IsValidAltSpec(spec)) return;
    ScanRaftFloor(BlockId(), startTick);
    std::vector<RaftCalcContext*> contexts;
    FindCalcContexts(&contexts);
    std::vector<BarLine> lines;
    BarLines(&lines, true);
    // Null when partitions is null or is not a PartitionTask.
    auto* task = dynamic_cast<sys::PartitionTask*>(partitions);
    for (RaftCalcContext* context : contexts)
        CutRegionBars(*this, *context, lines, edges, task);
    const bool alternate = spec.secondDiameterByte != 0;
    for (RaftCalcContext* context : contexts) {
        if (context->barChains.empty()) continue;
        MergeBarChains(context->barChains);
        for (const BarChain& chain : context->barChains) {
            const auto known = [&](const RaftBarRun& run) {
                return run.posIndex >= 0 && static_cast<std::size_t>(run.posIndex) < lines.size();
            };
            if (chain.empty() || !known(chain.front()) || !known(chain.back()) ||
                (chain.size() > 1 && !known(chain[1])))
                continue;
            const std::size_t n = chain.size();
            const RaftBarRun& first = chain.front();
            const RaftBarRun& last = chain.back();
            const auto line = [&](const RaftBarRun& run) -> const BarLine& {
                return lines[static_cast<std::size_t>(run.posIndex)];
            };
            groups.push_back(
                ChildRebarFromChain(this, first, last, barDir, line(first), line(last), alternate));
            if (alternate && n > 1) {
                // Index of the last run at an odd place in the chain: 3 for both n = 4 and n = 5.
                // The second group thus starts and ends on bars of the other parity.
                const std::size_t k = n % 2 == 1 ? n - 2 : n - 1;
                groups.push_back(ChildRebarFromChain(this, chain[1], chain[k], barDir, line(chain[1]),
                                                     line(chain[k]), alternate));
            }
            // Without alternation only one group was pushed for this chain, so back() is that
            // group. The mask clears the low three flag bits and leaves kStartVaries and
            // kEndVaries standing.
            if (!alternate && first.posIndex == 0 && last.posIndex + 1 == static_cast<int>(lines.size())) {
                ChildRebar& whole = groups.back();
                whole.flags &= static_cast<std::uint8_t>(~0x07);
                whole.rangeFirst = whole.rangeLast = 0;
            }
        }
        // The context is cached and outlives this call; chains left in it would be converted again
        // by the next layout.
        context->barChains.clear();
    }
}

} // namespace nostrel
