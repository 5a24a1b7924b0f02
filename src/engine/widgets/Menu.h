#pragma once

#include "engine/widgets/MenuItem.h"

namespace crumb {

/// A group of items, which are its children, placed from its position. Hidden or disabled, or under a hidden
/// ancestor, it takes no touch. Its colour and opacity pass to its items.
class Menu : public Node {
public:
    enum class Touches { Swallow, PassOn };

    explicit Menu(Touches touches = Touches::Swallow);

    static Ref<Menu> create(const Ref<MenuItem>& item);

    void SetEnabled(bool enabled) { m_enabled = enabled; }
    bool IsEnabled() const { return m_enabled; }

    /// Lets go of the item under the finger without pressing it. Safe at any time.
    void CancelTouch();

    void OnExit() override;

private:
    bool TakesTouches() const { return m_enabled && IsShown(); }
    MenuItem* ItemUnder(const Touch& touch) const;
    void Select(MenuItem* item);
    bool OnTouchBegan(const Touch& touch);
    void OnTouchMoved(const Touch& touch);
    void OnTouchEnded(const Touch& touch);

    bool m_enabled = true;
    std::optional<int> m_touchId;
};

}  // namespace crumb
