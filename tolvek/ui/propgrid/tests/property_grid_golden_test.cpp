// The look of a property grid, compared with a reviewed picture: two open categories and a
// collapsed one, nested rows with tree lines, a value changed by typing (blue name), the
// selected list row with its value button, and a colour swatch painted by the property.
#include "tolvek/ui/propgrid/tests/golden_image.h"
#include "tolvek/ui/propgrid/tests/propgrid_fixture.h"

namespace {

using pgtest::Key;
using pgtest::PropertyGridTest;
using pgtest::Pump;
using pgtest::TestProperty;
using pgtest::Type;

class PropertyGridGoldenTest : public PropertyGridTest {};

TEST_F(PropertyGridGoldenTest, SettingsGrid) {
    TestProperty basic(L"基本信息", L"", TestProperty::kTitle);
    TestProperty name(L"名称", L"KL1", TestProperty::kText);
    TestProperty span(L"跨度", L"3000", TestProperty::kText);
    TestProperty grade(L"混凝土等级", L"C30", TestProperty::kList);
    TestProperty colour(L"颜色", L"红", TestProperty::kButton);
    colour.swatch = RGB(220, 40, 40);
    basic.children = {&name, &span, &grade, &colour};

    TestProperty rebar(L"纵筋", L"", TestProperty::kTitle);
    TestProperty top(L"上部", L"2C25", TestProperty::kText);
    TestProperty bottom(L"下部", L"3C25", TestProperty::kText);
    rebar.children = {&top, &bottom};
    rebar.collapsed = true;

    TestProperty stirrup(L"箍筋", L"", TestProperty::kTitle);
    TestProperty dense(L"加密区", L"A8@100", TestProperty::kText);
    TestProperty length(L"长度", L"1500", TestProperty::kText);
    TestProperty sparse(L"非加密区", L"A8@200", TestProperty::kText);
    dense.children = {&length};
    stirrup.children = {&dense, &sparse};

    ShowGrid({&basic, &rebar, &stirrup}, 420, 290);
    ClickValue(2);
    Type(L"4500");
    Key(VK_RETURN); // commits the span and moves on to the grade
    ASSERT_EQ(span.applied.size(), 1u);
    ASSERT_EQ(grid_.SelectedRow(), 3);
    Pump();

    auto picture = goldentest::Capture(grid_.Hwnd());
    goldentest::ExpectMatchesGolden(*picture, __FILE__, "property_grid");
}

} // namespace
