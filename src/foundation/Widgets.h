#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/ParticleEmitter.h"
#include "engine/widgets/Sprite.h"

// The pieces that every screen is made of.

namespace crumb {

/// Where a node waits that must exist but not show.
inline constexpr Vec2 kParkingPlace{-5000, -5000};

template <std::derived_from<Node> T>
T* Park(T* node) {
    node->SetPosition(kParkingPlace);
    return node;
}

/// Shows or hides several nodes.
void SetAllVisible(std::initializer_list<Node*> nodes, bool visible);

/// A text of the table in the device's language.
struct LocalizedText {
    std::string text;
    float multiplier = 0;

    /// The multiplier times the design font size.
    float FontSize() const;
};
LocalizedText Localize(const std::string& key);
/// The text alone.
std::string TextOf(const std::string& key);

/// White, in the game's font, with a black outline unless its width is 0.
Ref<Label> MakeLabel(const std::string& text, float fontSize, int outline = 0);
/// The key's text at the key's size times `factor`.
Ref<Label> MakeTextLabel(const std::string& key, float factor = 1, int outline = 0);

/// The key's text at its own size, with the usual outline.
Label* AddTextLabel(Node& parent, const std::string& key, Vec2 position, int z = 0);
Sprite* AddSprite(Node& parent, const std::string& picture, Vec2 position, int z = 0);
/// Shows a picture that is drawn a cell in size, such as a food's icon, at the size that the board draws a cell: the
/// same share of the screen at every resolution.
void SetCellPicture(Sprite& sprite, const std::string& picture);

/// A picture button in a menu of its own at the parent's origin. The button is what is placed and scaled; the menu is
/// what is tinted, and usually what is hidden and disabled.
struct ImageButton {
    Menu* menu = nullptr;
    PictureItem* button = nullptr;
};
ImageButton AddImageButton(Node& parent, const std::string& normal, const std::string& pressed,
                           MenuItem::Callback callback, int z = 0);

/// Whether the top of the screen is left free for a camera notch.
bool HasNotch();
/// The y at which something of this height hangs from the top of the screen, clear of a notch.
float TopRowY(float height);

/// The forest behind the menus, in this variant's width.
std::string ForestPicture();

/// A particle effect that draws the picture's 32 by 32 points and removes itself when it is over.
ParticleEmitter* AddParticles(Node& parent, const std::string& file, const std::string& picture, Vec2 position, int z);

}  // namespace crumb
