/*
 * Starts a server as a child process and learns its address from the first line it prints. The
 * constructor makes a pipe, launch() forks and execs with stdout on that pipe and stderr appended
 * to the log file, and readLine() blocks until a newline or end of file. The child's id then stays
 * in id_ until stop() takes it.
 */
#include "spawn/server_process.h"

#include <array>
#include <csignal>
#include <fstream>
#include <sstream>
#include <utility>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace varlo::spawn {
namespace {

/// Sends its output to `output` and its log to `logFile`.
pid_t launch(std::vector<std::string> words, int output, const std::filesystem::path& logFile) {
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const pid_t child = fork();
    if (child != 0) return child;
    // A test that crashes must not leave its server behind.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The copy made by dup2 lacks close-on-exec, so stdout survives execv while the original pipe
    // ends close.
    dup2(output, STDOUT_FILENO);
    dup2(open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, S_IRUSR | S_IWUSR), STDERR_FILENO);
    execv(arguments[0], arguments.data());
    _exit(EXIT_FAILURE);
}

std::string readLine(int descriptor) {
    std::string line;
    for (char next = 0; read(descriptor, &next, 1) == 1 && next != '\n';) line += next;
    return line;
}

}  // namespace

ServerProcess::ServerProcess(const std::filesystem::path& dataFolder, const std::vector<std::string>& arguments)
    : logFile_(dataFolder / "server.log") {
    create_directories(dataFolder);
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("varlo-server");
    std::vector<std::string> words{program, "--listen", "127.0.0.1", "--port", "0", "--data-dir", dataFolder};
    words.insert(words.end(), arguments.begin(), arguments.end());

    std::array<int, 2> output{};
    if (pipe2(output.data(), O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    id_ = launch(std::move(words), output[1], logFile_);
    // With this write end still open here, a child that died silently would never give readLine()
    // an end of file.
    close(output[1]);
    announcement_ = readLine(output[0]);
    close(output[0]);
    // A failed fork or exec also lands here, as nothing was written.
    if (announcement_.empty()) {
        // The destructor does not run when the constructor throws, so the child is reaped here.
        stop(SIGKILL);
        throw std::runtime_error(program.string() + " did not start: " + log());
    }
    // Takes what follows the last space: "on X" gives "X". Without a space, npos + 1 wraps to 0
    // and the whole line is parsed.
    address_ = wire::ServerAddress::parse(announcement_.substr(announcement_.rfind(' ') + 1));
}

ServerProcess::~ServerProcess() {
    stop(SIGKILL);
}

std::string ServerProcess::log() const {
    std::ostringstream text;
    text << std::ifstream{logFile_}.rdbuf();
    return text.str();
}

int ServerProcess::stop(int signal) {
    // Zeroing the id first makes a second call, such as the destructor's, return -1 without
    // signalling a reused process id.
    const pid_t child = std::exchange(id_, 0);
    int status = 0;
    if (child <= 0 || kill(child, signal) != 0 || waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace varlo::spawn
