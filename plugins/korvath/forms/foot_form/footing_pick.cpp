/*
 * Turns a picked part of a drawing into a footing record. Texts and straight pieces are read out
 * first; texts are grouped into rows and pieces into buckets by direction, and two perpendicular
 * buckets that close a rectangle give the base size. Edge mode takes bars and name from the
 * largest row, while text mode orders the texts along one reading direction and takes sizes from
 * their numbers as well. Both can hand a text to the name parser, which also sets heights. Rows
 * and ordered lists point into the picked texts, so the pick must outlive them.
 */
#include "plugins/korvath/forms/foot_form/footing_pick.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "plugins/korvath/common/text_characters.h"
#include "plugins/korvath/forms/foot_form/tier_numbers.h"
#include "plugins/korvath/foundation/footing_params.h"
#include "plugins/korvath/specs/notation_text.h"
#include "plugins/korvath/specs/rebar_spec_n.h"
#include "tolvek/sys/cad/cad_entity.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/prompt/prompt_cad_entity_result.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"

namespace korvath {

namespace {

// The cosine of about 2.6 degrees. It is compared with the absolute dot product, so opposite
// directions count as parallel.
constexpr double kParallelDot = 0.999;
// Far stricter than the parallel test: it allows about 0.002 degrees off a right angle.
constexpr double kPerpendicularDot = 3e-5;
constexpr double kTouch = 1.0;
// Longer texts are beyond the name parser.
constexpr std::size_t kNameTextCapacity = 254;

// Joins the first row whose first text reads in the same direction, keyed across it.
void AddTextToRows(std::vector<TextRow>& rows, const CadTextPick& text) {
    // A row's first text is the reference for both direction and key, so rows may be sorted only
    // after all texts are in.
    for (TextRow& row : rows) {
        const CadTextPick& first = *row.front().pick;
        if (std::fabs(first.direction.Dot(text.direction)) > kParallelDot) {
            row.push_back({&text, text.origin.Subtract(first.origin).Dot(first.normal)});
            return;
        }
    }
    rows.push_back(TextRow{{&text, 0.0}});
}

// The order is ignored because opposite sides of an outline may be drawn in opposite directions.
bool SamePair(int a1, int b1, int a2, int b2) {
    return (a1 == a2 && b1 == b2) || (a1 == b2 && b1 == a2);
}

// The rectangle between bucket n and a perpendicular bucket m, its two sides' lengths (L the
// one nearer the X axis); false when the two do not close one.
bool RectangleOf(const EdgeBucket& n, const EdgeBucket& m, double* length, double* width) {
    const int size = static_cast<int>(n.size());
    // The bucket is in offset order, so working inwards from both ends tries the outermost sides
    // first, and both must meet the same two pieces of m. In an outline of 3000 along X by 2000,
    // drawn round, with the long sides in n, one long side touches pieces 0 and 1 and the other 1
    // and 0. The pairs match, giving length 3000 and width 2000.
    for (int front = 0; front < size; ++front) {
        int a1 = 0;
        int b1 = 0;
        if (!SegmentTouchesBucket(m, n[static_cast<std::size_t>(front)], a1, b1)) continue;
        int a2 = 0;
        int b2 = 0;
        bool back = false;
        for (int i = size - 1; i >= front && !back; --i)
            back = SegmentTouchesBucket(m, n[static_cast<std::size_t>(i)], a2, b2);
        if (back && SamePair(a1, b1, a2, b2)) {
            const EdgeSegment& s1 = n[static_cast<std::size_t>(front)];
            const EdgeSegment& other = m[static_cast<std::size_t>(a2)];
            // The x of a unit direction is its cosine to the X axis. On a tie the side from m
            // becomes the length.
            const bool s1NearerX = std::fabs(s1.direction.x) > std::fabs(other.direction.x);
            *length = s1NearerX ? s1.length : other.length;
            *width = s1NearerX ? other.length : s1.length;
            return true;
        }
        // Two different pairs: the next front segment is tried, until too few are left to
        // close a rectangle with.
        if (front >= size - 2) return false;
    }
    return false;
}

void AddPolylinePieces(const sys::CadPolyline& polyline, const sys::Matrix44& matrix, DrawingPick& pick) {
    const int count = polyline.VertexCount();
    // A closed polyline of two vertices would give the same piece twice, there and back.
    if (count < 2 || (polyline.IsClosed() && count == 2)) return;
    auto add = [&](int from, int to) {
        const sys::PolyVertex a = polyline.GetVertex(from, &matrix);
        const sys::PolyVertex b = polyline.GetVertex(to, &matrix);
        // A bulge at either end drops the piece, so arcs never become sides; coincident points
        // have no direction to sort by.
        if (!a.NotEqual(b) || a.bulge != 0.0F || b.bulge != 0.0F) return;
        pick.pieces.emplace_back(a.point, b.point);
    };
    // The closing piece comes first: four closed vertices give 3-0, 0-1, 1-2 and 2-3.
    if (polyline.IsClosed()) add(count - 1, 0);
    for (int i = 0; i + 1 < count; ++i)
        add(i, i + 1);
}

} // namespace

EdgeSegment::EdgeSegment(const sys::Point2d& from, const sys::Point2d& to)
    : start(from), end(to), direction(to.Subtract(from).Normalized()), box(from, to) {
    normal = direction.Perpendicular();
    // Projected on its own unit direction, the vector gives the distance between the ends.
    length = to.Subtract(from).Dot(direction);
}

void AddSegmentToBuckets(std::vector<EdgeBucket>& buckets, const sys::Point2d& start, const sys::Point2d& end) {
    EdgeSegment segment(start, end);
    for (EdgeBucket& bucket : buckets) {
        const EdgeSegment& first = bucket.front();
        if (std::fabs(first.direction.Dot(segment.direction)) > kParallelDot) {
            segment.offset = segment.start.Subtract(first.start).Dot(first.normal);
            bucket.push_back(segment);
            return;
        }
    }
    buckets.push_back(EdgeBucket{segment});
}

// The first segment with an end near the point wins, and index is written only on a hit. The test
// is made per axis: a point 0.9 off in both x and y touches, one exactly 1.0 off in either does
// not.
bool PointTouchesBucket(const EdgeBucket& bucket, const sys::Point2d& point, int& index) {
    const auto near = [&](const sys::Point2d& p) {
        return std::fabs(p.x - point.x) < kTouch && std::fabs(p.y - point.y) < kTouch;
    };
    for (std::size_t i = 0; i < bucket.size(); ++i)
        if (near(bucket[i].start) || near(bucket[i].end)) {
            index = static_cast<int>(i);
            return true;
        }
    return false;
}

// Both ends may touch the same segment. When only the start touches, the answer is false but
// indexStart has already been written.
bool SegmentTouchesBucket(const EdgeBucket& bucket, const EdgeSegment& segment, int& indexStart, int& indexEnd) {
    return PointTouchesBucket(bucket, segment.start, indexStart) && PointTouchesBucket(bucket, segment.end, indexEnd);
}

DrawingPick ReadDrawingPick(const sys::PromptCadEntitysResult& result, sys::Editor* editor) {
    DrawingPick pick;
    // Passed on for every text and point, so that all of them are read through the same
    // transformation.
    const sys::Matrix44& matrix = result.Matrix();
    for (int i = 0; i < result.Count(); ++i) {
        const sys::CadEntity* item = result.At(i);
        if (item == nullptr) continue;
        // The tag decides which static_cast is valid, so it must be tested before the cast.
        // Entities with other tags are passed over.
        if (item->HasTag("text")) {
            pick.texts.emplace_back(*static_cast<const sys::CadText*>(item), editor, &matrix);
        } else if (item->HasTag("poly")) {
            AddPolylinePieces(*static_cast<const sys::CadPolyline*>(item), matrix, pick);
        } else if (item->HasTag("line")) {
            const auto* line = static_cast<const sys::CadLine*>(item);
            pick.pieces.emplace_back(line->StartPoint(&matrix), line->EndPoint(&matrix));
        }
    }
    return pick;
}

// Within a row the largest key comes first, and the row with the most texts leads the result. The
// stable sorts keep the picked order on ties.
std::vector<TextRow> PickedTextRows(const std::vector<CadTextPick>& texts) {
    std::vector<TextRow> rows;
    for (const CadTextPick& text : texts)
        AddTextToRows(rows, text);
    for (TextRow& row : rows)
        std::stable_sort(row.begin(), row.end(), [](const KeyedText& x, const KeyedText& y) { return x.key > y.key; });
    std::stable_sort(rows.begin(), rows.end(), [](const TextRow& x, const TextRow& y) { return x.size() > y.size(); });
    return rows;
}

// Keys are distances along the first picked text's direction. A text lying before it gets a
// negative key and sorts ahead, so the front of the result need not be the first one picked.
std::vector<KeyedText> TextsAlongReading(const std::vector<CadTextPick>& texts) {
    std::vector<KeyedText> ordered;
    for (const CadTextPick& text : texts)
        ordered.push_back({&text, text.origin.Subtract(texts.front().origin).Dot(texts.front().direction)});
    if (!ordered.empty()) ordered.front().key = 0.0;
    std::stable_sort(ordered.begin(), ordered.end(), [](const KeyedText& x, const KeyedText& y) { return x.key < y.key; });
    return ordered;
}

std::vector<EdgeBucket> PickedBuckets(const std::vector<std::pair<sys::Point2d, sys::Point2d>>& pieces) {
    std::vector<EdgeBucket> buckets;
    for (const auto& [start, end] : pieces)
        AddSegmentToBuckets(buckets, start, end);
    for (EdgeBucket& bucket : buckets)
        std::stable_sort(bucket.begin(), bucket.end(), EdgeSegment::OffsetGreater);
    return buckets;
}

// The first pair of buckets that closes a rectangle wins, whatever its size. The outputs are
// written only on success.
bool FindPickedRectangle(const std::vector<EdgeBucket>& buckets, double* length, double* width) {
    for (std::size_t n = 0; n < buckets.size(); ++n)
        for (std::size_t m = n + 1; m < buckets.size(); ++m) {
            if (std::fabs(buckets[n].front().direction.Dot(buckets[m].front().direction)) > kPerpendicularDot) continue;
            if (RectangleOf(buckets[n], buckets[m], length, width)) return true;
        }
    return false;
}

std::vector<TextRow> PickedRowsAndBaseSize(FootingBlock& block, const DrawingPick& pick) {
    std::vector<TextRow> rows = PickedTextRows(pick.texts);
    const std::vector<EdgeBucket> buckets = PickedBuckets(pick.pieces);
    // A rectangle needs two directions; with fewer, or without any text, the block stays
    // untouched.
    if (rows.empty() || buckets.size() < 2) return {};
    double length = 0.0;
    double width = 0.0;
    // The answer is not needed: without a rectangle both values stay 0.0 and go into the base tier
    // as they are.
    FindPickedRectangle(buckets, &length, &width);
    block.tiers[0].length = length;
    block.tiers[0].width = width;
    return rows;
}

void FootingFromEdgePick(FootingParams& record, const DrawingPick& pick) {
    const std::vector<TextRow> rows = PickedRowsAndBaseSize(record, pick);
    if (rows.empty()) return;
    const TextRow& row = rows.front();
    int reference = -1;
    for (std::size_t i = 0; i < row.size(); ++i) {
        RebarSpecN first;
        RebarSpecN second;
        if (!RebarSpecN::ParseSpacingPair(row[i].pick->text, &first, &second)) continue;
        if (!record.barsX.IsSet()) {
            record.barsX = first;
            // A text with a single spacing serves both directions.
            record.barsY = second.IsSet() ? second : first;
            reference = static_cast<int>(i);
        } else if (!record.barsY.IsSet()) {
            record.barsY = first;
        }
    }
    if (reference < 0) return;
    // The name is the text just before the bars, or the one after them when the bars lead the row:
    // bars at 2 give index 1, and bars at 0 give index 1 as well. A row holding nothing but the
    // bars text leaves the name alone.
    const int nameIndex = reference > 0 ? reference - 1 : 1;
    if (nameIndex < static_cast<int>(row.size()))
        ParseFootingNameText(row[static_cast<std::size_t>(nameIndex)].pick->text, record);
}

void FootingFromTextPick(FootingParams& record, const std::vector<CadTextPick>& texts, bool stepped) {
    if (texts.empty()) return;
    const std::vector<KeyedText> ordered = TextsAlongReading(texts);

    std::vector<int> numbers;
    bool firstIsBars = false;
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        const std::wstring& text = ordered[i].pick->text;
        if (text.empty()) continue;
        RebarSpecN spec;
        if (RebarSpecN::FindSpacing(text, &spec)) {
            // A marked text goes to its own direction, even while X is still empty; an unmarked
            // one fills X, then Y, and a third is dropped.
            const wchar_t mark = text.front();
            if (mark == L'x' || mark == L'X')
                record.barsX = spec;
            else if (mark == L'y' || mark == L'Y')
                record.barsY = spec;
            else if (!record.barsX.IsSet())
                record.barsX = spec;
            else if (!record.barsY.IsSet())
                record.barsY = spec;
            // Only the text that reads first can be the name, so bars found further along do not
            // matter here.
            if (i == 0) firstIsBars = true;
            continue;
        }
        ordered[i].pick->LeadingNumbers(&numbers);
    }
    TakeTierNumbers(numbers, stepped, record.tiers[0], record.tiers[1]);
    // Runs after the tier numbers, so heights written in the name text win over them. When bars
    // read first, the empty view clears the name and leaves the heights.
    ParseFootingNameText(firstIsBars ? std::wstring_view() : std::wstring_view(ordered.front().pick->text), record);
}

