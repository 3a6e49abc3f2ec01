// The column pier in the property pane: its rows with their hints and choices, and the edits
// that come back, each number the decimal at the start of the text, cut and held to its
// limits, and answered with what was stored.
#include <algorithm>
#include <cmath>
#include <cwchar>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "plugins/nostrel/common/floor_grade.h"
#include "plugins/nostrel/common/host_access.h"
#include "plugins/nostrel/raft/zrd_zd.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/geometry/number_text.h"
#include "tolvek/sys/plugin/property_categories.h"
#include "tolvek/sys/plugin/show_host_prompt.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace nostrel {

namespace {

constexpr int kSizeMin = 100;
// Stays below 65535, so a held side fits its 16-bit field.
constexpr int kSizeMax = 60000;
constexpr const wchar_t* kChoose = L"下拉选择";
constexpr const wchar_t* kLengthHint = L"支持格式：\nlae、la、15d、数字";
constexpr double kDegrees = 57.295780181884766;
constexpr int kLeastCover = 10;
constexpr int kMostCover = 250;
// The grade is kept in a byte; 0 is the floor's.
constexpr int kMostGrade = 255;
constexpr int kTurn = 360;

// Values go out as strings, numbers included, and SetProperty reads the edits back as text.
void Row(sys::EntityPropertyList* list, const wchar_t* category, const wchar_t* name, const std::wstring& value,
         const wchar_t* hint, const wchar_t* choices) {
    const sys::Variant v = sys::Variant::FromString(value.c_str());
    list->Add(category, name, &v, hint, choices);
}

void Answer(sys::Variant* value, const std::wstring& text) {
    *value = sys::Variant::FromString(text.c_str());
}

// A cover of 0 means the project's setting, which is looked up on each call and shown in brackets;
// without a document the brackets show 0.
std::wstring CoverText(int cover) {
    wchar_t text[40] = {};
    if (cover != 0) {
        std::swprintf(text, 40, L"%d", cover);
    } else {
        std::uint8_t value = 0;
        sys::Application* app = Host();
        if (sys::Document* document = app != nullptr ? app->GetDocument() : nullptr) document->Query(9, &value, 0);
        std::swprintf(text, 40, L"按设置[%d]", value);
    }
    return text;
}

std::wstring RotationText(double radians) {
    // The angle is stored from a single-precision product, so 40 degrees come back as
    // 39.9999993: a ten-thousandth of a degree keeps whole degrees whole when truncated.
    wchar_t text[sys::kFormatNumberBufferSize] = {};
    // The nudge follows the sign, so negative angles are also pushed away from zero before the
    // cut.
    sys::FormatNumber(std::trunc(radians * kDegrees + (radians >= 0.0 ? 1e-4 : -1e-4)), 0, text);
    return text;
}

} // namespace

// ParseSize reads this form back, so a size within its limits survives the round trip.
std::wstring ZrdZD::FormatSize() const {
    return std::to_wstring(length) + L"x" + std::to_wstring(width) + L"x" + std::to_wstring(depth);
}

// The numbers are gathered in a local array first, so a text with too few leaves all three fields
// untouched.
bool ZrdZD::ParseSize(const wchar_t* text) {
    if (text == nullptr) return false;
    // Every run of digits is one number, whatever stands between them: "3000 2000 800" and
    // "3000x2000x800" are one size, the first three taken, each held to 100..60000.
    int sides[3] = {};
    int count = 0;
    for (const wchar_t* at = text; *at != 0 && count < 3;) {
        // Signs and decimal points only separate: 3000.5x2000 reads as 3000, 5 and 2000, and the 5
        // is then raised to 100.
        if (*at < L'0' || *at > L'9') {
            ++at;
            continue;
        }
        long long run = 0;
        // Once past 60000 the value stops growing, but the remaining digits are still consumed; a
        // very long run therefore neither overflows nor splits into two numbers. 9999999 stops at
        // 99999 and is held to 60000.
        for (; *at >= L'0' && *at <= L'9'; ++at)
            if (run <= kSizeMax) run = run * 10 + (*at - L'0');
        sides[count++] = static_cast<int>(std::clamp<long long>(run, kSizeMin, kSizeMax));
    }
    if (count < 3) return false;
    length = static_cast<std::uint16_t>(sides[0]);
    width = static_cast<std::uint16_t>(sides[1]);
    depth = static_cast<std::uint16_t>(sides[2]);
    return true;
}

