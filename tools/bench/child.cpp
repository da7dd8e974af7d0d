/*
 * Starts a program with its standard output on a pipe and its standard error in a temporary file,
 * then hands back its lines, its status and its last complaint. The object owns the process, the
 * pipe's read end and the file; its destructor kills and reaps a child nobody waited for, then
 * removes the file.
 */
#include "child.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

extern char** environ;

namespace cv::bench {

Child::Child(const std::string& program, const std::vector<std::string>& args) {
    std::string errors = (std::filesystem::temp_directory_path() / "cindervale-bench-child-XXXXXX").string();
    // mkstemp writes the chosen name over the X's in place, so the string must be writable and is
    // kept only afterwards.
    int errorFd = mkstemp(errors.data());
    if (errorFd < 0) throw std::runtime_error("cannot make a file for the child's errors");
    errors_ = errors;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        close(errorFd);
        throw std::runtime_error("cannot make a pipe for the child");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errorFd, STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    int failed = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this write end open, read would never report the end of the child's
    // output.
    close(pipeFds[1]);
    close(errorFd);
    out_ = pipeFds[0];
    if (failed != 0) {
        close(out_);
        throw std::runtime_error("cannot start " + program);
    }
}

Child::~Child() {
    if (!waited_ && pid_ > 0) {
        kill(pid_, SIGKILL);
        Wait();
    }
    if (out_ >= 0) close(out_);
    std::error_code ignored;
    std::filesystem::remove(errors_, ignored);
}

std::optional<std::string> Child::ReadLine() {
    for (;;) {
        // Text past the newline stays for the next call: "a\nb" gives "a", then "b" once the pipe
        // ends, then nothing.
        size_t newline = buffered_.find('\n');
        if (newline != std::string::npos) {
            std::string line = buffered_.substr(0, newline);
            buffered_.erase(0, newline + 1);
            return line;
        }
        char chunk[512];
        ssize_t got = read(out_, chunk, sizeof chunk);
        if (got <= 0) {
            if (buffered_.empty()) return std::nullopt;
            std::string rest;
            rest.swap(buffered_);
            return rest;
        }
        buffered_.append(chunk, static_cast<size_t>(got));
    }
}

int Child::Wait() {
    if (waited_) return status_;
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    waited_ = true;
    // Exit code 3 stays 3; a child ended by SIGKILL, signal 9, gives 137.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return status_;
}

std::string Child::LastError() const {
    std::ifstream in(errors_);
    std::string line, last;
    while (std::getline(in, line))
        if (!line.empty()) last = line;
    return last;
}

ChildResult RunChild(const std::string& program, const std::vector<std::string>& args) {
    Child child(program, args);
    ChildResult result;
    while (auto line = child.ReadLine()) result.out += *line + "\n";
    // Waiting only after the output has ended matters: a child with more to write than the pipe
    // holds would block and never exit.
    result.status = child.Wait();
    result.lastError = child.LastError();
    return result;
}

}  // namespace cv::bench
