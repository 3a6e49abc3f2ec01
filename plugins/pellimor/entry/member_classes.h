// The fifteen entity classes of the column module, in the order the host registers them:
// columns with their bars and stirrups, the door members of shelters with theirs, shaped
// nodes with theirs, and the bars of column caps. The model file names each as
// "PELLIMOR:" and the class name, so the names are part of that format.
//
// Stub: the member and bar classes come with their members; the column (CZhuGouJian) with
// its bar entities (CZhuJin_GangJin, CGuJin_GangJin) is built, the door sill and lintel
// (CMenKanGouJian, CMenLiangGouJian) with their bars (CMenKan_SpGJ, CMenKan_GuJin), and the five cap bar
// classes (CZM_SpJin, CZM_TBGuJin, CZM_QJGuJin, CZM_XieJin, CZM_LongGuJin). Until then each other
// descriptor makes a plain member (a sys::ZrRebarOwner) or bar (a sys::ZrRebar) that
// answers its own class name and stores nothing of its own.
#pragma once

#include <cstddef>

#include "tolvek/sys/entity/class_descriptor.h"

namespace pellimor {

constexpr std::size_t kMemberClassCount = 15;

// The descriptors in registration order.
const sys::ClassDescriptor* const* MemberClasses();

} // namespace pellimor
