// The bar layout of a roof plate: the stations of each band stepped along the sloping faces
// of the plate's top-bar layer (as the bottom bars are), grouped into zones where the plan
// spacing changes; the zones laid again after a spacing edit; and, at rebar computation,
// the zones' bar lines trimmed at the supports and turned into bar entities.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/korvath/roof/lay_roof_bottom_bars.h"
#include "plugins/korvath/roof/plate_bar_band.h"

namespace sys {
class Transaction;
}

namespace korvath {

class ZrdRoofPlate;
struct RoofSlabProjectSettings;

void LayRoofPlateBands(ZrdRoofPlate& plate, int cover, int flags, int selector, const sys::Point2d& u,
                       const RoofSlabProjectSettings& project);
void BuildPlateZones(int kind, PlateBarBand& band, const std::vector<Station>& stations, const AltBarSpec& spec,
                     const sys::Point2d& t, const std::vector<SlopedFace>& otherFaces,
                     const RoofSlabProjectSettings& project);
void RelayPlateZones(int kind, PlateBarBand& band, int selector, const AltBarSpec& spec,
                     const std::vector<SlopedFace>& faces, const std::vector<SlopedFace>& otherFaces,
                     const sys::Point2d& t, const sys::Point2d& w, const RoofSlabProjectSettings& project);
void BuildPlateBarList(RoofBarList& list, int kind, const PlateBarZone& zone);
void LayRoofPlateBars(ZrdRoofPlate& plate, sys::Transaction* transaction, std::vector<std::uint64_t>* rebarIds);

} // namespace korvath
