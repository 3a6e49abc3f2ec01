// Region algebra by bands: every boolean operation cuts both regions at all their top and
// bottom edges and combines the x spans band by band.
#include "platform/gdi/rect_region.h"

#include <algorithm>

#include "platform/gdi/region.h"

namespace platform::gdi {

// Keeps a set of pixels as a sorted list of rectangles and does boolean algebra on it. Combine
// cuts both inputs into bands with spansIn, merges the x spans of each band with combineSpans, and
// joins a band to the one above when their spans are equal; FromRows builds the same form from
// pixel rows. The queries and operator== depend on that canonical order, so whatever changes
// rects_ must keep it. Rectangles are half-open, and ClampCoord bounds the coordinates before they
// are stored.
LONG ClampCoord(long long v) {
    return static_cast<LONG>(std::clamp<long long>(v, -kCoordLimit, kCoordLimit));
}

// The clamping comes before the emptiness test because it can make a rectangle empty: one that
// lies wholly beyond the limit gets equal left and right edges.
RECT NormalRect(const RECT& r) {
    RECT n{ClampCoord(r.left), ClampCoord(r.top), ClampCoord(r.right), ClampCoord(r.bottom)};
    if (n.right <= n.left || n.bottom <= n.top) return RECT{0, 0, 0, 0};
    return n;
}

bool RectEmpty(const RECT& r) {
    return r.right <= r.left || r.bottom <= r.top;
}

// Rectangles that merely touch share nothing: [0, 10) and [10, 20) give left = right = 10,
// returned as all zero.
RECT IntersectRects(const RECT& a, const RECT& b) {
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    if (RectEmpty(r)) return RECT{0, 0, 0, 0};
    return r;
}

RectRegion::RectRegion(const RECT& r) {
    RECT n = NormalRect(r);
    // An empty rectangle is not stored, so an empty list is the one form of an empty region.
    if (!RectEmpty(n)) rects_.push_back(n);
}

RECT RectRegion::Box() const {
    if (rects_.empty()) return RECT{0, 0, 0, 0};
    // The first rectangle has the smallest top of the list, so the loop does not need to update
    // b.top.
    RECT b = rects_.front();
    for (const RECT& r : rects_) {
        b.left = std::min(b.left, r.left);
        b.right = std::max(b.right, r.right);
        b.bottom = std::max(b.bottom, r.bottom);
    }
    return b;
}

int RectRegion::Complexity() const {
    if (rects_.empty()) return NULLREGION;
    return rects_.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

bool RectRegion::Contains(LONG x, LONG y) const {
    for (const RECT& r : rects_) {
        // The list is sorted by top, so no later rectangle can reach y either.
        if (r.top > y) break;
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
    }
    return false;
}

bool RectRegion::Intersects(const RECT& q) const {
    for (const RECT& r : rects_)
        if (!RectEmpty(IntersectRects(r, q))) return true;
    return false;
}

void RectRegion::Offset(LONG dx, LONG dy) {
    bool clamped = false;
    std::vector<RECT> moved;
    moved.reserve(rects_.size());
    for (const RECT& r : rects_) {
        // The offsets are the caller's and unbounded, so the sums are made in 64 bits and compared
        // with the clamped values to detect a change.
        long long v[4] = {static_cast<long long>(r.left) + dx, static_cast<long long>(r.top) + dy,
                          static_cast<long long>(r.right) + dx, static_cast<long long>(r.bottom) + dy};
        RECT m{ClampCoord(v[0]), ClampCoord(v[1]), ClampCoord(v[2]), ClampCoord(v[3])};
        if (m.left != v[0] || m.top != v[1] || m.right != v[2] || m.bottom != v[3]) clamped = true;
        if (!RectEmpty(m)) moved.push_back(m);
    }
    if (!clamped) {
        rects_ = std::move(moved); // a plain shift keeps the canonical form
        return;
    }
    // Clamping at the limit can squash rectangles together: rebuild the canonical form.
    RectRegion out;
    // Take bands with right edges at limit - 10 and limit and the same left edge. Moved right by
    // 10, both end at the limit and have equal spans, so they must become one band; Combine does
    // that merging.
    for (const RECT& m : moved)
        out = Combine(out, RectRegion(m), Op::Or);
    *this = std::move(out);
}

RectRegion RectRegion::Intersected(const RECT& r) const {
    return Combine(*this, RectRegion(r), Op::And);
}

namespace {

// Half-open x range within a band. Comparing lists of spans is how equal neighbouring bands are
// found.
struct Span {
    LONG left, right;
    bool operator==(const Span&) const = default;
};

// The spans of a canonical region inside the band [y0, y1), which lies within one band of it.
std::vector<Span> spansIn(const std::vector<RECT>& rects, LONG y0, LONG y1) {
    std::vector<Span> out;
    for (const RECT& r : rects) {
        if (r.top >= y1) break;
        // The caller cuts at every top and bottom edge, so a rectangle covers the whole band or
        // none of it. The spans come out sorted by left, as in the list.
        if (r.top <= y0 && r.bottom >= y1) out.push_back(Span{r.left, r.right});
    }
    return out;
}

bool inside(const std::vector<Span>& spans, LONG x) {
    for (const Span& s : spans)
        if (x >= s.left && x < s.right) return true;
    return false;
}

// Between two neighbouring cut points membership in a and b cannot change, so testing the left end
// decides the whole piece. For a = [0, 10) and b = [5, 15) the cuts are 0, 5, 10, 15; Xor keeps
// [0, 5) and [10, 15), and Or joins all three pieces into [0, 15).
std::vector<Span> combineSpans(const std::vector<Span>& a, const std::vector<Span>& b, RectRegion::Op op) {
    std::vector<LONG> xs;
    for (const Span& s : a)
        xs.insert(xs.end(), {s.left, s.right});
    for (const Span& s : b)
        xs.insert(xs.end(), {s.left, s.right});
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::vector<Span> out;
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        bool ia = inside(a, xs[i]), ib = inside(b, xs[i]);
        bool in = false;
        switch (op) {
        case RectRegion::Op::And:
            in = ia && ib;
            break;
        case RectRegion::Op::Or:
            in = ia || ib;
            break;
        case RectRegion::Op::Xor:
            in = ia != ib;
            break;
        case RectRegion::Op::Diff:
            in = ia && !ib;
            break;
        }
        if (!in) continue;
        // Joining pieces that touch keeps the rule that spans of one band do not touch.
        if (!out.empty() && out.back().right == xs[i])
            out.back().right = xs[i + 1];
        else
            out.push_back(Span{xs[i], xs[i + 1]});
    }
    return out;
}

} // namespace

// The result is built in a new region, so the caller may assign it to either input. Two stacked
// squares, [0, 10) x [0, 10) and [0, 10) x [10, 20), give the cuts 0, 10, 20 under Or; the second
// band has the first one's spans, so the result is one rectangle down to 20.
RectRegion RectRegion::Combine(const RectRegion& a, const RectRegion& b, Op op) {
    std::vector<LONG> ys;
    for (const RECT& r : a.rects_)
        ys.insert(ys.end(), {r.top, r.bottom});
    for (const RECT& r : b.rects_)
        ys.insert(ys.end(), {r.top, r.bottom});
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

    RectRegion out;
    std::vector<Span> previous;
    LONG previousBottom = 0;
    std::size_t previousStart = 0; // index of the previous band's first rectangle
    for (std::size_t i = 0; i + 1 < ys.size(); ++i) {
        LONG y0 = ys[i], y1 = ys[i + 1];
        std::vector<Span> spans = combineSpans(spansIn(a.rects_, y0, y1), spansIn(b.rects_, y0, y1), op);
        if (spans.empty()) {
            // A gap ends the current band; without this, equal spans below the gap could be taken
            // for its continuation.
            previous.clear();
            continue;
        }
        if (!previous.empty() && previousBottom == y0 && spans == previous) {
            // The rectangles from previousStart to the end are the previous band, and all of them
            // must grow together.
            for (std::size_t k = previousStart; k < out.rects_.size(); ++k)
                out.rects_[k].bottom = y1;
        } else {
            previousStart = out.rects_.size();
            for (const Span& s : spans)
                out.rects_.push_back(RECT{s.left, y0, s.right, y1});
            previous = std::move(spans);
        }
        previousBottom = y1;
    }
    return out;
}

RectRegion RectRegion::FromRows(LONG top, const std::vector<std::vector<std::pair<LONG, LONG>>>& rows) {
    RectRegion out;
    std::vector<Span> previous;
    std::size_t previousStart = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        LONG y = ClampCoord(static_cast<long long>(top) + static_cast<long long>(i));
        // A row starting at the limit would need a bottom edge beyond it.
        if (y >= kCoordLimit) break;
        std::vector<std::pair<LONG, LONG>> sorted = rows[i];
        // Sorting by left edge lets one pass do the merging, since a span can then join just the
        // last one kept.
        std::sort(sorted.begin(), sorted.end());
        std::vector<Span> spans;
        for (const auto& [l, r] : sorted) {
            LONG left = ClampCoord(l), right = ClampCoord(r);
            if (right <= left) continue;
            // Using <= also joins touching spans: (0, 5) and (5, 8) become [0, 8). The max matters
            // for a span inside the last one: (2, 4) after (0, 10) must not shorten it.
            if (!spans.empty() && left <= spans.back().right)
                spans.back().right = std::max(spans.back().right, right);
            else
                spans.push_back(Span{left, right});
        }
        if (spans.empty()) {
            previous.clear();
            continue;
        }
        // A non-empty previous means rectangles have been stored, so back() is valid here.
        if (!previous.empty() && spans == previous && out.rects_.back().bottom == y) {
            for (std::size_t k = previousStart; k < out.rects_.size(); ++k)
                out.rects_[k].bottom = y + 1;
            continue;
        }
        previousStart = out.rects_.size();
        for (const Span& s : spans)
            out.rects_.push_back(RECT{s.left, y, s.right, y + 1});
        previous = std::move(spans);
    }
    return out;
}

// Comparing lists is enough because equal pixel sets have equal canonical lists.
bool RectRegion::operator==(const RectRegion& other) const {
    if (rects_.size() != other.rects_.size()) return false;
    for (std::size_t i = 0; i < rects_.size(); ++i) {
        const RECT& p = rects_[i];
        const RECT& q = other.rects_[i];
        if (p.left != q.left || p.top != q.top || p.right != q.right || p.bottom != q.bottom) return false;
    }
    return true;
}

} // namespace platform::gdi
