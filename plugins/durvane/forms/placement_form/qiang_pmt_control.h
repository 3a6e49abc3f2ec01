// QiangPmt_Control: the page "剖面图" of the placement form: the wall sections of the current
// building that have a level on the current floor, each listed with that level's thickness; a
// left press on one places walls of that section by points.
#pragma once

#include <vector>

#include "tolvek/ui/widgets/button.h"
#include "tolvek/ui/widgets/group_box.h"
#include "tolvek/ui/widgets/list_box.h"

namespace durvane {

class QiangPmt_Control final : public ui::GroupBox {
public:
    QiangPmt_Control();
    ~QiangPmt_Control() override;

    void OnSize(int width, int height) override;
    void RefreshSections();
    void OnListMouseDown(ui::Control* sender, void* args);
    void OnSectionFormButton(ui::Control* sender, void* args);

    ui::ListBox sectionList;
    ui::Button button;
};

// "%s %d": the section's name and its level's thickness, at most 49 characters.
std::wstring SectionItemText(const std::wstring& name, int thickness);

void DrawWallFromSectionCommand();

} // namespace durvane
