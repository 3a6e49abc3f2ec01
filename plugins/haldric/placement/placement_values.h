// The values the pile-cap placement dialog (承台放置) holds and the placement commands read
// when they start: the three-pile page's record and number and the hexagonal page's.
// The dialog (dialog/form_fz_ct.h) edits them on its schematics; they live with the module
// rather than with the dialog, so that the commands and the history pick reach them without
// the dialog's window.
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
