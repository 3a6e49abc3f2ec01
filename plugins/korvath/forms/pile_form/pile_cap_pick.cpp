/*
 * Fills a pile-cap record from texts picked in the drawing and sends it to the form.
 * PickPileCapData starts from a record with cleared geometry and takes the edge or the text path
 * for each pick. Both paths walk the texts in order, and a small state remembers whether the last
 * bar text was marked bottom or top, since that decides where an unmarked one goes. Which bar
 * fields are still empty matters too, so the order of the texts affects the result.
 */
#include "plugins/korvath/forms/pile_form/pile_cap_pick.h"

#include <algorithm>

#include "plugins/korvath/forms/foot_form/drawing_box_pick.h"
#include "plugins/korvath/forms/foot_form/tier_numbers.h"
#include "plugins/korvath/forms/pile_form/pile_form.h"
#include "plugins/korvath/foundation/pile_cap_params.h"
#include "plugins/korvath/specs/alt_bar_spec.h"

namespace korvath {

namespace {

constexpr std::size_t kTextCapacity = 256;
constexpr std::size_t kNameCapacity = 254;

bool StartsWith(const std::wstring& text, wchar_t upper) {
    // `upper` must be a capital Latin letter: adding the distance between a and A gives its small
    // form.
    return !text.empty() && (text.front() == upper || text.front() == upper + (L'a' - L'A'));
}

bool NamesBothDirections(const std::wstring& text) {
    return (text.find(L'X') != std::wstring::npos || text.find(L'x') != std::wstring::npos) &&
           (text.find(L'Y') != std::wstring::npos || text.find(L'y') != std::wstring::npos);
}

// Lets a text that names both directions but gives one spec use that spec for both.
const AltBarSpec& SecondOrFirst(const AltBarSpec& first, const AltBarSpec& second) {
    return second.IsEmpty() ? first : second;
}

// Fills the first empty one of the two.
void FillFirstEmpty(AltBarSpec& x, AltBarSpec& y, const AltBarSpec& spec) {
    // When both are already filled, the spec is dropped.
    if (x.IsEmpty())
        x = spec;
    else if (y.IsEmpty())
        y = spec;
}

// One layer's bars from a picked edge text: a text naming both directions gives both; right
// after a marked text of the layer a single spec is its Y, else it fills X, then Y.
void TakeEdgeLayerBars(AltBarSpec& x, AltBarSpec& y, const AltBarSpec& first, const AltBarSpec& dst,
                       bool both, bool afterMark) {
    if (both) {
        x = first;
        y = SecondOrFirst(first, dst);
    } else if (afterMark) {
        // This replaces a Y that is already there, because the text right after a mark belongs to
        // that mark's layer.
        y = first;
    } else if (x.IsEmpty()) {
        x = first;
    } else {
        y = SecondOrFirst(first, dst);
    }
}

} // namespace

void ParsePileCapNameText(std::wstring_view text, PileCapParams& record) {
    const NameTextParts parts = SplitNameText(text.substr(0, std::min(text.size(), kTextCapacity)));
    record.name = parts.name.substr(0, kNameCapacity);
    // A negative height means the text gave none, and the tier keeps the height it had. Zero is
    // stored.
    if (parts.height >= 0) record.tiers[0].height = parts.height;
    if (parts.stepHeight >= 0) record.tiers[1].height = parts.stepHeight;
}

void PileCapFromEdgePick(PileCapParams& record, const DrawingPick& pick) {
    const std::vector<TextRow> rows = PickedRowsAndBaseSize(record, pick);
    if (rows.empty()) return;
    const TextRow& row = rows.front();
    int state = 0; // 1 after a bottom-marked text, 2 after a top-marked one
    int b = -1;
    int t = -1;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const std::wstring& text = row[i].pick->text;
        AltBarSpec first;
        AltBarSpec dst;
        if (!AltBarSpec::ParsePair(text, &first, &dst)) continue;
        const int index = static_cast<int>(i);
        const bool xy = NamesBothDirections(text);
        const bool bottomMark = StartsWith(text, L'B');
        const bool topMark = StartsWith(text, L'T');
        // For the texts "B" with a spec, then two unmarked single specs: the first fills bottom X
        // and sets state 1, the second becomes bottom Y and resets the state, and the third falls
        // through to top X.
        if (bottomMark || (record.bottomBarsX.IsEmpty() && state == 0) || (!topMark && state == 1)) {
            TakeEdgeLayerBars(record.bottomBarsX, record.bottomBarsY, first, dst, xy, state == 1);
            if (xy)
                (bottomMark ? b : t) = index;
            else if (bottomMark)
                b = index;
            state = !xy && bottomMark ? 1 : 0;
            continue;
        }
        // Once top X is filled, an unmarked text is skipped unless it comes right after a
        // top-marked one.
        if (!topMark && !record.topBarsX.IsEmpty() && state != 2) continue;
        TakeEdgeLayerBars(record.topBarsX, record.topBarsY, first, dst, xy, state == 2);
        if (xy || topMark) t = index;
        state = !xy && topMark ? 2 : 0;
    }
    // With no position noted for a bar text there is nothing to find the name by, so the record's
    // name stays.
    if (b < 0 && t < 0) return;
    int reference = b;
    if (t > 0 && t < b) reference = t;
    if (b < 0) reference = t;
    // The name is the text before the reference, or the one after it when the reference comes
    // first. With b = 1 and t = 2 it is text 0; with b = 0 it is text 1, which a row of one text
    // lacks, hence the bounds check.
    const int nameIndex = reference > 0 ? reference - 1 : 1;
    if (nameIndex < static_cast<int>(row.size()))
        ParsePileCapNameText(row[static_cast<std::size_t>(nameIndex)].pick->text, record);
}

