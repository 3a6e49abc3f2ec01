#include "plugins/korvath/beamcalc/stock_length_joint_placement.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "plugins/korvath/bars/whole_millimetres.h"
#include "plugins/korvath/beamcalc/bar_joint_cut.h"
#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/joint_span.h"

namespace korvath {

namespace {

// What one bar's cutting reads of it.
struct StockCut {
    BeamBar& bar;
    std::int64_t jointLength = 0;
    std::int64_t startShape = 0;
    std::int64_t endShape = 0;
    std::int64_t path = 0;

    explicit StockCut(BeamBar& b) : bar(b) {
        jointLength = bar.joint.Length();
        startShape = EndShapeLength(bar.startShape, bar);
        endShape = EndShapeLength(bar.endShape, bar);
        int length = 0;
        bar.Length(&length);
        path = length;
    }

    // Stock length k (the last one past the end) less what its joints and the start shape
    // take.
    std::int64_t Usable(int k) const {
        int out = 0;
        bar.NetLength(k, &out);
        return out;
    }

    // Near the end of a stretch the last piece must keep a minimum length; a longer stock
    // length is taken instead of the first when there is one. False when there is none.
    bool KeepMinimumRemainder(std::int64_t rest, std::int64_t* cut) const {
        const std::int64_t minimum = endShape != 0 ? 500 : 50;
        if (rest - 2 * jointLength - minimum < *cut) {
            if (bar.pieceLengths.size() == 1) return false;
            *cut = Usable(1);
        }
        return true;
    }

    // A bar in one stretch: stock bars from its start until the rest fits one.
    void CutPlain() {
        std::int64_t rest = path;
        std::int64_t cut = Usable(0);
        while (cut < rest - jointLength - endShape - jointLength / 2 - 1) {
            if (!AppendJointAt(bar, cut)) break;
            rest = rest - cut - jointLength;
            cut = Usable(0);
        }
    }

    // A section after the first: stock bars along it, and a marked joint at its end when
    // its boundary was shifted.
    void CutLaterSection(std::int64_t length, bool shifted, bool last) {
        std::int64_t rest = length;
        for (;;) {
            std::int64_t cut = Usable(0);
            if (cut >= rest - jointLength) break;
            if (!KeepMinimumRemainder(rest, &cut)) break;
            if (!AppendJointAt(bar, cut)) break;
            rest = rest - cut - jointLength;
        }
        if (shifted && !last && AppendJointAt(bar, rest - jointLength)) bar.joints.back().SetMark();
    }