// The default form starts with 默, the character by which SetProperty recognises a return to the
// floor's grade.
std::wstring ZrdZD::FormatConcreteGrade() const {
    wchar_t text[50] = {};
    if (concreteGrade != 0)
        std::swprintf(text, 50, L"C%d", concreteGrade);
    else
        std::swprintf(text, 50, L"默认[C%d]", FloorConcreteGrade(BlockId(), kFoundationFamily));
    return text;
}

// The row names are the keys SetProperty compares with, so a renamed row needs the same change
// there. The base class puts its rows first.
void ZrdZD::GetProperties(sys::EntityPropertyList* list) {
    if (list == nullptr) return;
    ZrdBase::GetProperties(list);
    Row(list, sys::kMemberCategory, L"类型", DisplayName(), L"无法修改", nullptr);
    Row(list, sys::kMemberCategory, L"编号", number, L"", L"");
    Row(list, sys::kMemberCategory, L"尺寸", FormatSize(),
        L"长*宽*深 \n支持格式：数字x数字x数字\n数字范围：300-60000", nullptr);
    Row(list, sys::kMemberCategory, L"底保护层", CoverText(bottomCover),
        L"支持格式：[0]按项目设置\n或数字范围：[10,250]", L"");
    wchar_t grades[100] = {};
    std::swprintf(grades, 100, L"默认[C%d]\nC15\nC20\nC25\nC30\nC35\nC40\nC45\nC50\nC55\nC60\n",
                  FloorConcreteGrade(BlockId(), kFoundationFamily));
    Row(list, sys::kMemberCategory, L"砼强度", FormatConcreteGrade(), kChoose, grades);
    if (IsFormworkEdition()) return;
    Row(list, sys::kMemberCategory, L"旋转角度", RotationText(Rotation()), L"支持格式：数字\n范围：[0,180]",
        L"");
    Row(list, sys::kBarsCategory, L"筏板底筋", CutsRaftBottomBars() ? L"断开" : L"连接", kChoose,
        L"断开\n连接\n");
    std::wstring bars;
    // The last argument matches the one SetProperty parses with, so the text shown can be typed
    // back.
    FormatRebarLayerList(&bars, rebarLayers, 1);
    Row(list, sys::kBarsCategory, L"配筋", bars,
        L"支持格式：\nXY:C18@200 XY向钢筋\nS:C18@200 水平筋\nF:C18@200 放射筋", nullptr);
    Row(list, sys::kBarsCategory, L"锚固", anchorage, kLengthHint, nullptr);
    Row(list, sys::kBarsCategory, L"弯钩", hook, kLengthHint, nullptr);
    Row(list, L"水平筋", L"弯钩 ", horizontalHook, kLengthHint, L"");
    Row(list, L"水平筋", L"位置", HorizontalBarsInside() ? L"在内" : L"在外", kChoose, L"在内\n在外\n");
    Row(list, L"水平筋", L"布筋间距", SpacesByProjection() ? L"按投影" : L"按斜坡", kChoose, L"按投影\n按斜坡\n");
    Row(list, L"放射筋", L"锚固 ", radialAnchorage, kLengthHint, L"&1lae\n30d\n");
    Row(list, L"放射筋", L"上弯钩", radialTopHook, kLengthHint, L"&1lae\n30d\n");
    Row(list, L"放射筋", L"下弯钩", radialBottomHook, kLengthHint, L"&1lae\n30d\n");
}

