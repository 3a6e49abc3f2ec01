/*
 * Runs the interactive commands that draw a polyline, a rectangle and chained reference lines, and
 * that copy a line-like shape sideways. A command opens a Session on the canvas, prompts in a
 * loop, then builds a shape and adds it between BeginRecord and EndRecord on the UI thread. The
 * drawing commands keep their picks in the Draw_ZhuJin jig, so the preview and the finished shape
 * work from the same points. In the prompt loops answer 1 is a picked point or shape and 2 a typed
 * text; other values end the input.
 */
#include "plugins/pellimor/detail_editor/drawing_aid_commands.h"

#include <cstdio>
#include <cwchar>
#include <memory>
#include <string>
#include <vector>

#include "plugins/pellimor/detail_editor/can_zhan_line_tu_y.h"
#include "plugins/pellimor/detail_editor/da_yang_quick.h"
#include "plugins/pellimor/detail_editor/draw_zhu_jin.h"
#include "plugins/pellimor/detail_editor/drawing_aid_geometry.h"
#include "plugins/pellimor/detail_editor/form_da_yang.h"
#include "plugins/pellimor/detail_editor/jv_xing_tu_y.h"
#include "plugins/pellimor/detail_editor/point_input.h"
#include "plugins/pellimor/detail_editor/poly_line_tu_y.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace pellimor {

namespace {

constexpr int kPolylinePreview = 22;
constexpr int kRectanglePreview = 23;
constexpr int kReferenceLinePreview = 24;
constexpr std::size_t kPromptCapacity = 50;

// Looks the function pointer up at each call, so a replacement set by a test takes effect at the
// next pick.
bool DrawingAidCommandsShiftHeld() {
    return Draw_ZhuJin::ShiftHeld()();
}

// The pick filter of OffsetShape. It has to accept the same types as the cast chain there: a type
// let through here without a branch there would be recorded and redrawn, but yield no copy.
bool IsLineItem(sys::QuickDraw::IShape* shape) {
    return dynamic_cast<PolyLine_TuY*>(shape) != nullptr ||
           dynamic_cast<CanZhanLine_TuY*>(shape) != nullptr || dynamic_cast<JvXing_TuY*>(shape) != nullptr;
}

// The capacity counts the terminator. Both offset prompts have ten fixed characters and an int
// prints as at most eleven, so 21 of the 50 places are the most they use.
std::wstring Formatted(const wchar_t* format, int value) {
    wchar_t buffer[kPromptCapacity] = {};
    std::swprintf(buffer, kPromptCapacity, format, value);
    return buffer;
}

// The canvas and its owner window for one command run; neither is owned here. Each command checks
// Usable() first, because Add dereferences both pointers unchecked.
struct Session {
    DaYang_Quick* canvas = nullptr;
    Form_DaYang* form = nullptr;

    // The cast gives null for a null or different canvas type, and form then stays null as well,
    // so Usable() covers both cases.
    explicit Session(sys::QuickDraw* quick) : canvas(dynamic_cast<DaYang_Quick*>(quick)) {
        if (canvas != nullptr) form = canvas->ownerWindow;
    }
    bool Usable() const { return canvas != nullptr && form != nullptr; }
    // One undo step adding the shape (none when null), the drawing redrawn.
    void Add(std::unique_ptr<Parent_Shapedata> shape) const {
        // The lambda works on this function's own parameter by reference, so RunOnUiThread has to
        // finish it before returning. OffsetShape depends on the same when it reads the distance
        // back.
        form->RunOnUiThread([&] {
            canvas->BeginRecord();
            if (shape != nullptr) {
                // The owner is set while the unique_ptr still holds the shape; release() then
                // gives up ownership to the canvas, and the shape must not be touched through the
                // pointer afterwards.
                shape->ownerDrawing = canvas;
                canvas->AddShape(shape.release());
            }
            canvas->EndRecord();
            canvas->Redraw();
        });
    }
};

} // namespace

std::wstring OffsetPickPrompt(int distance) {
    return Formatted(L"选择要偏移的对象<%d>", distance);
}

std::wstring OffsetSidePrompt(int distance) {
    return Formatted(L"在偏移侧指定一点<%d>", distance);
}

