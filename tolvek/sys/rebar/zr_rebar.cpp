/*
 * Ties the bar base to a class descriptor whose factory creates bars without the caller naming the
 * type, and answers owner and layer queries.
 */
#include "tolvek/sys/rebar/zr_rebar.h"

#include <new>

namespace sys {

const ClassDescriptor ZrRebar::ClassDesc{"ZrRebar", &Entity::ClassDesc, &ZrRebar::Create};

ZrRebar::~ZrRebar() = default;

HandledObject* ZrRebar::Create() { return new (std::nothrow) ZrRebar; }

const ClassDescriptor* ZrRebar::GetClassDesc() const { return &ClassDesc; }

int ZrRebar::Layer() const { return 0; }

std::uint64_t ZrRebar::OwnerId() const { return ownerId_; }

} // namespace sys
