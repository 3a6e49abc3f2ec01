// ui::SketchLength: a bar's cutting length and its formula text from its sketch: segment
// values, bend adjustments of the project's bend table by bend angle, hook allowances at the
// ends, every piece rounded to 10, equal consecutive pieces merged into a count; one-vertex
// sketches by the ring and spiral rules.
//
// A piece is a pair (lo, hi): lo = hi a single length; lo != hi a range; hi with bit 31 set a
// count of equal pieces (count in hi's low 16 bits, length lo).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ui {

struct SketchVertex;

struct SketchPiece {
    std::int32_t lo = 0;
    std::int32_t hi = 0;

    bool IsCount() const { return (static_cast<std::uint32_t>(hi) & 0x80000000u) != 0; }
    int Count() const { return static_cast<int>(static_cast<std::uint32_t>(hi) & 0xFFFFu); }
};

// bendTable: seven factors by bend angle class (6-34, 35-49, 50-79, 80-94, 95-126, 127-159,
// 160 and more degrees); factor x d, truncated, is added per bend, deductions being negative
// factors. None: no bend adjustment.

// The total length; the formula text (one line per piece) is appended to formula when given.
int SketchLength(const SketchVertex* vertices, int count, float d, const float* bendTable,
                 std::wstring* formula);
// Appends the pieces; answers how many.
int CollectPieceLengths(const SketchVertex* vertices, int count, float d, const float* bendTable,
                        std::vector<SketchPiece>* pieces);

// The allowance of the end vertex's hook, added to both ends of the running piece.
void HookAllowance(SketchPiece* running, const SketchVertex& end, float d);
// The bend adjustment at vertex i.
int BendAdjustment(const SketchVertex* vertices, int count, int i, float d, const float* bendTable);
// Adds the segment of s (with the adjustment a) to the running piece.
void AddPieceLength(SketchPiece* running, const SketchVertex& s, int a);
// Rounds the running piece to 10 and appends it, or merges it with an equal last piece.
void FlushPiece(SketchPiece running, std::vector<SketchPiece>* pieces);

} // namespace ui
