// FootShapeHook: the one shape of a footing's section picture: a plan and a section in fixed
// proportions whose dimension and bar texts show the record's values and take edits in
// place. The edits change the hook's copy of the record; its list notes that one was made.
#pragma once

#include "plugins/korvath/foundation/footing_params.h"
#include "tolvek/ui/shape/shape.h"

namespace korvath {

class FootShapeIO;

class FootShapeHook final : public ui::ShapeControl::Shape {
public:
    // Value tags of the picture's texts.
    static constexpr int kBaseHeight = 1;
    static constexpr int kLength = 2;
    static constexpr int kWidth = 3;
    static constexpr int kTierHeight = 4;
    static constexpr int kBarsX = 5;
    static constexpr int kBarsY = 6;
    static constexpr int kFirstStepX = 11; // 11-13 along X, 14-16 along Y
    static constexpr int kFirstStepY = 14;

    FootShapeHook() = default;
    FootShapeHook(FootShapeIO* list, const FootingParams& params) : params(params), list_(list) {}

    Shape* Clone() override { return new FootShapeHook(*this); }
    void Draw(ui::ShapeControl::Monitor* monitor) override;
    // The canvas's edited text of a tag.
    void SetText(int tag, const wchar_t* text, int length) override;
    void OnValueEdited(int tag, const wchar_t* text, int length) { SetText(tag, text, length); }
    void CopyParamsTo(FootingParams* out) const { *out = params; }

    FootingParams params;

private:
    FootShapeIO* list_ = nullptr;
};

} // namespace korvath
