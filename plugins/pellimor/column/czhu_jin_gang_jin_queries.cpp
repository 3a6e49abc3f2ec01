// What a column's longitudinal bar group answers about itself: the bars it joins above and
// below, its levels, the bar size the rebar list shows, its joint and its cut length, and its
// rows and shape in the host's rebar list.
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <optional>
#include <string>
#include <vector>

#include "plugins/pellimor/column/column_roofs.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/host_database_queries.h"
#include "plugins/pellimor/rules/column_formulas.h"
#include "plugins/pellimor/schematics/connection_schematic_set.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/plugin/truncated_int32.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace pellimor {
namespace {

// Compared with a squared distance, so it allows about 2.24 units.
constexpr double kSameDotDistance = 5.0;
// Stands in when the owner or its floor can't be found.
constexpr std::int32_t kDefaultStoreyHeight = 3000;
// DescribeShape lists a longer bar with length 0.
constexpr std::int32_t kLongestListedLength = 180000;

double CzhuJinGangJinQueriesSquared(const sys::Point2d& a, const sys::Point2d& b) {
    const double dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// The bar of the first of the column's section dots near the point, else the given one.
sys::GradeDiameter DotSpecAt(const CZhuGouJian& column, const sys::Point2d& p, sys::GradeDiameter otherwise) {
    // The first dot within the limit wins, not the nearest, so the order of the dots matters if
    // two lie close together.
    for (const DianJin_Base& dot : column.sectionBarDots)
        if (CzhuJinGangJinQueriesSquared(dot.Position(), p) < kSameDotDistance) return dot.Spec();
    return otherwise;
}

// Expects a code from JointType, which has the 100 for a size-chosen joint already taken off; a
// raw 102 would not match. The -1 that UpperJointType gives for no upper bar is not threaded.
bool IsThreaded(int jointType) {
    return jointType == kJointSleeve || jointType == kJointReverseSleeve;
}

bool HasLowerBend(std::int32_t dowelBend) {
    // The field is 32 bits wide, so 0xFFFF is 65535 here and not -1; any negative value counts as
    // a bend.
    return dowelBend != 0 && dowelBend != 0xFFFF;
}

// Two separate fields of the vertex flags: the style in bits 3 to 6 and the symbol in bits 12 to
// 15, each holding 0 to 15.
constexpr std::uint16_t kStyleMask = 0x0078;
constexpr std::uint16_t kSymbolMask = 0xF000;
constexpr int kThreadStyle = 6;
constexpr int kMechanicalStyle = 9;

void SetStyle(sys::RebarShapeVertex& v, int style) {
    // Clears the old style before setting the new one and keeps all other bits: style 6 becomes
    // 0x30, style 9 becomes 0x48.
    v.flags = static_cast<std::uint16_t>((v.flags & ~kStyleMask) | ((style << 3) & kStyleMask));
}

void SetSymbol(sys::RebarShapeVertex& v, int symbol) {
    v.flags = static_cast<std::uint16_t>((v.flags & ~kSymbolMask) | ((symbol << 12) & kSymbolMask));
}

// As many units as the record holds; the rest are 0.
void SetText(sys::RebarShapeVertex& v, const std::u16string& text) {
    constexpr std::size_t kUnits = sizeof v.text / sizeof v.text[0];
    // Every unit is written, so nothing of an earlier text stays behind. A text that fills the
    // field leaves no zero at the end.
    for (std::size_t i = 0; i < kUnits; ++i)
        v.text[i] = i < text.size() ? text[i] : u'\0';
}

std::u16string Decimal(long long value) {
    const std::string digits = std::to_string(value);
    // The digits and the minus sign are plain ASCII, so each char widens directly to a UTF-16
    // unit.
    return std::u16string(digits.begin(), digits.end());
}

void SetEndText(sys::RebarShapeVertex& v, const char16_t* text, int style) {
    SetText(v, text);
    SetStyle(v, style);
}

std::int64_t Magnitude(std::int32_t value) {
    // Widened first, because the magnitude of the lowest 32-bit value doesn't fit in 32 bits.
    return std::llabs(static_cast<long long>(value));
}

} // namespace

const CZhuJin_GangJin* ReadColumnBar(sys::Transaction* transaction, std::uint64_t id) {
    const sys::HandledObject* object = ReadObject(transaction, id);
    // The class is tested before the cast because an id can lead to an object of another class;
    // callers treat that like a missing bar.
    if (object == nullptr || !object->IsKindOf(&CZhuJin_GangJin::ClassDesc)) return nullptr;
    return static_cast<const CZhuJin_GangJin*>(object);
}

// Only the three exact words are special. Every other value is a bend length, negative ones
// included, so 150 and -150 both give kMarkBend.
int TopMarkKindOf(std::int32_t topHook) {
    switch (topHook) {
    case kTopContinues:
        return kMarkContinues;
    case kTopMechanical:
        return kMarkMechanical;
    case kTopStraight:
        return kMarkStraight;
    default:
        return kMarkBend;
    }
}

// ---- linked bars ----

const CZhuGouJian* CZhuJin_GangJin::Owner() const {
    // Looked up anew on each call and never cached, so callers that need it more than once keep
    // the pointer in a local.
    const sys::HandledObject* owner = ReadObject(nullptr, ownerId_);
    if (owner == nullptr || !owner->IsKindOf(&CZhuGouJian::ClassDesc)) return nullptr;
    return static_cast<const CZhuGouJian*>(owner);
}

const CZhuJin_GangJin* CZhuJin_GangJin::UpperBar(int n) const {
    // The link counts only while this bar runs on: with a bend, a mechanical end or a straight end
    // a stored upper id is ignored. n must be a valid run index; it isn't checked here.
    if (TopMarkKindOf(barSet.topHook) != kMarkContinues) return nullptr;
    const CZhuJin_GangJin* bar = ReadColumnBar(nullptr, runs[static_cast<std::size_t>(n)].upperBarId);
    return bar != nullptr && bar->Owner() != nullptr ? bar : nullptr;
}

const CZhuJin_GangJin* CZhuJin_GangJin::LowerBar(int n) const {
    const CZhuJin_GangJin* bar = ReadColumnBar(nullptr, runs[static_cast<std::size_t>(n)].lowerBarId);
    // The mirror of UpperBar: the lower bar's own top word decides whether it reaches this one.
    if (bar == nullptr || TopMarkKindOf(bar->barSet.topHook) != kMarkContinues) return nullptr;
    return bar->Owner() != nullptr ? bar : nullptr;
}

const CZhuJin_GangJin* CZhuJin_GangJin::ContinuousUpperBar(int n, int* run) const {
    const CZhuJin_GangJin* upper = UpperBar(n);
    const CZhuGouJian* owner = Owner();
    // Finding out the upper joint can climb further. A size-chosen joint asks
    // EffectiveGradeDiameter, which asks for the bar above in turn, until a bar has a stored code
    // below 101 or no upper bar. The upper links therefore must not form a loop.
    if (upper == nullptr || upper->JointType() != kJointNone || owner == nullptr) return nullptr;
    sys::Point2d p = RunWorldPosition(n);
    // The tilt moves the point to where this bar arrives at the column's top, which is where the
    // upper column's runs are searched.
    owner->ApplyTiltToPoint(p);
    const int found = upper->FindRunAt(p);
    // If no run lies at that point, run 0 of the upper group is used, so a caller can't tell a
    // match at 0 from no match.
    if (run != nullptr) *run = found < 0 ? 0 : found;
    return upper;
}

const CZhuJin_GangJin* CZhuJin_GangJin::BarAboveJoint(int n) const {
    int i = 0;
    // Steps over one bar that has no joint at its foot, to reach the bar past the next real joint.
    // When nothing follows the jointless bar, that bar itself is the answer.
    if (const CZhuJin_GangJin* through = ContinuousUpperBar(n, &i)) {
        const CZhuJin_GangJin* beyond = through->UpperBar(i);
        return beyond != nullptr ? beyond : through;
    }
    return UpperBar(n);
}

int CZhuJin_GangJin::UpperJointType(int n) const {
    const CZhuJin_GangJin* upper = UpperBar(n);
    // -1 is kept apart from 0: 0 means the bar passes into the upper one without a joint, -1 that
    // there is no upper bar to pass into.
    return upper != nullptr ? upper->JointType() : -1;
}

// ---- elevations and positions ----

std::int32_t CZhuJin_GangJin::OwnerStoreyHeight() const {
    const CZhuGouJian* owner = Owner();
    int height = 0;
    if (owner == nullptr || !GetFloorInfo(owner->BlockId(), nullptr, &height, nullptr)) return kDefaultStoreyHeight;
    return height;
}

std::int32_t CZhuJin_GangJin::OwnerTopOffset() const {
    const CZhuGouJian* owner = Owner();
    return owner != nullptr ? owner->section.TopOffset(false) : 0;
}

std::int32_t CZhuJin_GangJin::RunTopLevel(int n) const {
    const double top = runs[static_cast<std::size_t>(n)].top;
    // Brings both kinds to a level above the floor bottom. In a storey of 3000 a body run with top
    // -30 gives 2970, while a dowel with top 1200 stays at 1200.
    return sys::TruncatedInt32(barSet.isDowel ? top : top + OwnerStoreyHeight());
}

void CZhuJin_GangJin::RunElevations(int n, std::int32_t* runTop, std::int32_t* runBottom,
                                    std::int32_t* memberBottom, std::int32_t* memberTop) const {
    const CZhuGouJian* owner = Owner();
    // The outputs are left untouched, so a caller has to set them beforehand. Each pointer may be
    // null when its value isn't wanted.
    if (owner == nullptr) return;
    int height = 0, bottom = 0;
    // An unknown floor counts as level 0 with height 0, unlike OwnerStoreyHeight, which falls back
    // to 3000.
    if (!GetFloorInfo(owner->BlockId(), nullptr, &height, &bottom)) height = bottom = 0;
    const ZhuJinRun& run = runs[static_cast<std::size_t>(n)];
    const double z = bottom, h = height;
    const double lower = z + owner->section.bottomOffset;
    if (runBottom != nullptr) *runBottom = static_cast<std::int32_t>(z + run.bottom);
    // For a floor bottom at 6000 and a height of 3000, a body run with top -30 ends at 8970 and a
    // dowel with top 1200 ends at 7200. Fractions are cut towards zero.
    if (runTop != nullptr) *runTop = static_cast<std::int32_t>(barSet.isDowel ? z + run.top : z + h + run.top);
    if (memberBottom != nullptr) *memberBottom = static_cast<std::int32_t>(lower);
    if (memberTop != nullptr)
        *memberTop = static_cast<std::int32_t>(barSet.isDowel ? lower : z + h + owner->section.TopOffset(false));
}

sys::Point2d CZhuJin_GangJin::RunWorldPosition(int n) const {
    const sys::Point2d& p = runs[static_cast<std::size_t>(n)].position;
    const CZhuGouJian* owner = Owner();
    // Without an owner the point stays in column coordinates. Neither the crank nor the tilt is
    // included; the two searches below add one of them each.
    return owner != nullptr ? owner->placement.TransformPoint2d(p) : p;
}

int CZhuJin_GangJin::FindRunAt(const sys::Point2d& world) const {
    if (Owner() == nullptr) return -1;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        // The crank offset leads from the run's position to the point where it meets the bar
        // below, so a bar arriving from the lower floor is matched there. It is added after the
        // placement transform.
        const sys::Point2d at = RunWorldPosition(static_cast<int>(i)).Add(runs[i].crankOffset);
        if (CzhuJinGangJinQueriesSquared(at, world) < 5) return static_cast<int>(i);
    }
    return -1;
}

