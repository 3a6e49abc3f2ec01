// The host's rebar edits that change one slab bar group or cut it in two: extend, break, the joint
// layout for typed stock lengths and the end texts.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "plugins/gravik/bars/bar_group_breaks.h"
#include "plugins/gravik/bars/bar_group_edits.h"
#include "plugins/gravik/bars/bar_numbers.h"
#include "plugins/gravik/bars/zsteel.h"
#include "plugins/gravik/common/host_access.h"
#include "plugins/gravik/common/slab_texts.h"
#include "plugins/gravik/slab/slab_geometry.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/pick/depth_vertex.h"
#include "tolvek/sys/plugin/show_host_prompt.h"

namespace gravik {

namespace {

// Edits one slab bar group: its bar line, its first and last bars, the offsets of its two lines
// and the piece lists that divide them. Edits aimed at an end or a line have the view draw the
// group through the tagged callbacks below and act on the tags hit inside the pick box, while a
// cut starts from a given point. A cut sets the new edges first, then the end offsets, then the
// pieces, and last the layout frame, as each step reads the one before.
void DrawEnds(sys::WorldDraw* draw, sys::Entity* entity) {
    if (auto* group = dynamic_cast<ZSteel*>(entity)) ZSteel::DrawTaggedEnds(*group, draw);
}

void DrawLines(sys::WorldDraw* draw, sys::Entity* entity) {
    if (auto* group = dynamic_cast<ZSteel*>(entity)) ZSteel::DrawTaggedGroups(*group, draw);
}

// The tags the view finds around the pick: 1 / 2 per bar line, or 0x80 / 0x40 plus the end.
std::vector<int> PickTags(ZSteel& group, const sys::Bound3d& box, bool ends) {
    std::vector<int> tags;
    sys::Editor* editor = OpenEditor();
    if (editor == nullptr) return tags;
    std::vector<sys::DepthHit> hits;
    editor->PickInView(ends ? &DrawEnds : &DrawLines, &group, box, hits);
    // Just the low byte of a hit holds the tag, so the other bits are dropped before callers test
    // it.
    for (const sys::DepthHit& hit : hits) tags.push_back(static_cast<int>(hit.object & 0xFF));
    return tags;
}

double FirstDiameter(const ZSteel& group) { return group.spec.Spec().Diameter(); }

// First and last bar count as equal up to a difference of 5, so small rounding does not make a
// group uneven.
bool Uneven(const ZSteel& g) {
    return std::fabs((g.firstEnd - g.firstStart).Length() - (g.lastEnd - g.lastStart).Length()) > 5.0;
}

// Called once geometry, pieces or end texts have changed, so that ids and runs belonging to the
// former bars are not kept.
void ForgetBars(ZSteel& g) {
    g.rebarIds.clear();
    g.runs.clear();
}

// The frame must be computed first, because the direction is taken from its two end points.
void UpdateSpread(ZSteel& g) {
    g.ComputeLayoutFrame();
    g.layoutDirection = (g.layoutTo - g.layoutFrom).Normalized();
}

// Null for a null transaction too, so a caller that returns on null may use the transaction
// afterwards.
sys::BlockTable* WritableFloor(sys::Transaction* transaction) {
    sys::Database* db = OpenDatabase();
    if (transaction == nullptr || db == nullptr) return nullptr;
    return dynamic_cast<sys::BlockTable*>(transaction->GetObject(db->CurrentFloorId(), true));
}

} // namespace

void ZSteel::ExtendRebar(sys::Transaction*, const sys::Bound3d& box, const wchar_t* text) {
    const std::int32_t length = EvalEditLength(text, FirstDiameter(*this));
    const std::vector<int> tags = PickTags(*this, box, true);
    if (tags.empty()) return;
    const int line = (tags.front() & 0xC0) == 0x80 ? 1 : 2;
    const int end = tags.front() & 3;
    if (end != 1 && end != 2) return;
    if (splitInTwo) {
        std::int32_t& offset = endOffsets[2 * (line - 1) + (end - 1)];
        offset += end == 1 ? -length : length;
    } else if (end == 1) {
        // Without two separate lines the outline itself moves: the bar line and both outer bars
        // shift by the same vector, which keeps them in step.
        const sys::Point2d back = direction * length;
        barStart = barStart - back;
        firstStart = firstStart - back;
        lastStart = lastStart - back;
        if (kind == kSupportTopBars && !supportMarks.empty()) supportMarks.front().front += length;
    } else {
        const sys::Point2d ahead = direction * length;
        barEnd = barEnd + ahead;
        firstEnd = firstEnd + ahead;
        lastEnd = lastEnd + ahead;
        if (kind == kSupportTopBars && !supportMarks.empty()) supportMarks.front().back += length;
    }
    // The piece at the moved end takes up the same length, so the piece list still adds up to the
    // new line.
    std::vector<BarPiece>& pieces = line == 2 ? segments2 : segments1;
    AdjustEndPiece(pieces, length, end == 1);
    ForgetBars(*this);
}

void ZSteel::BreakRebar(sys::Transaction* transaction, const sys::Point3d& point, const wchar_t* text) {
    const sys::Point2d p(point.x, point.y);
    // Checked before anything is changed, so a point more than 150 away from the bar line leaves
    // the group as it was.
    if (DistanceToSegmentLine(p, barStart, barEnd, 1) > 150) {
        sys::ShowHostPrompt(L"!指定打断的点,只能在下一条钢筋线打断");
        return;
    }
    sys::BlockTable* floor = WritableFloor(transaction);
    if (floor == nullptr) return;
    const std::int32_t pos = RoundToStep((p - barStart).Length() - endOffsets[0], 10);
    BreakOverlap overlap = ReadBreakOverlap(text, FirstDiameter(*this));
    int jointType = -1;
    const std::int32_t stock = StockBarLength(spec.Spec());
    // Copies from before the cut: the loop and the offsets further down still read them after the
    // members have been cleared.
    const std::vector<BarPiece> line1 = segments1, line2 = segments2;

    // A joint of line 1 less than 800 after or 400 before the point takes the cut.
    bool taken = false, flag = false;
    std::size_t n = 0;
    sys::Point2d cut = barStart + direction * (pos + endOffsets[0]);
    double jointAt = 0;
    for (std::size_t k = 0; k < line1.size(); ++k) {
        // End of piece k, with each lap counted once: pieces of 9000 and 6000 with a lap of 400
        // end at 9000 and 14600. The joint at 9000 then takes a pos of 8300, but not one of 9400.
        jointAt = k == 0 ? line1[0].length : jointAt - line1[k - 1].lapLength + line1[k].length;
        if (!(jointAt - 800 < pos && pos < jointAt + 400)) continue;
        taken = true;
        jointType = line1[k].joint;
        // An existing joint keeps its own lap and type; the typed overlap applies just to a cut
        // away from the joints.
        overlap.lap = line1[k].lapLength;
        flag = line1[k].marked;
        cut = barStart + direction * (jointAt + endOffsets[0]);
        // Number of pieces that stay before the cut.
        n = k + 1;
        if (line1.size() == 2 && (!flag || !splitInTwo)) segments1.clear();
        break;
    }
    if (!taken) segments1.clear();
    if (splitInTwo && (!taken || segments2.size() > 2)) segments2.clear();

    // Cloned after the lists are cleared and before the edges move, so the copy shares the cleared
    // lists and still has the old far end for the second half.
    std::unique_ptr<ZSteel> copy(static_cast<ZSteel*>(Clone(nullptr)));
    if (copy == nullptr) return;
    rebarIds.clear();
    copy->rebarIds.clear();
    if (taken && segments1.size() > 2) {
        // A half left with a single piece gets an empty list. With five pieces and n = 2, this
        // group keeps two and the copy three.
        if (n == 1) {
            segments1.clear();
            copy->segments1.erase(copy->segments1.begin());
        } else if (n == segments1.size() - 1) {
            segments1.pop_back();
            copy->segments1.clear();
        } else {
            segments1.resize(n);
            copy->segments1.erase(copy->segments1.begin(), copy->segments1.begin() + static_cast<std::ptrdiff_t>(n));
        }
    }

    // The cut is carried over to the first and the last bar separately, since their ends need not
    // line up with the bar line.
    sys::Point2d a = cut, b = cut;
    ProjectOntoSegment(a, firstStart, firstEnd, 1);
    ProjectOntoSegment(b, lastStart, lastEnd, 1);
    firstEnd = a;
    lastEnd = b;
    copy->firstStart = a;
    copy->lastStart = b;
    barEnd = cut;
    copy->barStart = cut;

    const CutExtensions at = LapExtensionsAtCut(overlap);
    endOffsets[1] = at.firstEnd;
    copy->endOffsets[0] = at.firstEnd;
    // Types 1 and 2 mark both sides of the cut with paired end texts and let both halves start
    // from the same offset. Otherwise the texts are reset, and a lap other than zero gives the
    // second half its own start.
    if (jointType == 1 || jointType == 2) {
        rightEnd = L"丝";
        copy->leftEnd = jointType == 2 ? L"反" : L"套";
    } else {
        rightEnd = L"0";
        copy->leftEnd = L"0";
        if (overlap.lap != 0) copy->endOffsets[0] = at.secondStart;
    }

    const std::int32_t c = overlap.lap;
    if (taken && flag && segments2.size() == 2 && splitInTwo && !line1.empty()) {
        endOffsets[3] = line2[0].length - line1[0].length;
        copy->endOffsets[2] = endOffsets[3] - line2[0].lapLength;
        for (ZSteel* g : {this, copy.get()}) {
            g->segments1.clear();
            g->segments2.clear();
        }
    } else {
        if (splitInTwo) {
            const std::int32_t r = SecondLineStagger(c);
            endOffsets[3] = -r;
            copy->endOffsets[2] = -c - r;
        }
        const std::vector<int> stockList{stock};
        const bool clear = !Uneven(*this);
        if (taken) {
            if (!segments1.empty()) {
                if (endOffsets[0] == endOffsets[2]) {
                    SplitGroupBar(stockList, 2, true);
                } else {
                    segments2 = segments1;
                    FitLastPiece(segments2, (cut - barStart).Length() - endOffsets[2] + endOffsets[3], stock, clear);
                }
            }
            if (!copy->segments1.empty()) {
                copy->segments2 = copy->segments1;
                FitLastPiece(copy->segments2,
                             (copy->barEnd - cut).Length() - copy->endOffsets[2] + copy->endOffsets[3], stock, clear);
            }
        } else if (splitInTwo) {
            // No joint was taken, so both halves are divided afresh from the stock length.
            for (ZSteel* g : {this, copy.get()}) {
                g->SplitGroupBar(stockList, 1, false);
                g->SplitGroupBar(stockList, 2, g->endOffsets[0] == g->endOffsets[2]);
            }
        } else {
            AutoSplit(0, false);
            copy->AutoSplit(0, false);
        }
    }
    // Needs the new edges, and must come before the sideways shift, which reads the copy's layout
    // direction.
    UpdateSpread(*this);
    UpdateSpread(*copy);

    // The second half's bar line drawn beside the first half's, not over it.
    const sys::Point2d aside = copy->layoutDirection * (IsNearHorizontal(copy->direction) ? -100.0 : 100.0);
    copy->barStart = copy->barStart + aside;
    copy->barEnd = copy->barEnd + aside;
    // The shift of 100 as a share of the width, 0.05 for a width of 2000; a zero width is skipped
    // to avoid dividing by it.
    if (copy->layoutWidth != 0) copy->barRatio -= 100.0f / static_cast<float>(copy->layoutWidth);
    ForgetBars(*this);
    ForgetBars(*copy);
    if (transaction->AddObject(copy.get()) != 0) floor->AppendEntity(copy.get());
}

void ZSteel::CombineRebar(sys::Transaction*, bool reverse, const sys::Bound3d& box, const wchar_t* length) {
    const std::wstring text = length != nullptr ? length : L"";
    const bool dash = text.find(L'-') != std::wstring::npos;
    std::vector<std::int32_t> lengths;
    // Lengths joined by plus signs form one stock list, used for each line hit in the box.
    if (text.size() > 1 && !dash) lengths = SplitIntegersInRange(text, L'+', 999, 99999);
    if (!lengths.empty()) {
        const std::vector<int> stock(lengths.begin(), lengths.end());
        for (const int tag : PickTags(*this, box, false))
            if (tag == 1 || tag == 2) SplitGroupBar(stock, tag, reverse);
        return;
    }
    // A dash among the first three characters does not separate two lengths, so such text is
    // divided automatically, as is text without usable lengths.
    if (!dash || text.find(L'-') < 3) {
        AutoSplit(0, reverse);
        return;
    }
    const std::vector<std::int32_t> parts = SplitIntegersInRange(text, L'-', 999, 99999);
    if (!parts.empty() && parts[0] > 500) SplitGroupBar({parts[0]}, 1, reverse);
    if (parts.size() > 1 && parts[1] > 500) SplitGroupBar({parts[1]}, 2, reverse);
}

void ZSteel::SetRebarEnd(sys::Transaction*, const sys::Bound3d& box, const wchar_t* text) {
    const std::wstring label = EndTextLabel(text != nullptr ? text : L"");
    const std::vector<int> tags = PickTags(*this, box, true);
    if (tags.empty()) return;
    // The line bits are ignored, because both lines share one pair of end texts.
    const int end = tags.front() & 3;
    if (end != 1 && end != 2) return;
    std::wstring& endText = end == 1 ? leftEnd : rightEnd;
    if (!label.empty()) {
        // A label replaces the text. Without one, a leading dash is switched on or off, and a
        // single character such as 0 stays as it is.
        endText = label;
    } else if (endText.size() > 1) {
        if (endText.front() == L'-')
            endText.erase(0, 1);
        else
            endText.insert(0, 1, L'-');
    }
    ForgetBars(*this);
}

} // namespace gravik
