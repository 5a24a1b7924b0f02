#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/Widgets.h"

namespace crumb {

class MenuPrompt;

/// The first screen: the studio's logo, the consent question and the bookkeeping of a launch, then the title screen.
/// It is built once, and pushed again for every later visit.
class MainMenu : public Layer {
public:
    static Ref<Scene> CreateScene();
    static Ref<MainMenu> create();
    static bool IsRunningScene();

    void OnEnter() override;
    void OnExit() override;

private:
    using ButtonAction = void (MainMenu::*)(MenuItem*);

    enum class State { Main, ArcadeChoice, PlayerChoice, QuitQuestion };
    enum SongState { SongWaiting = -1, SongDue, SongStarted };

    /// What a green button reads and does. Without an action it is hidden; with a way back it has arrows.
    struct Role {
        std::string text{};
        ButtonAction action = nullptr;
        ButtonAction actionBack = nullptr;
    };
    struct Arrow {
        PictureItem* button = nullptr;
        float outward = 0;  ///< 1 for an arrow on the right, -1 for one on the left
        bool nudged = false;
        /// Each arrow has its own, since a callback is scheduled only once at a time.
        void (MainMenu::*reposition)(float) = nullptr;
    };
    struct Row {
        PictureItem* button = nullptr;
        Label* label = nullptr;
        Arrow right;  ///< the top row has no arrows
        Arrow left;
    };
    static constexpr int kRowCount = 4;

    // Start-up and songs: MainMenu.cpp.

    void Build();
    void SettleConsent();
    void StoreConsent(bool given);
    void InitPotentialPrivacySensitve();
    void RegisterListeners();
    void Tick(float dt);
    void PlayZoSong(float);
    void PlayIntroSong(float);
    void PlayLevelSelectSong(float);
    void StartLevelSelectSong();

    // The title screen's picture: MainMenuLayout.cpp.

    void ShowMainMenu(float);
    void AddBackground();
    void AddTitle();
    void AddSideFood();
    void AddCharacters();
    void AddGreenButtons();
    void AddSmallButtons();
    void AddArrows();
    void AddHand();
    void FinishEntrance();
    PictureItem* AddButton(const std::string& normal, const std::string& pressed, ButtonAction action, int z);
    MenuItem::Callback CallbackFor(ButtonAction action);

    // The menu's states and what its buttons do: MainMenuButtons.cpp.

    std::array<Role, kRowCount> GetRoles() const;
    void EnterState(State state);
    void ShowRoles();
    void PlayButtonPressed(MenuItem*);
    void ArcadeMode(MenuItem*);
    void Unlocks(MenuItem*);
    void Settings(MenuItem*);
    void LeaderBoards(MenuItem*);
    void Achivments(MenuItem*);
    void RateGame(MenuItem*);
    void ResetMainMenu(MenuItem*);
    void TerminateGame(MenuItem*);
    void SetArcadeLevel(MenuItem*);
    void SetArcadeLevelBack(MenuItem*);
    void SetGameMode(MenuItem*);
    void SetPlayerAmount(MenuItem*);
    void LaunchArcadeMode(MenuItem*);
    static void InitP2Quads();

    // Keys, controllers and the arrows' motion: MainMenuInput.cpp.

    void OnKeyboardEventPressed(Key key);
    void OnKeyboardEventUp(Key key);
    void HandleInputEvent(const std::string& name, const std::string& value);
    void HandleInputEvent2(const std::vector<std::string>& queued);
    void GoBack();
    void Focus(PictureItem* button);
    void MoveFocus(int step);
    void PressArrow(Arrow Row::*side);
    std::vector<Arrow*> GetArrows();
    static void RepositionArrow(Arrow& arrow);
    void RepositionArrowR1(float) { RepositionArrow(m_rows[1].right); }
    void RepositionArrowR2(float) { RepositionArrow(m_rows[2].right); }
    void RepositionArrowR3(float) { RepositionArrow(m_rows[3].right); }
    void RepositionArrowL1(float) { RepositionArrow(m_rows[1].left); }
    void RepositionArrowL2(float) { RepositionArrow(m_rows[2].left); }
    void RepositionArrowL3(float) { RepositionArrow(m_rows[3].left); }
    void BobArrows();

    Sprite* m_splashLogo = nullptr;
    MenuPrompt* m_consentPrompt = nullptr;
    bool m_consentAccepted = false;
    SongState m_levelSelectSongState = SongWaiting;

    State m_state = State::Main;
    int m_arcadeLevel = 1;
    bool m_classicMode = false;
    bool m_loadArcadeRequested = false;
    /// Keeps a second tap on Start from launching a second game.
    bool m_arcadeLaunchArmed = true;

    std::array<Row, kRowCount> m_rows;
    PictureItem* m_settingsButton = nullptr;
    PictureItem* m_achievementsButton = nullptr;
    PictureItem* m_rateButton = nullptr;
    PictureItem* m_closeButton = nullptr;
    PictureItem* m_focusedButton = nullptr;
    Label* m_quitLabel = nullptr;
    Sprite* m_hand = nullptr;  ///< on a phone only until a first level has been started
    /// Of the title screen's pictures sliding and growing into place.
    float m_entranceSecondsLeft = 0;

    float m_arrowRightBaseX = 0;
    float m_arrowLeftBaseX = 0;
    int m_arrowBobCounter = 1;
};

}  // namespace crumb