int CZhuJin_GangJin::FindRunAtTop(const sys::Point2d& world) const {
    const CZhuGouJian* owner = Owner();
    if (owner == nullptr) return -1;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        sys::Point2d at = RunWorldPosition(static_cast<int>(i));
        // Compares at the column's top, with the tilt applied and without the crank, whereas
        // FindRunAt compares at the cranked foot.
        owner->ApplyTiltToPoint(at);
        if (CzhuJinGangJinQueriesSquared(at, world) < 5) return static_cast<int>(i);
    }
    return -1;
}

// ---- bar size, joint, length ----

sys::GradeDiameter CZhuJin_GangJin::RunDetailSpec(int n) const {
    const CZhuGouJian* owner = Owner();
    // The section dot is consulted only if small bars may grow into larger ones and this bar runs
    // on; otherwise the group's size holds for each run.
    if (!CurrentColumnSettings().barSmallToLarge || TopMarkKindOf(barSet.topHook) != kMarkContinues ||
        owner == nullptr)
        return barSet.gradeDiameter;
    return DotSpecAt(*owner, runs[static_cast<std::size_t>(n)].position, barSet.gradeDiameter);
}

sys::GradeDiameter CZhuJin_GangJin::EffectiveGradeDiameter(int n) const {
    const sys::GradeDiameter own = barSet.gradeDiameter;
    const CZhuJin_GangJin* above = BarAboveJoint(n);
    if (above == nullptr || !CurrentColumnSettings().barSmallToLarge ||
        TopMarkKindOf(barSet.topHook) != kMarkContinues)
        return own;
    sys::Point2d p = runs[static_cast<std::size_t>(n)].position;
    if (const CZhuGouJian* owner = Owner()) {
        p = owner->placement.TransformPoint2d(p);
        // Moves the run to the column's top, where the bar above is looked for. Without an owner
        // the untransformed position is used.
        owner->ApplyTiltToPoint(p);
    }
    const int c = above->FindRunAt(p);
    // The upper group's size stands unless the run is found there and a section dot at that run
    // gives another.
    sys::GradeDiameter candidate = above->barSet.gradeDiameter;
    if (const CZhuGouJian* aboveOwner = above->Owner(); aboveOwner != nullptr && c != -1)
        candidate = DotSpecAt(*aboveOwner, above->runs[static_cast<std::size_t>(c)].position, candidate);
    // The size can only grow: 20 below 25 gives 25, 20 below 18 stays 20. With equal diameters the
    // own bar is returned, even if the grades differ.
    return candidate.DiameterInt() > own.DiameterInt() ? candidate : own;
}

