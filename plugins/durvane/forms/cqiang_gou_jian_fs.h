// CQiangGouJian_FS: the plan of the wall in the rebar editing form: the outline with a direction
// arrow and the faces' labels 外 and 内 on every segment, the openings, and one shape per
// segment showing its vertical bars as dots, those of the segment and row in the elevation red.
// It only reads the form's lists, so it follows the edits without being rebuilt.
#pragma once

#include <cstdint>

#include "tolvek/sys/quick/quick_draw.h"
#include "tolvek/sys/quick/quick_render.h"
#include "tolvek/sys/quick/quick_shape.h"

namespace durvane {

class Form_QGangJin;
class CQiangGouJian_FS;

class QiangGj_Shape : public sys::QuickDraw::IShape {
public:
    QiangGj_Shape(CQiangGouJian_FS* owner, std::int32_t index) : canvas(owner), segment(index) {}
    virtual int Kind() { return -1; }
    CQiangGouJian_FS* canvas;
    std::int32_t segment;
};

class DuanQiang_Shape final : public QiangGj_Shape {
public:
    using QiangGj_Shape::QiangGj_Shape;
    IShape* Clone(IShape* target) override;
    // The segment's bar positions as dots of radius 8, and a ring of radius 12 where the
    // partner below of a main bar without a dowel of its own stands.
    void Draw(sys::QuickDraw::IRender* renderer, bool highlighted) override;
    int Kind() override { return 0; }
};

class CQiangGouJian_FS final : public sys::QuickDraw {
public:
    // One shape per segment of the form's wall.
    void BuildShapes();
    // The segments' outlines, direction arrows and face marks, the floor's partition edges
    // across the wall where they cross its axis, and the openings.
    void DrawUnder(IRender* renderer, bool forExtents) override;

    Form_QGangJin* form = nullptr;
};

} // namespace durvane
