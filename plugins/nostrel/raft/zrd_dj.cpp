// The slope edge's construction, copying, comparison, record (version 1; version 0 read),
// queries, texts and the top it takes from the rafts it runs along.
#include "plugins/nostrel/raft/zrd_dj.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <limits>
#include <new>

#include "plugins/nostrel/common/elevation_text.h"
#include "plugins/nostrel/common/floor_grade.h"
#include "plugins/nostrel/common/floor_levels.h"
#include "plugins/nostrel/raft/raft_model_store.h"
#include "plugins/nostrel/raft/raft_top_and_outline.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/grip.h"
#include "tolvek/sys/entity/grip_array.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/plugin/property_categories.h"
#include "tolvek/sys/prompt/typed_leading_number.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace nostrel {

namespace {

constexpr int kDjLabelCapacity = 200;
constexpr int kMaxSize = 10000;

// Whole millimetres of a value from a file or a text, which may be anything.
int Truncated(double v) {
    return v > -2147483648.0 && v < 2147483647.0 ? static_cast<int>(v) : 0;
}

constexpr int kLeastHeight = 50;

int FinishLabel(wchar_t* out, int n) {
    if (n >= 0) return n;
    out[kDjLabelCapacity - 1] = L'\0';
    return static_cast<int>(std::wcslen(out));
}

double Dot(const sys::Point2d& a, const sys::Point2d& b) {
    return a.x * b.x + a.y * b.y;
}

} // namespace

const sys::ClassDescriptor ZrdDJ::ClassDesc{"ZrdDJ", &ZrdBase::ClassDesc, &ZrdDJ::Create};

sys::HandledObject* ZrdDJ::Create() {
    return new (std::nothrow) ZrdDJ();
}

ZrdDJ::ZrdDJ() {
    SetColor(DisplayColor());
}

ZrdDJ::ZrdDJ(const sys::Point2d& from, const sys::Point2d& to, int w, int slope, int angle, int h) : ZrdDJ() {
    start = from;
    end = to;
    width = static_cast<std::uint16_t>(w);
    height = static_cast<std::uint16_t>(h);
    if (slope != 0) {
        slopeWidth = static_cast<std::uint16_t>(slope);
    } else {
        SetSlopeAngle(angle);
    }
    if (width == 0 && slopeWidth == 0) width = 100;
}

sys::HandledObject* ZrdDJ::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, "ZrdDJ err !", [this](ZrdDJ& t) {
        t.SetColor(GetColor());
        t.flags = flags;
        t.width = width;
        t.slopeWidth = slopeWidth;
        t.height = height;
        t.start = start;
        t.end = end;
        t.topOffset = topOffset;
        t.planOutline.clear();
        t.model = nullptr;
    });
}

bool ZrdDJ::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const ZrdDJ& o) {
        return flags == o.flags && width == o.width && slopeWidth == o.slopeWidth && height == o.height &&
               start == o.start && topOffset == o.topOffset && end == o.end;
    });
}

void ZrdDJ::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    s.WriteByte(kRecordVersion);
    s.WriteByte(flags);
    s.WriteUInt16(height);
    s.WriteUInt16(width);
    s.WriteUInt16(slopeWidth);
    s.WriteDouble(start.x);
    s.WriteDouble(start.y);
    s.WriteDouble(end.x);
    s.WriteDouble(end.y);
    s.WriteInt32(topOffset);
    s.WriteUInt32(GetColor().Value() & 0xFFFFFFu);
}

void ZrdDJ::Read(sys::ReadStream* stream) {
    ReadKeepingFaces(*stream, &ZrdDJ::ReadRecord);
}

void ZrdDJ::ReadRecord(sys::ReadStream& s) {
    const int version = s.ReadByte();
    // A newer record has fields this reader does not know; read as the current layout it
    // would come out garbled, so it is refused like a damaged one.
    if (version > kRecordVersion) throw "err";
    flags = s.ReadByte();
    height = s.ReadUInt16();
    width = s.ReadUInt16();
    slopeWidth = s.ReadUInt16();
    start.x = s.ReadDouble();
    start.y = s.ReadDouble();
    end.x = s.ReadDouble();
    end.y = s.ReadDouble();
    topOffset = s.ReadInt32();
    if (version > 0) SetColor(sys::Color(s.ReadUInt32()));
}

const wchar_t* ZrdDJ::MemberName() const {
    return hostMember != nullptr ? hostMember->MemberName() : L"0";
}

