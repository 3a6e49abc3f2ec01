// The drawing commands "Line", "Circle", "Text" and "Offset": construction lines, circles
// and single-line texts on the current floor, each new entity in a transaction of its own.
//
// Remembered value (process-wide, never stored): the offset distance of "Offset", in whole
// millimetres, 100 at the start.
#include <cmath>
#include <string>

#include "tolvek/sys/builtin/zr_circle.h"
#include "tolvek/sys/builtin/zr_line2d.h"
#include "tolvek/sys/builtin/zr_text.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/transaction_scope.h"
#include "tolvek/sys/document/command/builtin_commands.h"
#include "tolvek/sys/document/command/command_context.h"
#include "tolvek/sys/document/jig/draw_jig.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/line2d.h"
#include "tolvek/sys/prompt/prompt_cad_entity_result.h"
#include "tolvek/sys/prompt/prompt_entity_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace sys {

namespace {

int g_offsetDistance = 100;

constexpr float kTextHeight = 200.0f;

Point2d Plan(const Point3d& p) {
    return Point2d(p.x, p.y);
}

Point3d PointOf(const PromptPointResult& result) {
    Point3d p;
    result.GetPoint(p);
    return p;
}

// Adds the entity to the current floor in a transaction of its own.
void AddEntity(const CommandContext& c, Entity& entity) {
    TransactionScope transaction(c.Database());
    InBlockTable* floor = c.OpenCurrentFloor(*transaction.Get());
    c.AddToFloor(*transaction.Get(), *floor, entity);
    transaction.Commit();
}

bool IsDrawingLine(CadEntity* item) {
    return item && item->HasTag("line");
}

// A line of the floor's imported drawing picked by the user, as an infinite line in model
// coordinates; false when the prompt was not answered with one.
bool PickDrawingLine(Editor& editor, const wchar_t* prompt, Line2d& out) {
    PromptCadEntityResult picked;
    editor.GetCadEntity(picked, prompt, &IsDrawingLine);
    if (picked.Status() != 1 || !IsDrawingLine(picked.Item())) return false;
    const auto* line = static_cast<const CadLine*>(picked.Item());
    out = Line2d::Through(line->StartPoint(&picked.Matrix()), line->EndPoint(&picked.Matrix()));
    return true;
}

} // namespace

void __DrawLine() {
    CommandContext c;
    if (!c.Valid()) return;
    Editor& editor = c.Editor();
    PromptPointResult first;
    editor.GetPointPlain(first, L"指定起点");
    if (first.Status() != 1) return;
    Point3d start = PointOf(first);
    for (;;) {
        PromptPointResult next;
        editor.GetPointFrom(next, L"指定下一点[交点(J)]", &start);
        // A point picked; "J" the crossing of two lines of the imported drawing; any other
        // typed text is ignored.
        Point2d end;
        if (next.Status() == 1) {
            end = PlanPoint(next);
        } else {
            if (next.Status() != 2) return;
            const std::wstring typed = next.TypedText();
            if (typed != L"j" && typed != L"J") continue;
            Line2d a, b;
            if (!PickDrawingLine(editor, L"选择一条直线", a)) continue;
            if (!PickDrawingLine(editor, L"选择另一条直线", b)) continue;
            if (a.Intersect(b, end) != 1) continue;
        }
        ZrLine2d line(Plan(start), end);
        AddEntity(c, line);
        start = Point3d(end.x, end.y, 0.0);
    }
}

void __DrawCircle() {
    // The circle through the cursor about the centre.
    class CircleJig final : public DrawJig {
    public:
        explicit CircleJig(const Point3d& center) : center_(center) {}
        void Draw(const JigCursor& cursor, WorldDraw* draw) override {
            if (draw)
                draw->DrawCircle(center_, std::hypot(cursor.point.x - center_.x, cursor.point.y - center_.y));
        }

    private:
        Point3d center_;
    };

    CommandContext c;
    if (!c.Valid()) return;
    Editor& editor = c.Editor();
    PromptPointResult first;
    editor.GetPointPlain(first, L"指定圆心");
    if (first.Status() != 1) return;
    const Point3d center = PointOf(first);
    CircleJig jig(center);
    double radius = 0.0;
    for (;;) {
        PromptPointResult answer;
        editor.GetPoint(answer, L"指定半径", &jig);
        // A typed radius is asked again until the circle takes it; a picked one ends the
        // command when it does not.
        if (answer.Status() == 2) {
            radius = ReadTypedDecimal(answer.TypedText());
            if (!ZrCircle::TakesRadius(radius)) continue;
            break;
        }
        if (answer.Status() != 1) return;
        const Point3d p = PointOf(answer);
        radius = std::hypot(p.x - center.x, p.y - center.y);
        if (!ZrCircle::TakesRadius(radius)) return;
        break;
    }
    ZrCircle circle(Plan(center), radius);
    AddEntity(c, circle);
}

