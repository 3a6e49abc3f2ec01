// JieGou_1_Control: the group "结构柱墙" of the placement form: the name, material,
// specification and kind every new column-wall takes, and the buttons of its commands. The
// typed values live in the object, so that they survive the form's window.
#pragma once

#include <string>

#include "plugins/durvane/forms/placement_form/form_fields.h"
#include "tolvek/ui/widgets/button.h"
#include "tolvek/ui/widgets/group_box.h"
#include "tolvek/ui/widgets/label.h"
#include "tolvek/ui/widgets/text_box.h"

namespace durvane {

// The "+" numbering's counter of column-walls, for as long as the module is loaded.
int& ColumnWallNameCounter();

// The specification choices of a material (0 红砖, 1 混凝土, 2 加气块; the concrete ones
// starting with the current floor's grade for the kind: 1 column, else wall); empty for another.
std::vector<std::wstring> MaterialSpecChoices(int material, int kind);

class JieGou_1_Control final : public ui::GroupBox {
public:
    JieGou_1_Control();
    ~JieGou_1_Control() override;

    void OnSize(int width, int height) override;

    void OnNameChanged(ui::Control* sender, void* args);
    // Refills the specification list for the selected material; with store the material and
    // the row's default specification are kept.
    void OnMaterialChanged(bool store);
    // The form's reload: the list refilled without storing, then the kept values put back.
    void Restore();
    // A field left after a change: the name trimmed and written back; a material or
    // specification trimmed, written back when it has the lists' form, and kept.
    void OnFieldEdited(ui::Control* sender, void* args);

    std::wstring storedName = L"Q1+";
    std::wstring storedMaterial = L"混凝土";
    std::wstring storedSpec;
    int storedKind = 0;

    ui::Label nameLabel, materialLabel, specLabel, kindLabel;
    ui::TextBox nameBox;
    ui::Button pickName;
    FieldComboBox materialBox{false};
    FieldComboBox specBox{false};
    FieldComboBox kindBox{true};
    ui::Button draw, recognise, circle, arc, layers;

private:
    void OnMaterialSelected(ui::Control* sender, void* args);
    void OnSpecSelected(ui::Control* sender, void* args);
    void OnKindSelected(ui::Control* sender, void* args);
    void OnPickName(ui::Control* sender, void* args);
    void OnDraw(ui::Control* sender, void* args);
    void OnRecognise(ui::Control* sender, void* args);
    void OnCircle(ui::Control* sender, void* args);
    void OnArc(ui::Control* sender, void* args);
    void OnPickLayers(ui::Control* sender, void* args);

    int specRow_ = 1; // the material row whose choices the specification list holds
};

} // namespace durvane
