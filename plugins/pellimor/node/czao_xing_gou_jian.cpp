/*
 * Keeps a swept node as a database entity whose state is one record, fields; cloning, comparing
 * and the streams all work through that record. The current layer and colour live in the entity
 * base instead, so they are copied into a record when one is written and set back after one is
 * read. LoadFromDetail fills the section from a library detail and ToDetail builds a fresh detail
 * from it. Drawings and plan polygons are derived from path and outline on demand. A transform
 * drops the cached plan fill and the bars, which a new calculation has to build again.
 */
#include "plugins/pellimor/node/czao_xing_gou_jian.h"

#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/detail/data_base_da_yang.h"
#include "plugins/pellimor/node/node_sweep.h"
#include "plugins/pellimor/node/node_sweep_drawing.h"
#include "plugins/pellimor/node/zao_xing_da_yang.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/plugin/editor_opener_hook.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/stream/file_stream.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace pellimor {

const sys::ClassDescriptor CZaoXingGouJian::ClassDesc{"CZaoXingGouJian", &sys::ZrRebarOwner::ClassDesc,
                                                      &CZaoXingGouJian::Create};

// Colour 0 stands for no colour chosen: Read replaces an RGB of 0 by the computed or the not
// computed colour.
CZaoXingGouJian::CZaoXingGouJian() { SetColor(sys::Color(0)); }

CZaoXingGouJian::~CZaoXingGouJian() = default;

sys::HandledObject* CZaoXingGouJian::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, [this](CZaoXingGouJian& node) {
        node.fields = fields;
        // SetColor changes only the entity's colour and leaves fields.colour behind, so the copied
        // record takes the current value here.
        node.fields.colour = GetColor().Value();
        // The target may hold a fill built for its former path.
        node.planFill.Free();
    });
}

void CZaoXingGouJian::WorldDraw(sys::WorldDraw* draw, int) {
    if (draw == nullptr) return;
    const sys::Color colour = GetColor();
    draw->SetColor(colour.Red(), colour.Green(), colour.Blue());
    if (UsesBarCounts())
        DrawCountModeParts(*this, draw);
    else
        DrawWholeSection(*this, draw);
}

void CZaoXingGouJian::DrawInPenColor(sys::WorldDraw* draw, void* options) { DrawNodeSheetPlan(*this, draw, options); }

namespace {

// The node's fields as its record stores them.
std::vector<std::uint8_t> RecordBytes(const NodeMemberRecord& fields) {
    // Comparing the written bytes covers whatever the record stores, so a field added to its Write
    // is compared without a change here.
    sys::FileStream stream;
    fields.Write(stream);
    return std::vector<std::uint8_t>(stream.Data(), stream.Data() + stream.Size());
}

// The record keeps the outline's vertices as floats and without their bulges: the outline is
// compared as it is held.
bool SameOutline(const BianKuang_Base& a, const BianKuang_Base& b) {
    const std::vector<OutlineVertex>& u = a.Vertices();
    const std::vector<OutlineVertex>& v = b.Vertices();
    if (u.size() != v.size()) return false;
    for (std::size_t i = 0; i < u.size(); ++i)
        if (!u[i].vertex.Equals(v[i].vertex) || u[i].sideMark != v[i].sideMark) return false;
    return true;
}

} // namespace

bool CZaoXingGouJian::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const CZaoXingGouJian& node) {
        NodeMemberRecord mine = fields, theirs = node.fields;
        mine.colour = GetColor().Value();
        theirs.colour = node.GetColor().Value();
        // The outlines go first: the records are serialised only when these agree.
        return SameOutline(fields.outline, node.fields.outline) && RecordBytes(mine) == RecordBytes(theirs);
    });
}

void CZaoXingGouJian::TransformBy(const sys::Matrix44& m) {
    auto& path = fields.path;
    for (sys::PolyVertex& v : path) v.point = m.TransformPoint2d(v.point);
    // The determinant of the plan part tells a mirror from a rotation: a flip of x gives -1, a
    // quarter turn gives 1. A mirror turns each bulge's sign and so does walking the piece
    // backwards, so the values stay and only change vertex.
    if (m.m[0][0] * m.m[1][1] - m.m[0][1] * m.m[1][0] <= 0 && path.size() > 1) {
        // Piece i keeps its bulge on the vertex that now starts it.
        std::vector<sys::PolyVertex> reversed;
        const std::size_t n = path.size();
        for (std::size_t k = 0; k < n; ++k) {
            sys::PolyVertex v = path[n - 1 - k];
            // Vertices A, B, C with bulges p on A and q on B become C with q, B with p and A with
            // 0, as the last vertex starts no piece.
            v.bulge = k + 1 < n ? path[n - 2 - k].bulge : 0.0f;
            reversed.push_back(v);
        }
        path = std::move(reversed);
    }
    planFill.Free();
    sys::Database* database = OpenDatabase();
    sys::Transaction* transaction = database != nullptr ? database->BeginTransaction() : nullptr;
    // Runs with a null transaction too, so the node forgets its bars even when no database is
    // open.
    EraseRebar(transaction);
    if (transaction != nullptr) transaction->Commit();
}

sys::HandledObject* CZaoXingGouJian::Create() { return new CZaoXingGouJian(); }

