// The entity editing commands "Copy", "Move", "Rotate", "Mirror" and "Erase": any entities of
// the current floor, whatever their class, through the entity interface alone.
//
// Bars follow their member: they are dropped from every selection here and never copied,
// moved, turned, mirrored or erased on their own. A copy made by "Copy" or "Mirror" is a
// serialised clone; a member's copy comes without bars and unlocked, its bars being computed
// again by the next calculation.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/object_kinds.h"
#include "tolvek/sys/db/transaction_scope.h"
#include "tolvek/sys/document/command/builtin_commands.h"
#include "tolvek/sys/document/command/command_context.h"
#include "tolvek/sys/document/command/edit_selection.h"
#include "tolvek/sys/document/command/entity_copies.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/document/jig/entity_draw_jig.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace sys {

namespace {

// A displacement or a turn closer than this (in plan, millimetres) to the base changes
// nothing.
constexpr double kMinimumDisplacement = 10.0;
// Degrees typed at "Rotate" to radians.
constexpr double kRadiansPerDegree = 0.01745329252;

double PlanLength(const Point3d& d) {
    return std::hypot(d.x, d.y);
}

// The answer of a point prompt: the model point and its window pixel, and the text typed.
struct PickedPoint {
    int status = 0;
    Point3d point;
    Point2d screen;
    std::wstring text; // status 2
};

PickedPoint AskPoint(const CommandContext& c, const wchar_t* prompt, DrawJig* jig) {
    Editor& editor = c.Editor();
    PromptPointResult result;
    if (jig)
        editor.GetPoint(result, prompt, jig);
    else
        editor.GetPointPlain(result, prompt);
    PickedPoint out;
    out.status = result.Status();
    result.GetPoint(out.point);
    result.GetScreenPoint(out.screen);
    if (out.status == 2) out.text = result.TypedText();
    return out;
}

double ScreenDistance(const PickedPoint& a, const PickedPoint& b) {
    return std::hypot(a.screen.x - b.screen.x, a.screen.y - b.screen.y);
}

// The live entity of a handle after a commit, or null when it is no longer stored.
Entity* LiveEntity(const CommandContext& c, std::uint64_t handle) {
    return AsEntity(c.Database().Lookup(handle));
}

// The copy source is the UI thread's: cleared there.
LRESULT ClearCopySourceOnView(LPARAM document) {
    reinterpret_cast<DocumentA*>(document)->SetCopySource(nullptr);
    return 0;
}

// "Move" and "Rotate": the selected entities opened for writing in one transaction for the
// whole command, the preview over the private copies, the change on the copies that do not
// take care of it themselves, then the after-event to the live entities.
enum class Turn { kMove, kRotate };

void MoveOrRotate(Turn turn) {
    CommandContext c;
    if (!c.Valid()) return;
    std::vector<std::uint64_t> ids;
    if (!SelectForEdit(c, turn == Turn::kMove ? L"选择要移动的构件" : L"选择要旋转的构件", ids)) return;
    const PickedPoint base = AskPoint(c, L"指定基点", nullptr);
    if (base.status != 1) return;

    TransactionScope transaction(c.Database());
    std::vector<Entity*> copies;
    for (std::uint64_t id : ids) {
        auto* copy = AsEntity(transaction->GetObject(id, true));
        if (copy && !IsBar(copy)) copies.push_back(copy);
    }
    if (copies.empty()) return; // the scope commits
    const std::uint32_t stamp = EditStamp();

    const int mode = turn == Turn::kMove ? EntityDrawJig::kTranslate : EntityDrawJig::kRotate;
    EntityDrawJig jig(copies, base.point, base.screen, mode);
    const PickedPoint next = turn == Turn::kMove
                                 ? AskPoint(c, L"指定下一点", &jig)
                                 : AskPoint(c, L"指定下一点或输入角度", &jig);

    const int before = turn == Turn::kMove ? Entity::kEventBeforeMove : Entity::kEventBeforeRotate;
    const int after = turn == Turn::kMove ? Entity::kEventAfterMove : Entity::kEventAfterRotate;
    Matrix44 matrix;
    bool change = false;
    if (turn == Turn::kMove) {
        const Point3d d = next.point.Subtract(base.point);
        change = next.status == 1 && PlanLength(d) > kMinimumDisplacement;
        matrix = Matrix44::Translation(d.x, d.y, d.z);
    } else {
        double angle = 0.0;
        if (next.status == 1 && ScreenDistance(next, base) > kEditTurnPixels)
            angle = std::atan2(next.point.y - base.point.y, next.point.x - base.point.x);
        else if (next.status == 2 && ReadTypedDecimal(next.text) > 0.0)
            angle = ReadTypedDecimal(next.text) * kRadiansPerDegree;
        change = angle != 0.0;
        matrix = RotationAbout(base.point, angle);
    }

    std::vector<std::uint64_t> noted;
    if (change) {
        for (Entity* copy : copies) {
            if (copy->OnEditEvent(before, stamp)) continue; // it moved itself
            copy->TransformBy(matrix);
            noted.push_back(copy->Handle());
        }
    }
    transaction.Commit();
    for (std::uint64_t handle : noted)
        if (Entity* live = LiveEntity(c, handle)) live->OnEditEvent(after, stamp);
}

} // namespace

