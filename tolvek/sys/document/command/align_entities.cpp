// The command "Align": turns and shifts members so that a picked edge of each lies on a
// picked line.
#include <algorithm>
#include <cmath>

#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/object_kinds.h"
#include "tolvek/sys/db/transaction_scope.h"
#include "tolvek/sys/document/command/align_matrix.h"
#include "tolvek/sys/document/command/builtin_commands.h"
#include "tolvek/sys/document/command/command_context.h"
#include "tolvek/sys/document/jig/modify_align_jig.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/prompt/prompt_line_result.h"

namespace sys {

// Asks for a target line, then keeps asking for edges and moves the member behind each one in a
// transaction level of its own. The loop ends when a pick does not succeed or AlignMatrix finds
// the edge already on the line. The member hears of the move twice: its private copy before the
// change, the stored object after the commit.
void __AlignEntities() {
    CommandContext c;
    if (!c.Valid()) return;
    Editor& editor = c.Editor();
    PromptLineResult target;
    editor.GetLine(target, L"选择要对齐的线", 1, nullptr);
    if (target.Status() != 1 || target.Segment().start.z != 0.0) return;
    const Point2d l0(target.Segment().start.x, target.Segment().start.y);
    const Point2d l1(target.Segment().end.x, target.Segment().end.y);
    ModifyAlignJig jig(l0, l1);

    for (;;) {
        PromptLineResult edge;
        editor.GetLine(edge, L"选择构件的边", 0, &jig);
        if (edge.Status() != 1) return;
        // An edge that starts off the plane z = 0 is asked for again, while a failed pick ends the
        // command.
        if (edge.Segment().start.z != 0.0) continue;
        const Point2d q0(edge.Segment().start.x, edge.Segment().start.y);
        const Point2d q1(edge.Segment().end.x, edge.Segment().end.y);
        Matrix44 matrix;
        if (!AlignMatrix(l0, l1, q0, q1, matrix)) return; // the edge lies on the line already

        bool moved = false;
        const std::uint32_t stamp = EditStamp();
        {
            // The inner block closes this level before the stored object is fetched below.
            TransactionScope transaction(c.Database());
            if (Entity* copy = AsEntity(transaction->GetObject(edge.EntityId(), true))) {
                // A nonzero answer refuses the move: the copy stays untransformed and no
                // after-move event follows.
                if (!copy->OnEditEvent(Entity::kEventBeforeMove, stamp)) {
                    copy->TransformBy(matrix);
                    moved = true;
                }
            }
            transaction.Commit();
        }
        // The object is looked up again because the copy belonged to the transaction.
        if (moved)
            if (Entity* live = AsEntity(c.Database().GetObject(edge.EntityId())))
                live->OnEditEvent(Entity::kEventAfterMove, stamp);
    }
}

} // namespace sys
