/*
 * Builds the in-level screen and sizes and places its parts; the rest of the class plays, ends and
 * leaves levels on it. Player 1's board is created first, because Model(), Mode() and the board
 * measurements all read it. The board's layer then gets its scale and position in two steps, and
 * the helper bar and the lesson's hand are placed after both. Player 2's board can come and go:
 * its model pointer tells whether it exists, and Players() and Mode() go by that. Bodies are
 * measured in metres, sprites in the layer's points and widgets in screen points.
 */
#include "game_screen/GameViewController.h"

#include "board/ModelAccessor.h"
#include "economy/AdsManager.h"
#include "economy/Inventory.h"
#include "economy/StoreMenuManager.h"
#include "engine/resources/PhysicsShapeCache.h"
#include "foundation/SceneAccessor.h"
#include "foundation/ScreenClasses.h"
#include "overlays/MenuPrompt.h"

namespace crumb {
namespace {

/// What a 19.5:9 phone leaves either side of a nine-column board.
constexpr float kLeastBoardMarginInCells = 1 / 16.0f;

}  // namespace

Ref<Scene> GameViewController::createScene() {
    Ref<Scene> scene = Scene::create();
    scene->AddChild(create());
    SceneAccessor::GetInstance()->SetGameViewControllerScene(scene.get());
    return scene;
}

// Members are initialised in the order the class declares them, so the top bar exists before the
// players' widgets that take it. The board layer is declared after the players, so boards can be
// built only from the constructor's body on.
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
    // Gravity is zero and sleeping is off, so Box2D neither pulls blocks down nor drops resting
    // ones from the simulation.
    m_world->SetAllowSleeping(false);
    m_world->SetContinuousPhysics(true);
    // Box2D keeps this plain pointer. The screen owns the world, so the listener is there whenever
    // the world steps.
    m_world->SetContactListener(this);

    InitGameModelQuads(1);
    if (MultiplayerLocal::GetInstance()->GetMultiplayerActive()) {
        InitGameModelQuads(2);
    }

    // This sets the layer's scale and position outright, while GiveTheBoardItsRoom, reached
    // through PlaceTopButtons, multiplies what it finds. In the other order the shrinking could be
    // overwritten.
    DrawTheCellsAtOneSize();
    PlaceTopButtons();
    m_helperBar.KeepBelow(PlayfieldBox().Bottom() - kClearance);
    AddCoinCounter();
    AddControlsHelp();
    AddRevivePrompt();
    if (ZoUtils::IsDebug()) {
        AddFoodStyleButton();
    }

    // This position is converted once, so the layer must have its final scale by now. The two
    // marks below are functions and are worked out at each call.
    const Vec2 firstHelper = m_helperBar.GetButtonPosition(DeathTouch);
    const Vec2 handForHelper = OnBoard(firstHelper);
    Tutorial().SetHandPositionForHowToBuy(handForHelper.x, handForHelper.y);
    // The lesson is drawn with the board, and points at the top bar from there.
    Tutorial().SetCommentMarks(
        {.objective = [this] { return OnBoard(FirstPlayer().objectives.GetFirstObjectiveBox()); },
         .moves = [this] { return OnBoard(FirstPlayer().hud.GetMovesTextBox()); }});
    Tutorial().SetMenuPromptNode(m_menuPrompt, m_endPanel.GetGameOverLabel());

    ListenToHudEvents();
    ListenToEndings();
    ListenToHelperEvents();
    ListenToInput();
    Schedule(&GameViewController::tick);
}

// The quads end with the layer's children, and their bodies with the world; neither looks at the other on its way out.
GameViewController::~GameViewController() = default;

// Runs from the initialiser list, before the players, the board layer and the other widgets exist,
// so it must not touch them.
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

void GameViewController::PlaceTopButtons() {
    TopButtons::Room room{.board = PlayfieldBox(),
                          .scorePlate = FirstPlayer().hud.GetScorePlateBox(),
                          .scoreText = FirstPlayer().hud.GetScoreLabel()->GetBoundingBox()};
    room.taken = {FirstPlayer().hud.GetMovesPlateBox(), room.scorePlate, FirstPlayer().objectives.GetWidestRow()};
    // Called even when the buttons ask for no limit, since the margin at the sides has to be kept
    // either way.
    GiveTheBoardItsRoom(m_topButtons.Place(room).topAtMost);
}

void GameViewController::DrawTheCellsAtOneSize() {
    const float scale = BoardScaleFor(ZoUtils::GetAssetsSizeLoaded());
    if (scale == 1) {
        return;
    }
    // Where the board would stand with cells of the size drawn: the same rule as the other classes' pictures.
    const Vec2 cell = Model().GetQuad(0, 0)->GetOriginalContentSize();
    m_boardLayer->SetScale(scale);
    // A layer point p shows at position + p * scale, so this puts the old origin exactly on the
    // new one. With scale 0.5 and origins (100, 200) and (180, 260), the position is (130, 160),
    // and 100 * 0.5 + 130 gives 180 again.
    m_boardLayer->SetPosition(BoardOrigin(cell * scale) - BoardOrigin(cell) * scale);
}

