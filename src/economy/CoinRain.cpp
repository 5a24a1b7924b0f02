/*
 * Plays the coin sound and hangs a named particle effect on the caller's node.
 */
#include "economy/CoinRain.h"

#include "foundation/AudioManager.h"
#include "foundation/Widgets.h"

namespace crumb {

Node* PlayCoinRain(Node& parent, int z) {
    AudioManager::GetInstance()->PlaySoundEffect("coinsSound.mp3");

    // Centred 100 units above the visible top, so that no coin pops up in view.
    const Vec2 aboveTheScreen{VisibleArea().Center().x, VisibleArea().Top() + 100};
    Node* rain = AddParticles(parent, "particles_rainCoins.plist", "GoldCoinSmall.png", aboveTheScreen, z);
    rain->SetName(std::string(kCoinRainName));
    return rain;
}

}  // namespace crumb
