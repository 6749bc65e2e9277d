#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace varlo::render {

class Camera;
class Environment;
class MeshRenderer;
class Overlay;
class ParticleEmitter;

/// The components of one kind that have woken and still exist, oldest first.
template <class T>
class Roll {
public:
    void enrol(T& member) {
        if (members_.size() == members_.capacity()) dropGone();
        members_.emplace_back(member);
    }

    /// Those that are live now.
    std::vector<T*> live() const {
        std::vector<T*> all;
        all.reserve(members_.size());
        for (const Ref<T>& ref : members_)
            if (T* member = ref.get(); member && member->live()) all.push_back(member);
        return all;
    }

    const std::vector<Ref<T>>& members() const { return members_; }

private:
    void dropGone() {
        std::erase_if(members_, [](const Ref<T>& member) { return !member; });
    }

    std::vector<Ref<T>> members_;
};

/// Everything on one device that takes part in drawing, so that a renderer need not search the scene for it.
struct Stage {
    Roll<Camera> cameras;
    Roll<Environment> environments;
    Roll<MeshRenderer> meshes;
    Roll<ParticleEmitter> emitters;
    Roll<Overlay> overlays;
};

}  // namespace varlo::render
