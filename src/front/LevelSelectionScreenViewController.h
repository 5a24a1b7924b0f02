#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/Widgets.h"
#include "front/MapZones.h"
#include "front/MenusLevelSelectionScreen.h"
#include "overlays/LevelMapMarker.h"

namespace crumb {

class MenuPrompt;
class ZoOfflineClockTimer;
struct InputCommand;
struct StoreOffer;

/// The level map: seven zones, one above the other, seen through the scene's camera. It is built once and stays on the
/// scene stack, so it keeps the lives and the level results up to date also while a level is being played.
class LevelSelectionScreenViewController : public Layer, public LevelMapMarker {
public:
    static Ref<Scene> CreateScene();
    static Ref<LevelSelectionScreenViewController> create();
    static bool IsRunningScene();

    void OnEnter() override;

private:
    static constexpr int kPathZ = 1;
    static constexpr int kDecorationZ = 2;
    static constexpr int kPromptZ = 3;
    static constexpr int kHudZ = 18;
    static constexpr int kOutline = 2;
    /// The delay of a camera placement. In the computer variant it also means: at the cursor.
    static constexpr float kPlacementDelay = 0.01f;

    struct PeckingChicken {
        Sprite* headUp;
        Sprite* pecking;
    };

    // The build, the HUD and the frame: LevelSelectionScreenViewController.cpp.

    void Build();
    void CreateBars();
    void CreateInventory();
    void CreatePrompt();
    void CreateHudButtons();
    void Tick(float dt);
    void Settings(MenuItem*);
    static void BackToMainMenu(MenuItem*);
    static void BackToMainMenuAction();

    // Backgrounds, paths and buttons: ...Zones.cpp.

    void CreateLevelSet(const MapZone& zone, bool isFirstSet);
    Sprite* CreateZoneBackground(const MapZone& zone, bool isFirstSet);
    void CreateShaderBackground(const MapZone& zone, Vec2 position);
    void CreatePath(const MapZone& zone, bool isFirstSet);
    Vec2 FirstTilePosition() const;
    void CreateLevelButton(Vec2 position);
    void CreateHand(Vec2 position);
    void CreateBillboard(const MapZone& zone, Vec2 tile);
    void BillBoardsPressed(MenuItem* sender) const;
    void RepositionBgWithShader();

    // Decorations and their life: ...Scenery.cpp.

    void ScatterSideDecorations(const MapZone& zone, const Rect& left, const Rect& right);
    void CreateSideDecoration(std::string image, bool randomize, Vec2 position, bool wind, Color tint);
    Sprite* CreateDecoration(const MapZone& zone, const std::string& image, Vec2 tile);
    void DecorateTile5(const MapZone& zone, Vec2 tile);
    void DecorateTile15(const MapZone& zone, Vec2 tile);
    void CreateSleepingLabel(Vec2 position);
    void CreatePeckingChickens(Vec2 position);
    void AnimateScenery(float dt);
    void StepAmbientCycle();
    void StepBlinkAndPeck();
    void AnimateShaders(float dt);

    // From a tap to a level, and the coin store: ...Selection.cpp.

    void ListenToPromptAndStore();
    void SelectLevel(MenuItem* sender);
    void SelectLevelAction(int tag);
    void ConfirmLevelSelect(int tag);
    void ShowHeartIapScreen(MenuItem*);
    void ShowHeartIapScreenAction();
    void OpenStore(const StoreOffer& offer);
    void OnStoreClosed(bool backToPrompt);
    void ShowDarkBackground();
    void EnableMapButtons(bool enabled);
    std::string DescribeLevel(int level) const;

    // Results, coins and lives: ...Progress.cpp.

    void ListenToResults();
    void RecordResult(int percentage);
    int GetPercentage(int level) const;
    void ShowPercentage(int level, int percentage);
    bool IsLevelOpen(int level) const;
    void SetLevelOpen(int level, bool open);
    void UnlockFoodStyles() const;
    void UnlockZoneAchievements() const;
    void ListenToLives();
    void LoseLife();
    void GainLife();
    void ChargeInterruptedLevel();
    void ShowLives();

