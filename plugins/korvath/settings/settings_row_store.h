// The one table that binds row ids to settings fields: when a settings page is applied, each
// of its top-level rows is written into the page's settings object with StoreRowToSettings.
// A group row writes child i into the field of its position i; ids and positions without a
// field for the settings are skipped, and nothing is cleared first, so applying the same
// rows twice changes nothing the second time.
#pragma once

namespace korvath {

class CommonNode;
class BeamSettings;
class FoundationOptions;
struct FloorBeamSettings;
struct RoofSlabProjectSettings;

// The project block of the foundation settings, of the foundation page.
void StoreRowToSettings(CommonNode& row, FoundationOptions* settings);
// The beam settings of the beam project page.
void StoreRowToSettings(CommonNode& row, BeamSettings* settings);
// The record of one floor, of the beam page's floor rows.
void StoreRowToSettings(CommonNode& row, FloorBeamSettings* settings);
// The roof-slab project settings of the roof-slab page.
void StoreRowToSettings(CommonNode& row, RoofSlabProjectSettings* settings);

} // namespace korvath
