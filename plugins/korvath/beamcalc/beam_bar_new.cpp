// The two further ways the calculator makes a bar.
#include "plugins/korvath/beamcalc/beam_bar.h"

namespace korvath {

// The bar starts with a single vertex, so Length gives 0 until a second one is added.
std::unique_ptr<BeamBar> NewRowBar(const KindSpec& spec, std::uint32_t startKind, std::uint32_t endKind,
                                   BeamRebarCalculator* startCalc, sys::Point3d start, double spacing,
                                   BeamRebarCalculator* endCalc)
{
    auto bar = std::make_unique<BeamBar>();
    bar->kindSpec = spec;
    bar->kindCopy = spec.kind;
    bar->startSpacing = bar->endSpacing = spacing;
    bar->startSideOffset = bar->endSideOffset = start.y;
    bar->startCalc = startCalc;
    bar->endCalc = endCalc;
    bar->startKind = startKind;
    bar->endKind = endKind;
    bar->vertices.push_back(start);
    // The cast goes through int because converting a negative double straight to an unsigned type
    // is undefined; a z of -500 is stored wrapped round.
    bar->height = static_cast<std::uint32_t>(static_cast<int>(start.z));
    return bar;
}

std::unique_ptr<BeamBar> NewShapeBar(RebarSpec spec, BeamRebarCalculator* calc, std::vector<sys::Point3d> vertices,
                                     std::uint8_t layState)
{
    auto bar = std::make_unique<BeamBar>();
    // Both ends carry the same kind and calculator, so OrderKey never takes the bar for one
    // through the whole beam and answers by span index.
    bar->startKind = bar->endKind = BeamBar::kStartSupport;
    bar->startCalc = bar->endCalc = calc;
    bar->vertices = std::move(vertices);
    bar->kindSpec = KindSpec::FromSpec(spec, 0);
    bar->layState = layState;
    return bar;
}

} // namespace korvath
