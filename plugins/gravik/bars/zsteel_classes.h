// The five stored classes of slab rebar groups. They add nothing to ZSteel but their class
// names, under which the model file keeps them and other code finds them: ZDJSteel (底筋),
// ZMJSteel (面筋), ZGJSteel (盖筋), ZFBJSteel (分布筋 and 温度筋) and ZJQJSteel (加强筋 and 暗梁).
#pragma once

#include "plugins/gravik/bars/zsteel.h"

namespace gravik {

#define GRAVIK_BAR_GROUP_CLASS(ClassName)                                                                      \
    class ClassName final : public ZSteel {                                                                    \
    public:                                                                                                    \
        static const sys::ClassDescriptor ClassDesc;                                                           \
        static sys::HandledObject* Create();                                                                   \
        ClassName() = default;                                                                                 \
        ClassName(std::uint8_t kindCode, const wchar_t* notation, sys::Point2d p1, sys::Point2d p2,            \
                  sys::Point2d p3, sys::Point2d p4, float ratio)                                               \
            : ZSteel(kindCode, notation, p1, p2, p3, p4, ratio) {}                                             \
        ClassName(const ClassName&) = default;                                                                 \
        const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }                       \
        sys::HandledObject* Clone(sys::HandledObject* target) const override;                                  \
    };

GRAVIK_BAR_GROUP_CLASS(ZDJSteel)
GRAVIK_BAR_GROUP_CLASS(ZMJSteel)
GRAVIK_BAR_GROUP_CLASS(ZGJSteel)
GRAVIK_BAR_GROUP_CLASS(ZFBJSteel)
GRAVIK_BAR_GROUP_CLASS(ZJQJSteel)

#undef GRAVIK_BAR_GROUP_CLASS

} // namespace gravik
