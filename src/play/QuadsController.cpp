/*
 * Sets up one player's controller, returns it to the start of a level, takes it down, and draws
 * the colours of the next pair. The constructor makes the tutorial before it calls Reset, because
 * ResetPair dresses the tutorial's ghost sprites like the pair. Reset clears input, settle chain
 * and pair in turn and leaves the tick off, so whoever calls it has to turn the tick on again.
 * Drawn pairs pass through queues in MultiplayerLocal, which give both players the same sequence.
 */
#include "play/QuadsController.h"

#include <algorithm>

#include "board/ModelAccessor.h"
#include "foundation/Events.h"
#include "foundation/Widgets.h"
#include "play/ExplosionAnimator.h"
#include "play/PlayRules.h"
#include "play/TutorialManager.h"

namespace crumb {
namespace {

constexpr int kFirstLevelWithBurntToast = 14;
constexpr float kPreviewDelay = 0.1f;
/// The part of the screen, on each side, in which a phone is held rather than tapped.
constexpr float kEdgeMargin = 0.01f;

/// The first pair of a level whose lesson depends on it.
struct LessonPair {
    int level;
    ColorPair colors;
};
// Levels that are not listed keep the pair that was drawn at random.
constexpr LessonPair kLessonPairs[] = {
    {2, {ColorRed, ColorRed}},   {3, {ColorYellow, ColorYellow}},  {5, {ColorGreen, ColorRed}},
    {6, {ColorGreen, ColorRed}}, {8, {ColorRed, ColorRed}},        {10, {ColorGreen, ColorGreen}},
    {12, {ColorRed, ColorRed}},  {14, {ColorYellow, ColorYellow}},
};

}  // namespace

std::vector<Ref<Quad>> QuadsController::CreatePair(Node& layer, int player, b2World& world) {
    std::vector<Ref<Quad>> pair;
    // The increment comes after the use: with a spawn column of 5, the left block gets column 4
    // and the right one 5.
    int column = kSpawnColumn - 1;
    for (const PairSide side : {PairSideLeft, PairSideRight}) {
        pair.push_back(Quad::create(kSpawnRow, column++, /*isWall=*/false, /*isEmpty=*/false, side, player, world));
        pair.back()->AddSpriteTo(layer);
    }
    return pair;
}

// Members are initialised in the order of their declaration, and several need an earlier one: the
// falling list needs the model, and the margins need the visible extent. The block width is read
// from the first block, so the pair must not be empty.
QuadsController::QuadsController(std::vector<Ref<Quad>> pairQuads, int player)
    : m_pairQuads(std::move(pairQuads)),
      m_player(player),
      m_model(ModelAccessor::GetInstance()->GetGameModel(player)),
      m_fallingQuads(m_model->GetFallingQuads()),
      m_explosionAnimator(AddChild(ExplosionAnimator::create())),
      m_blockWidth(m_pairQuads[0]->GetOriginalContentSize().x),
      m_visibleExtent(VisibleArea().origin + VisibleArea().size),
      m_edgeMarginX(m_visibleExtent.x * kEdgeMargin),
      m_edgeMarginY(m_visibleExtent.y * kEdgeMargin) {
    WarmEffectTextures();
    CreateTutorial();
    Reset(/*resetGrid=*/true);
    // Has to follow Reset, which turns the tick off.
    ToggleTickState(true);
    ListenToInput();
}

void QuadsController::WarmEffectTextures() {
    for (const char* picture : {"breadCrumsParticle1.png", "ice_glass_particle.png", "ice_glass_particle2.png",
                                "friesParticle1.png", "friesParticle2.png", "LetuceParticle.png", "woodParticle1.png",
                                "woodParticle2.png", "glow.png", "glow2.png", "star.png", "circle.png"}) {
        // Adding each picture once gets its texture loaded now and not in the middle of play, when
        // the first effect needs it. The sprites stay on as parked children.
        AddSprite(*this, picture, kParkingPlace);
    }
}

void QuadsController::CreateTutorial() {
    m_darkBackground = AddSprite(*this, "bgTutorial.png", {}, /*z=*/-1);
    m_darkBackground->SetName("bgTutorial");
    m_darkBackground->SetOpacity(0);
    // While it is visible, however transparent, the pair cannot be turned.
    m_darkBackground->SetVisible(false);
    if (ZoUtils::IsComputer()) {
        m_darkBackground->SetScaleX(3);
    }
    // The manager is handed the background, so that has to be made first.
    m_tutorialManager = AddChild(std::make_shared<TutorialManager>(this, m_darkBackground));
}

void QuadsController::Reset(bool resetGrid) {
    ResetInput();
    ResetChain();
    ResetPair();
    // Without this the cells keep their blocks, and only input, chain and pair start afresh.
    if (resetGrid) {
        const std::string extension = m_model->GetQuadsSpriteNameExtension();
        for (Quad* cell : m_model->GetCells()) {
            cell->SetSpriteNameExtension(extension);
            cell->Reset();
        }
    }
    ToggleTickState(false);
}

void QuadsController::ResetChain() {
    RestartChain();
    m_settleStepDelay = delays::kNextFrame;
    m_pushesThisChain = 0;
    m_bonusComboCount = 0;
    m_quadBeingEaten = nullptr;
    // m_fallingQuads is the model's own list, so clearing it here empties it for the model too.
    for (QuadList* list : {&m_creatorQuadsInMotion, &m_powerUpQueue, &m_colorBombVictims, m_fallingQuads}) {
        list->clear();
    }
    // A call still pending from the old chain would otherwise come after its lists have been
    // emptied.
    Unschedule(&QuadsController::DestroyQuedUpQuadsFromP3);
    RemoveDebugLines();
}

void QuadsController::ResetPair() {
    m_dropQuadsAtThisTime = kNormalDropInterval;
    // Drawn on a lesson level too, where the fixed pair then replaces it.
    RandomizeNextColoredQuad();
    m_drawNextColors = true;
    const auto lesson = std::ranges::find(kLessonPairs, m_model->GetCurrentLevelid(), &LessonPair::level);
    if (lesson != std::end(kLessonPairs)) {
        SetNextColoredQuad(lesson->colors[0], lesson->colors[1]);
    }

    PlacePairAtTop(MultiplayerLocal::GetInstance()->GetMultiplayerActive() ? kSpawnRow : SpawnRow());
    SetPairVisible(false);
    // Matched to the pair by index, so there must be at least one ghost for each block, left one
    // first.
    const std::vector<Sprite*> ghosts = m_tutorialManager->GetGhostQuadsSprites();
    for (std::size_t i = 0; i < m_pairQuads.size(); ++i) {
        Quad& block = *m_pairQuads[i];
        block.SetSpriteNameExtension(m_model->GetQuadsSpriteNameExtension());
        block.SetQuadColor(m_nextColors[i]);
        block.PlaceSpriteOnBody();
        // Read after the extension and the colour are set, so that the ghost gets the block's new
        // look.
        ghosts[i]->SetTexture(block.GetFullSpriteName());
    }
}

void QuadsController::ToggleTickState(bool on) {
    if (on) {
        Schedule(&QuadsController::tick);
    } else {
        Unschedule(&QuadsController::tick);
    }
}

void QuadsController::TakeDown() {
    // Comes first, while the blocks that the chain's lists point to still exist.
    ResetChain();
    for (const Ref<Quad>& block : m_pairQuads) {
        block->Cleanup();
    }
    m_model->RemoveQuads();
    // The manager would otherwise keep a pointer to a controller that is about to go.
    m_model->GetArcadeModeManager()->SetQuadsController(nullptr);
    // Has to be last: the parent may hold the last reference, and then this object is gone when
    // the call returns.
    RemoveFromParent();
}

void QuadsController::SetPairColors(ColorPair colors) {
    m_pairQuads[0]->SetQuadColor(colors[0]);
    m_pairQuads[1]->SetQuadColor(colors[1]);
}

void QuadsController::SetNextColoredQuad(QuadColors first, QuadColors second) {
    m_nextColors = {first, second};
    SendPairColorChanged(0);
}

void QuadsController::RandomizeNextColoredQuad() {
    MultiplayerLocal& players = *MultiplayerLocal::GetInstance();
    std::queue<ColorPair>& drawnByOther = players.GetPlayerQueuedUserQuads(m_player);
    // The player who is ahead draws, and the other one follows. If player 1 draws red and green,
    // the pair waits in player 2's queue, and player 2's next draw takes it from there. A player
    // three pairs behind gets the oldest of the three first.
    if (drawnByOther.empty()) {
        const bool allowBlack = m_model->GetCurrentLevelid() >= kFirstLevelWithBurntToast;
        for (QuadColors& color : m_nextColors) {
            color = RandomColor(m_model->GetPossibleColors(), allowBlack);
        }
        players.GetPlayerQueuedUserQuads(m_player == 1 ? 2 : 1).push(m_nextColors);
    } else {
        // Copied before the pop, which destroys the element that front refers to.
        m_nextColors = drawnByOther.front();
        drawnByOther.pop();
    }
    ScheduleOnce(&QuadsController::SendPairColorChanged, kPreviewDelay);
}

void QuadsController::SendPairColorChanged(float /*delay*/) {
    SendEvent(events::kNextPairColorChange);
}

}  // namespace crumb
