#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"

namespace varlo {

class Library;

/// A piece of the engine or of the application that takes part in every frame. The calls come in this order.
class System {
public:
    virtual ~System() = default;

    /// Hand over the results that arrived since the last frame.
    virtual void deliver() {}
    /// Once for each physics step, after the components' `fixedUpdate`.
    virtual void step() {}
    /// `blend` is how far this frame lies between the last two physics steps.
    virtual void afterSteps(float /*blend*/) {}
    /// Before the components' `update`.
    virtual void handleInput() {}
    /// When one scene has gone and the next is about to be built.
    virtual void beforeScene() {}
};

/// The objects of one device, in its current scene or kept from earlier ones, and the frame that moves them.
class World {
public:
    /// `context` must hold a `Log`, and outlive the world as `library` must.
    World(Context& context, const Library& library);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    Context& context() const { return context_; }
    const Library& library() const { return library_; }
    void addSystem(System& system) { systems_.push_back(&system); }

    GameObject& create(std::string name, GameObject* parent = nullptr);
    /// A copy of a template, named after the last piece of its path and "(Clone)". Throws for an unknown path.
    GameObject& instantiate(std::string_view path, GameObject* parent = nullptr);
    /// Runs `build` as a template is built: the components that it adds wake, in order, when it has returned.
    void author(const std::function<void()>& build);

    /// Look-ups are exact, and skip objects that are inactive or about to be destroyed.
    GameObject* find(std::string_view name) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    /// The component `T` of the object `name`, when there are both.
    template <class T>
    T* find(std::string_view name) const {
        const GameObject* object = find(name);
        return object ? object->get<T>() : nullptr;
    }
    const std::vector<GameObject*>& roots() const { return roots_; }

    /// Empty until the first scene has loaded.
    const std::string& sceneName() const { return sceneName_; }
    /// At the end of the frame; the last request wins. Throws for an unknown scene.
    void loadScene(std::string name);
    bool sceneLoadPending() const { return pendingScene_.has_value(); }
    /// For as long as `owner` lives, calls `notice` after each new scene's wakes and before its starts.
    void onSceneLoaded(const Referable& owner, std::function<void(const std::string& scene)> notice);

    /// Advances by `kFrameTime`: deliveries, starts, physics steps, input and updates, routines, late updates,
    /// destruction, and a pending scene load.
    void frame();
    void notifyPause(bool paused);
    void notifyQuit();

    /// Game time, in seconds.
    double time() const { return time_; }
    float deltaTime() const { return kFrameTime * timeScale_; }
    long frameCount() const { return frameCount_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

    /// Runs game code on the engine's behalf. An exception is logged and kept as a fault, and the frame goes on.
    template <class Action>
    void contain(Action&& action) {
        try {
            action();
        } catch (const std::exception& failure) {
            reportFault(failure);
        }
    }
    /// What the first exception that escaped game code said. A sound game has none, and tests insist on that.
    const std::optional<std::string>& firstFault() const { return firstFault_; }

private:
    friend class Component;
    friend class GameObject;
    friend void destroy(GameObject& object);
    friend void destroy(Component& component);

    struct SceneListener {
        Ref<const Referable> owner;
        std::function<void(const std::string&)> notice;
    };
    struct PhaseList {
        Component::Phase phase;
        void (Component::*call)();
        std::vector<Component*> members;
    };

    void admit(Component& component);
    void doom(GameObject& object);
    void doom(Component& component);
    void reportFault(const std::exception& failure);

    void startPending();
    void runPhase(PhaseList& list);
    void runPhysicsSteps();
    void flushDestruction();
    void retire(GameObject& object);
    void freeRetired();
    void loadPendingScene();
    void forEachAwake(const std::function<void(Component&)>& call);

    Context& context_;
    const Library& library_;
    std::vector<System*> systems_;
    Scheduler scheduler_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<Component*> held_;
    int authoringDepth_ = 0;
    std::vector<Ref<Component>> unstarted_;
    PhaseList fixed_{Component::Fixed, &Component::fixedUpdate};
    PhaseList update_{Component::Update, &Component::update};
    PhaseList late_{Component::Late, &Component::lateUpdate};
    std::vector<GameObject*> doomedObjects_;
    std::vector<Component*> doomedComponents_;

    std::string sceneName_;
    std::optional<std::string> pendingScene_;
    std::vector<SceneListener> sceneListeners_;

    double time_ = 0;
    double unsteppedTime_ = 0;
    long frameCount_ = 0;
    float timeScale_ = 1;
    std::optional<std::string> firstFault_;
};

}  // namespace varlo
