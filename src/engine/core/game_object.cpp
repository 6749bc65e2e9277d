/*
 * Keeps the scene tree: local poses, cached world matrices and activity inherited from parents.
 * Changes travel down at once, as stale marks for poses and as recomputed flags for activity,
 * while world matrices are rebuilt only when asked for. Objects without a parent are listed in the
 * world, which also takes care of creation and destruction.
 */
#include "engine/core/game_object.h"

#include <stdexcept>

#include <fmt/core.h>
#include <glm/matrix.hpp>

#include "engine/core/world.h"

namespace varlo {

GameObject& GameObject::setName(std::string name) {
    name_ = std::move(name);
    return *this;
}

GameObject& GameObject::setTag(std::string tag) {
    tag_ = std::move(tag);
    return *this;
}

// Overwrites the layers of the present descendants; `setParent` does not pass the new parent's
// layer on.
GameObject& GameObject::setLayer(Layer layer) {
    layer_ = layer;
    for (GameObject* each : children_) each->setLayer(layer);
    return *this;
}

GameObject& GameObject::setActive(bool active) {
    activeSelf_ = active;
    refreshActivity();
    return *this;
}

// The whole subtree changes before any component hears of it, so each sees the others as they will be.
void GameObject::refreshActivity() {
    std::vector<Component*> affected;
    spreadActivity(affected);
    for (Component* component : affected) component->refresh();
}

void GameObject::spreadActivity(std::vector<Component*>& affected) {
    const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    // An unchanged object ends the walk, since nothing beneath it can change either. A child
    // switched off itself stays off when its parent is switched on, and its branch is skipped.
    if (active == std::exchange(activeInHierarchy_, active)) return;
    for (const auto& component : components_) affected.push_back(component.get());
    for (GameObject* each : children_) each->spreadActivity(affected);
}

// An object counts as doomed as soon as an ancestor is, though only the ancestor carries the mark.
bool GameObject::doomed() const {
    return doomed_ || (parent_ && parent_->doomed());
}

// Searches depth first: a match deep inside the first child wins over the second child itself. A
// doomed child is skipped with its whole branch.
GameObject* GameObject::findChild(std::string_view name) const {
    for (GameObject* each : children_) {
        if (each->doomed_) continue;
        if (each->name_ == name) return each;
        if (GameObject* found = each->findChild(name)) return found;
    }
    return nullptr;
}

GameObject& GameObject::createChild(std::string name) {
    return world_.create(std::move(name), this);
}

std::vector<GameObject*>& GameObject::siblings() const {
    return parent_ ? parent_->children_ : world_.roots_;
}

GameObject& GameObject::setParent(GameObject* parent, Keep keep) {
    // A loop in the tree would make the recursive walks endless. `isWithin` counts the object
    // itself, so it cannot be its own parent either.
    if (parent && parent->isWithin(*this))
        throw std::logic_error(fmt::format("\"{}\" cannot become its own descendant", name_));
    // Read before the parent changes, as these values are worked out through it.
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    const Vec3 worldScale = scale();

    // Goes to the end of the new list, even when the parent stays the same.
    std::erase(siblings(), this);
    parent_ = parent;
    siblings().push_back(this);

    // Needed even if the setters follow: they do nothing when the local value happens to be the
    // same, yet the world pose may differ under the new parent.
    poseChanged();
    if (keep == Keep::World)
        setPosition(worldPosition)
            .setRotation(worldRotation)
            .setLocalScale(worldScale / (parent ? parent->scale() : Vec3{1}));
    // Comes last, so components that wake or go to sleep here find the object in its new place.
    refreshActivity();
    return *this;
}

bool GameObject::isWithin(const GameObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

GameObject& GameObject::setLocalPosition(const Vec3& position) {
    // The exchange yields the old value. Setting the same position again leaves the matrices valid
    // and spares the walk through the subtree.
    if (std::exchange(localPosition_, position) != localPosition_) poseChanged();
    return *this;
}

GameObject& GameObject::setLocalRotation(const Quat& rotation) {
    if (rotation == localRotation_) return *this;
    // Kept at unit length because `setRotation` uses the conjugate as the inverse, which holds
    // only for unit quaternions.
    localRotation_ = glm::normalize(rotation);
    poseChanged();
    return *this;
}

GameObject& GameObject::setLocalScale(const Vec3& scale) {
    if (std::exchange(localScale_, scale) != localScale_) poseChanged();
    return *this;
}

Quat GameObject::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

Vec3 GameObject::scale() const {
    return parent_ ? parent_->scale() * localScale_ : localScale_;
}

GameObject& GameObject::setPosition(const Vec3& position) {
    return setLocalPosition(parent_ ? parent_->toLocal(position) : position);
}

GameObject& GameObject::setRotation(const Quat& rotation) {
    // Undoes the parent's rotation first, so that `rotation()` multiplies back to the wanted one.
    return setLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

GameObject& GameObject::lookAt(const Vec3& point, const Vec3& up) {
    return setRotation(lookRotation(point - position(), up));
}

const Mat4& GameObject::matrix() const {
    // The call to the parent's `matrix()` below refreshes stale ancestors on the way, so the order
    // in which matrices are asked for does not matter.
    if (std::exchange(matrixStale_, false)) {
        matrix_ = composeMatrix(localPosition_, localRotation_, localScale_);
        if (parent_) matrix_ = parent_->matrix() * matrix_;
    }
    return matrix_;
}

// Needs a scale other than 0 on each axis, here and in the ancestors; otherwise the matrix has no
// inverse.
Vec3 GameObject::toLocal(const Vec3& worldPoint) const {
    return glm::inverse(matrix()) * Vec4{worldPoint, 1};
}

// Does not stop at objects that are already stale, because `poseVersion_` has to count each
// change.
void GameObject::poseChanged() {
    matrixStale_ = true;
    ++poseVersion_;
    for (GameObject* each : children_) each->poseChanged();
}

Component& GameObject::attach(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    // Set before the world admits the component, whose callbacks may reach for the object.
    added.object_ = this;
    world_.admit(added);
    return added;
}

void GameObject::throwMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("\"{}\" has no component of type {}", name_, type.name()));
}

void destroy(GameObject& object) {
    object.world().doom(object);
}

void destroy(Component& component) {
    component.world().doom(component);
}

}  // namespace varlo
