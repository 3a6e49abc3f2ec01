// The column settings that this part of the module reads: the inner stirrup allowance and
// rounding moduli of the section geometry, and the project values the module copies at load.
//
// Stub: the column settings record (柱设置.xml) with its pages comes with the column member;
// until then these keep their defaults and nothing reads or writes them from a project.
#pragma once

#include <string>

namespace pellimor {

struct InnerStirrupSettings {
    // "内箍宽度调整": added once to an inner stirrup side that runs along a section side.
    int widthAdjustment = 0;
    // "内箍取整模数": the moduli (numbers from 10 to 100 are taken) of inner stirrup sizes.
    std::wstring roundingModuli;
};

// The module's one record.
InnerStirrupSettings& ColumnInnerStirrupSettings();

// The project column settings ("工程设置") that the module copies at load.
struct ProjectColumnSettings {
    int topCover = 50;                   // "柱顶保护层"
    std::wstring topHook = L"12d";       // "柱顶弯钩"
    std::wstring lapLength = L"1.4*Lae"; // "搭接接头长度 "
};

// The module's record of the open project (the defaults while none is read).
ProjectColumnSettings& ProjectColumnSettingsOfModule();

// Stub: reading and writing "柱设置.xml" in the project's folder "柱" come with the column
// settings; until then they leave the records at their defaults. A null folder is the open
// project's; withFloors also takes the per-floor records.
void ReadColumnSettingsXml(const wchar_t* folder, bool withFloors);
bool WriteColumnSettingsXml();

// An outer size to the nearest 10 (a remainder above 4 rounds up); an inner one by the first
// modulus listed in the settings, 10 when none is.
int RoundInnerStirrupSize(bool outer, int value);

} // namespace pellimor
