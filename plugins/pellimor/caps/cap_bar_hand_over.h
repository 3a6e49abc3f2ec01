// How a cap's new bars of one kind go into the project: in creation order the first of alike
// bars takes the later ones over (slope hoops never merge), and each bar left is stored, put
// on the floor and its id listed. Bar pointers may be raw or owning; a null one is skipped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "plugins/pellimor/caps/czm_long_gu_jin.h"
#include "plugins/pellimor/caps/czm_qj_gu_jin.h"
#include "plugins/pellimor/caps/czm_sp_jin.h"
#include "plugins/pellimor/caps/czm_tb_gu_jin.h"
#include "plugins/pellimor/caps/czm_xie_jin.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/transaction.h"

namespace pellimor {

inline bool CapBarsMerge(const CZM_SpJin& a, const CZM_SpJin& b) { return a.CanMergeWith(b); }
inline bool CapBarsMerge(const CZM_LongGuJin& a, const CZM_LongGuJin& b) { return a.CanMergeWith(b); }
inline bool CapBarsMerge(const CZM_TBGuJin& a, const CZM_TBGuJin& b) { return a.CanMergeWith(&b); }
inline bool CapBarsMerge(const CZM_XieJin& a, const CZM_XieJin& b) { return a.CanMergeWith(&b); }
inline bool CapBarsMerge(const CZM_QJGuJin&, const CZM_QJGuJin&) { return false; }

template <typename Bar> void MergeCapBarInto(Bar& into, const Bar& other) { into.MergeFrom(other); }
inline void MergeCapBarInto(CZM_QJGuJin&, const CZM_QJGuJin&) {}

template <typename BarPointer>
void HandOverCapBars(std::vector<BarPointer>& bars, sys::Transaction& transaction, sys::BlockTable* floor,
                     std::vector<std::uint64_t>& ids) {
    for (std::size_t i = 0; i < bars.size(); ++i)
        for (std::size_t j = i + 1; j < bars.size();) {
            if (bars[i] != nullptr && bars[j] != nullptr && CapBarsMerge(*bars[i], *bars[j])) {
                MergeCapBarInto(*bars[i], *bars[j]);
                bars.erase(bars.begin() + static_cast<std::ptrdiff_t>(j));
            } else {
                ++j;
            }
        }
    for (const BarPointer& bar : bars) {
        if (bar == nullptr) continue;
        const std::uint64_t id = transaction.AddObject(&*bar);
        if (id == 0) continue;
        if (floor != nullptr) floor->AppendEntity(&*bar);
        ids.push_back(id);
    }
}

} // namespace pellimor
