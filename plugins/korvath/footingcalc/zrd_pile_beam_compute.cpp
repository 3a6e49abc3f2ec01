/*
 * Rebuilds the reinforcement of a pile beam. LayOutRebar erases the old bars, derives the axes,
 * levels, covers and clear sizes into a Calc, and runs its steps, which append rebar entities to
 * the floor and note their ids in the cap. The steps talk through Calc's fields, so their order
 * matters: the top rows leave the bar count the inner stirrups are fitted to, and the side bars
 * leave the levels at which the ties are placed. A step whose text or spec is empty is skipped.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "plugins/korvath/beamcalc/stirrup_positions.h"
#include "plugins/korvath/common/entity_operations.h"
#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/common/value_conversions.h"
#include "plugins/korvath/pilecaps/pile_cap_common.h"
#include "plugins/korvath/pilecaps/zrd_pile_beam.h"
#include "plugins/korvath/pilecaps/zrd_pile_rebar.h"
#include "plugins/korvath/pilecaps/zrd_pile_rect_rebar.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/settings/foundation_options.h"
#include "plugins/korvath/specs/bar_row_text.h"

namespace korvath {

namespace {

// Stirrups stand this far from the cap's ends.
constexpr int kStirrupEndDistance = 70;
// Each further row lies this much lower (higher) and starts this much further along.
constexpr int kRowStep = 50;
// Bars are taken as this wide when the inner stirrups are fitted between them.
constexpr int kBarWidth = 20;

// Turns a plan direction counterclockwise by an angle in radians and keeps it horizontal; used for
// the slanted hook legs of the single legs and the ties.
sys::Point3d Turned(const sys::Point2d& u, double angle) {
    return sys::Point3d(u.x * std::cos(angle) - u.y * std::sin(angle), u.x * std::sin(angle) + u.y * std::cos(angle),
                        0.0);
}

int MaxDiameter(const StirrupSpec& s) {
    return std::max(s.dense.DiameterMm(), s.normal.DiameterMm());
}

// Working state of one layout run. LayOutRebar fills the geometry first; the steps then share P, s
// and Lr as scratch values, and c0 and Zs carry results from one step to a later one.
struct Calc {
    Calc(ZrdPileBeam& owner, sys::Transaction* t) : cap(owner), transaction(t) {}

    ZrdPileBeam& cap;
    sys::Transaction* transaction;
    // Entities are given the address of this field, so it must hold the cap's handle before the
    // first step runs.
    std::uint64_t owner = 0;
    // U runs along the cap, V across it to the left, and S is the start of the axis at level 0.
    sys::Point3d U, V, S;
    int L0 = 0, W = 0, h = 0, hF = 0;
    // Levels of the cap's top and bottom; B lies hF, the greatest height of the section, below T.
    double T = 0.0, B = 0.0;
    // L is the bar length between the end covers, and Win the clear width inside the side covers
    // and the stirrups.
    int ds = 0, cTop = 0, cBot = 0, cSide = 0, cEnd = 0, L = 0, Win = 0;
    // Base point of the group being built. Rows, SideBars and Stirrups each set it anew, but
    // within Stirrups a shift made for the inner stirrups also moves the middle leg.
    sys::Point3d P;
    int s = 0;
    int Lr = 0;
    // Bars in the first top row; stays 0 when there is no such row, which rules out fitting the
    // inner stirrups to it.
    int c0 = 0;
    // Levels of the side bars from the bottom up; empty means no ties.
    std::vector<double> Zs;

    void Append(sys::Entity& entity) {
        const std::uint64_t id = AppendEntityToFloor(&entity, transaction);
        if (id != 0) cap.rebarIds.push_back(id);
    }

    // Turns one evenly spaced run of row positions into a bar group. Positions 0, 2 and 4 at s =
    // 100 give three bars spread over 400 from the row's base point. The group must not be empty
    // on entry; its positions are cleared at the end so that MakeRowRebars sees it as done.
    void AddRowBarGroup(SpecGroup& g, ZrdPileRebar& entity, bool top) {
        const int first = g.positions.front();
        const int last = g.positions.back();
        PileBarGroup group(P + V * static_cast<double>(first * s), V, {U * static_cast<double>(Lr)},
                           static_cast<std::uint16_t>(g.positions.size()),
                           RebarSpecN::FromSpec(g.spec, static_cast<std::uint16_t>(s)), (last - first) * s);
        const int d = g.spec.DiameterMm();
        const int hook = cap.params.HookLength(top ? 1 : 2, &d);
        if (hook > 0) {
            // Hooks point into the cap: down from a top row, up from a bottom row.
            const sys::Point3d leg(0.0, 0.0, top ? -hook : hook);
            group.SetStartLeg(leg);
            group.SetEndLeg(leg);
        }
        entity.AddGroup(group);
        g.positions.clear();
    }

    // Makes one entity for each distinct bar spec of a row: the first group left with a spec opens
    // the entity, and later groups of the same spec join it and are then passed over because they
    // have been emptied.
    void MakeRowRebars(std::vector<SpecGroup>& groups, bool top, const std::wstring& text) {
        for (std::size_t i = 0; i < groups.size(); ++i) {
            if (groups[i].positions.empty()) continue;
            ZrdPileRebar entity(&owner, top ? ZrdPileRebar::kTopRow : ZrdPileRebar::kBottomRow, 0);
            entity.text = text;
            const RebarSpec spec = groups[i].spec;
            AddRowBarGroup(groups[i], entity, top);
            for (std::size_t j = i + 1; j < groups.size(); ++j)
                if (groups[j].spec == spec && !groups[j].positions.empty()) AddRowBarGroup(groups[j], entity, top);
            Append(entity);
        }
    }

    void Rows(bool top) {
        const std::wstring& text = top ? cap.params.topBarsText : cap.params.bottomBarsText;
        BarRows rows;
        if (top ? !ParseBarRowsText(text, &rows, 0) : !ParseBottomBarRowsText(text, &rows)) return;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int k = static_cast<int>(rows[i].bars.size());
            if (k == 0) continue;
            const int step = kRowStep * static_cast<int>(i);
            // Reset for each row, since a row with a single bar never sets the spacing and would
            // otherwise inherit the one of the row before.
            s = 0;
            // The row starts on the right side, inside the cover and the stirrup. Each further row
            // moves 50 inwards at the start, and 50 further from the cap's top or bottom face.
            P = S - V * (W * 0.5 - cSide - ds) + U * static_cast<double>(cEnd + step);
            P.z = top ? T - cTop - ds - step : B + cBot + ds + step;
            // A single bar goes in the middle. Otherwise the spacing is truncated: a clear width
            // of 680 with 4 bars gives 226, so the last bar stands at 678.
            if (k == 1)
                P = P + V * (Win * 0.5);
            else
                s = Win / (k - 1);
            if (top && i == 0) c0 = k;
            std::vector<SpecGroup> groups = GroupRowBars(rows[i].bars);
            // The inset applies at both ends: with L = 5000 the third row has step = 100 and bars
            // of 4800. A row left shorter than 50 is dropped.
            Lr = L - 2 * step;
            if (Lr < 50) continue;
            MakeRowRebars(groups, top, std::to_wstring(i + 1) + L"排");
        }
    }

    void SideBars() {
        const SideBarSpec& sigma = cap.params.sideBars;
        P = S - V * (W * 0.5 - cSide - ds) + U * static_cast<double>(cEnd);
        const int H = hF - cBot - cTop;
        int m = 0;
        if (sigma.IsSpacingForm()) {
            // Without a spacing, or without a band to lay them in, there are no side bars.
            if (sigma.number == 0 || H < 0) return;
            // Spacing form: the band is cut into whole spacings and the bars sit between them. A
            // band of 1000 at 200 gives q = 5 and m = 4 bars a side.
            const int q = H / sigma.number;
            m = q >= 1 ? q - 1 : 0;
        } else {
            // The count form states the bars of both sides together, so 6 means 3 on each.
            m = sigma.number / 2;
        }
        if (H < 0) return;
        // The bars divide the band into m + 1 equal parts. With H = 1000 and m = 3, sp = 250 and
        // the bars stand 250, 500 and 750 above the bottom cover, a span of 500.
        const int sp = H / (m + 1);
        const int span = H - 2 * sp;
        P.z = B + cBot + sp;
        // The levels are kept for Ties, which places one group of ties at each of them.
        Zs.clear();
        for (int j = 0; j < m; ++j)
            Zs.push_back(P.z + j * sp);
        ZrdPileRebar entity(&owner, ZrdPileRebar::kSideBars, 0);
        const RebarSpecN spec = RebarSpecN::FromSpec(sigma.spec, static_cast<std::uint16_t>(std::max(sp, 0)));
        const int hs = cap.params.HookLength(3, nullptr);
        const sys::Point3d Z(0.0, 0.0, 1.0);
        PileBarGroup right(P, Z, {U * static_cast<double>(L)}, static_cast<std::uint16_t>(m), spec, span);
        // Hooks turn inwards: towards +V from the right side here, towards -V from the left side
        // below.
        if (hs > 0) right.SetStartLeg(V * hs), right.SetEndLeg(V * hs);
        entity.AddGroup(right);
        P = P + V * static_cast<double>(Win);
        PileBarGroup left(P, Z, {U * static_cast<double>(L)}, static_cast<std::uint16_t>(m), spec, span);
        if (hs > 0) left.SetStartLeg(V * -hs), left.SetEndLeg(V * -hs);
        entity.AddGroup(left);
        Append(entity);
    }

    void Stirrups(const sys::Point2d& u) {
        const StirrupSpec& tau = cap.params.stirrups;
        const int st = tau.denseSpacing;
        const int Ws = W - 2 * cSide;
        const int Hs = h - cBot - cTop;
        // The stirrups keep 70 clear at both ends. A cap 5000 long at spacing 200 has Ls = 4860
        // and N = 24 + 1 = 25 stirrups, the last 4800 past the first.
        const int Ls = static_cast<int>(cap.Length() - 2 * kStirrupEndDistance);
        const int N = Ls / st + 1;
        // A cap too short or too shallow for its stirrups gets none, rather than counts
        // that wrap.
        if (N < 1 || !FitsUInt16(N) || !FitsUInt16(Hs) || !FitsUInt16(Ws)) return;
        const RebarSpecN spec = RebarSpecN::FromSpec(tau.dense, static_cast<std::uint16_t>(st));
        P = S - V * (W * 0.5 - cSide) + U * static_cast<double>(kStirrupEndDistance);
        P.z = B + cBot;
        // Every closed stirrup shares height, count and spacing; only its base and width differ.
        // The narrowing casts rely on the range check above, and callers must check the width they
        // pass in.
        const auto rect = [&](const sys::Point3d& base, int width) {
            return PileStirrupGroup(base, static_cast<std::uint16_t>(Hs), static_cast<std::uint16_t>(width), u,
                                    static_cast<std::uint16_t>(N), spec, Ls);
        };
        {
            ZrdPileRectRebar outer(&owner, PileStirrupGroup::kBeamStirrups, false);
            outer.AddGroup(rect(P, Ws));
            Append(outer);
        }
        // The outer stirrup supplies two of the legs. Four or more legs need inner stirrups, and
        // an odd count from 3 up adds a single leg in the middle.
        int m = tau.legs;
        const BeamSettings& rules = ModuleBeamSettings();
        if (m > 3) {
            // With an even leg count and an odd first top row of at least m bars, equal division
            // would not meet the bars, so the stirrups are fitted to bar positions instead.
            if (c0 >= m && c0 % 2 == 1 && m % 2 == 0) {
                // The text is only a device for spreading marks over the row; 25 marks a bar that
                // an inner stirrup grips. For c0 = 7 and m = 4 it reads 2C30+3C28+2C25, seven bars
                // with two marked.
                const std::wstring pattern = L"2C30+" + std::to_wstring(c0 - m) + L"C28+" + std::to_wstring(m - 2) + L"C25";
                // Clear gap between neighbouring bars, the row being taken as 20 wide per bar: Ws
                // = 700 and c0 = 7 give (700 - 100) / 6 = 100.
                const int g = (Ws - (c0 - 2) * kBarWidth) / (c0 - 1);
                BarRows rows;
                ZrdPileRectRebar inner(&owner, PileStirrupGroup::kBeamStirrups, false);
                int j = 0;
                if (ParseBarRowsText(pattern, &rows, 1) && !rows.empty()) {
                    bool open = true;
                    int first = 0;
                    const std::vector<KindSpec>& row = rows.front().bars;
                    for (int k = 0; k < static_cast<int>(row.size()); ++k) {
                        // Marked bars are taken in pairs: the first opens a stirrup and the next
                        // closes it.
                        if (row[static_cast<std::size_t>(k)].spec.DiameterMm() != 25) continue;
                        if (open) {
                            first = k;
                        } else {
                            ++j;
                            // Outer width over both gripped bars: with g = 100 and marks at 2 and
                            // 4, 120 x 2 + 20 = 260.
                            const int w = (g + kBarWidth) * (k - first) + kBarWidth;
                            const int rounded = rules.RoundInnerStirrup(w);
                            const int e = m - 2 > 7 ? 10 : 0;
                            const int offset = (g + kBarWidth) * first - kBarWidth * j + e - (w - rounded) / 2;
                            if (FitsUInt16(rounded))
                                inner.AddGroup(rect(P + V * static_cast<double>(offset), rounded));
                        }
                        open = !open;
                    }
                }
                if (j > 0) Append(inner);
                m -= 2;
            } else {
                // The inner stirrups stand one stirrup diameter further along, beside the outer
                // one rather than inside the same plane.
                P = P + U * static_cast<double>(ds);
                // Each inner stirrup brings two legs, so 6 legs need C = 2; with Ws = 700 its
                // width before rounding is (700 - 80) / 5 + 40 = 164. For 5 legs C = 1, and the
                // middle leg below supplies the fifth.
                const int C = (m - 2) / 2;
                const int w = (Ws - 40 * C) / (m - 1) + 40;
                const int rounded = rules.RoundInnerStirrup(w);
                const int gap = (Ws - rounded * C) / (C + 1);
                sys::Point3d Q = P + V * static_cast<double>(cSide + gap);
                ZrdPileRectRebar inner(&owner, PileStirrupGroup::kBeamStirrups, false);
                for (int i = 0; i < C; ++i) {
                    if (FitsUInt16(rounded)) inner.AddGroup(rect(Q, rounded));
                    Q = Q + V * static_cast<double>(2 * gap);
                }
                Append(inner);
            }
        }
        if (m > 2 && m % 2 == 1) {
            const int t = rules.LegStirrupOption() ? MaxDiameter(tau) : 0;
            ZrdPileRebar leg(&owner, ZrdPileRebar::kLegs, static_cast<std::uint16_t>(st));
            const int Hl = RoundUp10(Hs + 2.0 * t);
            PileBarGroup group(P + sys::Point3d(0.0, 0.0, t) + V * (Ws * 0.5) - U * static_cast<double>(2 * ds), U,
                               {sys::Point3d(0.0, 0.0, Hl)}, static_cast<std::uint16_t>(N), spec, Ls);
            // 45 degrees in radians: both hooks of the leg slant across the cap, and the start
            // hook also climbs by 50.
            const sys::Point3d r = Turned(u, 0.7853981633974483);
            group.SetEndLeg(r * 50.0);
            group.SetStartLeg(r * 50.0 + sys::Point3d(0.0, 0.0, 50.0));
            leg.AddGroup(group);
            Append(leg);
        }
    }

    void Ties(const sys::Point2d& u) {
        const notation::TieBarSpec& lambda = cap.params.ties;
        const int sl = lambda.spacing;
        // A tie spacing of 0 has no count: no ties.
        if (sl <= 0) return;
        // A whole spacing is taken off the run, which leaves room for the half spacing by which
        // alternate levels are shifted.
        const int Lt = static_cast<int>(cap.Length() - 2 * kStirrupEndDistance - sl);
        const int md = MaxDiameter(cap.params.stirrups);
        const int t2 = md > 4 ? md : 4;
        // The tie reaches past the stirrups' outer faces on both sides: W = 800, cSide = 50 and t2
        // = 10 give 800 - 80 = 720, rounded up to tens.
        const int Wt = RoundUp10(W - 2.0 * (cSide - t2));
        const int Nt = PileCapBarCount(Lt, sl);
        if (Nt < 1 || !FitsUInt16(Nt)) return;
        ZrdPileRebar ties(&owner, ZrdPileRebar::kTies, static_cast<std::uint16_t>(sl));
        const sys::Point3d r7 = Turned(u, 0.8975979010256552);
        for (std::size_t k = 0; k < Zs.size(); ++k) {
            // Every second level is staggered by half a spacing, so at sl = 400 levels 1 and 3
            // start 200 further along.
            const int shift = k % 2 == 1 ? sl / 2 : 0;
            sys::Point3d base = S + U * static_cast<double>(kStirrupEndDistance - t2 + shift) - V * (Wt * 0.5 + t2);
            base.z = Zs[k] + 10.0;
            PileBarGroup group(base, U, {V * static_cast<double>(Wt)}, static_cast<std::uint16_t>(Nt),
                               RebarSpecN::FromSpec(lambda.spec, static_cast<std::uint16_t>(sl)), Lt);
            group.SetEndLeg(U * 50.0 - sys::Point3d(0.0, 0.0, 30.0));
            group.SetStartLeg(r7 * 50.0 - sys::Point3d(0.0, 0.0, 20.0));
            ties.AddGroup(group);
        }
        Append(ties);
    }
};

} // namespace

// Splits a row into runs of equal bars at even intervals, so that each run can be drawn as one
// group. The second bar of a run fixes its interval; a bar that continues no run of its spec
// starts a new one. The row A A B A gives A at 0 and 1, B at 2 and another A at 3, while A B B A
// gives A at 0 and 3, and B at 1 and 2.
std::vector<SpecGroup> GroupRowBars(const std::vector<KindSpec>& row) {
    std::vector<SpecGroup> groups;
    for (int p = 0; p < static_cast<int>(row.size()); ++p) {
        const RebarSpec q = row[static_cast<std::size_t>(p)].spec;
        bool accepted = false;
        for (std::size_t i = groups.size(); i-- > 0;) {
            SpecGroup& g = groups[i];
            if (!(g.spec == q)) continue;
            const std::size_t n = g.positions.size();
            if (n < 2 || p - g.positions[n - 1] == g.positions[n - 1] - g.positions[n - 2]) {
                g.positions.push_back(p);
                accepted = true;
            }
        }
        if (!accepted) groups.push_back({q, {p}});
    }
    return groups;
}

void ZrdPileBeam::LayOutRebar(sys::Transaction* transaction) {
    // A locked cap keeps its present bars, so nothing may be erased before this test.
    if (IsLocked()) return;
    if (!rebarIds.empty()) EraseEntities(rebarIds.data(), static_cast<int>(rebarIds.size()), transaction);
    rebarIds.clear();
    Calc c(*this, transaction);
    c.owner = Handle();
    const sys::Point2d u = AxisDirection();
    c.U = sys::Point3d(u.x, u.y, 0.0);
    // U turned a quarter counterclockwise, so subtracting V moves to the right side of the cap.
    c.V = sys::Point3d(-u.y, u.x, 0.0);
    c.S = sys::Point3d(start.x, start.y, 0.0);
    c.L0 = static_cast<int>(Length());
    c.W = params.section.width;
    c.h = params.section.height;
    c.hF = params.section.MaxHeight();
    c.T = FloorElevation(BlockId()) + params.topOffset;
    c.B = c.T - c.hF;
    // Without stirrups the diameter is 0 and the bars lie directly at the cover.
    c.ds = params.stirrups.IsEmpty() ? 0 : params.stirrups.dense.DiameterMm();
    ProjectCoverText(&c.cTop, kFamilyFoundation, nullptr);
    const std::int32_t own = cover;
    // The cap's own cover goes into the bottom value only; the top and side covers come from the
    // project and the module's rules.
    c.cBot = CoverOrProjectDefault(&own);
    const BeamSettings& rules = ModuleBeamSettings();
    c.cSide = rules.pileCapSideCover;
    c.cEnd = rules.pileCapEndCover;
    c.L = c.L0 - 2 * c.cEnd;
    c.Win = c.W - 2 * (c.cSide + c.ds);
    // The top rows must come before the stirrups, which read c0, and the side bars before the
    // ties, which read Zs.
    if (!params.topBarsText.empty()) c.Rows(true);
    if (!params.bottomBarsText.empty()) c.Rows(false);
    if (!params.sideBars.IsEmpty()) c.SideBars();
    if (!params.stirrups.IsEmpty()) c.Stirrups(u);
    if (!params.ties.IsEmpty() && !c.Zs.empty()) c.Ties(u);
}

} // namespace korvath