sys::GradeDiameter CZhuJin_GangJin::LowerBarSpec(int n) const {
    const CZhuJin_GangJin* lower = LowerBar(n);
    // Run 0 speaks for the whole lower group. Without a lower bar the own size is returned as
    // stored, not the grown one.
    return lower != nullptr ? lower->EffectiveGradeDiameter(0) : barSet.gradeDiameter;
}

int CZhuJin_GangJin::JointType() const {
    const int t = barSet.jointType;
    // Codes below 101 are fixed and returned as stored. An empty group also returns its stored
    // code, because the size lookup below needs run 0.
    if (t < 101 || runs.empty()) return t;
    // A joint chosen by bar size follows the size the bar grew to: that size's connection
    // schematic on the owner's floor.
    const sys::GradeDiameter s = EffectiveGradeDiameter(0);
    const CZhuGouJian* owner = Owner();
    if (owner != nullptr && (s.grade != barSet.gradeDiameter.grade || s.diameter != barSet.gradeDiameter.diameter))
        return GetOrAddFloorItem(FindSchematicForBar(s), owner->BlockId()).jointType + 1;
    // The size hasn't changed, so the stored choice holds: 102 gives 2, a sleeve.
    return t - 100;
}

std::int32_t CZhuJin_GangJin::CutLength() const {
    const CZhuGouJian* column = Owner();
    if (column == nullptr || runs.empty()) return 0;
    const ZhuJinRun& first = runs.front();
    const CZhuGouJian* upper = nullptr;
    if (const CZhuJin_GangJin* bar = ReadColumnBar(nullptr, first.upperBarId)) upper = bar->Owner();
    if (upper != nullptr) {
        const sys::Point3d a = upper->TiltAxis(), b = column->TiltAxis();
        const double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
        // Columns with practically the same axis need no split, and the length is then tilted in
        // one go. Only a real change of direction keeps the upper column.
        if (dx * dx + dy * dy + dz * dz <= 0.001) upper = nullptr;
    }
    int i = 0;
    const CZhuJin_GangJin* through = ContinuousUpperBar(0, &i);
    // A bar above without a joint is the same piece of steel, so its length from foot to top is
    // added to this one. Both levels are above its own floor bottom.
    const auto throughPart = [&]() -> std::int32_t {
        if (through == nullptr) return 0;
        return static_cast<std::int32_t>(through->RunTopLevel(i) - through->runs[static_cast<std::size_t>(i)].bottom);
    };
    std::int32_t length = 0;
    if (upper != nullptr) {
        const std::int32_t hc = column->section.Height(column->BlockId());
        // The column's top, where the direction changes. With the top at 3000, a run from 450 to
        // 3600 has 2550 tilted with this column and 600, plus the jointless part above, with the
        // upper one.
        const std::int32_t t = column->section.bottomOffset + hc;
        const auto lowerPart = static_cast<std::int32_t>(t - first.bottom);
        const std::int32_t upperPart = RunTopLevel(0) - t + throughPart();
        length = column->TiltedLength(lowerPart) + upper->TiltedLength(upperPart);
    } else {
        length = static_cast<std::int32_t>(RunTopLevel(0) - first.bottom) + throughPart();
        length = column->TiltedLength(length);
    }
    // The lap belongs to body bars and top pieces, not to dowels at the foot. It is added after
    // tilting, so the slope doesn't stretch it, and before rounding, so the total is what gets
    // rounded.
    if (!barSet.isDowel || HasBottomLap()) length += barSet.jointLength;
    std::int32_t unit = 0;
    const std::int32_t threshold = GetLengthRounding(&unit);
    return RoundToModulus(unit, threshold, length);
}

