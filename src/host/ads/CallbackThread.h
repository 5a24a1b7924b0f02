#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/platform/AdPlugin.h"

namespace crumb {

/// Calls an ad listener from a thread of its own, in the order of posting, as an ad network's plug-in does.
class CallbackThread {
public:
    using Callback = std::function<void(AdListener&)>;

    CallbackThread();

    /// Drops what has not been delivered. Once this returns, the previous listener is never called again.
    void SetListener(AdListener* listener);
    void Post(Callback callback);
    /// Returns when everything posted has been delivered.
    void WaitUntilIdle();

private:
    void Run(const std::stop_token& stop);

    /// Held during a callback too.
    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    AdListener* m_listener = nullptr;
    std::deque<Callback> m_queue;
    /// Last, so that it is stopped and joined before the rest goes.
    std::jthread m_thread;
};

}  // namespace crumb
