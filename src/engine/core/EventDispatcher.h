#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace crumb {

/// Named events with an optional text payload. Dispatch is synchronous and re-entrant, and listeners run in the order
/// in which they were added. One added during a dispatch first hears the next; one removed hears nothing more.
class EventDispatcher {
public:
    using Listener = std::function<void(const std::string& payload)>;
    using Observer = std::function<void(std::string_view name, const std::string& payload)>;

    /// The listener stays registered for as long as its subscription is kept.
    using Subscription = std::shared_ptr<Listener>;

    [[nodiscard]] Subscription Listen(std::string_view name, Listener listener);
    void Dispatch(std::string_view name, const std::string& payload = {});

    /// The observer hears every event before its listeners do: the place for usage statistics.
    void SetObserver(Observer observer) { m_observer = std::move(observer); }

    std::size_t CountListeners() const;

private:
    std::map<std::string, std::vector<std::weak_ptr<Listener>>, std::less<>> m_listeners;
    Observer m_observer;
};

}  // namespace crumb
