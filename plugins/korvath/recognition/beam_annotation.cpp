/*
 * Builds a beam's annotation from loose drawing texts and ties it to the drawn beam piece it
 * describes. The constructor reads name, spans and section from the name text; FindLinesAndLeader
 * then gathers the text lines beside it and follows the leader line; MatchPiece last uses that
 * leader, or the text's own position when there is none. Texts, lines and pieces are marked once
 * taken, so the order in which annotations are processed affects what is left for the next.
 */
#include "plugins/korvath/recognition/beam_annotation.h"

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <limits>

#include "plugins/korvath/notation/beam_notation.h"
#include "plugins/korvath/recognition/beam_piece.h"
#include "plugins/korvath/recognition/beam_recognizer.h"
#include "plugins/korvath/recognition/line_crosses_segment.h"
#include "plugins/korvath/recognition/truncated_drawn_value.h"
#include "plugins/korvath/specs/beam_kind.h"

namespace korvath {

namespace {

constexpr std::size_t kFullTextCapacity = 255;
// Numbers read from a name stop growing here; names never carry such numbers.
constexpr std::int64_t kNumberCeiling = 100000000;

} // namespace

// The bases lie at least 100000000 apart and the constructor adds the beam number times 1000, so
// numbers up to 99999 stay inside their kind's band.
std::int64_t AnnotationKindBase(int kind) {
    switch (kind) {
    case kBeamKindWKL:
        return 100000000;
    case kBeamKindBKL:
        return 200000000;
    case kBeamKindKL:
        return 300000000;
    case kBeamKindXTL:
        return 400000000;
    case kBeamKindKBL:
        return 500000000;
    case kBeamKindLLK:
        return 600000000;
    case kBeamKindLL:
        return 700000000;
    case kBeamKindJL:
        return 800000000;
    case kBeamKindJCL:
        return 900000000;
    case kBeamKindJZL:
        return 1000000000;
    case kBeamKindAL:
        return 1100000000;
    case kBeamKindQL:
        return 1300000000;
    case kBeamKindL:
        return 1400000000;
    case kBeamKindTL:
        return 1500000000;
    default: // KZL and kinds without a base
        return 0;
    }
}

BeamAnnotation::BeamAnnotation(const CadTextPick& text) : nameText(text) {
    notation::FindBeamSection(nameText.text, &section);
    const std::wstring t = nameText.text.substr(0, 255);
    std::size_t p = 0;
    const std::size_t a = notation::FindBeamName(t, &p);
    if (a > 0 && p < t.size()) name = t.substr(p, a);
    if (!name.empty()) {
        sortKey = AnnotationKindBase(ParseBeamKind(name.c_str(), static_cast<int>(name.size())));
        std::int64_t number = 0;
        for (wchar_t c : name) {
            // All digits of the name are run together into one number; the ceiling keeps the later
            // multiplication by 1000 well within 64 bits.
            if (c >= L'0' && c <= L'9') number = std::min(kNumberCeiling, number * 10 + (c - L'0'));
        }
        for (std::size_t i = p; i < t.size(); ++i) {
            // Both the plain and the full-width bracket open a span count. With "(2A)" the digits
            // give 2 and the letter one cantilever, so the final count is 3; "(2B)" gives 4.
            if (t[i] != L'(' && t[i] != L'（') continue;
            std::size_t j = i + 1;
            for (; j < t.size() && t[j] >= L'0' && t[j] <= L'9'; ++j)
                spanCount = std::min(spanCount * 10 + (t[j] - L'0'), 100000);
            if (j < t.size()) {
                const wchar_t next = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(t[j])));
                if (next == L'a') cantilever = 1;
                if (next == L'b') cantilever = 2;
            }
        }
        sortKey += number * 1000;
    }
    spanCount += cantilever;
    // A name that carries its section gets a key one below the same name without it. KL3 gives
    // 300003000, or 300002999 with a section; the step of 1000 keeps this clear of the
    // neighbouring number.
    if (section.width > 0) sortKey -= 1;
    if (spanCount == 0) spanCount = 1;
}

