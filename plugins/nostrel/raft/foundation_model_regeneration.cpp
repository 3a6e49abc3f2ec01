/*
 * Holds one builder pointer for the whole module and forwards regeneration requests to it.
 */
#include "plugins/nostrel/raft/foundation_model_regeneration.h"

namespace nostrel {

namespace {

// Returned by reference, so the setter and both readers work on the same pointer.
FoundationModelBuilder& Builder() {
    static FoundationModelBuilder builder = nullptr;
    return builder;
}

} // namespace

void SetFoundationModelBuilder(FoundationModelBuilder builder) {
    Builder() = builder;
}

FoundationModelBuilder GetFoundationModelBuilder() {
    return Builder();
}

void RegenerateFoundationModel(std::wstring* errors, int stamp, std::uint64_t floorId) {
    if (FoundationModelBuilder builder = Builder()) builder(errors, stamp, floorId);
}

} // namespace nostrel
