#pragma once

#include "engine/widgets/Sprite.h"

namespace crumb {

/// A value from 0 to 100 on a bar with a thumb, anchored at its centre. Its content size is the bar's. A finger sets
/// the value by where it is along the whole bar; the thumb keeps on the bar, so that it is never more than half a thumb
/// from the finger.
class Slider : public Node {
public:
    static constexpr int kMaxValue = 100;

    Slider(const std::string& bar, const std::string& progress, const std::string& thumb);

    static Ref<Slider> create(const std::string& bar, const std::string& progress, const std::string& thumb) {
        return std::make_shared<Slider>(bar, progress, thumb);
    }

    /// Kept within range; calls no handler.
    void SetValue(int value);
    int GetValue() const { return m_value; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }

    /// A finger has changed the value.
    void OnChanged(std::function<void()> handler) { m_onChanged = std::move(handler); }
    /// The finger has lifted; a cancelled touch does not count.
    void OnReleased(std::function<void()> handler) { m_onReleased = std::move(handler); }

private:
    void Follow(const Touch& touch);

    Sprite* m_progress;
    Sprite* m_thumb;
    Vec2 m_progressSize;
    int m_value = 0;
    bool m_enabled = true;
    std::function<void()> m_onChanged = [] {};
    std::function<void()> m_onReleased = [] {};
};

}  // namespace crumb
