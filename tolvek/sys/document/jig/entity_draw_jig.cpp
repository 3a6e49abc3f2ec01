// The drag preview of the entity editing commands.
#include "tolvek/sys/document/jig/entity_draw_jig.h"

#include <cmath>

#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/entity.h"

namespace sys {

namespace {

double ScreenDistance(const JigCursor& cursor, const Point2d& baseScreen) {
    return std::hypot(cursor.x - baseScreen.x, cursor.y - baseScreen.y);
}

} // namespace

Matrix44 MirrorMatrix(const Point3d& base, const Point3d& through) {
    const double a = std::atan2(through.y - base.y, through.x - base.x);
    Matrix44 m = Matrix44::Translation(-base.x, -base.y, 0.0);
    m = Matrix44::Multiply(m, Matrix44::Rotation(0.0, 0.0, 1.0, -a));
    m = Matrix44::Multiply(m, Matrix44::Scaling(1.0, -1.0, 1.0));
    m = Matrix44::Multiply(m, Matrix44::Rotation(0.0, 0.0, 1.0, a));
    return Matrix44::Multiply(m, Matrix44::Translation(base.x, base.y, 0.0));
}

Matrix44 RotationAbout(const Point3d& base, double angle) {
    Matrix44 m = Matrix44::Translation(-base.x, -base.y, -base.z);
    m = Matrix44::Multiply(m, Matrix44::Rotation(0.0, 0.0, 1.0, angle));
    return Matrix44::Multiply(m, Matrix44::Translation(base.x, base.y, base.z));
}

EntityDrawJig::EntityDrawJig(const std::vector<Entity*>& entities, const Point3d& base,
                             const Point2d& baseScreen, int mode)
    : mode_(mode), base_(base), baseScreen_(baseScreen), entities_(entities) {}

bool EntityDrawJig::GetBasePoint(Point3d& out) {
    if (mode_ == kRotate) return false;
    out = base_;
    return true;
}

Matrix44 EntityDrawJig::TransformFor(const JigCursor& cursor) const {
    const Point3d& c = cursor.point;
    switch (mode_) {
    case kRotate:
        if (ScreenDistance(cursor, baseScreen_) <= kEditTurnPixels) return Matrix44();
        return RotationAbout(base_, std::atan2(c.y - base_.y, c.x - base_.x));
    case kMirror:
        if (ScreenDistance(cursor, baseScreen_) <= kEditTurnPixels) return Matrix44();
        return MirrorMatrix(base_, c);
    default:
        return Matrix44::Translation(c.x - base_.x, c.y - base_.y, c.z - base_.z);
    }
}

void EntityDrawJig::Draw(const JigCursor& cursor, WorldDraw* draw) {
    if (mode_ == kTranslate) {
        // While this preview shows, the copy key copies the dragged entities; installing any
        // tool (the prompt's end included) forgets the source again.
        Application* app = AppInstance();
        if (auto* document = dynamic_cast<DocumentA*>(app ? app->GetDocument() : nullptr))
            document->SetCopySource(static_cast<CanEntityClipboard*>(this));
    }
    if (!draw) return;
    draw->DrawLine3d(base_, cursor.point);
    draw->PushMatrix();
    draw->MultMatrix(TransformFor(cursor));
    for (Entity* entity : entities_)
        if (entity) entity->WorldDraw(draw, 0);
    draw->PopMatrix();
}

const std::vector<Entity*>& EntityDrawJig::Entities(ClipboardCopyState&) {
    return entities_;
}

Point3d EntityDrawJig::BasePoint() {
    return base_;
}

} // namespace sys
