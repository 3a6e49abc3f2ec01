// ui::EventHandler: one event field of a control, a member function bound to its receiver.
#pragma once

#include <functional>

namespace ui {

class Control;

// Empty when it has no receiver or no member function; firing an empty handler does nothing.
// Firing calls the member on the receiver with the control that fires and the argument
// pointer (null for events without arguments; for some events the value itself, such as a
// command id, stands in the place of the pointer).
class EventHandler {
public:
    EventHandler() = default;
    EventHandler(void* receiver, std::function<void(Control*, void*)> member)
        : receiver_(receiver), member_(std::move(member)) {}

    bool IsEmpty() const { return receiver_ == nullptr || !member_; }
    void* Receiver() const { return receiver_; }

    void Fire(Control* sender, void* args) const {
        if (!IsEmpty()) member_(sender, args);
    }

private:
    void* receiver_ = nullptr;
    std::function<void(Control*, void*)> member_;
};

// Binds receiver->*member. The member takes the sender and a pointer to its argument record
// (`Args` is void for events that give no record or a value in the pointer's place).
template <class Receiver, class Args>
EventHandler MakeEventHandler(Receiver* receiver, void (Receiver::*member)(Control*, Args*)) {
    if (member == nullptr) return EventHandler(receiver, nullptr);
    return EventHandler(receiver, [receiver, member](Control* sender, void* args) {
        (receiver->*member)(sender, static_cast<Args*>(args));
    });
}

} // namespace ui
