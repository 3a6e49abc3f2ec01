// The rows of the beam settings page built from a working copy: the project page's tree of
// the module's BeamSettings and the floor page's four rows of one floor's record. The page
// owns the rows it shows and writes them back with StoreRowToSettings.
#pragma once

#include <memory>
#include <vector>

#include "plugins/korvath/settings/common_node.h"

namespace korvath {

class BeamSettings;
struct FloorBeamSettings;

using SettingsRows = std::vector<std::unique_ptr<CommonNode>>;

// The project page's top-level rows in display order. The raw-material table row (41) is a
// plain row here: its table document belongs to the beam tables form, which replaces it.
SettingsRows BuildBeamSettingsTree(const BeamSettings& settings);
// The floor page: covers (72), densification zone (29), hanger stirrups (17000, 19000).
SettingsRows BuildFloorSettingsRows(const FloorBeamSettings& floor);

// Every row into the settings, in display order.
void ApplyBeamSettingsRows(SettingsRows& rows, BeamSettings* settings);
void ApplyFloorSettingsRows(SettingsRows& rows, FloorBeamSettings* floor);

} // namespace korvath
