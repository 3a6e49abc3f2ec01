// Stirrups inside a support, switched on and off by double-clicking the support: the stirrup
// shapes on both sides of it gain or lose a zone of run-on stirrups as deep as each span's
// support is along the beam.
#include <limits>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/span_query.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/editor/beam_edit_form.h"
#include "plugins/korvath/editor/beam_edit_canvas.h"
#include "plugins/korvath/editor/beam_edit_commands.h"
#include "plugins/korvath/editor/quick_kua_shape.h"
#include "plugins/korvath/editor/quick_pillar_shape.h"
#include "plugins/korvath/editor/quick_ring_shape.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/specs/stirrup_spec.h"

namespace korvath {

namespace {

constexpr std::uint8_t kSupportZone = 8;

} // namespace

int SpanStirrupLegs(const std::vector<QuickKuaShape*>& spans, int spanIndex, ZrdFoucs* beam) {
    if (spans.empty()) return 2;
    const QuickKuaShape* span = spans.back();
    for (const QuickKuaShape* s : spans)
        if (s->serial == spanIndex) span = s;
    BeamSpanModel* model = beam != nullptr ? beam->GetSpan(span->serial) : nullptr;
    StirrupSpec notation;
    if (model != nullptr && QueryBeamSpan(*model, kSpanStirrups, beam, &notation) && !notation.IsEmpty() &&
        notation.legs != 0)
        return notation.legs;
    return 2;
}

int BeamEditCanvas::ToggleSupportStirrups(QuickPillarShape& support) {
    const int spec = ModuleBeamSettings().topFloorLLStirrupSpacing;
    if (spec == 0) return 0;
    const std::vector<QuickRingShape*> rings = RingShapes();
    if (rings.empty()) return 0;
    std::vector<QuickKuaShape*> spans;
    SortShapesByRow(nullptr, nullptr, nullptr, nullptr, &spans);
    // The layout runs along x; a support between two spans that meet at one point has no
    // length of its own there.
    const sys::Point2d along = support.endPoint.Subtract(support.startPoint);
    const double length = along.Length();
    const sys::Point2d dir = length > 0.0 ? along.Divide(length) : sys::Point2d(1, 0);
    QuickRingShape* left = nullptr;
    QuickRingShape* right = nullptr;
    double leftT = -std::numeric_limits<double>::infinity();
    double rightT = std::numeric_limits<double>::infinity();
    for (QuickRingShape* shape : rings) {
        if (shape->zoneLines.empty() || shape->zoneLines.front().empty() || shape->zoneLines.back().empty()) continue;
        const sys::Point2d c = sys::Point2d::MidPoint(shape->zoneLines.front().front(), shape->zoneLines.back().back());
        const double t = c.Subtract(support.startPoint).Dot(dir);
        if (t < 0.0 && t > leftT) {
            leftT = t;
            left = shape;
        } else if (t > 0.0 && t < rightT) {
            rightT = t;
            right = shape;
        }
    }
    const auto spanOf = [&](const QuickRingShape* shape) -> QuickKuaShape* {
        for (QuickKuaShape* span : spans)
            if (shape != nullptr && span->serial == shape->spanIndex) return span;
        return nullptr;
    };
    // Each side's zone is as deep as the calculator found that span's support along the beam
    // (the two spans at a support need not meet it alike); a free end is left alone.
    const BeamCalcContext* context = CurrentEditorContext();
    const auto widthAt = [&](const QuickRingShape* shape, bool atSpanEnd) -> int {
        if (context == nullptr || shape == nullptr || shape->spanIndex < 0 ||
            static_cast<std::size_t>(shape->spanIndex) >= context->calculators.size() ||
            context->calculators[static_cast<std::size_t>(shape->spanIndex)] == nullptr)
            return 0;
        const BeamRebarCalculator& c = *context->calculators[static_cast<std::size_t>(shape->spanIndex)];
        return atSpanEnd ? c.RightSupportWidth() : c.LeftSupportWidth();
    };
    int changed = 0;
    BeginRecord();
    const auto toggle = [&](QuickRingShape* shape, bool atSpanEnd) {
        const int width = widthAt(shape, atSpanEnd);
        if (spanOf(shape) == nullptr || width == 0) return;
        RecordModify(shape);
        std::vector<ShapeStirrupZone>& zones = shape->zones;
        const ShapeStirrupZone zone{kSupportZone, width, static_cast<std::uint16_t>(spec), 0,
                                    static_cast<std::uint8_t>(SpanStirrupLegs(spans, shape->spanIndex, beam))};
        if (atSpanEnd) {
            if (!zones.empty() && zones.back().zoneKind == kSupportZone) zones.pop_back();
            else zones.push_back(zone);
        } else if (!zones.empty() && zones.front().zoneKind == kSupportZone) {
            zones.erase(zones.begin());
            shape->startOffset = 0;
        } else {
            zones.insert(zones.begin(), zone);
            shape->startOffset = -width;
        }
        shape->zonesEdited = true;
        RegenerateStirrups(*shape);
        shape->RebuildInPlace();
        ++changed;
    };
    toggle(left, true);
    toggle(right, false);
    EndRecord();
    if (changed != 0) Redraw();
    return changed;
}

} // namespace korvath
