// The calculation batch: every loaded module hears that a batch begins (code 10) and ends
// (code 11), and in between each member of CalcMemberList computes its bars, all in one
// transaction that is committed whatever failed.
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"
#include "tolvek/sys/app/entry_point.h"

namespace sys {
class InDatabase;
}

// A loaded module as the batch sees it: its name (the upper-cased base name of its file)
// and its exported "EntryPoint", null when it exports none.
struct CalculationModule {
    std::wstring name;
    sys::EntryPointFunction entryPoint = nullptr;
};

// The progress dialog the batch shows: Start(n) with n steps (0: a running marquee), Step
// after each member (also lets waiting window messages through), Finish at the end.
class CalculationProgress {
public:
    virtual void Start(int steps) = 0;
    virtual void Step(bool advance) = 0;
    virtual void Finish() = 0;

protected:
    ~CalculationProgress() = default;
};

// What one batch works with. The host's own come from the open document, the module map
// and the main window (RunCalculationBatch without arguments).
struct CalculationBatchHost {
    sys::InDatabase* database = nullptr;
    std::vector<CalculationModule> modules; // ascending module name
    CalculationProgress* progress = nullptr;
    HWND owner = nullptr;                   // owner of the error messages
};

// Caption of the batch's error messages.
inline constexpr const wchar_t* kCalculationCaption = L"Quarnel3D模板";

// UI thread ("CMainFrame_Ivoke" 2, lParam 0): the batch over CalcMemberList with the open
// document and the loaded modules; nothing without an open document.
void RunCalculationBatch();
// The batch itself with the given database, modules, progress and owner.
void RunCalculationBatch(CalculationBatchHost& host);

// The loaded modules in ascending name order, each with its "EntryPoint".
std::vector<CalculationModule> LoadedCalculationModules();
