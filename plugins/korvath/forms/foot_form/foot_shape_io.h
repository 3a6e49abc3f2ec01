// FootShapeIO: the shape list of a footing's section picture: exactly one FootShapeHook, the
// note that an edit was made (never cleared) and whether the bars are shown.
#pragma once

#include <memory>

#include "plugins/korvath/common/one_shape_list.h"
#include "plugins/korvath/forms/foot_form/foot_shape_hook.h"

namespace korvath {

class FootShapeIO final : public OneShapeList {
public:
    FootShapeIO();

    ui::ShapeControl::Shape* GetAt(int) override { return hook_.get(); }

    // A new hook with a copy of the record; the changed note stays as it is.
    void SetParams(const FootingParams& params);
    FootShapeHook& Hook() { return *hook_; }

    bool changed = false;
    bool barsHidden = false;

private:
    std::unique_ptr<FootShapeHook> hook_;
};

} // namespace korvath
