// Piece ends: which pieces butt against the side of another, collinear pieces of one beam
// joined across the gaps crossing beams leave, and free pieces extended or cut to the faces
// of the supported beams that cross them.
#include <algorithm>
#include <cmath>
#include <vector>

#include "plugins/korvath/recognition/beam_recognizer.h"
#include "plugins/korvath/recognition/truncated_drawn_value.h"
#include "tolvek/sys/geometry/line2d.h"

namespace korvath {

namespace {

// One hit is enough: either of the two points on either side line of b.
bool HeldBySides(const BeamPiece& b, const sys::Point2d& p1, const sys::Point2d& p2) {
    return LineHoldsPoint(b.side1, p1) || LineHoldsPoint(b.side2, p1) || LineHoldsPoint(b.side1, p2) ||
           LineHoldsPoint(b.side2, p2);
}

// The free end of a piece that rests on a member at one end only.
bool FreeEnd(const BeamPiece& b, sys::Point2d* out) {
    const bool atStart = b.startMember != nullptr;
    const bool atEnd = b.endMember != nullptr;
    // With members at both ends or at neither there is no single free end, and out is left
    // untouched.
    if (atStart == atEnd) return false;
    *out = atStart ? b.CentreEnd() : b.centreStart;
    return true;
}

// Records b as the beam that an end of a butts against. Only an end with neither a beam nor a
// member is filled, so the first b that fits keeps its place.
void FindEndBeams(BeamPiece& a, BeamPiece& b) {
    // A cosine above 0.99 is an angle of less than about 8 degrees; such a piece runs alongside
    // and cannot carry the end.
    if (std::abs(a.Dir().Dot(b.Dir())) > 0.99) return;
    if (std::abs((a.centreStart - b.side1.start).Dot(a.Normal())) < 10) return;
    if (a.startBeam == nullptr && a.startMember == nullptr && HeldBySides(b, a.side1.start, a.side2.start)) {
        a.startBeam = &b;
        sys::Point2d f;
        if (FreeEnd(b, &f)) {
            const double c = (f - a.centreStart).Dot(a.Dir());
            const double d = (a.centreStart - f).Dot(b.Dir());
            if (c < a.width / 2 + 5 || d < b.width / 2 + 5) a.startBeam = nullptr;
        }
    }
    if (a.endBeam == nullptr && a.endMember == nullptr && HeldBySides(b, a.side1.end, a.side2.end)) {
        a.endBeam = &b;
        sys::Point2d f;
        if (FreeEnd(b, &f)) {
            const sys::Point2d p = a.centreStart + a.Dir() * a.side1.length;
            const double c = (f - p).Dot(a.Dir().Negated());
            const double d = (p - f).Dot(b.Dir());
            if (c < a.width / 2 + 5 || d < b.width / 2 + 5) a.endBeam = nullptr;
        }
    }
}

// Looks for an end beam for each piece with an open end, among the pieces that have a member. It
// can run again after pieces were joined, because ends already filled are not overwritten.
void ButtingPass(std::vector<BeamPiece*>& pieces) {
    for (BeamPiece* a : pieces) {
        if (a->BothEndsSupported() || a->status >= 2) continue;
        for (BeamPiece* b : pieces) {
            if (b == a || b->status == kPieceConsumed || !b->HasMember()) continue;
            FindEndBeams(*a, *b);
            if (a->BothEndsSupported()) break;
        }
    }
}

// The second argument of SetEnd chooses which end moves: 0 the end, 1 the start. Both sides have
// to move together to keep the piece square to its partner.
void TakeEnds(BeamPiece& q, const BeamPiece& r) {
    q.side1.SetEnd(r.side1.end, 0);
    q.side2.SetEnd(r.side2.end, 0);
}

void TakeStarts(BeamPiece& q, const BeamPiece& r) {
    q.side1.SetEnd(r.side1.start, 1);
    q.side2.SetEnd(r.side2.start, 1);
}

// Expects the group sorted along the beam. From a piece with a member at its start only, it walks
// forward until a piece has a member at its end, and merges the whole chain into the first piece.
// If another supported start comes first, nothing is merged.
void JoinFromSupportedStart(std::vector<BeamPiece*>& group, int gapLimit) {
    for (std::size_t qi = 0; qi < group.size(); ++qi) {
        BeamPiece& q = *group[qi];
        q.status = kPieceInCollinearGroup;
        if (q.endMember != nullptr || q.startMember == nullptr) continue;
        sys::Point2d point = q.side1.end;
        for (std::size_t ri = qi + 1; ri < group.size(); ++ri) {
            BeamPiece& r = *group[ri];
            if (r.startMember != nullptr) {
                // The loop's increment then lands on r, which becomes the next piece to start
                // from.
                qi = ri - 1;
                break;
            }
            // The gap is measured from the end of the last piece reached, not from q, so a chain
            // may be much longer than the limit as long as each single gap is small enough.
            if ((r.side1.start - point).Dot(q.Dir()) > gapLimit) continue;
            point = r.side1.end;
            if (r.endMember != nullptr) {
                // The pieces in between are consumed only now that the chain is known to reach a
                // member; before that they must stay usable.
                for (std::size_t k = qi + 1; k <= ri; ++k)
                    group[k]->status = kPieceConsumed;
                TakeEnds(q, r);
                q.endMember = r.endMember;
                qi = ri;
                break;
            }
        }
    }
}

// Joins what the member-to-member pass left over, in two sweeps: forward to lengthen open ends,
// then backward to lengthen open starts. Here pieces merge one at a time, even if no support is
// reached in the end. Beams found by ButtingPass stop a chain just as members do, so that pass has
// to run first.
void JoinFreeEnds(std::vector<BeamPiece*>& group, int gapLimit) {
    // Also protects the backward sweep, where size() - 1 would wrap around on an empty group.
    if (group.size() < 2) return;
    for (std::size_t qi = 0; qi < group.size(); ++qi) {
        BeamPiece& q = *group[qi];
        if (q.status > 1 || q.endBeam != nullptr || q.endMember != nullptr) continue;
        for (std::size_t ri = qi + 1; ri < group.size(); ++ri) {
            BeamPiece& r = *group[ri];
            if (r.status >= 2) continue;
            if (r.startBeam != nullptr || r.startMember != nullptr) {
                qi = ri - 1;
                break;
            }
            if ((r.side1.start - q.side1.end).Dot(q.Dir()) > gapLimit) continue;
            r.status = kPieceConsumed;
            // Moves q's end, from which the next gap is measured: if q ends at 3000 and r runs
            // from 3300 to 5000, a limit of 305 admits the gap of 300, and the next piece is
            // compared with 5000.
            TakeEnds(q, r);
            if (r.endBeam != nullptr || r.endMember != nullptr) {
                q.endBeam = r.endBeam;
                q.endMember = r.endMember;
                break;
            }
        }
    }
    for (std::size_t qi = group.size() - 1; qi >= 1; --qi) {
        BeamPiece& q = *group[qi];
        if (q.status > 1 || q.startBeam != nullptr || q.startMember != nullptr) continue;
        // Visits qi - 1 down to 0; the test before the decrement keeps the unsigned index from
        // wrapping.
        for (std::size_t ri = qi; ri-- > 0;) {
            BeamPiece& r = *group[ri];
            if (r.status >= 2) continue;
            if (r.endBeam != nullptr || r.endMember != nullptr) {
                // The decrement of the outer loop then lands on r.
                qi = ri + 1;
                break;
            }
            if ((q.side1.start - r.side1.end).Dot(q.Dir()) > gapLimit) continue;
            r.status = kPieceConsumed;
            TakeStarts(q, r);
            if (r.startBeam != nullptr || r.startMember != nullptr) {
                q.startBeam = r.startBeam;
                q.startMember = r.startMember;
                break;
            }
        }
    }
}

// Solves for the step along a at which the offset from b, measured on b's normal, becomes zero.
// For nearly parallel lines there is no usable crossing, and a's origin is returned.
sys::Point2d Meet(const sys::Line2d& a, const RecogLine& b) {
    const sys::Point2d n = b.normal;
    const double den = a.direction.Dot(n);
    if (std::abs(den) < 1e-12) return a.origin;
    return a.origin + a.direction * ((b.start - a.origin).Dot(n) / den);
}

sys::Line2d LineOf(const RecogLine& line) {
    return sys::Line2d(line.start, line.direction);
}

// Fits r to the faces of the crossing piece s. The caller must have set s.key to the distance from
// r's start to s's start along r.
void ExtendToCrossing(BeamPiece& r, BeamPiece& s, std::vector<std::unique_ptr<BeamPiece>>& added) {
    const sys::Line2d l1(r.centreStart + r.Normal() * (r.width / 2.0), r.Dir());
    const sys::Line2d l2(r.centreStart - r.Normal() * (r.width / 2.0), r.Dir());
    // The old ends are saved before r is cut, since the split-off piece has to reach them.
    const sys::Point2d e1 = r.side1.end;
    const sys::Point2d e2 = r.side2.end;
    const double h = s.width / 2.0;
    // True when s crosses well inside r: with s 300 wide and r 6000 long, for keys between 160 and
    // 5840. Then the part of r beyond s becomes a piece of its own, and s is trimmed to a side of
    // r at its start, or at its end if its start rests on a member.
    if (s.key > h + 10 && s.key + h < r.length - 10) {
        r.side1.SetEnd(Meet(l1, s.side2), 0);
        r.side2.SetEnd(Meet(l2, s.side2), 0);
        added.push_back(std::make_unique<BeamPiece>(RecogLine(r.side1.end, e1), RecogLine(r.side2.end, e2), r.width));
        if (s.startMember == nullptr) {
            s.side1.SetEnd(Meet(LineOf(s.side1), r.side2), 1);
            s.side2.SetEnd(Meet(LineOf(s.side2), r.side2), 1);
        } else {
            s.side1.SetEnd(Meet(LineOf(s.side1), r.side1), 0);
            s.side2.SetEnd(Meet(LineOf(s.side2), r.side1), 0);
        }
    }
    // A crossing farther along than its own width bounds r's end, a nearer one r's start. The end
    // goes to the face of s nearer to r's start and the start to the farther face, so r stays
    // outside s: with faces at 1850 and 2150, r ends at 1850.
    if (s.key >= s.width + 1) {
        const bool other = (s.side1.start - s.side2.start).Normalized().Dot(r.Dir().Negated()) < 0;
        const RecogLine& x = other ? s.side2 : s.side1;
        r.side1.SetEnd(Meet(l1, x), 0);
        r.side2.SetEnd(Meet(l2, x), 0);
    } else {
        const bool other = (s.side2.start - s.side1.start).Normalized().Dot(r.Dir()) < 0;
        const RecogLine& x = other ? s.side1 : s.side2;
        r.side1.SetEnd(Meet(l1, x), 1);
        r.side2.SetEnd(Meet(l2, x), 1);
        // The centre start has to follow the two side starts, or later measurements would begin at
        // the old place.
        r.centreStart = sys::Point2d::MidPoint(r.side1.start, r.side2.start);
    }
}

} // namespace

// The order matters: butting ends are found first, then collinear pieces are joined between
// members. A second butting pass uses the longer sides this gives, and only then are the open ends
// joined.
void BeamRecognizer::ResolveBeamEnds() {
    std::vector<BeamPiece*> all = PiecePointers();
    const int gapLimit = maxWidth + 5;
    ButtingPass(all);
    std::vector<std::vector<BeamPiece*>> groups;
    for (BeamPiece* r : all) {
        if (r->status != kPieceNew || (r->startMember != nullptr && r->endMember != nullptr)) continue;
        std::vector<BeamPiece*> group;
        for (BeamPiece* p : all) {
            if (p == r || p->status == kPieceConsumed || (p->startMember != nullptr && p->endMember != nullptr))
                continue;
            // Pieces belong together if their widths differ by less than 6, their directions by no
            // more than about 4 degrees and their axes by no more than 5.
            if (std::abs(r->width - p->width) >= 6 || std::abs(r->Dir().Dot(p->Dir())) < 0.997) continue;
            if (std::abs((p->centreStart - r->centreStart).Dot(r->Normal())) > 5) continue;
            // The key is relative to the current r and is overwritten by the next group, so the
            // sorting has to happen before that.
            p->key = (p->side1.start - r->side1.start).Dot(r->Dir());
            group.push_back(p);
        }
        if (group.empty()) continue;
        r->key = 0;
        group.push_back(r);
        std::stable_sort(group.begin(), group.end(), [](const BeamPiece* a, const BeamPiece* b) { return a->key < b->key; });
        JoinFromSupportedStart(group, gapLimit);
        groups.push_back(std::move(group));
    }
    ButtingPass(all);
    for (std::vector<BeamPiece*>& group : groups)
        JoinFreeEnds(group, gapLimit);
}

// Works on pieces that rest on no member and lack a beam at one end or both. It gathers the
// supported pieces crossing each of them and lets ExtendToCrossing do the fitting.
void BeamRecognizer::ExtendToCrossingBeams() {
    std::vector<std::unique_ptr<BeamPiece>> added;
    std::vector<BeamPiece*> all = PiecePointers();
    for (BeamPiece* r : all) {
        if (r->status == kPieceConsumed || r->HasMember() || (r->startBeam != nullptr && r->endBeam != nullptr)) continue;
        const int g = r->width / 2 + 1;
        r->Normalize();
        std::vector<BeamPiece*> candidates;
        for (BeamPiece* s : all) {
            if (s == r || s->status == kPieceConsumed || !s->HasMember()) continue;
            if (std::abs(r->Dir().Dot(s->Dir())) > 0.99) continue;
            const int e = TruncatedDrawnValue((s->centreStart - r->centreStart).Dot(r->Normal()));
            const int f = TruncatedDrawnValue((s->CentreEnd() - r->centreStart).Dot(r->Normal()));
            // Both ends of s clearly on the same side of r's axis means no crossing; an end that
            // truncates to 0 counts as touching.
            if ((e >= 1 && f >= 1) || (e <= -1 && f <= -1)) continue;
            const int l = TruncatedDrawnValue((r->centreStart - s->centreStart).Dot(s->Dir()));
            const int h = s->width / 2 + 1;
            // r has to meet s near its start or from near its end onwards: with both widths at
            // 300, l must lie from -152 to 152 or be at least the length of s less 152.
            if (!(l >= -g - 1 && (l <= g + 1 || l >= s->length - h - 1))) continue;
            const int t = TruncatedDrawnValue((r->centreStart - s->centreStart).Dot(s->Normal()));
            const int a = TruncatedDrawnValue((r->CentreEnd() - s->centreStart).Dot(s->Normal()));
            if (!((t > -h || a > -h) && (a <= s->length - h + 2 || t <= s->length - h + 2))) continue;
            s->key = (s->centreStart - r->centreStart).Dot(r->Dir());
            candidates.push_back(s);
        }
        // The farthest crossing goes first, so a nearer one that also bounds the end overrides it.
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const BeamPiece* a, const BeamPiece* b) { return a->key > b->key; });
        for (BeamPiece* s : candidates)
            ExtendToCrossing(*r, *s, added);
    }
    // The split-off pieces were held aside, and the loop ran on a list gathered before them, so
    // they are not themselves extended here.
    for (auto& piece : added)
        pieces.push_back(std::move(piece));
}

} // namespace korvath
