#include "game_screen/ScreenShake.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace crumb {
namespace {

/// The distance from rest in each frame, in magnitudes. Being absolute, the offsets cannot add up to a drift.
constexpr std::array kOffsets{0.5f, 1.0f, 0.0f, -1.0f, -0.5f, 0.0f};
constexpr int kLastSwingFrame = 4;

float RandomSign() {
    return std::rand() % 2 == 1 ? 1.0f : -1.0f;
}

}  // namespace

ScreenShake::ScreenShake(Node& target) : m_target(target) {
    ResetShakeVars();
}

void ScreenShake::Start(float magnitude) {
    m_shakeMagnitude = std::max(m_shakeMagnitude, magnitude);
    m_shakeFrame = m_shakeFrame >= kLastSwingFrame ? kLastSwingFrame : 0;
}

void ScreenShake::ShakeGame() {
    if (m_shakeFrame == kIdle) {
        return;
    }
    m_target.SetPosition(Vec2(m_shakeDirX, m_shakeDirY) * m_shakeMagnitude * kOffsets[m_shakeFrame]);
    if (++m_shakeFrame == std::ssize(kOffsets)) {
        ResetShakeVars();
    }
}

void ScreenShake::ResetShakeVars() {
    m_target.SetPosition(0, 0);
    m_shakeFrame = kIdle;
    m_shakeMagnitude = 0;
    m_shakeDirX = RandomSign();
    m_shakeDirY = RandomSign();
}

}  // namespace crumb