int ZrdDJ::ConcreteGrade() const {
    return FloorConcreteGrade(BlockId(), kFoundationFamily);
}

int ZrdDJ::FormatGroupLabel(wchar_t* out, const int* count) const {
    if (out == nullptr) return 0;
    const wchar_t* lock = IsLocked() ? L"[锁]" : L"";
    if (count == nullptr || *count == 1)
        return FinishLabel(
            out, std::swprintf(out, kDjLabelCapacity, L"%d*%d*%d %ls", width, slopeWidth, height, lock));
    return FinishLabel(out, std::swprintf(out, kDjLabelCapacity, L"(%d个) %d*%d*%d %ls", *count, width,
                                          slopeWidth, height, lock));
}

bool ZrdDJ::SameGroupAs(const ZrdBase* other) const {
    if (other == nullptr || other->MemberKind() != MemberKind()) return false;
    const auto& o = static_cast<const ZrdDJ&>(*other);
    return width == o.width && slopeWidth == o.slopeWidth && height == o.height;
}

void ZrdDJ::AppendModelError(std::wstring* text, int stage) const {
    if (text == nullptr) return;
    text->append(L"倒角 ");
    ZrdBase::AppendModelError(text, stage);
    text->append(L"构件坐标位置\n");
    wchar_t where[128];
    std::swprintf(where, 128, L"起点:(%d，%d)\n终点:(%d，%d)", Truncated(start.x), Truncated(start.y),
                  Truncated(end.x), Truncated(end.y));
    text->append(where);
}

sys::Point2d ZrdDJ::Direction() const {
    const sys::Point2d v = end - start;
    const double length = std::hypot(v.x, v.y);
    return length > 0 ? v / length : sys::Point2d(0, 0);
}

void ZrdDJ::GetOutlines(std::vector<sys::Point2d>* inner, std::vector<sys::Point2d>* outer) const {
    const sys::Point2d u = Side();
    if (inner != nullptr) *inner = {start, end, end + u * width, start + u * width};
    const int top = width + slopeWidth;
    if (outer != nullptr && top != 0) *outer = {start, end, end + u * top, start + u * top};
}

void ZrdDJ::GetPlanOutline(std::vector<sys::Point2d>* out) const {
    GetOutlines(out, nullptr);
}

bool ZrdDJ::GetProperty(int key, void* out) const {
    if (out == nullptr) return false;
    const bool hasFaces = model != nullptr && !model->empty();
    const auto topAndBottom = [this](std::int32_t* levels) {
        levels[0] = FloorTopElevation(BlockId()) + topOffset;
        levels[1] = levels[0] - height;
    };
    std::vector<sys::Point2d> inner;
    std::vector<sys::Point2d> outer;
    GetOutlines(&inner, &outer);
    if (outer.empty()) outer = inner;
    switch (key) {
    case 1:
        topAndBottom(static_cast<std::int32_t*>(out));
        return true;
    case 2: {
        auto* box = static_cast<sys::Bound2d*>(out);
        if (hasFaces) {
            ExtendByModelPlanBounds(box);
        } else {
            for (const sys::Point2d& p : outer)
                box->Extend(p);
        }
        return true;
    }
    case 3: {
        auto* box = static_cast<sys::Bound3d*>(out);
        if (hasFaces) {
            ExtendByModelBounds(box);
            return true;
        }
        std::int32_t levels[2];
        topAndBottom(levels);
        for (const sys::Point2d& p : outer) {
            box->Extend(sys::Point3d(p.x, p.y, levels[0]));
            box->Extend(sys::Point3d(p.x, p.y, levels[1]));
        }
        return true;
    }
    case 4: {
        auto* polylines = static_cast<std::vector<std::vector<sys::PolyVertex>>*>(out);
        const auto polyline = [](const std::vector<sys::Point2d>& points) {
            std::vector<sys::PolyVertex> line;
            for (const sys::Point2d& p : points)
                line.emplace_back(p, 0.0);
            return line;
        };
        polylines->push_back(polyline(inner));
        if (slopeWidth != 0) polylines->push_back(polyline(outer));
        return true;
    }
    case 1009: {
        auto* answer = static_cast<RaftTopAndOutline*>(out);
        std::int32_t levels[2];
        topAndBottom(levels);
        answer->top = levels[0];
        if (answer->outline != nullptr) *answer->outline = outer;
        return true;
    }
    default:
        return AnswerMemberQuery(key, out);
    }
}

