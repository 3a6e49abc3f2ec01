// The module's side-panel forms and the ribbon callbacks that show them. Forms made on the
// first click live until the module unloads and are reused by every later click; the
// statically built ones live from module load to unload. UI thread only.
#pragma once

namespace ui {
class Form;
}

namespace korvath {

// Has the open document's editor show the form in the host's side panel; nothing while no
// project is open.
void ShowModulePanel(ui::Form& form);

// The ribbon callbacks ("->" commands), called by the host with no arguments.
void ShowDrawBeamFormPanel();
void ShowLLTablePanel();
void ShowSideBarTablePanel();
void ShowStirrupTablePanel();
void ShowAloneFormPanel();
void ShowFootFormPanel();
void ShowPileFormPanel();
void ShowShapeBasicFormPanel();
void ShowSPYFormPanel();
void ShowBeamSNOFormPanel();
void ShowRoofBanFormPanel();

// The layouts of the statically built pile-cap and haunch forms and the beam-numbering form,
// made once at the end of the registration.
void BuildStaticFormLayouts();

// Deletes the forms made on demand, in the order beam drawing, LL table, side-bar table,
// stirrup table, free rebar, isolated footing, roof slab, and then the beam-numbering form.
void DeleteModulePanels();

// The message a beam-table form reloads on.
constexpr unsigned kReloadTableMessage = 0x4003;

} // namespace korvath
