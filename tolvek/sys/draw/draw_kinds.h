// The numbers that a drawing pass and an entity's draw operation agree on: sink kinds,
// render modes and the colour modes handed to sys::Entity::WorldDraw.
#pragma once

namespace sys {

// What sys::WorldDraw::Kind answers. There is no kind 4.
constexpr int kDrawKindScreen = 1;        // sys::GLContext: the view on screen
constexpr int kDrawKindPointPick = 2;     // sys::InWorldPoint: box and window hit tests
constexpr int kDrawKindMeasure = 3;       // sys::InWorldMeasure: extents
constexpr int kDrawKindDepthPick = 5;     // sys::InWorldDepth: nearest object or snap point
constexpr int kDrawKindMold = 6;          // sys::MoldWorldDraw3, first formwork pass
constexpr int kDrawKindCad = 7;           // sys::CadContext: CAD export records
constexpr int kDrawKindMoldNeighbour = 8; // sys::MoldWorldDraw3, second pass (faces of neighbours)

// What sys::WorldDraw::RenderMode answers. Below 1 no face is filled.
constexpr int kRenderPlan = 0;  // plan symbols in the XY plane
constexpr int kRenderSolid = 1; // 3D bodies as filled faces
constexpr int kRenderEdges = 2; // 3D edges only
constexpr int kRenderRebar = 3; // as 2, and members draw their bars as well

// The colour mode an entity's draw operation receives.
constexpr int kColorModeNormal = 0;
constexpr int kColorModeSelected = 1;
constexpr int kColorModeHighlighted = 2;
constexpr int kColorModeHidden = 4;    // hidden for the running command
constexpr int kColorModePickParts = 5; // picking of parts
constexpr int kColorModePen = 255;     // draw in the pen colour the caller set

} // namespace sys
