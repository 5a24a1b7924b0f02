/*
 * Turns names into textures, sprite frames, shaders and particle effects, each made on first
 * request and then served from a map. Property lists are read as text and parsed, and feed both
 * the sprite frames and the particles. Failures are cached like successes, so a broken file is not
 * tried again. The maps are keyed by name or source, not by full path, so the search folder and
 * the content scale have to be set before the first request that depends on them.
 */
#include "engine/resources/Assets.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/View.h"
#include "engine/platform/Graphics.h"
#include "engine/resources/ParticleDefinition.h"
#include "engine/resources/PropertyList.h"

namespace crumb {
namespace {

constexpr Vec2 kPlaceholderSize{36, 36};

/// What stands in for a missing effect: a few still squares, gone in a moment.
ParticleDefinition PlaceholderParticles() {
    ParticleDefinition definition;
    definition.duration = 0.1f;
    definition.count = 1;
    // With the emission of 0.1 s, the last particle is gone after about 0.6 s.
    definition.life.value = 0.5f;
    definition.startSize.value = definition.endSize.value = kPlaceholderSize.x;
    definition.startColor.value = definition.endColor.value = ToColorF(colors::kMagenta);
    return definition;
}

}  // namespace

Assets::Assets(std::string root, Graphics& graphics, const View& view)
    : m_root(std::move(root)), m_folder(m_root + "/"), m_graphics(graphics), m_view(view) {}

std::string Assets::ReadText(const std::string& name) const {
    const std::string path = FullPath(name);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // A failed size query gives an empty buffer.
    std::string text(error ? 0 : size, '\0');
    // Cuts the text to the bytes really read, which is 0 if the file does not open.
    text.resize(std::ifstream(path, std::ios::binary).read(text.data(), std::ssize(text)).gcount());
    return text;
}

PropertyList Assets::ReadPropertyList(const std::string& name) const {
    std::optional<PropertyList> file = PropertyList::Parse(ReadText(name));
    if (!file) {
        LogError("missing or broken property list: " + name);
    }
    return std::move(file).value_or(PropertyList());
}

Ref<Texture> Assets::GetTexture(const std::string& name) {
    // Creates an empty entry for a new name; the reference lets the code below fill it in place.
    Ref<Texture>& texture = m_textures[name];
    if (!texture) {
        texture = std::make_shared<Texture>(Texture{name, std::nullopt, kPlaceholderSize});
        if (const auto image = m_graphics.LoadImage(FullPath(name))) {
            texture->image = image->handle;
            // From pixels to points: 200 pixels at a content scale of 2 are 100 points.
            texture->size = image->pixelSize / m_view.GetContentScale();
        } else {
            LogError("missing or broken picture: " + name);
        }
    }
    return texture;
}

void Assets::AddSpriteSheet(const std::string& propertyListName) {
    // The name is recorded before reading, so even a sheet that fails to load is read once only.
    if (m_sheets.insert(propertyListName).second) {
        AddSpriteFrames(ReadPropertyList(propertyListName));
    }
}

void Assets::AddSpriteFrames(const PropertyList& sheet) {
    const float scale = m_view.GetContentScale();
    for (const PropertyList& frame : sheet["frames"].Items()) {
        const Rect area{Vec2{frame["x"].Number(), frame["y"].Number()} / scale,
                        Vec2{frame["width"].Number(), frame["height"].Number()} / scale};
        // Replaces a frame already known by this name, a cached placeholder included; whoever
        // holds the old frame keeps it.
        m_frames[frame.Name()] =
            std::make_shared<SpriteFrame>(SpriteFrame{frame.Name(), GetTexture(sheet["image"].Text()), area});
    }
}

Ref<SpriteFrame> Assets::GetSpriteFrame(const std::string& name) {
    Ref<SpriteFrame>& frame = m_frames[name];
    if (!frame) {
        LogError("missing sprite frame: " + name);
        const auto placeholder = std::make_shared<Texture>(Texture{name, std::nullopt, kPlaceholderSize});
        // Stored in the map through the reference, so a missing name is logged only at its first
        // request.
        frame = std::make_shared<SpriteFrame>(SpriteFrame{name, placeholder, {{}, kPlaceholderSize}});
    }
    return frame;
}

std::optional<int> Assets::GetShader(const std::string& name, const std::string& vertexSource,
                                     const std::string& fragmentSource) {
    // The two sources are the key: two names with equal sources share one program.
    const auto [entry, isNew] = m_shaders.try_emplace({vertexSource, fragmentSource});
    if (isNew) {
        entry->second = m_graphics.LoadShader(vertexSource, fragmentSource);
    }
    // A failed build stays in the map as an empty optional; it is not built again, but each
    // request logs the name that asked.
    if (!entry->second) {
        LogError("missing or broken shader: " + name);
    }
    return entry->second;
}

const ParticleDefinition& Assets::GetParticles(const std::string& name) {
    Ref<ParticleDefinition>& definition = m_particles[name];
    if (!definition) {
        const PropertyList file = ReadPropertyList(name);
        // A file that is missing, broken or without items gets the placeholder effect.
        definition = std::make_shared<ParticleDefinition>(file.Items().empty() ? PlaceholderParticles()
                                                                               : ParticleDefinition::Read(file));
    }
    // Stays valid as long as this object, because an entry is never replaced once made.
    return *definition;
}

}  // namespace crumb
