// BeamAnnotation: one concentrated annotation (集中标注) of an imported beam plan: the beam
// name with its span count and cantilever ends, its section, the further lines written under
// or over the name, its leader, and the pieces it was matched to.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/korvath/notation/beam_section.h"
#include "plugins/korvath/notation/cad_text_pick.h"
#include "plugins/korvath/recognition/recog_line.h"

namespace korvath {

class BeamRecognizer;
struct BeamPiece;

struct BeamAnnotation {
    std::wstring name;
    notation::BeamSection section;
    // Spans plus cantilever ends; at least 1.
    int spanCount = 0;
    // 0 none, 1 "A", 2 "B".
    std::uint8_t cantilever = 0;
    CadTextPick nameText;
    // The segment at the text first.
    std::vector<RecogLine*> leader;
    std::vector<CadTextPick> lines;
    // 1 left-aligned lines, 2 right-aligned.
    int alignment = 1;
    // By kind, then number; one with a section before one of the same name without. Wider
    // than the kind bases need, so that a long number cannot overflow it.
    std::int64_t sortKey = 0;
    bool copied = false;
    bool grouped = false;
    int position = 0;
    std::vector<BeamPiece*> pieces;

    explicit BeamAnnotation(const CadTextPick& text);

    // The name text, a blank, then every further line and a blank (at most 255 characters).
    std::wstring FullText() const;
    // No further lines, or a full text that gives an empty notation.
    bool IsIncomplete() const;
    void CopyNotationFrom(const BeamAnnotation& other);

    void FindLinesAndLeader(BeamRecognizer& recognizer);
    // The further lines of the group in direction d away from the name line.
    bool CollectLines(std::vector<CadTextPick>& group, const sys::Point2d& d);
    // The piece the leader points at, or the one the name is written along.
    void MatchPiece(std::vector<BeamPiece*>& candidates);
};

// The sort base of a beam kind (0 for kinds without one).
std::int64_t AnnotationKindBase(int kind);

} // namespace korvath
