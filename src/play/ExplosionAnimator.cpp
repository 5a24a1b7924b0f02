/*
 * Plays a numbered series of frames on the object's sprite, starting over if the last blast is
 * still running.
 */
#include "play/ExplosionAnimator.h"

#include "engine/scene/Actions.h"

namespace crumb {

ExplosionAnimator::ExplosionAnimator() : m_frames(NumberedFrames("Blam_", 11)) {
    SetSprite(Sprite::create("square_red.png"));
    // The picture it is created with is only a placeholder for the last frame.
    GetSprite()->SetSpriteFrame(*m_frames.back());
    GetSprite()->SetLocalZ(11);
    GetSprite()->SetGlobalZ(2);
    AddSpriteTo(*this);
}

void ExplosionAnimator::RunExplosionAnimation() {
    GetSprite()->StopAllActions();
    GetSprite()->RunAction(actions::Animate(m_frames, /*secondsPerFrame=*/0.05f));
}

}  // namespace crumb
