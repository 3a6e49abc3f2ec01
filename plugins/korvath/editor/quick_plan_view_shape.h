// QuickPlanViewShape: the plan view (俯视) of one bar of a bar row on the editor canvas
// (kind 8), over the rebar tools' QuickRebarFuShiShape record. It draws nothing until the
// canvas switches it on: bit 0 of viewState while its row is highlighted, bit 1 while the
// 俯视 box shows its row.
#pragma once

#include <string>
#include <vector>

#include "plugins/korvath/editor/quick_edit_shape.h"
#include "plugins/korvath/forms/rebar_editor/quick_rebar_fu_shi_shape.h"

namespace korvath {

class QuickRebarRowShape;

class QuickPlanViewShape final : public QuickEditShape, public QuickRebarFuShiShape {
public:
    QuickPlanViewShape() = default;
    QuickPlanViewShape(QuickRebarRowShape& row, int index);

    // The polyline and the owner; the copy starts switched off.
    IShape* Clone(IShape* target) override;
    void Draw(sys::QuickDraw::IRender* renderer, bool highlighted) override;
    int Kind() override { return kPlanView; }
    // "[俯视]" and the owner row's title and prompt.
    void Describe(std::wstring& title, std::wstring& prompt) override;

    // The owner as the canvas row it is; null for a view of another kind of row.
    QuickRebarRowShape* OwnerRow() const;

    int viewState = 0;
};

} // namespace korvath