void ZrdDJ::SetSlopeAngle(int angle) {
    angle = std::clamp(angle, 20, 90);
    const float factor = static_cast<float>(90 - angle) * 0.017453292f;
    const double run = static_cast<double>(height) * static_cast<double>(std::tan(factor));
    slopeWidth = static_cast<std::uint16_t>(std::clamp(Truncated(run), 0, 65535));
}

void ZrdDJ::SetHeightText(const wchar_t* text) {
    height = static_cast<std::uint16_t>(sys::ReadTypedWhole(text, kLeastHeight, kMaxSize));
}

void ZrdDJ::SetWidthText(const wchar_t* text) {
    const int typed = sys::ReadTypedWhole(text, 0, kMaxSize);
    // With neither a width nor a slope the edge would have no section: the width stays.
    if (typed == 0 && slopeWidth == 0) return;
    width = static_cast<std::uint16_t>(typed);
}

void ZrdDJ::SetSlopeWidthText(const wchar_t* text) {
    if (text == nullptr) return;
    int value = 0;
    if (text[0] == L'J' || text[0] == L'j') {
        const std::uint16_t previous = slopeWidth;
        SetSlopeAngle(sys::ReadTypedWhole(text + 1));
        value = std::min<int>(slopeWidth, kMaxSize);
        slopeWidth = previous;
    } else {
        value = sys::ReadTypedWhole(text, 0, kMaxSize);
    }
    if (value == 0 && width == 0) return;
    slopeWidth = static_cast<std::uint16_t>(value);
}

void ZrdDJ::GetProperties(sys::EntityPropertyList* list) {
    if (list == nullptr) return;
    ZrdBase::GetProperties(list);
    const auto row = [&](const wchar_t* category, const wchar_t* name, const std::wstring& text, const wchar_t* hint,
                         const wchar_t* choices) {
        const sys::Variant v = sys::Variant::FromString(text.c_str());
        list->Add(category, name, &v, hint, choices);
    };
    const wchar_t* elevationHint = L"支持格式：3米(3000或3.0)\n距本层顶标高(实际顶标高)";
    row(sys::kMemberCategory, L"类型", L"基础倒角", L"无法修改", nullptr);
    row(sys::kMemberCategory, L"顶标高(m)", FormatTopElevationText(topOffset), elevationHint, nullptr);
    row(sys::kMemberCategory, L"底标高(m)", FormatTopElevationText(topOffset - height),
        L"支持格式：3米(3000或3.0)\n距本层顶标高(实际底标高)", nullptr);
    row(sys::kMemberCategory, L"高", std::to_wstring(height), L"支持格式：数字\n范围：[50,5000]", L"");
    row(sys::kMemberCategory, L"宽", std::to_wstring(width), L"支持格式：数字\n范围：[0,5000]", L"");
    row(sys::kMemberCategory, L"斜宽", std::to_wstring(slopeWidth),
        L"支持格式：数字或J45\n范围：[0,5000]\nJ[20-90]", L"");
    row(sys::kBarsCategory, L"斜坡布筋间距", SpacesByProjection() ? L"按投影" : L"按斜坡", L"下拉选择",
        L"按投影\n按斜坡\n");
}

bool ZrdDJ::SetProperty(const wchar_t* name, sys::Variant* value) {
    if (ZrdBase::SetProperty(name, value)) return true;
    if (IsLocked() || name == nullptr || value == nullptr) return false;
    const wchar_t* given = value->GetString();
    const wchar_t* text = given != nullptr ? given : L"";
    const std::wstring n = name;
    if (n == L"斜坡布筋间距") {
        flags = static_cast<std::uint8_t>(std::wcscmp(text, L"按投影") == 0 ? flags | kSpacingByProjection
                                                                            : flags & ~kSpacingByProjection);
        return true;
    }
    if (n == L"顶标高(m)" || n == L"底标高(m)") {
        const int floorTop = FloorTopElevation(0);
        const bool top = n == L"顶标高(m)";
        // A bottom moves the slope edge, its height staying.
        const int shift = top ? 0 : height;
        if (top) {
            if (!ParseTopElevationText(text, &topOffset, floorTop)) return false;
        } else {
            int bottom = topOffset - shift;
            if (!ParseElevationTextEx(text, &bottom, floorTop - bottom, floorTop)) return false;
            // A bottom whose top no int holds is not taken.
            if (bottom > std::numeric_limits<int>::max() - shift) return false;
            topOffset = bottom + shift;
        }
        *value = sys::Variant::FromString(FormatTopElevationText(topOffset - shift).c_str());
        InvalidateModel(true);
        return true;
    }
    int stored = 0;
    if (n == L"高") {
        SetHeightText(text);
        stored = height;
    } else if (n == L"宽") {
        SetWidthText(text);
        stored = width;
    } else if (n == L"斜宽") {
        SetSlopeWidthText(text);
        stored = slopeWidth;
    } else {
        return false;
    }
    *value = sys::Variant::FromString(std::to_wstring(stored).c_str());
    InvalidateModel(true);
    return true;
}

