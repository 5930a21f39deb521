// Runs every program on the bad data files made from its example file and
// checks that each run ends by itself within its time limit, with exit
// status 0, no signal, nothing on standard error (where the sanitizers
// report), something said on the listing or the console, and no listing
// that ends inside a record.
//
//   robustness <bin-dir> <examples-dir> <work-dir> [jobs]
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/robustness/corpus.hpp"

namespace fs = std::filesystem;
using clock_type = std::chrono::steady_clock;

namespace {

constexpr const char* programs[] = {
    "melbrask", "ostravik", "fendrull", "hulmaris", "jorvekal", "kendrolit", "trunvelt",
    "drenvast", "quelmarn", "zevandor", "gavelorn", "bovelund", "tirsange", "karvolin",
};
constexpr auto time_limit = std::chrono::seconds(10);

// One program on one variant. The pid is -1 until the start, then the child's, and 0 once the run
// has timed out and its failure is recorded; the key in the running map keeps the real pid.
struct run {
    std::string program;
    std::string variant;
    fs::path dir;
    pid_t pid = -1;
    clock_type::time_point started;
};

std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Starts the program as a child in its own run directory and returns the pid to the parent. The
// path of the program must be absolute, because the child changes directory before it executes it.
pid_t start(const fs::path& exe, const fs::path& dir) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    if (chdir(dir.c_str()) != 0) _exit(127);
    const int in = open("/dev/null", O_RDONLY);
    const int out = open(".stdout", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(".stderr", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
    // Reached only when the exec fails; judge then reports status 127. Using _exit keeps the child
    // from flushing stdio buffers copied from the parent.
    _exit(127);
}

// Empty when the finished run is sound, else what is wrong with it.
std::string judge(const run& r, int status) {
    if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "exit status " + std::to_string(WEXITSTATUS(status));
    const std::string err = read_file(r.dir / ".stderr");
    if (!err.empty()) return "standard error: " + err.substr(0, 2000);
    bool said = !read_file(r.dir / ".stdout").empty();
    for (const auto& f : fs::directory_iterator(r.dir)) {
        if (f.path().extension() != ".ls") continue;
        const std::string text = read_file(f.path());
        // An empty listing is no fault in itself, but it does not count as something said either.
        if (text.empty()) continue;
        said = true;
        if (text.size() < 2 || text.compare(text.size() - 2, 2, "\r\n") != 0)
            return f.path().filename().string() + " ends inside a record";
    }
    if (!said) return "nothing on the listing or the console";
    return {};
}

}  // namespace

// Builds the whole queue first, then keeps up to the given number of children running, reaping and
// judging them as they end. Returns 0 when there are no failures, 1 when there are some and 2 on
// wrong usage.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: robustness <bin-dir> <examples-dir> <work-dir> [jobs]\n");
        return 2;
    }
    const fs::path bin = fs::absolute(argv[1]);
    const fs::path examples = fs::absolute(argv[2]);
    const fs::path work = fs::absolute(argv[3]);
    // hardware_concurrency may return 0 when the number is unknown, hence the lower bound of 1.
    const unsigned jobs = argc > 4 ? static_cast<unsigned>(std::stoul(argv[4]))
                                   : std::max(1u, std::thread::hardware_concurrency());

    std::vector<run> queue;
    std::vector<std::string> failures;
    // Everything under the work directory is deleted here, so it must be a directory that holds
    // nothing else of value.
    fs::remove_all(work);
    for (const char* program : programs) {
        const fs::path exe = bin / program;
        const fs::path example = examples / (std::string(program) + ".dat");
        if (!fs::exists(exe) || !fs::exists(example)) {
            failures.push_back(std::string(program) + ": program or example file missing");
            continue;
        }
        for (const auto& v : robustness::make_corpus(read_file(example))) {
            run r{program, v.name, work / program / v.name, -1, {}};
            fs::create_directories(r.dir);
            // The temporary stream is destroyed at the end of the statement, which closes the file
            // before any program starts. For the missing variant the directory is left without a
            // data file.
            if (v.content) std::ofstream(r.dir / (std::string(program) + ".dat"), std::ios::binary) << *v.content;
            queue.push_back(std::move(r));
        }
    }

    std::map<pid_t, run> running;
    std::size_t next = 0, done = 0;
    while (next < queue.size() || !running.empty()) {
        while (next < queue.size() && running.size() < jobs) {
            run r = queue[next++];
            r.started = clock_type::now();
            r.pid = start(bin / r.program, r.dir);
            running.emplace(r.pid, std::move(r));
        }
        int status = 0;
        // WNOHANG makes the call return at once when no child has ended, so the loop can go on to
        // check the time limits.
        const pid_t pid = waitpid(-1, &status, WNOHANG);
        if (pid > 0) {
            const auto it = running.find(pid);
            if (it == running.end()) continue;
            // Without this branch the SIGKILL sent at the timeout would be judged as a second
            // fault of the same run.
            if (it->second.pid == 0) {  // timed out, verdict recorded
                running.erase(it);
                ++done;
                continue;
            }
            const std::string fault = judge(it->second, status);
            // The directory of a sound run is removed; that of a failed one stays, with its data
            // file and output.
            if (fault.empty())
                fs::remove_all(it->second.dir);
            else
                failures.push_back(it->second.program + " / " + it->second.variant + ": " + fault);
            running.erase(it);
            ++done;
            continue;
        }
        const auto now = clock_type::now();
        for (auto& [p, r] : running) {
            // A killed child stays in the map until it is reaped, so the test for a positive pid
            // keeps it from being killed and reported again on later turns. Its pid cannot be
            // reused before the reaping, so the signal reaches the right process.
            if (now - r.started > time_limit && r.pid > 0) {
                kill(p, SIGKILL);
                failures.push_back(r.program + " / " + r.variant + ": no end within 10 seconds");
                r.pid = 0;
            }
        }
        // Reached only when no child was reaped on this turn, because the branches above continue;
        // finished runs are therefore collected without a pause between them.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    // A missing program or example counts among the faults but not among the runs.
    std::printf("%zu runs on bad data files, %zu faults\n", done, failures.size());
    for (const auto& f : failures) std::printf("  %s\n", f.c_str());
    return failures.empty() ? 0 : 1;
}
