// The window's bar-type box: what a typed text sets among the editor's bar type, count and
// spacing, and what the box shows afterwards.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "plugins/pellimor/detail/da_yang.h"
#include "plugins/pellimor/detail_editor/form_da_yang.h"
#include "tolvek/ui/toolbar/tool_bar.h"

namespace pellimor {
namespace {

class BoxForm final : public Form_DaYang {
public:
    std::unique_ptr<DaYang> NewDetail() override { return std::make_unique<DaYang>(); }
    void ResetView(bool) override {}
};

TEST(BarTypeBox, ANotationSetsTheBarValuesAndAWordGetsThePreviousTextBack) {
    BoxForm form;
    ui::ToolBar bar;
    ui::ToolBar::ToolBarTextBox box(&bar, L"", 80, 0);
    struct Case {
        const wchar_t* typed;
        const wchar_t* shown;
        int count, spacing, diameter;
    };
    const Case cases[] = {
        {L"4C20", L"4C20", 4, 0, 20},
        {L"C20@150", L"C20@150", 4, 150, 20},
        {L"C25", L"C25", 2, 0, 25},
        {L"word", L"C25", 2, 0, 25},
    };
    std::wstring previous = L"2C16";
    for (const Case& c : cases) {
        box.SetText(c.typed);
        ui::ToolBar::TextChangedArgs args{&box, previous.c_str()};
        form.OnBarTypeChanged(nullptr, &args);
        EXPECT_EQ(box.Text(), c.shown) << c.typed;
        EXPECT_EQ(form.barCount, c.count) << c.typed;
        EXPECT_EQ(form.barSpacing, c.spacing) << c.typed;
        EXPECT_EQ(form.barType.DiameterInt(), c.diameter) << c.typed;
        previous = box.Text();
    }
    form.OnBarTypeChanged(nullptr, nullptr); // no box: nothing
}

} // namespace
} // namespace pellimor
