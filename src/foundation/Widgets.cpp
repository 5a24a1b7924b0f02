/*
 * Builds the labels, sprites, picture buttons and particle effects of a screen by one set of rules
 * for font, outline and size. A text key passes through the language table, which yields the text
 * and a size multiplier for the label. The Add functions give the new node to its parent and
 * return a plain pointer for placing it. Sizes and heights come from ZoUtils, so the screen has to
 * be classified before widgets are built.
 */
#include "foundation/Widgets.h"

#include "foundation/ScreenClasses.h"
#include "foundation/ZoUtils.h"

namespace crumb {

void SetAllVisible(std::initializer_list<Node*> nodes, bool visible) {
    for (Node* node : nodes) {
        node->SetVisible(visible);
    }
}

float LocalizedText::FontSize() const {
    // A multiplier of 1.2 gives 18 at design size 15 and 12 at design size 10. A language missing
    // from the table leaves the multiplier at 0, and so the size.
    return multiplier * ZoUtils::GetDesignFontSize();
}

LocalizedText Localize(const std::string& key) {
    LocalizedText localized;
    localized.text = ZoUtils::GetLocalizedString(key, localized.multiplier);
    return localized;
}

std::string TextOf(const std::string& key) {
    return Localize(key).text;
}

Ref<Label> MakeLabel(const std::string& text, float fontSize, int outline) {
    Ref<Label> label = Label::create(text, ZoUtils::GetFont(), fontSize);
    if (outline > 0) {
        label->SetOutline(colors::kBlack, outline);
    }
    return label;
}

Ref<Label> MakeTextLabel(const std::string& key, float factor, int outline) {
    const LocalizedText localized = Localize(key);
    return MakeLabel(localized.text, localized.FontSize() * factor, outline);
}

Sprite* AddSprite(Node& parent, const std::string& picture, Vec2 position, int z) {
    Sprite* sprite = parent.AddChild(Sprite::create(picture), z);
    sprite->SetPosition(position);
    return sprite;
}

void SetCellPicture(Sprite& sprite, const std::string& picture) {
    sprite.SetTexture(picture);
    // This scales the size that the sprite has now, so the picture must be set first.
    sprite.SetContentSize(sprite.GetContentSize() * BoardScaleFor(ZoUtils::GetAssetsSizeLoaded()));
}

ImageButton AddImageButton(Node& parent, const std::string& normal, const std::string& pressed,
                           MenuItem::Callback callback, int z) {
    const Ref<PictureItem> button = PictureItem::create(normal, pressed, std::move(callback));
    return {parent.AddChild(Menu::create(button), z), button.get()};
}

bool HasNotch() {
    return ZoUtils::GetAspectRatio() >= kFirstNotchedAspectClass;
}

float TopRowY(float height) {
    // Half the height puts a centred row flush with the top edge. With a notch, a row 85 high has
    // its centre 100 below the top instead of 42.5, which leaves 57.5 free above it.
    return VisibleArea().Top() - height / (HasNotch() ? 0.85f : 2.0f);
}

Label* AddTextLabel(Node& parent, const std::string& key, Vec2 position, int z) {
    Label* label = parent.AddChild(MakeTextLabel(key, /*factor=*/1, /*outline=*/2), z);
    label->SetPosition(position);
    return label;
}

std::string ForestPicture() {
    return ZoUtils::IsComputer() ? "forest_pc.png" : "InGameBG_Forest.png";
}

ParticleEmitter* AddParticles(Node& parent, const std::string& file, const std::string& picture, Vec2 position, int z) {
    constexpr Rect kParticleArea{{0, 0}, {32, 32}};
    ParticleEmitter* emitter = parent.AddChild(ParticleEmitter::create(file, picture, kParticleArea), z);
    emitter->SetPosition(position);
    return emitter;
}

}  // namespace crumb
