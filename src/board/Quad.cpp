#include "board/Quad.h"

#include "board/MultiplayerLocal.h"
#include "foundation/Widgets.h"
#include "foundation/ZoUtils.h"

namespace crumb {
namespace {

constexpr int kFreshBoardColors = 3;
/// With two players, each board stands this many cells off the middle.
constexpr float kTwoPlayerShift = 6;

}  // namespace

Vec2 BoardOrigin(Vec2 cell) {
    const AspectClass aspect = ZoUtils::GetAspectRatio();
    if (aspect >= kFirstTallAspectClass) {
        return cell * Vec2(1.185f, 3);
    }
    // The board draws every class's cells at one size (BoardScaleFor), so one rule places it for all of them.
    const float phoneX = cell.x * 1.15f;
    const float centredX = VisibleArea().size.x / 2 - cell.x * kMiddleColumn;
    // A phone's short designs leave no room between the top bar and the board for the pause and back buttons and for
    // what hangs from the plates, so the board sits as low as the helper buttons let it.
    const bool shortDesign = !ZoUtils::IsComputer() && aspect < kDefaultAspectClass;
    return {ZoUtils::IsComputer() ? centredX : phoneX, cell.y * (shortDesign ? 1.1f : 1.5f)};
}

Quad::Quad(int row, int column, bool isWall, bool isEmpty, PairSide side, int player, b2World& world)
    : m_row(row), m_column(column), m_side(side), m_player(player), m_isWall(isWall) {
    SetSprite(Sprite::create("square_red.png"));
    m_cellSize = Park(GetSprite())->GetContentSize();
    SetQuadColor(isWall ? ColorWall : isEmpty ? ColorEmpty : RandomColor(kFreshBoardColors));
    InitBody("square_red", b2_dynamicBody, world);
    Respawn();

    m_timerLabel = MakeLabel("0", ZoUtils::GetDesignFontSize(), /*outline=*/2);
    Park(m_timerLabel.get())->SetLocalZ(kTimerLabelZ);
}

void Quad::Reset() {
    RemoveExtraSprite();
    m_gateArmed = false;
    m_incoming = nullptr;
    Unschedule(&Quad::SolidifyGateBlock);
    RemoveAnimations();

    SetTimer(kSpecialBlockCountdown);
    m_timerLabel->SetLocalZ(kTimerLabelZ);
    m_timerLabel->SetVisible(true);
    m_bouncePhase = BouncePhase::Idle;
    m_bounceScale = {1, 1};
    m_lastColorSpawned = ColorEmpty;
    m_partner = nullptr;
    TurnOnGlowingPulse(kDefaultGlowPeriod);

    Respawn();
    StopMoving();
    SetupBackgroundSprite();
}

void Quad::Cleanup() {
    for (Node* node : std::initializer_list<Node*>{m_outline, m_background, m_scoreLabel, m_overlay, GetSprite(),
                                                   m_timerLabel.get()}) {
        if (node) {
            node->RemoveFromParent();
        }
    }
    m_outline = nullptr;
    m_background = nullptr;
    m_scoreLabel = nullptr;
    m_overlay = nullptr;
    m_frames.clear();
    DestroyBody();
    RemoveFromParent();
}

void Quad::Respawn() {
    SetBodyPosition(CellPosition());
    m_powerUpStrength = 1;
}

Vec2 Quad::CellPosition() const {
    Vec2 cells(m_column, m_row);
    if (MultiplayerLocal::GetInstance()->GetMultiplayerActive()) {
        cells.x += m_player == 1 ? -kTwoPlayerShift : kTwoPlayerShift;
    }
    return BoardOrigin(m_cellSize) + m_cellSize * cells;
}

void Quad::MoveQuad(Direction direction) {
    m_row += RowStep(direction);
    m_column += ColumnStep(direction);
    SetBodyPosition(CellPosition());
}

void Quad::StopMoving() {
    m_isFalling = false;
    m_trajectory = DirectionDown;
    m_lastPositionBeforeFalling = {};
    PlaceSpriteOnBody();
}

void Quad::SetTimer(int value) {
    if (value != m_timer) {
        m_timer = value;
        m_timerLabel->SetText(ZoUtils::to_string(value));
    }
}

}  // namespace crumb
