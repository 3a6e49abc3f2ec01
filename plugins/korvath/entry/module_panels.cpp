/*
 * Supplies the callbacks behind the panel buttons: each gets hold of its form, prepares it where
 * needed and passes it to ShowModulePanel, which hands it to the open document's editor. Five
 * forms sit in the unique_ptr slots of Panels() and are made by the first click; the others come
 * from accessors that keep them elsewhere in the module. BuildStaticFormLayouts prepares three of
 * those without a click, and DeleteModulePanels empties the slots and shuts the rest down at
 * unload.
 */
#include "plugins/korvath/entry/module_panels.h"

#include <memory>

#include "platform/user/message.h"
#include "plugins/korvath/entry/draw_beam_form.h"
#include "plugins/korvath/entry/korvath_module.h"
#include "plugins/korvath/forms/beam_table_form.h"
#include "plugins/korvath/forms/beam_table_scope.h"
#include "plugins/korvath/forms/foot_form/foot_form.h"
#include "plugins/korvath/forms/pile_form/pile_form.h"
#include "plugins/korvath/freebar/alone_form.h"
#include "plugins/korvath/haunch/spy_form.h"
#include "plugins/korvath/numbering/beam_sno_form.h"
#include "plugins/korvath/forms/roof_ban_form.h"
#include "plugins/korvath/stripfooting/shape_basic_form.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/host_document.h"

namespace korvath {

namespace {

// Forms made on the first click of their button.
struct OnDemandPanels {
    std::unique_ptr<ui::Form> drawBeam;
    // The beam tables forms of kinds 0, 1, 2 (LL, side bars, stirrups).
    std::unique_ptr<ui::Form> llTable;
    std::unique_ptr<ui::Form> sideBarTable;
    std::unique_ptr<ui::Form> stirrupTable;
    std::unique_ptr<ui::Form> roofBan;
};

OnDemandPanels& Panels()
{
    static OnDemandPanels panels;
    return panels;
}

// Fills an empty slot by calling make and otherwise returns the form already there, so whatever
// make captures counts on the first call only. The form is made even while no project is open,
// because callers evaluate this before ShowModulePanel looks for a document.
template <typename Make>
ui::Form& MadeOnce(std::unique_ptr<ui::Form>& slot, Make make)
{
    if (!slot) slot = make();
    return *slot;
}

void ShowTable(std::unique_ptr<ui::Form>& slot, int kind)
{
    // The kind is used only when the slot is empty, so a slot must always be paired with the same
    // kind; stirrupTable, for example, always goes with kStirrupTable.
    ui::Form& form = MadeOnce(slot, [kind] { return std::make_unique<BeamTable>(kind); });
    ShowModulePanel(form);
    // Sent after the show, on every click, so a reused form reloads too. A form without a window,
    // as when no project has been open yet, gets no message.
    if (form.Hwnd() != nullptr) SendMessageW(form.Hwnd(), kReloadTableMessage, 0, 0);
}

} // namespace

void ShowModulePanel(ui::Form& form)
{
    sys::Document* document = sys::OpenDocument();
    if (document == nullptr) return;
    if (sys::Editor* editor = document->GetEditor()) editor->ShowPanel(&form);
}

void ShowDrawBeamFormPanel()
{
    ShowModulePanel(MadeOnce(Panels().drawBeam, [] { return std::make_unique<DrawBeamForm>(); }));
}

void ShowLLTablePanel() { ShowTable(Panels().llTable, BeamTableScope::kLLTable); }
void ShowSideBarTablePanel() { ShowTable(Panels().sideBarTable, BeamTableScope::kSideBarTable); }
void ShowStirrupTablePanel() { ShowTable(Panels().stirrupTable, BeamTableScope::kStirrupTable); }

void ShowAloneFormPanel()
{
    ShowModulePanel(ModuleAloneForm());
}

void ShowFootFormPanel()
{
    // Runs on every click, unlike the roof slab form, whose Initialize runs once inside its maker.
    ModuleFootForm().Initialize(FormworkEdition());
    ShowModulePanel(ModuleFootForm());
}

void ShowPileFormPanel()
{
    ModulePileForm().Initialize(FormworkEdition());
    ShowModulePanel(ModulePileForm());
}
void ShowShapeBasicFormPanel() { ShowModulePanel(ModuleShapeBasicForm(FormworkEdition())); }
void ShowSPYFormPanel()
{
    // Must come first, since the next line dereferences the pointer from ModuleSPYForm().
    BuildModuleSPYForm(FormworkEdition());
    ShowModulePanel(*ModuleSPYForm());
}
void ShowBeamSNOFormPanel()
{
    CreateModuleBeamSNOForm();
    ShowModulePanel(*ModuleBeamSNOForm());
}

void ShowRoofBanFormPanel()
{
    ShowModulePanel(MadeOnce(Panels().roofBan, [] {
        auto form = std::make_unique<RoofBanForm>();
        form->Initialize(FormworkEdition());
        return std::unique_ptr<ui::Form>(std::move(form));
    }));
}

void BuildStaticFormLayouts()
{
    ModulePileForm().Initialize(FormworkEdition());
    BuildModuleSPYForm(FormworkEdition());
    CreateModuleBeamSNOForm();
}

void DeleteModulePanels()
{
    // A slot never opened is null and reset does nothing to it. DestroyWindow works only on the
    // thread that created the window, so this has to run on the UI thread.
    OnDemandPanels& p = Panels();
    p.drawBeam.reset();
    p.llTable.reset();
    p.sideBarTable.reset();
    p.stirrupTable.reset();
    p.roofBan.reset();
    DeleteModuleBeamSNOForm();
    DeleteModuleSPYForm();
    // The footing and pile-cap forms live until the module goes, but their windows (and their
    // saves) not beyond the unload call.
    if (ModulePileForm().Hwnd() != nullptr) DestroyWindow(ModulePileForm().Hwnd());
    if (ModuleFootForm().Hwnd() != nullptr) DestroyWindow(ModuleFootForm().Hwnd());
    if (ModuleAloneForm().Hwnd() != nullptr) DestroyWindow(ModuleAloneForm().Hwnd());
    DeleteModuleShapeBasicForm();
}

} // namespace korvath
