// The edit events (sys::Entity::OnEditEvent) that the formwork collector sends to the members
// of one calculation, with one stamp for all: before any of them is drawn, so that what a
// member's faces derive from its neighbours (a beam's cut lines) is brought up to date as the
// floor stands, and again after the last one was drawn. They follow the document's events
// (1-9).
#pragma once

namespace sys {

inline constexpr int kEventBeforeMeasure = 10;
inline constexpr int kEventAfterMeasure = 11;

} // namespace sys
