// ColumnBarPlan: where one longitudinal bar of a column on one floor starts, where its
// lower joint lies, how it is anchored at the bottom and how far it runs on at the top. The
// generation settles it bar by bar; the bar entities are filled from it. Lengths in mm.
#pragma once

#include <cstdint>

#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/geometry/point2d.h"

namespace pellimor {

// The pieces a plan makes.
enum BarPieceKind : int {
    kDowelPiece = 0, // 插筋
    kBodyPiece = 1,
    kTopPiece = 2,   // 上接
};

struct ColumnBarPlan {
    sys::Point2d worldPos;      // the section position through the column's placement
    sys::Point2d sectionPos;
    sys::Point2d crankOffset;   // to the top of the matched bar below; (0, 0) with a dowel
    sys::Point2d bendDirection; // of the dowel's bottom bend
    std::uint8_t dowelBendFits = 1;
    std::uint8_t upperFlag = 1;
    sys::GradeDiameter spec;
    std::int32_t topHook = 0;
    std::int32_t topExtension = 0;
    double slopeSine = 1.0;
    // Joint kinds: the index of the connection scheme's list plus 1 (1 "对焊" ... 6 "正反套").
    std::uint8_t connectionKind = 0;
    std::int32_t jointLength = 0;
    std::int32_t lowerJointHeight = 0;
    std::int32_t bottomOffset = 0;
    std::int32_t dowelDepth = 0;
    std::int32_t dowelBend = 0; // 65535: a straight dowel
    std::uint8_t upperKind = 255; // 255: no bar above
    std::int32_t topPieceHook = 0;
    std::int32_t topPieceLength = 0;
    std::int32_t topPieceLap = 0;
    std::uint8_t hasTopPiece = 0;
    std::uint8_t hasDowel = 0;
    std::uint8_t hasBody = 1;
};

} // namespace pellimor
