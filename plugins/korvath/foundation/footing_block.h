// FootingBlock: the block geometry that isolated footings (FootingParams) and rectangular,
// stepped and sloped pile caps (PileCapParams) share: section kind and flag bits, name, plan
// position and rotation, top offset, the base block and the second tier, with the
// operations on them (second-tier placement, levels, size texts, outlines).
//
// A stepped footing carries a second block on its base block; a sloped one rises from the
// edge of its base block to a top platform of the second tier's size. Tier 1 holds the
// second tier's offsets from the base corner (along the length, along the width), its size
// and its height. A direction whose offset and size are both 0 is unplaced: the second tier
// then stands in the middle third of the base in that direction.
//
// Lengths are millimetres, angles radians.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class ReadStream;
class WriteStream;
class XmlNode;
} // namespace sys

namespace korvath {

struct FootingTier {
    double x = 0.0;
    double y = 0.0;
    double length = 0.0;
    double width = 0.0;
    double height = 0.0;

    bool operator==(const FootingTier&) const = default;
    void Write(sys::WriteStream& stream) const;
    void Read(sys::ReadStream& stream);
};

// The second tier as the drawing and the outline place it, in whole millimetres.
struct SecondTierPlacement {
    int offsetAlongLength = 0;
    int length = 0;
    int offsetAlongWidth = 0;
    int width = 0;
};

class FootingBlock {
public:
    // Section kinds (bits 0-1 of flags); 3 is not used.
    static constexpr int kRectangular = 0;
    static constexpr int kStepped = 1;
    static constexpr int kSloped = 2;

    // Bits of flags.
    static constexpr std::uint8_t kKindBits = 0x03;
    static constexpr std::uint8_t kRaftBottomBarsBroken = 0x04; // 筏板底筋 断开
    static constexpr std::uint8_t kRaftTopBarsBroken = 0x08;    // 筏板面筋 断开
    static constexpr std::uint8_t kSecondTierUnplaced = 0x10;

    // Which value of one direction of the second tier a text or an edit names.
    static constexpr int kNearOffset = 0;
    static constexpr int kTierSize = 1;
    static constexpr int kFarOffset = 2;

    std::uint8_t flags = 0;
    double rotation = 0.0;
    std::wstring name;
    std::int32_t topOffset = 0;
    // Tier 0 the base block (x, y its plan corner), tier 1 the second tier.
    FootingTier tiers[2];

    int SectionKind() const { return flags & kKindBits; }
    bool IsRectangular() const { return SectionKind() == kRectangular; }
    bool RaftBottomBarsBroken() const { return (flags & kRaftBottomBarsBroken) != 0; }
    void SetRaftBottomBarsBroken(bool on) { SetFlag(kRaftBottomBarsBroken, on); }
    bool RaftTopBarsBroken() const { return (flags & kRaftTopBarsBroken) != 0; }
    void SetRaftTopBarsBroken(bool on) { SetFlag(kRaftTopBarsBroken, on); }
    bool IsSecondTierUnplaced() const { return (flags & kSecondTierUnplaced) != 0; }

    // Whether the second tier has an offset or a size in that direction.
    bool IsDirectionPlaced(bool alongLength) const;
    // "%d" of the near offset, the second-tier size or the far offset (base size minus both),
    // truncated; "?" for an unplaced direction.
    std::wstring SecondTierText(int which, bool alongLength) const;
    // Sets one value of one direction (see footing_block.cpp); a value at or above the base
    // size, or one that leaves the tier outside the base, changes nothing.
    void SetSecondTier(int value, int which, bool alongLength, bool symmetric);
    // A new base size for one direction; a centred second tier keeps its proportions, one
    // that no longer fits is cleared.
    void ScaleSecondTier(int newSize, bool alongLength);
    SecondTierPlacement SecondTierLayout() const;
    // Offsets and sizes of tier 1 to 0 (its height stays); the unplaced bit cleared.
    void ClearSecondTierOffsets();
    // Sets the unplaced bit of a stepped or sloped block by its kind's rule (below).
    void UpdateUnplacedFlag();

    // The top in floor coordinates: the floor's storey height plus topOffset (floor id 0:
    // the current floor).
    int TopLevel(std::uint64_t floorId) const;
    // The top less the heights of both tiers (of the base alone for a rectangular block).
    int BottomLevel(std::uint64_t floorId) const;
    int TotalHeight() const;

    // "1400x1400x300", and "+300" with the second tier's height unless rectangular.
    std::wstring SizeText() const;
    // The first three numbers of the text (runs of digits), each at least 200, become the
    // base length, width and height; a fourth the second tier's height unless rectangular.
    // False, and nothing changed, for a text of fewer than three numbers.
    bool SetSizeText(std::wstring_view text);

    // Appends the base outline P0..P3 and, unless rectangular, the second tier's outline.
    void AppendOutlines(std::vector<std::vector<sys::Point2d>>* outlines) const;
    // The base corners P0, P1, P2, P3.
    std::vector<sys::Point2d> BaseOutline() const;
    // Unit vectors along the length (u) and along the width (v).
    sys::Point2d LengthDirection() const;
    sys::Point2d WidthDirection() const;

protected:
    // When a stepped or sloped block counts its second tier as unplaced, to be placed for it
    // (a footing's and a pile cap's step over the middle third or from the columns on it): a
    // footing as soon as either direction is unplaced; a pile cap only while the tier has no
    // offset along one direction and no size along the other, so that a step placed along one
    // direction with a margin is kept.
    enum class UnplacedRule : std::uint8_t { kEitherDirection, kNoOffsetAndNoSizeAcross };
    UnplacedRule unplacedRule_ = UnplacedRule::kEitherDirection;

    // flags, name, topOffset, rotation and the base block equal, and unless rectangular the
    // second tier's sizes (positions and second-tier offsets are not compared).
    bool SameBlockShape(const FootingBlock& other) const;
    // Every field of the block equal, tier 1 only unless rectangular; doubles exactly.
    bool SameBlock(const FootingBlock& other) const;
    // Tier 0, then tier 1 unless the kind in flags is rectangular.
    void WriteTiers(sys::WriteStream& stream) const;
    void ReadTiers(sys::ReadStream& stream);
    // The settings file's 长/宽/高 of tier 0 in whole millimetres, then unless rectangular
    // X/Y/二层长/二层宽/二层高 of tier 1.
    void WriteTierSizes(sys::XmlNode& section) const;

private:
    void SetFlag(std::uint8_t bit, bool on) { flags = on ? (flags | bit) : (flags & ~bit); }
};

// "矩形", "阶形" or "坡形" of the block's kind; empty for kind 3.
std::wstring SectionKindName(const FootingBlock& block);

// Placement of the block's leading fields (footings and pile caps alike).
void SetPlanPosition(FootingBlock& block, const sys::Point2d& point);
// Angles above 6.2831 become 0; negative angles are stored as they are.
void SetPlanRotation(FootingBlock& block, double angle);
// The side a-b becomes the length side, the block reaching from it to the side of c; a and
// b are exchanged in the array when a lies above b.
void SetRectFromThreePoints(FootingBlock& block, sys::Point2d points[3]);

} // namespace korvath