// The base class gets the edit first, even on a locked pier; the lock is tested here only for the
// rows it did not take. False means that nothing was stored.
bool ZrdZD::SetProperty(const wchar_t* name, sys::Variant* value) {
    if (ZrdBase::SetProperty(name, value)) return true;
    if (IsLocked() || name == nullptr || value == nullptr) return false;
    const wchar_t* given = value->GetString();
    const std::wstring v = given != nullptr ? given : L"";
    const std::wstring n = name;
    // The trailing space is part of the name: 弯钩 is the hook of the X and Y bars, and the same
    // word with a space that of the horizontal bars. 锚固 with a space is likewise the radial bars'
    // anchorage.
    std::wstring* lengthText = n == L"弯钩"    ? &hook
                               : n == L"锚固"  ? &anchorage
                               : n == L"弯钩 " ? &horizontalHook
                               : n == L"上弯钩" ? &radialTopHook
                               : n == L"下弯钩" ? &radialBottomHook
                               : n == L"锚固 " ? &radialAnchorage
                                               : nullptr;
    if (n == L"布筋间距") {
        // Only the exact text sets the bit and anything else clears it; the other flags in the
        // byte are kept.
        flags = static_cast<std::uint8_t>(v == L"按投影" ? flags | kSpacingByProjection
                                                        : flags & ~kSpacingByProjection);
    } else if (n == L"配筋") {
        // The parsed layers are formatted again, so the row shows what was understood rather than
        // what was typed.
        ParseRebarLayerList(v.c_str(), &rebarLayers, 1);
        std::wstring text;
        FormatRebarLayerList(&text, rebarLayers, 1);
        Answer(value, text);
    } else if (n == L"底保护层") {
        // The open lower limit lets small and negative numbers through to the next line, which
        // turns them into 0, the project's setting: 5 becomes 0, while 300 is held to 250, which
        // the byte can hold.
        int c = sys::ReadTypedWhole(v.c_str(), std::numeric_limits<int>::min(), kMostCover);
        if (c < kLeastCover) c = 0;
        bottomCover = static_cast<std::uint8_t>(c);
        Answer(value, CoverText(bottomCover));
    } else if (n == L"编号") {
        number = v;
        Answer(value, number);
    } else if (n == L"旋转角度") {
        // Whole degrees brought into the turn: 450 is 90, -90 is 270, 720 is 360.
        int a = sys::ReadTypedWhole(v.c_str());
        // Taking 1 off before the remainder and adding it after keeps a full turn at 360 instead
        // of 0: 720 gives 719 % 360 + 1 = 360.
        if (a > kTurn) a = (a - 1) % kTurn + 1;
        // A C++ remainder keeps the sign of a negative number, hence the added turn; the second
        // remainder brings -360 to 0.
        if (a < 0) a = (a % kTurn + kTurn) % kTurn;
        // SetRotation keeps a mirrored pier mirrored, and the answer is read back from the new
        // axes.
        SetRotation(static_cast<float>(a) * 0.017453292f);
        Answer(value, RotationText(Rotation()));
        InvalidateModel(true);
    } else if (n == L"筏板底筋") {
        // Here any text other than 断开 makes the bars continuous.
        flags = static_cast<std::uint8_t>(v == L"断开" ? flags & ~kRaftBarsContinuous : flags | kRaftBarsContinuous);
    } else if (n == L"位置") {
        flags = static_cast<std::uint8_t>(v == L"在内" ? flags | kHorizontalInside : flags & ~kHorizontalInside);
    } else if (lengthText != nullptr) {
        *lengthText = v.empty() ? L"0" : v;
        // Length texts are stored as typed, without being evaluated here; only the empty one, kept
        // as 0, differs from what the row already holds and needs an answer.
        if (v.empty()) Answer(value, *lengthText);
    } else if (n == L"尺寸") {
        // Fewer than three numbers leave the size as it was, and the row shows it again.
        ParseSize(v.c_str());
        Answer(value, FormatSize());
        InvalidateModel(true);
    } else if (n == L"砼强度") {
        // Stores 0, so the pier follows the floor's foundation grade again.
        if (!v.empty() && v[0] == L'默')
            concreteGrade = 0;
        else
        {
            // The number after its letter C: a grade the byte cannot hold is refused, never
            // wrapped (C300 would be C44).
            const int grade = v.empty() ? 0 : sys::ReadTypedWhole(v.c_str() + 1);
            if (grade < 0 || grade > kMostGrade) {
                sys::ShowHostPrompt((L"砼强度 " + v + L" 不在 C0～C255 之间，请重新输入").c_str());
                // Leaves before the grade is stored, so the old one stays.
                return false;
            }
            concreteGrade = static_cast<std::uint8_t>(grade);
        }
        Answer(value, FormatConcreteGrade());
    } else {
        return false;
    }
    return true;
}

} // namespace nostrel
