#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/platform/Host.h"
#include "host/common/FontMetrics.h"

// Services that show and play nothing, and record what was asked of them.

namespace crumb {

/// Knows the real sizes of pictures and texts.
class HeadlessGraphics : public Graphics {
public:
    explicit HeadlessGraphics(Vec2 windowSize) : m_windowSize(windowSize) {}

    Vec2 GetWindowSize() const override { return m_windowSize; }
    bool HasView() const override { return !title.empty(); }
    void CreateView(const std::string& windowTitle, const GlAttributes&) override { title = windowTitle; }

    std::optional<LoadedImage> LoadImage(const std::string& path) override;
    std::optional<int> LoadShader(const std::string& vertexSource, const std::string& fragmentSource) override;
    std::optional<float> MeasureLine(const std::string& line, const TextStyle& style) override {
        return m_fonts.MeasureLine(line, style);
    }

    void BeginFrame(const Rect&) override { drawn.clear(); }
    void DrawImage(const ImageQuad& quad) override { drawn.push_back(m_images.at(quad.image)); }
    void DrawSolid(const Corners&, Color) override { drawn.emplace_back("solid"); }
    void DrawLine(const std::string& line, const TextStyle&, const Transform&, Color, Color) override {
        drawn.push_back(line);
    }
    void EndFrame() override {}

    std::string title;
    /// The last frame, back to front: a picture's name, a line of text, or "solid".
    std::vector<std::string> drawn;

private:
    Vec2 m_windowSize;
    FontMetrics m_fonts;
    std::vector<std::string> m_images;
    int m_shaders = 0;
};

/// A sound never ends by itself here.
class HeadlessAudio : public Audio {
public:
    struct Sound {
        std::string file;
        bool loop = false;
        float volume = 0;
        bool paused = false;
    };

    void Preload(const std::string& path) override;
    int Play(const std::string& path, bool loop, float volume) override;
    void SetVolume(int id, float volume) override;
    void Stop(int id) override;
    void StopAll() override { music = {}; }
    void PauseAll() override { music.paused = true; }
    void ResumeAll() override { music.paused = false; }

    int TimesPlayed(const std::string& file) const;

    bool record = true;
    std::vector<std::string> preloaded;
    std::vector<Sound> played;
    /// The music that is on; its file is empty when there is none.
    Sound music;

private:
    int m_lastId = 0;
    int m_musicId = kNoSound;
};

class HeadlessDevice : public Device {
public:
    std::string GetLanguageCode() const override { return language; }
    std::int64_t Now() const override { return clock += secondsPerReading; }
    void OpenLink(const std::string& address) override { links.push_back(address); }
    void KeepScreenOn() override { screenKeptOn = true; }
    void Log(LogLevel level, const std::string& line) override {
        (level == LogLevel::Error ? errors : log).push_back(line);
    }

    std::string language = "en";
    mutable std::int64_t clock = 0;
    /// For showing what happens when a second passes within a frame.
    int secondsPerReading = 0;
    std::vector<std::string> links;
    bool screenKeptOn = false;
    std::vector<std::string> log;
    std::vector<std::string> errors;
};

class HeadlessJavaSide : public JavaSide {
public:
    bool CallBool(const Method&) override { return signedIn; }
    int CallInt(const Method& method) override {
        calls.push_back(method.name);
        return pixelsPerInch;
    }
    void CallVoid(const Method& method) override { calls.push_back(method.name); }
    void CallVoid(const Method& method, const std::string& text) override { calls.push_back(method.name + " " + text); }
    void CallVoid(const Method& method, const std::string& text, std::int64_t number) override {
        calls.push_back(method.name + " " + text + " " + std::to_string(number));
    }

    bool signedIn = true;
    int pixelsPerInch = 400;
    /// Each but the question whether the player is signed in: the method's name and its arguments, between spaces.
    std::vector<std::string> calls;
};

}  // namespace crumb
