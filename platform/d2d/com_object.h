// Reference counting and QueryInterface shared by the layer's Direct2D and DirectWrite objects.
// Internal to the layer.
//
// A COM object is owned by its reference count: it is made with a count of 1 that belongs to
// whoever receives it (an out-parameter or a ComRef), and Release deletes it at 0.
#pragma once

#include <atomic>
#include <utility>

#include "platform/types.h"

namespace platform::d2d {

template <class Interface> class ComObject : public Interface {
public:
    ComObject() = default;
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (!object) return E_POINTER;
        if (IsEqualIID(iid, IID_IUnknown) || Answers(iid)) {
            *object = static_cast<Interface*>(this);
            this->AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return refs_.fetch_add(1, std::memory_order_relaxed) + 1; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = refs_.fetch_sub(1, std::memory_order_acq_rel) - 1;
        if (left == 0) delete this;
        return left;
    }

protected:
    ~ComObject() override = default;
    // Interfaces besides IUnknown that QueryInterface answers with this object.
    virtual bool Answers(REFIID /*iid*/) const { return false; }

private:
    std::atomic<ULONG> refs_{1};
};

// Makes an object whose one reference goes to the caller.
template <class T, class... Args> T* MakeCom(Args&&... args) {
    return new T(std::forward<Args>(args)...);
}

// An owned reference, released when it goes.
template <class T> class ComRef {
public:
    ComRef() = default;
    // Takes over a reference the caller owns.
    explicit ComRef(T* owned) : p_(owned) {}
    ComRef(const ComRef& other) : p_(other.p_) {
        if (p_) p_->AddRef();
    }
    ComRef(ComRef&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
    ComRef& operator=(ComRef other) noexcept {
        std::swap(p_, other.p_);
        return *this;
    }
    ~ComRef() {
        if (p_) p_->Release();
    }
    // A new reference to an object someone else owns.
    static ComRef Share(T* borrowed) {
        if (borrowed) borrowed->AddRef();
        return ComRef(borrowed);
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
    // Hands the reference to the caller.
    T* detach() { return std::exchange(p_, nullptr); }

private:
    T* p_ = nullptr;
};

} // namespace platform::d2d
