#include "app/application.h"

#include <random>

#include "content/content.h"
#include "engine/core/analytics.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/device/credential_store.h"
#include "engine/device/http.h"
#include "engine/device/settings_store.h"
#include "engine/physics/physics.h"
#include "services/clients.h"

namespace varlo::app {
namespace {

constexpr const char* kDeviceIdKey = "device_id";

uint64_t unpredictableBits() {
    std::random_device source;
    return uint64_t{source()} << 32 | source();
}

/// It logs the device in to its account, so only a run that asked for a seed gets one that can be foreseen.
std::string makeDeviceId(const Options& options) {
    if (!options.seed) return fmt::format("{:016x}{:016x}", unpredictableBits(), unpredictableBits());
    Random random{~*options.seed};
    const uint64_t high = random.bits();
    return fmt::format("{:016x}{:016x}", high, random.bits());
}

/// In a file of its own, so that the account outlives a settings store that is reset or damaged, and among the settings
/// as well. Both stores stay open for the whole run and keep it in memory, so that a first run on a full disk writes it
/// as soon as space returns, and the next run logs in to the same account. A folder that takes no writes is reported
/// once, by the settings store beside it.
std::string deviceId(const Options& options, device::SettingsStore& identity, device::SettingsStore& settings) {
    std::string id = identity.getString(kDeviceIdKey);
    if (id.empty()) id = settings.getString(kDeviceIdKey);
    if (id.empty()) id = makeDeviceId(options);
    identity.setString(kDeviceIdKey, id);
    settings.setString(kDeviceIdKey, id);
    return id;
}

}  // namespace

Application::Application(const Options& options, const Surroundings& surroundings) {
    makeDevice(options, surroundings);
    library_ = content::makeLibrary(context_);
    world_.loadScene(options.scene.empty() ? library_.firstScene() : options.scene);
}

Application::~Application() {
    world_.notifyQuit();
}

void Application::makeDevice(const Options& options, const Surroundings& surroundings) {
    std::filesystem::create_directories(options.profileFolder());
    const Clock& clock = context_.provide(surroundings.clock);
    Log& log = context_.provide(surroundings.log);
    context_.make<Configuration>(options.configuration);
    context_.make<Resources>(options.assets());
    context_.make<Random>(options.seed ? *options.seed : unpredictableBits());
    context_.make<Analytics>(clock, options.dataFolder / "analytics.jsonl");

    auto& info = context_.make<device::DeviceInfo>(device::describeThisMachine());
    info.platform = options.platform;
    info.reachability = options.reachability;
    info.dataFolder = options.dataFolder;

    using Keyring = device::CredentialStore::Keyring;
    auto& settings = context_.make<device::SettingsStore>(log, options.profileFolder() / kSettingsFile);
    identity_ = std::make_unique<device::SettingsStore>(unheard_, options.profileFolder() / "device.db");
    info.id = deviceId(options, *identity_, settings);
    context_.make<device::CredentialStore>(options.useKeyring ? Keyring::Use : Keyring::Skip);
    context_.make<device::Notifications>(settings, clock);
    context_.make<device::Screen>(options.size);
    context_.make<device::Input>();
    context_.make<device::Links>();
    context_.make<device::RatePrompt>();
    world_.addSystem(context_.make<device::Http>());
    world_.addSystem(context_.make<ServiceClients>(context_, surroundings.server));
    context_.make<physics::Physics>(world_);
}

void Application::frame() {
    input().beginFrame();
    world_.frame();
}

void Application::setPaused(bool paused) {
    if (std::exchange(paused_, paused) != paused) world_.notifyPause(paused);
}

}  // namespace varlo::app
