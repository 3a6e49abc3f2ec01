// The grips of the polyline, reference line and rectangle shapes, and what dragging them
// does. A grip's data is its number, counted from 1.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "plugins/pellimor/detail_editor/can_zhan_line_tu_y.h"
#include "plugins/pellimor/detail_editor/jv_xing_tu_y.h"
#include "plugins/pellimor/detail_editor/poly_line_tu_y.h"
#include "tolvek/sys/prompt/typed_leading_number.h"
#include "tolvek/sys/quick/quick_action.h"

namespace pellimor {
namespace {

void* GripData(int number) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(number)); }
int GripNumber(void* data) { return static_cast<int>(reinterpret_cast<std::intptr_t>(data)); }

// Brackets a finished drag as one undo step holding the shape's state before it; a preview
// (no canvas) records nothing.
class DragRecord {
public:
    DragRecord(sys::QuickDraw* canvas, sys::QuickDraw::IShape* shape) : canvas_(canvas) {
        if (canvas_ != nullptr) {
            canvas_->BeginRecord();
            canvas_->RecordModify(shape);
        }
    }
    ~DragRecord() {
        if (canvas_ != nullptr)
            canvas_->EndRecord();
    }
    DragRecord(const DragRecord&) = delete;
    DragRecord& operator=(const DragRecord&) = delete;

private:
    sys::QuickDraw* canvas_;
};

} // namespace

void PolyLine_TuY::GetGrips(sys::QuickDraw::IGripList* grips) {
    if (grips == nullptr)
        return;
    for (std::size_t i = 0; i < Vertices().size(); ++i)
        grips->Add(Vertices()[i].point, GripData(static_cast<int>(i) + 1), true);
}

void PolyLine_TuY::MoveGrip(void* grip, const sys::Point2d& delta, const wchar_t*, int, sys::QuickDraw* canvas) {
    const int n = GripNumber(grip);
    if (n < 1 || static_cast<std::size_t>(n) > Vertices().size())
        return;
    DragRecord record(canvas, this);
    sys::Point2d& p = Vertices()[static_cast<std::size_t>(n - 1)].point;
    p = p + delta;
}

void CanZhanLine_TuY::GetGrips(sys::QuickDraw::IGripList* grips) {
    if (grips == nullptr)
        return;
    grips->Add(start.point, GripData(1), true);
    grips->Add(end.point, GripData(2), true);
}

void CanZhanLine_TuY::MoveGrip(void* grip, const sys::Point2d& delta, const wchar_t*, int, sys::QuickDraw* canvas) {
    DragRecord record(canvas, this);
    if (GripNumber(grip) == 1)
        start.point = start.point + delta;
    else
        end.point = end.point + delta;
}

void JvXing_TuY::GetGrips(sys::QuickDraw::IGripList* grips) {
    if (grips == nullptr)
        return;
    for (int j = 0; j < 4; ++j)
        grips->Add(corners[static_cast<std::size_t>(j)].point, GripData(j + 1), false);
    for (int j = 0; j < 4; ++j) {
        const sys::Point2d a = corners[static_cast<std::size_t>(j)].point;
        const sys::Point2d b = corners[static_cast<std::size_t>((j + 1) % 4)].point;
        grips->Add((a + b) * 0.5, GripData(5 + j), false);
    }
}

void JvXing_TuY::MoveGrip(void* grip, const sys::Point2d& delta, const wchar_t* text, int textLength,
                          sys::QuickDraw* canvas) {
    const int n = GripNumber(grip);
    if (n < 1 || n > 8)
        return;
    // A distance typed at an edge grip: the decimal at the start of the text, 0 for none.
    std::optional<double> typed;
    if (n > 4 && text != nullptr && textLength > 0)
        typed = std::fabs(
            sys::ReadTypedDecimal(std::wstring(text, static_cast<std::size_t>(textLength)).c_str()));
    DragRecord record(canvas, this);
    if (n <= 4) {
        sys::Point2d& p = corners[static_cast<std::size_t>(n - 1)].point;
        p = p + delta;
        return;
    }
    // The edge from corner j to corner j+1 moves along its neighbouring side, from corner
    // j-1 to corner j.
    const int j = n - 5; // 0-based corner j
    sys::PolyVertex& cj = corners[static_cast<std::size_t>(j)];
    sys::PolyVertex& cj1 = corners[static_cast<std::size_t>((j + 1) % 4)];
    const sys::Point2d across = cj.point - corners[static_cast<std::size_t>((j + 3) % 4)].point;
    if (across.Length() == 0)
        return;
    const sys::Point2d d = across / across.Length();
    double distance = delta.Dot(d);
    if (typed)
        distance = distance < 0 ? -*typed : *typed;
    cj = sys::PolyVertex(cj.point + d * distance, 0.0f);
    cj1 = sys::PolyVertex(cj1.point + d * distance, 0.0f);
}

} // namespace pellimor
