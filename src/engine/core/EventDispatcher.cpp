/*
 * Keeps a list of weak references to listeners under each event name and calls those still alive
 * on dispatch. The caller's subscription is the sole lasting owner, so dropping it is how a
 * listener is removed.
 */
#include "engine/core/EventDispatcher.h"

#include <algorithm>

namespace crumb {

EventDispatcher::Subscription EventDispatcher::Listen(std::string_view name, Listener listener) {
    auto subscription = std::make_shared<Listener>(std::move(listener));
    auto& listeners = m_listeners[std::string(name)];
    // Dead entries are swept here, for this name only; until then dispatch and the count step over
    // them.
    std::erase_if(listeners, [](const auto& entry) { return entry.expired(); });
    listeners.push_back(subscription);
    return subscription;
}

void EventDispatcher::Dispatch(std::string_view name, const std::string& payload) {
    if (m_observer) {
        m_observer(name, payload);
    }
    const auto found = m_listeners.find(name);
    if (found == m_listeners.end()) {
        return;
    }
    // Copies, because a listener may change the list, or the label whose text was given as the payload.
    const auto listeners = found->second;
    const std::string text = payload;  // NOLINT(performance-unnecessary-copy-initialization)
    for (const auto& entry : listeners) {
        // Locking keeps the listener alive through its own call, even if it drops its
        // subscription.
        if (const Subscription listener = entry.lock()) {
            (*listener)(text);
        }
    }
}

std::size_t EventDispatcher::CountListeners() const {
    std::size_t count = 0;
    for (const auto& [name, listeners] : m_listeners) {
        count += std::ranges::count_if(listeners, [](const auto& entry) { return !entry.expired(); });
    }
    return count;
}

}  // namespace crumb
