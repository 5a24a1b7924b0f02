#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/input/Listeners.h"

namespace crumb {

class Action;
class Graphics;
class Scene;
struct Timer;

/// An element of the scene graph. A parent owns its children; a node owns its callbacks, actions and listeners, which
/// end with it and pause while it is off stage.
class Node {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    static Ref<Node> create() { return std::make_shared<Node>(); }

    // The tree. Children draw by local z, a negative z behind the parent, and ties in the order of their adding.

    /// Returns the child, for the caller to keep as a plain pointer. Without `z` the child keeps its local z.
    template <std::derived_from<Node> T>
    T* AddChild(const Ref<T>& child) {
        Adopt(child);
        return child.get();
    }
    template <std::derived_from<Node> T>
    T* AddChild(const Ref<T>& child, int z) {
        child->SetLocalZ(z);
        return AddChild(child);
    }
    /// The node lives at least to the end of the frame, so a button's callback may remove that button.
    void RemoveFromParent();
    void RemoveAllChildren();
    Node* GetParent() const { return m_parent; }
    /// In drawing order. Take a copy before adding or removing children in a loop.
    const std::vector<Ref<Node>>& GetChildren() const;
    Node* FindChild(std::string_view name) const;

    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& GetName() const { return m_name; }
    void SetTag(int tag) { m_tag = tag; }
    int GetTag() const { return m_tag; }

    void SetLocalZ(int z);
    int GetLocalZ() const { return m_localZ; }
    /// Sorts the whole scene before the tree does. Children do not inherit it.
    void SetGlobalZ(int z) { m_globalZ = z; }
    int GetGlobalZ() const { return m_globalZ; }

    // Placement. The anchor, a fraction of the content size, stands at the position. Children are placed from the
    // bottom left of their parent's content.

    void SetPosition(Vec2 position) { m_position = position; }
    void SetPosition(float x, float y) { m_position = {x, y}; }
    void SetX(float x) { m_position.x = x; }
    void SetY(float y) { m_position.y = y; }
    void MoveBy(Vec2 offset) { m_position += offset; }
    Vec2 GetPosition() const { return m_position; }
    float X() const { return m_position.x; }
    float Y() const { return m_position.y; }

    void SetAnchor(Vec2 anchor) { m_anchor = anchor; }

    /// Unscaled points.
    void SetContentSize(Vec2 size) { m_contentSize = size; }
    Vec2 GetContentSize() const { return m_contentSize; }
    float Width() const { return m_contentSize.x; }
    float Height() const { return m_contentSize.y; }

    void SetScale(float scale) { m_scale = {scale, scale}; }
    void SetScaleX(float scale) { m_scale.x = scale; }
    void SetScaleY(float scale) { m_scale.y = scale; }
    float GetScale() const { return m_scale.x; }
    float GetScaleX() const { return m_scale.x; }
    float GetScaleY() const { return m_scale.y; }

    /// Degrees, clockwise.
    void SetRotation(float degrees) { m_rotation = degrees; }
    float GetRotation() const { return m_rotation; }
    void SetSkew(Vec2 degrees) { m_skew = degrees; }

    /// From the node's content to its parent's, and to its scene's.
    Transform GetTransform() const;
    Transform GetSceneTransform() const;
    /// In the parent's space.
    Rect GetBoundingBox() const;
    /// Where the player sees it: the scene's camera is applied.
    Rect GetScreenBox() const;
    bool IsUnder(const Touch& touch) const;

    // Appearance. Each value reads back as it was set, and applies to this node alone unless it is the visibility.

    virtual void SetVisible(bool visible) { m_visible = visible; }
    bool IsVisible() const { return m_visible; }
    /// Visible, and so is every ancestor.
    bool IsShown() const;

    void SetColor(Color color) { m_tint = color.WithAlpha(m_tint.a); }
    Color GetColor() const { return m_tint.WithAlpha(255); }
    /// Kept within 0 to 255.
    void SetOpacity(int opacity);
    int GetOpacity() const { return m_tint.a; }

