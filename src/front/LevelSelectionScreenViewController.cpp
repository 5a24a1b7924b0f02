/*
 * Builds and runs the level map: the zones with their levels, a HUD of bars, inventory and buttons
 * above them, and the prompt that starts a level. Build creates the nodes once, while OnEnter puts
 * the map back in order whenever the scene is entered. Tick then animates the scenery and, on a
 * computer, passes the controller commands to the prompt, the store and the map. The phone and
 * computer variants share the nodes but differ in what is visible and in when the camera is
 * placed.
 */
#include "front/LevelSelectionScreenViewController.h"

#include "economy/AdsManager.h"
#include "economy/Banner.h"
#include "economy/CoinRain.h"
#include "economy/Inventory.h"
#include "economy/StoreMenuManager.h"
#include "economy/ZoOfflineClockTimer.h"
#include "foundation/AudioManager.h"
#include "foundation/Events.h"
#include "foundation/SceneAccessor.h"
#include "foundation/StoreKeys.h"
#include "foundation/ZoUtils.h"
#include "overlays/MenuPrompt.h"
#include "overlays/OverlayScreen.h"
#include "overlays/SettingsScreenViewController.h"

namespace crumb {
namespace {

constexpr float kHudButtonScale = 0.75f;

void GrantDebugHelpers() {
    int helper = 0;
    // The helper number is raised before use, so the stocks go to helpers 1 to 4 in order. They
    // overwrite what was stored each time the map is built.
    for (const int stock : {3, 3, 4, 3}) {
        Store().SetBool(keys::HelperUnlocked(++helper), true);
        Store().SetInt(keys::HelperStock(helper), stock);
    }
}

}  // namespace

Ref<Scene> LevelSelectionScreenViewController::CreateScene() {
    Ref<Scene> scene = Scene::create();
    scene->AddChild(create());
    SceneAccessor::GetInstance()->SetLevelSelectionScreenViewControllerScene(scene.get());
    return scene;
}

Ref<LevelSelectionScreenViewController> LevelSelectionScreenViewController::create() {
    auto map = std::make_shared<LevelSelectionScreenViewController>();
    map->Build();
    return map;
}

bool LevelSelectionScreenViewController::IsRunningScene() {
    return Stage().FindRunning<LevelSelectionScreenViewController>() != nullptr;
}

void LevelSelectionScreenViewController::Build() {
    // On a computer OnEnter places the camera; elsewhere the call scheduled at the end of Build
    // does.
    m_cameraReady = ZoUtils::IsComputer();
    // A cancelled touch takes the same path as a lifted one, so a drag that the system interrupts
    // is finished too.
    ListenToTouches({.swallows = true,
                     .began = [this](const Touch& touch) { return OnTouchBegan(touch); },
                     .moved = [this](const Touch& touch) { OnTouchMoved(touch); },
                     .ended = [this](const Touch& touch) { OnTouchEnded(touch); },
                     .cancelled = [this](const Touch& touch) { OnTouchEnded(touch); }});
    Schedule(&LevelSelectionScreenViewController::Tick);

    // The order matters from here: the bars, inventory and buttons hang on this node, and the last
    // two take their height from the top bar.
    m_hud = AddChild(Node::create(), kHudZ);
    CreateBars();
    CreateInventory();
    CreateHudButtons();

    m_windVertexSource = Engine::Get().GetAssets().ReadText("TreeWind.vert");
    m_windFragmentSource = Engine::Get().GetAssets().ReadText("TreeWind.frag");
    // The first zone is recognised by its address, so the loop must go by reference; a copy would
    // never match.
    for (const MapZone& zone : m_zones) {
        CreateLevelSet(zone, /*isFirstSet=*/&zone == &m_zones.front());
    }

    ListenToResults();
    ListenToLives();
    ListenToPromptAndStore();
    ListenToCursorInput();
    CreatePrompt();

    if (!ZoUtils::IsComputer()) {
        ScheduleOnce(&LevelSelectionScreenViewController::SetCameraPositionLastLevelLoaded, kPlacementDelay);
    }
    if (ZoUtils::IsDebug()) {
        GrantDebugHelpers();
    }
}

void LevelSelectionScreenViewController::CreateBars() {
    const Rect& screen = VisibleArea();
    const auto add = [&] { return AddSprite(*m_hud, "InGameTopUiObjectives.png", screen.Center()); };

    m_topBar = add();
    const float height = m_topBar->Height();
    m_topBar->SetY(TopRowY(height));
    // The cap is a mirrored copy one full height above the bar, and fills the gap that a notch
    // leaves. With a height of 85 the bar spans 57.5 to 142.5 below the top, and the cap covers
    // everything above that. Without a notch the cap lies wholly off the screen.
    m_topBarCap = add();
    m_topBarCap->SetFlippedY(true);
    m_topBarCap->SetY(m_topBar->Y() + height);
    m_bottomBar = add();
    m_bottomBar->SetFlippedY(true);
    m_bottomBar->SetY(screen.Bottom() + height / 2);

    // The bars are built on a computer as well, because other HUD parts are placed by them.
    SetAllVisible({m_topBar, m_topBarCap, m_bottomBar}, !ZoUtils::IsComputer());
}

void LevelSelectionScreenViewController::CreateInventory() {
    const float fontSize = ZoUtils::GetDesignFontSize();
    const float y = m_topBar->Y();

    m_coinIcon = m_hud->AddChild(Sprite::create("GoldPile.png"));
    m_coinIcon->SetPosition(VisibleArea().Left() + m_coinIcon->Width() / 2, y);
    m_coinsLabel = m_hud->AddChild(MakeLabel(ZoUtils::to_string(inventory::Coins()), fontSize, kOutline));
    // Anchored at its left edge, so a longer number grows to the right, away from the coin icon.
    m_coinsLabel->SetAnchor({0, 0.5f});
    m_coinsLabel->SetPosition(m_coinIcon->X() + m_coinIcon->Width() / 1.5f, y);

    const auto heart =
        PictureItem::create("heart.png", "heart.png", [this](MenuItem* sender) { ShowHeartIapScreen(sender); });
    m_heartButton = heart.get();
    // Measured from the label's left edge, so the heart stays put however many digits the coins
    // have.
    m_heartButton->SetPosition(m_coinsLabel->X() + 1.5f * heart->Width(), y);
    m_heartMenu = m_hud->AddChild(MenusLevelSelectionScreen::create(heart));

    m_livesLabel = m_hud->AddChild(MakeLabel(ZoUtils::to_string(inventory::Lives()), 1.5f * fontSize));
    m_livesLabel->SetPosition(heart->GetPosition());

    m_livesClock = m_hud->AddChild(ZoOfflineClockTimer::CreateLivesClock());
    m_livesClock->SetPosition(heart->X() + heart->Width(), y);
    // With all lives in stock there is nothing to wait for, and the clock is not started.
    if (!inventory::HasAllLives()) {
        m_livesClock->StartClock(/*resume=*/true);
    }

    SetAllVisible({m_heartButton, m_livesLabel, m_livesClock}, !ZoUtils::IsComputer());
}

void LevelSelectionScreenViewController::CreateHudButtons() {
    const auto openSettings = [this](MenuItem* sender) { Settings(sender); };
    m_settingsButton = AddImageButton(*m_hud, "Settings.png", "SettingsPressed.png", openSettings).button;
    m_settingsButton->SetPosition(VisibleArea().Right() - m_settingsButton->Width() / 2, m_topBar->Y());
    m_settingsButton->SetScale(kHudButtonScale);

    m_backButton = AddImageButton(*m_hud, "BackBttn.png", "BackBttnPressed.png", BackToMainMenu).button;
    // Both buttons are placed by their full width before they are scaled. At a width of 100 their
    // centres are 100 apart while each is drawn 75 wide, which leaves a gap of 25.
    m_backButton->SetPosition(m_settingsButton->X() - m_backButton->Width(), m_topBar->Y());
    m_backButton->SetScale(kHudButtonScale);
}

void LevelSelectionScreenViewController::CreatePrompt() {
    // The dimmer has to exist first, because the prompt is given a pointer to it.
    m_darkBackground = AddDimmer(*this, kPromptZ);
    m_prompt = AddChild(
        MenuPrompt::create(m_darkBackground, TextOf("MenuPromptStartLevelText"), {.withStarters = true}), kPromptZ);
    SetAllVisible({m_darkBackground, m_prompt}, false);
}

void LevelSelectionScreenViewController::OnEnter() {
    banner::ShowUnlessLagging();
    Layer::OnEnter();

    if (Node* coinRain = FindChild(kCoinRainName)) {
        coinRain->SetVisible(false);
    }
    ChargeInterruptedLevel();
    UnlockZoneAchievements();
    // A prompt still open from before the scene was left is closed, and only then are the map's
    // buttons enabled.
    if (m_prompt->IsVisible()) {
        m_prompt->CloseMenu();
    }
    EnableMapButtons(true);

    if (ZoUtils::IsComputer()) {
        // While the cursor stands on no level yet, the camera is placed without delay.
        SetCameraPositionLastLevelLoaded(m_cursorLevel != 0 ? kPlacementDelay : 0);
        if (m_selectNextLevelPending) {
            AdvanceCursor();
        }
    }
    // Cleared in both variants, so a request to move on to the next level lasts for one entry at
    // most.
    m_selectNextLevelPending = false;
}

void LevelSelectionScreenViewController::Tick(float dt) {
    StoreMenuManager* store = StoreMenuManager::GetInstance();
    // The store takes over from an open prompt. The two share the dark background, so it is shown
    // again once the prompt has closed.
    if (store->IsVisible() && m_prompt->IsVisible()) {
        m_prompt->CloseMenu();
        ShowDarkBackground();
    }

    AnimateScenery(dt);

    if (ZoUtils::IsComputer()) {
        // Reading the queue empties it, so it is read once and the same commands go to all three.
        // If each asked for itself, the later ones would get nothing.
        const std::vector<std::string> queued = ZoUtils::CheckInputs(1);
        m_prompt->HandleInputEvent(queued);
        store->HandleInputEvent(queued);
        HandleInputEvent(queued);
    }
    AdsManager::GetInstance()->Tick(dt);
}

void LevelSelectionScreenViewController::Settings(MenuItem*) {
    banner::ShowAlways();
    Stage().PushScene(SettingsScreenViewController::createScene());
}

void LevelSelectionScreenViewController::BackToMainMenu(MenuItem*) {
    BackToMainMenuAction();
}

void LevelSelectionScreenViewController::BackToMainMenuAction() {
    AudioManager::FeedbackAction("light");
    SendEvent(events::kAnalyticsExitButtonPressed, "LevelScreen");
    // The menu is pushed on top, so this call does not take the map off the stack.
    Stage().PushScene(SceneAccessor::GetInstance()->GetMainMenu());
}

}  // namespace crumb
