// Saving the column rebar editor's stirrup view: when the stirrups are written again and
// how (the view's values into the column's section, the column's stirrup sets rebuilt from
// the view's zones and the edited bars' laps).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace sys {
class Transaction;
}

namespace pellimor {

class CZhuGouJian;
class CZhuJin_GangJin;
class View_GuJin;

// The view differs from the column, the number of dowels changed, laps are densified, or
// the stirrups' running on into the floor above changed.
bool StirrupsNeedRewrite(const View_GuJin& view, const CZhuGouJian& column, std::size_t dowelCount,
                         std::size_t storedDowels, bool lapDensify);
// Through the transaction: the column's stirrup sets erased, the view's values written into
// its section, its first outline's stirrup path laid again at 40 mm, and new sets built and
// added to its floor.
void RewriteEditorStirrups(sys::Transaction& transaction, std::uint64_t columnId, const View_GuJin& view,
                           const std::vector<std::unique_ptr<CZhuJin_GangJin>>& bars, std::size_t dowelCount);

} // namespace pellimor
