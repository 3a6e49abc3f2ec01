#include "tolvek/sys/rebar/zr_rebar_owner.h"

#include <cwchar>
#include <new>

#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"

namespace sys {

namespace {

constexpr const wchar_t* kCategory = L"图元";
constexpr const wchar_t* kLockedName = L"锁定";

// The floor block's keyed query that fills one concrete grade per member family (bytes
// 1-6; byte 0 is the blinding layer).
constexpr int kFloorGradesKey = 8;

// The family index of a member by the first character of its display name.
int FamilyIndex(const wchar_t* displayName) {
    if (!displayName)
        return 6;
    switch (displayName[0]) {
    case L'基':
        return 1;
    case L'柱':
        return 2;
    case L'墙':
        return 3;
    case L'梁':
        return 4;
    case L'板':
        return 5;
    default:
        return 6;
    }
}

} // namespace

const ClassDescriptor ZrRebarOwner::ClassDesc{"ZrRebarOwner", &Entity::ClassDesc, &ZrRebarOwner::Create};

ZrRebarOwner::~ZrRebarOwner() = default;

HandledObject* ZrRebarOwner::Create() { return new (std::nothrow) ZrRebarOwner; }

const ClassDescriptor* ZrRebarOwner::GetClassDesc() const { return &ClassDesc; }

void ZrRebarOwner::GetProperties(EntityPropertyList* list) {
    Entity::GetProperties(list);
    if (!list)
        return;
    const Variant locked = Variant::FromBool(IsLocked());
    list->Add(kCategory, kLockedName, &locked, nullptr, nullptr);
}

bool ZrRebarOwner::SetProperty(const wchar_t* name, Variant* value) {
    if (Entity::SetProperty(name, value))
        return true;
    if (!name || !value || std::wcscmp(name, kLockedName) != 0)
        return false;
    const bool wanted = value->ToBool();
    SetLocked(wanted);
    // A member that refuses shows its actual state in the pane.
    const bool actual = IsLocked();
    if (actual != wanted)
        value->AssignBool(actual);
    return true;
}

void ZrRebarOwner::ComputeRebar(Transaction*, const std::vector<PartitionEdge>*, PartitionObj*, int) {}

int ZrRebarOwner::CollectRebar(HandledTableOnlyAdd*, int, const PartitionObj*) { return 0; }

void ZrRebarOwner::ClearRebar(std::vector<std::uint64_t>*) {}

void ZrRebarOwner::GetLabel(std::wstring*) const {}

bool ZrRebarOwner::SetLocked(bool) { return false; }

bool ZrRebarOwner::IsLocked() const { return false; }

// The concrete grade of the member's floor for its family: 0 outside a floor, without a
// document or database, or when the floor is gone.
int ZrRebarOwner::ConcreteGrade() const {
    const std::uint64_t block = BlockId();
    if (block == 0)
        return 0;
    Application* app = AppInstance();
    Document* document = app ? app->GetDocument() : nullptr;
    Database* database = document ? document->GetDatabase() : nullptr;
    HandledObject* floor = database ? database->GetObject(block) : nullptr;
    if (!floor)
        return 0;
    // The floor fills 7 bytes; the eighth stays 0.
    std::uint8_t grades[8] = {};
    floor->GetProperty(kFloorGradesKey, grades);
    return grades[FamilyIndex(DisplayName())];
}

int ZrRebarOwner::IsCalcExcluded() const { return 0; }

bool ZrRebarOwner::ExportLayout(const wchar_t*, void*) { return false; }

int ZrRebarOwner::SupportedEdits() const { return 0; }

void ZrRebarOwner::ExtendRebar(Transaction*, const Bound3d&, const wchar_t*) {}

void ZrRebarOwner::BreakRebar(Transaction*, const Point3d&, const wchar_t*) {}

void ZrRebarOwner::JoinRebar(Transaction*, const Point3d&, ZrRebarOwner*, const Point3d&) {}

void ZrRebarOwner::ExplodeRebar(Transaction*, const Bound3d&, const wchar_t*) {}

void ZrRebarOwner::MergeRebar(Transaction*, const std::uint64_t*, int, const Bound3d&, const wchar_t*) {}

void ZrRebarOwner::CombineRebar(Transaction*, bool, const Bound3d&, const wchar_t*) {}

void ZrRebarOwner::SetRebarEnd(Transaction*, const Bound3d&, const wchar_t*) {}

Grip* ZrRebarOwner::AddGrip(const Point3d&) { return nullptr; }

void ZrRebarOwner::SetNumber(const std::vector<ZrRebarOwner*>&, const wchar_t*) {}

} // namespace sys
