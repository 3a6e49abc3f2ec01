// The span query's items that read the span's plan outline, body faces and label anchors
// (building those caches when they are missing), and what they share with the value items.
// Used only by the span query itself.
#pragma once

#include "plugins/korvath/beam/span_query.h"

namespace sys {
struct Bound2d;
struct Bound3d;
struct Point2d;
} // namespace sys

namespace korvath::span_query {

// Items 2 and 13: the outline is always rebuilt, as the section may have changed since the
// cache was made.
void ExtendPlanBox(BeamSpanModel& span, const ZrdFoucs* beam, sys::Bound2d* box);
// Item 3.
void ExtendSolidBox(BeamSpanModel& span, const ZrdFoucs* beam, sys::Bound3d* box);
// Item 4.
void AppendOutlinePolygon(BeamSpanModel& span, const ZrdFoucs* beam, SpanPolygonList* out);
// Item 4001.
void AppendOutlinePoints(BeamSpanModel& span, const ZrdFoucs* beam, SpanPolyline* out);
// Item 9.
bool Probe(BeamSpanModel& span, const ZrdFoucs* beam, SpanProbe* out);
// Item 122.
bool AnnotationPoint(BeamSpanModel& span, const ZrdFoucs* beam, sys::Point2d* out);

// Shared with the value items: the span's top above the floor base from its own elevation,
// else from the beam (item 16); false when neither can say.
bool OwnOrBeamTop(const BeamSpanModel& span, const ZrdFoucs* beam, int* top);

} // namespace korvath::span_query
