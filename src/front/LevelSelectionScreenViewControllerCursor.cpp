#include <algorithm>

#include "economy/StoreMenuManager.h"
#include "engine/scene/Actions.h"
#include "foundation/Events.h"
#include "foundation/InputCommand.h"
#include "foundation/ZoUtils.h"
#include "front/LevelSelectionScreenViewController.h"
#include "overlays/MenuPrompt.h"

namespace crumb {
namespace {

/// What a step to that side adds to the cursor, for each level of a zone: it follows the rows of the path.
using SideSteps = std::array<int, kLevelsPerZone>;
constexpr SideSteps kStepsRight{0, 0, -1, -1, -1, 0, 1, 1, 1, 0, 0, 0, -1, -1, -1};
constexpr SideSteps kStepsLeft{0, 1, 1, 1, 0, 0, 0, -1, -1, -1, 0, 1, 1, 1, 0};

/// A cursor of 0 is one that has not been used yet.
int CursorAfter(const InputCommand& command, int cursor) {
    if (command.IsUp()) {
        return std::clamp(cursor + 1, 2, kLevelCount);
    }
    if (cursor == 0) {
        return cursor;
    }
    const int place = (cursor - 1) % kLevelsPerZone;
    if (command.IsDown()) {
        return std::max(cursor - 1, 1);
    }
    if (command.IsRight()) {
        return cursor + kStepsRight[place];
    }
    return command.IsLeft() ? cursor + kStepsLeft[place] : cursor;
}

}  // namespace

void LevelSelectionScreenViewController::ListenToCursorInput() {
    BindKeys(*this,
             {{KeyRole::Up, commands::kKeyboardUp, KeyBinding::OnPress},
              {KeyRole::Down, commands::kKeyboardDown, KeyBinding::OnPress},
              {KeyRole::Left, commands::kKeyboardLeft, KeyBinding::OnPress},
              {KeyRole::Right, commands::kKeyboardRight, KeyBinding::OnPress},
              {KeyRole::Enter, commands::kKeyboardEnter, KeyBinding::OnRelease},
              {KeyRole::Back, commands::kKeyboardBack, KeyBinding::OnRelease}},
             [this](const std::string& name, const std::string& value) { HandleInputEvent(name, value); });

    if (ZoUtils::IsComputer()) {
        Listen(events::kSelectNextLevel, [this](const std::string&) { m_selectNextLevelPending = true; });
        ListenWhileOnStage(events::kAppForegrounded, [this](const std::string&) {
            ScheduleOnce(&LevelSelectionScreenViewController::SetCameraPositionLastLevelLoaded, kPlacementDelay);
        });
    }
}

void LevelSelectionScreenViewController::HandleInputEvent(const std::vector<std::string>& queued) {
    ForEachCommand(queued, [this](const auto& name, const auto& value) { HandleInputEvent(name, value); });
}

void LevelSelectionScreenViewController::HandleInputEvent(const std::string& name, const std::string& value) {
    // The prompt hears a command first. When that has started a level, the same command must not open it again.
    if (!m_cameraReady || IsHandBusy() || Stage().IsSceneChangePending()) {
        return;
    }
    const InputCommand command{name, value};
    if (command.IsPress()) {
        if (!IsPromptOrStoreOpen()) {
            MoveCursor(command);
        }
    } else if (command.IsBack()) {
        GoBack();
    } else if (command.IsConfirm() && !m_darkBackground->IsVisible()) {
        SelectLevelAction(MenuPrompt::kLevelTagBase + m_cursorLevel);
    }
}

void LevelSelectionScreenViewController::MoveCursor(const InputCommand& command) {
    const int from = m_cursorLevel;
    m_cursorLevel = CursorAfter(command, from);
    if (m_cursorLevel == from) {
        return;
    }
    if (!ZoUtils::IsComputer()) {
        // A phone's camera stands wherever the last level played or a drag left it, not on a zone, and a zone is
        // taller than the space between the bars: a jump of a zone's height, or a walk down a zone, would take the
        // cursor out of view, and Enter would open a level unseen.
        if (ZoneOf(m_cursorLevel) != ZoneOf(from) || !IsLevelInView(m_cursorLevel)) {
            MoveCameraWithinMap(PhoneCameraYFor(m_cursorLevel));
        }
    } else if (ZoneOf(m_cursorLevel) > ZoneOf(from)) {
        MoveCameraToNextZone();
    } else if (ZoneOf(m_cursorLevel) < ZoneOf(from)) {
        MoveCameraToPreviousZone();
    }
    if (m_hand) {
        m_hand->SetPosition(GetHandPosition(m_cursorLevel));
    }
}

void LevelSelectionScreenViewController::GoBack() {
    StoreMenuManager* store = StoreMenuManager::GetInstance();
    if (!m_darkBackground->IsVisible() && m_backButton->IsVisible()) {
        BackToMainMenuAction();
    } else if (store->IsVisible()) {
        store->CloseStoreMenu();
    } else if (m_prompt->IsVisible()) {
        m_prompt->CloseMenu();
    }
}

void LevelSelectionScreenViewController::AdvanceCursor() {
    if (m_cursorLevel >= kLevelCount) {
        return;
    }
    if (m_cursorLevel % kLevelsPerZone == 0) {
        MoveCameraToNextZone();
    }
    ++m_cursorLevel;
    ++m_selectedLevel;
    m_hand->RunAction(actions::MoveTo(0.5f, GetHandPosition(m_cursorLevel)));
}

Vec2 LevelSelectionScreenViewController::GetHandPosition(int level) const {
    return m_percentageLabels[level - 1]->GetPosition() - Vec2(m_hand->Width(), -m_hand->Height() / 4);
}

/// The computer's cursor takes no orders while it is on its way. A phone's hand never stands still.
bool LevelSelectionScreenViewController::IsHandBusy() const {
    return ZoUtils::IsComputer() && m_hand->HasRunningActions();
}

}  // namespace crumb
