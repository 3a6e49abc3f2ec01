// BeamPiece: one straight stretch of a recognised beam between its two side lines, with what
// its ends rest on, the in-situ annotation texts along it and its marks; it becomes one span.
#pragma once

#include <array>
#include <vector>

#include "plugins/korvath/recognition/beam_mark.h"
#include "plugins/korvath/notation/cad_text_pick.h"
#include "plugins/korvath/recognition/recog_line.h"
#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

struct BeamAnnotation;
struct SupportPart;
class BeamRecognizer;
class ZrdFoucs;

// Piece states; they never go back during a run.
enum PieceStatus : int {
    kPieceNew = 0,
    kPieceInCollinearGroup = 1,
    kPieceMatched = 50,
    kPieceChained = 51,
    kPieceConsumed = 100,
};

struct BeamPiece {
    double key = 0.0;
    int width = 0;
    int length = 0;
    int status = kPieceNew;
    std::vector<BeamAnnotation*> annotations;
    sys::Point2d centreStart;
    RecogLine side1;
    RecogLine side2;
    SupportPart* startMember = nullptr;
    SupportPart* endMember = nullptr;
    BeamPiece* startBeam = nullptr;
    BeamPiece* endBeam = nullptr;
    std::vector<BeamMark> marks;

    // From the two chains of one side each; only lines still used are merged.
    BeamPiece(const std::vector<RecogLine*>& chainA, const std::vector<RecogLine*>& chainB);
    BeamPiece(const RecogLine& a, const RecogLine& b, int pieceWidth);

    const sys::Point2d& Dir() const { return side1.direction; }
    const sys::Point2d& Normal() const { return side1.normal; }
    sys::Point2d CentreEnd() const { return centreStart + Dir() * length; }
    bool HasMember() const { return startMember != nullptr || endMember != nullptr; }

    // The centre line over the union of both sides' extents.
    void Normalize();
    bool BothEndsSupported() const;

    // The in-situ texts by position code (256, 512, 768, 1024), nearest the beam first.
    std::vector<CadTextPick*>& Insitu(int code);
    const std::vector<CadTextPick*>& Insitu(int code) const;

    void CollectInsituAnnotations(BeamRecognizer& recognizer);
    void FindStirrupMarks(BeamRecognizer& recognizer);
    void FindHangerMarks(BeamRecognizer& recognizer);
    void CopyInsituFrom(const BeamPiece& source, bool reversed);
    // Appends the piece as a span of the beam and consumes it.
    void AppendSpanTo(ZrdFoucs& beam);

private:
    std::array<std::vector<CadTextPick*>, 4> insitu_;
    void SetCentreFromSides();
};

} // namespace korvath
