// FootShapeForm: the pop-up section picture of a footing page: a shape canvas showing the
// page's record, whose texts are edited in place; when the pop-up closes after an edit the
// edited record goes back to the owning footing form.
#pragma once

#include "plugins/korvath/forms/foot_form/foot_default_motion.h"
#include "plugins/korvath/forms/foot_form/foot_shape_io.h"
#include "tolvek/ui/shape/shape_control.h"
#include "tolvek/ui/widgets/drop_down_holder.h"

namespace korvath {

class FootForm;

class FootShapeForm final : public ui::DropDownHolder {
public:
    FootShapeForm();
    ~FootShapeForm() override;

    void SetParams(const FootingParams& params, bool barsHidden);
    // Shows the pop-up at the screen rectangle and paints the picture into it.
    void ShowPictureAt(HWND owner, int x, int y, int width, int height);
    void OnLoad() override;
    void OnSize(int width, int height) override;
    void OnClosed() override;

    FootForm* owner = nullptr;
    FootShapeIO list;
    ui::ShapeControl canvas;

private:
    FootDefaultMotion motion_;
};

} // namespace korvath
