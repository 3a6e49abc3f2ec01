// Rebar-owner operations of the beam: its calculation, its rebar lists, its label, its
// editor and its concrete grade.
//
// A later change owns these operations. Until it lands they keep the library's behaviour;
// only the edits the beam offers (adding a grip) are its own already, because the edit
// commands read them to decide what to offer.
#include "plugins/korvath/beam_model/zrd_foucs.h"

namespace korvath {

void ZrdFoucs::OpenEditor() { sys::ZrRebarOwner::OpenEditor(); }

void ZrdFoucs::ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>* edges,
                            sys::PartitionObj* partitions, int startTick)
{
    sys::ZrRebarOwner::ComputeRebar(transaction, edges, partitions, startTick);
}

int ZrdFoucs::CollectRebar(sys::HandledTableOnlyAdd* list, int option)
{
    return sys::ZrRebarOwner::CollectRebar(list, option);
}

void ZrdFoucs::ClearRebar(std::vector<std::uint64_t>* handles) { sys::ZrRebarOwner::ClearRebar(handles); }

void ZrdFoucs::GetLabel(std::wstring* out) const { sys::ZrRebarOwner::GetLabel(out); }

int ZrdFoucs::ConcreteGrade() const { return sys::ZrRebarOwner::ConcreteGrade(); }

int ZrdFoucs::SupportedEdits() const { return kEditAddGrip; }

} // namespace korvath
