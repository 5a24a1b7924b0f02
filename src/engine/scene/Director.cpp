/*
 * Keeps the stack of scenes, switches the running one and lists what to draw. Pushing and popping
 * only edit the stack and set a flag; ApplySceneChange later moves the stage to the scene then on
 * top. Removed nodes and scenes that have left wait in one list until ReleaseRemovedNodes, so code
 * still running inside them keeps its object.
 */
#include "engine/scene/Director.h"

#include <stdexcept>
#include <utility>

namespace crumb {

Director::Director() : m_overlay(Scene::create()) {
    m_overlay->OnEnter();
}

Director::~Director() = default;

void Director::PushScene(Ref<Scene> scene) {
    m_stack.push_back(std::move(scene));
    m_changePending = true;
}

void Director::PushScene(Scene* scene) {
    const auto held = std::ranges::find(m_stack, scene, &Ref<Scene>::get);
    if (held == m_stack.end()) {
        throw std::logic_error("the scene is not on the stack");
    }
    // The copy is made before the stack grows, as growing may move the element that was found.
    PushScene(Ref<Scene>(*held));
}

void Director::PopScene() {
    // The last scene stays, so there is one to switch to.
    if (m_stack.size() > 1) {
        m_stack.pop_back();
        m_changePending = true;
    }
}

void Director::ApplySceneChange() {
    // Cleared first, so that a push or pop from OnExit or OnEnter is kept for the next call.
    if (!std::exchange(m_changePending, false)) {
        return;
    }
    m_input.CancelTouches();
    // Held by its own reference, because OnExit may change the stack.
    const Ref<Scene> next = m_stack.back();
    if (m_running) {
        m_running->OnExit();
        KeepToEndOfFrame(m_running);
    }
    m_running = next;
    // A modal that stays open across the change must hold the new scene too.
    m_running->SetHeld(m_modal != nullptr);
    m_running->OnEnter();
}

void Director::ShowModal(const Ref<Node>& node) {
    CloseModal();
    m_input.CancelTouches();
    m_modal = m_overlay->AddChild(node);
    if (m_running) {
        m_running->SetHeld(true);
    }
}

void Director::CloseModal() {
    if (m_modal) {
        // Forgotten before its removal, so a call to CloseModal from the node's OnExit does not
        // remove it twice.
        std::exchange(m_modal, nullptr)->RemoveFromParent();
    }
    if (m_running) {
        m_running->SetHeld(false);
    }
}

const std::vector<Director::DrawItem>& Director::ListForDrawing(const Rect& visibleArea) {
    m_drawItems.clear();
    for (Scene* scene : {m_running.get(), m_overlay.get()}) {
        if (scene) {
            // Sorting from here on keeps the overlay in front of the scene, whatever their global
            // z. Being stable, the sort leaves equal values in tree order.
            const auto start = std::ssize(m_drawItems);
            Collect(*scene, {{1, 0}, {0, 1}, scene->GetScreenOffset()}, visibleArea);
            std::ranges::stable_sort(m_drawItems.begin() + start, m_drawItems.end(), {},
                                     [](const DrawItem& item) { return item.node->GetGlobalZ(); });
        }
    }
    return m_drawItems;
}

void Director::Collect(Node& node, const Transform& parentTransform, const Rect& visibleArea) {
    if (!node.IsVisible()) {
        return;
    }
    const Transform transform = Combine(parentTransform, node.GetTransform());
    const auto& children = node.GetChildren();
    auto child = children.begin();
    // Children come sorted by local z, so those below 0 are all met before the node itself.
    for (; child != children.end() && (*child)->GetLocalZ() < 0; ++child) {
        Collect(**child, transform, visibleArea);
    }
    // Decides about this node alone; its children are visited even when it has nothing to show.
    if (node.ShowsIn(visibleArea, transform)) {
        m_drawItems.push_back({&node, transform});
    }
    for (; child != children.end(); ++child) {
        Collect(**child, transform, visibleArea);
    }
}

void Director::ReleaseRemovedNodes() {
    // A destructor may remove further nodes.
    while (!m_removed.empty()) {
        // Swapped out first, so that nodes added during destruction land in a fresh list, which
        // the loop then empties.
        std::exchange(m_removed, {}).clear();
    }
}

void Director::Clear() {
    m_modal = nullptr;
    m_overlay->RemoveAllChildren();
    ReleaseRemovedNodes();
    m_running.reset();
    std::exchange(m_stack, {}).clear();
    // Destroying the scenes may have removed further nodes.
    ReleaseRemovedNodes();
}

}  // namespace crumb
