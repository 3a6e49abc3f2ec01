// JieGou_2_Control: the group "二次结构墙" of the placement form, the twin of the column-wall
// group: name, material, specification, width and (outside the formwork edition) the bar
// template every new secondary-structure wall takes.
#pragma once

#include <string>

#include "plugins/durvane/forms/placement_form/form_fields.h"
#include "tolvek/ui/widgets/button.h"
#include "tolvek/ui/widgets/group_box.h"
#include "tolvek/ui/widgets/label.h"
#include "tolvek/ui/widgets/text_box.h"

namespace durvane {

int& SecondaryWallNameCounter();

class JieGou_2_Control final : public ui::GroupBox {
public:
    // The fields' height: 120 in the formwork edition (no template list), 150 otherwise.
    explicit JieGou_2_Control(bool formwork);
    ~JieGou_2_Control() override;

    void OnSize(int width, int height) override;
    int FieldHeight() const { return formwork_ ? 120 : 150; }
    void Restore();
    // A field left after a change: the name, material and specification as the column-wall
    // group takes them; a width that is no positive number puts back "200".
    void OnFieldEdited(ui::Control* sender, void* args);

    std::wstring storedName = L"Q1+";
    std::wstring storedMaterial = L"混凝土";
    std::wstring storedSpec;
    static constexpr const wchar_t* kDefaultWidth = L"200";
    std::wstring storedWidth = kDefaultWidth;
    int storedTemplate = 0;

    ui::Label nameLabel, materialLabel, specLabel, widthLabel, templateLabel;
    ui::TextBox nameBox, widthBox;
    ui::Button pickName;
    FieldComboBox materialBox{false};
    FieldComboBox specBox{false};
    FieldComboBox templateBox{true};
    ui::Button draw, arc, openings;

private:
    void OnNameChanged(ui::Control* sender, void* args);
    void OnMaterialSelected(ui::Control* sender, void* args);
    // The chosen specification, built again from the material row the list was filled for.
    void OnSpecChanged(ui::Control* sender, void* args);
    // The width box left after a change: the width taken and shown as a whole number, or
    // refused in a message box naming the box, the text and the range, the box showing the
    // width it last took; a rounding said on the prompt line.
    void OnWidthEdited(ui::Control* sender, void* args);
    void OnDraw(ui::Control* sender, void* args);
    void OnOpening(ui::Control* sender, void* args);
    void OnArc(ui::Control* sender, void* args);
    // The 配筋 list made anew from the project's templates each time it opens: 无, then their
    // names.
    void OnTemplateDropDown(ui::Control* sender, void* args);
    void OnTemplateChanged(ui::Control* sender, void* args);
    void OnPickName(ui::Control* sender, void* args);
    void FillSpecs(bool store);

    bool formwork_;
    int specRow_ = 1; // the material row whose choices the specification list holds
};

} // namespace durvane
