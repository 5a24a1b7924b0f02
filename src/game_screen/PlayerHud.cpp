/*
 * Lays out one player's plates, captions, numbers and next pair around the top bar. The nodes are
 * created once at a parking place, and SetUpForLevel positions them again for each mode and board.
 * In the arcade the next pair takes the player's share of the top bar; otherwise it hangs,
 * smaller, under the moves plate. The objectives caption sits over the same share and changes its
 * words with the mode.
 */
#include "game_screen/PlayerHud.h"

#include <algorithm>

namespace crumb {
namespace {

/// Under the moves; on the top bar, in the arcade, it is whole.
constexpr float kPreviewScale = 0.75f;

Sprite* AddParked(Node& screen, const char* picture) {
    return AddSprite(screen, picture, kParkingPlace, screen_z::kHud);
}

Sprite* AddPreview(Node& screen, QuadColors color) {
    // The color is just a first picture, until ShowNextPair replaces it.
    Sprite* preview = AddParked(screen, FoodIcon(color));
    SetCellPicture(*preview, preview->GetPictureName());
    return preview;
}

}  // namespace

PlayerHud::PlayerHud(Node& screen, const Node& topBar, int player)
    : m_topBar(topBar),
      m_player(player),
      m_movesPlate(AddParked(screen, "InGameTopUiMoves.png")),
      m_scorePlate(AddParked(screen, "InGameTopUiMoves.png")),
      m_maxHeightMarker(AddSprite(screen, "maxHeightGamePlay.png", kParkingPlace, screen_z::kHeightMarker)),
      m_nextPairPreview{AddPreview(screen, ColorRed), AddPreview(screen, ColorGreen)},
      m_movesCaption(screen.AddChild(MakeTextLabel("GameMovesText"), screen_z::kHudText)),
      m_scoreCaption(screen.AddChild(MakeTextLabel("GameScoreText"), screen_z::kHudText)),
      m_objectivesCaption(screen.AddChild(MakeTextLabel("GameObjectivesText", 0.5f), screen_z::kHudText)),
      m_movesLabel(screen.AddChild(MakeLabel("0", ZoUtils::GetDesignFontSize()), screen_z::kHudText)),
      m_scoreLabel(screen.AddChild(MakeLabel("0", ZoUtils::GetDesignFontSize()), screen_z::kHudText)) {
    // Both plates use one picture; the right one is its mirror image.
    m_scorePlate->SetFlippedX(true);
    // Comes last because it positions and labels the nodes made above.
    SetUpForLevel({});
}

void PlayerHud::SetUpForLevel(GameMode mode, const Rect& board) {
    // The order matters: GetPlaceUnderMoves, which PlacePreview uses, reads both this height and
    // the position that PlacePlates gives the moves plate.
    m_boardTop = board.Top();
    PlacePlates(mode.twoPlayers, board);
    PlacePreview(mode);
    PlaceObjectivesCaption(mode.twoPlayers);
    m_movesCaption->SetText(TextOf(mode.arcade ? "GameLevelText" : "GameMovesText"));
    m_objectivesCaption->SetText((mode.twoPlayers ? PlayerPrefix(m_player) : "") +
                                 TextOf(mode.arcade ? "GameNextText" : "GameObjectivesText"));

    // Player 2 takes part only in a game for two; otherwise the whole set is hidden, though it has
    // been placed.
    const bool playing = m_player == 1 || mode.twoPlayers;
    SetVisible(playing);
    // The marker is not among the nodes of SetVisible, so it is switched separately and stays as
    // it is when the rest is hidden or shown.
    SetHeightMarkerVisible(playing);
}

void PlayerHud::SetVisible(bool visible) {
    SetAllVisible({m_movesPlate, m_scorePlate, m_nextPairPreview[0], m_nextPairPreview[1], m_movesCaption,
                   m_scoreCaption, m_objectivesCaption, m_movesLabel, m_scoreLabel},
                  visible);
}

void PlayerHud::PlacePlates(bool twoPlayers, const Rect& board) {
    // With two, the plates of each end over the inner edge of the player's own board: in the middle of the screen
    // the score of one would otherwise run on into the moves of the other.
    const Rect& area = VisibleArea();
    // Never left of the middle: on a screen 1000 wide, a board that starts at 560 puts the plate's
    // edge at 560, and one that starts at 480 puts it at 500.
    const float left = m_player == 2 ? std::max(area.Center().x, board.Left()) : area.Left();
    const float right = m_player == 1 && twoPlayers ? std::min(area.Center().x, board.Right()) : area.Right();
    const Vec2 size = m_movesPlate->GetContentSize();

    // Positions are centers, so half a plate's width brings its outer edge to the limit.
    m_movesPlate->SetPosition(left + size.x / 2, TopRowY(size.y));
    m_movesCaption->SetPosition(m_movesPlate->GetPosition() + Vec2(0, size.y / 3.5f));
    m_movesLabel->SetPosition(GetMovesPlace());

    m_scorePlate->SetPosition(right - size.x / 2, TopRowY(size.y));
    m_scoreCaption->SetPosition(m_scorePlate->GetPosition() + Vec2(0, size.y / 3.5f));
    m_scoreLabel->SetPosition(m_scorePlate->GetPosition());
}

Vec2 PlayerHud::GetPlaceUnderMoves() const {
    const Sprite& preview = *m_nextPairPreview[0];
    Vec2 place = m_movesPlate->GetPosition() - Vec2(preview.Width() / 3, m_movesPlate->Height() / 2.25f);
    // Where the design is short the next pair would hang into the board: it rises as far as it must.
    place.y = std::max(place.y, m_boardTop + kClearance + kPreviewScale * preview.Height() / 2);
    return place;
}

void PlayerHud::PlacePreview(GameMode mode) {
    const auto [first, second] = m_nextPairPreview;
    const Vec2 size = first->GetContentSize();
    const Vec2 shareCenter = m_topBar.GetPosition() + Vec2(TopBarShareCenter(m_player, mode.twoPlayers, size.x), 0);
    first->SetPosition(mode.arcade ? shareCenter - Vec2(size.x / 2, size.y / 5) : GetPlaceUnderMoves());
    // The width is the unscaled one. For pictures 60 wide, the arcade sets the centers 60 apart,
    // edge to edge; under the plate they are 40 apart and drawn 45 wide, so they overlap by 5.
    second->SetPosition(first->GetPosition() + Vec2(mode.arcade ? size.x : size.x / 1.5f, 0));
    for (Sprite* sprite : m_nextPairPreview) {
        // Set in both cases, as the same sprites may come from a level of the other mode.
        sprite->SetScale(mode.arcade ? 1 : kPreviewScale);
    }
}

void PlayerHud::PlaceObjectivesCaption(bool twoPlayers) {
    // Uses the preview's width as PlacePreview does, so the caption is centered over the arcade's
    // next pair.
    const float offset = TopBarShareCenter(m_player, twoPlayers, m_nextPairPreview[0]->Width());
    m_objectivesCaption->SetPosition(m_topBar.GetPosition() + Vec2(offset, m_topBar.Height() / 3));
}

void PlayerHud::ShowNextPair(const ColorPair& colors) {
    for (std::size_t i = 0; i < colors.size(); ++i) {
        // Black has a picture of its own. Where FoodIcon gives null for a color, the preview keeps
        // its last picture.
        if (const char* picture = colors[i] == ColorBlack ? "square_black.png" : FoodIcon(colors[i])) {
            SetCellPicture(*m_nextPairPreview[i], picture);
        }
    }
}

}  // namespace crumb
