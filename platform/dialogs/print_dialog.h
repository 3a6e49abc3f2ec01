// Print setup's item ids, for the layer's tests. Internal to the layer.
#pragma once

namespace platform::dialogs {

constexpr int kPrintPrinterId = 0x470;   // the printers (drop-down list)
constexpr int kPrintPaperId = 0x471;     // "A4", "A3", "Letter"
constexpr int kPrintPortraitId = 0x420;  // "纵向(&O)"
constexpr int kPrintLandscapeId = 0x421; // "横向(&A)"
constexpr int kPrintCopiesId = 0x482;    // without PD_PRINTSETUP only

} // namespace platform::dialogs
