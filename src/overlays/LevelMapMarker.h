#pragma once

namespace crumb {

/// The level map's layer inherits this, publicly, so that the prompt can tell when the map is the running screen.
class LevelMapMarker {
public:
    virtual ~LevelMapMarker() = default;
};

}  // namespace crumb
