// The raft's slab as the foundation model builds it, and its edges as the bar-angle command
// offers them for picking.
#include <cstdint>

#include "plugins/nostrel/raft/foundation_model_context.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/solid/solid2.h"

namespace nostrel {

namespace {
constexpr double kPickWidth = 6.0;
} // namespace

std::unique_ptr<sys::Solid2> ZrdRaft::BuildSlabSolid(const FoundationSolidRecord& record,
                                                     const FoundationModelContext& context) const {
    double z0 = record.level;
    double height = thickness;
    if (context.deduct) {
        z0 += context.deductions[2];
        height -= context.deductions[2] + context.deductions[0];
    }
    auto solid = std::make_unique<sys::Solid2>();
    solid->BuildPrism(record.polygon.data(), record.polygon.data(), static_cast<int>(record.polygon.size()), z0,
                      height, reinterpret_cast<std::intptr_t>(this));
    return solid;
}

void DrawOutlineEdgesForPick(const ZrdRaft& raft, sys::WorldDraw* draw) {
    if (draw == nullptr) return;
    const std::size_t n = raft.outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        const sys::Point2d edge[2] = {raft.outline[(i + n - 1) % n].point, raft.outline[i].point};
        // The tag names the edge by its end vertex, counted from 1: the closing edge is n.
        draw->SetEntity(i == 0 ? n : i);
        draw->DrawPolyline(edge, 2, kPickWidth, false);
        draw->SetEntity(0);
    }
}

} // namespace nostrel