void __CopyEntities() {
    CommandContext c;
    if (!c.Valid()) return;
    Editor& editor = c.Editor();
    std::vector<std::uint64_t> ids;
    if (!SelectForEdit(c, L"选择要复制的构件", ids)) return;
    const PickedPoint base = AskPoint(c, L"指定基点", nullptr);
    if (base.status != 1) return;

    // The preview and the placements work from the command's own snapshots of the selected
    // entities: between two placements the view may undo, and the live objects are then not
    // the command's to hold on to.
    std::vector<std::unique_ptr<Entity>> kept;
    {
        TransactionScope transaction(c.Database());
        for (std::uint64_t id : ids) {
            auto* entity = AsEntity(transaction->GetObject(id, false));
            if (!entity || IsBar(entity)) continue;
            if (std::unique_ptr<Entity> snapshot = SerialisedEntityCopy(*entity))
                kept.push_back(std::move(snapshot));
        }
        transaction.Commit();
    }
    if (kept.empty()) return;
    std::vector<Entity*> list;
    for (const auto& entity : kept)
        list.push_back(entity.get());

    EntityDrawJig jig(list, base.point, base.screen, EntityDrawJig::kTranslate);
    for (;;) {
        const PickedPoint next = AskPoint(c, L"指定下一点(Ctrl+C复制到剪贴板)", &jig);
        if (next.status != 1) break;
        const Point3d d = next.point.Subtract(base.point);
        if (PlanLength(d) <= kMinimumDisplacement) continue;
        const Matrix44 move = Matrix44::Translation(d.x, d.y, d.z);
        std::vector<std::uint64_t> added;
        {
            TransactionScope transaction(c.Database());
            InBlockTable* floor = c.OpenCurrentFloor(*transaction.Get());
            for (Entity* entity : list) {
                std::unique_ptr<Entity> copy = CopyForPlacement(*entity);
                if (!copy) continue;
                copy->TransformBy(move);
                added.push_back(c.AddToFloor(*transaction.Get(), *floor, *copy));
            }
            transaction.Commit();
        }
        // The database keeps copies of what was added: those are told, as what a member
        // changes of itself on hearing (a beam's cuts) must stay with the stored one.
        const std::uint32_t stamp = EditStamp();
        for (std::uint64_t handle : added)
            if (Entity* live = LiveEntity(c, handle)) live->OnEditEvent(Entity::kEventCreated, stamp);
    }
    editor.RunOnUiThread(&ClearCopySourceOnView, reinterpret_cast<LPARAM>(&c.Document()));
}

void __MoveEntities() {
    MoveOrRotate(Turn::kMove);
}

void __RotateEntities() {
    MoveOrRotate(Turn::kRotate);
}

void __MirrorEntities() {
    CommandContext c;
    if (!c.Valid()) return;
    std::vector<std::uint64_t> ids;
    if (!SelectForEdit(c, L"选择要镜像的构件", ids)) return;
    const PickedPoint base = AskPoint(c, L"指定基点", nullptr);
    if (base.status != 1) return;

    std::vector<std::uint64_t> added;
    std::uint32_t stamp = 0;
    {
        TransactionScope transaction(c.Database());
        std::vector<Entity*> entities;
        for (std::uint64_t id : ids) {
            auto* entity = AsEntity(transaction->GetObject(id, false));
            if (entity && !IsBar(entity)) entities.push_back(entity);
        }
        if (entities.empty()) return; // the scope commits

        EntityDrawJig jig(entities, base.point, base.screen, EntityDrawJig::kMirror);
        const PickedPoint next = AskPoint(c, L"指定下一点", &jig);
        const bool mirror = next.status == 1 && ScreenDistance(next, base) > kEditTurnPixels &&
                            PlanLength(next.point.Subtract(base.point)) > kMinimumDisplacement;
        if (mirror) {
            const Matrix44 matrix = MirrorMatrix(base.point, next.point);
            InBlockTable* floor = c.OpenCurrentFloor(*transaction.Get());
            stamp = EditStamp();
            for (Entity* entity : entities) {
                if (entity->OnEditEvent(Entity::kEventBeforeMirror, stamp)) continue;
                std::unique_ptr<Entity> copy = CopyForPlacement(*entity);
                if (!copy) continue;
                copy->TransformBy(matrix);
                added.push_back(c.AddToFloor(*transaction.Get(), *floor, *copy));
            }
        }
        transaction.Commit();
    }
    for (std::uint64_t handle : added)
        if (Entity* live = LiveEntity(c, handle)) live->OnEditEvent(Entity::kEventAfterMirror, stamp);
}

void __EraseEntities() {
    CommandContext c;
    if (!c.Valid()) return;
    std::vector<std::uint64_t> ids;
    if (!SelectForEdit(c, L"选择要删除的构件", ids)) return;
    std::vector<std::uint64_t> noted;
    {
        TransactionScope transaction(c.Database());
        for (std::uint64_t id : ids) {
            auto* copy = AsEntity(transaction->GetObject(id, true));
            if (!copy || IsBar(copy)) continue;
            copy->SetErased();
            noted.push_back(id);
        }
        transaction.Commit();
    }
    const std::uint32_t stamp = EditStamp();
    for (std::uint64_t handle : noted)
        if (Entity* live = LiveEntity(c, handle)) live->OnEditEvent(Entity::kEventErased, stamp);
}

} // namespace sys