bool CZhuJin_GangJin::OwnerUnderRoof() const {
    const CZhuGouJian* owner = Owner();
    if (owner == nullptr) return false;
    std::vector<sys::HandledObject*> roofs;
    std::vector<std::vector<sys::PolyVertex>> outlines;
    if (FindRoofsOver(*owner, roofs, outlines, false)) return true;
    // The second search is made only for a column whose top is raised by at least 1, and only
    // after the first found nothing. The lists are filled but not used; just the result counts.
    return owner->section.TopOffset(false) >= 1 && FindRoofsOver(*owner, roofs, outlines, true);
}

void CZhuJin_GangJin::FillJointMark(sys::RebarShapeVertex& v) const {
    // Names the lower diameter when the two joined bars differ: 20 below 25 gives 20套, equal sizes
    // give 套 alone.
    const auto sized = [&](const char16_t* name) {
        const int lower = LowerBarSpec(0).DiameterInt();
        if (lower == EffectiveGradeDiameter(0).DiameterInt()) return std::u16string(name);
        return Decimal(lower) + name;
    };
    // A length is written only up to four digits: 700 gives 搭700, while 12000 leaves just 搭.
    const auto withLength = [&](char16_t name) {
        const std::u16string digits = Decimal(barSet.jointLength);
        return digits.size() <= 4 ? name + digits : std::u16string(1, name);
    };
    // Works on the resolved joint, so a size-chosen code ends up in the same cases as a fixed one.
    // Without a joint the vertex stays as it was; laps and welds set a symbol but leave the style
    // bits alone.
    switch (JointType()) {
    case kJointButtWeld:
        SetSymbol(v, 3);
        SetStyle(v, 10);
        SetText(v, u"对");
        break;
    case kJointSleeve:
        SetSymbol(v, 1);
        SetStyle(v, 4);
        SetText(v, sized(u"套"));
        break;
    case kJointLap:
        SetSymbol(v, 0);
        SetText(v, withLength(u'搭'));
        break;
    case kJointSingleWeld:
        SetSymbol(v, 4);
        SetText(v, withLength(u'单'));
        break;
    case kJointDoubleWeld:
        SetSymbol(v, 5);
        SetText(v, withLength(u'双'));
        break;
    case kJointReverseSleeve:
        SetSymbol(v, 2);
        SetStyle(v, 5);
        SetText(v, sized(u"反套"));
        break;
    default:
        break;
    }
}

