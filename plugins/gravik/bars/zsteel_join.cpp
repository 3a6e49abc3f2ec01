// Joining two slab bar groups of the same bar and kind: side by side, the stretch they share
// becomes one group as long as both together and the parts of either that stand out across the
// bars stay groups of their own; end to end (their end extensions differ), the other's far end
// is taken in.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "plugins/gravik/bars/zsteel.h"
#include "plugins/gravik/common/host_access.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/plugin/show_host_prompt.h"

namespace gravik {

namespace {

// JoinRebar turns away a pair whose formatted specs or kinds differ, then takes one of two ways,
// chosen by whether the end offsets match. With equal offsets it measures both regions in this
// group's own frame, with barStart as origin and the bar and layout directions as axes, cuts them
// into rectangles, has AddJoinedGroup build a copy of this group for each one, and erases both
// sources. With different offsets it keeps this group, moves one of its ends onto the other's far
// end, lays it out again and erases the other. Nothing is changed until the checks of the chosen
// way have passed.
std::wstring SpecText(const sys::RebarAltSpacingSpec& spec) {
    wchar_t buffer[sys::RebarAltSpacingSpec::kFormatCapacity] = {};
    spec.Format(buffer, true);
    return buffer;
}

// Compares the lengths of the first and last edges; a difference of exactly 5 mm still counts as
// even.
bool ZsteelJoinUneven(const ZSteel& g) {
    return std::fabs((g.firstEnd - g.firstStart).Length() - (g.lastEnd - g.lastStart).Length()) > 5.0;
}

// One part of a side-by-side join, across a … b and along f … g from o.
struct JoinPart {
    double a, b, f, g;
    std::wstring startText, endText;
};

void AddJoinedGroup(const ZSteel& source, sys::Transaction& transaction, sys::BlockTable& floor, const sys::Point2d& o,
                    const sys::Point2d& l, const sys::Point2d& s, const JoinPart& part) {
    std::unique_ptr<ZSteel> copy(static_cast<ZSteel*>(source.Clone(nullptr)));
    if (copy == nullptr) return;
    // The cloned handles and runs describe the source's bars, so the copy must not keep them.
    copy->rebarIds.clear();
    copy->runs.clear();
    copy->firstStart = o + l * part.f + s * part.a;
    copy->firstEnd = o + l * part.g + s * part.a;
    copy->lastStart = o + l * part.f + s * part.b;
    copy->lastEnd = o + l * part.g + s * part.b;
    // The order matters here: Relayout may replace long end texts with "0" while it fills in a
    // missing thickness, so the part's texts are set after it. AutoSplit comes last because it
    // reads the skew, width and count from the layout and the allowances from the end texts.
    copy->Relayout(1);
    copy->leftEnd = part.startText;
    copy->rightEnd = part.endText;
    copy->AutoSplit(0, false);
    if (transaction.AddObject(copy.get()) != 0) floor.AppendEntity(copy.get());
}

} // namespace

void ZSteel::JoinRebar(sys::Transaction* transaction, const sys::Point3d&, sys::ZrRebarOwner* otherOwner,
                       const sys::Point3d&) {
    sys::Database* db = OpenDatabase();
    if (transaction == nullptr || db == nullptr) return;
    auto* floor = dynamic_cast<sys::BlockTable*>(transaction->GetObject(db->CurrentFloorId(), true));
    auto* other = dynamic_cast<ZSteel*>(otherOwner);
    if (floor == nullptr || other == nullptr || other == this) return;
    if (SpecText(spec) != SpecText(other->spec) || kind != other->kind) {
        sys::ShowHostPrompt(L"规格类型不一样无法连接");
        return;
    }
    if (std::equal(std::begin(endOffsets), std::end(endOffsets), std::begin(other->endOffsets))) {
        const sys::Point2d s = layoutDirection, s2 = other->layoutDirection;
        // Both layout directions are unit vectors, so the product is the sine of the angle between
        // them; from 0.1 on, about 6 degrees, the pair is left alone without a prompt.
        if (std::fabs(s.Perpendicular().Dot(s2)) >= 0.1) return;
        const sys::Point2d o = barStart, l = direction;
        sys::Point2d otherFirst = sys::Point2d::MidPoint(other->firstStart, other->firstEnd);
        sys::Point2d otherLast = sys::Point2d::MidPoint(other->lastStart, other->lastEnd);
        // When the other group is laid out the opposite way, its edges are swapped so that v is
        // its lower offset and c its upper one in this group's frame.
        if (s.Dot(s2) < 0) std::swap(otherFirst, otherLast);
        std::wstring otherStart = other->leftEnd, otherEnd = other->rightEnd;
        const bool against = other->direction.Dot(l) < 0;
        // Bars that point the other way have their start at this group's right side; the texts are
        // swapped here and the matching offsets f and i below, and the two swaps belong together.
        if (against) std::swap(otherStart, otherEnd);
        const double u = s.Dot(sys::Point2d::MidPoint(firstStart, firstEnd) - o);
        const double v = s.Dot(otherFirst - o);
        const double bb = s.Dot(sys::Point2d::MidPoint(lastStart, lastEnd) - o);
        const double c = s.Dot(otherLast - o);
        // The shared stretch runs from w to t. With this group at -1000 to 2000 and the other at 0
        // to 3000 it is 0 to 2000; 100 mm or less is no overlap.
        const double w = std::max(u, v), t = std::min(bb, c);
        if (!(t - w > 100)) return;
        const double h = l.Dot(barEnd - o);
        double f = l.Dot(other->barStart - o), i = l.Dot(other->barEnd - o);
        if (against) std::swap(f, i);
        const double g = std::min(0.0, f), d = std::max(h, i);
        std::vector<JoinPart> parts;
        // In that example this group keeps -1000 to 0 and the other's 2000 to 3000 becomes a third
        // part. Leftover strips of 100 mm or less are dropped.
        if (u - v > 100) parts.push_back({v, u, f, i, otherStart, otherEnd});
        if (v - u > 100) parts.push_back({u, v, 0, h, leftEnd, rightEnd});
        if (f < 0)
            parts.push_back({w, t, g, d, otherStart, rightEnd});
        else
            parts.push_back({w, t, g, d, leftEnd, otherEnd});
        if (bb - c > 100) parts.push_back({c, bb, 0, h, leftEnd, rightEnd});
        if (c - bb > 100) parts.push_back({bb, c, f, i, otherStart, otherEnd});
        for (const JoinPart& part : parts) AddJoinedGroup(*this, *transaction, *floor, o, l, s, part);
        SetErased();
        other->SetErased();
        return;
    }
    const bool sameWidth = std::abs(layoutWidth - other->layoutWidth) < 50;
    // The groups must meet within 50 mm at the first edge and be nearly equally wide. Offsets 0
    // and 1 belong to the start and end of the first bar, 2 and 3 to those of the second, so each
    // end brings its own two along.
    if (sameWidth && (firstEnd - other->firstStart).Length() < 50) {
        firstEnd = other->firstEnd;
        lastEnd = other->lastEnd;
        endOffsets[1] = other->endOffsets[1];
        endOffsets[3] = other->endOffsets[3];
        rightEnd = other->rightEnd;
    } else if (sameWidth && (firstStart - other->firstEnd).Length() < 50) {
        firstStart = other->firstStart;
        lastStart = other->lastStart;
        endOffsets[0] = other->endOffsets[0];
        endOffsets[2] = other->endOffsets[2];
        leftEnd = other->leftEnd;
    } else {
        sys::ShowHostPrompt(L"端部有延伸,不是相邻且布筋范围一样无法连接");
        return;
    }
    Relayout(1);
    // One list of piece lengths does not fit edges of unequal length, so an uneven result is left
    // uncut.
    if (ZsteelJoinUneven(*this)) {
        segments1.clear();
        segments2.clear();
    } else {
        AutoSplit(0, false);
    }
    other->SetErased();
}

} // namespace gravik
