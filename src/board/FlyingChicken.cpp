/*
 * Flies a chicken by moving its sprite inside a node that stays at the launch point. A tick shifts
 * the sprite each frame, while an action on the sprite beats the wings and hides the node at the
 * end. A hidden chicken counts as free, and Reset puts its sprite back and starts the action anew.
 */
#include "board/FlyingChicken.h"

#include "board/BoardTypes.h"
#include "engine/scene/Actions.h"
#include "foundation/AudioManager.h"
#include "foundation/Events.h"
#include "foundation/ZoUtils.h"

namespace crumb {
namespace {

constexpr float kSpeedPerFrame = 1.5f;
constexpr float kBobPerFrame = 0.5f;
constexpr int kFirstRisingFrame = 15;
constexpr int kLastBobFrame = 30;
constexpr int kWingBeats = 25;

}  // namespace

float ChickenScale() {
    switch (ZoUtils::GetAssetsSizeLoaded()) {
        case AssetsSizeLoaded::ExtraLarge:
            return kEnlargedScale;
        case AssetsSizeLoaded::Large:
            return kSlightlyEnlargedScale;
        default:
            return 1;
    }
}

FlyingChicken::FlyingChicken() : m_frames(NumberedFrames("ChickenFly_", 7)) {
    SetSprite(Sprite::create("square_red.png"));
    Sprite& sprite = *GetSprite();
    sprite.SetScale(ChickenScale());
    sprite.SetSpriteFrame(*m_frames.back());
    AddSpriteTo(*this);
    TakeOff();

    // The side is drawn once, so a chicken that is sent off again keeps its direction.
    if (CoinToss()) {
        sprite.SetFlippedX(true);
        sprite.MoveBy({kSpeedPerFrame, 0});
    }
    Schedule(&FlyingChicken::tick);
    ListenWhileOnStage(events::kDestroyFlyingChickens, [this](const std::string&) { SetVisible(false); });
}

void FlyingChicken::Reset(Vec2 position) {
    SetVisible(true);
    SetPosition(position);
    GetSprite()->SetPosition({});
    TakeOff();
}

void FlyingChicken::TakeOff() {
    AudioManager::GetInstance()->PlaySoundEffect("chicken.mp3");
    m_bobCounter = 0;
    // The destroy event hides the chicken but leaves its action in place; left over, that action
    // could hide it in the middle of the next flight.
    GetSprite()->StopAllActions();
    GetSprite()->RunAction(actions::Sequence({
        actions::Repeat(actions::Animate(m_frames, /*secondsPerFrame=*/0.05f), kWingBeats),
        actions::Call([this] { SetVisible(false); }),
    }));
}

void FlyingChicken::tick(float /*dt*/) {
    ++m_bobCounter;
    // Counts 1 to 14 sink by 7 in all and 15 to 31 rise by 8.5, so each bob of 31 frames gains 1.5
    // in height.
    GetSprite()->MoveBy({GetSprite()->IsFlippedX() ? kSpeedPerFrame : -kSpeedPerFrame,
                         m_bobCounter >= kFirstRisingFrame ? kBobPerFrame : -kBobPerFrame});
    if (m_bobCounter > kLastBobFrame) {
        m_bobCounter = 0;
    }
}

}  // namespace crumb
