#include "tolvek/sys/document/grip/grip_list.h"

#include <cmath>
#include <cstdlib>

#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/serialised_copy.h"
#include "tolvek/sys/db/transaction_scope.h"
#include "tolvek/sys/document/grip/grip_draw_work.h"
#include "tolvek/sys/document/view_projection.h"
#include "tolvek/sys/gl/gl_context.h"

namespace sys {

namespace {

Entity* AsEntity(HandledObject* object) {
    return object && object->IsKindOf(&Entity::ClassDesc) ? static_cast<Entity*>(object) : nullptr;
}

// A window coordinate as a whole pixel, held inside the int range.
std::int32_t WholePixel(double v) {
    if (!std::isfinite(v)) return -1000000000;
    return static_cast<std::int32_t>(std::fmax(-1.0e9, std::fmin(1.0e9, std::trunc(v))));
}

Point3d PositionOf(const Grip& grip) {
    Point3d p;
    grip.Position(p);
    return p;
}

} // namespace

GripList::~GripList() {
    locked_ = false;
    Clear();
}

GripRecord* GripList::AddGrip(const Point3d& position, int index) {
    return AddReadyGrip(std::make_unique<Grip>(position, index).release(), index, 0);
}

GripRecord* GripList::AddReadyGrip(Grip* grip, int, int) {
    std::unique_ptr<Grip> owned(grip);
    if (!owned) return nullptr;
    auto record = std::make_unique<GripRecord>();
    record->grip = std::move(owned);
    record->entityId = entityId_;
    records_.push_back(std::move(record));
    return records_.back().get();
}

void GripList::Clear() {
    if (locked_) return;
    active_ = nullptr;
    records_.clear();
}

void GripList::StartDrag(std::uint64_t entityId, Grip* grip) {
    std::unique_ptr<Grip> owned(grip);
    locked_ = false;
    Clear();
    locked_ = true;
    if (!owned) return;
    auto record = std::make_unique<GripRecord>();
    record->grip = std::move(owned);
    record->entityId = entityId;
    records_.push_back(std::move(record));
    active_ = records_.back().get();
}

bool GripList::HitTest(int x, int y) {
    if (x < 0 && y < 0) {
        if (active_) active_->dragCopy.reset();
        active_ = nullptr;
        return false;
    }
    active_ = nullptr;
    for (const auto& record : records_) {
        if (std::llabs(static_cast<long long>(record->x) - x) <= kHitPixels &&
            std::llabs(static_cast<long long>(record->y) - y) <= kHitPixels) {
            active_ = record.get();
            return true;
        }
    }
    return false;
}

void GripList::MoveTo(InDatabase& database, double scale, const Point3d& point, bool snapped, bool commit) {
    if (!active_ || !active_->grip) return;
    GripDragData drag;
    drag.offset = point.Subtract(PositionOf(*active_->grip));
    drag.pixelSize = scale;
    if (commit) {
        {
            TransactionScope scope(database);
            if (Entity* entity = AsEntity(scope->GetObject(active_->entityId, true)))
                entity->MoveGrip(active_->grip.get(), drag, snapped, true);
            scope.Commit();
        }
        Clear();
        return;
    }
    active_->dragCopy.reset();
    Entity* entity = AsEntity(database.GetObject(active_->entityId));
    if (!entity) return;
    std::unique_ptr<HandledObject> copy(CloneBySerialising(entity, nullptr));
    if (!copy || !copy->IsKindOf(&Entity::ClassDesc)) return;
    active_->dragCopy.reset(static_cast<Entity*>(copy.release()));
    active_->dragCopy->MoveGrip(active_->grip.get(), drag, snapped, false);
}

void GripList::Commit(InDatabase& database, const wchar_t* text) {
    if (!active_) return;
    {
        TransactionScope scope(database);
        if (Entity* entity = AsEntity(scope->GetObject(active_->entityId, true)))
            entity->Reserved13(active_->grip.get(), text);
        scope.Commit();
    }
    Clear();
}

bool GripList::Shown(const GripRecord& record) const {
    return !active_ || (&record != active_ && record.entityId != active_->entityId);
}

void GripList::UpdatePositions(const ViewProjection& view) {
    for (const auto& record : records_) {
        const Point3d at = view.ModelToPixel(PositionOf(*record->grip), false);
        record->x = WholePixel(at.x);
        record->y = static_cast<std::int32_t>(WholePixel(view.height) - WholePixel(at.y));
    }
}

void GripList::Draw(GLContext& context) {
    GripDrawWork drawer(&context);
    const double* viewport = context.Viewport();
    const double left = viewport[0], top = viewport[1], width = viewport[2], height = viewport[3];
    for (const auto& record : records_) {
        if (!Shown(*record)) continue;
        Point3d at;
        context.Project(PositionOf(*record->grip), &at, false);
        record->x = WholePixel(at.x);
        record->y = static_cast<std::int32_t>(WholePixel(height) - WholePixel(at.y));
        const double x = record->x, y = record->y;
        if (!(left + width > x - kHitPixels && left < x + kHitPixels && top + height > y - kHitPixels &&
              top < y + kHitPixels))
            continue;
        context.PushMatrix();
        context.Translate(at.x, at.y, 0.0);
        drawer.highlight = false; // the active record is never drawn here
        record->grip->Draw(&drawer);
        context.PopMatrix();
    }
}

void GripList::DrawDrag(GLContext& context) {
    if (!active_) return;
    if (Entity* copy = active_->dragCopy.get()) {
        const Color color = copy->GetColor();
        if (color.IsRgb())
            context.SetColor(color.Red(), color.Green(), color.Blue());
        else
            context.SetColor(255, 255, 255);
        // The colour mode carries the dragged grip's index: the copy may tell which grip
        // moves, and draws in its own colour unless the index is 255.
        copy->WorldDraw(&context, active_->grip ? active_->grip->Index() : 255);
    }
    if (active_->grip) active_->grip->DrawDragPreview(&context);
}

} // namespace sys
