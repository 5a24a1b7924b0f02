/*
 * Implements the tree of nodes, their placement, their time on stage and their timers and actions.
 * Entering and leaving the stage spread from parent to children, and bring each node its scene.
 * Timers are shared with the scheduler: clearing a timer's node pointer cancels it on both sides,
 * and actions are driven by one such timer. Callbacks may change the tree or the lists at any
 * step, so loops that call out run over copies.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <stdexcept>
#include <utility>

#include "engine/Engine.h"
#include "engine/scene/Actions.h"

namespace crumb {

Node::Node() = default;

Node::~Node() {
    for (const auto& timer : m_timers) {
        // The scheduler may still hold the timer; it skips and drops those without a node.
        timer->node = nullptr;
    }
    // A child that somebody else holds lives on.
    for (const auto& child : m_children) {
        child->m_parent = nullptr;
    }
}

void Node::Adopt(const Ref<Node>& child) {
    if (child->m_parent) {
        throw std::logic_error("a node can have only one parent");
    }
    child->m_parent = this;
    child->m_orderOfAdding = m_childrenAdded++;
    // Stays true only if the newcomer belongs at the end: adding z 1 after 0 and 2 leaves the
    // sorting to the next GetChildren.
    m_childrenSorted = m_childrenSorted && (m_children.empty() || m_children.back()->m_localZ <= child->m_localZ);
    m_children.push_back(child);
    if (m_onStage) {
        // Comes last, so that OnEnter finds the node already in the tree.
        child->OnEnter();
    }
}

void Node::RemoveFromParent() {
    if (!m_parent) {
        return;
    }
    if (m_onStage) {
        // Runs while the parent is still set. The search below comes after it, as OnExit may
        // change the siblings.
        OnExit();
    }
    auto& siblings = std::exchange(m_parent, nullptr)->m_children;
    const auto self = std::ranges::find(siblings, this, &Ref<Node>::get);
    // Takes over the parent's reference before the erase, which could otherwise destroy this node
    // inside its own method.
    Stage().KeepToEndOfFrame(std::move(*self));
    siblings.erase(self);
}

void Node::RemoveAllChildren() {
    // Looks again after each removal, so children added by an OnExit go too.
    while (!m_children.empty()) {
        m_children.back()->RemoveFromParent();
    }
}

const std::vector<Ref<Node>>& Node::GetChildren() const {
    if (!m_childrenSorted) {
        // The sort is not stable, so the order of adding settles equal z.
        std::ranges::sort(m_children, {}, [](const auto& c) { return std::pair(c->m_localZ, c->m_orderOfAdding); });
        m_childrenSorted = true;
    }
    return m_children;
}

Node* Node::FindChild(std::string_view name) const {
    const auto found = std::ranges::find(m_children, name, &Node::m_name);
    return found == m_children.end() ? nullptr : found->get();
}

void Node::SetLocalZ(int z) {
    if (std::exchange(m_localZ, z) != z && m_parent) {
        m_parent->m_childrenSorted = false;
    }
}

// Applies skew, then scale, then rotation to the content. Position comes last, since it needs the
// finished matrix to see where the anchor lands: content of 100 by 40, anchored at its middle,
// scaled by 2 and placed at (300, 200), has its anchor at (100, 40) and so gets an offset of (200,
// 160).
Transform Node::GetTransform() const {
    Transform transform{{m_scale.x, 0}, {0, m_scale.y}, {0, 0}};
    if (m_skew != Vec2{}) {
        const Vec2 slope = glm::tan(glm::radians(m_skew));
        transform = Combine(transform, {{1, slope.y}, {slope.x, 1}, {0, 0}});
    }
    if (m_rotation != 0) {
        const float cosine = std::cos(glm::radians(m_rotation));
        const float sine = std::sin(glm::radians(m_rotation));
        // The x axis turns towards negative y, which is clockwise with y pointing up.
        transform = Combine({{cosine, -sine}, {sine, cosine}, {0, 0}}, transform);
    }
    transform[2] = m_position - Apply(transform, m_anchor * m_contentSize);
    return transform;
}

Transform Node::GetSceneTransform() const {
    return m_parent ? Combine(m_parent->GetSceneTransform(), GetTransform()) : GetTransform();
}

Rect Node::GetBoundingBox() const {
    return Rect{{}, m_contentSize}.Transformed(GetTransform());
}

Rect Node::GetScreenBox() const {
    Rect box = Rect{{}, m_contentSize}.Transformed(GetSceneTransform());
    // Off stage there is no camera to apply, and the box stays in the root's coordinates.
    if (m_scene) {
        box.origin += m_scene->GetScreenOffset();
    }
    return box;
}

bool Node::IsUnder(const Touch& touch) const {
    const Rect box = GetScreenBox();
    // A node without a width, such as a plain group, is never hit.
    return box.size.x > 0 && box.Contains(touch.location);
}

bool Node::IsShown() const {
    return m_visible && (!m_parent || m_parent->IsShown());
}

void Node::SetOpacity(int opacity) {
    m_tint.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

bool Node::ShowsIn(const Rect& area, const Transform& transform) const {
    const Rect box = Rect{{}, m_contentSize}.Transformed(transform);
    return m_tint.a != 0 && box.size.x > 0 && box.Overlaps(area);
}

void Node::OnEnter() {
    // Set before the children enter: one that is added meanwhile enters through Adopt, and the
    // loop skips it.
    m_onStage = true;
    if (m_parent) {
        m_scene = m_parent->m_scene;
    }
    for (const auto& child : std::vector(m_children)) {
        // An earlier child's OnEnter may have removed this one or brought it on stage.
        if (child->m_parent == this && !child->m_onStage) {
            child->OnEnter();
        }
    }
}

void Node::OnExit() {
    m_onStage = false;
    for (const auto& child : std::vector(m_children)) {
        if (child->m_onStage) {
            child->OnExit();
        }
    }
    // Cleared after the children have left. An override that needs the scene must use it before
    // calling the base.
    m_scene = nullptr;
}

bool Node::IsRunning() const {
    // A node on stage has a scene, so the pointer is read only then.
    return m_onStage && !m_scene->IsHeld();
}

void Node::StartTimer(Method method, float delay) {
    // Returning here also keeps the timer's place in the running order; a delayed one is replaced
    // and goes to the back.
    if (const Timer* timer = FindTimer(method); timer && timer->delay == kEveryFrame && delay == kEveryFrame) {
        return;
    }
    StopTimer(method);
    m_timers.push_back(std::make_shared<Timer>(Timer{this, method, delay}));
    Engine::Get().GetScheduler().Add(m_timers.back());
}

void Node::StopTimer(Method method) {
    if (Timer* timer = FindTimer(method)) {
        timer->node = nullptr;
    }
    // Also sweeps out one-time timers that have fired, whose node the scheduler has cleared.
    std::erase_if(m_timers, [](const auto& timer) { return !timer->node; });
}

Timer* Node::FindTimer(Method method) const {
    // A fired timer may linger in the list, and must not count as scheduled.
    const auto found = std::ranges::find_if(m_timers, [&](const auto& t) { return t->node && t->method == method; });
    return found == m_timers.end() ? nullptr : found->get();
}

void Node::RunAction(Ref<Action> action) {
    m_actions.push_back(std::move(action));
    Schedule(&Node::StepActions);
}

void Node::StopAllActions() {
    m_actions.clear();
    Unschedule(&Node::StepActions);
}

void Node::AdvanceActions(float seconds) {
    if (!m_actions.empty()) {
        StepActions(seconds);
    }
}

void Node::StepActions(float dt) {
    // An action's callback may start or stop actions.
    for (const auto& action : std::vector(m_actions)) {
        // Skips an action that an earlier one's callback has stopped. A finished action returns a
        // value, even if that is 0 seconds left, and the remainder is dropped. Actions started
        // meanwhile are not in the copy and wait for the next step.
        if (std::ranges::count(m_actions, action) != 0 && action->Advance(*this, dt)) {
            std::erase(m_actions, action);
        }
    }
    if (m_actions.empty()) {
        Unschedule(&Node::StepActions);
    }
}

void Node::Listen(std::string_view event, EventDispatcher::Listener listener) {
    m_subscriptions.push_back(Engine::Get().GetEvents().Listen(event, std::move(listener)));
}

void Node::ListenWhileOnStage(std::string_view event, EventDispatcher::Listener listener) {
    Listen(event, [this, listener = std::move(listener)](const std::string& payload) {
        // Events that arrive off stage are dropped, not kept for later.
        if (m_onStage) {
            listener(payload);
        }
    });
}

void Node::ListenToTouches(TouchListener listener) {
    m_touchListeners.push_back(std::make_shared<TouchListener>(std::move(listener)));
}

void Node::ListenToKeys(KeyListener listener) {
    m_keyListeners.push_back(std::make_shared<KeyListener>(std::move(listener)));
}

}  // namespace crumb
