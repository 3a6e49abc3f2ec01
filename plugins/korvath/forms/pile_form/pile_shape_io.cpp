/*
 * Keeps one shape per kind and picks the shown one by the current kind. Each set-up replaces that
 * kind's shape, which destroys the old one, so a pointer or reference taken earlier from Shown or
 * CapShape must not be kept across it.
 */
#include "plugins/korvath/forms/pile_form/pile_shape_io.h"

namespace korvath {

PileShapeIO::PileShapeIO()
    : cap_(std::make_unique<PileSettingShape>(this, PileCapParams())),
      cage_(std::make_unique<CagePileSettingShape>(this, PileCageSettings())),
      beam_(std::make_unique<BeamPileSettingShape>(this, PileBeamSettings())) {}

void PileShapeIO::SetCapSettings(const PileCapParams& record) {
    changed = false;
    cap_ = std::make_unique<PileSettingShape>(this, record);
    kind = PileShapeUntilIO::kCapKind;
}

void PileShapeIO::SetCageSettings(const PileCageSettings& record) {
    changed = false;
    cage_ = std::make_unique<CagePileSettingShape>(this, record);
    kind = PileShapeUntilIO::kCageKind;
}

// A kind outside the three shows the cap.
PileShapeUntilIO* PileShapeIO::Shown() {
    switch (kind) {
    case PileShapeUntilIO::kCageKind: return cage_.get();
    case PileShapeUntilIO::kBeamKind: return beam_.get();
    default: return cap_.get();
    }
}

} // namespace korvath
