/*
 * Reads the command line, plays until the view closes, and turns a failure into one line on
 * standard error and an exit code. The objects of a run live on the stack of `play`, most of them
 * built from earlier ones, so they end in reverse: the view, the application, the transport, then
 * the server in this process if there is one. Each pass of the loop takes events, runs the frames
 * that are due, draws at most once and sleeps.
 */
#include <thread>

#include <CLI/CLI.hpp>

#include "app/frame_pacer.h"
#include "app/view.h"
#include "engine/audio/speaker.h"
#include "engine/core/resources.h"
#include "engine/core/user_folders.h"
#include "engine/render/screen_capture.h"
#include "server/local_server.h"
#include "services/wire/tls_transport.h"

namespace varlo::app {
namespace {

// The speaker is made in the application's context, so the pointer must not be used once the
// application is gone. Null means that sound could not start; the game then goes on silently.
audio::Speaker* connectSpeaker(Application& application) {
    try {
        auto& speaker = application.context().make<audio::Speaker>(application.context().get<Log>());
        application.world().addSystem(speaker);
        return &speaker;
    } catch (const std::runtime_error& error) {
        application.context().get<Log>().warning("{}; playing without sound", error.what());
        fmt::print(stderr, "varlo: {}; playing without sound\n", error.what());
        return nullptr;
    }
}

void runUntilClosed(Application& application, View& view, const Clock& clock) {
    // Out of sight the game still runs, so that a match keeps its place in the room, but it wakes seldom.
    constexpr std::chrono::milliseconds kDoze{200};
    audio::Speaker* speaker = connectSpeaker(application);
    // Made after the speaker, since the pacer counts from its construction: time spent opening the
    // sound would otherwise come back as frames to run.
    FramePacer pacer{clock};
    while (!view.closed()) {
        view.pump(application);
        if (speaker) speaker->setSilent(view.outOfSight());
        const int frames = pacer.framesDue();
        for (int i = 0; i < frames; ++i) application.frame();
        if (frames > 0 && !view.outOfSight()) view.draw(application);
        // A doze of 200 ms leaves about 12 frames due at sixty a second, below the pacer's limit
        // of 15, so no game time is dropped. After a pass that overran, the wait is negative and
        // the sleep returns at once.
        std::this_thread::sleep_for(view.outOfSight() ? kDoze : pacer.untilNextFrame());
    }
}

/// With no server named, starts `ownServer` and leads there.
std::unique_ptr<wire::Transport> reachServer(const Options& options, const Clock& clock, Log& log,
                                             std::optional<server::LocalServer>& ownServer) {
    if (!options.server.empty())
        return std::make_unique<wire::TlsTransport>(wire::ServerAddress::parse(options.server));
    ownServer.emplace(server::LocalServer::Options{options.dataFolder / "own-server"}, Resources{options.assets()},
                      clock, log);
    return std::make_unique<server::MemoryTransport>(*ownServer);
}

void play(const Options& options, View::Kind kind) {
    // The log opens its file here before the application creates any folder.
    std::filesystem::create_directories(options.dataFolder);
    Log log;
    log.toFile(options.dataFolder / "varlo.log");
    if (options.verbose) log.toConsole();

    const SystemClock clock;
    std::optional<server::LocalServer> ownServer;
    const auto transport = reachServer(options, clock, log, ownServer);
    Application application{options, {clock, log, *transport}};
    View view{kind, options};
    application.context().shared<render::ScreenCapture>().source = [&] { return view.capture(application); };
    device::WindowEvents::serve(application.context().get<device::Links>());
    runUntilClosed(application, view, clock);
}

}  // namespace
}  // namespace varlo::app

int main(int count, char** arguments) {
    using namespace varlo::app;
    Options options{.dataFolder = varlo::userDataFolder(), .useKeyring = true};
    bool fullscreen = false;
    CLI::App program{"Varlo Zelkin: mallets, balls and hoops on seven courses, alone, against bots or with friends.",
                     "varlo"};
    program.add_flag("--fullscreen", fullscreen, "Fill the screen");
    program.set_config("--config", varlo::userConfigurationFolder() / "varlo.conf", "Read options from this file")
        ->type_name("FILE");
    declareOptions(program, options);
    if (const auto code = parseCommandLine(program, count, arguments)) return *code;

    try {
        play(options, fullscreen ? View::Kind::Fullscreen : View::Kind::Window);
        return 0;
    } catch (const std::exception& error) {
        // Code 1 is a run that failed; a command line that cannot be read gives 2.
        fmt::print(stderr, "varlo: {}\n", error.what());
        return 1;
    }
}