std::wstring BeamAnnotation::FullText() const {
    std::wstring out = nameText.text + L" ";
    for (const CadTextPick& line : lines)
        out += line.text + L" ";
    if (out.size() > kFullTextCapacity) out.resize(kFullTextCapacity);
    return out;
}

// Lines alone do not complete an annotation: the joined text must also parse into some notation.
// FullText is cut at 255 characters, so anything beyond that does not count here.
bool BeamAnnotation::IsIncomplete() const {
    if (lines.empty()) return true;
    notation::BeamNotation notation;
    notation::ParseBeamNotation(FullText(), &notation);
    return notation.IsEmpty();
}

// Takes over what the other annotation says, not where it stands: this one keeps its name, sort
// key, span count, leader and the position of its name text.
void BeamAnnotation::CopyNotationFrom(const BeamAnnotation& other) {
    nameText.text = other.nameText.text;
    lines = other.lines;
    section = other.section;
    copied = true;
}

// Grows a chain of lines from the name text towards d, each measured against the line taken before
// it. Returns false when nothing was added, which leaves the alignment alone and lets the caller
// try the other side.
bool BeamAnnotation::CollectLines(std::vector<CadTextPick>& group, const sys::Point2d& d) {
    const CadTextPick& t = nameText;
    const sys::Point2d dir = t.direction;
    const double len = t.width;
    const int h0 = TruncatedDrawnValue(0.23 * t.height);
    const CadTextPick* prev = &t;
    bool haveGap = false;
    int lastGap = 0;
    double lastOffset = 0.0;
    const std::size_t before = lines.size();
    for (std::size_t i = 0; i < group.size(); ++i) {
        CadTextPick& text = group[i];
        if (text.assigned) continue;
        const sys::Point2d s = text.origin - prev->origin;
        const double h = s.Dot(d);
        // The next line must be about one row away: after a text 300 high, between 295 and 480
        // along d.
        if (h < prev->height - 5 || h > 1.6 * prev->height) continue;
        const double o = s.Dot(dir);
        if (std::min(prev->width, o + text.width) - std::max(0.0, o) < 10) continue;
        // These are insets from the two ends of the name text, not positions: a line flush with
        // the name's start has from near 0, one flush with its end has to near 0.
        const int from = TruncatedDrawnValue((text.origin - t.origin).Dot(dir));
        const int to = TruncatedDrawnValue(TruncatedDrawnValue(len) - (from + text.width));
        const double w = (text.origin - t.origin).Dot(d);
        int g = TruncatedDrawnValue(w - text.height);
        // From the second line on, the gap is measured from the previous line and must resemble
        // the last one. With height 300 and offsets 450 and 900, both gaps are 150; the tolerance
        // is about 69.
        if (haveGap) {
            g = TruncatedDrawnValue(g - lastOffset);
            if (std::abs(g - lastGap) > h0) continue;
        }
        text.start = from;
        text.end = to;
        text.offset = w;
        haveGap = true;
        lastGap = g;
        lastOffset = w;
        text.assigned = true;
        // The copy is made after the fields are set, so it carries them. The pointer below goes to
        // the group's text, because growing the lines vector may move its elements.
        lines.push_back(text);
        prev = &text;
        // The loop's increment wraps this to 0. The rescan is needed because a text skipped
        // earlier may follow the new line, and it ends because each accepted text is marked
        // assigned.
        i = static_cast<std::size_t>(-1); // from the group's first text again
    }
    if (lines.size() == before) return false;
    int nLeft = 0, nRight = 0;
    int minFrom = std::numeric_limits<int>::max(), maxFrom = std::numeric_limits<int>::min();
    int minTo = minFrom, maxTo = maxFrom;
    for (const CadTextPick& line : lines) {
        if (line.start < 50) ++nLeft;
        if (line.end < 50) ++nRight;
        minFrom = std::min(minFrom, line.start);
        maxFrom = std::max(maxFrom, line.start);
        minTo = std::min(minTo, line.end);
        maxTo = std::max(maxTo, line.end);
    }
    const double spreadLeft = static_cast<double>(maxFrom) - minFrom;
    const double spreadRight = static_cast<double>(maxTo) - minTo;
    if (nLeft == nRight || (nLeft <= 1 && nRight < 2)) {
        if (std::abs(spreadRight) < std::abs(spreadLeft)) alignment = 2;
    } else if (nLeft < nRight) {
        alignment = 2;
    }
    return true;
}