    /// Draws the node itself; `transform` takes its content to the screen.
    virtual void Draw(Graphics& /*graphics*/, const Transform& /*transform*/) {}
    /// False spares the node its Draw: it has nothing to show in the area.
    virtual bool ShowsIn(const Rect& area, const Transform& transform) const;

    // The stage. An override calls the base, which brings the children along.

    virtual void OnEnter();
    virtual void OnExit();
    /// On stage, and not held still beneath a modal overlay.
    bool IsRunning() const;
    /// Null while off stage.
    Scene* GetScene() const { return m_scene; }

    // Scheduled callbacks, named by the member function. They run in the order of their scheduling, from the next frame
    // on. Off stage they wait, and count as scheduled.

    /// Every frame, with the frame's length. Scheduling it again changes nothing.
    template <std::derived_from<Node> T>
    void Schedule(void (T::*method)(float)) {
        StartTimer(static_cast<Method>(method), kEveryFrame);
    }
    /// Once, with the delay as its argument. Scheduling it again restarts the wait.
    template <std::derived_from<Node> T>
    void ScheduleOnce(void (T::*method)(float), float delay) {
        StartTimer(static_cast<Method>(method), delay);
    }
    template <std::derived_from<Node> T>
    void Unschedule(void (T::*method)(float)) {
        StopTimer(static_cast<Method>(method));
    }
    template <std::derived_from<Node> T>
    bool IsScheduled(void (T::*method)(float)) const {
        return FindTimer(static_cast<Method>(method)) != nullptr;
    }

    // Actions: see Actions.h.

    void RunAction(Ref<Action> action);
    void StopAllActions();
    bool HasRunningActions() const { return !m_actions.empty(); }
    /// Takes the actions that far on at once, as if the time had passed, also while the node stands still.
    void AdvanceActions(float seconds);

    // Listeners.

    /// Hears the event for as long as the node lives, also off stage.
    void Listen(std::string_view event, EventDispatcher::Listener listener);
    void ListenWhileOnStage(std::string_view event, EventDispatcher::Listener listener);
    void ListenToTouches(TouchListener listener);
    void ListenToKeys(KeyListener listener);
    const std::vector<Ref<TouchListener>>& GetTouchListeners() const { return m_touchListeners; }
    const std::vector<Ref<KeyListener>>& GetKeyListeners() const { return m_keyListeners; }

    using Method = void (Node::*)(float);
    static constexpr float kEveryFrame = -1;

protected:
    /// The colour with the opacity as its alpha.
    Color GetTint() const { return m_tint; }

private:
    friend class Scene;

    void Adopt(const Ref<Node>& child);
    void StartTimer(Method method, float delay);
    void StopTimer(Method method);
    Timer* FindTimer(Method method) const;
    void StepActions(float dt);

    Node* m_parent = nullptr;
    Scene* m_scene = nullptr;
    mutable std::vector<Ref<Node>> m_children;
    mutable bool m_childrenSorted = true;
    long m_childrenAdded = 0;
    long m_orderOfAdding = 0;
    std::string m_name;
    int m_tag = 0;
    int m_localZ = 0;
    int m_globalZ = 0;

    Vec2 m_position{};
    Vec2 m_anchor{};
    Vec2 m_contentSize{};
    Vec2 m_scale{1, 1};
    Vec2 m_skew{};
    float m_rotation = 0;
    Color m_tint;
    bool m_visible = true;
    bool m_onStage = false;

    std::vector<Ref<Timer>> m_timers;
    std::vector<Ref<Action>> m_actions;
    std::vector<EventDispatcher::Subscription> m_subscriptions;
    std::vector<Ref<TouchListener>> m_touchListeners;
    std::vector<Ref<KeyListener>> m_keyListeners;
};

}  // namespace crumb
