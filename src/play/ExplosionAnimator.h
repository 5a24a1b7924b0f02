#pragma once

#include "board/GameObject.h"

namespace crumb {

/// The blast of an explosion power-up. Its owner places, scales, shows and hides the sprite.
class ExplosionAnimator : public GameObject {
public:
    ExplosionAnimator();

    static Ref<ExplosionAnimator> create() { return std::make_shared<ExplosionAnimator>(); }

    void RunExplosionAnimation();
    void tick(float /*dt*/) override {}

private:
    FrameList m_frames;
};

}  // namespace crumb
