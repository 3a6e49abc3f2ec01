// RaftParams: the parameter record of a raft slab (筏板): outline, level, thickness,
// concrete grade, the U-shaped edge bars and side bars with their hooks, the kind of edge
// closure and the edge slope. The foundation base model streams a list of them; the
// foundation settings keep one as the section "筏板".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "plugins/korvath/foundation/raft_vertex.h"
#include "plugins/korvath/specs/rebar_spec.h"
#include "plugins/korvath/specs/rebar_spec_n.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class XmlNode;
struct Bound2d;
struct Matrix44;
} // namespace sys

namespace korvath {

class RaftParams {
public:
    // Bits of slopeFlags: 0-12 the slope height, 13 cross closure; 14-15 are carried.
    static constexpr std::uint16_t kSlopeHeightBits = 0x1FFF;
    static constexpr std::uint16_t kCrossClosure = 0x2000;
    static constexpr int kMaxSlopeHeight = kSlopeHeightBits;

    std::vector<RaftVertex> outline;
    // 30 for C30; 0 takes the project's grade for foundations.
    std::uint8_t concreteGrade = 0;
    RebarSpecN uBars;    // U形筋, spacing form
    RebarSpecN sideBars; // 侧面纵筋, count form
    // The top lies at the floor's storey height plus this.
    std::int32_t levelOffset = 0;
    std::uint16_t thickness = 500;
    std::wstring endHook = L"12d";
    std::wstring uEdgeHook = L"max(15d,200)";
    std::wstring auxText = L"150";
    std::wstring name = L"B1+";
    std::uint16_t slopeWidth = 0;
    std::uint16_t slopeFlags = kCrossClosure;

    RaftParams();

    int SlopeHeight() const { return slopeFlags & kSlopeHeightBits; }
    // Heights beyond the 13 bits would spill into the closure bit: they are held to the
    // largest that fits, so the stored height is the one shown.
    void SetSlopeHeight(int height);
    bool IsUEdgeClosure() const { return (slopeFlags & kCrossClosure) == 0; }

    // "C30", or "按工程(C30)" with the project's foundation grade when concreteGrade is 0.
    std::wstring ConcreteGradeText() const;
    // The number after the first character: "C35" 35, "按工程(C35)" 0.
    void SetConcreteGradeText(std::wstring_view text);

    // 1 same level and thickness; 2 or 3 when the ranges [offset, offset + thickness)
    // overlap (2 when the other is thicker); 0 apart.
    int CompareLevels(const RaftParams& other) const;

    void Assign(const RaftParams& other) { *this = other; }
    bool Equals(const RaftParams& other) const;

    // The base model's version is taken but not used by this form.
    void Write(sys::WriteStream& stream) const;
    void Read(sys::ReadStream& stream, int version);
    void WriteXml(sys::XmlNode& section) const;
    void ReadXml(const sys::XmlNode& section);

    int TopLevel(std::uint64_t floorId) const;
    int BottomLevel(std::uint64_t floorId) const;
    // uEdgeHook with "d" the diameter of uBars, truncated (0 when it cannot be computed).
    int UEdgeHookLength() const;

    void ExtendBounds(sys::Bound2d& bounds) const;
    void Transform(const sys::Matrix44& matrix);
    void OutlinePoints(std::vector<sys::Point2d>* points) const;
};

// The anchorage length of a bar in the current floor's foundation concrete; `out` is left
// as it was for a bar without a grade.
void FoundationAnchorageLength(RebarSpec spec, int* out);

} // namespace korvath