void __DrawText() {
    // The text at the cursor, or the placeholder while none was typed.
    class CircleJig final : public DrawJig {
    public:
        void Draw(const JigCursor& cursor, WorldDraw* draw) override {
            if (draw)
                draw->DrawText(cursor.point, text.empty() ? L"单行文字" : text.c_str(), kTextHeight, 0.0f, 0,
                               1.0f);
        }
        std::wstring text;
    };

    CommandContext c;
    if (!c.Valid()) return;
    CircleJig jig;
    for (;;) {
        PromptPointResult answer;
        c.Editor().GetPoint(answer, L"指定插入点", &jig);
        if (answer.Status() == 2) {
            jig.text = answer.TypedText();
        } else if (answer.Status() == 1) {
            ZrText text(jig.text.c_str(), Plan(PointOf(answer)), kTextHeight);
            AddEntity(c, text);
        } else {
            return;
        }
    }
}

void __Offset() {
    CommandContext c;
    if (!c.Valid()) return;
    Editor& editor = c.Editor();
    for (;;) {
        PromptPointResult answer;
        editor.GetPointPlain(answer, (L"指定偏移距离：" + std::to_wstring(g_offsetDistance)).c_str());
        // A typed distance is cut to whole millimetres and remembered; one of 0 is asked
        // again. A pick is the distance's first point.
        if (answer.Status() == 2) {
            g_offsetDistance = TruncateToInt(ReadTypedDecimal(answer.TypedText()));
            if (g_offsetDistance == 0) continue;
        } else if (answer.Status() == 1) {
            const Point3d a = PointOf(answer);
            PromptPointResult second;
            editor.GetPointFrom(second, L"指定第二点", &a);
            if (second.Status() == 1) {
                const Point3d b = PointOf(second);
                g_offsetDistance = TruncateToInt(std::hypot(b.x - a.x, b.y - a.y) + 0.5);
            }
        }
        break;
    }
    if (g_offsetDistance == 0) return;

    static const char* const lineOrCircle[] = {"ZrLine2d", "ZrCircle", nullptr};
    for (;;) {
        PromptEntityResult picked;
        editor.GetEntity(picked, L"选择对象", lineOrCircle);
        if (picked.Status() != 1) return;
        PromptPointResult sideAnswer;
        const std::wstring sidePrompt = L"指定点：" + std::to_wstring(g_offsetDistance);
        editor.GetPointPlain(sideAnswer, sidePrompt.c_str());
        if (sideAnswer.Status() != 1) return;
        const Point2d side = PlanPoint(sideAnswer);
        const double distance = g_offsetDistance;

        TransactionScope transaction(c.Database());
        const HandledObject* object = transaction->GetObject(picked.EntityId(), false);
        InBlockTable* floor = c.OpenCurrentFloor(*transaction.Get());
        if (object && object->IsKindOfName("ZrLine2d")) {
            const auto* line = static_cast<const ZrLine2d*>(object);
            Point2d n = line->End().Subtract(line->Start()).Normalized().Perpendicular();
            if (n.Dot(side.Subtract(line->Start())) < 0.0) n = n.Negated();
            n = n.Multiply(distance);
            ZrLine2d parallel(line->Start().Add(n), line->End().Add(n));
            c.AddToFloor(*transaction.Get(), *floor, parallel);
        } else if (object && object->IsKindOfName("ZrCircle")) {
            const auto* circle = static_cast<const ZrCircle*>(object);
            const double u = side.Subtract(circle->Center()).Length();
            const double r = circle->Radius();
            const double radius = u > r ? r + std::fabs(distance) : u < r ? r - std::fabs(distance) : 0.0;
            if (radius > 1.0) {
                ZrCircle ring(circle->Center(), radius);
                c.AddToFloor(*transaction.Get(), *floor, ring);
            }
        }
        transaction.Commit();
    }
}

} // namespace sys