bool CZhuJin_GangJin::IsSameBar(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const CZhuJin_GangJin& b) -> bool {
        const CZhuJin_GangJin& a = *this;
        // Run 0 stands for its whole group in all that follows, so an empty group can't be
        // compared.
        if (a.runs.empty() || b.runs.empty()) return false;
        const sys::GradeDiameter ea = a.EffectiveGradeDiameter(0), eb = b.EffectiveGradeDiameter(0);
        const bool barsEqual = ea.grade == eb.grade && ea.diameter == eb.diameter;
        const int ja = a.UpperJointType(0), jb = b.UpperJointType(0);
        const sys::GradeDiameter la = a.LowerBarSpec(0), lb = b.LowerBarSpec(0);
        const bool lowersEqual = la.grade == lb.grade && la.diameter == lb.diameter;
        const auto ownLength = [](const CZhuJin_GangJin& bar) { return bar.runs.front().top - bar.runs.front().bottom; };
        const auto sameLength = [&](double lengthA, double lengthB) {
            // A dowel-type set never equals a body set, however close the lengths; otherwise less
            // than 1 unit of difference is allowed.
            return a.barSet.isDowel == b.barSet.isDowel && std::fabs(lengthA - lengthB) < 1.0;
        };
        const int kindA = TopMarkKindOf(a.barSet.topHook), kindB = TopMarkKindOf(b.barSet.topHook);
        bool result = false;
        // Neither bar passes into a jointless one above, so each is compared by itself. The -1 for
        // no upper bar belongs here too.
        if (ja != 0 && jb != 0) {
            const bool same = sameLength(ownLength(a), ownLength(b));
            if (a.barSet.isDowel) {
                result = same && barsEqual && Magnitude(a.barSet.dowelBend) == Magnitude(b.barSet.dowelBend) &&
                         a.barSet.jointHeight == b.barSet.jointHeight && a.barSet.dowelDepth == b.barSet.dowelDepth;
            } else {
                result = same && barsEqual && a.barSet.jointLength == b.barSet.jointLength && kindA == kindB &&
                         Magnitude(a.barSet.topHook) == Magnitude(b.barSet.topHook) && a.JointType() == b.JointType();
                // On a threaded joint the size of the bar below matters as well, since it shows in
                // the joint mark.
                if (IsThreaded(a.JointType())) result = result && lowersEqual;
            }
        } else {
            int ia = 0, ib = 0;
            const CZhuJin_GangJin* pa = a.ContinuousUpperBar(0, &ia);
            const CZhuJin_GangJin* pb = b.ContinuousUpperBar(0, &ib);
            // When only one of the two runs on, the other has no bar here and they differ.
            if (pa == nullptr || pb == nullptr) return false;
            const ZhuJinRun& ra = pa->runs[static_cast<std::size_t>(ia)];
            const ZhuJinRun& rb = pb->runs[static_cast<std::size_t>(ib)];
            // The pieces are compared as they are cut, own part plus the part above: 1200 + 2800
            // matches 1000 + 3000.
            const bool same = sameLength(ownLength(a) + (ra.top - ra.bottom), ownLength(b) + (rb.top - rb.bottom));
            if (a.barSet.isDowel) {
                const bool s = same && barsEqual;
                const int kindPa = TopMarkKindOf(pa->barSet.topHook), kindPb = TopMarkKindOf(pb->barSet.topHook);
                const bool bendsAlike = kindPa == kMarkBend && pa->barSet.topHook == pb->barSet.topHook &&
                                        a.barSet.dowelBend == b.barSet.dowelBend;
                // A bar bent at both ends can be turned over, so the top bend of one may match the
                // bottom bend of the other.
                const bool bendsSwapped = kindPa == kMarkBend && pa->barSet.topHook == b.barSet.dowelBend &&
                                          pb->barSet.topHook == a.barSet.dowelBend;
                // The product tells whether both bends turn to the same side (+1) or to opposite
                // sides (-1). Turning the bar round flips both signs and leaves it unchanged.
                const auto sense = [](bool top, bool bottom) { return (top ? 1 : -1) * (bottom ? 1 : -1); };
                if (bendsAlike || bendsSwapped) {
                    result = s && sense(ra.topBendPositive, a.runs.front().bottomBendPositive) ==
                                      sense(rb.topBendPositive, b.runs.front().bottomBendPositive);
                } else if ((kindPa == kMarkContinues || kindPa == kMarkMechanical || kindPa == kMarkStraight) &&
                           kindPa == kindPb && a.barSet.dowelBend == b.barSet.dowelBend) {
                    result = s;
                } else {
                    result = kindPa == kMarkContinues && s;
                }
            } else {
                result = same && barsEqual && kindA == kindB &&
                         Magnitude(a.barSet.topHook) == Magnitude(b.barSet.topHook);
                if (a.JointType() == kJointSleeve) result = result && lowersEqual;
            }
        }
        // A sleeve above only one of them means different top ends, whatever the comparison so far
        // has found.
        if ((ja == kJointSleeve) != (jb == kJointSleeve)) return false;
        return result;
    });
}

