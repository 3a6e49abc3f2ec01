// The model lock's holds and loans (the table of who may touch the model is in model_lock.h).
#include "tolvek/sys/document/model_lock.h"

#include <utility>

namespace sys {

// ---- ModelHold ----

ModelHold::ModelHold(ModelHold&& other) noexcept
    : lock_(std::exchange(other.lock_, nullptr)), kind_(std::exchange(other.kind_, Kind::kNone)) {}

ModelHold& ModelHold::operator=(ModelHold&& other) noexcept {
    if (this != &other) {
        Release();
        lock_ = std::exchange(other.lock_, nullptr);
        kind_ = std::exchange(other.kind_, Kind::kNone);
    }
    return *this;
}

void ModelHold::Release() {
    if (lock_ && kind_ != Kind::kNone)
        lock_->ReleaseView(kind_);
    lock_ = nullptr;
    kind_ = Kind::kNone;
}

// ---- the command's side ----

void ModelLock::LockForCommand() {
    commandWaiting_.store(true);
    mutex_.lock();
    commandWaiting_.store(false);
    commandHolds_ = true;
}

void ModelLock::UnlockForCommand() {
    commandHolds_ = false;
    mutex_.unlock();
}

bool ModelLock::LendToView() {
    if (!commandHolds_)
        return false;
    std::lock_guard<std::mutex> guard(loanMutex_);
    ++loans_;
    return true;
}

void ModelLock::TakeBackFromView() {
    std::lock_guard<std::mutex> guard(loanMutex_);
    --loans_;
}

// ---- the UI thread's side ----

ModelHold ModelLock::TryForView() {
    if (viewHolds_ > 0 || commandWaiting_.load() || !mutex_.try_lock())
        return ModelHold();
    ++viewHolds_;
    return ModelHold(this, ModelHold::Kind::kChange);
}

ModelHold ModelLock::TryReadForView() {
    ModelHold::Kind kind = ModelHold::Kind::kNone;
    if (viewHolds_ > 0) {
        kind = ModelHold::Kind::kNested;
    } else if (!commandWaiting_.load() && mutex_.try_lock_shared()) {
        kind = ModelHold::Kind::kRead;
    } else {
        // The command holds the model: readable only while it is lent, and then the loan is
        // kept (the command cannot take it back) until the frame ends.
        loanMutex_.lock();
        if (loans_ > 0)
            kind = ModelHold::Kind::kLoan;
        else
            loanMutex_.unlock();
    }
    if (kind == ModelHold::Kind::kNone)
        return ModelHold();
    ++viewHolds_;
    return ModelHold(this, kind);
}

void ModelLock::ReleaseView(ModelHold::Kind kind) {
    --viewHolds_;
    switch (kind) {
    case ModelHold::Kind::kChange:
        mutex_.unlock();
        break;
    case ModelHold::Kind::kRead:
        mutex_.unlock_shared();
        break;
    case ModelHold::Kind::kLoan:
        loanMutex_.unlock();
        break;
    case ModelHold::Kind::kNested:
    case ModelHold::Kind::kNone:
        break;
    }
}

} // namespace sys
