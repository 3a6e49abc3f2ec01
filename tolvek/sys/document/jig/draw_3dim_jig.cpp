// The command "DIM" and its dimension jig.
#include "tolvek/sys/document/jig/draw_3dim_jig.h"

#include <cmath>

#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/document/jig/draw_jig.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace sys {

void _Draw3DimJig::Implement() {
    // The jig of the command: up to three points, the first given at construction (z = 0).
    // With one point it draws a line to the cursor; with two, a horizontal, vertical or
    // aligned dimension through the cursor, whichever the cursor's place suggests.
    class CADView_DimJig final : public DrawJig {
    public:
        explicit CADView_DimJig(const Point3d& first) { points_[0] = Point3d(first.x, first.y, 0.0); }

        void Add(const Point3d& point) {
            if (count_ < 3) points_[count_++] = point;
        }
        bool GetBasePoint(Point3d& out) override {
            if (count_ != 1) return false;
            out = points_[0];
            return true;
        }
        void Draw(const JigCursor& cursor, WorldDraw* draw) override {
            if (!draw) return;
            const Point3d c(cursor.point.x, cursor.point.y, 0.0);
            if (count_ == 1) {
                draw->DrawLine3d(points_[0], c);
                return;
            }
            if (count_ != 2) return;
            const Point2d a(points_[0].x, points_[0].y);
            const Point2d b(points_[1].x, points_[1].y);
            const Point2d at(c.x, c.y);
            const double w = std::fabs(b.x - a.x);
            const double h = std::fabs(b.y - a.y);
            const bool betweenX = (c.x > a.x && c.x < b.x) || (c.x > b.x && c.x < a.x);
            const bool betweenY = (c.y > a.y && c.y < b.y) || (c.y > b.y && c.y < a.y);
            if (h < 2.0 || (w >= 1.0 && betweenX))
                draw->DrawDimensionEx(a, b, at, 0.0, 50.0, 100.0, 100.0, nullptr, 250.0, 50.0, 0xFFFFFF, 1.0);
            else if (w < 2.0 || (h >= 1.0 && betweenY))
                draw->DrawDimensionEx(a, b, at, 1.5707963267948966, 50.0, 100.0, 100.0, nullptr, 250.0, 50.0,
                                      0xFFFFFF, 1.0);
            else
                draw->DrawDimension(a, b, at, 50.0, 100.0, 100.0, nullptr, 250.0, 50.0, 0xFFFFFF, 1.0);
        }

    private:
        Point3d points_[3];
        int count_ = 1;
    };

    Application* app = AppInstance();
    Document* document = app ? app->GetDocument() : nullptr;
    Editor* editor = document ? document->GetEditor() : nullptr;
    if (!editor) return;
    editor->SetStandardView(0);
    PromptPointResult first;
    editor->GetPointPlain(first, L"指定起点");
    if (first.Status() != 1) return;
    Point3d start;
    first.GetPoint(start);
    CADView_DimJig jig(start);
    PromptPointResult second;
    editor->GetPoint(second, L"指定终点", &jig);
    if (second.Status() != 1) return;
    Point3d end;
    second.GetPoint(end);
    jig.Add(end);
    // The dimension follows the cursor until the user answers in any way; the answer is not
    // read.
    PromptPointResult last;
    editor->GetPoint(last, L"指定点", &jig);
}

} // namespace sys
