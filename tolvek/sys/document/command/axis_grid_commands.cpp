// The axis grid commands: "AxisGridInput" places a standard grid of 6 by 3 lines at a picked
// point; "AxisGridOffset" adds a line parallel to a picked grid line at a chosen distance and
// "AxisGridMove" moves the picked line there, one line per run.
#include <cmath>
#include <string>
#include <vector>

#include "tolvek/sys/builtin/zr_axis_grid.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/transaction_scope.h"
#include "tolvek/sys/document/command/builtin_commands.h"
#include "tolvek/sys/document/command/command_context.h"
#include "tolvek/sys/document/jig/draw_jig.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/prompt/prompt_entity_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace sys {

namespace {

// The standard grid: lines one way and the other.
constexpr int kGridLinesX = 6;
constexpr int kGridLinesY = 3;
// A distance typed at the line's position is taken in whole millimetres short of this.
constexpr int kTypedDistanceLimit = 20000;

// The pick callback of the grid commands: the grid's straight lines, tagged by index.
void DrawGridForPick(WorldDraw* draw, Entity* entity) {
    if (draw && entity) static_cast<ZrAxisGrid*>(entity)->DrawForPick(draw);
}

} // namespace

void __AxisGridInput() {
    // The preview grid drawn at the cursor.
    class pathJig final : public DrawJig {
    public:
        explicit pathJig(ZrAxisGrid* grid) : grid_(grid) {}
        void Draw(const JigCursor& cursor, WorldDraw* draw) override {
            if (!draw) return;
            draw->PushMatrix();
            draw->Translate(cursor.point.x, cursor.point.y, 0.0);
            grid_->WorldDraw(draw, 0);
            draw->PopMatrix();
        }

    private:
        ZrAxisGrid* grid_;
    };

    CommandContext c;
    if (!c.Valid()) return;
    ZrAxisGrid preview(Point2d(0.0, 0.0), 0.0, kGridLinesX, kGridLinesY);
    pathJig jig(&preview);
    PromptPointResult answer;
    c.Editor().GetPoint(answer, L"指定插入点", &jig);
    if (answer.Status() != 1) return;
    ZrAxisGrid grid(PlanPoint(answer), 0.0, kGridLinesX, kGridLinesY);
    TransactionScope transaction(c.Database());
    InBlockTable* floor = c.OpenCurrentFloor(*transaction.Get());
    c.AddToFloor(*transaction.Get(), *floor, grid);
    transaction.Commit();
}

void __AxisGridOffsetOrMove(bool move) {
    // The picked line shifted along its normal to the cursor.
    class offsetJig final : public DrawJig {
    public:
        void Draw(const JigCursor& cursor, WorldDraw* draw) override {
            if (!draw) return;
            const double d = n.Dot(Point2d(cursor.point.x, cursor.point.y).Subtract(a));
            draw->DrawLine2d(a.Add(n.Multiply(d)), b.Add(n.Multiply(d)));
        }
        Point2d n, a, b;
    };

    CommandContext c;
    if (!c.Valid()) return;
    Editor& editor = c.Editor();
    static const char* const grids[] = {"ZrAxisGrid", nullptr};
    PromptEntityResult picked;
    editor.GetEntity(picked, L"选择轴网", grids);
    if (picked.Status() != 1) return;

    TransactionScope transaction(c.Database());
    HandledObject* object = transaction->GetObject(picked.EntityId(), true);
    if (!object || !object->IsKindOfName("ZrAxisGrid")) return; // the scope commits
    auto* grid = static_cast<ZrAxisGrid*>(object);
    Point3d pick;
    picked.GetPoint(pick);
    std::vector<DepthHit> hits;
    if (editor.PickInView(&DrawGridForPick, grid, Bound3d(pick), hits) != 1) return;
    const int index = static_cast<int>(hits[0].object & 0xFFFF);

    offsetJig jig;
    double bulge = 0.0;
    if (grid->GetLine(index, jig.a, jig.b, bulge) != 1) return; // an arc or a line that is gone
    jig.n = jig.b.Subtract(jig.a).Normalized().Perpendicular();

    // A pick places the line through it; a typed distance, cut to whole millimetres, goes to
    // the side of the cursor. Anything else, and a typed distance of 0 or of 20000 and more
    // either way, moves nothing.
    PromptPointResult answer;
    editor.GetPoint(answer, L"指定位置(可输入距离)", &jig);
    const double side = jig.n.Dot(PlanPoint(answer).Subtract(jig.a));
    double d = 0.0;
    if (answer.Status() == 1) {
        d = side;
    } else if (answer.Status() == 2) {
        const int typed = TruncateToInt(ReadTypedDecimal(answer.TypedText()));
        if (typed != 0 && typed > -kTypedDistanceLimit && typed < kTypedDistanceLimit)
            d = side < 0.0 ? -typed : typed;
    }
    if (d != 0.0) {
        const std::wstring label = grid->LineLabel(index);
        if (move) grid->RemoveLine(index);
        const Point2d shift = jig.n.Multiply(d);
        // The commit stores the grid through its record, which keeps no dimensions: the
        // stored grid derives them from its lines again, whether or not the line was taken.
        grid->AddLine(jig.a.Add(shift), jig.b.Add(shift), 0.0, label.c_str());
    }
    transaction.Commit();
}

void __AxisGridOffset() {
    __AxisGridOffsetOrMove(false);
}

void __AxisGridMove() {
    __AxisGridOffsetOrMove(true);
}

} // namespace sys
