// EditAloneHookForm: the end-shape editor, a borderless pop-up whose canvas shows one bar
// end with its segments; the lengths and angles are retyped in place, and when it closes
// after an edit the new notation goes to the owning free-bar panel's picker.
#pragma once

#include "plugins/korvath/freebar/end_shape.h"
#include "plugins/korvath/freebar/hook_default_motion.h"
#include "plugins/korvath/freebar/shape_hook.h"
#include "tolvek/ui/shape/shape_control.h"
#include "tolvek/ui/widgets/drop_down_holder.h"

namespace korvath {

class AloneForm;

class EditAloneHookForm final : public ui::DropDownHolder {
public:
    EditAloneHookForm();
    ~EditAloneHookForm() override;

    void SetOwner(AloneForm* panel) { owner_ = panel; }
    // Side 1: the start end, 0: the finish end.
    void SetShape(const EndShape& shape, int side);
    void GetShape(EndShape* out) { list.Hook().GetShape(out); }
    int Side() const { return side_; }
    void OnLoad() override;
    void OnSize(int width, int height) override;
    void OnClosed() override;

    ShapeListHookIO list;
    ui::ShapeControl canvas;

private:
    HookDefaultMotion motion_;
    AloneForm* owner_ = nullptr;
    int side_ = 1;
};

} // namespace korvath
