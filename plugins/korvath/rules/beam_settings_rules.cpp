// The rules of BeamSettings that evaluate no text: covers, inner-stirrup rounding, tie
// patterns, and the choices read from the hanger-bar and tie-bar lists.
#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <string_view>

#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/rules/condition_text.h"

namespace korvath {

namespace {

// The entries of a list text separated by "," or "，".
std::vector<std::wstring_view> ListEntries(std::wstring_view text)
{
    std::vector<std::wstring_view> entries;
    std::size_t start = 0;
    // The test is "<=" so that the text after the last separator counts as an entry, even an empty
    // one: "a," gives "a" and "", and an empty text gives one empty entry. The result is never
    // empty, and an empty entry meets no condition in ConditionDistance.
    while (start <= text.size()) {
        std::size_t end = text.find_first_of(L",，", start);
        if (end == std::wstring_view::npos) end = text.size();
        entries.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return entries;
}

// Up to three numbers of a cover text, each run of digits one number, capped at 200. A fixed
// list: every bar asks for its cover, and a vector was a heap block each time.
struct CoverNumberList {
    std::array<int, 3> values{};
    std::size_t size = 0;
};

CoverNumberList CoverNumbers(const std::wstring& text)
{
    CoverNumberList numbers;
    std::size_t i = 0;
    while (i < text.size() && numbers.size < numbers.values.size()) {
        if (text[i] < L'0' || text[i] > L'9') {
            ++i;
            continue;
        }
        int value = 0;
        // Capping at 1000 after each digit keeps a long run from overflowing, while the loop still
        // consumes the whole run, so it counts as one number.
        for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) value = std::min(value * 10 + (text[i] - L'0'), 1000);
        numbers.values[numbers.size++] = std::min(value, 200);
    }
    return numbers;
}

// Null when there is no current floor or the floor follows the project; the callers then read the
// members of BeamSettings itself.
const FloorBeamSettings* FloorOverride()
{
    const FloorBeamSettings* floor = BeamSettings::FindCurrentFloorBeamSettings();
    return floor != nullptr && !floor->useProject ? floor : nullptr;
}

} // namespace

void BeamSettings::CoverForBar(int a, int type, int row, int* out) const
{
    const FloorBeamSettings* floor = FloorOverride();
    const int endCover = floor != nullptr ? floor->beamEndCover : beamEndCover;
    const std::wstring& small = floor != nullptr ? floor->coverSmall : coverSmall;
    const std::wstring& large = floor != nullptr ? floor->coverLarge : coverLarge;
    // For whole numbers the test means a is at least 2 below endCover: with 300, 298 takes the
    // small text and 299 the large one.
    const CoverNumberList numbers = CoverNumbers(static_cast<double>(a) - endCover <= -1.5 ? small : large);
    const auto& n = numbers.values;
    // One number serves every type. Of three, the second is for type 3, the third for type 2 and
    // the first for the rest; none or two numbers fall back to 50.
    if (numbers.size == 1) *out = n[0];
    else if (numbers.size == 3) *out = type == 3 ? n[1] : type == 2 ? n[2] : n[0];
    else *out = 50;
    if (type != 3) {
        // The indent grows with the row and is dropped altogether when it would reach a: cover 30,
        // row 2 and rowIndent 25 give 80 if a is above 80, otherwise 30. The 64-bit product cannot
        // overflow on the way.
        const long long t = static_cast<long long>(row) * rowIndent + *out;
        if (t < a) *out = static_cast<int>(t);
    }
}

void BeamSettings::StirrupCovers(bool isLL, int* side, int* topBottom) const
{
    if (const FloorBeamSettings* floor = FloorOverride()) {
        *side = isLL ? floor->llStirrupCover : floor->stirrupCoverSides;
        *topBottom = floor->stirrupCoverTopBottom;
        return;
    }
    *side = isLL ? llStirrupCover : stirrupCoverSides;
    *topBottom = stirrupCoverTopBottom;
}

int BeamSettings::RoundInnerStirrup(int input) const
{
    // Widths are far from the int range; the sum is kept from overflowing all the same.
    const int value = input > INT_MAX - 255 ? INT_MAX - 255 : input + innerStirrupWidening;
    const std::vector<std::uint8_t>& list = innerStirrupRounding;
    // A list holding just 1 means the same as an empty one, nearest ten with 5 going up: 234 gives
    // 230 and 235 gives 240.
    if (list.empty() || (list.size() == 1 && list[0] == 1)) return value / 10 * 10 + (value % 10 > 4 ? 10 : 0);
    if (list.size() == 1) {
        const int a = list[0];
        // A zero modulus, which no stored list holds, rounds nothing.
        if (a == 0) return value;
        // A single entry is a modulus. With 50, 224 gives 200 and 225 gives 250; the integer half
        // makes an odd modulus go up slightly earlier, so with 25 a rest of 12 already does.
        return value % a > a / 2 - 1 ? a * (value / a + 1) : a * (value / a);
    }
    const int rest = value % 100;
    int best = list[0];
    for (std::uint8_t entry : list) {
        // Several entries are allowed endings below the hundred, and "<=" lets the later one win a
        // tie: with 0 and 50, 225 gives 250. The hundred itself is kept, so 290 also gives 250.
        if (std::abs(rest - entry) <= std::abs(rest - best)) best = entry;
    }
    return value / 100 * 100 + best;
}

void BeamSettings::TiePattern(int count, int limit, std::vector<std::uint8_t>* flags, int* n) const
{
    *n = label >> 4;
    flags->assign(static_cast<std::size_t>(std::max(count, 0)), 1);
    // With fewer than three positions, or a limit that reaches the count, every flag stays 1.
    if (count < 3 || limit >= count) return;
    // Clears every second position from both ends at once, which keeps the pattern symmetric: 6
    // gives 101101 and 5 gives 10101.
    for (int i = 1; i < count / 2; i += 2) {
        (*flags)[static_cast<std::size_t>(i)] = 0;
        (*flags)[static_cast<std::size_t>(count - 1 - i)] = 0;
    }
    if (count % 2 == 1) {
        const auto middle = static_cast<std::size_t>(count / 2);
        // The middle of an odd count is cleared if a neighbour is still set, so 7 goes from
        // 1011101 to 1010101 and 3 becomes 101.
        if ((*flags)[middle - 1] == 1 || (*flags)[middle + 1] == 1) (*flags)[middle] = 0;
    }
}

void BeamSettings::SelectBeamMouthHangerBars(const FloorBeamSettings& floor, int sectionHeight, int value,
                                             JunctionHangerSettings* out) const
{
    *out = floor.hangerBars;
    // Cleared so that bars stays empty unless an entry below is met.
    out->bars.clear();
    if (value != 0 && !floor.hangerBars.bars.empty()) {
        std::wstring text = floor.hangerBars.bars;
        // A text beginning with "1" stands for the project's list. If that list is empty the "1"
        // remains, which is no condition and selects nothing.
        if (text[0] == L'1' && !hangerBars.bars.empty()) text = hangerBars.bars;
        int best = kConditionNotMet;
        for (std::wstring_view entry : ListEntries(text)) {
            const std::size_t blank = entry.find(L' ');
            const std::wstring_view condition = entry.substr(0, blank);
            const int distance = ConditionDistance(value, condition);
            // best starts at kConditionNotMet, so an unmet entry is never taken, and the earlier
            // of two equals stays. For "<=100 1,<=150 2", 80 has distances 20 and 70 and gives
            // "1", while 120 meets just the second and gives "2".
            if (distance < best) {
                best = distance;
                out->bars = blank == std::wstring_view::npos ? std::wstring() : std::wstring(entry.substr(blank + 1));
            }
            if (best == 0) break;
        }
    }
    if (out->attr == 127) {
        out->spec = hangerBars.spec;
        out->attr = sectionHeight <= 800 ? 45 : 60;
    }
}

void BeamSettings::PickTieBarEntry(int value, RebarSpec* out) const
{
    constexpr std::size_t kEntryCapacity = 255;
    bool first = true;
    int best = kConditionNotMet;
    for (std::wstring_view entry : ListEntries(tieBar)) {
        entry = entry.substr(0, kEntryCapacity);
        const int distance = ConditionDistance(value, entry);
        // The first entry is taken even when its condition is not met, as the fallback if no later
        // one is.
        if (first || distance < best) {
            first = false;
            best = distance;
            // Tries the suffixes from the shortest up and keeps the first that parses as a spec;
            // if none does, *out stays as it was.
            for (std::size_t p = entry.size(); p-- > 0;) {
                RebarSpec spec;
                if (RebarSpec::ParseLetter(entry.substr(p), &spec) != 0) {
                    *out = spec;
                    break;
                }
            }
        }
        if (best == 0) break;
    }
}

} // namespace korvath