void BeamAnnotation::FindLinesAndLeader(BeamRecognizer& recognizer) {
    const CadTextPick& t = nameText;
    const sys::Point2d dir = t.direction;
    const sys::Point2d n = t.normal;
    const double len = t.width;
    for (TextGroup& group : recognizer.textGroups) {
        if (group.empty() || std::abs(group.front().direction.Dot(dir)) <= 0.999) continue;
        // The side against the normal is tried first, the other side only if it yields nothing.
        // The search stops after the first group parallel to the text, whether or not lines were
        // found.
        if (!CollectLines(group, n.Negated())) CollectLines(group, n);
        break;
    }
    // The section may stand in a line below the name, so it is looked for again once the lines are
    // known.
    if (section.width == 0 && !lines.empty()) notation::FindBeamSection(FullText(), &section);

    // The first leader segment: across the text, starting at it.
    if (LineGroup* group = recognizer.LineGroupAcross(dir, kLayerLeaderLine)) {
        const sys::Bound2d textBox = t.box;
        RecogLine* best = nullptr;
        double bestKey = 0.0;
        for (RecogLine& line : *group) {
            if (line.swallowed || line.startSupport != nullptr || line.endSupport != nullptr) continue;
            if (!line.box.Inflate(t.height, t.height).Intersects(textBox)) continue;
            // The text's origin, projected on the line, must fall within the line's length, with
            // 10 to spare at either end.
            const double m0 = (t.origin - line.start).Dot(line.direction);
            if (m0 < -10 || m0 > line.length + 10) continue;
            std::size_t count = 0;
            for (const CadTextPick& further : lines) {
                const double x = (line.start - further.origin).Dot(dir);
                if (x >= -15 && x < further.width - 15) ++count;
            }
            const double xt = (line.start - t.origin).Dot(dir);
            if (xt >= -15 && xt < t.width - 15) ++count;
            // A line whose start lies within the width of the name and of every collected line is
            // not taken as their leader.
            if (count == lines.size() + 1) continue;
            const double m = (line.start - t.origin).Dot(dir);
            // For a name 1000 wide, lines flush at the far end accept a leader from 980 to 1200
            // along the text; otherwise it may lie from -200 to 1200.
            if (alignment == 2 ? (m < len - 20 || m > len + 200) : (m < -200 || m > len + 200)) continue;
            const double key = alignment == 1 ? std::abs(m) : m;
            if (best == nullptr || key < bestKey) {
                best = &line;
                bestKey = key;
            }
        }
        if (best != nullptr) {
            // Marking the line keeps it from being taken again, here or by another annotation. The
            // leader holds pointers into the recognizer's groups, so those must not be resized
            // while it is in use.
            best->swallowed = true;
            best->box = best->box.Inflate(5, 5);
            leader.push_back(best);
        }
    }
    // Further segments meeting the last one end to end, while there is exactly one.
    while (!leader.empty()) {
        const RecogLine& last = *leader.back();
        RecogLine* next = nullptr;
        int found = 0;
        for (LineGroup& group : recognizer.leaderGroups) {
            for (RecogLine& line : group) {
                if (line.swallowed || line.startSupport != nullptr || line.endSupport != nullptr) continue;
                if (!line.box.IntersectsWithin(last.box, 2)) continue;
                bool meets = false;
                for (const sys::Point2d& a : {line.start, line.end}) {
                    for (const sys::Point2d& b : {last.start, last.end}) {
                        if (std::abs(a.x - b.x) < 2 && std::abs(a.y - b.y) < 2) meets = true;
                    }
                }
                if (!meets) continue;
                ++found;
                next = &line;
            }
        }
        // No continuation ends the leader, and two or more make a fork that is not guessed at.
        // Each pass marks one more line, so the loop ends.
        if (found != 1) break;
        next->swallowed = true;
        leader.push_back(next);
    }
}

