// The values the pile-cap placement dialog (承台放置) holds and the placement commands read
// when they start: the three-pile page's record and number and the hexagonal page's.
// STUB (placement dialog Form_FZ_CT, later work): the dialog is to own these values, edit
// them on its schematics and overwrite them by a history pick; until then they keep the
// dialog's initial values.
#pragma once

#include <string>

#include "plugins/haldric/pilecap/ct_lbx_data.h"
#include "plugins/haldric/pilecap/ct_wysz_data.h"

namespace haldric {

struct PlacementValues {
    CT_WYSZ_Data threePileRecord;
    std::wstring threePileName = L"SZCT1";
    CT_LBX_Data hexRecord;
    std::wstring hexName = L"LBXCT1";
};

// The module's one set of values, for as long as the module stays loaded.
PlacementValues& CurrentPlacementValues();

} // namespace haldric
