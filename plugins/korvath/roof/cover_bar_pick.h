// CoverBarPick: what a cover-bar command reads from the drawing before it lays bars: the
// picked texts and line pieces, the piece the texts stand along (the reference) and from
// those texts the spec and the two end lengths.
#pragma once

#include <utility>
#include <vector>

#include "plugins/korvath/notation/cad_text_pick.h"
#include "plugins/korvath/specs/roof_slab_bar_set.h"
#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

struct DirectedSegment {
    sys::Point2d start;
    sys::Point2d end;
    sys::Point2d direction;
    // Along the direction.
    double length = 0.0;
    double key = 0.0;

    DirectedSegment() = default;
    DirectedSegment(const sys::Point2d& from, const sys::Point2d& to);
    void Reverse();
};

struct CoverBarCandidate {
    DirectedSegment piece;
    // (start along the piece, truncated; the text), in the order taken.
    std::vector<std::pair<int, const CadTextPick*>> texts;
};

struct CoverBarPick {
    // The spec empty and both lengths 0 at the start of a pick; the name keeps the default.
    RoofCoverBarSet data = Blank();
    std::vector<CadTextPick> texts;
    std::vector<DirectedSegment> pieces;
    bool hasReference = false;
    DirectedSegment reference;
    std::vector<CoverBarCandidate> candidates;

    static RoofCoverBarSet Blank();
    // From the texts and pieces: every piece a candidate, every text to the first candidate
    // that runs parallel to it (|dot| at least 0.9997) and that its extent along the piece
    // meets (a first text running against a candidate reverses it); the first candidate with
    // a text is the reference, whose texts in order give the spacing spec and the left, then
    // the right length (a text of one digit run beginning with a digit). Without any text the
    // longest piece is the reference.
    void Read();
};

} // namespace korvath