// ---- the rebar list ----

sys::GradeDiameter* CZhuJin_GangJin::GetGradeDiameter(sys::GradeDiameter* out) const {
    *out = runs.empty() ? barSet.gradeDiameter : EffectiveGradeDiameter(0);
    return out;
}

int CZhuJin_GangJin::GetCount(std::uint16_t* multiplier, int) const {
    // Each run is counted as a bar of its own, so the multiplier stays 1.
    if (multiplier != nullptr) *multiplier = 1;
    return static_cast<int>(runs.size());
}

void CZhuJin_GangJin::AppendDescription(std::wstring* text) const {
    // Adds to the caller's text, whereas CategoryText replaces it.
    text->append(description);
}

void CZhuJin_GangJin::CategoryText(std::wstring* text) const {
    *text = barSet.isDowel ? L"插筋" : L"上接";
}

void CZhuJin_GangJin::DescribeShape(sys::ZrRebarBase::Perform* visitor, int, int) const {
    if (visitor == nullptr || runs.empty()) return;
    std::int64_t length = Magnitude(CutLength());
    if (length > kLongestListedLength) length = 0;
    const CZhuJin_GangJin* above = BarAboveJoint(0);
    int i = 0;
    const CZhuJin_GangJin* through = ContinuousUpperBar(0, &i);
    const bool passesOn = through != nullptr && through->JointType() == kJointNone;
    const int ownKind = TopMarkKindOf(barSet.topHook);
    const int throughKind = passesOn ? TopMarkKindOf(through->barSet.topHook) : -1;
    // Each vertex holds the length of the leg that starts at it, so a shape needs one vertex more
    // than it has legs. For a dowel, r[0] is the lower bend, r[1] the bar and r[2] the top bend or
    // end mark. Bends of 200 and 150 give four vertices: 200, length, 150 and an empty last one.
    sys::RebarShapeVertex r[4] = {};
    int count = 0, startEnd = 0, endEnd = 0;
    if (barSet.isDowel) {
        // The order decides which end is shown: a threaded joint above comes before the own bend
        // or anchorage, and those before the end of the jointless bar above.
        if (above != nullptr && IsThreaded(above->JointType())) {
            SetEndText(r[2], u"丝", kThreadStyle);
        } else if (ownKind == kMarkBend) {
            r[2].length = Magnitude(barSet.topHook);
            // End codes are 0 for no bend, 2 for a positive and 1 for a negative side.
            endEnd = runs.front().topBendPositive ? 2 : 1;
            ++count;
        } else if (ownKind == kMarkMechanical || throughKind == kMarkMechanical) {
            SetEndText(r[2], u"机", kMechanicalStyle);
        } else if (throughKind == kMarkBend) {
            r[2].length = Magnitude(through->barSet.topHook);
            endEnd = through->runs[static_cast<std::size_t>(i)].topBendPositive ? 2 : 1;
            ++count;
        }
        // Without a lower bend the shape starts at r[1], so the unused r[0] is not passed on.
        const sys::RebarShapeVertex* start = &r[1];
        if (HasLowerBend(barSet.dowelBend)) {
            r[0].length = Magnitude(barSet.dowelBend);
            r[1].length = length;
            startEnd = runs.front().bottomBendPositive ? 2 : 1;
            count += 3;
            start = &r[0];
        } else {
            r[1].length = length;
            count += 2;
        }
        visitor->Polyline(start, count, startEnd, endEnd);
        return;
    }
    r[0].length = length;
    // For a body bar the joint at its foot is written on the vertex that carries the length, and
    // r[1] is left for the top end.
    FillJointMark(r[0]);
    count = 2;
    if (ownKind == kMarkBend) {
        r[1].length = Magnitude(barSet.topHook);
        count = 3;
        endEnd = 2;
    } else if (passesOn) {
        // The bar goes on as the same piece, so the top end of the upper bar is the one to show.
        if (throughKind == kMarkBend) {
            r[1].length = Magnitude(through->barSet.topHook);
            count = 3;
            endEnd = 2;
        } else if (throughKind == kMarkMechanical) {
            SetEndText(r[1], u"机", kMechanicalStyle);
        } else if (throughKind == kMarkContinues && IsThreaded(through->UpperJointType(0))) {
            SetEndText(r[1], u"丝", kThreadStyle);
        }
    } else if (IsThreaded(UpperJointType(0))) {
        SetEndText(r[1], u"丝", kThreadStyle);
    } else if (ownKind == kMarkMechanical) {
        SetEndText(r[1], u"机", kMechanicalStyle);
    }
    visitor->Polyline(r, count, startEnd, endEnd);
}

