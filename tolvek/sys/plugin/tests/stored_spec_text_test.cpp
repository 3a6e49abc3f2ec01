// The bar specifications records and settings files store: the letter form the files hold, and
// for grade 10, whose letter would load as no bar, the rebar-symbol form in a record and the
// symbol's code in an 8-bit settings file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/plugin/rebar_alt_spacing_spec.h"
#include "tolvek/sys/plugin/rebar_count_spec.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"
#include "tolvek/sys/plugin/stored_spec_text.h"
#include "tolvek/sys/xml/xml_node.h"

namespace sys {
namespace {

const std::wstring kGradeTen(1, wchar_t(139));

// The stored text read back must give the specification it was made from.
template <class Spec> void ExpectSameBar(const Spec& spec, const std::wstring& text, const wchar_t* given) {
    wchar_t before[Spec::kFormatCapacity + 1] = {};
    wchar_t after[Spec::kFormatCapacity + 1] = {};
    spec.Format(before, false);
    Spec::FromText(text.c_str()).Format(after, false);
    EXPECT_EQ(std::wstring(after), std::wstring(before)) << given << " reads back as another bar";
}

// Each case: the text a file or a user gave, and what the record stores.
template <class Spec> void CheckStored(const wchar_t* given, const std::wstring& stored) {
    const Spec spec = Spec::FromText(given);
    const std::wstring text = StoredSpecText(spec);
    EXPECT_EQ(text, stored) << given;
    ExpectSameBar(spec, text, given);
}

TEST(StoredSpecText, LettersUnlessTheyDoNotReadBack) {
    CheckStored<GradeDiameter>(L"C8", L"C8");
    CheckStored<GradeDiameter>(L"%%13812.5", L"I12.5");
    CheckStored<GradeDiameter>(L"%%1398", kGradeTen + L"8");
    CheckStored<GradeDiameter>(L"", L"");
    CheckStored<RebarSpacingSpec>(L"C10@200", L"C10@200");
    CheckStored<RebarSpacingSpec>(L"%%13910@200", kGradeTen + L"10@200");
    CheckStored<RebarAltSpacingSpec>(L"C8/10@150", L"C8/10@150");
    CheckStored<RebarAltSpacingSpec>(L"%%1398/10@150", kGradeTen + L"8/10@150");
    CheckStored<RebarCountSpec>(L"4C25", L"4C25");
    CheckStored<RebarCountSpec>(L"4%%13925", L"4" + kGradeTen + L"25");
}

// What a settings file stores, and that it comes back through a saved file (8-bit text) and
// the reader as the same bar.
template <class Spec> void CheckInFile(const wchar_t* given, const std::wstring& stored) {
    const Spec spec = Spec::FromText(given);
    const std::wstring text = StoredSpecTextOfFile(spec);
    EXPECT_EQ(text, stored) << given;
    std::error_code error;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("stored_spec_text_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(folder, error);
    const std::wstring path = (folder / "spec.xml").wstring();
    XmlNode root(L"Bars");
    root.SetAttribute(L"Bar", text.c_str());
    ASSERT_TRUE(root.SaveFile(path.c_str())) << given;
    XmlNode back;
    ASSERT_TRUE(XmlNode::LoadFile(path.c_str(), &back)) << given;
    std::filesystem::remove_all(folder, error);
    const std::wstring read = back.GetAttribute(L"Bar", L"");
    EXPECT_EQ(read, text) << given << " does not survive the file";
    ExpectSameBar(spec, read, given);
}

TEST(StoredSpecText, InAFileTheSymbolOfGradeTenIsWrittenAsItsCode) {
    CheckInFile<RebarSpacingSpec>(L"C10@200", L"C10@200");
    CheckInFile<RebarSpacingSpec>(L"%%13910@200", L"%%13910@200");
    CheckInFile<RebarAltSpacingSpec>(L"C8/10@150", L"C8/10@150");
    CheckInFile<RebarAltSpacingSpec>(L"%%1398/10@150", L"%%1398/10@150");
    CheckInFile<RebarCountSpec>(L"4%%13925", L"4%%13925");
    CheckInFile<GradeDiameter>(L"%%1398", L"%%1398");
}

} // namespace
} // namespace sys
