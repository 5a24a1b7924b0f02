#pragma once

#include "engine/core/Geometry.h"

namespace crumb {

/// How the design rectangle, in which the game lays itself out, meets the window.
class View {
public:
    enum class Fit {
        FillAndCrop,  ///< covers the window; what overflows on one axis is cut off
        ShowWhole,    ///< all of it shows, with bars where the window has another shape
    };

    void SetDesignResolution(Vec2 designSize, Vec2 windowSize, Fit fit);
    Vec2 GetDesignSize() const { return m_designSize; }

    /// The part of the design rectangle that is on screen.
    const Rect& GetVisibleArea() const { return m_visibleArea; }

    /// Picture pixels to a design point.
    void SetContentScale(float scale) { m_contentScale = scale; }
    float GetContentScale() const { return m_contentScale; }

private:
    Vec2 m_designSize{};
    Rect m_visibleArea;
    float m_contentScale = 1;
};

}  // namespace crumb
