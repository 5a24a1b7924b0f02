/*
 * Draws an area of a texture as a quad, plain or through a shader. New pictures, frames and areas
 * all go through SetTextureRect, which keeps the content size equal to the area. The sprite holds
 * its own uniforms, and Draw passes a pointer to them. When no program could be had, a solid block
 * shows instead.
 */
#include "engine/widgets/Sprite.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/widgets/Painting.h"

namespace crumb {

Sprite::Sprite(const std::string& picture) {
    SetAnchor({0.5f, 0.5f});
    SetTexture(picture);
}

void Sprite::SetTexture(const std::string& picture) {
    m_texture = Engine::Get().GetAssets().GetTexture(picture);
    m_pictureName = picture;
    SetTextureRect({{}, m_texture->size});
}

void Sprite::SetSpriteFrame(const SpriteFrame& frame) {
    m_texture = frame.texture;
    m_pictureName = frame.name;
    SetTextureRect(frame.area);
}

void Sprite::SetTextureRect(const Rect& area) {
    m_area = area;
    SetContentSize(area.size);
}

void Sprite::SetShader(const std::string& name, const std::string& vertexSource, const std::string& fragmentSource) {
    const std::optional<int> program = Engine::Get().GetAssets().GetShader(name, vertexSource, fragmentSource);
    m_shaderIsBroken = !program;
    // Uniforms go with the old state, so they must be set again after each SetShader.
    m_shader.reset();
    if (program) {
        m_shader = ShaderState{*program, {}};
    }
}

void Sprite::SetUniform(std::string_view name, std::initializer_list<float> values) {
    if (!m_shader) {
        return;
    }
    auto& uniforms = m_shader->uniforms;
    // A name is stored once: setting it again replaces its values.
    const auto found = std::ranges::find(uniforms, name, &ShaderState::Uniform::name);
    if (found == uniforms.end()) {
        uniforms.push_back({std::string(name), values});
    } else {
        found->values = values;
    }
}

void Sprite::Draw(Graphics& graphics, const Transform& transform) {
    // Texture coordinates are fractions of the whole picture: an area from 64 to 128 on one 256
    // wide runs from 0.25 to 0.5. An area larger than the texture goes past 1.
    ImageQuad quad{
        .corners = CornersOf({{}, GetContentSize()}, transform),
        .topLeftUv = m_area.origin / m_texture->size,
        .bottomRightUv = (m_area.origin + m_area.size) / m_texture->size,
        .color = GetTint(),
        .shader = m_shader ? &*m_shader : nullptr,
    };
    if (m_flippedX) {
        // Swapping the coordinates mirrors the picture while its corners stay in place.
        std::swap(quad.topLeftUv.x, quad.bottomRightUv.x);
    }
    if (m_flippedY) {
        std::swap(quad.topLeftUv.y, quad.bottomRightUv.y);
    }
    if (m_shaderIsBroken) {
        graphics.DrawSolid(quad.corners, kPlaceholderColor);
    } else {
        Paint(graphics, *m_texture, quad);
    }
}

Ref<SpriteBatch> SpriteBatch::create(const std::string& picture) {
    Engine::Get().GetAssets().GetTexture(picture);
    return std::make_shared<SpriteBatch>();
}

}  // namespace crumb
