#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/resources/Texture.h"

namespace crumb {

class Graphics;
class PropertyList;
class View;
struct ParticleDefinition;

/// Finds files by name in the one search folder, and caches what is made from them. Whatever is missing or broken is
/// logged and replaced by a placeholder, so no getter returns null.
class Assets {
public:
    Assets(std::string root, Graphics& graphics, const View& view);

    /// The folder, within the asset folder, in which every name is looked up.
    void SetSearchFolder(const std::string& folder) { m_folder = m_root + "/" + folder + "/"; }
    std::string FullPath(const std::string& name) const { return m_folder + name; }
    /// The whole file; empty, without a word, when it cannot be read.
    std::string ReadText(const std::string& name) const;
    PropertyList ReadPropertyList(const std::string& name) const;

    Ref<Texture> GetTexture(const std::string& name);

    /// Makes the frames of a sheet's property list known by their names.
    void AddSpriteSheet(const std::string& propertyListName);
    void AddSpriteFrames(const PropertyList& sheet);
    Ref<SpriteFrame> GetSpriteFrame(const std::string& name);

    /// The host's program for two sources; `name` is for the log.
    std::optional<int> GetShader(const std::string& name, const std::string& vertexSource,
                                 const std::string& fragmentSource);

    const ParticleDefinition& GetParticles(const std::string& name);

private:
    std::string m_root;
    std::string m_folder;
    Graphics& m_graphics;
    const View& m_view;
    std::map<std::string, Ref<Texture>> m_textures;
    std::set<std::string> m_sheets;
    std::map<std::string, Ref<SpriteFrame>> m_frames;
    std::map<std::pair<std::string, std::string>, std::optional<int>> m_shaders;
    std::map<std::string, Ref<ParticleDefinition>> m_particles;
};

}  // namespace crumb
