// Runs a command several times in a folder, with standard input from
// /dev/null and standard output discarded, and prints the best wall time in
// seconds and the largest peak resident memory in KiB of the runs.
//
//   bench_timer <repeat> <folder> <command> [arguments...]
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: bench_timer <repeat> <folder> <command> [arguments...]\n");
        return 2;
    }
    const int repeat = std::atoi(argv[1]);
    double best = -1.0;
    long peak_kib = 0;
    for (int k = 0; k < repeat; ++k) {
        const auto t0 = std::chrono::steady_clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            if (chdir(argv[2]) != 0) _exit(127);
            const int null_in = open("/dev/null", O_RDONLY);
            const int null_out = open("/dev/null", O_WRONLY);
            dup2(null_in, 0);
            dup2(null_out, 1);
            execv(argv[3], argv + 3);
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "bench_timer: %s failed\n", argv[3]);
            return 1;
        }
        if (best < 0.0 || seconds < best) best = seconds;
        if (usage.ru_maxrss > peak_kib) peak_kib = usage.ru_maxrss;
    }
    std::printf("%.6f %ld\n", best, peak_kib);
    return 0;
}
