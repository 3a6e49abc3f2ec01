// BeamChain: the pieces collected along one axis, with the annotations among them, before
// they are dealt out to beams; RecognizedBeam: one beam to be created from them.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

struct BeamAnnotation;
struct BeamPiece;

struct BeamChain {
    std::vector<BeamAnnotation*> annotations;
    std::vector<BeamPiece*> pieces;
    BeamPiece* current = nullptr;
    sys::Point2d origin;
    sys::Point2d dir;

    explicit BeamChain(BeamAnnotation& annotation);
    explicit BeamChain(BeamPiece& piece);

    void TryAdd(BeamPiece& piece, double minCos);
    void Sort();
};

struct RecognizedBeam {
    BeamAnnotation* annotation = nullptr;
    std::vector<BeamPiece*> pieces;
};

} // namespace korvath
