/*
 * Looks after a raft object's model faces: they are attached or regenerated when needed, marked
 * outdated on request, and cut by a vertical line to answer height queries. The model pointer, the
 * kModelOutdated flag and the module's store, looked up by handle, carry this state between the
 * methods. A height query regenerates an absent or empty model, so emptying the faces is enough to
 * have them rebuilt there.
 */
#include "plugins/nostrel/raft/zrd_base.h"

#include <new>

#include <algorithm>
#include <cmath>
#include <limits>

#include "plugins/nostrel/common/floor_levels.h"
#include "plugins/nostrel/common/host_access.h"
#include "plugins/nostrel/raft/foundation_model_regeneration.h"
#include "plugins/nostrel/raft/raft_model_store.h"

namespace nostrel {

const sys::ClassDescriptor ZrdBase::ClassDesc{"ZrdBase", &sys::ZrRebarOwner::ClassDesc, &ZrdBase::Create};

sys::HandledObject* ZrdBase::Create() {
    return new (std::nothrow) ZrdBase();
}

int ZrdBase::IsCalcExcluded() const {
    return IsFormworkEdition() ? 0 : 1;
}

RaftModelFaces& ZrdBase::ModelFaces() {
    if (model == nullptr) AttachModel(false);
    return *model;
}

bool ZrdBase::SetLocked(bool locked) {
    flags = static_cast<std::uint8_t>(locked ? (flags | kLocked) : (flags & ~kLocked));
    return true;
}

// Either way the hatch is dropped. With false the outdated mark is just cleared; with true the
// stored faces are emptied, but their entry stays in the store.
void ZrdBase::InvalidateModel(bool outdated) {
    planHatch.Free();
    flags = static_cast<std::uint8_t>(flags & ~kModelOutdated);
    if (!outdated) return;
    flags = static_cast<std::uint8_t>(flags | kModelOutdated);
    RaftModelStore& store = ModuleRaftModelStore();
    if (auto entry = store.find(Handle()); entry != store.end() && entry->second) entry->second->clear();
}

void ZrdBase::EmptyModelAfterRead() {
    planOutline.clear();
    planHatch.Free();
    if (model == nullptr) return;
    model->clear();
    flags = static_cast<std::uint8_t>(flags | kModelOutdated);
}

bool ZrdBase::AnswerMemberQuery(int key, void* out) const {
    switch (key) {
    case 9:
        return ModelHeightsAt(static_cast<sys::Point3d*>(out));
    case 1001:
        *static_cast<std::int32_t*>(out) = FloorSeismicGrade(BlockId());
        return true;
    case 1002:
        *static_cast<std::int32_t*>(out) = ConcreteGrade();
        return true;
    default:
        return false;
    }
}

bool ZrdBase::ModelHeightsAt(sys::Point3d* io) const {
    if (io == nullptr) return false;
    if (model == nullptr || model->empty()) RegenerateFoundationModel(nullptr, -5, BlockId());
    if (model == nullptr || model->empty()) return false;
    double highest = -std::numeric_limits<double>::infinity();
    double lowest = std::numeric_limits<double>::infinity();
    for (const RaftModelFace& face : *model) {
        // A face this close to vertical runs along the vertical probe line and has no single
        // height there.
        if (std::fabs(face.plane.normal.z) < 1e-6) continue;
        sys::Point3d hit;
        if (!face.plane.IntersectLine(sys::Point3d(io->x, io->y, 0), sys::Point3d(0, 0, 1), &hit)) continue;
        if (!face.Contains(hit)) continue;
        highest = std::max(highest, hit.z);
        lowest = std::min(lowest, hit.z);
    }
    // With no face hit, highest is still minus infinity and lowest plus infinity, so the first
    // test ends the query; the other two keep the casts inside int.
    if (!(highest >= lowest) || std::fabs(highest) > 2e9 || std::fabs(lowest) > 2e9) return false;
    // The faces are in floor coordinates: the floor's base elevation makes them absolute.
    const int h = FloorTopElevation(BlockId()) - FloorElevation(BlockId());
    // Overwrites the queried point: hits at 0 and -600.5 with h at 3000 give x = 3000 and y = z =
    // 2400.
    io->x = static_cast<int>(highest) + h;
    io->y = io->z = static_cast<int>(lowest) + h;
    return true;
}

int ZrdBase::FormatGroupLabel(wchar_t* out, const int*) const {
    if (out != nullptr) out[0] = L'\0';
    return 0;
}

void ZrdBase::AppendModelError(std::wstring* text, int stage) const {
    if (text == nullptr) return;
    switch (stage) {
    case 0: text->append(L"生成模型错误\n"); break;
    case 1: text->append(L"合并模型错误\n"); break;
    case 2: text->append(L"裁剪模型错误\n"); break;
    default: text->append(L"未定义错误类型\n"); break;
    }
}

} // namespace nostrel
