/*
 * Cuts a poster out of its billboard's picture and builds the tag that marks an ad.
 */
#include "host/ads/Posters.h"

#include "engine/widgets/Shapes.h"

namespace crumb {
namespace {

/// Where the poster hangs, as fractions of the billboard's picture from its top left.
constexpr Rect kPosterArea{{15 / 180.0f, 15 / 130.0f}, {150 / 180.0f, 78 / 130.0f}};

}  // namespace

Ref<Sprite> MakePoster(const Poster& poster, float height) {
    Ref<Sprite> sprite = Sprite::create(poster.billboard);
    const Vec2 billboard = sprite->GetContentSize();
    // The fractions apply to the whole picture, so its size is read before the cut. A picture of
    // 180 by 130 yields a piece of 150 by 78, and a height of 156 then means scale 2.
    sprite->SetTextureRect({kPosterArea.origin * billboard, kPosterArea.size * billboard});
    sprite->SetScale(height / sprite->Height());
    return sprite;
}

Ref<Node> MakeAdTag(float scale) {
    const Ref<Label> text = MakeTextLabel("AdText", scale);
    text->SetTextColor({60, 36, 18});
    text->SetBold();

    // The extra width is split evenly, 0.4 font sizes on each side, because the text sits in the
    // middle.
    const Vec2 size = text->GetContentSize() + Vec2{text->GetFontSize() * 0.8f, 0};
    const Ref<Block> tag = Block::create({{}, size}, {255, 205, 64});
    tag->SetAnchor({0, 0.5f});
    tag->AddChild(text)->SetPosition(size / 2.0f);
    return tag;
}

}  // namespace crumb
