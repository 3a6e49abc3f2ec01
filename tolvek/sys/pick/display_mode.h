// The process-wide display mode of the document's views: set by the view commands, read by
// the measuring sink to draw for zooming what the view shows.
#pragma once

namespace sys {

inline constexpr int kDisplayFloor = 0;        // the floor plan view
inline constexpr int kDisplayRebar = 1;        // the rebar view
inline constexpr int kDisplayBuilding = 2;     // the whole building in 3D
inline constexpr int kDisplayFloor3d = 3;      // the floor in 3D
inline constexpr int kDisplayAllBuildings = 4; // every building in 3D

// One value for the process. The pick and snap threads read it while the UI thread may
// set it, so it is kept atomically.
int GetDisplayMode();
void StoreDisplayMode(int mode);

} // namespace sys