bool CZhuJin_GangJin::ApplyListEdit(int code, const wchar_t* text) {
    // Done before the text is looked at, so the cached drawing goes even when the edit is then
    // refused.
    if (sys::Editor* editor = sys::OpenEditor()) editor->DropCachedDrawing(this);
    if (text == nullptr) return false;
    // The code packs the column in bits 8 to 15 and the row in bits 0 to 7: 0x0102 is column 1,
    // row 2.
    const int column = (code >> 8) & 0xFF;
    const int row = code & 0xFF;
    switch (column) {
    case 1: {
        // The whole number at the start of the text; 0 (none) changes nothing. A top bend of 1
        // or 65535 would read back as the mechanical or the straight top, and a lower bend of
        // 65535 as none: those are not taken either.
        const std::int32_t typed = sys::ReadTypedLeadingInt32(text);
        const auto take = [&](bool top, std::int32_t& bend) {
            if (typed == 0) return false;
            if (top && (typed == kTopMechanical || typed == kTopStraight)) return false;
            if (!top && typed == kTopStraight) return false;
            bend = typed;
            return true;
        };
        if (barSet.isDowel) {
            // Rows follow the legs DescribeShape lists. Without a lower bend the bar itself is row
            // 0, so k shifts the rows to 0 lower bend, 1 bar, 2 top bend. Row 1 is then the top
            // bend, and with a lower bend it is the bar, whose length can't be typed in.
            const int k = HasLowerBend(barSet.dowelBend) ? 0 : 1;
            if (row + k == 0) return take(false, barSet.dowelBend);
            if (row + k == 2) return take(true, barSet.topHook);
            return false;
        }
        // Row 0 of a body bar is its length, which is computed. Row 1 can be edited only if the
        // bend is this bar's own, not that of the bar it runs on into.
        if (TopMarkKindOf(barSet.topHook) == kMarkBend && row == 1) return take(true, barSet.topHook);
        return false;
    }
    case 4: {
        const sys::GradeDiameter parsed = sys::GradeDiameter::FromText(text);
        // Text that isn't a valid bar leaves the size alone. A valid one changes the whole group,
        // since all runs share the bar set.
        if (!parsed.IsValid()) return false;
        barSet.gradeDiameter = parsed;
        return true;
    }
    case 5: {
        std::wstring s(text);
        const std::size_t first = s.find_first_not_of(L' ');
        // Trims spaces at both ends but no other white space; a text of spaces only clears the
        // description.
        description = first == std::wstring::npos ? std::wstring() : s.substr(first, s.find_last_not_of(L' ') - first + 1);
        return true;
    }
    default:
        return false;
    }
}

