#pragma once

namespace crumb {

struct GlAttributes {
    int redBits = 0;
    int greenBits = 0;
    int blueBits = 0;
    int alphaBits = 0;
    int depthBits = 0;
    int stencilBits = 0;
    int samples = 0;
};

/// The game, as the engine sees it.
class Application {
public:
    virtual ~Application() = default;

    virtual GlAttributes GetGlAttributes() const = 0;
    virtual bool OnLaunch() = 0;
    virtual void OnBackground() = 0;
    virtual void OnForeground() = 0;
};

}  // namespace crumb