void GameViewController::GiveTheBoardItsRoom(std::optional<float> topAtMost) {
    const Rect board = PlayfieldBox();
    float scale = 1;
    if (topAtMost && board.Top() > *topAtMost) {
        // The foot stays put and the height shrinks to fit. A board from 100 to 900 with a limit
        // of 700 gets 600 / 800 = 0.75, and its top lands on 700.
        scale = (*topAtMost - board.Bottom()) / board.size.y;
    }
    // A narrow phone, 20:9 and narrower, would show a nine-column board from edge to edge.
    if (!ZoUtils::IsComputer()) {
        // The two outer columns are not part of the box, hence the 2. Nine columns on 360 points
        // make cells of 40 and a margin of 2.5, so on a screen 360 wide the scale is 355 / 360.
        // The smaller of the two scales wins, and it never enlarges the board.
        const float margin = board.size.x / (kColumnCount - 2) * kLeastBoardMarginInCells;
        scale = std::min(scale, (VisibleArea().size.x - 2 * margin) / board.size.x);
    }
    if (scale < 1) {
        // About the board's foot, on top of the scale at which its cells are drawn.
        const Vec2 foot{board.Center().x, board.Bottom()};
        m_boardLayer->SetPosition(foot + (m_boardLayer->GetPosition() - foot) * scale);
        m_boardLayer->SetScale(m_boardLayer->GetScale() * scale);
    }
}

Rect GameViewController::PlayfieldBox() const {
    return PlayfieldBox(Model());
}

// Spans the outer edges of the corner cells inside the border: row and column 0 and the last of
// each are left out. It needs the quads' bodies to exist, and reflects the layer's scale at the
// moment of the call.
Rect GameViewController::PlayfieldBox(const GameModel& model) const {
    const auto centre = [&model](int row, int column) {
        const b2Vec2 metres = model.GetQuad(row, column)->GetBody()->GetPosition();
        return Vec2(metres.x, metres.y) * kPointsPerMetre;
    };
    const Vec2 cell = model.GetQuad(0, 0)->GetOriginalContentSize();
    // Half a cell is taken off before the conversion, so that it is scaled together with the
    // centre.
    const Vec2 low = OnScreen(centre(1, 1) - cell / 2.0f);
    const Vec2 high = OnScreen(centre(kRowCount - 2, kColumnCount - 2) + cell / 2.0f);
    return {low, high - low};
}

void GameViewController::AddCoinCounter() {
    m_coinPile = AddSprite(*this, "GoldPile.png", m_topBar->GetPosition(), screen_z::kHudText);
    m_coinPile->SetX(VisibleArea().Left() + m_coinPile->Width() / 2);
    m_coinsLabel =
        AddChild(MakeLabel(ZoUtils::to_string(inventory::Coins()), ZoUtils::GetDesignFontSize()), screen_z::kHudText);
    // Anchored at its left edge, the number grows to the right and away from the pile.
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

// Needs player 1's controller, whose dark background the prompt is created with. The prompt stays
// hidden until OfferRevive fills in its texts.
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
    // The width is read while the button is still unscaled: a picture 64 wide gets a scale of
    // 0.25.
    button->SetScale(size / button->Width());
    button->SetPosition(VisibleArea().Center().x, VisibleArea().Bottom() + size / 2);
    number->SetPosition(button->GetPosition() + Vec2(0, size));
}

// Any number but 1 means the second player. The quads go into the shared board layer and the
// shared world, so both boards move and scale together.
void GameViewController::InitGameModelQuads(int player) {
    PlayerSide& side = m_players[player == 1 ? 0 : 1];
    if (side.model) {
        return;
    }
    GameModel* model = m_modelAccessor->GetGameModel(side.number);
    model->SetEventDispatcher(&Engine::Get().GetEvents());
    model->InitQuads(*m_boardLayer, *m_world, /*preload=*/side.number == 1);
    side.controller = m_boardLayer->AddChild(
        QuadsController::create(QuadsController::CreatePair(*m_boardLayer, side.number, *m_world), side.number),
        screen_z::kController);
    // The controller stays idle while the screen is still being put together.
    side.controller->ToggleTickState(false);
    model->GetArcadeModeManager()->SetQuadsController(side.controller);

    const QuadList pair = side.controller->GetUserControlledQuads();
    // These are plain pointers to objects that belong to the board and the controller, so the list
    // must be emptied before those go.
    side.gameObjects.assign(model->GetCells().begin(), model->GetCells().end());
    side.gameObjects.insert(side.gameObjects.end(), pair.begin(), pair.end());
    // Last, since the listeners take a player with a model for complete.
    side.model = model;
}

// Undoes InitGameModelQuads for player 2, in an order that leaves no pointer to something already
// gone. The controller is taken down while its model still exists, and the model pointer is
// cleared before the model is destroyed, so Mode() already reports one player by then. The cleared
// pointer also lets the board be built again later.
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

// Each player in the span has a model, so callers may use it unchecked. Player 2 is left out while
// multiplayer is on but the second board has not been built.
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
