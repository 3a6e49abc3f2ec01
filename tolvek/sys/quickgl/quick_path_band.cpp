// sys::quick::BuildPathBand: caps, mitres and bevels of a wide path.
#include "tolvek/sys/quickgl/quick_path_band.h"

namespace sys::quick {

namespace {

struct SidePair {
    Point2d right;
    Point2d left;
};

// The left normal.
Point2d Normal(const Point2d& d) {
    return {-d.y, d.x};
}

Point2d Direction(const Point2d& from, const Point2d& to) {
    return to.Subtract(from).Normalized();
}

SidePair Cap(const Point2d& p, const Point2d& d, double h) {
    const Point2d n = Normal(d).Multiply(h);
    return {p - n, p + n};
}

// The join at p between the incoming direction d0 and the outgoing d1. A mitre has one pair
// (incoming = outgoing).
struct Join {
    bool mitre = false;
    SidePair incoming;
    SidePair outgoing;
};

Join MakeJoin(const Point2d& p, const Point2d& d0, const Point2d& d1, double h, const SidePair* previous) {
    const Point2d n0 = Normal(d0), n1 = Normal(d1);
    if (d0.Dot(d1) > -0.94) {
        const Point2d sum = n0 + n1;
        // |sum|² / 2 = 1 + d0·d1 > 0.06, so the divisor is well away from 0.
        const Point2d m = sum.Multiply(h / n0.Dot(sum));
        const SidePair pair{p - m, p + m};
        // A mitre on a short segment could reach back behind the previous pair and fold the
        // strip over itself; it stands only when both of its sides lie ahead of that pair.
        if (previous == nullptr || (d0.Dot(pair.right - p) >= d0.Dot(previous->right - p) &&
                                    d0.Dot(pair.left - p) >= d0.Dot(previous->left - p)))
            return {true, pair, pair};
    }
    return {false, {p - n0.Multiply(h), p + n0.Multiply(h)}, {p - n1.Multiply(h), p + n1.Multiply(h)}};
}

} // namespace

void BuildPathBand(const Point2d* points, unsigned count, double h, bool closed, PathBandSink& sink) {
    if (points == nullptr || count <= 1) return;
    unsigned first = 0, last = count - 1;
    while (first < last && points[first] == points[first + 1])
        ++first;
    // A closed path may repeat its first point at the end; the closing segment is its own.
    // An open path that comes back to its start keeps its last segment.
    if (closed) {
        while (last > 0 && points[last] == points[0])
            --last;
    }
    while (first < last && points[last] == points[last - 1])
        --last;
    if (first >= last) return; // all points equal: the centre line alone

    const bool open = !closed || last == first + 1;
    auto emit = [&sink](const SidePair& pair) { sink.Pair(pair.right, pair.left); };

    Point2d d0 = Direction(points[first], points[first + 1]);
    SidePair previous, firstIncoming;
    sink.Begin();
    if (open) {
        previous = Cap(points[first], d0, h);
    } else {
        const Join join = MakeJoin(points[first], Direction(points[last], points[first]), d0, h, nullptr);
        firstIncoming = join.incoming;
        previous = join.outgoing;
    }
    emit(previous);

    Point2d used = points[first];
    const unsigned end = open ? last : last + 1;
    for (unsigned k = first + 1; k < end;) {
        if (points[k] == used) {
            ++k;
            continue;
        }
        unsigned l = k + 1;
        while (l <= last && points[l] == points[k])
            ++l;
        const bool wrap = l > last; // only at the last vertex of a closed path
        if (wrap) {
            if (open) break;
            l = first;
        }
        const Point2d d1 = Direction(points[k], points[l]);
        const Join join = MakeJoin(points[k], d0, d1, h, &previous);
        emit(join.incoming);
        if (!join.mitre) {
            sink.End();
            sink.Begin();
            emit(join.outgoing);
        }
        previous = join.outgoing;
        d0 = d1;
        used = points[k];
        if (wrap) break;
        k = l;
    }

    emit(open ? Cap(points[last], d0, h) : firstIncoming);
    sink.End();
}

} // namespace sys::quick
