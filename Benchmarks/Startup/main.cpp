// Starts the plain window and the one with the library in turns, and compares the medians of their times
// from the start of the process to the end of the first frame.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

// Runs `program` to its end with its stdout on a pipe, and subtracts the time just before the
// spawn from the time that it prints. Throws if the program cannot start, prints nothing or does
// not exit with 0.
Milliseconds timeToFirstFrame(const std::string& program)
{
    int channel[2];
    if (pipe(channel) != 0)
        throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, channel[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, channel[0]);

    char* arguments[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t child = 0;
    const auto start = std::chrono::steady_clock::now();
    const int failure = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its own writing end, or the read loop below would never see the end
    // of the output.
    close(channel[1]);
    if (failure != 0)
        throw std::runtime_error("cannot start " + program);

    std::string output;
    char buffer[64];
    // Reads until the child's end of the pipe is closed, as the text may come in several pieces.
    for (ssize_t count; (count = read(channel[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(count));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (output.empty() || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(program + " painted nothing");

    // Both processes read the same monotonic clock, so their times can be subtracted: a start at
    // 5,000,000,000 ns and a frame that ends at 5,120,000,000 ns give 120 ms.
    const std::chrono::steady_clock::time_point painted{std::chrono::nanoseconds(std::stoll(output))};
    return painted - start;
}

// Sorts its own copy. Of 15 times it takes index 7, the middle one; an even number would give the
// upper of the middle two.
Milliseconds median(std::vector<Milliseconds> times)
{
    std::ranges::sort(times);
    return times[times.size() / 2];
}

} // namespace

int main(int, char** argv)
try {
    // Both window programs are looked for in the folder named by the path that started this one.
    const auto folder = std::filesystem::path(argv[0]).parent_path();
    const auto plain = (folder / "kivo-bench-window").string();
    const auto withLibrary = (folder / "kivo-bench-window-sdk").string();

    // The first start of each fills the caches of fonts and of the dynamic loader.
    timeToFirstFrame(plain);
    timeToFirstFrame(withLibrary);

    constexpr int rounds = 15;
    std::vector<Milliseconds> plainTimes, libraryTimes;
    // Taking turns spreads a slow spell of the machine over both programs instead of charging it
    // to one.
    for (int round = 0; round < rounds; ++round) {
        plainTimes.push_back(timeToFirstFrame(plain));
        libraryTimes.push_back(timeToFirstFrame(withLibrary));
    }
    const auto bare = median(plainTimes);
    const auto linked = median(libraryTimes);
    std::fprintf(stderr, "start to first frame: %.1f ms bare, %.1f ms with the library\n", bare.count(),
                 linked.count());
    // Only the figures go to stdout; the readable summary goes to stderr. Medians of 100 ms and
    // 110 ms would print a ratio of 1.10.
    std::printf("startup_ratio=%.2f\nbare_start_ms=%.1f\n", linked / bare, bare.count());
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
