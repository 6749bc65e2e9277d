#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace varlo {

/// Everything that belongs to one device, by type: what the application hands to the game, and what would be static
/// in a program that only ever ran one device.
class Context {
public:
    Context() = default;
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    ~Context();

    /// Hands in a service that outlives this context. Name `T` to hand in an implementation under its interface.
    template <class T>
    T& provide(T& service) {
        store(slotOf<T>(), const_cast<std::remove_const_t<T>*>(&service));
        return service;
    }

    /// Makes a service that this context owns; these end in the reverse of the order in which they were made.
    template <class T, class Implementation = T, class... Args>
    Implementation& make(Args&&... args) {
        auto service = std::make_shared<Implementation>(std::forward<Args>(args)...);
        provide<T>(*service);
        owned_.push_back(service);
        return *service;
    }

    template <class T>
    T* find() const {
        const size_t slot = slotOf<T>();
        return slot < services_.size() ? static_cast<T*>(services_[slot]) : nullptr;
    }

    /// Throws when nothing was handed in under `T`.
    template <class T>
    T& get() const {
        T* service = find<T>();
        if (!service) throwMissing(typeid(T*));
        return *service;
    }

    /// This device's one `T`, made on first use, from this context when it takes one: caches and once-per-run flags.
    template <class T>
    T& shared() {
        if (T* existing = find<T>()) return *existing;
        if constexpr (!std::is_aggregate_v<T> && std::is_constructible_v<T, Context&>) {
            return make<T>(*this);
        } else {
            return make<T>();
        }
    }

private:
    template <class T>
    static size_t slotOf() {
        if constexpr (std::is_const_v<T>) {
            return slotOf<std::remove_const_t<T>>();
        } else {
            static const size_t slot = nextSlot();
            return slot;
        }
    }
    static size_t nextSlot();
    [[noreturn]] static void throwMissing(const std::type_info& type);
    void store(size_t slot, void* service);

    std::vector<void*> services_;
    std::vector<std::shared_ptr<void>> owned_;
};

}  // namespace varlo
