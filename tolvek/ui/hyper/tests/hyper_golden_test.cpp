// The look of the program's markup forms, compared with reviewed pictures: the new-project
// form (labelled underlined edits, a grey link, two filled buttons) and the column capping
// form (check boxes, one checked, framed in their text colour).
#include "tolvek/ui/hyper/tests/hyper_fixture.h"
#include "tolvek/ui/propgrid/tests/golden_image.h"

namespace {

using hypertest::HyperTest;

class HyperGoldenTest : public HyperTest {};

TEST_F(HyperGoldenTest, NewProjectForm) {
    form_.SetBounds(60, 60, 510, 300);
    ShowMarkup(hypertest::kNewProjectMarkup);
    form_.SetElementText(1, L"新工程");
    form_.SetElementText(2, L"/home/工程");
    Repaint();
    auto picture = goldentest::Capture(form_.Hwnd());
    goldentest::ExpectMatchesGolden(*picture, __FILE__, "new_project_form");
}

TEST_F(HyperGoldenTest, ColumnCappingForm) {
    form_.SetBackColor(0xFFFFFF);
    ShowMarkup(hypertest::kColumnCappingMarkup);
    form_.SetChecked(1, true);
    form_.SetChecked(7, true);
    form_.SetElementText(4, L"25");
    form_.SetElementText(5, L"12d");
    Repaint();
    auto picture = goldentest::Capture(form_.Hwnd());
    goldentest::ExpectMatchesGolden(*picture, __FILE__, "column_capping_form");
}

} // namespace
