#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace crumb {

struct Timer {
    Node* node = nullptr;  ///< null once the timer has ended
    Node::Method method = nullptr;
    float delay = Node::kEveryFrame;
    double waited = 0;
};

/// Runs the nodes' timers; a node starts and stops its own.
class Scheduler {
public:
    void Add(Ref<Timer> timer) { m_timers.push_back(std::move(timer)); }
    void Step(float dt);

private:
    std::vector<Ref<Timer>> m_timers;
};

}  // namespace crumb