bool ColumnHasDowelAt(const sys::Point2d& p, const CZhuGouJian& column) {
    for (std::uint64_t id : column.barRebarIds) {
        const CZhuJin_GangJin* bar = ReadColumnBar(nullptr, id);
        // Ids that lead to no column bar are skipped. Top pieces pass as well, since they also
        // have isDowel set.
        if (bar == nullptr || !bar->barSet.isDowel) continue;
        for (const ZhuJinRun& run : bar->runs)
            if (std::fabs(run.position.x - p.x) < 1 && std::fabs(run.position.y - p.y) < 1) return true;
    }
    return false;
}

int CZhuGouJian::CapStatus() const {
    std::size_t total = 0, capped = 0;
    for (std::uint64_t id : barRebarIds) {
        const CZhuJin_GangJin* bar = ReadColumnBar(nullptr, id);
        if (bar == nullptr || bar->barSet.isDowel) continue;
        // Counts runs and not groups, so a group of 6 bars weighs more than one of 2.
        total += bar->runs.size();
        if (TopMarkKindOf(bar->barSet.topHook) != kMarkContinues) capped += bar->runs.size();
    }
    // 1 means all body bars end here, 0 none and 2 some: of 8 runs, 4 capped give 2. This test
    // comes first, so a column without body bars (0 of 0) gives 1 and not 0.
    if (capped == total) return 1;
    return capped < 1 ? 0 : 2;
}

} // namespace pellimor
