// The haunch's bodies: a prism per piece between its top and bottom for the 3D views, and for
// the formwork sinks the same prisms less the slabs and rafts that take the haunch's top or
// bottom, so that formwork is counted only where the haunch has formed faces of its own.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/haunch/haunch_outline_cut.h"
#include "plugins/korvath/haunch/haunch_support_scan.h"
#include "plugins/korvath/haunch/zrd_spjy.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/plugin/host_document.h"

namespace korvath {

namespace {

constexpr int kTopAndBottomFaces = 3;
constexpr int kTopFaceOnly = 1;
constexpr unsigned kRaftsAndSlabs = 0x0C;
constexpr unsigned kAllSupports = 0x0F;
constexpr int kSameLevel = 4;

std::vector<sys::Point3d> AtHeight(const std::vector<sys::Point2d>& outline, int z) {
    std::vector<sys::Point3d> out;
    out.reserve(outline.size());
    for (const sys::Point2d& p : outline) out.emplace_back(p.x, p.y, static_cast<double>(z));
    return out;
}

SolidModel Prism(const std::vector<sys::Point2d>& outline, int top, int bottom, int faces) {
    SolidModel model = SolidModel::SolidModelOfKind(ZrdSPJY::kSolidKind);
    model.Extrude(AtHeight(outline, top), AtHeight(outline, bottom), faces, SolidModel::kSide, true);
    return model;
}

} // namespace

void ZrdSPJY::BuildSolidCache() {
    solidCache.clear();
    std::vector<std::vector<sys::Point2d>> outlines;
    GetPieceOutlines(&outlines);
    const int top = FloorElevation(BlockId()) + topOffset;
    for (const std::vector<sys::Point2d>& piece : outlines) {
        if (piece.size() < 3) continue;
        solidCache.push_back(Prism(piece, top, top - height, kTopAndBottomFaces));
    }
}

void ZrdSPJY::CollectFloorSupports(std::uint64_t floorId, int floorTop, bool thisFloor, unsigned kindMask,
                                   std::vector<HaunchSupport>& out) const {
    sys::Document* document = sys::OpenDocument();
    sys::Database* database = document != nullptr ? document->GetDatabase() : nullptr;
    if (database == nullptr || floorId == 0) return;
    auto* floor = dynamic_cast<sys::BlockTable*>(database->GetObject(floorId));
    if (floor == nullptr) return;
    sys::Bound2d bounds;
    for (const sys::Point2d& p : outline) bounds.Extend(p);
    for (std::int32_t i = 0; i < floor->EntityCount(); ++i) {
        auto* entity = dynamic_cast<sys::Entity*>(database->GetObject(floor->EntityAt(i)));
        if (entity != nullptr)
            AddSupportRecords(document->GetEditor(), bounds, out, entity, thisFloor, floorTop, kindMask);
    }
}

void ZrdSPJY::BuildFormworkCache() {
    formworkCache.clear();
    sys::Database* database = sys::OpenDatabase();
    if (database == nullptr || outline.size() < 3) return;
    const std::uint64_t current = database->CurrentFloorId();
    const int floorTop = FloorTopElevation(current);
    const unsigned mask = pieces.empty() ? kAllSupports : kRaftsAndSlabs;
    // The supports are collected here rather than read from the support cache: the cache is
    // filled by the bar computation's scans and emptied when a command ends, so it is often
    // empty when a haunch is drawn, and the formwork would then find no support and be lost.
    std::vector<HaunchSupport> found;
    CollectFloorSupports(BlockId() != 0 ? BlockId() : current, floorTop, true, mask, found);
    CollectFloorSupports(database->NextFloorId(current), floorTop, false, mask, found);
    if (pieces.empty()) {
        std::vector<HaunchSupport*> cutting;
        for (HaunchSupport& s : found)
            if (s.kind == kHaunchOnBeam || s.kind == kHaunchOnColumn) cutting.push_back(&s);
        std::stable_sort(cutting.begin(), cutting.end(),
                         [](const HaunchSupport* a, const HaunchSupport* b) { return a->kind < b->kind; });
        if (!CutHaunchOutline(*this, outline, cutting, nullptr)) return;
    }
    const int top = topOffset + floorTop;
    const int bottom = top - height;
    solidCache.clear();
    const int toLocal = FloorElevation(BlockId()) - floorTop;
    std::vector<std::vector<sys::Point2d>> outlines;
    GetPieceOutlines(&outlines);
    for (const std::vector<sys::Point2d>& piece : outlines) {
        if (piece.size() < 3) continue;
        int faceTop = top;
        int faceBottom = bottom;
        int faces = kTopAndBottomFaces;
        bool formed = true;
        for (const HaunchSupport& s : found) {
            if (s.kind != kHaunchOnRaft && s.kind != kHaunchOnSlab) continue;
            if (s.top < bottom || s.bottom > top) continue;
            if (std::abs(s.top - top) <= kSameLevel && std::abs(s.bottom - bottom) <= kSameLevel) {
                formed = false;
                break;
            }
            if (s.bottom <= top && top <= s.top) {
                faceTop = s.bottom;
            } else if (s.bottom <= bottom && bottom <= s.top) {
                faceBottom = s.top;
                if (s.kind == kHaunchOnRaft) faces = kTopFaceOnly;
            }
        }
        if (formed) formworkCache.push_back(Prism(piece, faceTop + toLocal, faceBottom + toLocal, faces));
    }
}

} // namespace korvath
