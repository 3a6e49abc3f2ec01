// PileShapeIO: the shape list of a pile cap's section picture: one shape per kind, of which
// only the current kind's is shown; whether the bars are hidden (the formwork edition) and
// whether an edit was made since the last set-up.
#pragma once

#include <memory>

#include "plugins/korvath/common/one_shape_list.h"
#include "plugins/korvath/forms/pile_form/pile_shape_shapes.h"

namespace korvath {

class PileShapeIO final : public OneShapeList {
public:
    PileShapeIO();
    PileShapeIO(const PileShapeIO&) = delete;
    PileShapeIO& operator=(const PileShapeIO&) = delete;

    ui::ShapeControl::Shape* GetAt(int) override { return Shown(); }

    // A new shape of the kind with a copy of the record; the kind becomes current and the
    // changed note is cleared. Nothing sets up the beam-type kind: its shape shows for a list
    // whose kind is set to it.
    void SetCapSettings(const PileCapParams& record);
    void SetCageSettings(const PileCageSettings& record);
    PileShapeUntilIO* Shown();

    PileSettingShape& CapShape() { return *cap_; }
    CagePileSettingShape& CageShape() { return *cage_; }
    BeamPileSettingShape& BeamShape() { return *beam_; }

    int kind = PileShapeUntilIO::kCapKind;
    bool barsHidden = false;
    bool changed = false;

private:
    std::unique_ptr<PileSettingShape> cap_;
    std::unique_ptr<CagePileSettingShape> cage_;
    std::unique_ptr<BeamPileSettingShape> beam_;
};

} // namespace korvath
