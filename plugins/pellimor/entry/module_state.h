// The column module's state while it is loaded: display toggles, column-top capping
// options and default texts shared by its windows, and the windows that live with the
// module. The column settings live with their file (settings/column_settings.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "plugins/pellimor/commands/module_cap_options.h"
#include "plugins/pellimor/entry/project_window_handle.h"
#include "plugins/pellimor/settings/joint_choice.h"
#include "plugins/pellimor/views/form_lj_syt.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"

namespace pellimor {

class Form_FZ_ZX;
class Form_FZ_MK;
class Form_RenFangDaYang;
class Form_FZ_ZM;
class Form_LjSyt;
class Form_ZhuDaYang;
// The column detail library window's slot (library/window/form_zhu_da_yang.cpp).
std::unique_ptr<Form_ZhuDaYang>& ColumnLibrarySlot();
class Form_DaYang_Ceng;
// The column placement panel's slot (library/window/form_da_yang_ceng.cpp).
std::unique_ptr<Form_DaYang_Ceng>& ColumnPlacementSlot();
class Form_DaYang_BianJi;
// The shaped-node placement window's slot (node/window/form_fz_zx.cpp).
std::unique_ptr<Form_FZ_ZX>& NodePlacementForm();
// The door member placement window's slot (renfang/window/form_fz_mk.cpp).
std::unique_ptr<Form_FZ_MK>& DoorPlacementSlot();
// The civil-air-defence library window's slot (renfang/window/form_ren_fang_da_yang.cpp).
std::unique_ptr<Form_RenFangDaYang>& RenFangLibrarySlot();
// The column-cap placement window's slot (caps/window/form_fz_zm.cpp).
std::unique_ptr<Form_FZ_ZM>& CapPlacementSlot();
// The connection schematic window's slot (views/form_lj_syt.cpp).
std::unique_ptr<Form_LjSyt>& ConnectionSchematicSlot();
// The in-place detail edit window's slot (forms/form_da_yang_bian_ji.cpp).
std::unique_ptr<Form_DaYang_BianJi>& InPlaceDetailEditorSlot();

struct ModuleState {
    ModuleState();

    // Display-filter toggles, handed to the host with the display categories.
    std::uint8_t ShowColumnName = 0;      // "柱/柱名称"
    std::uint8_t ShowColumnBarDetail = 0; // "柱/柱筋详图"
    std::uint8_t ShowRenFangName = 0;     // "人防/人防名称"
    std::uint8_t ShowNodeName = 0;        // "线条造型/造型名称"

    // Column-top capping options, the same set the rebar editor's "封顶" caps with.
    bool& CapOnlyUnconnected = ModuleCapOptions().onlyUnconnected;     // "只封无连接"
    bool& CapInnerStraight = ModuleCapOptions().innerStraight;         // "内部直锚"
    bool& CapNonCornerStraight = ModuleCapOptions().nonCornerStraight; // "非角筋直锚"
    bool& CapUseAnchorPlate = ModuleCapOptions().useAnchorPlate;       // "使用锚板"
    // Copies of the project settings "柱顶保护层", "柱顶弯钩" and "搭接接头长度 " taken at
    // load, from the defaults; neither a project open nor a settings import refreshes them.
    int& CapTopCover = ModuleCapOptions().cover;
    std::wstring& CapHookLength = ModuleCapOptions().hookLength;
    // The lap expression the joint pop-ups confirm and every joint command applies.
    std::wstring& LapJointLength = pellimor::LapJointLength();

    // The last texts used in the diameter-change form and the applicable-bars pop-up.
    std::wstring DefaultLapText = L"1.4*Lae";
    std::wstring DefaultAnchorText = L"12d";
    // The sample-bar pop-up's length text, which a new connection schematic takes.
    std::wstring& DefaultLaeText = StoredSchematicChoices().lengthText;
    sys::RebarSpacingSpec DefaultStirrupSpec;

    // Made at load, their windows at each show: the column detail library ("柱大样库"), the
    // civil-air-defence library ("人防库") and the in-place detail editor (ZY).
    std::unique_ptr<pellimor::Form_ZhuDaYang>& Form_ZhuDaYang = ColumnLibrarySlot();
    std::unique_ptr<pellimor::Form_RenFangDaYang>& Form_RenFangDaYang = RenFangLibrarySlot();
    std::unique_ptr<pellimor::Form_DaYang_BianJi>& Form_DaYang_BianJi = InPlaceDetailEditorSlot();
    // Windows made by their ribbon buttons on first use: placing door members, drawing
    // shaped nodes, placing column details, column caps, connection schematics.
    std::unique_ptr<pellimor::Form_FZ_MK>& Form_FZ_MK = DoorPlacementSlot();
    std::unique_ptr<pellimor::Form_FZ_ZX>& Form_FZ_ZX = NodePlacementForm();
    std::unique_ptr<pellimor::Form_DaYang_Ceng>& Form_DaYang_Ceng = ColumnPlacementSlot();
    std::unique_ptr<pellimor::Form_FZ_ZM>& Form_FZ_ZM = CapPlacementSlot();
    std::unique_ptr<pellimor::Form_LjSyt>& Form_LjSyt = ConnectionSchematicSlot();
    // The shaped-node library ("节点库"), made at the first project open, gone only with the
    // module.
    std::unique_ptr<ProjectWindowHandle> NodeLibraryWindow;

    // The registered window message "QuickDraw_Ivoke".
    unsigned QuickDrawIvoke = 0;
};

// The module's one state.
ModuleState& Module();

// A new shaped-node library window.
std::unique_ptr<ProjectWindowHandle> CreateNodeLibraryWindow();

} // namespace pellimor
