// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char **environ;

// Runs the built lx7-emulator for one test: starts it, reads the device path from its
// first line and stops it with SIGTERM at the end. Every wait is bounded.
namespace ziru::test {

inline std::string EmulatorPath()
{
    if (const char *path = std::getenv("ZIRU_EMULATOR_PATH"); path && *path) {
        return path;
    }
#ifdef ZIRU_EMULATOR_PATH
    return ZIRU_EMULATOR_PATH;
#else
    return "lx7-emulator";
#endif
}

class EmulatorProcess
{
public:
    explicit EmulatorProcess(std::vector<std::string> args)
    {
        int out[2];
        if (pipe(out) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        args.insert(args.begin(), EmulatorPath());
        std::vector<char *> argv;
        for (auto &a : args) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        if (pid_ > 0) {
            path_ = ReadLine(out[0], std::chrono::seconds(10));
        }
        close(out[0]);
    }

    EmulatorProcess(const EmulatorProcess &) = delete;
    EmulatorProcess &operator=(const EmulatorProcess &) = delete;

    ~EmulatorProcess() { Stop(); }

    // The pseudo-terminal's path; empty when the emulator did not start.
    const std::string &devicePath() const { return path_; }

    // Waits for the emulator to leave on its own, sending no signal. Returns its exit
    // status, or -1 when it is still running after `limit` (it is left running).
    int WaitForExit(std::chrono::milliseconds limit)
    {
        if (pid_ <= 0) {
            return status_;
        }
        const auto deadline = std::chrono::steady_clock::now() + limit;
        int status = 0;
        while (waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        pid_ = -1;
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return status_;
    }

    // SIGTERM, then wait up to 10 s (SIGKILL after that). Returns the exit status.
    int Stop()
    {
        if (pid_ <= 0) {
            return status_;
        }
        kill(pid_, SIGTERM);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        int status = 0;
        while (waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(pid_, SIGKILL);
                waitpid(pid_, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        pid_ = -1;
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return status_;
    }

private:
    static std::string ReadLine(int fd, std::chrono::milliseconds timeout)
    {
        std::string line;
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd p{fd, POLLIN, 0};
            if (poll(&p, 1, 100) <= 0) {
                continue;
            }
            char c;
            if (read(fd, &c, 1) != 1) {
                break;
            }
            if (c == '\n') {
                return line;
            }
            line.push_back(c);
        }
        return {};
    }

    pid_t pid_ = -1;
    int status_ = -1;
    std::string path_;
};

} // namespace ziru::test
