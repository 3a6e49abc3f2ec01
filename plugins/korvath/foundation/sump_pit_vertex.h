// SumpPitVertex: one vertex of a sump pit outline, optionally with its own slope angle and
// its own extension width expression.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace korvath {

struct SumpPitVertex {
    // Set in `angle` when the vertex has an angle of its own (bits 0-6).
    static constexpr std::uint8_t kOwnAngle = 0x80;
    static constexpr std::uint8_t kHasWidthText = 0x01;
    // Version numbers not given to a reader.
    static constexpr int kNoVersion = 255;

    double x = 0.0;
    double y = 0.0;
    std::uint8_t angle = 0;
    std::uint8_t vertexFlags = 0;
    std::wstring widthText;

    bool HasOwnAngle() const { return (angle & kOwnAngle) != 0; }
    bool HasText() const { return (vertexFlags & kHasWidthText) != 0; }
    // Its own angle, or the pit's when it has none.
    int Angle(int pitAngle) const { return angle != 0 ? (angle & 0x7F) : pitAngle; }
    // widthText with "h" set to h, truncated (0 when it cannot be computed).
    int ExtensionWidth(int h) const;

    void Assign(const SumpPitVertex& other) { *this = other; }
    bool Equals(const SumpPitVertex& other) const;

    void Write(sys::WriteStream& stream) const;
    // r and v as the foundation base model passes them (either may be kNoVersion).
    void Read(sys::ReadStream& stream, int r, int v);
};

void WriteSumpPitVertices(sys::WriteStream& stream, const std::vector<SumpPitVertex>& vertices);
// Grows the list vertex by vertex: a count beyond the record ends in the stream's error.
void ReadSumpPitVertices(sys::ReadStream& stream, std::vector<SumpPitVertex>* vertices, int r, int v);

// Whether records of these versions carry the vertex flags and width texts, and keep the
// own-angle bits.
bool SumpPitHasVertexFlags(int r, int v);
bool SumpPitKeepsAngles(int r, int v);

// The text evaluated with the variable "h", truncated (0 when it cannot be computed).
int EvaluateWidthExpression(const std::wstring& text, int h);

} // namespace korvath
