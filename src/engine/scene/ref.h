#pragma once
#include <memory>
#include <stdexcept>
#include <string>

namespace cv {

// Shared between an object and every handle to it; the object clears it as it dies.
struct Life {
    bool alive = true;
};

class DeadReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Base of everything a handle can point at: nodes, components, tweens. Not copyable, since handles
// identify it by address.
class Object {
public:
    Object() : life_(std::make_shared<Life>()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { life_->alive = false; }

    bool Alive() const { return life_->alive; }
    const std::shared_ptr<Life>& LifeToken() const { return life_; }

protected:
    // Handles go stale before the destructor runs, so hooks called while dying see the truth.
    void MarkDead() { life_->alive = false; }

private:
    std::shared_ptr<Life> life_;
};

// A handle that knows when its target is gone. Reading through a dead or empty one throws, so a
// stale pointer is a clear error instead of a use-after-free.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target) life_ = target->LifeToken();
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.TryGet()) {}

    bool Alive() const { return target_ && life_ && life_->alive; }
    explicit operator bool() const { return Alive(); }

    T* Get() const {
        if (!target_) throw DeadReference("empty reference");
        if (!life_->alive) throw DeadReference("reference to a destroyed object");
        return target_;
    }
    T* TryGet() const noexcept { return Alive() ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    // Identity, valid even after death: a listener list compares owners this way.
    const void* Address() const { return target_; }
    bool operator==(const Ref& other) const { return target_ == other.target_; }
    bool operator==(const T* other) const { return target_ == other; }

    void Reset() {
        target_ = nullptr;
        life_.reset();
    }

private:
    T* target_ = nullptr;
    std::shared_ptr<const Life> life_;
};

template <class T, class U>
Ref<T> RefCast(const Ref<U>& from) {
    return Ref<T>(dynamic_cast<T*>(from.TryGet()));
}

}  // namespace cv
