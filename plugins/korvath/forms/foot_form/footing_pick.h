// Footing data read from the floor's imported drawing: the edge mode (an outline of lines and
// polylines with the name and bar texts beside it) and the text mode (a name, sizes and bar
// texts in one line), and the segment buckets that the pile-cap pick shares.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "plugins/korvath/notation/cad_text_pick.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class Editor;
class PromptCadEntityResult;
class PromptCadEntitysResult;
} // namespace sys

namespace korvath {

class FootingBlock;
class FootingParams;

// One straight edge of a box pick.
struct EdgeSegment {
    int kind = 0;
    sys::Point2d start;
    sys::Point2d end;
    double length = 0.0;
    // (0, 0) for equal points.
    sys::Point2d direction;
    // Across the bucket's first segment, from its start.
    double offset = 0.0;
    // The direction turned +90 degrees.
    sys::Point2d normal;
    sys::Bound2d box;

    EdgeSegment() = default;
    EdgeSegment(const sys::Point2d& from, const sys::Point2d& to);

    // The larger offset key first.
    static bool OffsetGreater(const EdgeSegment& a, const EdgeSegment& b) { return a.offset > b.offset; }
};

// Parallel segments, the first one the bucket's reference.
using EdgeBucket = std::vector<EdgeSegment>;

// Into the first bucket whose first segment is parallel (|dot| above 0.999), its offset key
// measured across that first segment; else a new bucket.
void AddSegmentToBuckets(std::vector<EdgeBucket>& buckets, const sys::Point2d& start, const sys::Point2d& end);
// The first segment of the bucket with an end point within 1 of the point in x and in y.
bool PointTouchesBucket(const EdgeBucket& bucket, const sys::Point2d& point, int& index);
// Both ends of the segment touch the bucket (the end is only tried when the start touches).
bool SegmentTouchesBucket(const EdgeBucket& bucket, const EdgeSegment& segment, int& indexStart, int& indexEnd);

// What a box pick gave, in selection order: its texts and its straight pieces.
struct DrawingPick {
    std::vector<CadTextPick> texts;
    std::vector<std::pair<sys::Point2d, sys::Point2d>> pieces;
};

// The texts, lines and straight polyline edges of a selection, placed by its matrix: an open
// polyline gives (0, 1), (1, 2), …, a closed one (last, 0) first; edges between equal vertices
// or with a bulge give nothing, and so does a closed polyline of two vertices.
DrawingPick ReadDrawingPick(const sys::PromptCadEntitysResult& result, sys::Editor* editor);

// Shared with the pile-cap pick.
struct KeyedText {
    const CadTextPick* pick;
    double key;
};
using TextRow = std::vector<KeyedText>;
// Rows of parallel texts (|dot| above 0.999 with the row's first), each keyed across its first
// text and sorted largest key first (the top line first for upright text); then the rows with
// more texts first. Equal keys and counts keep their order.
std::vector<TextRow> PickedTextRows(const std::vector<CadTextPick>& texts);
// The texts keyed along the first one's reading direction, smallest first.
std::vector<KeyedText> TextsAlongReading(const std::vector<CadTextPick>& texts);
// The pieces' buckets, each sorted by EdgeSegment::OffsetGreater.
std::vector<EdgeBucket> PickedBuckets(const std::vector<std::pair<sys::Point2d, sys::Point2d>>& pieces);
// The first rectangle that two perpendicular buckets close: its side nearer the X axis as
// the length, the other as the width; false (both untouched) when none.
bool FindPickedRectangle(const std::vector<EdgeBucket>& buckets, double* length, double* width);
// The opening of the edge mode that footings and pile caps share: the picked texts' rows,
// the block's base taking L and W of the picked rectangle (0 where no rectangle closes).
// Empty, the block as it was, without a text or without two directions of lines.
std::vector<TextRow> PickedRowsAndBaseSize(FootingBlock& block, const DrawingPick& pick);
// A name text split as ParseFootingNameText describes; -1 for a height not given.
struct NameTextParts {
    std::wstring name;
    int height = -1;
    int stepHeight = -1;
};
NameTextParts SplitNameText(std::wstring_view text);

// The list entry a picked name text stands for: the text's name part (SplitNameText), then
// the first of the names that contains it; -1 for an empty name part or no such entry.
int EntryNamedBy(const std::vector<std::wstring>& names, std::wstring_view pickedText);
// A picked drawing text, cut to `capacity` characters and normalised; empty for anything but
// a text or no pick.
std::wstring PickedNameText(const sys::PromptCadEntityResult& answer, std::size_t capacity);

// Edge mode on what was picked: L and W from a rectangle of two perpendicular buckets (the
// side nearer the X axis is L), the bars from the largest row of parallel texts and the name
// (and heights) from the text beside the first bar text. Without a text and two directions
// of lines the record stays as it was.
void FootingFromEdgePick(FootingParams& record, const DrawingPick& pick);
// Text mode: texts along their reading direction; bar texts (an "X"/"Y" mark chooses the
// direction), numbers from texts that begin with a digit (1: H; 2: L W on the stepped page,
// else H H2; 3 or more: L W H and H2), the first text the name.
void FootingFromTextPick(FootingParams& record, const std::vector<CadTextPick>& texts, bool stepped);

// "DJ1：1000 200": with two digit runs or more, the second one preceded by one of , ， space :
// ; ： ；, the name is the text before that character, H the second run and H2 a third one.
// Otherwise the whole text is the name.
void ParseFootingNameText(std::wstring_view text, FootingParams& record);

} // namespace korvath
