/*
 * Starts the hosted server from its command line and environment. After main has parsed the
 * options, serve builds the parts in the order in which they need each other: data folder,
 * database, certificate, sockets, then the two hubs. The sockets come before the mail settings
 * because the public address needs the port that was really opened. The line for the players is
 * printed last, and then the socket server runs until it is stopped. Errors thrown on the way end
 * in main as one line and exit status 1.
 */
#include <csignal>
#include <sstream>

#include <CLI/CLI.hpp>
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/core/log.h"
#include "engine/core/owned.h"
#include "engine/core/resources.h"
#include "engine/core/user_folders.h"
#include "server/rooms/room_hub.h"
#include "server/server_files.h"
#include "server/sockets/descriptors.h"
#include "server/sockets/socket_server.h"
#include "services/wire/server_address.h"

namespace varlo::server {
namespace {

struct Options {
    SocketServer::Options sockets{.port = kDefaultPort};
    MailSettings mail;
    std::filesystem::path dataFolder = userDataFolder() / "hosted";
    std::filesystem::path assetsFolder;
    std::string host;
    size_t mostPlayers = 4000;
};

void declareOptions(CLI::App& program, Options& options) {
    program.add_option("--port", options.sockets.port, "0 for any that is free")->capture_default_str();
    program.add_option("--listen", options.sockets.listenAddress, "Only on this interface")->type_name("IP");
    program.add_option("--host", options.host, "The name or address at which players reach this machine");
    program.add_option("--data-dir", options.dataFolder, "Keep the database, the certificate and the outbox here")
        ->type_name("DIR")
        ->capture_default_str();
    program.add_option("--assets", options.assetsFolder, "Read the catalogues from here")->type_name("DIR");
    program.add_option("--max-players", options.mostPlayers, "In lobbies and rooms at one time")
        ->check(CLI::Range(1, 1'000'000))
        ->capture_default_str();

    // Both files are written straight into the socket options. Each option needs the other, so
    // later code may test the chain alone to know whether a pair was given.
    Certificate& given = options.sockets.certificate;
    auto* chain = program.add_option("--certificate", given.chain, "A PEM chain, in place of the server's own");
    auto* key = program.add_option("--key", given.key, "Its private key");
    chain->check(CLI::ExistingFile)->needs(key);
    key->check(CLI::ExistingFile)->needs(chain);

    program.add_option("--smtp", options.mail.relay, "Send mail through this relay, not into the outbox")
        ->type_name("URL");
    program.add_option("--smtp-user", options.mail.user, "Its password is read from VARLO_SMTP_PASSWORD");
    program.add_option("--mail-from", options.mail.sender, "The sender of recovery mail")->capture_default_str();
}

/// The first address that another machine might reach.
std::string ownAddress() {
    ifaddrs* first = nullptr;
    // Owns the list from here on, so the early return frees it as well. If the call fails the list
    // is empty and the loopback address is the answer.
    const Owned<ifaddrs, freeifaddrs> interfaces{getifaddrs(&first) == 0 ? first : nullptr};
    for (const ifaddrs* each = interfaces.get(); each; each = each->ifa_next) {
        // Both flags are masked and only one expected: the interface must be running and must not
        // be loopback.
        const bool outward = (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        // An interface may have no address at all, hence the null test. The text from inet_ntoa
        // lies in a static buffer and is copied into the returned string.
        if (outward && each->ifa_addr && each->ifa_addr->sa_family == AF_INET)
            return inet_ntoa(reinterpret_cast<const sockaddr_in*>(each->ifa_addr)->sin_addr);
    }
    return "127.0.0.1";
}

std::string hostToAnnounce(const Options& options) {
    const std::string& listening = options.sockets.listenAddress;
    if (!options.host.empty()) return options.host;
    // An address that means every interface is of no use to a player, so it is replaced with one
    // of this machine's own. A specific one is announced as given.
    return listening.empty() || listening == "0.0.0.0" || listening == "::" ? ownAddress() : listening;
}

/// The first program of that name on the PATH.
std::filesystem::path onPath(const std::string& name) {
    // Without a PATH the stream is empty and nothing is found.
    const char* path = std::getenv("PATH");
    std::istringstream folders{path ? path : ""};
    std::error_code unreadable;
    // Empty entries, which a shell takes as the current folder, are skipped. The error code keeps
    // an unreadable folder from ending the search with an exception.
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() && is_regular_file(std::filesystem::path{folder} / name, unreadable))
            return std::filesystem::path{folder} / name;
    return {};
}

/// What starts the game, as it stands: where this program was built in the game's folder, as the README has it, the
/// script there that builds the game and starts it, which no PATH holds; else the game beside this program.
std::string gameCommand() {
    namespace fs = std::filesystem;
    std::error_code unknown;
    // If the link cannot be read the path is empty, the loop below does not run, and the search
    // goes on with the PATH.
    const fs::path program = fs::read_symlink("/proc/self/exe", unknown);
    // Climbs one folder at a time and ends at the root, which has no relative path. A folder
    // counts only with both the script and the assets in it.
    for (fs::path folder = program.parent_path(); folder.has_relative_path(); folder = folder.parent_path())
        if (is_regular_file(folder / "scripts" / "play", unknown) && is_directory(folder / "assets", unknown))
            return "scripts/play";
    const fs::path game = program.parent_path() / "varlo";
    const fs::path found = onPath("varlo");
    // The bare name is enough when no game lies beside this program or when the PATH leads to that
    // very file. If the PATH finds another one or none, the full path is given.
    if (!is_regular_file(game, unknown) || (!found.empty() && fs::equivalent(found, game, unknown))) return "varlo";
    return game.string();
}

void serve(Options options) {
    Log log;
    log.toConsole();
    // Writing to a connection that the other end has closed would otherwise kill the process; now
    // the write fails with an error.
    std::signal(SIGPIPE, SIG_IGN);
    allowManyConnections();
    // Must come before the database and the certificate, which are kept in this folder.
    create_directories(options.dataFolder);
    Catalogue catalogue =
        loadCatalogue(Resources{options.assetsFolder.empty() ? Resources::locate() : options.assetsFolder});
    Database database{options.dataFolder / kDatabaseFile};

    Certificate& certificate = options.sockets.certificate;
    if (certificate.chain.empty()) certificate = Certificate::ownIn(options.dataFolder);
    const std::string fingerprint = certificate.fingerprint();
    // A player holds two connections, and some more are on their way in or out.
    options.sockets.mostConnections = 3 * options.mostPlayers + 64;
    // Built only when the certificate and the limit are set. The default of 4000 players gives 3 *
    // 4000 + 64 = 12064 connections.
    SocketServer sockets{options.sockets, log};
    // The port is asked of the sockets, not of the options, where 0 stands for any free one.
    const wire::ServerAddress address{hostToAnnounce(options), sockets.port(), fingerprint};

    // The mail settings must be complete before the account hub is given them below.
    options.mail.outbox = options.dataFolder / kOutboxFolder;
    options.mail.publicUrl = "https://" + address.hostAndPort();
    if (const char* password = std::getenv("VARLO_SMTP_PASSWORD")) options.mail.password = password;
    // The clock and the secrets are declared before the hubs that use them, so they are destroyed
    // after them.
    const SystemClock clock;
    Secrets secrets;
    RoomHub rooms{options.mostPlayers, secrets, clock, log};
    AccountHub accounts{{std::move(catalogue), options.mail}, database, secrets, clock, log};

    log.info("Listening on port {}, with the data in {}", address.port, options.dataFolder.string());
    fmt::print("Give this to your friends: {} --server {}\n", gameCommand(), address.text());
    // Output to a pipe or a file is buffered, and run does not return while the server is up, so
    // the line would stay unseen without this.
    std::fflush(stdout);
    sockets.run(rooms, accounts);
    log.info("Stopped");
}

}  // namespace
}  // namespace varlo::server

int main(int count, char** arguments) {
    using namespace varlo::server;
    try {
        Options options;
        CLI::App program{"Hosts the rooms, accounts and friends of Varlo Zelkin.", "varlo-server"};
        program.failure_message([](const CLI::App*, const CLI::Error& error) {
            return fmt::format("varlo-server: {} (see --help)\n", error.what());
        });
        declareOptions(program, options);
        // The macro returns from main by itself, with the parser's exit code, both on a wrong
        // option and after --help.
        CLI11_PARSE(program, count, arguments);
        serve(std::move(options));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "varlo-server: {}\n", error.what());
        return 1;
    }
}