// Splits at the second run of digits if a separator stands right before it. In "J-1,600/300" the
// runs are 1, 600 and 300, and the comma before 600 gives name "J-1", height 600 and step height
// 300. In "J-1a600" no separator precedes 600, so the whole text is the name and the heights keep
// their defaults.
NameTextParts SplitNameText(std::wstring_view text) {
    struct Run {
        std::size_t start;
        int value;
    };
    std::vector<Run> runs;
    for (std::size_t i = 0; i < text.size();) {
        if (!IsDecimalDigit(text[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        long long value = 0;
        // Clamped at each digit, so a long run stays at 0x7FFFFFFF instead of overflowing.
        for (; i < text.size() && IsDecimalDigit(text[i]); ++i)
            value = std::min<long long>(value * 10 + (text[i] - L'0'), 0x7FFFFFFF);
        runs.push_back({start, static_cast<int>(value)});
    }
    NameTextParts parts;
    if (runs.size() >= 2 && runs[1].start > 0 &&
        std::wstring_view(L",， :;：；").find(text[runs[1].start - 1]) != std::wstring_view::npos) {
        parts.name = std::wstring(text.substr(0, runs[1].start - 1));
        parts.height = runs[1].value;
        if (runs.size() >= 3) parts.stepHeight = runs[2].value;
        return parts;
    }
    parts.name = std::wstring(text);
    return parts;
}

// An entry matches when its name contains the picked name part, so "J-1" finds "ZJ-1"; the first
// match in list order wins.
int EntryNamedBy(const std::vector<std::wstring>& names, std::wstring_view pickedText) {
    const std::wstring part = SplitNameText(pickedText).name;
    // An empty part is contained in every name and would match the first entry.
    if (part.empty()) return -1;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i].find(part) != std::wstring::npos) return static_cast<int>(i);
    return -1;
}

// Anything but a picked text gives an empty string, which EntryNamedBy answers with -1.
std::wstring PickedNameText(const sys::PromptCadEntityResult& answer, std::size_t capacity) {
    constexpr int kPickedStatus = 1;
    const sys::CadEntity* item = answer.Status() == kPickedStatus ? answer.Item() : nullptr;
    if (item == nullptr || !item->HasTag("text")) return {};
    std::wstring text = static_cast<const sys::CadText*>(item)->Text().substr(0, capacity);
    NormalizeNotationText(text);
    return text;
}

void ParseFootingNameText(std::wstring_view text, FootingParams& record) {
    const NameTextParts parts = SplitNameText(text.substr(0, std::min(text.size(), kNameTextCapacity)));
    // The name is replaced even by an empty one, while a height is written only when the text held
    // one; a written 0 counts.
    record.name = parts.name;
    if (parts.height >= 0) record.tiers[0].height = parts.height;
    if (parts.stepHeight >= 0) record.tiers[1].height = parts.stepHeight;
}

} // namespace korvath
