#pragma once

#include <string>
#include <vector>

#include "foundation/InputCommand.h"
#include "foundation/Widgets.h"
#include "overlays/CornerButtons.h"

namespace crumb {

/// Covers a paused level. Its resume button shows up where the game screen's pause button was.
class PauseScreenViewController : public Layer {
public:
    /// Its resume and settings buttons take the places of the pause and back buttons, so that resuming is a second
    /// tap where pausing was.
    explicit PauseScreenViewController(const CornerButtons& places);

    /// A new screen for every visit: the caller pushes it, and it pops itself.
    static Ref<Scene> createScene(const CornerButtons& places);

    void UnPauseAction();
    void HandleInputEvent(const std::vector<std::string>& queued);

private:
    void AddButtons(const CornerButtons& places);
    void UnPause() { UnPauseAction(); }
    void Settings();
    void PlayPauseSound(float dt = 0);
    void tick(float dt);

    void ConnectKeys();
    void HandleCommand(const InputCommand& command);
    void SetFocus(MenuItem* button);

    Label* m_pauseLabel = nullptr;
    Sprite* m_handCursor = nullptr;
    MenuItem* m_pauseMenuButton = nullptr;
    MenuItem* m_settingsButton = nullptr;
    MenuItem* m_focus = nullptr;
};

}  // namespace crumb
