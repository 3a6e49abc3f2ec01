// DrawBeamFrom: the side panel of beam formwork drawing, built from the module's dialog
// template 1006: the layer picks of the recognition, window recognition and drawing by
// points, each run as a command of the open document.
#pragma once

#include "tolvek/ui/control/form.h"

namespace zelmont {

class DrawBeamFrom final : public ui::Form {
public:
    static constexpr int kTemplateId = 1006;

    DrawBeamFrom();
    ~DrawBeamFrom() override;

    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Two rows of two buttons across the panel, never laid out narrower than 150 pixels.
    void OnSize(int width, int height);
    void OnLoad() override;

private:
    void OnButton(ui::Control* sender, void* id);
};

} // namespace zelmont