void BeamAnnotation::MatchPiece(std::vector<BeamPiece*>& candidates) {
    BeamPiece* winner = nullptr;
    if (!leader.empty()) {
        const RecogLine& last = *leader.back();
        const sys::Bound2d box = last.box.Inflate(20, 20);
        double bestCos = 0.0;
        for (BeamPiece* q : candidates) {
            if (q->status == kPieceConsumed || q->status == kPieceMatched) continue;
            // The cosine of the angle between piece and leader: near 1 they are parallel and the
            // piece is passed over, and among the rest the one closest to a right angle wins.
            const double c = std::abs(q->Dir().Dot(last.direction));
            if (c > 0.997) continue;
            if (!q->side1.box.Intersects(box) && !q->side2.box.Intersects(box)) continue;
            const bool c1 = LineCrossesSegment(q->side1, last);
            const bool c2 = LineCrossesSegment(q->side2, last);
            // Crossing exactly one side means that the leader ends inside the beam.
            bool candidate = c1 != c2;
            if (c1 && c2) {
                const int s = TruncatedDrawnValue(2 * std::abs((last.start - q->centreStart).Dot(q->Normal())));
                const int e = TruncatedDrawnValue(2 * std::abs((last.end - q->centreStart).Dot(q->Normal())));
                // A leader crossing both sides counts if an end stops at the far side instead of
                // running on. The distances are doubled to compare with the full width: for width
                // 300, ends 200 and 151 from the centre give 400 and 302 and pass, while 200 and
                // 400 give 400 and 800 and fail.
                candidate = (s >= q->width || e >= q->width) && (q->width >= s - 5 || q->width >= e - 5);
            }
            if (!candidate) continue;
            if (winner == nullptr || c < bestCos) {
                winner = q;
                bestCos = c;
            }
            if (c < 0.0000001) break;
        }
    }
    // Without a leader, or when it hits nothing, the nearest parallel piece within three text
    // heights is taken.
    if (winner == nullptr) {
        const CadTextPick& t = nameText;
        const sys::Bound2d box = t.box.Inflate(3 * t.height, 3 * t.height);
        int bestDistance = 0;
        for (BeamPiece* q : candidates) {
            if (q->status == kPieceConsumed || q->status == kPieceMatched) continue;
            if (std::abs(q->Dir().Dot(t.direction)) < 0.997) continue;
            if (!q->side1.box.Intersects(box) && !q->side2.box.Intersects(box)) continue;
            const int f = TruncatedDrawnValue((q->side1.start - t.origin).Dot(t.direction));
            const int g = TruncatedDrawnValue((q->side1.end - t.origin).Dot(t.direction));
            // Piece and text must share at least 50 along the text direction.
            if (std::max(f, 0) > std::min(g, TruncatedDrawnValue(t.width)) - 50) continue;
            const int distance = TruncatedDrawnValue(std::abs((q->side1.start - t.origin).Dot(t.normal)));
            if (winner == nullptr || distance < bestDistance) {
                winner = q;
                bestDistance = distance;
            }
        }
    }
    if (winner == nullptr) return;
    // The status keeps later annotations off this piece. Both sides then hold plain pointers to
    // each other, so neither the annotation nor the piece may move or be destroyed while the link
    // is used.
    winner->status = kPieceMatched;
    winner->annotations.push_back(this);
    pieces.push_back(winner);
}

} // namespace korvath
