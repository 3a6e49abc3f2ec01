/*
 * Gathers the small rules that pile caps share: colour, property rows, grade text, unit vectors
 * and bar counts. Colour and default grade are looked up at each call and not kept here, so a
 * changed setting shows the next time they are asked for. The grade override travels as one byte,
 * with the lock in bit 0 and the grade in the seven bits above.
 */
#include "plugins/korvath/pilecaps/pile_cap_common.h"

#include <cmath>
#include <cwchar>

#include "plugins/korvath/common/entity_operations.h"
#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/common/host_access.h"
#include "plugins/korvath/common/points_box.h"
#include "plugins/korvath/foundation/lock_and_grade.h"
#include "plugins/korvath/settings/foundation_option_variables.h"
#include "plugins/korvath/settings/foundation_options.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/plugin/property_text_row.h"

namespace korvath {

std::uint32_t PileCapColour() {
    if (InFormworkEdition()) return kPileCapFormworkColour;
    return static_cast<std::uint32_t>(FoundationOptionsOfModule().pileCapColor.ToInt()) & 0xFFFFFF;
}

void ResetPileCapColour(sys::Entity& cap) {
    if ((cap.GetColor().Rgb() & 0xFFFFFF) < 10) cap.SetColor(sys::Color(PileCapColour()));
}

void AddPileCapHeadRows(sys::EntityPropertyList* list, const wchar_t* category, const std::wstring& name,
                        const wchar_t* kind) {
    sys::AddTextRow(list, category, L"类型", L"承台基础", L"无法修改", nullptr);
    sys::AddTextRow(list, category, L"编号", name, L"", L"");
    sys::AddTextRow(list, category, L"承台类型", kind, L"无法修改", nullptr);
}

std::wstring PileCapGradeText(std::uint8_t lockAndGrade, std::uint64_t floorId) {
    // A byte of 61 is grade 30 with the lock bit set and reads "C30"; 0 and 1 hold no grade and
    // fall through to the floor's default.
    if (lockAndGrade > 1) return L"C" + std::to_wstring(lockAndGrade >> 1);
    return L"默认[C" + std::to_wstring(FloorConcreteGrade(floorId, kFamilyFoundation)) + L"]";
}

std::wstring PileCapGradeChoices(std::uint64_t floorId) {
    return L"默认[C" + std::to_wstring(FloorConcreteGrade(floorId, kFamilyFoundation)) +
           L"]\nC15\nC20\nC25\nC30\nC35\nC40\nC45\nC50\nC55\nC60\n";
}

bool ApplyPileCapGradeText(std::wstring_view text, std::uint8_t* lockAndGrade) {
    return TakeGradeText(text, lockAndGrade);
}

sys::Point3d PileCapUnit(const sys::Point3d& v) {
    const double n = v.Length();
    // The zero vector is passed back as zero instead of being divided by its length.
    return n > 0.0 ? v * (1.0 / n) : sys::Point3d(0.0, 0.0, 0.0);
}

int PileCapBarCount(int d, int s) {
    if (s <= 0 || d < 0) return 0;
    int n = d / s + 1;
    // At spacing 200, a length of 1080 leaves 80 and gives 6 bars, while 1100 leaves 100, more
    // than 90, and gives 7.
    if (d % s > 0.45 * s) ++n;
    return n;
}

} // namespace korvath
