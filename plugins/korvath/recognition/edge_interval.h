// EdgeInterval: a stretch of a drawn run covered by edge lines of the imported plan, with
// the lateral offsets of those lines, the pairs of them one beam width apart and the texts
// written beside the stretch.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "plugins/korvath/recognition/annotation_window.h"
#include "plugins/korvath/supports/support_list.h"

namespace korvath {

class BeamSpanModel;
struct CadTextPick;

struct EdgeInterval {
    // Along the run.
    double from = 0.0;
    double to = 0.0;
    // Across the run, from its start along its normal.
    std::vector<double> offsets;
    std::vector<std::pair<double, double>> pairs;
    // Not owned: the texts belong to the context's text groups.
    std::vector<CadTextPick*> texts;
    // The width last used for pairing.
    int width = 0;
    // The supports along the stretch's centre line, filled when spans are built.
    SupportList supportList;

    // Drops offsets within 1 of the one before; valid when the stretch is not empty and
    // lines lie on both sides of the run or one lies on its axis.
    bool IsValid();
    // 0 both cover the same stretch (this takes iv's offsets); 1 they were cut so that the
    // common stretch went to one of them and the rest, when any, to out; -1 disjoint.
    int Overlap(EdgeInterval& iv, EdgeInterval& out);
    // out takes outer's stretch before inner; outer keeps the stretch after inner, and inner
    // also gets outer's offsets.
    static void SplitAround(EdgeInterval& outer, EdgeInterval& inner, EdgeInterval& out);
    void PairEdges(int w);
    // Takes over the other's stretch end and texts; the other builds no span of its own.
    void ExtendBy(EdgeInterval& other);
    // Sorts the texts into the span's six in-situ annotation places.
    void AssignAnnotations(BeamSpanModel& span);
    // The texts AssignAnnotations hands to the span: position code and joined text, in
    // emitting order; the texts used are marked assigned.
    std::vector<std::pair<int, std::wstring>> SortAnnotations();
    // Left, middle and right windows along the stretch.
    std::vector<AnnotationWindow> AnnotationWindows() const;
};

} // namespace korvath
