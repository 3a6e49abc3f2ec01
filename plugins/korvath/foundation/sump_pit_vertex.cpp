/*
 * Stores and compares outline vertices and computes their width expressions. The two version tests
 * decide which parts of a stored vertex are read and which are kept, so reader and caller must
 * agree on r and v. Writing has no version and uses the fullest layout.
 */
#include "plugins/korvath/foundation/sump_pit_vertex.h"

#include "plugins/korvath/common/value_conversions.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"
#include "tolvek/ui/text/expression_evaluator.h"

namespace korvath {

// Either version is enough, but kNoVersion proves nothing here: (1, 3) has flags, (255, 2) has
// none.
bool SumpPitHasVertexFlags(int r, int v) {
    return (r != SumpPitVertex::kNoVersion && r > 1) || (v != SumpPitVertex::kNoVersion && v > 2);
}

// Here both versions must be new enough, and kNoVersion passes as new: (1, 255) keeps the angles
// although it has no flags.
bool SumpPitKeepsAngles(int r, int v) {
    return !(r == 0 || v < 3);
}

// With h = 1000, "h/2" gives 500.
int EvaluateWidthExpression(const std::wstring& text, int h) {
    sys::ExpressionVariables variables;
    sys::SetExpressionVariable(variables, "h", h);
    int value = 0;
    DoubleToIntOrZero(sys::EvaluateExpression(variables, text.c_str(), sys::ExpressionBuiltinFunction),
                      &value);
    return value;
}

int SumpPitVertex::ExtensionWidth(int h) const {
    return EvaluateWidthExpression(widthText, h);
}

bool SumpPitVertex::Equals(const SumpPitVertex& other) const {
    return this == &other || (x == other.x && y == other.y && vertexFlags == other.vertexFlags &&
                              widthText == other.widthText && angle == other.angle);
}

void SumpPitVertex::Write(sys::WriteStream& stream) const {
    stream.WriteDouble(x);
    stream.WriteDouble(y);
    stream.WriteByte(angle);
    stream.WriteByte(vertexFlags);
    if (HasText()) stream.WriteWString(widthText.c_str());
}

void SumpPitVertex::Read(sys::ReadStream& stream, int r, int v) {
    x = stream.ReadDouble();
    y = stream.ReadDouble();
    angle = stream.ReadByte();
    // The byte is read even when it is discarded, because the stream must move past it.
    if (!SumpPitKeepsAngles(r, v)) angle = 0;
    if (!SumpPitHasVertexFlags(r, v)) return;
    vertexFlags = stream.ReadByte();
    if (HasText()) stream.ReadWString(widthText);
}

void WriteSumpPitVertices(sys::WriteStream& stream, const std::vector<SumpPitVertex>& vertices) {
    stream.WriteVarUInt(static_cast<std::uint32_t>(vertices.size()));
    for (const SumpPitVertex& vertex : vertices)
        vertex.Write(stream);
}

void ReadSumpPitVertices(sys::ReadStream& stream, std::vector<SumpPitVertex>* vertices, int r, int v) {
    const std::uint32_t count = stream.ReadVarUInt();
    vertices->clear();
    for (std::uint32_t i = 0; i < count; ++i) {
        // A fresh vertex each time matters: Read returns early for old versions and leaves the
        // flags and text at their defaults.
        SumpPitVertex vertex;
        vertex.Read(stream, r, v);
        vertices->push_back(std::move(vertex));
    }
}

} // namespace korvath