void PileCapFromTextPick(PileCapParams& record, const std::vector<CadTextPick>& texts, bool stepped) {
    if (texts.empty()) return;
    const std::vector<KeyedText> ordered = TextsAlongReading(texts);
    int state = 0; // 1 bottom, 2 top
    std::vector<int> numbers;
    bool firstIsBars = false;
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        const std::wstring& text = ordered[i].pick->text;
        if (text.empty()) continue;
        AltBarSpec first;
        AltBarSpec dst;
        if (!AltBarSpec::ParsePair(text, &first, &dst)) {
            // A text that is no bar spec leaves the state alone, so a number between a marked text
            // and its partner does not separate them.
            ordered[i].pick->LeadingNumbers(&numbers);
            continue;
        }
        if (i == 0) firstIsBars = true;
        if (StartsWith(text, L'B') || StartsWith(text, L'T')) {
            const bool bottom = StartsWith(text, L'B');
            AltBarSpec& x = bottom ? record.bottomBarsX : record.topBarsX;
            AltBarSpec& y = bottom ? record.bottomBarsY : record.topBarsY;
            if (dst.IsEmpty()) {
                FillFirstEmpty(x, y, first);
                // A marked text with one spec leaves its layer open: the next unmarked single spec
                // goes to the same layer, and after that the state is 0 again.
                state = bottom ? 1 : 2;
            } else {
                x = first;
                y = dst;
                state = 0;
            }
            continue;
        }
        if (!dst.IsEmpty()) {
            // The layer is chosen once, before anything is written. Testing topBarsX again for the
            // second line would find it just filled and send Y to the bottom.
            const bool top = record.topBarsX.IsEmpty();
            (top ? record.topBarsX : record.bottomBarsX) = first;
            (top ? record.topBarsY : record.bottomBarsY) = dst;
        } else if (state == 1) {
            FillFirstEmpty(record.bottomBarsX, record.bottomBarsY, first);
        } else {
            FillFirstEmpty(record.topBarsX, record.topBarsY, first);
        }
        state = 0;
    }
    TakeTierNumbers(numbers, stepped, record.tiers[0], record.tiers[1]);
    // Read after the tier numbers, so a height found in the name text wins over one they gave. A
    // first text that holds bars is not used as the name.
    ParsePileCapNameText(firstIsBars ? std::wstring_view() : std::wstring_view(ordered.front().pick->text), record);
}

void PickPileCapData() {
    const HWND form = ModulePileForm().Hwnd();
    if (form == nullptr || !IsWindow(form) || !ModulePileForm().IsVisible()) return;
    int kind = 0;
    // SendMessageW returns after the form has handled the message, so a pointer to a local
    // variable is good for the call.
    SendMessageW(form, PileForm::kVisibleKind, 0, reinterpret_cast<LPARAM>(&kind));
    // The cage and the beam cap have no drawing to take sizes from.
    if (kind > 2) return;
    PickDrawingBox(form, [&](const DrawingPick& pick, bool edges) {
        PileCapParams record = PileCapParams::ForKind(kind);
        record.ClearGeometry();
        if (edges)
            PileCapFromEdgePick(record, pick);
        else
            PileCapFromTextPick(record, pick.texts, kind == PileForm::kStepped);
        SendMessageW(form, PileForm::kSetCapParams, 0, reinterpret_cast<LPARAM>(&record));
    });
}

} // namespace korvath
