/*
 * Builds actions from two kinds: one that spreads a change over a fixed time, and one that runs
 * other actions in order. The factory functions wrap a start function, which reads the node's
 * state when the action begins and returns the function that applies progress. Time that a
 * finished step did not need passes to the next, so a sequence does not drift by a part of a frame
 * at each step.
 */
#include "engine/scene/Actions.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <utility>

#include "engine/widgets/Sprite.h"

namespace crumb::actions {
namespace {

/// Takes a fixed time. When it starts it asks for the function that applies its progress, from 0 to 1.
class Timed : public Action {
public:
    using Update = std::function<void(float progress)>;
    using Start = std::function<Update(Node&)>;

    Timed(float seconds, Start start) : m_seconds(seconds), m_start(std::move(start)) {}

    std::optional<float> Advance(Node& node, float dt) override {
        // An empty m_update marks an action that has not started, or has finished and may start
        // afresh.
        if (!m_update) {
            m_update = m_start(node);
            m_elapsed = 0;
        }
        m_elapsed += dt;
        // With no duration this is false at once, so the division below never sees a zero.
        if (m_elapsed < m_seconds) {
            m_update(static_cast<float>(m_elapsed / m_seconds));
            return std::nullopt;
        }
        // Emptied before the call, while the temporary keeps the function alive through it. With 1
        // second to take, 0.9 elapsed and a dt of 0.25, progress is set to exactly 1 and about
        // 0.15 is returned.
        std::exchange(m_update, nullptr)(1);
        return static_cast<float>(m_elapsed - m_seconds);
    }

private:
    float m_seconds;
    Start m_start;
    Update m_update;
    double m_elapsed = 0;
};

/// Runs its steps in order, a number of times over or, without a number, for ever.
class Series : public Action {
public:
    Series(std::vector<Ref<Action>> steps, std::optional<int> rounds) : m_steps(std::move(steps)), m_rounds(rounds) {}

    std::optional<float> Advance(Node& node, float dt) override {
        // Counts steps across all rounds: with 2 steps and 3 rounds it runs to 6, and a count of 4
        // means the first step of the third round. An empty list with a number of rounds finishes
        // at once and returns all of dt.
        while (!m_rounds || m_stepsDone < *m_rounds * m_steps.size()) {
            const std::optional<float> left = m_steps[m_stepsDone % m_steps.size()]->Advance(node, dt);
            if (!left) {
                return std::nullopt;
            }
            dt = *left;
            ++m_stepsDone;
        }
        m_stepsDone = 0;
        return dt;
    }

private:
    std::vector<Ref<Action>> m_steps;
    std::optional<int> m_rounds;
    std::size_t m_stepsDone = 0;
};

Ref<Action> Over(float seconds, Timed::Start start) {
    return std::make_shared<Timed>(seconds, std::move(start));
}

}  // namespace

Ref<Action> MoveTo(float seconds, Vec2 position) {
    return Over(seconds, [position](Node& node) {
        return [&node, from = node.GetPosition(), position](float t) { node.SetPosition(glm::mix(from, position, t)); };
    });
}

Ref<Action> MoveBy(float seconds, Vec2 offset) {
    // In increments, so that it adds to whatever else moves the node.
    return Over(seconds, [offset](Node& node) {
        // Progress of 0.25 and then 0.75 moves the node by a quarter and then a half of the
        // offset. Each start makes a new closure, so a repeat counts from 0 again.
        return [&node, offset, done = 0.0f](float t) mutable { node.MoveBy(offset * (t - std::exchange(done, t))); };
    });
}

Ref<Action> ScaleTo(float seconds, float scale) {
    return Over(seconds, [scale](Node& node) {
        return [&node, from = node.GetScale(), scale](float t) { node.SetScale(std::lerp(from, scale, t)); };
    });
}

Ref<Action> Animate(std::vector<Ref<SpriteFrame>> frames, float secondsPerFrame) {
    // Taken before the frames are moved away below.
    const auto count = static_cast<float>(frames.size());
    return Over(count * secondsPerFrame, [frames = std::move(frames), count](Node& node) {
        // The reference to the frames points into the start function, which the action keeps. A
        // node that is no Sprite makes the cast throw when the action starts.
        return [&sprite = dynamic_cast<Sprite&>(node), &frames, count](float t) {
            if (!frames.empty()) {
                // With 4 frames, 0.5 picks index 2; at 1 the product is 4, which the minimum
                // brings back to 3.
                sprite.SetSpriteFrame(*frames[static_cast<std::size_t>(std::min(t * count, count - 1))]);
            }
        };
    });
}

Ref<Action> Call(std::function<void()> function) {
    // Runs within the Advance that starts it and uses up no time.
    return Over(0, [function = std::move(function)](Node&) { return [&function](float) { function(); }; });
}

Ref<Action> Sequence(std::vector<Ref<Action>> steps) {
    return std::make_shared<Series>(std::move(steps), 1);
}

Ref<Action> Repeat(Ref<Action> action, int times) {
    return std::make_shared<Series>(std::vector{std::move(action)}, times);
}

Ref<Action> RepeatForever(Ref<Action> action) {
    // The loop in Series is left only when a step is unfinished, so the action must take time.
    return std::make_shared<Series>(std::vector{std::move(action)}, std::nullopt);
}

}  // namespace crumb::actions
