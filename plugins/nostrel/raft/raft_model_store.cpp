/*
 * Keeps the one store of generated faces, built on the first call and shared by its callers, and
 * hands a single face with its plane to the drawing interface.
 */
#include "plugins/nostrel/raft/raft_model_store.h"

#include "tolvek/sys/draw/planar_face.h"
#include "tolvek/sys/draw/world_draw.h"

namespace nostrel {

RaftModelStore& ModuleRaftModelStore() {
    static RaftModelStore store;
    return store;
}

void DrawRaftModelFace(sys::WorldDraw& draw, const RaftModelFace& face, std::uint64_t faceFlags) {
    draw.SetFaceFlags(faceFlags);
    draw.SetNormal(face.plane.normal);
    sys::PlanarFace planar;
    planar.loops = face.loops;
    planar.plane = face.plane;
    draw.DrawPolygonWithHoles(planar);
}

} // namespace nostrel
