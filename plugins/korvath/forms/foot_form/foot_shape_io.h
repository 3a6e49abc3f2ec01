// FootShapeIO: the shape list of a footing's section picture: exactly one FootShapeHook, the
// note that an edit was made (never cleared) and whether the bars are shown.
#pragma once

#include <memory>

#include "plugins/korvath/forms/foot_form/foot_shape_hook.h"
#include "tolvek/ui/shape/shape_list.h"

namespace korvath {

class FootShapeIO final : public ui::ShapeControl::ShapeList {
public:
    FootShapeIO();

    int Count() override { return 1; }
    ui::ShapeControl::Shape* GetAt(int) override { return hook_.get(); }
    void Add(ui::ShapeControl::Shape*) override {}
    bool Query(void*) override { return false; }
    void DrawBackground(ui::ShapeControl::Monitor*) override {}
    void DrawForeground(ui::ShapeControl::Monitor*) override {}

    // A new hook with a copy of the record; the changed note stays as it is.
    void SetParams(const FootingParams& params);
    FootShapeHook& Hook() { return *hook_; }

    bool changed = false;
    bool barsHidden = false;

private:
    std::unique_ptr<FootShapeHook> hook_;
};

} // namespace korvath
