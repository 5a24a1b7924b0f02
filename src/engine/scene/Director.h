#pragma once

#include <algorithm>
#include <vector>

#include "engine/input/InputRouter.h"
#include "engine/scene/Scene.h"

namespace crumb {

/// The scene stack, and the overlay on which the host shows things in front of the game.
class Director {
public:
    Director();
    ~Director();

    /// Both take effect between frames. A scene may be on the stack many times; the first scene is pushed too.
    void PushScene(Ref<Scene> scene);
    /// Pushes again a scene that the stack still holds.
    void PushScene(Scene* scene);
    void PopScene();
    bool IsSceneChangePending() const { return m_changePending; }
    void ApplySceneChange();

    Scene* GetRunningScene() const { return m_running.get(); }

    /// The child of the running scene that is a T, or null.
    template <class T>
    T* FindRunning() const {
        if (m_running) {
            for (const Ref<Node>& child : m_running->GetChildren()) {
                if (auto* found = dynamic_cast<T*>(child.get())) {
                    return found;
                }
            }
        }
        return nullptr;
    }

    /// Always on stage, in front of the running scene and unmoved by its camera.
    Scene& GetOverlay() { return *m_overlay; }
    /// Adds the node to the overlay, where it takes all input and holds the game still until it is closed.
    void ShowModal(const Ref<Node>& node);
    void CloseModal();
    Node* GetModal() const { return m_modal; }

    InputRouter& GetInput() { return m_input; }

    struct DrawItem {
        Node* node;
        Transform transform;  ///< from the node's content to the screen
    };
    /// What shows in the area, back to front. Valid until the next call.
    const std::vector<DrawItem>& ListForDrawing(const Rect& visibleArea);

    /// Keeps a removed node alive until ReleaseRemovedNodes, which the engine calls at the end of the frame.
    void KeepToEndOfFrame(Ref<Node> node) { m_removed.push_back(std::move(node)); }
    void ReleaseRemovedNodes();
    /// Drops every scene, without a stage exit: the run is over.
    void Clear();

private:
    void Collect(Node& node, const Transform& parentTransform, const Rect& visibleArea);

    std::vector<Ref<Scene>> m_stack;
    Ref<Scene> m_running;
    Ref<Scene> m_overlay;
    Node* m_modal = nullptr;
    bool m_changePending = false;
    InputRouter m_input{*this};
    std::vector<Ref<Node>> m_removed;
    std::vector<DrawItem> m_drawItems;
};

}  // namespace crumb
