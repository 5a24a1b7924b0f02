/*
 * Stands in for drawing and sound by keeping lists of what was asked for, which can be read
 * afterwards. Pictures and sounds are recorded by file name without the folder. Images still have
 * to be real PNG files, because their sizes are read from disk.
 */
#include "host/headless/HeadlessServices.h"

#include <algorithm>

#include "host/common/PngSize.h"

namespace crumb {
namespace {

std::string FileName(const std::string& path) {
    // Without a slash, rfind returns npos, and npos + 1 wraps to 0, so the whole text is kept.
    return path.substr(path.rfind('/') + 1);
}

}  // namespace

std::optional<LoadedImage> HeadlessGraphics::LoadImage(const std::string& path) {
    const std::optional<Vec2> size = ReadPngSize(path);
    if (!size) {
        return std::nullopt;
    }
    m_images.push_back(FileName(path));
    // The handle is the index in m_images, by which DrawImage finds the name again, so entries
    // must not be removed or reordered.
    return LoadedImage{static_cast<int>(m_images.size()) - 1, *size};
}

std::optional<int> HeadlessGraphics::LoadShader(const std::string& vertexSource, const std::string& fragmentSource) {
    if (vertexSource.empty() || fragmentSource.empty()) {
        return std::nullopt;
    }
    return ++m_shaders;
}

void HeadlessAudio::Preload(const std::string& path) {
    preloaded.push_back(FileName(path));
}

int HeadlessAudio::Play(const std::string& path, bool loop, float volume) {
    const Sound sound{FileName(path), loop, volume};
    ++m_lastId;
    if (record) {
        played.push_back(sound);
    }
    // The extension decides what is music. A new piece replaces the one before, and from then on
    // SetVolume and Stop heed only its id.
    if (path.ends_with(".ogg")) {
        music = sound;
        m_musicId = m_lastId;
    }
    return m_lastId;
}

void HeadlessAudio::SetVolume(int id, float volume) {
    if (id == m_musicId) {
        music.volume = volume;
    }
}

void HeadlessAudio::Stop(int id) {
    if (id == m_musicId) {
        music = {};
    }
}

int HeadlessAudio::TimesPlayed(const std::string& file) const {
    // Expects a bare file name, and counts only the sounds played while `record` was on.
    return static_cast<int>(std::ranges::count(played, file, &Sound::file));
}

}  // namespace crumb
