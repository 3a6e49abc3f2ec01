// Copies of entities that commands and the clipboard place as new entities: serialised
// clones, and members that arrive without their bars and unlocked.
#pragma once

#include <memory>

namespace sys {

class Entity;
class HandledObject;

// A clone through the entity's own record (it keeps the handle); null when the object
// cannot be cloned or the clone is not an entity. Throws what the class's record throws.
std::unique_ptr<Entity> SerialisedEntityCopy(const Entity& entity);

// A member (kind of "ZrRebarOwner") forgets its bars and is unlocked; anything else is left
// as it is. A placed copy's bars are computed again by the next calculation.
void ForgetBars(HandledObject& object);

// SerialisedEntityCopy, then ForgetBars: the copy that "Copy" and "Mirror" place.
std::unique_ptr<Entity> CopyForPlacement(const Entity& entity);

} // namespace sys
