// PileShapeForm: the pop-up section picture of the pile-cap form: a shape canvas showing the
// current group's record (a rectangular, stepped or sloped cap, or a cage-type cap) whose
// texts are edited in place; when the pop-up closes after an edit the edited record goes back
// to the owning pile-cap form.
#pragma once

#include "plugins/korvath/forms/pile_form/pile_default_motion.h"
#include "plugins/korvath/forms/pile_form/pile_shape_io.h"
#include "tolvek/ui/shape/shape_control.h"
#include "tolvek/ui/widgets/drop_down_holder.h"

namespace korvath {

class PileForm;

class PileShapeForm final : public ui::DropDownHolder {
public:
    PileShapeForm();
    ~PileShapeForm() override;

    void SetCapSettings(const PileCapParams& record, bool barsHidden);
    void SetCageSettings(const PileCageSettings& record, bool barsHidden);
    // Shows the pop-up at the screen rectangle, the picture fitted to it.
    void ShowPictureAt(HWND owner, int x, int y, int width, int height);
    void OnLoad() override;
    void OnSize(int width, int height) override;
    void OnClosed() override;

    PileForm* owner = nullptr;
    PileShapeIO list;
    ui::ShapeControl canvas;

private:
    PileDefaultMotion motion_;
};

} // namespace korvath
