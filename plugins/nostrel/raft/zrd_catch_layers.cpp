// The pit's outline layers: the opening, the slope's foot at the pit's slab (each edge shifted
// out by its slope offset) and the slope's top at the raft bottom (shifted further by the
// slope's run in plan).
#include <algorithm>
#include <cmath>
#include <cwchar>

#include "plugins/nostrel/raft/offset_polyline_by_edges.h"
#include "plugins/nostrel/raft/zrd_catch.h"
#include "tolvek/ui/text/expression_evaluator.h"

namespace nostrel {

namespace {

constexpr int kMaxOffsetText = 200;

// Whole millimetres truncated; a text that does not evaluate (the evaluator's error value)
// or a value beyond an int gives 0.
int ToIntOrZero(double v) {
    if (!(v > -2147483649.0 && v < 2147483648.0)) return 0;
    return static_cast<int>(v);
}

} // namespace

int ZrdCatch::EdgeOffset(int edge, int h) const {
    const std::wstring* text = &slopeOffset;
    if (edge >= 0 && static_cast<std::size_t>(edge) < vertices.size() &&
        (vertices[edge].vertexFlags & CatchVertex::kOwnOffset))
        text = &vertices[edge].edgeOffset;
    sys::ExpressionVariables variables;
    sys::SetExpressionVariable(variables, "h", h);
    return ToIntOrZero(sys::EvaluateExpression(variables, text->c_str(), &sys::ExpressionBuiltinFunction));
}

void ZrdCatch::EdgeOffsetText(int edge, wchar_t* out) const {
    if (out == nullptr) return;
    const std::wstring* text = &slopeOffset;
    if (edge >= 0 && static_cast<std::size_t>(edge) < vertices.size() &&
        (vertices[edge].vertexFlags & CatchVertex::kOwnOffset))
        text = &vertices[edge].edgeOffset;
    const std::size_t n = std::min<std::size_t>(text->size(), kMaxOffsetText);
    std::wmemcpy(out, text->c_str(), n);
    out[n] = L'\0';
}

int ZrdCatch::EdgeAngle(int edge) const {
    if (edge >= 0 && static_cast<std::size_t>(edge) < vertices.size() && vertices[edge].edgeAngle != 0)
        return vertices[edge].edgeAngle & 0x7F;
    return slopeAngle;
}

int ZrdCatch::SlopeRun(int edge, int drop) const {
    // The tangent in single precision: at 90 degrees it is a huge number and the run 0. An
    // angle of 0 (a pit never given one) has no tangent and no run.
    const float tangent = std::tan(static_cast<float>(EdgeAngle(edge) * 0.017453292));
    if (tangent == 0.0f) return 0;
    return ToIntOrZero(static_cast<double>(drop) / static_cast<double>(tangent));
}

void ZrdCatch::BuildLayers(std::vector<Layer>* out, const int* drop) const {
    if (out == nullptr) return;
    out->clear();
    Layer opening;
    GetVertexPoints(&opening);
    const int h = drop != nullptr ? *drop : depth;
    std::vector<double> offsets;
    std::vector<double> runs;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        offsets.push_back(EdgeOffset(static_cast<int>(i), depth));
        runs.push_back(SlopeRun(static_cast<int>(i), h));
    }
    Layer foot = OffsetPolylineByEdges(opening, offsets);
    Layer top = OffsetPolylineByEdges(foot, runs);
    out->push_back(std::move(opening));
    out->push_back(std::move(foot));
    out->push_back(std::move(top));
}

void ZrdCatch::EnsureLayers() const {
    if (outlineLayers.empty()) BuildLayers(&outlineLayers, nullptr);
}

void ZrdCatch::GetPlanOutline(std::vector<sys::Point2d>* out) const {
    if (out == nullptr) return;
    std::vector<Layer> layers;
    BuildLayers(&layers, nullptr);
    *out = layers.empty() ? Layer{} : layers[0];
}

void ZrdCatch::GetVertexPoints(std::vector<sys::Point2d>* out) const {
    if (out == nullptr) return;
    out->clear();
    for (const CatchVertex& v : vertices)
        out->push_back(v.point);
}

void ZrdCatch::AppendVertices(const std::vector<sys::Point2d>& points) {
    for (const sys::Point2d& p : points) {
        CatchVertex v;
        v.point = p;
        vertices.push_back(std::move(v));
    }
    outlineLayers.clear();
}

} // namespace nostrel