    // The camera and the finger: ...Camera.cpp.

    void SetCameraPositionLastLevelLoaded(float dt);
    void MoveCameraToNextZone();
    void MoveCameraToPreviousZone();
    void MoveCameraWithinMap(float y);
    float PhoneCameraYFor(int level) const;
    bool IsLevelInView(int level) const;
    float GetZoneJump() const;
    float GetCameraY() const;
    void SetCameraY(float y);
    /// What to add to a place on the first screenful to keep it there on the screen.
    float GetScroll() const { return GetCameraY() - m_cameraMinY; }
    bool OnTouchBegan(const Touch& touch);
    void OnTouchMoved(const Touch& touch);
    void OnTouchEnded(const Touch& touch);
    bool IsPromptOrStoreOpen() const;

    // The cursor of keys and controllers: ...Cursor.cpp.

    void ListenToCursorInput();
    void HandleInputEvent(const std::string& name, const std::string& value);
    void HandleInputEvent(const std::vector<std::string>& queued);
    void MoveCursor(const InputCommand& command);
    void GoBack();
    void AdvanceCursor();
    Vec2 GetHandPosition(int level) const;
    bool IsHandBusy() const;

    // Levels; the vectors' index is the level's number less 1.
    int m_levelCount = 0;
    std::vector<MenusLevelSelectionScreen*> m_levelMenus;
    /// After the build these, not the store, are asked for the best results.
    std::vector<Label*> m_percentageLabels;
    int m_selectedLevel = 0;  ///< the one last started, to which a result is credited
    int m_cursorLevel = 0;
    bool m_selectNextLevelPending = false;
    Sprite* m_hand = nullptr;  ///< on a phone only until a first level has been started

    // The camera and the current touch.
    bool m_cameraReady = false;
    float m_cameraMinY = 0;
    float m_cameraMaxY = 0;
    bool m_touchAccepted = true;
    float m_dragDistance = 0;

    // The HUD, which travels with the camera, and the prompt.
    Node* m_hud = nullptr;
    Sprite* m_topBar = nullptr;
    Sprite* m_topBarCap = nullptr;
    Sprite* m_bottomBar = nullptr;
    Sprite* m_coinIcon = nullptr;
    Label* m_coinsLabel = nullptr;
    Menu* m_heartMenu = nullptr;
    PictureItem* m_heartButton = nullptr;
    Label* m_livesLabel = nullptr;
    ZoOfflineClockTimer* m_livesClock = nullptr;
    PictureItem* m_settingsButton = nullptr;
    PictureItem* m_backButton = nullptr;
    Sprite* m_darkBackground = nullptr;
    MenuPrompt* m_prompt = nullptr;

    // Zones.
    std::array<MapZone, kZoneCount> m_zones = DescribeZones();
    std::vector<MenusLevelSelectionScreen*> m_billboardMenus;
    Sprite* m_firstBackground = nullptr;
    Vec2 m_lastBackgroundPosition{};
    Vec2 m_lastTilePosition{};
    Vec2 m_tileSize{};
    Sprite* m_gooBackground = nullptr;
    /// One sprite serves both tiled zones, which are never on screen together.
    Sprite* m_repeatBackground = nullptr;
    Vec2 m_repeatBackgroundLowPosition{};
    Vec2 m_repeatBackgroundHighPosition{};

    // Scenery.
    std::string m_windVertexSource;
    std::string m_windFragmentSource;
    std::vector<Sprite*> m_windSprites;
    float m_windStrength = 3;
    const float m_windValueZ = 6.25f;  ///< the rate of the gusts
    float m_windTime = 0;
    int m_sleepCounter = -1;
    float m_bobSpeed = -5;
    std::vector<Node*> m_bobbingNodes;
    std::vector<Label*> m_sleepingLabels;
    float m_blinkTimer = 5;
    Sprite* m_foodStandBlink = nullptr;
    std::vector<PeckingChicken> m_peckingChickens;
    std::optional<std::size_t> m_peckIndex;
};

}  // namespace crumb
