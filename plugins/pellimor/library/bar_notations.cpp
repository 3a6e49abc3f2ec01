/*
 * Spreads the count notations of a section detail over its bar dots in successive passes.
 * RecognizeBarNotations carries two lists through them: the bars still pending, which a bar leaves
 * once its leader names a text, and the indexes of the texts used so far. Each outline is then
 * handled by itself, first the notations along its sides, then one overall notation. The passes
 * must keep their order, because the overall notation is chosen only among texts whose indexes are
 * not in the used list.
 */
#include "plugins/pellimor/library/bar_notations.h"

#include <algorithm>
#include <limits>

#include "plugins/pellimor/common/drawing_offset.h"
#include "plugins/pellimor/detail/bian_kuang_base.h"
#include "plugins/pellimor/detail/da_yang.h"
#include "plugins/pellimor/detail/dian_jin_base.h"
#include "plugins/pellimor/geometry/polygon_shapes.h"
#include "plugins/pellimor/library/bar_count_notation.h"
#include "plugins/pellimor/library/bar_notation_marks.h"
#include "plugins/pellimor/library/boxed_bar_groups.h"
#include "plugins/pellimor/library/edge_middle_bars.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace pellimor {
namespace {

// A corner bar lies within 300 mm of its outline vertex (squared).
constexpr double kBarNotationsCornerReachSquared = 90000;
// Only an overall notation longer than this can repeat other steps' notations.
constexpr std::size_t kShortNotation = 11;

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

void BarsInsideOutline(const BianKuang_Base& outline, const std::vector<DianJin_Base*>& bars,
                       std::vector<DianJin_Base*>& out, double scale) {
    const std::vector<sys::PolyVertex> ring = outline.GetPolyVertices();
    for (DianJin_Base* bar : bars)
        if (PointInOutline(ring.data(), static_cast<int>(ring.size()), bar->Position().Multiply(scale)) != 0)
            out.push_back(bar);
}

const sys::CadText* NearestTextToOutline(const BianKuang_Base& outline, const std::vector<const sys::CadText*>& texts,
                                         double scale) {
    const sys::Matrix44 offset = *CurrentDrawingOffset();
    const sys::CadText* nearest = nullptr;
    double least = std::numeric_limits<double>::infinity();
    for (const sys::CadText* text : texts) {
        if (text == nullptr) continue;
        // The drawing offset comes before the scale; the other way round, the offset's shift would
        // go in unscaled.
        const sys::Point2d p = offset.TransformPoint2d(text->Position()).Multiply(scale);
        for (const OutlineVertex& v : outline.Vertices()) {
            const double d = v.vertex.point.Subtract(p).LengthSquared();
            if (d < least) {
                least = d;
                nearest = text;
            }
        }
    }
    return nearest;
}

void ChooseOverallNotation(const BianKuang_Base& outline, const std::vector<const sys::CadText*>& texts,
                           const std::vector<int>& used, std::wstring& notation, double scale) {
    std::vector<const sys::CadText*> candidates;
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (texts[i] != nullptr && !Contains(used, static_cast<int>(i)) && IsBarCountText(texts[i]->Text()))
            candidates.push_back(texts[i]);
    // With no candidate the caller's string stays as it came in, which is how the default notation
    // survives.
    if (candidates.empty()) return;
    const sys::CadText* chosen =
        candidates.size() == 1 ? candidates.front() : NearestTextToOutline(outline, candidates, scale);
    notation = chosen->Text();
    if (notation.size() <= kShortNotation) return;
    // Notations that other steps applied may be repeated in a long overall one.
    std::vector<int> handled;
    // used can hold -1 for a bar without a leader text, and one index several times when bars
    // share a text. handled keeps the indexes already cut out, so one text removes its wording at
    // most once.
    for (int index : used) {
        if (index < 0 || static_cast<std::size_t>(index) >= texts.size() || Contains(handled, index)) continue;
        const std::wstring& piece = texts[static_cast<std::size_t>(index)]->Text();
        if (piece.empty() || !IsBarCountText(piece)) continue;
        const std::size_t at = notation.find(piece);
        if (at == std::wstring::npos) continue;
        const std::size_t after = at + piece.size();
        // A piece directly followed by "(" is kept. With the piece "8C20" and the notation
        // "4C25+8C20(4C16)", the match starts at 5 and after is 9, where "(" stands, so nothing is
        // erased.
        if (after >= notation.size() || notation[after] != L'(') {
            notation.erase(at, piece.size());
            handled.push_back(index);
        }
    }
}

void CornerAndOtherNotation(const BianKuang_Base& outline, const std::wstring& notation,
                            std::vector<DianJin_Base*>& bars, double scale) {
    // The "+" stays with the second part: "4C25+8C20" splits into "4C25" and "+8C20". Without a
    // "+" the whole text is the first part, and bars away from the vertices get nothing here.
    const std::size_t plus = notation.find(L'+');
    const std::wstring first = notation.substr(0, plus);
    const std::wstring second = plus == std::wstring::npos ? std::wstring() : notation.substr(plus);
    if (!first.empty()) {
        for (const OutlineVertex& v : outline.Vertices()) {
            auto nearest = bars.end();
            double least = std::numeric_limits<double>::infinity();
            for (auto it = bars.begin(); it != bars.end(); ++it) {
                const double d = (*it)->Position().Multiply(scale).Subtract(v.vertex.point).LengthSquared();
                if (d < least) {
                    least = d;
                    nearest = it;
                }
            }
            // Squares are compared: a bar 200 off in x and in y gives 80000 and is taken, one 250
            // off in both gives 125000 and is not. A taken bar leaves the caller's list, so no
            // other vertex claims it and the second part does not reach it.
            if (nearest != bars.end() && least < kBarNotationsCornerReachSquared) {
                ApplyBarCountNotation(first, *nearest, nullptr);
                bars.erase(nearest);
            }
        }
    }
    if (!second.empty())
        for (DianJin_Base* bar : bars) ApplyBarCountNotation(second, bar, nullptr);
}

void RecognizeBarNotations(DaYang& detail, const std::vector<const sys::CadEntity*>& geometry,
                           const std::vector<const sys::CadText*>& texts, double scale,
                           const std::vector<const sys::CadPolyline*>& groupBoxes, const std::vector<int>& groupTexts) {
    std::vector<int> used;
    std::vector<DianJin_Base*> pending;
    detail.GetBarDots(pending);

    // After an erase the next bar slides into slot i, so i advances only when the bar stays.
    for (std::size_t i = 0; i < pending.size();) {
        const int t = NotationByLeader(*pending[i], geometry, texts);
        used.push_back(t);
        if (t != -1)
            pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    for (std::size_t t = 0; t < texts.size(); ++t)
        if (texts[t] != nullptr && texts[t]->Text().find(L"角") != std::wstring::npos &&
            NotationByCornerBox(*texts[t], geometry, pending))
            used.push_back(static_cast<int>(t));
    for (std::size_t g = 0; g < groupBoxes.size() && g < groupTexts.size(); ++g) {
        const int t = groupTexts[g];
        if (groupBoxes[g] == nullptr || t < 0 || static_cast<std::size_t>(t) >= texts.size()) continue;
        if (NotationInsidePolygon(*groupBoxes[g], *texts[static_cast<std::size_t>(t)], pending) > 0) used.push_back(t);
    }
    for (const auto& outline : detail.outlines) {
        std::vector<DianJin_Base*> inside;
        BarsInsideOutline(*outline, pending, inside, scale);
        EdgeMiddleBarNotations(texts, used, *outline, inside, scale);
        // Each outline starts again from the default, so a text chosen for one is not carried to
        // the next. The choice is not recorded in used, so one overall text may serve several
        // outlines.
        std::wstring overall = kDefaultBarNotation;
        ChooseOverallNotation(*outline, texts, used, overall, scale);
        if (overall.find(L"角") == std::wstring::npos) {
            // Cutting out repeated pieces can leave an empty string; there is then nothing to
            // apply.
            if (!overall.empty())
                for (DianJin_Base* bar : inside) ApplyBarCountNotation(overall, bar, nullptr);
        } else {
            CornerAndOtherNotation(*outline, overall, inside, scale);
        }
    }
}

} // namespace pellimor
