#pragma once

#include "board/GameObject.h"

namespace crumb {

/// The scale at which the chicken's frames come out one cell large in the loaded asset class.
float ChickenScale();

/// A collected friendly, flapping away sideways. It hides when its flight is over, and can then be sent off again.
class FlyingChicken : public GameObject {
public:
    static constexpr int kLocalZ = 3;

    FlyingChicken();

    static Ref<FlyingChicken> create() { return std::make_shared<FlyingChicken>(); }

    void Reset(Vec2 position);
    void tick(float dt) override;

private:
    void TakeOff();

    FrameList m_frames;
    int m_bobCounter = 0;
};

}  // namespace crumb
