#include "plugins/korvath/foundation/raft_params.h"

#include <algorithm>
#include <climits>
#include <cwchar>

#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/common/value_conversions.h"
#include "plugins/korvath/foundation/bar_grade_codes.h"
#include "plugins/korvath/foundation/foundation_anchorage.h"
#include "plugins/korvath/foundation/section_fields.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"
#include "tolvek/sys/xml/xml_node.h"
#include "tolvek/ui/text/expression_evaluator.h"

namespace korvath {

namespace {

constexpr int kMinThickness = 50;
constexpr const wchar_t* kUClosure = L"U型封边";
constexpr const wchar_t* kCrossClosureText = L"交叉封边";

} // namespace

RaftParams::RaftParams() {
    uBars.Set(kGradeC, 6, 300);
    sideBars.Set(kGradeC, 8, 3);
}

void RaftParams::SetSlopeHeight(int height) {
    const int held = std::clamp(height, 0, kMaxSlopeHeight);
    slopeFlags = static_cast<std::uint16_t>((slopeFlags & ~kSlopeHeightBits) | held);
}

std::wstring RaftParams::ConcreteGradeText() const {
    if (concreteGrade != 0) return L"C" + std::to_wstring(concreteGrade);
    return L"按工程(C" + std::to_wstring(ProjectConcreteGrade(kFamilyFoundation)) + L")";
}

void RaftParams::SetConcreteGradeText(std::wstring_view text) {
    if (text.empty()) {
        concreteGrade = 0;
        return;
    }
    const std::wstring rest(text.substr(1));
    const double value = std::wcstod(rest.c_str(), nullptr);
    concreteGrade = static_cast<std::uint8_t>(TruncateToInt(value) & 0xFF);
}

int RaftParams::CompareLevels(const RaftParams& other) const {
    const long long e1 = levelOffset;
    const long long t1 = thickness;
    const long long e2 = other.levelOffset;
    const long long t2 = other.thickness;
    if (e1 == e2 && t1 == t2) return 1;
    if ((e1 <= e2 && e2 < e1 + t1) || (e2 <= e1 && e1 < e2 + t2)) return t2 > t1 ? 2 : 3;
    return 0;
}

bool RaftParams::Equals(const RaftParams& other) const {
    if (this == &other) return true;
    if (outline.size() != other.outline.size()) return false;
    for (std::size_t i = 0; i < outline.size(); ++i)
        if (!outline[i].Equals(other.outline[i])) return false;
    return slopeWidth == other.slopeWidth && slopeFlags == other.slopeFlags && thickness == other.thickness &&
           levelOffset == other.levelOffset && concreteGrade == other.concreteGrade && uBars == other.uBars &&
           sideBars == other.sideBars && endHook == other.endHook && uEdgeHook == other.uEdgeHook &&
           name == other.name && auxText == other.auxText;
}

void RaftParams::Write(sys::WriteStream& stream) const {
    stream.WriteByte(concreteGrade);
    stream.WriteUInt16(thickness);
    stream.WriteInt32(levelOffset);
    uBars.Write(stream);
    sideBars.Write(stream);
    stream.WriteByte(0);
    stream.WriteUInt16(slopeWidth);
    stream.WriteUInt16(slopeFlags);
    stream.WriteWString(endHook.c_str());
    stream.WriteWString(uEdgeHook.c_str());
    stream.WriteWString(name.c_str());
    stream.WriteWString(auxText.c_str());
    WriteRaftVertices(stream, outline);
}

void RaftParams::Read(sys::ReadStream& stream, int /*version*/) {
    concreteGrade = stream.ReadByte();
    thickness = stream.ReadUInt16();
    levelOffset = stream.ReadInt32();
    uBars.Read(stream);
    sideBars.Read(stream);
    stream.ReadByte();
    slopeWidth = stream.ReadUInt16();
    slopeFlags = stream.ReadUInt16();
    stream.ReadWString(endHook);
    stream.ReadWString(uEdgeHook);
    stream.ReadWString(name);
    stream.ReadWString(auxText);
    ReadRaftVertices(stream, &outline);
}

void RaftParams::WriteXml(sys::XmlNode& section) const {
    WriteSectionText(section, L"编号", name);
    WriteSpacingBars(section, L"U形筋", uBars);
    if (!sideBars.spec.IsEmpty()) WriteSectionText(section, L"侧面纵筋", sideBars.FormatCount());
    WriteSectionText(section, L"混凝土强度", ConcreteGradeText());
    WriteSectionInt(section, L"底标高", levelOffset);
    WriteSectionInt(section, L"板厚", thickness);
    WriteSectionText(section, L"封边类型", IsUEdgeClosure() ? kUClosure : kCrossClosureText);
    WriteSectionText(section, L"端部弯钩", endHook);
    WriteSectionText(section, L"U形封边弯钩", uEdgeHook);
    WriteSectionInt(section, L"放坡宽度", slopeWidth);
    WriteSectionInt(section, L"放坡高度", SlopeHeight());
}

void RaftParams::ReadXml(const sys::XmlNode& section) {
    name = SectionText(section, L"编号");
    ReadSpacingBars(section, L"U形筋", &uBars);
    const std::wstring side = SectionText(section, L"侧面纵筋");
    RebarSpecN read;
    if (!side.empty() && RebarSpecN::ParseCountPrefix(side, &read)) sideBars = read;
    SetConcreteGradeText(SectionText(section, L"混凝土强度"));
    levelOffset = SectionInt(section, L"底标高", 0);
    thickness =
        std::max<std::uint16_t>(static_cast<std::uint16_t>(SectionInt(section, L"板厚", 700)), kMinThickness);
    const std::wstring closure = SectionText(section, L"封边类型");
    if (closure == kUClosure)
        slopeFlags &= static_cast<std::uint16_t>(~kCrossClosure);
    else if (closure == kCrossClosureText)
        slopeFlags |= kCrossClosure;
    endHook = SectionText(section, L"端部弯钩");
    uEdgeHook = SectionText(section, L"U形封边弯钩");
    slopeWidth = static_cast<std::uint16_t>(SectionInt(section, L"放坡宽度", 300));
    SetSlopeHeight(SectionInt(section, L"放坡高度", 0));
}

int RaftParams::TopLevel(std::uint64_t floorId) const {
    return FloorElevation(floorId) + levelOffset;
}

int RaftParams::BottomLevel(std::uint64_t floorId) const {
    return TopLevel(floorId) - thickness;
}

int RaftParams::UEdgeHookLength() const {
    sys::ExpressionVariables variables;
    sys::SetExpressionVariable(variables, "d", uBars.spec.DiameterMm());
    int value = 0;
    DoubleToIntOrZero(sys::EvaluateExpression(variables, uEdgeHook.c_str(), sys::ExpressionBuiltinFunction),
                      &value);
    return value;
}

void RaftParams::ExtendBounds(sys::Bound2d& bounds) const {
    for (const RaftVertex& vertex : outline)
        bounds.Extend(sys::Point2d(vertex.x, vertex.y));
}

void RaftParams::Transform(const sys::Matrix44& matrix) {
    for (RaftVertex& vertex : outline) {
        const sys::Point3d moved = matrix.TransformPoint3d(sys::Point3d(vertex.x, vertex.y, 0.0));
        vertex.x = moved.x;
        vertex.y = moved.y;
    }
}

void RaftParams::OutlinePoints(std::vector<sys::Point2d>* points) const {
    points->clear();
    for (const RaftVertex& vertex : outline)
        points->emplace_back(vertex.x, vertex.y);
}

void FoundationAnchorageLength(RebarSpec spec, int* out) {
    if (spec.grade == 0) return;
    *out = FoundationAnchorage(spec);
}

} // namespace korvath
