// DrawnSpanBuilder: how the drawing commands hand a drawn path, its supporting members and
// the drawing's lines and texts around it to the span builder, and take back the spans. The
// commands take a maker of builders, so that their own flow can run with any builder.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "plugins/korvath/notation/beam_section.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/segment2d.h"

namespace sys {
class CadEntity;
class Editor;
class Entity;
class PromptCadEntitysResult;
} // namespace sys

namespace korvath {

class BeamSpanModel;
class ZrdFoucs;

class DrawnSpanBuilder {
public:
    virtual ~DrawnSpanBuilder() = default;

    // The members that may carry the beam, with the floor they stand on and the beam's
    // vertical place: the storey height and its top's offset from the floor top.
    virtual void AddSupports(const std::vector<sys::Entity*>& members, std::uint64_t floorId,
                             int storeyHeight, int topOffset, std::int64_t layer, bool foundation) = 0;
    // The drawing's lines (as plan segments) and texts around the path.
    virtual void AddDrawingItems(const std::vector<sys::Segment2d>& lines,
                                 const std::vector<sys::CadEntity*>& texts, sys::Editor* editor,
                                 const sys::PromptCadEntitysResult& pick) = 0;
    // Appends the spans found along the path, in order.
    virtual void BuildSpans(std::vector<BeamSpanModel>* out) = 0;
    // Records on a stored span (start p0, unit direction d, length L) the marks the drawing
    // shows inside its band and across it.
    virtual void FinishSpan(BeamSpanModel& span, const sys::Point2d& p0, const sys::Point2d& d, double length,
                            ZrdFoucs& beam) = 0;
};

// A builder for a path (segments shorter than 100 give no span), the beam's section and
// the top elevation of the current floor.
using DrawnSpanBuilderMaker = std::function<std::unique_ptr<DrawnSpanBuilder>(
    const std::vector<sys::Segment2d>& path, const notation::BeamSection& section, int floorTop)>;

// The module's span builder.
std::unique_ptr<DrawnSpanBuilder> MakeDrawnSpanBuilder(const std::vector<sys::Segment2d>& path,
                                                       const notation::BeamSection& section, int floorTop);

} // namespace korvath
