/*
 * Keeps a whole number and shows it by cropping the progress picture and moving the thumb. Touches
 * pass through Follow, which turns the finger's place into a value, and then SetValue, which
 * updates both sprites. Only Follow calls the change handler.
 */
#include "engine/widgets/Slider.h"

#include <algorithm>
#include <cmath>

namespace crumb {

Slider::Slider(const std::string& bar, const std::string& progress, const std::string& thumb) {
    Sprite* back = AddChild(Sprite::create(bar));
    SetAnchor({0.5f, 0.5f});
    SetContentSize(back->GetContentSize());
    back->SetPosition(GetContentSize() / 2.0f);

    m_progress = AddChild(Sprite::create(progress));
    // The full size is kept here because every later crop changes the sprite's own content size.
    m_progressSize = m_progress->GetContentSize();
    // Anchored at its left edge, the picture shortens from the right.
    m_progress->SetAnchor({0, 0.5f});
    m_progress->SetPosition((Width() - m_progressSize.x) / 2, Height() / 2);

    m_thumb = AddChild(Sprite::create(thumb));
    SetValue(0);

    ListenToTouches({
        .swallows = true,
        .began =
            [this](const Touch& touch) {
                const bool grabbed = m_enabled && IsShown() && (IsUnder(touch) || m_thumb->IsUnder(touch));
                if (grabbed) {
                    Follow(touch);
                }
                return grabbed;
            },
        .moved = [this](const Touch& touch) { Follow(touch); },
        .ended = [this](const Touch&) { m_onReleased(); },
    });
}

void Slider::SetValue(int value) {
    m_value = std::clamp(value, 0, kMaxValue);
    const float fraction = static_cast<float>(m_value) / kMaxValue;
    m_progress->SetTextureRect({{}, {m_progressSize.x * fraction, m_progressSize.y}});
    // The thumb's centre stops half a thumb short of each end, so that all of it stays on the bar; a thumb too wide
    // for that still travels over half the bar.
    const float inset = std::min(m_thumb->GetBoundingBox().size.x, Width() / 2) / 2;
    // On a bar 200 wide, a thumb 40 wide travels from 20 to 180; one 150 wide travels from 50 to
    // 150.
    m_thumb->SetPosition(inset + (Width() - 2 * inset) * fraction, Height() / 2);
}

void Slider::Follow(const Touch& touch) {
    const Rect bar = GetScreenBox();
    const int before = m_value;
    // A finger a quarter of the way along gives 25. Beyond the ends the result leaves the range,
    // and SetValue clamps it.
    SetValue(static_cast<int>(std::lround((touch.location.x - bar.Left()) / bar.size.x * kMaxValue)));
    if (m_value != before) {
        m_onChanged();
    }
}

}  // namespace crumb
