// SketchLengthRules: what a bar's cut length is measured by — whether a document is open at
// all, and its bend adjustments by bend angle class. Sinks read the rules when they measure,
// so that a sink outliving one document never holds on to its settings.
#pragma once

#include <array>

#include "tolvek/sys/document/design_settings.h"

struct SketchLengthRules {
    bool documentOpen = false;
    std::array<float, sys::DesignSettings::kBendAdjustmentCount> bendTable{};
};

using SketchLengthRulesSource = SketchLengthRules (*)();

// The rules of the application's open document; none open without a document.
SketchLengthRules ActiveSketchLengthRules();
