#pragma once

#include <initializer_list>
#include <optional>

#include "engine/platform/Graphics.h"
#include "engine/resources/Texture.h"
#include "engine/scene/Node.h"

namespace crumb {

/// A picture, anchored at its centre.
class Sprite : public Node {
public:
    explicit Sprite(const std::string& picture);

    static Ref<Sprite> create(const std::string& picture) { return std::make_shared<Sprite>(picture); }

    /// Shows all of the picture, and takes its size.
    void SetTexture(const std::string& picture);
    void SetSpriteFrame(const SpriteFrame& frame);
    /// Shows a part of the texture, in points from its top left. Under a shader a larger area tiles the texture.
    void SetTextureRect(const Rect& area);
    /// The name of the picture or the frame that shows.
    const std::string& GetPictureName() const { return m_pictureName; }

    void SetFlippedX(bool flipped) { m_flippedX = flipped; }
    void SetFlippedY(bool flipped) { m_flippedY = flipped; }
    bool IsFlippedX() const { return m_flippedX; }

    /// `name` is for the log. Sprites with the same sources share one program.
    void SetShader(const std::string& name, const std::string& vertexSource, const std::string& fragmentSource);
    /// Does nothing without a shader, or when the shader lacks the uniform.
    void SetUniform(std::string_view name, std::initializer_list<float> values);
    const std::optional<ShaderState>& GetShader() const { return m_shader; }

    void Draw(Graphics& graphics, const Transform& transform) override;

private:
    Ref<Texture> m_texture;
    std::string m_pictureName;
    Rect m_area;
    bool m_flippedX = false;
    bool m_flippedY = false;
    bool m_shaderIsBroken = false;
    std::optional<ShaderState> m_shader;
};

/// A parent for sprites that come from one sheet. The renderer batches by itself, so all that it has to do is to have
/// the sheet's picture loaded before the first of them shows.
class SpriteBatch : public Node {
public:
    static Ref<SpriteBatch> create(const std::string& picture);
};

}  // namespace crumb
