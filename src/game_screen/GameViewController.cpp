#include "game_screen/GameViewController.h"

#include <algorithm>
#include <array>
#include <functional>

#include "board/ModelAccessor.h"
#include "economy/AdsManager.h"
#include "economy/Inventory.h"
#include "economy/StoreMenuManager.h"
#include "engine/resources/PhysicsShapeCache.h"
#include "foundation/SceneAccessor.h"
#include "overlays/MenuPrompt.h"

namespace crumb {
namespace {

constexpr float kTopButtonScale = 0.75f;

/// The width that the default phone shows, at 16:9, for which the buttons are drawn to size.
float DefaultScreenWidth() {
    return DesignSizeFor(kDefaultAspectClass).y * 9 / 16;
}

}  // namespace

Ref<Scene> GameViewController::createScene() {
    Ref<Scene> scene = Scene::create();
    scene->AddChild(create());
    SceneAccessor::GetInstance()->SetGameViewControllerScene(scene.get());
    return scene;
}

GameViewController::GameViewController()
    : m_world(std::make_unique<b2World>(b2Vec2(0, 0))),
      m_modelAccessor(ModelAccessor::GetInstance()),
      m_adsManager(AdsManager::GetInstance()),
      m_topBar(AddTopBar()),
      m_messagePanel(*this),
      m_players{PlayerSide(*this, *m_topBar, 1), PlayerSide(*this, *m_topBar, 2)},
      m_helperBar(*this, [this](HelperKind kind) { HelperButtonSelected(kind, /*hideSkip=*/false); }),
      m_endPanel(*this, {.green = [this] { Retry(); },
                         .second = [this] { ExitLevel(); },
                         .leaderboards = [this] { Leaderboards(); },
                         .video = [this] { WatchVideoButtonPressed(); }}) {
    PhysicsShapeCache::GetInstance()->AddShapesFromFile("shapedefs.plist");
    m_world->SetAllowSleeping(false);
    m_world->SetContinuousPhysics(true);
    m_world->SetContactListener(this);

    InitGameModelQuads(1);
    if (MultiplayerLocal::GetInstance()->GetMultiplayerActive()) {
        InitGameModelQuads(2);
    }

    AddTopButtons();
    m_helperBar.KeepBelow(PlayfieldBox().Bottom() - kClearance);
    AddCoinCounter();
    AddControlsHelp();
    AddRevivePrompt();
    if (ZoUtils::IsDebug()) {
        AddFoodStyleButton();
    }

    const Vec2 firstHelper = m_helperBar.GetButtonPosition(DeathTouch);
    Tutorial().SetHandPositionForHowToBuy(firstHelper.x, firstHelper.y);
    Tutorial().SetCommentMarks({.objective = [this] { return FirstPlayer().objectives.GetFirstObjectiveBox(); },
                                .moves = [this] { return FirstPlayer().hud.GetMovesTextBox(); }});
    Tutorial().SetMenuPromptNode(m_menuPrompt, m_endPanel.GetGameOverLabel());

    ListenToHudEvents();
    ListenToEndings();
    ListenToHelperEvents();
    ListenToInput();
    Schedule(&GameViewController::tick);
}

// The quads end with the layer's children, and their bodies with the world; neither looks at the other on its way out.
GameViewController::~GameViewController() = default;

Sprite* GameViewController::AddTopBar() {
    const char* picture = "InGameTopUiObjectives.png";
    Sprite* bar = AddSprite(*this, picture, VisibleArea().Center(), screen_z::kHud);
    bar->SetY(TopRowY(bar->Height()));
    bar->SetScaleY(1.1f);
    if (ZoUtils::IsComputer()) {
        bar->SetScaleX(2.75f);
    }
    if (HasNotch()) {
        AddSprite(*this, picture, bar->GetPosition() + Vec2(0, bar->Height()), screen_z::kHud)->SetFlippedY(true);
    }
    return bar;
}

void GameViewController::AddTopButtons() {
    const auto add = [this](const std::string& picture, MenuItem::Callback callback) {
        return AddImageButton(*this, picture + ".png", picture + "Pressed.png", std::move(callback), screen_z::kHudText)
            .button;
    };
    m_exitButton = add("BackBttn", [this](MenuItem*) { ExitLevelWithPromptPressed(); });
    m_pauseButton = add("Pause", [this](MenuItem*) { Pause(); });
    PlaceTopButtons();
}

void GameViewController::PlaceTopButtons() {
    const Rect& area = VisibleArea();
    const Vec2 content = m_exitButton->GetContentSize();
    // A short design shows more width than the default phone's, and the buttons keep their share of it.
    const bool shortDesign = !ZoUtils::IsComputer() && ZoUtils::GetAspectRatio() < kDefaultAspectClass;
    const float scale = kTopButtonScale * (shortDesign ? area.size.x / DefaultScreenWidth() : 1);
    // As designed: back hangs under the score at the right edge, and the pause button stands one button to its left.
    ZoUtils::TopButtonPlaces places{
        .pause = {},
        .back = {area.Right() - content.x / 2, FirstPlayer().hud.GetScoreLabel()->Y() - content.y},
        .scale = scale};
    places.pause = places.back - Vec2(content.x, 0);
    HangTopButtonsClearOfTheBoard(places);
    // A short design leaves them too little room there: they take it beside the board or along the top bar instead,
    // unless that is tighter still.
    if (shortDesign) {
        if (const std::optional<ZoUtils::TopButtonPlaces> found = FindRoomForTopButtons(scale);
            found && found->scale >= places.scale) {
            places = *found;
        }
    }
    for (MenuItem* button : {m_exitButton, m_pauseButton}) {
        button->SetScale(places.scale);
    }
    m_exitButton->SetPosition(places.back);
    m_pauseButton->SetPosition(places.pause);
    ZoUtils::SetPauseButtonYPosition(places.pause.y);
    ZoUtils::SetTopButtonPlaces(places);
}

std::optional<ZoUtils::TopButtonPlaces> GameViewController::FindRoomForTopButtons(float fullScale) {
    std::vector<Rect> taken{PlayfieldBox()};
    for (const PlayerSide& player : Players()) {
        player.hud.AppendTaken(taken);
        player.objectives.AppendTaken(taken);
    }
    const Rect& area = VisibleArea();
    const Vec2 content = m_exitButton->GetContentSize();
    const auto fits = [&](const ZoUtils::TopButtonPlaces& places) {
        const Vec2 size = places.scale * content;
        return std::ranges::all_of(std::array{places.pause, places.back}, [&](Vec2 middle) {
            const Rect box{middle - size / 2.0f, size};
            return area.Left() <= box.Left() && box.Right() <= area.Right() && area.Bottom() <= box.Bottom() &&
                   box.Top() <= area.Top() &&
                   std::ranges::none_of(taken, [&](const Rect& other) { return box.Overlaps(other); });
        });
    };
    const Rect scorePlate = FirstPlayer().hud.GetScorePlateBox();
    const Rect movesPlate = FirstPlayer().hud.GetMovesPlateBox();
    // On the top bar the pause button stands by the score, as it does under it.
    const auto byTheScore = [&](Vec2 size) {
        return Vec2(scorePlate.Left() - kClearance - size.x / 2, scorePlate.Center().y);
    };
    const std::array<std::function<ZoUtils::TopButtonPlaces(float)>, 3> arrangements{
        // Beside the board, under the score: back at the edge where it was designed to be, the pause button below
        // it, as far from it as it was designed to be.
        [&](float scale) {
            const Vec2 size = scale * content;
            const Vec2 back{std::min(area.Right() - content.x / 2, area.Right() - size.x / 2),
                            scorePlate.Bottom() - size.y / 2};
            return ZoUtils::TopButtonPlaces{back - Vec2(0, content.y * scale / kTopButtonScale), back, scale};
        },
        // Either side of what stands in the middle of the top bar.
        [&](float scale) {
            const Vec2 size = scale * content;
            const Vec2 pause = byTheScore(size);
            return ZoUtils::TopButtonPlaces{pause, {movesPlate.Right() + kClearance + size.x / 2, pause.y}, scale};
        },
        // Both between the middle and the score.
        [&](float scale) {
            const Vec2 size = scale * content;
            const Vec2 pause = byTheScore(size);
            return ZoUtils::TopButtonPlaces{pause, pause - Vec2(size.x + 2 * kClearance, 0), scale};
        },
    };
    // The largest that fits, down to half their size.
    constexpr int kSteps = 50;
    for (int step = 0; step <= kSteps; ++step) {
        const float scale = fullScale * (1 - 0.5f * static_cast<float>(step) / kSteps);
        for (const auto& arrange : arrangements) {
            if (const ZoUtils::TopButtonPlaces places = arrange(scale); fits(places)) {
                return places;
            }
        }
    }
    return std::nullopt;
}

void GameViewController::HangTopButtonsClearOfTheBoard(ZoUtils::TopButtonPlaces& places) {
    // Hanging under the score they may hide the board's top cells: then they rise until they are clear of it, over the
    // plate's lower edge, and shrink if the score's digits leave them too little room.
    const Vec2 size = places.scale * m_pauseButton->GetContentSize();
    const Rect board = PlayfieldBox();
    const float left = places.pause.x - size.x / 2;
    const float right = places.back.x + size.x / 2;
    const float bottom = board.Top() + kClearance;
    if (left < board.Right() && board.Left() < right && places.pause.y - size.y / 2 < bottom) {
        const float room = FirstPlayer().hud.GetScoreLabel()->GetBoundingBox().Bottom() - kClearance - bottom;
        places.scale = std::clamp(places.scale * room / size.y, 0.0f, places.scale);
        const float y = bottom + places.scale * m_pauseButton->Height() / 2;
        places.pause.y = y;
        places.back.y = y;
    }
}

Rect GameViewController::PlayfieldBox() const {
    const auto centre = [this](int row, int column) {
        const b2Vec2 metres = Model().GetQuad(row, column)->GetBody()->GetPosition();
        return Vec2(metres.x, metres.y) * kPointsPerMetre;
    };
    const Vec2 cell = Model().GetQuad(0, 0)->GetOriginalContentSize();
    const Vec2 low = centre(1, 1) - cell / 2.0f;
    const Vec2 high = centre(kRowCount - 2, kColumnCount - 2) + cell / 2.0f;
    return {low, high - low};
}

void GameViewController::AddCoinCounter() {
    m_coinPile = AddSprite(*this, "GoldPile.png", m_topBar->GetPosition(), screen_z::kHudText);
    m_coinPile->SetX(VisibleArea().Left() + m_coinPile->Width() / 2);
    m_coinsLabel =
        AddChild(MakeLabel(ZoUtils::to_string(inventory::Coins()), ZoUtils::GetDesignFontSize()), screen_z::kHudText);
    m_coinsLabel->SetAnchor({0, 0.5f});
    m_coinsLabel->SetPosition(m_coinPile->GetPosition() + Vec2(m_coinPile->Width() / 1.5f, 0));
    SetAllVisible({m_coinPile, m_coinsLabel}, false);
}

void GameViewController::AddControlsHelp() {
    const auto add = [this](const char* text, float side) {
        Label* label = AddChild(MakeLabel(text, ZoUtils::GetDesignFontSize(), kTextOutline), screen_z::kBehindDimmer);
        label->SetPosition(VisibleArea().Center().x + side * label->Width() / 1.5f, VisibleArea().Bottom() + 50);
        label->SetVisible(false);
        return label;
    };
    m_controlsLabels = {add("P1 CONTROLS: WASD & SPACE BAR OR JOYSTICK 1         ", -1),
                        add("P2 CONTROLS: ARROW KEYS & RIGHT CTRL OR JOYSTICK 2", 1)};
}

void GameViewController::AddRevivePrompt() {
    m_menuPrompt = AddChild(MenuPrompt::create(FirstPlayer().controller->GetDarkBg(), "", {.withVideoRevive = true}),
                            screen_z::kHudText);
    m_menuPrompt->SetVisible(false);
}

void GameViewController::AddFoodStyleButton() {
    Label* number = AddChild(MakeLabel(ZoUtils::to_string(Model().GetQuadsSpriteId()), ZoUtils::GetDesignFontSize()),
                             screen_z::kUnlockText);
    const auto ChangeFoodSprites = [this, number](MenuItem*) {
        ApplyFoodStyle(GameModel::kNextFoodStyle);
        number->SetText(ZoUtils::to_string(Model().GetQuadsSpriteId()));
    };
    MenuItem* button = AddImageButton(*this, "ZoLogo.png", "ZoLogo.png", ChangeFoodSprites, screen_z::kHudText).button;
    // Small enough for the gap between the two middle helpers.
    const float size = 16;
    button->SetScale(size / button->Width());
    button->SetPosition(VisibleArea().Center().x, VisibleArea().Bottom() + size / 2);
    number->SetPosition(button->GetPosition() + Vec2(0, size));
}

void GameViewController::InitGameModelQuads(int player) {
    PlayerSide& side = m_players[player == 1 ? 0 : 1];
    if (side.model) {
        return;
    }
    GameModel* model = m_modelAccessor->GetGameModel(side.number);
    model->SetEventDispatcher(&Engine::Get().GetEvents());
    model->InitQuads(*this, *m_world, /*preload=*/side.number == 1);
    side.controller =
        AddChild(QuadsController::create(QuadsController::CreatePair(*this, side.number, *m_world), side.number),
                 screen_z::kController);
    side.controller->ToggleTickState(false);
    model->GetArcadeModeManager()->SetQuadsController(side.controller);

    const QuadList pair = side.controller->GetUserControlledQuads();
    side.gameObjects.assign(model->GetCells().begin(), model->GetCells().end());
    side.gameObjects.insert(side.gameObjects.end(), pair.begin(), pair.end());
    // Last, since the listeners take a player with a model for complete.
    side.model = model;
}

void GameViewController::RemoveSecondBoard() {
    PlayerSide& second = m_players[1];
    if (!second.model) {
        return;
    }
    second.gameObjects.clear();
    second.controller->TakeDown();
    second.controller = nullptr;
    second.model = nullptr;
    m_modelAccessor->DestroyP2GameModel();
}

std::span<GameViewController::PlayerSide> GameViewController::Players() {
    return std::span(m_players).first(Mode().twoPlayers ? 2 : 1);
}

GameMode GameViewController::Mode() const {
    return {.arcade = Model().IsArcadeMode(),
            .classic = Model().IsClassicArcadeMode(),
            .twoPlayers = MultiplayerLocal::GetInstance()->GetMultiplayerActive() && m_players[1].model};
}

bool GameViewController::IsStoreOpen() {
    return StoreMenuManager::GetInstance()->IsVisible();
}

}  // namespace crumb
