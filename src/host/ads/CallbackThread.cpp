/*
 * One worker thread takes callbacks from a queue, and a single mutex guards both queue and
 * listener.
 */
#include "host/ads/CallbackThread.h"

#include <utility>

namespace crumb {

CallbackThread::CallbackThread() : m_thread([this](const std::stop_token& stop) { Run(stop); }) {}

void CallbackThread::SetListener(AdListener* listener) {
    const std::scoped_lock lock(m_mutex);
    m_listener = listener;
    m_queue.clear();
}

void CallbackThread::Post(Callback callback) {
    const std::scoped_lock lock(m_mutex);
    // Without a listener nothing is queued, so Run can dereference m_listener unchecked.
    if (m_listener) {
        m_queue.push_back(std::move(callback));
        m_changed.notify_all();
    }
}

void CallbackThread::WaitUntilIdle() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_queue.empty(); });
}

void CallbackThread::Run(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    // After a stop request the wait still returns true while callbacks are queued, so these are
    // delivered before the thread ends.
    while (m_changed.wait(lock, stop, [this] { return !m_queue.empty(); })) {
        // The entry leaves the queue only after its call, so an empty queue means delivered. The
        // mutex is held meanwhile: a callback must not call back into this class.
        m_queue.front()(*m_listener);
        m_queue.pop_front();
        m_changed.notify_all();
    }
}

}  // namespace crumb
