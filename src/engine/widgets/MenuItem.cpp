/*
 * Runs an item's callback and shows whether the item is held down, by another picture or by
 * shrinking. Menu calls SetSelected and Activate on its items, while Button makes the same calls
 * from its own touch listener.
 */
#include "engine/widgets/MenuItem.h"

#include "engine/Engine.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/Painting.h"

namespace crumb {
namespace {

/// How far an item sinks under a finger when it has no picture for that.
constexpr float kSunkScale = 0.92f;

}  // namespace

MenuItem::MenuItem(Callback callback) : m_callback(std::move(callback)) {
    SetAnchor({0.5f, 0.5f});
}

void MenuItem::Activate() {
    // The callback is copied before it runs: if it calls SetCallback, the function being executed
    // must not be destroyed under it.
    if (const Callback callback = m_callback; callback && m_enabled) {
        callback(this);
    }
}

PictureItem::PictureItem(const std::string& normal, const std::string& pressed, Callback callback)
    : MenuItem(std::move(callback)) {
    SetPictures(normal, pressed);
}

void PictureItem::SetPictures(const std::string& normal, const std::string& pressed) {
    m_normal = Engine::Get().GetAssets().GetTexture(normal);
    m_pressed = Engine::Get().GetAssets().GetTexture(pressed);
    // The pressed picture does not change the content size, so the item keeps its box while held.
    SetContentSize(m_normal->size);
}

void PictureItem::Draw(Graphics& graphics, const Transform& transform) {
    Color tint = GetTint();
    // Only a direct parent that is a menu adds its colour and opacity here.
    if (const auto* menu = dynamic_cast<const Menu*>(GetParent())) {
        tint = tint * menu->GetColor().WithAlpha(static_cast<std::uint8_t>(menu->GetOpacity()));
    }
    const Texture& texture = IsSelected() ? *m_pressed : *m_normal;
    // With one picture for both states, a selected item 100 wide is drawn 92 wide, starting 4 from
    // its left edge. A separate pressed picture keeps its own size, centred likewise.
    const Vec2 size = texture.size * (IsSelected() && m_pressed == m_normal ? kSunkScale : 1);
    Paint(graphics, texture,
          {.corners = CornersOf({(GetContentSize() - size) / 2.0f, size}, transform), .color = tint});
}

TextItem::TextItem(const Ref<Label>& label, Callback callback)
    : MenuItem(std::move(callback)), m_label(AddChild(label)) {
    SetContentSize(m_label->GetContentSize());
    m_label->SetPosition(GetContentSize() / 2.0f);
}

void TextItem::SetSelected(bool selected) {
    MenuItem::SetSelected(selected);
    m_label->SetScale(selected ? kSunkScale : 1);
}

Button::Button(const std::string& normal, const std::string& pressed, Callback callback)
    : PictureItem(normal, pressed, std::move(callback)) {
    const auto follow = [this](const Touch& touch) {
        SetSelected(IsEnabled() && IsShown() && IsUnder(touch));
        return IsSelected();
    };
    ListenToTouches({
        .swallows = true,
        .began = follow,
        .moved = follow,
        .ended =
            [this, follow](const Touch& touch) {
                if (follow(touch)) {
                    // The button is deselected before the callback runs, so the callback sees it
                    // released.
                    SetSelected(false);
                    Activate();
                }
            },
        .cancelled = [this](const Touch&) { SetSelected(false); },
    });
}

}  // namespace crumb
