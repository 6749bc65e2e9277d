#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace varlo {

/// One of 32 layers, which cameras, casts and collisions select by mask. The game gives them their names.
using Layer = int;
using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

template <class... Layers>
constexpr LayerMask maskOf(Layers... layers) {
    return ((LayerMask{1} << layers) | ...);
}

/// What stays as it is when an object gets a new parent.
enum class Keep { Local, World };

/// A named node of the scene, with a place in space and the components that give it behaviour.
class GameObject final : public Referable {
public:
    World& world() const { return world_; }

    const std::string& name() const { return name_; }
    GameObject& setName(std::string name);
    const std::string& tag() const { return tag_; }
    GameObject& setTag(std::string tag);
    Layer layer() const { return layer_; }
    /// Also of every descendant; a child made later starts on its parent's layer.
    GameObject& setLayer(Layer layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    GameObject& setActive(bool active);
    /// It or an ancestor will be destroyed at the end of the frame.
    bool doomed() const;
    /// Lets this object, which must have no parent, outlive its scene.
    void keepAcrossScenes() { persistent_ = true; }

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    /// Throws when there is no such child.
    GameObject& child(size_t index) const { return *children_.at(index); }
    /// The first descendant of that name, depth first, inactive ones included.
    GameObject* findChild(std::string_view name) const;
    GameObject& createChild(std::string name);
    /// It becomes the last child; null makes it a root.
    GameObject& setParent(GameObject* parent, Keep keep = Keep::Local);
    void moveToLastSibling() { setParent(parent_); }
    bool isWithin(const GameObject& ancestor) const;

    const Vec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    const Vec3& localScale() const { return localScale_; }
    Vec3 localEuler() const { return toEuler(localRotation_); }
    GameObject& setLocalPosition(const Vec3& position);
    GameObject& setLocalRotation(const Quat& rotation);
    GameObject& setLocalEuler(const Vec3& degrees) { return setLocalRotation(fromEuler(degrees)); }
    GameObject& setLocalScale(const Vec3& scale);
    GameObject& setLocalScale(float scale) { return setLocalScale(Vec3{scale}); }

    Vec3 position() const { return matrix()[3]; }
    Quat rotation() const;
    Vec3 euler() const { return toEuler(rotation()); }
    /// The product of the scales above it; exact unless an unevenly scaled ancestor has a turned child.
    Vec3 scale() const;
    GameObject& setPosition(const Vec3& position);
    GameObject& setRotation(const Quat& rotation);
    GameObject& setEuler(const Vec3& degrees) { return setRotation(fromEuler(degrees)); }
    GameObject& lookAt(const Vec3& point, const Vec3& up = kUp);
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 forward() const { return rotation() * kForward; }

    /// From local to world space.
    const Mat4& matrix() const;
    Vec3 toWorld(const Vec3& localPoint) const { return matrix() * Vec4{localPoint, 1}; }
    Vec3 toLocal(const Vec3& worldPoint) const;
    /// Changes whenever `matrix` does, so that what is derived from it can be kept.
    uint32_t poseVersion() const { return poseVersion_; }

    /// The component wakes at once or, inside the builder of a scene or template, when that builder has returned.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// The first component that is a `T`, which may be any interface.
    template <class T>
    T* get() const {
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        return nullptr;
    }

    /// Throws when there is none.
    template <class T>
    T& require() const {
        T* component = get<T>();
        if (!component) throwMissing(typeid(T));
        return *component;
    }

    /// On this object or else its descendants, depth first, inactive ones included.
    template <class T>
    T* getInChildren() const {
        if (T* own = get<T>()) return own;
        for (const GameObject* each : children_)
            if (T* found = each->getInChildren<T>()) return found;
        return nullptr;
    }

    template <class T>
    std::vector<T*> allInChildren() const {
        std::vector<T*> all;
        collect(all);
        return all;
    }

    /// On this object or else its nearest ancestor that has one.
    template <class T>
    T* getInParents() const {
        T* own = get<T>();
        return own || !parent_ ? own : parent_->getInParents<T>();
    }

private:
    friend class World;

    GameObject(World& world, std::string name) : world_(world), name_(std::move(name)) {}

    template <class T>
    void collect(std::vector<T*>& all) const {
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get())) all.push_back(match);
        for (const GameObject* each : children_) each->collect(all);
    }

    Component& attach(std::unique_ptr<Component> component);
    [[noreturn]] void throwMissing(const std::type_info& type) const;
    std::vector<GameObject*>& siblings() const;
    void poseChanged();
    void refreshActivity();
    void spreadActivity(std::vector<Component*>& affected);

    World& world_;
    std::string name_;
    std::string tag_;
    Layer layer_ = 0;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 localPosition_{0};
    Quat localRotation_;
    Vec3 localScale_{1};
    mutable Mat4 matrix_;
    mutable bool matrixStale_ = true;
    uint32_t poseVersion_ = 1;

    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool persistent_ = false;
    bool doomed_ = false;
    bool retired_ = false;
};

/// Takes effect at the end of the frame, descendants included, and may be asked twice.
void destroy(GameObject& object);
void destroy(Component& component);

}  // namespace varlo
