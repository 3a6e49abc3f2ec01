// Bar length and formula text from a rebar sketch.
#include "tolvek/ui/sketch/sketch_length.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tolvek/ui/sketch/sketch_geometry.h"
#include "tolvek/ui/sketch/sketch_vertex.h"

namespace ui {
namespace {

// Computes the cutting length of a bar and writes the sum out as text. SketchLength has
// CollectPieceLengths cut the sketch into pieces and then adds them up, a range counting with its
// middle. A one-vertex sketch takes its single piece from RingLength. For the others a running
// piece gathers segment values, hook allowances and bend adjustments until a joint, a counted
// segment or the last vertex ends it, and FlushPiece then rounds and merges it. This bit in hi
// marks a piece as a count.
constexpr std::uint32_t kCountBit = 0x80000000u;

// Wrapping arithmetic on the stored 32-bit words: out-of-range values must not be undefined.
std::int32_t Add(std::int32_t a, std::int64_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// To a multiple of 10; the remainder taken as unsigned, 5 or more rounds up.
std::int32_t RoundTen(std::int32_t v) {
    const std::uint32_t u = static_cast<std::uint32_t>(v);
    const std::uint32_t r = u % 10;
    return static_cast<std::int32_t>(r >= 5 ? u - r + 10 : u - r);
}

int Trunc(double v) {
    // The condition is written so that NaN fails it too. Converting a double that does not fit an
    // int is undefined, so such values become 0.
    if (!(v > -2147483648.0 && v < 2147483648.0)) return 0;
    return static_cast<int>(v);
}

// Gives the index into the seven bend factors. BendAdjustment has already dropped angles up to 5,
// so class 0 means 6 to 34 there.
int AngleClass(int degrees) {
    if (degrees <= 34) return 0;
    if (degrees <= 49) return 1;
    if (degrees <= 79) return 2;
    if (degrees <= 94) return 3;
    if (degrees <= 126) return 4;
    if (degrees <= 159) return 5;
    return 6;
}

// The bend angle at vertex i from the turn of the two segments meeting there.
int AngleFromGeometry(const SketchVertex* v, int i) {
    Vec2f in{v[i].x - v[i - 1].x, v[i].y - v[i - 1].y};
    Vec2f out{v[i + 1].x - v[i].x, v[i + 1].y - v[i].y};
    if (in.Normalize() == 0 || out.Normalize() == 0) return 0;
    // For unit vectors this is the cosine of the turn: 1 is straight on, 0 a right angle. The
    // limits are the cosines of about 15, 35, 50, 80, 95, 127 and 160 degrees, so each nominal
    // angle falls into the AngleClass whose range was measured.
    const float c = in.Dot(out);
    if (c > 0.966f) return 0;
    if (c > 0.819f) return 30;
    if (c > 0.642f) return 45;
    if (c > 0.173f) return 60;
    if (c > -0.087f) return 90;
    if (c > -0.6f) return 120;
    if (c > -0.939f) return 135;
    return 180;
}

int RingLength(const SketchVertex& v, float d) {
    const std::uint64_t word = v.Value64();
    const int dia = static_cast<int>(word & 0xFFFF);
    const int m = static_cast<int>((word >> 16) & 0xFFFF);
    const int pitch = static_cast<int>((word >> 32) & 0xFFFF);
    const int c = Trunc(3.1415927 * dia);
    std::int64_t length = 0;
    if (!v.IsJoint()) {
        // Ring of diameter 200 and lap 300: 628 + 300 = 928, rounded to 930. With an end type and
        // d = 10 another 150 is added, which makes 1078 and so 1080.
        length = static_cast<std::int64_t>(c) + m;
        if (v.EndType() != 0) length += Trunc(15.0 * d);
    } else {
        const int turns = m;
        // In double because c reaches about 205,000 and its square does not fit 32 bits.
        const double cc = static_cast<double>(c) * c;
        if (turns < 2) {
            length = Trunc(1.5 * c);
        } else if (turns == 2) {
            length = 3LL * c + Trunc(std::sqrt(cc + static_cast<double>(pitch) * pitch) / 2);
        } else {
            // At least 3 turns here, so the divisor is not 0. Diameter 100, 4 turns, pitch word
            // 50: c = 314, rise = 25, 942 + trunc(314.99 x 2) = 1571; with d = 10 the 200 below
            // gives 1771, rounded to 1770.
            const int rise = pitch / (turns - 2);
            length = 3LL * c + Trunc(std::sqrt(cc + static_cast<double>(rise) * rise) * (turns - 2));
        }
        length += Trunc(20.0 * d);
    }
    return RoundTen(static_cast<std::int32_t>(length));
}

void AppendNumber(std::wstring* text, const char* format, long long value) {
    char buffer[32];
    const int n = std::snprintf(buffer, sizeof buffer, format, value);
    for (int i = 0; i < n; ++i)
        text->push_back(static_cast<wchar_t>(buffer[i]));
}

} // namespace

void HookAllowance(SketchPiece* running, const SketchVertex& end, float d) {
    const int type = end.EndType();
    // Wide arithmetic: a hostile diameter must not overflow.
    const std::int64_t td = Trunc(d);
    std::int64_t base = 0;
    switch (type) {
    case kEndHook90:
    case kEndHook135:
    case kEndHook180:
        // The minimum of 75 applies before the correction for the hook's shape. A 90-degree hook
        // gives 100 - 20 = 80 for d = 10, but 75 - 12 = 63 for d = 6. The short types have no
        // minimum.
        base = std::max<std::int64_t>(td * 10, 75);
        break;
    case kEndHook90Short:
    case kEndHook135Short:
        base = td * 5;
        break;
    default:
        return;
    }
    if (type == kEndHook90 || type == kEndHook90Short)
        base -= Trunc(2.0 * d);
    else if (type == kEndHook135 || type == kEndHook135Short)
        base += Trunc(3.0 * d);
    else
        base += Trunc(4.0 * d);
    running->lo = Add(running->lo, base);
    running->hi = Add(running->hi, base);
}

int BendAdjustment(const SketchVertex* v, int count, int i, float d, const float* table) {
    if (i == 0 || i >= count - 1) return 0;
    if (v[i].IsJoint() || v[i].bulge != 0 || v[i - 1].bulge != 0) return 0;
    if (d == 0 || table == nullptr) return 0;
    // The stored angle wins; the drawn geometry is measured only when it is 0. With 90 degrees, a
    // factor of -2.29 and d = 12 the result is -27, as Trunc cuts toward zero.
    const int angle = v[i].angle != 0 ? v[i].angle : AngleFromGeometry(v, i);
    if (angle <= 5) return 0;
    return Trunc(static_cast<double>(table[AngleClass(angle)] * d));
}

void AddPieceLength(SketchPiece* running, const SketchVertex& s, int a) {
    switch (s.ValueKind()) {
    case 0:
        running->lo = Add(running->lo, static_cast<std::int64_t>(s.value) + a);
        running->hi = Add(running->hi, static_cast<std::int64_t>(s.value) + a);
        break;
    case 2:
        running->lo = Add(running->lo, static_cast<std::int64_t>(s.value) + a);
        running->hi = Add(running->hi, static_cast<std::int64_t>(s.value2) + a);
        break;
    case 1: {
        // CollectPieceLengths comes here only through a kind 3 reference, since it flushes its own
        // counted segments directly. The reference takes the whole product as one length, without
        // the bend adjustment.
        const std::uint32_t product =
            static_cast<std::uint32_t>(s.value2) * static_cast<std::uint32_t>(s.value);
        running->lo = Add(running->lo, product);
        running->hi = Add(running->hi, product);
        break;
    }
    default:
        break;
    }
}

void FlushPiece(SketchPiece piece, std::vector<SketchPiece>* pieces) {
    if (!piece.IsCount()) {
        const bool equal = piece.lo == piece.hi;
        piece.lo = RoundTen(piece.lo);
        piece.hi = equal ? piece.lo : RoundTen(piece.hi);
    }
    if (!pieces->empty()) {
        SketchPiece& last = pieces->back();
        // Only single lengths and counts merge; a range whose ends round to the same ten has
        // become a single length. Two pieces of 300 turn into a count of 2, and a following 300 x
        // 3 makes it 5. A count's own length is not rounded, so 205 x 3 does not join a 210.
        const bool mergeable = piece.lo == piece.hi || piece.IsCount();
        const bool lastMergeable = last.lo == last.hi || last.IsCount();
        if (mergeable && lastMergeable && last.lo == piece.lo) {
            const int mine = piece.IsCount() ? piece.Count() : 1;
            const int theirs = last.IsCount() ? last.Count() : 1;
            last.hi = static_cast<std::int32_t>(kCountBit + ((mine + theirs) & 0xFFFF));
            return;
        }
    }
    pieces->push_back(piece);
}

int CollectPieceLengths(const SketchVertex* v, int count, float d, const float* table,
                        std::vector<SketchPiece>* pieces) {
    if (v == nullptr || count <= 0) return 0;
    if (count == 1) {
        const std::int32_t length = RingLength(v[0], d);
        pieces->push_back({length, length});
        return 1;
    }
    const std::size_t before = pieces->size();
    SketchPiece running;
    for (int i = 1; i < count; ++i) {
        // Hooks go in before the segment's value. With two vertices both conditions hold at i = 1,
        // and both hooks land in the one piece.
        if (i == 1 && v[0].EndType() != 0) HookAllowance(&running, v[0], d);
        if (i == count - 1 && v[count - 1].EndType() != 0) HookAllowance(&running, v[count - 1], d);
        const SketchVertex& s = v[i - 1];
        switch (s.ValueKind()) {
        case 1:
            // Hook allowances and segments gathered so far go out as their own piece, before the
            // count. An empty running piece is skipped so that no zero line appears.
            if (running.lo != 0) FlushPiece(running, pieces);
            FlushPiece({s.value, static_cast<std::int32_t>(static_cast<std::uint32_t>(s.value2) | kCountBit)},
                       pieces);
            running = {};
            continue;
        case 0:
        case 2:
            // The bend at the segment's far end is charged to it. Segments 300, 1500, 300 with two
            // 90-degree bends, a factor of -2 and d = 10 give 280 + 1480 + 300 = 2060 in one
            // piece.
            AddPieceLength(&running, s, BendAdjustment(v, count, i, d, table));
            break;
        default: {
            const std::uint64_t index = s.Value64();
            // The index comes from stored data, so it is checked against count. A target that is
            // itself a reference adds nothing, which rules out chains and loops.
            if (index < static_cast<std::uint64_t>(count) && v[index].ValueKind() != 3)
                AddPieceLength(&running, v[index], BendAdjustment(v, count, i, d, table));
            break;
        }
        }
        if (v[i].IsJoint() || i == count - 1) {
            FlushPiece(running, pieces);
            running = {};
        }
    }
    return static_cast<int>(pieces->size() - before);
}

int SketchLength(const SketchVertex* v, int count, float d, const float* table, std::wstring* formula) {
    if (v == nullptr) return 0;
    if (count == 2 && v[0].Value64() == 0) return 0;
    std::vector<SketchPiece> pieces;
    CollectPieceLengths(v, count, d, table, &pieces);
    std::int64_t total = 0;
    for (const SketchPiece& p : pieces) {
        // Text already in formula also gets a line break after it, so several bars can share one
        // string.
        if (formula != nullptr && !formula->empty()) formula->push_back(L'\n');
        if (p.IsCount()) {
            if (formula != nullptr) {
                AppendNumber(formula, "%llu", static_cast<std::uint32_t>(p.lo));
                formula->push_back(L'*');
                AppendNumber(formula, "%llu", p.Count());
            }
            total += static_cast<std::int64_t>(static_cast<std::uint32_t>(p.lo) & 0xFFFF) * p.Count();
        } else if (p.lo == p.hi) {
            if (formula != nullptr) AppendNumber(formula, "%lld", p.lo);
            total += p.lo;
        } else {
            if (formula != nullptr) {
                AppendNumber(formula, "%lld", p.lo);
                formula->push_back(L'~');
                AppendNumber(formula, "%lld", p.hi);
            }
            const std::int64_t low = std::min(p.lo, p.hi);
            const std::int64_t high = std::max(p.lo, p.hi);
            // 1000~1260 counts as 1130. The 64-bit difference cannot overflow.
            total += low + ((high - low) >> 1);
        }
    }
    return static_cast<int>(static_cast<std::uint32_t>(total));
}

} // namespace ui
