/*
 * Builds the pieces that overlay screens have in common, adjusting some of them to the computer
 * variant.
 */
#include "overlays/OverlayScreen.h"

#include "foundation/ZoUtils.h"

namespace crumb {

void AddForestBackground(Node& screen) {
    // The z of -1 keeps the picture behind siblings at 0 or above, even those added earlier.
    AddSprite(screen, ForestPicture(), VisibleArea().Center(), /*z=*/-1)->SetScale(ZoUtils::IsComputer() ? 1.1f : 1);
}

Sprite* AddDimmer(Node& screen, int z) {
    Sprite* dimmer = AddSprite(screen, "bgTutorial.png", VisibleArea().Center(), z);
    dimmer->SetScaleX(ZoUtils::IsComputer() ? 2.5f : 1);
    return dimmer;
}

// The hand is created in either variant and merely hidden, so callers can position it without a
// null check.
Sprite* AddHandCursor(Node& parent, int z) {
    Sprite* hand = AddSprite(parent, "HandPointing.png", {}, z);
    hand->SetVisible(ZoUtils::IsComputer());
    return hand;
}

ImageButton AddCloseButton(Node& screen, float y, MenuItem::Callback callback) {
    const ImageButton close = AddImageButton(screen, "XButtonNormal.png", "XButtonPressed.png", std::move(callback));
    close.button->SetPosition(VisibleArea().Right() - close.button->Width() / 2, y);
    close.button->SetScale(0.5f);
    return close;
}

}  // namespace crumb