    // The first section: its joints are collected first and laid from its shifted end
    // backwards; an unshifted first section that needs joints has the whole bar cut from
    // its start instead, starting with the longer stock length for the odd bars of the
    // stagger group.
    void CutFirstSection(const JointCrossing& section, bool shifted, int staggerIndex) {
        std::vector<RebarJoint> collected;
        std::int64_t taken = 0;
        std::int64_t rest = section.pieceLength;
        std::int64_t cut = Usable(0);
        std::int64_t shape = startShape;
        const std::int64_t endLap = section.result == 1 ? jointLength : 0;
        bar.joint.gap = ClampToInt(startShape + cut - jointLength);
        while (bar.joint.gap >= 0 && shape + cut + jointLength < rest - taken &&
               collected.size() < kMaxJointsPerBar) {
            collected.push_back(bar.joint);
            rest = rest + jointLength - bar.joint.gap;
            shape = 0;
            taken = 2 * jointLength * static_cast<std::int64_t>(collected.size()) + endLap;
            cut = bar.pieceLengths.front() - jointLength;
        }
        if (shifted) {
            const std::int64_t r = rest - 2 * jointLength * static_cast<std::int64_t>(collected.size());
            const std::int64_t at = r - endLap - (bar.joints.empty() ? 0 : jointLength);
            if (r > 0 && at >= 0) {
                bar.joint.gap = ClampToInt(at);
                collected.push_back(bar.joint);
            }
            std::reverse(collected.begin(), collected.end());
            if (!collected.empty()) collected.back().SetMark();
            for (const RebarJoint& joint : collected) {
                if (bar.joints.size() >= kMaxJointsPerBar) break;
                bar.joints.push_back(joint);
            }
            return;
        }
        if (collected.empty()) return;
        rest = path;
        cut = Usable(staggerIndex % 2 != 0 ? 1 : 0);
        while (cut < rest - jointLength) {
            if (!KeepMinimumRemainder(rest, &cut)) break;
            if (!AppendJointAt(bar, cut)) break;
            rest = rest - cut - jointLength;
            cut = Usable(0);
        }
        // The remainder goes first.
        if (!bar.joints.empty()) bar.joints.front().gap = ClampToInt(rest);
    }
};

// A bar with fewer than two sections, or with two of which one is a short stretch past a
// joint line, is cut as one stretch.
bool IsPlainBar(const std::vector<JointCrossing>& sections, int mergeLimit) {
    if (sections.size() < 2) return true;
    if (sections.size() != 2) return false;
    auto shortBack = [mergeLimit](const JointCrossing& s) {
        return s.result == -1 && s.pieceLength <= mergeLimit;
    };
    return shortBack(sections.front()) || shortBack(sections.back());
}

void PlaceBarByStockLength(BeamBar& bar, const BarRun& run, int kind, JointBeam& beam) {
    StockCut cutter(bar);
    const int mergeLimit = beam.MergeLimit();
    std::vector<JointCrossing>& sections = bar.jointCrossings;
    if (IsPlainBar(sections, mergeLimit)) {
        cutter.CutPlain();
        return;
    }
    const std::size_t n = sections.size();
    for (std::size_t i = 0; i < n; ++i) {
        JointCrossing& section = sections[i];
        JointCrossing& neighbour = sections[i + 1 < n ? i + 1 : i - 1];
        int staggerIndex = 0;
        const int stub = StubLengthForBar(beam.staggerGroups, bar, {run.code, kind, section.lineIndex},
                                          &staggerIndex, beam.stubLength1, beam.stubLength2);
        // The boundary at the joint line moves by the bar's stub length, or a short
        // stretch joins its neighbour whole.
        bool shifted = false;
        if (section.result == 1) {
            if (neighbour.pieceLength < mergeLimit) {
                section.pieceLength =
                    ClampToInt(static_cast<std::int64_t>(section.pieceLength) + neighbour.pieceLength);
                neighbour.pieceLength = 0;
            } else {
                neighbour.pieceLength = ClampToInt(static_cast<std::int64_t>(neighbour.pieceLength) - stub);
                section.pieceLength = ClampToInt(static_cast<std::int64_t>(section.pieceLength) + stub);
                shifted = true;
            }
        } else if (section.result == -1) {
            if (section.pieceLength < mergeLimit) {
                neighbour.pieceLength =
                    ClampToInt(static_cast<std::int64_t>(neighbour.pieceLength) + section.pieceLength);
                section.pieceLength = 0;
            } else {
                section.pieceLength = ClampToInt(static_cast<std::int64_t>(section.pieceLength) - stub);
                neighbour.pieceLength = ClampToInt(static_cast<std::int64_t>(neighbour.pieceLength) + stub);
                shifted = true;
            }
        }
        if (i == 0) {
            cutter.CutFirstSection(section, shifted, staggerIndex);
        } else {
            cutter.CutLaterSection(section.pieceLength, shifted, i + 1 == n);
        }
    }
}

} // namespace

void PlaceJointsByStockLength(BarRunList& list, JointBeam& beam) {
    for (BarRun& run : list.runs) {
        for (BeamBar* bar : run.bars) {
            // A bar without a joint rule or stock lengths gets no joints.
            if (bar == nullptr || bar->joint.kind == 0 || !bar->joints.empty() || bar->pieceLengths.empty())
                continue;
            PlaceBarByStockLength(*bar, run, list.kind, beam);
        }
    }
}

} // namespace korvath
