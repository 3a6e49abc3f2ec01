// A piece of a row that an edit splits off or joins on: a copy of the row's bars and looks
// from its start span to `endSpan`, holding `bars` at height `y`. The piece is new to the
// beam, so its name is made again on write-back.
#pragma once

#include <cstdint>

namespace korvath {

class BeamEditCanvas;
class QuickKuaShape;
class QuickRebarRowShape;
class RebarShapeEdit;

// The piece, added to the canvas (which owns it).
QuickRebarRowShape* AddRowPiece(BeamEditCanvas& canvas, QuickRebarRowShape& from, const QuickKuaShape* endSpan,
                                const RebarShapeEdit& bars, std::int32_t y);

} // namespace korvath