std::unique_ptr<CZaoXingGouJian> CZaoXingGouJian::FromDetail(const ZaoXingDaYang& detail) {
    auto node = std::make_unique<CZaoXingGouJian>();
    // LoadFromDetail takes the section and leaves the name alone, so a new node gets its name
    // here.
    node->fields.name = detail.name;
    node->fields.elevationOffset = 0;
    node->fields.locked = false;
    node->LoadFromDetail(detail);
    return node;
}

const sys::ClassDescriptor* CZaoXingGouJian::GetClassDesc() const { return &ClassDesc; }

const wchar_t* CZaoXingGouJian::DisplayName() const { return L"节点"; }

void CZaoXingGouJian::Write(sys::WriteStream* stream) const {
    NodeMemberRecord record = fields;
    record.layer = static_cast<std::uint8_t>(Layer());
    record.colour = GetColor().Value();
    record.Write(*stream);
}

void CZaoXingGouJian::Read(sys::ReadStream* stream) {
    NodeMemberRecord record = fields;
    record.layer = static_cast<std::uint8_t>(Layer());
    record.colour = GetColor().Value();
    record.Read(*stream);
    // The stream went into a copy, so a throw while reading never reaches this line and fields,
    // layer and colour stay as they were.
    fields = std::move(record);
    planFill.Free();
    SetLayer(fields.layer);
    SetColor(sys::Color(fields.colour));
    // Must follow the move into fields, because HasRebar looks at the ids just read: with RGB 0,
    // one stirrup id gives the computed colour, and no bars and no formwork host the other.
    if (GetColor().Rgb() == 0) SetColor(HasRebar() || IsFormworkHost() ? kComputedColour : kNotComputedColour);
}

// The key fixes the type behind out, which is cast unchecked: a vector of polygons for 4, a
// Bound2d for 2.
bool CZaoXingGouJian::GetProperty(int key, void* out) const {
    if (out == nullptr) return false;
    if (key == 4) {
        auto& polygons = *static_cast<std::vector<std::vector<sys::PolyVertex>>*>(out);
        polygons = PlanPieces(true);
        return true;
    }
    if (key == 2) {
        auto& box = *static_cast<sys::Bound2d*>(out);
        const std::vector<std::vector<sys::PolyVertex>> polygons = PlanPieces(true);
        // With no plan piece the box stays as constructed and the answer is still true.
        box = sys::Bound2d();
        if (!polygons.empty())
            for (const sys::PolyVertex& v : polygons.front()) box.Extend(v.point);
        return true;
    }
    return false;
}

std::vector<std::vector<sys::PolyVertex>> CZaoXingGouJian::PlanPieces(bool mitreParallel) const {
    // Only the section's x range is passed on, as its heights do not show in plan.
    const auto [minX, maxX] = SectionXRange(fields.outline.GetPolyVertices());
    return pellimor::PlanPieces(fields.path, minX, maxX, mitreParallel);
}

void CZaoXingGouJian::GetLabel(std::wstring* out) const {
    if (out != nullptr) *out = fields.number + L" " + fields.name;
}

bool CZaoXingGouJian::SetLocked(bool locked) {
    const bool changed = fields.locked != locked;
    fields.locked = locked;
    return changed;
}

bool CZaoXingGouJian::UsesBarCounts() const { return NotationUsesBarCounts(fields.notation); }

void CZaoXingGouJian::LoadFromDetail(const ZaoXingDaYang& detail) {
    fields.stirrups.clear();
    fields.barDots.clear();
    fields.annotations.clear();
    fields.pathOffset = detail.pathOffset;
    // A detail without an outline leaves the node's present outline in place, while stirrups, dots
    // and annotations are replaced in any case.
    if (const BianKuang_Base* outline = detail.FirstOutline()) {
        fields.outline = *outline;
        // The edges can be derived from the outline and the path offset; ToDetail makes them again
        // when it finds none.
        fields.outline.Edges().clear();
    }
    for (const auto& s : detail.stirrups) fields.stirrups.push_back(*s);
    for (const auto& d : detail.barDots) fields.barDots.push_back(*d);
    for (const auto& a : detail.annotations) fields.annotations.push_back(*a);
    if (detail.UsesBarCounts()) fields.notation = detail.stirrupSpec;
}

std::unique_ptr<DataBase_DaYang> CZaoXingGouJian::ToDetail() const {
    auto detail = std::make_unique<ZaoXingDaYang>();
    detail->name = fields.name;
    detail->stirrupSpec =
        UsesBarCounts() ? fields.notation : sys::RebarAltDenseSpacingSpec::FromText(L"C8@200");
    detail->pathOffset = fields.pathOffset;
    auto outline = std::make_unique<BianKuang_Base>(fields.outline);
    // The edges are made on the detail's copy, so the node's own outline stays without them.
    if (outline->Edges().empty()) outline->OffsetEdges(fields.pathOffset);
    detail->AddItem(std::move(outline));
    for (const GuJin_Base& s : fields.stirrups) detail->AddItem(s.Clone());
    for (const DianJin_Base& d : fields.barDots)
        detail->AddItem(std::make_unique<DianJin_Base>(static_cast<float>(d.Position().x),
                                                       static_cast<float>(d.Position().y), d.IsHighStub(), d.Spec()));
    for (const BiaoZhu_Base& a : fields.annotations) detail->AddItem(a.Clone());
    return std::make_unique<DataBase_DaYang>(std::move(detail));
}

void CZaoXingGouJian::OpenEditor() {
    sys::OpenThroughHook(*this);
}

} // namespace pellimor
