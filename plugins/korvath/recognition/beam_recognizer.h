// BeamRecognizer: one run of beam recognition over a box of an imported beam plan. It is fed
// the box's texts and straight segments with the kinds of their layers, then its steps run in
// a fixed order: supports and annotations, pairing side lines into pieces, piece ends and
// joins, extension to crossing beams, and building the beams in the run's transaction.
#pragma once

#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

#include "plugins/korvath/recognition/beam_annotation.h"
#include "plugins/korvath/recognition/beam_mark.h"
#include "plugins/korvath/recognition/beam_piece.h"
#include "plugins/korvath/recognition/existing_beam.h"
#include "plugins/korvath/notation/cad_text_pick.h"
#include "plugins/korvath/recognition/recog_line.h"
#include "plugins/korvath/supports/beam_support.h"

namespace sys {
class BlockTable;
class CadText;
class Editor;
class Entity;
class Transaction;
} // namespace sys

namespace korvath {

// The kind of a drawing entity's layer.
enum RecognitionLayerKind : int {
    kLayerOther = 0,
    kLayerBeamLine = 1,
    kLayerLeaderLine = 2,
    kLayerHangerMark = 3,
};

// Texts whose directions agree (|cos| > 0.997 with the first).
using TextGroup = std::vector<CadTextPick>;

class BeamRecognizer {
public:
    BeamRecognizer(sys::Editor* editor, sys::Transaction* transaction);
    ~BeamRecognizer();
    BeamRecognizer(const BeamRecognizer&) = delete;
    BeamRecognizer& operator=(const BeamRecognizer&) = delete;

    bool autoMarks = false;
    BeamMark markTemplate;
    sys::Transaction* transaction = nullptr;
    sys::Editor* editor = nullptr;
    std::vector<std::unique_ptr<BeamAnnotation>> annotations;
    std::vector<std::unique_ptr<BeamPiece>> pieces;
    BeamSupportList supports;
    std::vector<TextGroup> textGroups;
    std::vector<TextGroup> markTextGroups;
    std::vector<LineGroup> beamLineGroups;
    std::vector<LineGroup> leaderGroups;
    std::vector<LineGroup> markLineGroups;
    std::vector<int> widths;
    int maxWidth = 0;
    int minWidth = INT_MAX;
    // With automatic marks on: the floor's beams when the run started, then the beams the run
    // created (isNew), in order.
    std::vector<ExistingBeam> beams;
    // The ids of the beams the run created, in order.
    std::vector<std::uint64_t> createdBeams;
    // The notation texts they were given (a width-only section such as " 300x0" parses to no
    // section, so the beam itself does not keep it).
    std::vector<std::wstring> createdTexts;

    // Collection: texts through the editor's measure, or a text already measured.
    void AddText(const sys::CadText& text, const sys::Matrix44* matrix, int kind);
    void AddTextPick(CadTextPick pick, int kind);
    void AddSegment(const sys::Point2d& start, const sys::Point2d& end, int kind);
    void NoteSectionWidth(const std::wstring& text);
    LineGroup* LineGroupAcross(const sys::Point2d& direction, int kind);
    TextGroup* TextGroupAcross(const sys::Point2d& direction, bool hangerMarks);

    // The steps, in the order of a run.
    void CollectSupportsAndAnnotations(const std::vector<sys::Entity*>& members, std::uint64_t floorId,
                                       int storeyHeight);
    void MergeBeamLineSegments();
    void PairBeamLines();
    void ResolveBeamEnds();
    void ExtendToCrossingBeams();
    void BuildBeams();
    // The last step: marks where the new beams end on each other's sides.
    void AddIntersectionMarks();
    // autoMarks and markTemplate from the floor's (or the project's) "梁口吊筋" mode.
    void ReadAutomaticMarkSetting();

    std::vector<BeamPiece*> PiecePointers() const;

private:
    // The current floor's block for reading through the transaction; null when it cannot be
    // opened.
    sys::BlockTable* OpenFloorBlock() const;
    void AddExistingBeam(sys::Entity* beam, bool isNew);
    void ListFloorBeams();
};

} // namespace korvath
