/*
 * Spreads trials over forked processes and hands back their results in the order of the trials.
 * PlayAll gives worker `first` the trials from that index on, `count` apart, and later reads trial
 * `index` from worker `index % count`; both must use the same count. Each result crosses a pipe as
 * the raw bytes of a TrialResult.
 */
#include "bot/Workers.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <deque>
#include <iostream>
#include <optional>
#include <system_error>
#include <thread>

namespace crumb::bot {
namespace {

/// A process that plays every `stride`th trial, and sends the results through a pipe.
class Worker {
public:
    Worker(std::span<const Trial> trials, std::size_t stride) {
        int ends[2];
        if (pipe(ends) != 0 || (m_process = fork()) < 0) {
            throw std::system_error(errno, std::generic_category(), "cannot start a worker");
        }
        if (m_process == 0) {
            close(ends[0]);
            // Ends the child here, without returning into PlayAll's loop or running the exit
            // handlers it inherited.
            _exit(Work(trials, stride, ends[1]));
        }
        // While the parent held this end open, a read would not report the end of a dead worker.
        // Closing it now also keeps it from workers forked later.
        close(ends[1]);
        m_results = ends[0];
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    ~Worker() {
        close(m_results);
        // Killed first, so that the wait does not last until its games are over when PlayAll
        // throws.
        kill(m_process, SIGKILL);
        waitpid(m_process, nullptr, 0);
    }

    /// Waits for it; there is none when the process has ended.
    std::optional<TrialResult> NextResult() const {
        TrialResult result;
        return read(m_results, &result, sizeof result) == sizeof result ? std::optional(result) : std::nullopt;
    }

private:
    static int Work(std::span<const Trial> trials, std::size_t stride, int results) {
        try {
            // With 10 trials and 4 workers, worker 1 plays trials 1, 5 and 9.
            for (std::size_t index = 0; index < trials.size(); index += stride) {
                const TrialResult result = Play(trials[index]);
                if (write(results, &result, sizeof result) != sizeof result) {
                    return EXIT_FAILURE;
                }
            }
            return EXIT_SUCCESS;
        } catch (const std::exception& error) {
            std::cerr << error.what() << '\n';
            return EXIT_FAILURE;
        }
    }

    pid_t m_process = 0;
    int m_results = -1;
};

}  // namespace

void PlayAll(std::span<const Trial> trials, unsigned threads,
             const std::function<void(const Trial&, TrialResult)>& onResult) {
    // hardware_concurrency may return 0 when it cannot tell.
    const unsigned wanted = threads > 0 ? threads : std::max(std::thread::hardware_concurrency(), 1u);
    // Without trials this is 0, but then the loop below never gets to the modulo.
    const std::size_t count = std::min<std::size_t>(wanted, trials.size());
    std::deque<Worker> workers;
    for (std::size_t first = 0; first < count; ++first) {
        workers.emplace_back(trials.subspan(first), count);
    }
    for (std::size_t index = 0; index < trials.size(); ++index) {
        const Trial& trial = trials[index];
        const std::optional<TrialResult> result = workers[index % count].NextResult();
        if (!result) {
            throw std::runtime_error("level " + std::to_string(trial.level) + " failed with seed " +
                                     std::to_string(trial.seed));
        }
        onResult(trial, *result);
    }
}

}  // namespace crumb::bot