// The copy supplies the terminating null that the reader needs and that a string_view does not
// promise.
int TypedOffsetDistance(std::wstring_view text) {
    return sys::ReadTypedLeadingInt32(std::wstring(text).c_str());
}

void DrawPolylineShape(sys::QuickDraw* quick) {
    const Session s(quick);
    if (!s.Usable()) return;
    Draw_ZhuJin jig;
    jig.mode = kPolylinePreview;
    jig.form = s.form;
    for (;;) {
        sys::Point2d p;
        const wchar_t* prompt = jig.points.empty() ? L"指定起点" : L"指定下一点";
        // An answer other than 1 ends the input without discarding the points picked so far; they
        // become the polyline if there are at least two.
        if (s.canvas->GetPointWithJig(prompt, &jig, &p, nullptr) != 1) break;
        // The prompt hands back the picked point, so squaring is applied here before storing it.
        // The first point has no predecessor to be squared to.
        if (!jig.points.empty() && DrawingAidCommandsShiftHeld()) p = SquaredToLast(jig.points.back().point, p);
        jig.points.emplace_back(p);
    }
    if (jig.points.size() < 2) return;
    auto polyline = std::make_unique<PolyLine_TuY>();
    for (sys::PolyVertex v : jig.points)
        polyline->Vertices().emplace_back(v.point, 0);
    s.Add(std::move(polyline));
}

void DrawRectangleShape(sys::QuickDraw* quick) {
    const Session s(quick);
    if (!s.Usable()) return;
    Draw_ZhuJin jig;
    jig.mode = kRectanglePreview;
    jig.form = s.form;
    static const wchar_t* const kPrompts[] = {L"指定第一点", L"指定第二点", L"输入拉伸长度"};
    double w = 0;
    for (;;) {
        sys::Point2d p;
        // The prompt index is the number of stored points. It stays within 0 to 2, because with
        // two points stored every answer leaves the loop and the third click is never added.
        std::wstring typed;
        // A typed text is the stretch's length, the decimal at its start (0 for none), and ends
        // the input at any of the three prompts.
        const int answer = s.canvas->GetPointWithJig(kPrompts[jig.points.size()], &jig, &p, &typed);
        if (answer == 1 && jig.points.size() < 2) {
            jig.points.emplace_back(p);
            continue;
        }
        if (answer == 1) {
            // The click gives the width; the side stays the one the preview last showed.
            w = StretchWidth(jig.points[0].point, jig.points[1].point, p);
        } else if (answer == 2) {
            w = sys::ReadTypedDecimal(typed.c_str());
        } else {
            // Finishing without a click or text takes the width held in the jig, which is 0 if
            // nothing has set it.
            w = jig.stretchLength;
        }
        break;
    }
    // A typed text or an ended input at the first two prompts arrives here without a base edge.
    // The null shape still opens and closes a record and redraws, but adds nothing.
    if (jig.points.size() < 2) {
        s.Add(nullptr);
        return;
    }
    auto rectangle = std::make_unique<JvXing_TuY>();
    // A width carries no side, so the last cursor decides it for clicked, typed and previewed
    // widths alike.
    rectangle->corners = StretchedRectangle(jig.points[0].point, jig.points[1].point, w, jig.lastCursor);
    s.Add(std::move(rectangle));
}

