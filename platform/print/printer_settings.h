// A printer's settings (paper, orientation, copies, colour, resolution), their DEVMODEW form
// and the page they give in device pixels. Internal to the layer.
#pragma once

#include <string>

#include "platform/dialogs/devmode.h"

namespace platform::print {

struct PrinterSettings {
    short paper = DMPAPER_A4;
    short orientation = DMORIENT_PORTRAIT;
    short copies = 1;
    short color = DMCOLOR_COLOR;
    int dpiX = 600; // the device's own axes, before the orientation turns the page
    int dpiY = 600;
};

// The resolutions a printer takes; a device mode asking for others gets the nearest.
constexpr int kMinDpi = 72;
constexpr int kMaxDpi = 600;
constexpr int kMaxCopies = 9999;

// A device mode shorter than this (through dmCollate) is refused.
constexpr unsigned kMinDevModeSize = 102;
bool UsableDevMode(const DEVMODEW* mode);

// Takes the fields that dmFields names and that hold values this layer knows; the others keep
// their values. The caller has checked UsableDevMode.
void ApplyDevMode(PrinterSettings& settings, const DEVMODEW& mode);
// The whole public part: the printer's name (in UTF-16 units, cut at 31), the fields above
// with their dmFields bits, the paper's form name.
void FillDevMode(DEVMODEW& mode, const PrinterSettings& settings, const std::wstring& printerName);

// The page as the program sees it: the paper turned by the orientation, in device pixels
// and dots per inch along each axis.
struct PageGeometry {
    int width = 0;
    int height = 0;
    int dpiX = 0;
    int dpiY = 0;
    double widthMm = 0;
    double heightMm = 0;
};
PageGeometry GeometryOf(const PrinterSettings& settings);

// The paper as CUPS names it ("iso_a4_210x297mm"), and the paper a CUPS name stands for (A4
// for names it does not know).
std::string CupsMediaOf(short paper);
short PaperOfCupsMedia(const std::string& media);

} // namespace platform::print
