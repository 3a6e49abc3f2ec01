// The bar specifications a slab record stores: the letter form the model files hold, and the
// rebar-symbol form for grade 10, whose letter would load as no bar.
#include <gtest/gtest.h>

#include <string>

#include "plugins/gravik/common/stored_spec_text.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/plugin/rebar_alt_spacing_spec.h"
#include "tolvek/sys/plugin/rebar_count_spec.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"

namespace gravik {
namespace {

const std::wstring kGradeTen(1, wchar_t(139));

// Each case: the text a file or a user gave, and what the record stores; what it stores must
// read back to the same specification.
template <class Spec> void CheckStored(const wchar_t* given, const std::wstring& stored) {
    const Spec spec = Spec::FromText(given);
    const std::wstring text = StoredSpecText(spec);
    EXPECT_EQ(text, stored) << given;
    wchar_t before[Spec::kFormatCapacity + 1] = {};
    wchar_t after[Spec::kFormatCapacity + 1] = {};
    spec.Format(before, false);
    Spec::FromText(text.c_str()).Format(after, false);
    EXPECT_EQ(std::wstring(after), std::wstring(before)) << given << " reads back as another bar";
}

TEST(StoredSpecText, LettersUnlessTheyDoNotReadBack) {
    CheckStored<sys::GradeDiameter>(L"C8", L"C8");
    CheckStored<sys::GradeDiameter>(L"%%13812.5", L"I12.5");
    CheckStored<sys::GradeDiameter>(L"%%1398", kGradeTen + L"8");
    CheckStored<sys::GradeDiameter>(L"", L"");
    CheckStored<sys::RebarSpacingSpec>(L"C10@200", L"C10@200");
    CheckStored<sys::RebarSpacingSpec>(L"%%13910@200", kGradeTen + L"10@200");
    CheckStored<sys::RebarAltSpacingSpec>(L"C8/10@150", L"C8/10@150");
    CheckStored<sys::RebarAltSpacingSpec>(L"%%1398/10@150", kGradeTen + L"8/10@150");
    CheckStored<sys::RebarCountSpec>(L"4C25", L"4C25");
    CheckStored<sys::RebarCountSpec>(L"4%%13925", L"4" + kGradeTen + L"25");
}

} // namespace
} // namespace gravik
