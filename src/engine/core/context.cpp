/*
 * Stores services as untyped pointers, indexed by a slot number per type that the whole process
 * shares. A context may therefore have null gaps for types it was never given.
 */
#include "engine/core/context.h"

#include <atomic>
#include <stdexcept>

#include <fmt/core.h>

namespace varlo {

// Popped one by one because a vector does not promise to destroy its elements in reverse.
Context::~Context() {
    while (!owned_.empty()) owned_.pop_back();
}

size_t Context::nextSlot() {
    // Atomic, as contexts on different threads may ask for new slots at once.
    static std::atomic<size_t> slots;
    return slots++;
}

void Context::throwMissing(const std::type_info& type) {
    throw std::logic_error(fmt::format("this device was given no service of type {}", type.name()));
}

void Context::store(size_t slot, void* service) {
    if (slot >= services_.size()) services_.resize(slot + 1);
    services_[slot] = service;
}

}  // namespace varlo
