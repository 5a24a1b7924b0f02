/*
 * Takes the game from launch to the title screen and runs the menu's music. Build puts up the logo
 * and asks for consent unless an answer is stored; with an answer, InitPotentialPrivacySensitve
 * starts the ads plugin and schedules ShowMainMenu. The prompt's Yes and No come back as events,
 * through StoreConsent. The last song of the sequence is handed over through
 * m_levelSelectSongState, which Tick watches and OnExit settles if the menu is left early.
 */
#include "front/MainMenu.h"

#include <algorithm>
#include <cstdlib>

#include "economy/AdsManager.h"
#include "economy/Banner.h"
#include "foundation/AudioManager.h"
#include "foundation/Events.h"
#include "foundation/SceneAccessor.h"
#include "foundation/StoreKeys.h"
#include "foundation/ZoUtils.h"
#include "front/LaunchRecord.h"
#include "overlays/MenuPrompt.h"
#include "overlays/OverlayScreen.h"

namespace crumb {
namespace {

constexpr float kJingleDelay = 0.25f;
constexpr float kLogoSeconds = 4.75f;
constexpr float kDebugLogoSeconds = 0.5f;
constexpr float kIntroSongSeconds = 6;

}  // namespace

Ref<Scene> MainMenu::CreateScene() {
    Ref<Scene> scene = Scene::create();
    scene->AddChild(create());
    SceneAccessor::GetInstance()->SetMainMenu(scene.get());
    return scene;
}

Ref<MainMenu> MainMenu::create() {
    auto menu = std::make_shared<MainMenu>();
    menu->Build();
    return menu;
}

bool MainMenu::IsRunningScene() {
    return Stage().FindRunning<MainMenu>() != nullptr;
}

void MainMenu::Build() {
    Schedule(&MainMenu::Tick);
    m_splashLogo = AddSprite(*this, "zoLogoMainMenu.png", VisibleArea().Center(), 2);
    SettleConsent();

    ThisDevice().KeepScreenOn();
    const std::int64_t now = ThisDevice().Now();
    std::srand(static_cast<unsigned>(now));
    RecordLaunch(now);

    RegisterListeners();
    // Loaded now, so that the first coin rain does not stutter.
    AddSprite(*this, "GoldCoinSmall.png", kParkingPlace, 9);
}

void MainMenu::SettleConsent() {
    if (ZoUtils::IsComputer()) {
        // A computer is not asked: with consent stored as given, the test below passes at once.
        Store().SetBool(keys::kPrivacyConsentOn, true);
    }
    // Consent that is off could mean a No or no answer yet. The second key tells them apart, so a
    // player who refused is not asked again.
    if (Store().GetBool(keys::kPrivacyConsentOn) || Store().GetBool(keys::kGdprAcknowledged)) {
        InitPotentialPrivacySensitve();
        return;
    }

    Sprite* dimmer = AddDimmer(*this, /*z=*/18);
    m_consentPrompt = AddChild(MenuPrompt::create(dimmer, TextOf("ImportantText"), {.bigButtons = true}), 19);
    m_consentPrompt->SetLabelMessageString(TextOf("PrivacyConsentText"));
    m_consentPrompt->SetMenuPromptState(PrivacyConsent);
    m_consentPrompt->GetGreenButtonLabelText()->SetText(TextOf("YesText"));
    m_consentPrompt->SetVisible(true);
}

void MainMenu::StoreConsent(bool given) {
    Store().SetBool(keys::kPrivacyConsentOn, given);
    Store().SetBool(keys::kGdprAcknowledged, true);
    // Comes after the consent is stored, because it reads the stored value to start the plugin.
    InitPotentialPrivacySensitve();
}

// Goes on to the title screen whatever the answer was; only the plugin is told of it. The delays
// count from this call, so after a question the logo stays for its full time again.
void MainMenu::InitPotentialPrivacySensitve() {
    if (ZoUtils::IsDebug()) {
        ScheduleOnce(&MainMenu::ShowMainMenu, kDebugLogoSeconds);
    } else {
        ScheduleOnce(&MainMenu::PlayZoSong, kJingleDelay);
        ScheduleOnce(&MainMenu::ShowMainMenu, kLogoSeconds);
    }
    AdsManager::GetInstance()->StartPlugin(Store().GetBool(keys::kPrivacyConsentOn));
}

void MainMenu::RegisterListeners() {
    // The other screens' prompts send the same answers, so these listen only while the menu is on stage.
    ListenWhileOnStage(events::kQuickActionLoadArcade, [this](const std::string&) { m_loadArcadeRequested = true; });
    ListenWhileOnStage(events::kMenuPromptYesButtonPressed, [this](const std::string&) {
        // Must be set before CloseMenu. Otherwise the No sent by closing would store a refusal
        // over the Yes and run the start-up a second time.
        m_consentAccepted = true;
        StoreConsent(true);
        if (m_consentPrompt) {
            m_consentPrompt->CloseMenu();
        }
    });
    ListenWhileOnStage(events::kMenuPromptNoButtonPressed, [this](const std::string&) {
        // Closing the prompt after a Yes sends a No as well.
        if (!m_consentAccepted) {
            StoreConsent(false);
        }
    });

    ListenToKeys({.pressed = [this](Key key) { OnKeyboardEventPressed(key); },
                  .released = [this](Key key) { OnKeyboardEventUp(key); }});
}

void MainMenu::OnEnter() {
    Layer::OnEnter();
    // LaunchArcadeMode disarms the launch, and the same menu is shown again after the game, so
    // each entry has to arm it anew.
    m_arcadeLaunchArmed = true;
    banner::ShowAlways();
}

void MainMenu::OnExit() {
    Layer::OnExit();
    // Both timers go first, so that neither song can start later over another screen. The level
    // song then begins at once if it has not yet, and is marked as started so that Tick leaves it
    // alone on return.
    Unschedule(&MainMenu::PlayIntroSong);
    Unschedule(&MainMenu::PlayLevelSelectSong);
    if (m_levelSelectSongState != SongStarted) {
        StartLevelSelectSong();
    }
    if (m_hand && !ZoUtils::IsComputer()) {
        m_hand->SetVisible(false);
    }
}

void MainMenu::Tick(float dt) {
    m_entranceSecondsLeft = std::max(0.0f, m_entranceSecondsLeft - dt);
    if (ZoUtils::IsComputer()) {
        HandleInputEvent2(ZoUtils::CheckInputs(1));
    }
    if (m_levelSelectSongState == SongDue) {
        StartLevelSelectSong();
    }
    BobArrows();
}

void MainMenu::PlayZoSong(float) {
    AudioManager::GetInstance()->PlayThisSong("ZoSong", /*loop=*/false);
}

void MainMenu::PlayIntroSong(float) {
    AudioManager::GetInstance()->PlayThisSong("Intro_Music", /*loop=*/false);
    ScheduleOnce(&MainMenu::PlayLevelSelectSong, kIntroSongSeconds);
}

void MainMenu::PlayLevelSelectSong(float) {
    // Only marks the song as due. Tick starts it on its next run, or OnExit does if the menu is
    // left before that.
    m_levelSelectSongState = SongDue;
}

void MainMenu::StartLevelSelectSong() {
    AudioManager::GetInstance()->PlayThisSong("Level_Select_Song", /*loop=*/true);
    m_levelSelectSongState = SongStarted;
}

}  // namespace crumb
