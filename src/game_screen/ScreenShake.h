#pragma once

#include "engine/scene/Node.h"

namespace crumb {

/// Rattles a node that rests at its parent's origin: out, back past the start and home again, in six frames.
class ScreenShake {
public:
    explicit ScreenShake(Node& target);

    /// During a shake this starts its current swing again, with the larger of the two magnitudes.
    void Start(float magnitude);
    void ShakeGame();
    /// Puts the node at rest, and draws the direction of the next shake.
    void ResetShakeVars();

private:
    static constexpr int kIdle = -1;

    Node& m_target;
    int m_shakeFrame = kIdle;
    float m_shakeMagnitude = 0;
    float m_shakeDirX = 1;
    float m_shakeDirY = 1;
};

}  // namespace crumb
