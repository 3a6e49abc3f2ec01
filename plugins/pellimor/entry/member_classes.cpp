// STUB (see member_classes.h).
#include "plugins/pellimor/entry/member_classes.h"

#include "plugins/pellimor/caps/czm_long_gu_jin.h"
#include "plugins/pellimor/caps/czm_qj_gu_jin.h"
#include "plugins/pellimor/caps/czm_sp_jin.h"
#include "plugins/pellimor/caps/czm_tb_gu_jin.h"
#include "plugins/pellimor/caps/czm_xie_jin.h"
#include "plugins/pellimor/column/cgu_jin_gang_jin.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/node/czao_xing_gou_jian.h"
#include "plugins/pellimor/renfang/cmen_kan_gou_jian.h"
#include "plugins/pellimor/renfang/cmen_kan_gu_jin.h"
#include "plugins/pellimor/renfang/cmen_kan_sp_gj.h"
#include "plugins/pellimor/renfang/cmen_liang_gou_jian.h"
#include "plugins/pellimor/node/czao_xing_gu_jin.h"
#include "plugins/pellimor/node/czao_xing_sp_jin.h"

#include <array>
#include <new>
#include <type_traits>
#include <utility>

#include "tolvek/sys/rebar/zr_rebar.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace pellimor {

namespace {

template <std::size_t I> struct PendingClass;

// A member or bar of class I: the base's behaviour under its own descriptor.
template <std::size_t I, typename Base> class PendingObject final : public Base {
public:
    const sys::ClassDescriptor* GetClassDesc() const override;
    static sys::HandledObject* Create() { return new (std::nothrow) PendingObject(); }
};

constexpr const char* kNames[kMemberClassCount] = {
    "CZhuGouJian",  "CZhuJin_GangJin", "CGuJin_GangJin",  "CMenKanGouJian", "CMenLiangGouJian",
    "CMenKan_SpGJ", "CMenKan_GuJin",   "CZaoXingGouJian", "CZaoXing_SpJin", "CZaoXing_GuJin",
    "CZM_SpJin",    "CZM_TBGuJin",     "CZM_QJGuJin",     "CZM_XieJin",     "CZM_LongGuJin",
};

// Members: the column, the door sill and lintel, the shaped node; the others are bars.
constexpr bool IsMember(std::size_t i) {
    return i == 0 || i == 3 || i == 4 || i == 7;
}

template <std::size_t I>
using ObjectOf = PendingObject<I, std::conditional_t<IsMember(I), sys::ZrRebarOwner, sys::ZrRebar>>;

template <std::size_t I> struct PendingClass { static const sys::ClassDescriptor descriptor; };

template <std::size_t I>
const sys::ClassDescriptor PendingClass<I>::descriptor{
    kNames[I], IsMember(I) ? &sys::ZrRebarOwner::ClassDesc : &sys::ZrRebar::ClassDesc, &ObjectOf<I>::Create};

template <std::size_t I, typename Base>
const sys::ClassDescriptor* PendingObject<I, Base>::GetClassDesc() const {
    return &PendingClass<I>::descriptor;
}

// The classes that are built answer with their own descriptors.
template <std::size_t I> constexpr const sys::ClassDescriptor* DescriptorOf() {
    if constexpr (I == 0)
        return &CZhuGouJian::ClassDesc;
    else if constexpr (I == 1)
        return &CZhuJin_GangJin::ClassDesc;
    else if constexpr (I == 2)
        return &CGuJin_GangJin::ClassDesc;
    else if constexpr (I == 3)
        return &CMenKanGouJian::ClassDesc;
    else if constexpr (I == 4)
        return &CMenLiangGouJian::ClassDesc;
    else if constexpr (I == 5)
        return &CMenKan_SpGJ::ClassDesc;
    else if constexpr (I == 6)
        return &CMenKan_GuJin::ClassDesc;
    else if constexpr (I == 7)
        return &CZaoXingGouJian::ClassDesc;
    else if constexpr (I == 8)
        return &CZaoXing_SpJin::ClassDesc;
    else if constexpr (I == 9)
        return &CZaoXing_GuJin::ClassDesc;
    else if constexpr (I == 10)
        return &CZM_SpJin::ClassDesc;
    else if constexpr (I == 11)
        return &CZM_TBGuJin::ClassDesc;
    else if constexpr (I == 12)
        return &CZM_QJGuJin::ClassDesc;
    else if constexpr (I == 13)
        return &CZM_XieJin::ClassDesc;
    else if constexpr (I == 14)
        return &CZM_LongGuJin::ClassDesc;
    else
        return &PendingClass<I>::descriptor;
}

template <std::size_t... I> constexpr auto Descriptors(std::index_sequence<I...>) {
    return std::array<const sys::ClassDescriptor*, kMemberClassCount>{DescriptorOf<I>()...};
}

const auto kDescriptors = Descriptors(std::make_index_sequence<kMemberClassCount>());

} // namespace

const sys::ClassDescriptor* const* MemberClasses() {
    return kDescriptors.data();
}

} // namespace pellimor
