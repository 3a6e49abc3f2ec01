// The display and rule variables the raft module borrows from the beam module (Korvath): 32
// pointers to variants that Korvath owns and reloads with each project. They are looked up
// again at every project open; a null pointer means Korvath does not publish that variable
// (or is not loaded), and each reader then uses its own default.
#pragma once

#include <array>
#include <cstddef>

namespace sys {
class Application;
class Variant;
} // namespace sys

namespace nostrel {

enum class KorvathVariable : std::size_t {
    kBaseJointFs,       // basejointfs
    kRebarSnoFontSize,  // rebarsnofontsize
    kRebarJointFontSize, // rebarjointfontsize
    kRebarLenFontSize,  // rebarlenfontsize
    kRebarHookFontSize, // rebarhookfontsize
    kRebarJtDjLen,      // rebarjtdjlen
    kRaftTopColorX,     // rafttopcolorx
    kRaftTopColorY,     // rafttopcolory
    kRaftMidColorX,     // raftmidcolorx
    kRaftMidColorY,     // raftmidcolory
    kRaftBtmColorX,     // raftbtmcolorx
    kRaftBtmColorY,     // raftbtmcolory
    kRaftTopJColor,     // rafttopjcolor
    kRaftBtmJColor,     // raftbtmjcolor
    kCatchColor,        // catchcolor
    kZdColor,           // zdcolor
    kBaseShuai1,        // baseshuai1
    kBaseShuai2,        // baseshuai2
    kXzdColor,          // xzdcolor
    kXzdFillType,       // xzdfilltype
    kXzdTran,           // xzdtran
    kXzdModel,          // xzdmodel: as the beam module means it, non-zero 常规模式, 0 放射筋模式
    kRaftColor,         // raftcolor
    kRaftFillType,      // raftfilltype
    kRaftTran,          // rafttran
    kQbjPing,           // qbjping
    kQbjSlopeS,         // qbjslopes
    kQbjSlopeE,         // qbjslopee
    kQbjVerS,           // qbjvers
    kQbjVerE,           // qbjvere
    kBasePingWg,        // basepingwg
    kBaseCFaceWg,       // basecfacewg
    kCount
};

constexpr std::size_t kKorvathVariableCount = static_cast<std::size_t>(KorvathVariable::kCount);

// The keys in the order they are looked up.
const std::array<const char*, kKorvathVariableCount>& KorvathVariableKeys();

// Looks every key up with FindModuleData("Korvath", key); without a host all become null.
void ReadKorvathVariables(sys::Application* host);

// The pointer kept for a variable; null when it is not published.
const sys::Variant* FindKorvathVariable(KorvathVariable which);

// Forgets every pointer (a host double that goes away between tests).
void ForgetKorvathVariables();

} // namespace nostrel
