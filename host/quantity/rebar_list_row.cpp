/*
 * Sets a row's kind and pointers; the bar form stores entry, its first argument, in third.
 */
#include "host/quantity/rebar_list_row.h"

RebarListRow::RebarListRow(std::int32_t rowKind, void* data, void* owner)
    : kind(rowKind), first(data), second(owner) {}

RebarListRow::RebarListRow(void* entry, void* bar, void* data) : kind(2), first(bar), second(data), third(entry) {}
