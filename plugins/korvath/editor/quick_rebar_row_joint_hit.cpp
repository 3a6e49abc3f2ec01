// Which joint of a bar row a pick lands on: its mark or its label, as the joint commands
// ask the canvas's hit test.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "plugins/korvath/editor/quick_rebar_row_shape.h"
#include "tolvek/sys/plugin/readable_direction.h"
#include "tolvek/sys/quick/quick_render.h"

namespace korvath {

namespace {

constexpr double kHitWidth = 35.0;
constexpr double kLabelOffset = 50.0;
constexpr double kLabelHeight = 50.0;
constexpr double kQuickRebarRowJointHitWidthFactor = 0.7;

struct JointLabel {
    sys::Point2d at;
    double angle = 0.0;
    std::wstring text;
};

// Joint k's label beside the end r of the piece before it (q the point before r); false when
// that piece has no last segment.
bool JointLabelOf(const QuickRebarRowShape& row, std::size_t k, JointLabel& label) {
    if (k >= row.barRecord.joints.size() || k >= row.pieces.size()) return false;
    const std::vector<sys::Point2d>& piece = row.pieces[k];
    if (piece.size() < 2) return false;
    const sys::Point2d& q = piece[piece.size() - 2];
    const sys::Point2d& r = piece.back();
    if ((r - q).Length() < 1e-9) return false;
    sys::Point2d d = (r - q).Normalized();
    label.at = r - d.Perpendicular() * kLabelOffset;
    sys::FlipToReadable(d);
    label.angle = std::atan2(d.y, d.x);
    wchar_t text[RebarJoint::kLabelCapacity] = {};
    const int n = row.barRecord.joints[k].FormatLabel(text, k > 0 ? &row.barRecord.joints[k - 1] : nullptr);
    label.text.assign(text, static_cast<std::size_t>(std::clamp(n, 0, RebarJoint::kLabelCapacity)));
    return true;
}

void* DrawForHit(void* user, sys::QuickDraw::IRender* pick) {
    DrawJointMarksForHit(*static_cast<const QuickRebarRowShape*>(user), pick);
    return nullptr;
}

} // namespace

void DrawJointMarksForHit(const QuickRebarRowShape& row, sys::QuickDraw::IRender* render) {
    if (render == nullptr) return;
    for (std::size_t i = 0; i < row.jointMarks.size(); ++i) {
        const std::vector<sys::Point2d>& mark = row.jointMarks[i];
        if (mark.size() < 2) continue;
        render->SetItem(reinterpret_cast<const void*>(static_cast<std::intptr_t>(i) + 1));
        render->DrawPolyline(mark.data(), static_cast<int>(mark.size()), kHitWidth, false);
        JointLabel label;
        if (JointLabelOf(row, i, label))
            render->DrawText(label.text.c_str(), static_cast<int>(label.text.size()), label.at,
                             kLabelHeight, label.angle, 5, kQuickRebarRowJointHitWidthFactor);
        render->SetItem(nullptr);
    }
}

int QuickRebarRowShape::JointHitAt(sys::QuickDraw& canvas, const sys::Point2d& point) const {
    if (canvas.renderer != nullptr && canvas.renderer->Command(100, nullptr) == 1) {
        const auto tag = reinterpret_cast<std::intptr_t>(
            canvas.HitTestAt(&DrawForHit, const_cast<QuickRebarRowShape*>(this), point));
        return tag > 0 && static_cast<std::size_t>(tag) <= jointMarks.size() ? static_cast<int>(tag) - 1 : -1;
    }
    // No renderer to pick strokes with: the mark within its reach, else the label's box (its
    // characters at the width factor, centred on its point, turned with it).
    const int onMark = JointAt(point);
    if (onMark >= 0) return onMark;
    for (std::size_t k = 0; k < jointMarks.size(); ++k) {
        JointLabel label;
        if (jointMarks[k].size() < 2 || !JointLabelOf(*this, k, label) || label.text.empty()) continue;
        const sys::Point2d d = point - label.at;
        const double c = std::cos(label.angle), s = std::sin(label.angle);
        const double along = d.x * c + d.y * s;
        const double across = -d.x * s + d.y * c;
        const double half =
            static_cast<double>(label.text.size()) * kLabelHeight * kQuickRebarRowJointHitWidthFactor / 2.0;
        if (std::fabs(along) <= half && std::fabs(across) <= kLabelHeight / 2.0) return static_cast<int>(k);
    }
    return -1;
}

} // namespace korvath