void ZrdDJ::TransformBy(const sys::Matrix44& m) {
    start = m.TransformPoint2d(start);
    end = m.TransformPoint2d(end);
}

void ZrdDJ::GetGrips(sys::GripArray* grips) {
    if (grips == nullptr || IsLocked()) return;
    grips->Add(sys::Point3d(start.x, start.y, 0), 1);
    grips->Add(sys::Point3d(end.x, end.y, 0), 2);
}

void ZrdDJ::MoveGrip(sys::Grip* grip, const sys::GripDragData& drag, bool, bool commit) {
    if (grip == nullptr) return;
    sys::Point3d position;
    grip->Position(position);
    sys::Point2d target(position.x + drag.offset.x, position.y + drag.offset.y);
    const bool atStart = grip->Index() == 1;
    const sys::Point2d anchor = atStart ? end : start;
    const sys::Point2d direction = atStart ? -Direction() : Direction();
    const sys::Point2d offset = target - anchor;
    if (std::fabs(Dot(offset, direction.Perpendicular())) < 80)
        target = anchor + direction * Dot(offset, direction);
    const sys::Point2d back = anchor - target;
    if (Dot(back, back) < 2500) target = anchor + direction * 50;
    (atStart ? start : end) = target;
    if (commit) InvalidateModel(true);
}

int ZrdDJ::TopElevation() const {
    return FloorElevation(BlockId()) + topOffset;
}

void ZrdDJ::SetEnds(const std::vector<sys::Point2d>& points) {
    if (points.size() < 2) return;
    start = points[0];
    end = points[1];
}

bool ZrdDJ::EdgeRunsAlong(const sys::Point2d& a, const sys::Point2d& b, const sys::Bound2d& box) const {
    const sys::Point2d d = Direction();
    const double length = Dot(d, end - start);
    sys::Bound2d edgeBox(a);
    edgeBox.Extend(b);
    edgeBox = edgeBox.Inflate(1.0, 1.0);
    if (!edgeBox.Intersects(box)) return false;
    const sys::Point2d ab = b - a;
    const double abLength = std::hypot(ab.x, ab.y);
    if (abLength <= 0 || std::fabs(Dot(d, ab / abLength)) < 0.9997) return false;
    if (std::fabs(Dot(Side(), b - start)) > 1) return false;
    double s = Dot(a - start, d);
    double t = Dot(b - start, d);
    if (Dot(d, ab) < 0) std::swap(s, t);
    return s < length - 1 && std::max(s, 0.0) + 5 <= std::min(t, length);
}

void ZrdDJ::SetTopFromRafts(const std::vector<const ZrdRaft*>& rafts, int floorElevation) {
    sys::Bound2d box(start);
    box.Extend(end);
    box = box.Inflate(1.0, 1.0);
    const ZrdRaft* best = nullptr;
    int matches = 0;
    int maxTop = 0;
    for (const ZrdRaft* raft : rafts) {
        if (raft == nullptr) continue;
        std::vector<sys::Point2d> outline;
        raft->GetOutline(&outline);
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const sys::Point2d& a = outline[(i + outline.size() - 1) % outline.size()];
            const sys::Point2d& b = outline[i];
            if (!EdgeRunsAlong(a, b, box)) continue;
            const int top = raft->TopElevation();
            if (best == nullptr) {
                best = raft;
                maxTop = top;
            } else {
                if (raft->BottomElevation() < best->BottomElevation()) best = raft;
                maxTop = std::max(maxTop, top);
            }
            ++matches;
        }
    }
    if (best == nullptr) {
        topOffset = 0;
    } else if (matches < 2) {
        topOffset = maxTop - floorElevation;
    } else {
        topOffset = best->BottomElevation() - floorElevation + height;
    }
}

} // namespace nostrel
