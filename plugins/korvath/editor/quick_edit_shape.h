// QuickEditShape: an item of the beam rebar editor's canvas. It answers its kind (0 beam
// lines, 4 span, 5 support, 6 concentrated annotation, 7 bar row, 8 plan view of a bar,
// 9 stirrups, 10 ruler), describes itself for the status bar and hears when it is picked.
#pragma once

#include <string>

#include "tolvek/sys/quick/quick_draw.h"
#include "tolvek/sys/quick/quick_shape.h"

namespace sys {
class VectorImage;
}

namespace korvath {

class QuickEditShape : public sys::QuickDraw::IShape {
public:
    static constexpr int kSpan = 4;
    static constexpr int kSupport = 5;
    static constexpr int kAnnotation = 6;
    static constexpr int kBarRow = 7;
    static constexpr int kPlanView = 8;
    static constexpr int kStirrups = 9;
    static constexpr int kRuler = 10;

    virtual int Kind() { return 0; }
    // The status text and the prompt shown when the item is picked.
    virtual void Describe(std::wstring& title, std::wstring& prompt) { (void)title, (void)prompt; }
    virtual void OnSelected(sys::QuickDraw* canvas) { (void)canvas; }
    // Writes the item into the layout drawing itself; false leaves it to the drawing's
    // renderer, which records what Draw draws.
    virtual bool ExportImage(sys::VectorImage& image) { return (void)image, false; }
    // Raises the running maximum to the item's highest y.
    virtual void ExtendMaxY(double& y) { (void)y; }
};

// The editor item behind a canvas item; null for items of other kinds.
inline QuickEditShape* AsEditShape(sys::QuickDraw::IShape* shape) {
    return dynamic_cast<QuickEditShape*>(shape);
}

// The editor item's kind; 0 for items of other kinds.
inline int EditShapeKind(sys::QuickDraw::IShape* shape) {
    QuickEditShape* edit = AsEditShape(shape);
    return edit != nullptr ? edit->Kind() : 0;
}

} // namespace korvath
