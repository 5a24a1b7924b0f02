#include "engine/scene/Scheduler.h"

#include <utility>

namespace crumb {
namespace {

/// Keeps rounding from making a delay of a whole number of frames one frame longer.
constexpr double kTolerance = 1e-5;

}  // namespace

void Scheduler::Step(float dt) {
    // By index, because a callback may add timers; those wait for the next frame.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t index = 0, count = m_timers.size(); index < count; ++index) {
        Timer& timer = *m_timers[index];
        if (!timer.node || !timer.node->IsRunning()) {
            continue;
        }
        if (timer.delay == Node::kEveryFrame) {
            (timer.node->*timer.method)(dt);
            continue;
        }
        timer.waited += dt;
        if (timer.waited + kTolerance >= timer.delay) {
            Node* node = std::exchange(timer.node, nullptr);
            (node->*timer.method)(timer.delay);
        }
    }
    std::erase_if(m_timers, [](const auto& timer) { return !timer->node; });
}

}  // namespace crumb
