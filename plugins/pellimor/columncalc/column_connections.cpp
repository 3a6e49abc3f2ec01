#include "plugins/pellimor/columncalc/column_connections.h"

#include <cstdio>
#include <cwchar>
#include <string>

#include "plugins/pellimor/column/bar_stagger.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/columncalc/column_bars.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/rules/column_formulas.h"
#include "plugins/pellimor/schematics/connection_schematic_set.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"

namespace pellimor {
namespace {

constexpr double kMatchDistance = 25.0; // 5 mm, squared

double ColumnConnectionsSquared(const sys::Point2d& a, const sys::Point2d& b) {
    return a.Subtract(b).LengthSquared();
}

// A run's plan position with its lower-end offset.
sys::Point2d LowerEnd(const CZhuGouJian& column, const ZhuJinRun& run) {
    const sys::Point2d p = LocalToWorld(column, run.position);
    return {p.x + run.crankOffset.x, p.y + run.crankOffset.y};
}

sys::Point2d AtTop(const CZhuGouJian& column, const ZhuJinRun& run) {
    sys::Point2d p = LocalToWorld(column, run.position);
    column.ApplyTiltToPoint(p);
    return p;
}

// The column's continuation bars: the new ones, then the stored ones as the transaction's
// writable copies.
std::vector<CZhuJin_GangJin*> OwnContinuationBars(const CZhuGouJian& column,
                                                  std::vector<std::unique_ptr<CZhuJin_GangJin>>& bars,
                                                  sys::Transaction* transaction) {
    std::vector<CZhuJin_GangJin*> own;
    for (auto& bar : bars)
        if (bar != nullptr && !bar->barSet.isDowel) own.push_back(bar.get());
    if (transaction != nullptr)
        for (std::uint64_t id : column.barRebarIds) {
            const CZhuJin_GangJin* stored = ReadColumnBar(transaction, id);
            if (stored == nullptr || stored->barSet.isDowel) continue;
            sys::HandledObject* copy = transaction->GetObject(id, true);
            if (copy != nullptr && copy->IsKindOf(&CZhuJin_GangJin::ClassDesc))
                own.push_back(static_cast<CZhuJin_GangJin*>(copy));
        }
    return own;
}

// Every run of the column's continuation bars takes as its link below the first stored
// continuation bar of a column below with a run whose top meets the run's lower end.
void LinkBarEnds(const CZhuGouJian& column, std::vector<std::unique_ptr<CZhuJin_GangJin>>& bars,
                 sys::Transaction* transaction) {
    std::vector<const CZhuGouJian*> below;
    CollectColumnsBelow(column, below, true, transaction);
    for (CZhuJin_GangJin* bar : OwnContinuationBars(column, bars, transaction)) {
        for (ZhuJinRun& run : bar->runs) {
            const sys::Point2d end = LowerEnd(column, run);
            bool found = false;
            for (const CZhuGouJian* lower : below) {
                for (std::uint64_t id : lower->barRebarIds) {
                    const CZhuJin_GangJin* candidate = ReadColumnBar(transaction, id);
                    if (candidate == nullptr || candidate->barSet.isDowel) continue;
                    for (const ZhuJinRun& r : candidate->runs)
                        if (ColumnConnectionsSquared(AtTop(*lower, r), end) < kMatchDistance) {
                            run.lowerBarId = id;
                            found = true;
                            break;
                        }
                    if (found) break;
                }
                if (found) break;
            }
        }
    }
}

// Every run of this column's continuation bars (new, then stored through the transaction's
// copies) takes as its link above the first stored continuation bar of a column above with a
// run whose lower end meets the run's top; a joint that turns into or out of a lap gets its
// lap length anew.
void LinkBarsAbove(const CZhuGouJian& column, std::vector<std::unique_ptr<CZhuJin_GangJin>>& bars,
                   sys::Transaction* transaction) {
    std::vector<const CZhuGouJian*> above;
    CollectColumnsAbove(column, above, true, transaction);
    for (CZhuJin_GangJin* bar : OwnContinuationBars(column, bars, transaction)) {
        const int before = bar->JointType();
        for (ZhuJinRun& run : bar->runs) {
            const sys::Point2d top = AtTop(column, run);
            bool found = false;
            for (const CZhuGouJian* upper : above) {
                for (std::uint64_t id : upper->barRebarIds) {
                    const CZhuJin_GangJin* candidate = ReadColumnBar(transaction, id);
                    if (candidate == nullptr || candidate->barSet.isDowel) continue;
                    for (const ZhuJinRun& r : candidate->runs)
                        if (ColumnConnectionsSquared(LowerEnd(*upper, r), top) < kMatchDistance) {
                            found = true;
                            break;
                        }
                    if (found) {
                        run.upperBarId = id;
                        break;
                    }
                }
                if (found) break;
            }
        }
        const int after = bar->JointType();
        if (before == kJointLap && after != kJointLap) bar->barSet.jointLength = 0;
        if (before != kJointLap && after == kJointLap) {
            const sys::GradeDiameter spec = bar->barSet.gradeDiameter;
            const ConnectionFloorItem& item = GetOrAddFloorItem(FindSchematicForBar(spec), column.BlockId());
            const std::int32_t length =
                GetJointLength(CurrentColumnSettings(), spec.grade, spec.DiameterInt(), kJointLap, column.BlockId(),
                               item.lengthText.c_str(), column.SeismicGrade(), column.ConcreteGrade());
            bar->barSet.jointLength = static_cast<std::uint16_t>(length & 0xFFFF);
        }
    }
}

// The stored continuation bars of the column write their back links: this bar as the link
// above of the bar below it, and (with a continuing top) as the link below of the bar above.
void FinishLowerConnections(const CZhuGouJian& column, sys::Transaction* transaction) {
    if (transaction == nullptr) return;
    for (std::uint64_t id : column.barRebarIds) {
        const CZhuJin_GangJin* bar = ReadColumnBar(transaction, id);
        if (bar == nullptr || bar->barSet.isDowel) continue;
        for (const ZhuJinRun& run : bar->runs) {
            if (run.lowerBarId != 0) {
                auto* below = dynamic_cast<CZhuJin_GangJin*>(transaction->GetObject(run.lowerBarId, true));
                const CZhuGouJian* owner = below != nullptr ? below->Owner() : nullptr;
                if (owner != nullptr) {
                    const sys::Point2d end = LowerEnd(column, run);
                    for (ZhuJinRun& r : below->runs)
                        if (ColumnConnectionsSquared(AtTop(*owner, r), end) < kMatchDistance) {
                            r.upperBarId = id;
                            break;
                        }
                }
            }
            if (run.upperBarId != 0 && bar->barSet.topHook == kTopContinues) {
                auto* above = dynamic_cast<CZhuJin_GangJin*>(transaction->GetObject(run.upperBarId, true));
                const CZhuGouJian* owner = above != nullptr ? above->Owner() : nullptr;
                if (owner != nullptr) {
                    const sys::Point2d top = AtTop(column, run);
                    for (ZhuJinRun& r : above->runs)
                        if (ColumnConnectionsSquared(LowerEnd(*owner, r), top) < kMatchDistance) {
                            r.lowerBarId = id;
                            break;
                        }
                }
            }
        }
    }
}

// Each point of the stored continuation bars takes as its link below the first stored dowel
// of the column with a point within 5 mm of its section position.
void FinishUpperConnections(const CZhuGouJian& column, sys::Transaction* transaction) {
    if (transaction == nullptr) return;
    for (std::uint64_t id : column.barRebarIds) {
        const CZhuJin_GangJin* stored = ReadColumnBar(transaction, id);
        if (stored == nullptr || stored->barSet.isDowel) continue;
        auto* bar = dynamic_cast<CZhuJin_GangJin*>(transaction->GetObject(id, true));
        if (bar == nullptr) continue;
        for (ZhuJinRun& run : bar->runs) {
            bool found = false;
            for (std::uint64_t dowelId : column.barRebarIds) {
                const CZhuJin_GangJin* dowel = ReadColumnBar(transaction, dowelId);
                if (dowel == nullptr || !dowel->barSet.isDowel) continue;
                for (const ZhuJinRun& r : dowel->runs)
                    if (ColumnConnectionsSquared(r.position, run.position) < kMatchDistance) {
                        run.lowerBarId = dowelId;
                        found = true;
                        break;
                    }
                if (found) break;
            }
        }
    }
}

// The first stored continuation bar of the column with a run whose lower end meets the
// dowel's run; 0 when none does.
std::uint64_t ContinuationAbove(const CZhuGouJian& column, const ZhuJinRun& run, sys::Transaction* transaction) {
    const sys::Point2d p = LocalToWorld(column, run.position);
    for (std::uint64_t id : column.barRebarIds) {
        const CZhuJin_GangJin* candidate = ReadColumnBar(transaction, id);
        if (candidate == nullptr || candidate->barSet.isDowel) continue;
        for (const ZhuJinRun& r : candidate->runs)
            if (ColumnConnectionsSquared(LowerEnd(column, r), p) < kMatchDistance) return id;
    }
    return 0;
}

// Every run of a dowel of the column, new ones first, then stored ones, takes that bar as its
// link above; a run that meets none keeps its link. The stored dowels follow continuation
// bars that changed since they were linked.
void LinkDowels(const CZhuGouJian& column, std::vector<std::unique_ptr<CZhuJin_GangJin>>& bars,
                sys::Transaction* transaction) {
    for (auto& bar : bars) {
        if (bar == nullptr || !bar->barSet.isDowel) continue;
        for (ZhuJinRun& run : bar->runs)
            if (const std::uint64_t above = ContinuationAbove(column, run, transaction)) run.upperBarId = above;
    }
    if (transaction == nullptr) return;
    for (std::uint64_t id : column.barRebarIds) {
        const CZhuJin_GangJin* stored = ReadColumnBar(transaction, id);
        if (stored == nullptr || !stored->barSet.isDowel) continue;
        std::vector<std::uint64_t> links;
        bool changed = false;
        for (const ZhuJinRun& run : stored->runs) {
            const std::uint64_t above = ContinuationAbove(column, run, transaction);
            links.push_back(above != 0 ? above : run.upperBarId);
            changed = changed || links.back() != run.upperBarId;
        }
        if (!changed) continue;
        auto* dowel = dynamic_cast<CZhuJin_GangJin*>(transaction->GetObject(id, true));
        if (dowel == nullptr || dowel->runs.size() != links.size()) continue;
        for (std::size_t i = 0; i < links.size(); ++i) dowel->runs[i].upperBarId = links[i];
    }
}

// Continued by a bar without a joint of its own whose owner still exists; a dowel whose own top
// end does not run on is continued by nothing.
bool ContinuedThroughJoint(const CZhuJin_GangJin& dowel, sys::Transaction* transaction) {
    if (dowel.runs.empty() || dowel.barSet.MarkKind() != kMarkContinues) return false;
    const CZhuJin_GangJin* above = ReadColumnBar(transaction, dowel.runs.front().upperBarId);
    return above != nullptr && above->Owner() != nullptr && above->JointType() == 0;
}

std::wstring Piece(const wchar_t* format, int a, int b = 0) {
    wchar_t buffer[20] = {};
    std::swprintf(buffer, 20, format, a, b);
    return buffer;
}

} // namespace

void UpdateConnectionLabels(CZhuGouJian& column, std::vector<std::unique_ptr<CZhuJin_GangJin>>& bars, int side,
                            sys::Transaction* transaction) {
    std::vector<std::unique_ptr<CZhuJin_GangJin>> moved;
    for (auto& bar : bars)
        if (bar != nullptr && bar->barSet.isDowel == (side == 1)) moved.push_back(std::move(bar));
    std::erase_if(bars, [](const std::unique_ptr<CZhuJin_GangJin>& b) { return b == nullptr; });

    auto* floor = transaction != nullptr ? static_cast<sys::BlockTable*>(transaction->GetObject(column.BlockId(), true))
                                         : nullptr;
    const std::int32_t height = column.section.Height(column.BlockId());
    const std::int32_t joint = column.section.topDeduction;
    int number = 0;
    bool storeyDone = false;
    std::vector<std::unique_ptr<CZhuJin_GangJin>> kept;
    for (std::size_t i = 0; i < moved.size(); ++i) {
        if (moved[i] == nullptr) continue; // merged into an earlier bar
        CZhuJin_GangJin& bar = *moved[i];
        for (std::size_t j = i + 1; j < moved.size(); ++j)
            if (moved[j] != nullptr && bar.IsSameBar(moved[j].get())) {
                bar.AppendRuns(*moved[j]);
                moved[j].reset();
            }
        const bool dowel = bar.barSet.isDowel;
        bar.description = bar.IsPlainContinuing() ? L"()" : Piece(L"(%d)", ++number);
        if (column.ColumnType() == 1 && dowel && bar.barSet.jointHeight == 0) {
            bar.description += Piece(L"上插%d", bar.barSet.jointLength + 20);
        } else {
            if (dowel && (bar.barSet.dowelBend == 0 || bar.barSet.dowelBend == 0xFFFF))
                bar.description += Piece(L"下插%d", bar.barSet.dowelDepth);
            if (dowel && !ContinuedThroughJoint(bar, transaction)) bar.description += Piece(L"桩长%d", bar.barSet.jointHeight);
            if (!storeyDone) {
                bar.description += !dowel && joint != 0 ? Piece(L"层高%d梁%d", height, joint) : Piece(L"层高%d", height);
                storeyDone = true;
            }
        }
        if (transaction == nullptr) {
            kept.push_back(std::move(moved[i]));
            continue;
        }
        const std::uint64_t id = transaction->AddObject(&bar);
        if (id == 0) continue;
        column.barRebarIds.push_back(id);
        if (floor != nullptr) floor->AppendEntity(&bar);
    }
    for (auto& bar : kept) bars.push_back(std::move(bar));
}

void UpdateColumnConnections(CZhuGouJian& column, std::vector<std::unique_ptr<CZhuJin_GangJin>>& bars,
                             sys::Transaction* transaction) {
    // Without a transaction one is begun on the document's database and committed here.
    sys::Transaction* begun = nullptr;
    if (transaction == nullptr)
        if (sys::Database* database = OpenDatabase()) transaction = begun = database->BeginTransaction();
    LinkBarsAbove(column, bars, transaction);
    LinkBarEnds(column, bars, transaction);
    UpdateConnectionLabels(column, bars, 0, transaction);
    FinishLowerConnections(column, transaction);
    LinkDowels(column, bars, transaction);
    UpdateConnectionLabels(column, bars, 1, transaction);
    FinishUpperConnections(column, transaction);
    bars.clear();
    if (begun != nullptr) begun->Commit();
}

} // namespace pellimor