void DrawReferenceLines(sys::QuickDraw* quick) {
    const Session s(quick);
    if (!s.Usable()) return;
    Draw_ZhuJin jig;
    jig.mode = kReferenceLinePreview;
    jig.form = s.form;
    for (;;) {
        // Asks twice for the first line and once for each later one, since the previous end is
        // already stored as the new start. Typed text before the first point stores nothing, and
        // the same prompt comes again.
        while (jig.points.size() < 2) {
            sys::Point2d p;
            std::wstring typed;
            const wchar_t* prompt = jig.points.empty() ? L"指定第一点" : L"指定下一点";
            // A typed text is a length from the last point (the decimal at its start, 0 for none),
            // once there is one; before, it is ignored.
            const int answer = s.canvas->GetPointWithJig(prompt, &jig, &p, &typed);
            if (answer == 1) {
                if (!jig.points.empty() && DrawingAidCommandsShiftHeld()) p = SquaredToLast(jig.points.back().point, p);
                jig.points.emplace_back(p);
            } else if (answer == 2) {
                if (!jig.points.empty())
                    jig.points.emplace_back(PointAtTypedLength(jig.points.back().point, jig.lastCursor,
                                                               sys::ReadTypedDecimal(typed.c_str())));
            } else {
                // Leaves the whole command. Lines finished earlier stay, as each was added in a
                // record of its own.
                return;
            }
        }
        auto line = std::make_unique<CanZhanLine_TuY>();
        line->start = sys::PolyVertex(jig.points[0].point, 0);
        line->end = sys::PolyVertex(jig.points[1].point, 0);
        s.Add(std::move(line));
        // Copied out first, because assign must not be given a reference to an element of the
        // vector it overwrites. With picks A, B, C the list goes from A, B to B, then to B, C,
        // giving the lines AB and BC.
        const sys::PolyVertex next = jig.points[1];
        jig.points.assign(1, next);
    }
}

void OffsetShape(sys::QuickDraw* quick) {
    const Session s(quick);
    if (!s.Usable()) return;
    int distance = 0;
    s.form->RunOnUiThread([&] { distance = s.form->offsetDistance; });
    // Stores a typed distance twice: locally for the next prompt and the geometry, and in the
    // form, where the next run starts from it. It stays there even if the command is then
    // abandoned.
    const auto keep = [&](const std::wstring& typed) {
        distance = TypedOffsetDistance(typed);
        s.form->RunOnUiThread([&] { s.form->offsetDistance = distance; });
    };
    sys::QuickDraw::IShape* picked = nullptr;
    for (;;) {
        std::wstring typed;
        sys::Point2d at;
        const int answer =
            s.canvas->GetShape(OffsetPickPrompt(distance).c_str(), &IsLineItem, &picked, &at, &typed);
        if (answer == 2) {
            keep(typed);
            continue;
        }
        if (answer != 1 || picked == nullptr) return;
        break;
    }
    sys::Point2d q;
    for (;;) {
        std::wstring typed;
        // A typed text is the distance.
        const int answer = s.canvas->GetPointWithJig(OffsetSidePrompt(distance).c_str(), nullptr, &q, &typed);
        if (answer == 2) {
            keep(typed);
            continue;
        }
        if (answer != 1) return;
        break;
    }
    // Recording, building and adding share one UI-thread call, so the copy is a single undo step.
    // The picked shape's geometry is only read; the copy is a new object.
    s.form->RunOnUiThread([&] {
        s.canvas->BeginRecord();
        s.canvas->RecordModify(picked);
        const double d = distance;
        std::unique_ptr<Parent_Shapedata> copy;
        if (auto* polyline = dynamic_cast<PolyLine_TuY*>(picked)) {
            std::vector<sys::Point2d> vertices;
            // Just the points are passed on, so an arc segment is offset as its straight chord.
            for (const sys::PolyVertex& v : polyline->Vertices())
                vertices.push_back(v.point);
            auto made = std::make_unique<PolyLine_TuY>();
            made->Vertices() = OffsetPolyline(vertices, q, d);
            copy = std::move(made);
        } else if (auto* line = dynamic_cast<CanZhanLine_TuY*>(picked)) {
            auto made = std::make_unique<CanZhanLine_TuY>();
            sys::Point2d a, b;
            OffsetReferenceLine(line->start.point, line->end.point, q, d, a, b);
            made->start = sys::PolyVertex(a, 0);
            made->end = sys::PolyVertex(b, 0);
            copy = std::move(made);
        } else if (auto* rectangle = dynamic_cast<JvXing_TuY*>(picked)) {
            auto made = std::make_unique<JvXing_TuY>();
            made->corners = OffsetRectangle(rectangle->corners, q, d);
            copy = std::move(made);
        }
        if (copy != nullptr) {
            copy->ownerDrawing = s.canvas;
            s.canvas->AddShape(copy.release());
        }
        s.canvas->EndRecord();
        s.canvas->Redraw();
    });
}

} // namespace pellimor
