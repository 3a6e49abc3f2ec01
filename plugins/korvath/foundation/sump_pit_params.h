// SumpPitParams: the parameter record of a sump pit (集水坑) of the foundation base model:
// number, outline, depth, side slope angle, the width by which the raft grows around the pit
// and the mouth bars. The foundation settings keep one as the section "集水坑".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/korvath/foundation/sump_pit_vertex.h"
#include "plugins/korvath/specs/rebar_spec_n.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class XmlNode;
struct Matrix44;
} // namespace sys

namespace korvath {

class SumpPitParams {
public:
    static constexpr int kMinAngle = 20;
    static constexpr int kMaxAngle = 90;
    static constexpr int kMinDepth = 100;
    static constexpr int kMaxDepth = 65000;

    std::wstring name = L"JSK1+#";
    // Evaluated with the variable "h".
    std::wstring extensionWidth = L"500";
    RebarSpecN mouthBars; // 坑口筋, spacing form
    std::uint16_t depth = 1500;
    std::uint8_t angle = 45;
    std::vector<SumpPitVertex> outline;

    SumpPitParams();

    // The low 8 bits of the value, 0 taken as 90, held to 20..90; then the vertices' own
    // angles are cleared (reset) or normalised.
    void SetAngle(int value, bool resetVertices);
    void NormaliseVertexAngles();
    // The low 16 bits of the value, held to 100..65000.
    void SetDepth(int value);

    // The vertex's own width when it has one (a valid index), else extensionWidth.
    int ExtensionWidth(int index, int h) const;
    // Outline 0 the pit, 1 grown by the extension widths, 2 grown further by the slopes'
    // horizontal runs for a depth h.
    void Outlines(std::vector<std::vector<sys::Point2d>>* outlines, int h) const;
    // The pit's plan mark; nothing for a pit of fewer than four vertices.
    void SymbolPolyline(std::vector<sys::Point2d>* points) const;
    void OutlinePoints(std::vector<sys::Point2d>* points) const;
    void Transform(const sys::Matrix44& matrix);

    void Assign(const SumpPitParams& other) { *this = other; }
    bool Equals(const SumpPitParams& other) const;

    void Write(sys::WriteStream& stream) const;
    void Read(sys::ReadStream& stream, int r, int v);
    void WriteXml(sys::XmlNode& section) const;
    void ReadXml(const sys::XmlNode& section);
};

// Appends the last polyline of the list with each edge i (point i to i + 1, the last closing
// to 0) moved by distances[i] to its right: outward for a counter-clockwise outline.
void OffsetClosedOutline(std::vector<std::vector<sys::Point2d>>* outlines, const std::vector<int>& distances);

} // namespace korvath
