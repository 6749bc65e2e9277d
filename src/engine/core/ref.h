#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace varlo {

/// The base of whatever a `Ref` can point to.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    Referable() = default;
    ~Referable() = default;

    /// Makes every `Ref` to this null ahead of its deletion.
    void dropRefs() { life_.reset(); }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<const void> life_ = std::make_shared<char>();
};

/// `follower` names the function that followed it, and so the target's type, as the compiler writes them.
[[noreturn]] void throwNullRef(const char* follower);

/// A checked handle: null once its target is destroyed. Following a null one throws, which the frame loop reports.
/// `T` may be incomplete wherever a `Ref` is only held, tested or copied.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target) life_ = static_cast<const Referable*>(target)->life_;
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : target_(other.get()), life_(other.life_) {}

    T* get() const { return life_.expired() ? nullptr : target_; }
    T& operator*() const {
        if (life_.expired()) throwNullRef(__PRETTY_FUNCTION__);
        return *target_;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return !life_.expired(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    template <class U>
    friend class Ref;

    T* target_ = nullptr;
    std::weak_ptr<const void> life_;
};

/// A callback that does nothing once `owner` has been destroyed.
template <class Callback>
auto guarded(const Referable& owner, Callback callback) {
    return [alive = Ref<const Referable>{owner}, callback = std::move(callback)](auto&&... args) mutable {
        if (alive) callback(std::forward<decltype(args)>(args)...);
    };
}

/// A member function as a callback that does nothing once `owner` has been destroyed.
template <class Owner, class Class, class Result, class... Args>
auto guarded(Owner& owner, Result (Class::*method)(Args...)) {
    return [self = Ref<Owner>{owner}, method](Args... args) {
        if (self) ((*self).*method)(std::forward<Args>(args)...);
    };
}

}  // namespace varlo
