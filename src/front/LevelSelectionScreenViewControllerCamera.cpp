#include <algorithm>
#include <cmath>

#include "economy/StoreMenuManager.h"
#include "foundation/StoreKeys.h"
#include "foundation/ZoUtils.h"
#include "front/LevelSelectionScreenViewController.h"
#include "overlays/MenuPrompt.h"

namespace crumb {
namespace {

/// A finger that has travelled this many points is scrolling, not pressing.
constexpr float kDragThreshold = 10;

}  // namespace

void LevelSelectionScreenViewController::SetCameraPositionLastLevelLoaded(float dt) {
    if (m_cameraMinY == 0) {
        m_cameraMinY = GetCameraY();
    }
    const bool computer = ZoUtils::IsComputer();
    const int wanted = computer && dt == kPlacementDelay ? m_cursorLevel : Store().GetInt(keys::kLastLevelSelected);
    const int level = std::clamp(wanted, 1, kLevelCount);

    // The computer shows the level's whole zone, a phone the level and what lies ahead.
    const Rect& screen = VisibleArea();
    const int index = level - 1;
    const float y = computer
                        ? screen.Bottom() + m_levelMenus[index - index % kLevelsPerZone]->Y() + screen.size.y / 3.5f
                        : PhoneCameraYFor(level);
    const bool belowMap = screen.Bottom() + y - screen.size.y / 2 < 0;
    SetCameraY(belowMap ? m_cameraMinY : std::min(y, m_cameraMaxY));

    // The keys start from the level in view, or they would reach for one far away.
    m_cursorLevel = level;
    if (computer) {
        m_hand->SetPosition(GetHandPosition(level));
    }
    m_cameraReady = true;
}

/// A phone's camera shows the level a quarter of the way up the screen, and what lies ahead of it.
float LevelSelectionScreenViewController::PhoneCameraYFor(int level) const {
    return VisibleArea().Bottom() + m_levelMenus[level - 1]->Y() + VisibleArea().size.y / 4;
}

/// Whether the level stands between the bars, which stay on the screen while the map moves behind them.
bool LevelSelectionScreenViewController::IsLevelInView(int level) const {
    const float onFirstScreen = m_levelMenus[level - 1]->Y() - GetScroll();
    return onFirstScreen > m_bottomBar->Y() + m_bottomBar->Height() / 2 &&
           onFirstScreen < m_topBar->Y() - m_topBar->Height() / 2;
}

void LevelSelectionScreenViewController::MoveCameraToNextZone() {
    MoveCameraWithinMap(GetCameraY() + GetZoneJump());
}

void LevelSelectionScreenViewController::MoveCameraToPreviousZone() {
    MoveCameraWithinMap(GetCameraY() - GetZoneJump());
}

/// A placement may have stopped short of a whole zone at either end, so a jump keeps to the limits of a drag: past
/// them there is no ground to show.
void LevelSelectionScreenViewController::MoveCameraWithinMap(float y) {
    SetCameraY(std::max(std::min(y, m_cameraMaxY), m_cameraMinY));
}

float LevelSelectionScreenViewController::GetZoneJump() const {
    return VisibleArea().size.y + 1.12f * m_tileSize.y;
}

float LevelSelectionScreenViewController::GetCameraY() const {
    return GetScene()->GetCameraPosition().y;
}

void LevelSelectionScreenViewController::SetCameraY(float y) {
    GetScene()->SetCameraPosition({GetScene()->GetCameraPosition().x, y});
    m_hud->SetY(GetScroll());
    RepositionBgWithShader();
}

bool LevelSelectionScreenViewController::OnTouchBegan(const Touch& touch) {
    if (!m_cameraReady) {
        return false;
    }
    const float fromTop = touch.LocationInView().y;
    const bool onBar = fromTop < m_bottomBar->Height() || fromTop > VisibleArea().Top() - m_bottomBar->Height();
    m_touchAccepted = ZoUtils::IsComputer() || !(onBar || IsPromptOrStoreOpen());
    return m_touchAccepted;
}

void LevelSelectionScreenViewController::OnTouchMoved(const Touch& touch) {
    if (ZoUtils::IsComputer() || IsPromptOrStoreOpen()) {
        return;
    }
    const Vec2 delta = touch.Delta();
    m_dragDistance += std::abs(delta.x) + std::abs(delta.y);
    if (m_dragDistance >= kDragThreshold) {
        // The buttons travel with the finger, so without this every drag that began on one would end in a press.
        m_heartMenu->CancelTouch();
        std::ranges::for_each(m_levelMenus, &Menu::CancelTouch);
        std::ranges::for_each(m_billboardMenus, &Menu::CancelTouch);
    }

    const float y = GetCameraY();
    SetCameraY(std::clamp(y - delta.y, std::min(y, m_cameraMinY), std::max(y, m_cameraMaxY)));
}

void LevelSelectionScreenViewController::OnTouchEnded(const Touch& /*touch*/) {
    // The keys go on from a level in view: the one that stands where a placement of the camera would put it.
    if (m_dragDistance >= kDragThreshold && !ZoUtils::IsComputer()) {
        const auto away = [this, cameraY = GetCameraY()](int level) {
            return std::abs(PhoneCameraYFor(level) - cameraY);
        };
        m_cursorLevel = 1;
        for (int level = 2; level <= kLevelCount; ++level) {
            if (away(level) < away(m_cursorLevel)) {
                m_cursorLevel = level;
            }
        }
    }
    m_dragDistance = 0;
}

bool LevelSelectionScreenViewController::IsPromptOrStoreOpen() const {
    return m_prompt->IsVisible() || StoreMenuManager::GetInstance()->IsVisible();
}

}  // namespace crumb
