// QiangPmt_Form: the section table form (剖面图表). Every wall section of the current building
// stands side by side on the canvas over the building's storeys; the tool bar adds, copies and
// removes sections and places their parts. The canvas works on copies: the building's section
// list changes only on 保存 (or Yes to "保存修改？" when the window closes).
#pragma once

#include <cstdint>

#include "platform/windows.h"
#include "plugins/durvane/forms/wall_joint_choice.h"
#include "plugins/durvane/sections/pou_mian_tu_list.h"
#include "tolvek/ui/control/form.h"
#include "tolvek/ui/plugin/form_jie_tou_type.h"
#include "tolvek/ui/toolbar/tool_bar.h"

namespace durvane {

class FZQiangForm;

// The form's size while the module is loaded: -1 until the first form was loaded.
struct SectionFormValues {
    std::int32_t width = -1;
    std::int32_t height = -1;
};
SectionFormValues& ModuleSectionFormValues();

// The window the canvas draws into; the Delete key removes the selected sections, and it runs
// the commands' part hit tests and changes on its thread.
class SectionCanvasHost final : public ui::Control {
public:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    PouMianTu_List* canvas = nullptr;
};

class QiangPmt_Form final : public ui::Form {
public:
    using MessageFunction = int (*)(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type);

    QiangPmt_Form();
    ~QiangPmt_Form() override;

    void OnSize(int width, int height) override;
    void OnLoad() override;
    // Any close but 保存's (result 1) with unsaved changes asks whether to save them.
    void OnClosing(WPARAM wParam) override;
    // The placement form's section page lists the sections anew.
    void OnClosed() override;

    void OnSampleSection(ui::Control* sender, void* args);
    // 修改接头: the joint dialog as a drop-down under its button; its 确定 starts the joint
    // command.
    void OnJoints(ui::Control* sender, void* args);
    void OnJointChosen(ui::Control* sender, void* args);
    void OnStrengtheningBars(ui::Control* sender, void* args);
    void OnCopingBars(ui::Control* sender, void* args);
    void OnCopingBeam(ui::Control* sender, void* args);
    void OnClearParts(ui::Control* sender, void* args);
    void OnCopy(ui::Control* sender, void* args);
    void OnDelete(ui::Control* sender, void* args);
    void OnSave(ui::Control* sender, void* args);
    void OnUndo(ui::Control* sender, void* args);
    void OnRedo(ui::Control* sender, void* args);

    // The canvas's sections become the building's list and the table is written; a failed
    // write is reported. Then the form closes with 1.
    void SaveSections();
    // The same without closing, for the closing question's Yes.
    void WriteSections();

    // Where the closing question goes (the message box unless a test says).
    static MessageFunction& Messages();

    ui::ToolBar toolBar;
    // On the module's joint choice, which the wall rebar editing form shares.
    ui::Form_JieTouType jointDialog{&ModuleJointChoice().typeIndex, &ModuleJointChoice().lengthText};
    ui::ToolBar::ToolBarButton* jointButton = nullptr;
    SectionCanvasHost canvasHost;
    PouMianTu_List canvas;
    FZQiangForm* owner = nullptr;
    HWND statusBar = nullptr;
};

// The caption: the current building's name ("默认" when it has none) and " 剖面图表".
std::wstring SectionFormCaption();

} // namespace durvane
