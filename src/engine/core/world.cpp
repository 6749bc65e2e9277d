#include "engine/core/world.h"

#include "engine/core/library.h"
#include "engine/core/log.h"

namespace varlo {
namespace {

bool findable(const GameObject& object) {
    return object.activeInHierarchy() && !object.doomed();
}

}  // namespace

World::World(Context& context, const Library& library)
    : context_(context), library_(library), scheduler_([this](const std::exception& error) { reportFault(error); }) {
    context.provide(*this);
}

World::~World() {
    while (!roots_.empty()) {
        for (GameObject* root : roots_) doom(*root);
        flushDestruction();
    }
}

GameObject& World::create(std::string name, GameObject* parent) {
    GameObject& object = *objects_.emplace_back(new GameObject{*this, std::move(name)});
    object.parent_ = parent;
    object.siblings().push_back(&object);
    if (parent) {
        object.layer_ = parent->layer_;
        object.activeInHierarchy_ = parent->activeInHierarchy_;
    }
    return object;
}

GameObject& World::instantiate(std::string_view path, GameObject* parent) {
    const Library::TemplateBuilder& build = library_.objectTemplate(path);
    GameObject& copy = create(fmt::format("{}(Clone)", path.substr(path.rfind('/') + 1)), parent);
    author([&] { build(copy); });
    return copy;
}

void World::author(const std::function<void()>& build) {
    ++authoringDepth_;
    contain(build);
    if (--authoringDepth_ > 0) return;
    for (Component* component : std::exchange(held_, {})) {
        component->held_ = false;
        component->refresh();
    }
}

void World::admit(Component& component) {
    if (authoringDepth_ == 0) return component.refresh();
    component.held_ = true;
    held_.push_back(&component);
}

GameObject* World::find(std::string_view name) const {
    for (const auto& object : objects_)
        if (object->name_ == name && findable(*object)) return object.get();
    return nullptr;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    for (const auto& object : objects_)
        if (object->tag_ == tag && findable(*object)) found.push_back(object.get());
    return found;
}

void World::loadScene(std::string name) {
    library_.scene(name);  // an unknown name fails here, in the code that asked for it
    pendingScene_ = std::move(name);
}

void World::onSceneLoaded(const Referable& owner, std::function<void(const std::string&)> notice) {
    sceneListeners_.push_back({owner, std::move(notice)});
}

void World::frame() {
    ++frameCount_;
    time_ += deltaTime();
    scheduler_.beginFrame(time_);

    for (System* system : systems_) contain([system] { system->deliver(); });
    startPending();
    runPhysicsSteps();
    for (System* system : systems_) contain([system] { system->handleInput(); });
    startPending();
    runPhase(update_);
    scheduler_.resumeDue();
    // What this frame made starts before it is first drawn, and before a scene load could sweep it away.
    startPending();
    runPhase(late_);
    flushDestruction();
    loadPendingScene();
}

void World::startPending() {
    for (size_t i = 0; i < unstarted_.size(); ++i) {
        Component* component = unstarted_[i].get();
        if (!component || !component->live_ || std::exchange(component->started_, true)) continue;
        for (PhaseList* list : {&fixed_, &update_, &late_}) list->members.push_back(component);
        contain([component] { component->start(); });
    }
    unstarted_.clear();
}

void World::runPhase(PhaseList& list) {
    for (Component* component : list.members)
        if (component->live_) contain([&] { (component->*list.call)(); });
    std::erase_if(list.members, [&](const Component* component) { return component->unusedPhases_ & list.phase; });
}

void World::runPhysicsSteps() {
    for (unsteppedTime_ += deltaTime(); unsteppedTime_ >= kPhysicsStep; unsteppedTime_ -= kPhysicsStep) {
        runPhase(fixed_);
        for (System* system : systems_) contain([system] { system->step(); });
    }
    const auto blend = static_cast<float>(unsteppedTime_ / kPhysicsStep);
    for (System* system : systems_) system->afterSteps(blend);
}

void World::doom(GameObject& object) {
    if (!std::exchange(object.doomed_, true)) doomedObjects_.push_back(&object);
}

void World::doom(Component& component) {
    if (!std::exchange(component.doomed_, true)) doomedComponents_.push_back(&component);
}

void World::flushDestruction() {
    const bool anyDoomed = !doomedObjects_.empty() || !doomedComponents_.empty();
    // Whoever hears of its own end may destroy more.
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        for (Component* component : std::exchange(doomedComponents_, {})) component->retire();
        for (GameObject* object : std::exchange(doomedObjects_, {})) retire(*object);
    }
    scheduler_.sweep();
    if (anyDoomed) freeRetired();
}

void World::retire(GameObject& object) {
    if (std::exchange(object.retired_, true)) return;
    for (size_t i = 0; i < object.components_.size(); ++i) object.components_[i]->retire();
    for (size_t i = 0; i < object.children_.size(); ++i) retire(*object.children_[i]);
}

void World::freeRetired() {
    const auto isRetired = [](const auto& each) { return each->retired_; };
    for (PhaseList* list : {&fixed_, &update_, &late_}) std::erase_if(list->members, isRetired);
    std::erase_if(roots_, isRetired);
    for (const auto& object : objects_) {
        std::erase_if(object->children_, isRetired);
        if (object->retired_) object->dropRefs();
        for (const auto& component : object->components_)
            if (component->retired_) component->dropRefs();
    }
    for (const auto& object : objects_) std::erase_if(object->components_, isRetired);
    std::erase_if(objects_, isRetired);
}

void World::loadPendingScene() {
    if (!pendingScene_) return;
    startPending();
    for (GameObject* root : roots_)
        if (!root->persistent_) doom(*root);
    flushDestruction();

    sceneName_ = *std::exchange(pendingScene_, std::nullopt);
    for (System* system : systems_) system->beforeScene();
    author([this] { library_.scene(sceneName_)(*this); });
    std::erase_if(sceneListeners_, [](const SceneListener& listener) { return !listener.owner; });
    for (const SceneListener& listener : std::vector{sceneListeners_}) contain([&] { listener.notice(sceneName_); });
    // A scene is never drawn as it was authored, with every panel showing.
    startPending();
    flushDestruction();
}

void World::forEachAwake(const std::function<void(Component&)>& call) {
    std::vector<Component*> awake;
    for (const auto& object : objects_)
        for (const auto& component : object->components_)
            if (component->awake_ && object->activeInHierarchy_) awake.push_back(component.get());
    for (Component* component : awake) contain([&] { call(*component); });
}

void World::notifyPause(bool paused) {
    forEachAwake([paused](Component& component) { component.onApplicationPause(paused); });
}

void World::notifyQuit() {
    forEachAwake([](Component& component) { component.onApplicationQuit(); });
}

void World::reportFault(const std::exception& failure) {
    context_.get<Log>().error("Error: in {}: {}", sceneName_, failure.what());
    if (!firstFault_) firstFault_ = fmt::format("in {}: {}", sceneName_, failure.what());
}

}  // namespace varlo
