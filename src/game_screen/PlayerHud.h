#pragma once

#include <array>
#include <limits>
#include <string>

#include "board/MultiplayerLocal.h"
#include "foundation/Widgets.h"
#include "game_screen/ScreenLayout.h"

namespace crumb {

/// One player's plates, captions and values along the top bar, the preview of the next pair, and the height limit.
class PlayerHud {
public:
    PlayerHud(Node& screen, const Node& topBar, int player);

    /// Places and words everything for the mode, clear of the player's board. With one player, player 2's stays hidden.
    void SetUpForLevel(GameMode mode, const Rect& board = NoBoard());
    /// Everything but the height marker.
    void SetVisible(bool visible);

    Label* GetScoreLabel() const { return m_scoreLabel; }
    /// In the arcade it shows the level.
    Label* GetMovesLabel() const { return m_movesLabel; }
    Vec2 GetMovesPlace() const { return m_movesPlate->GetPosition() - Vec2(0, 1); }
    /// Where one icon hangs under the moves.
    Vec2 GetPlaceUnderMoves() const;
    Rect GetMovesPlateBox() const { return m_movesPlate->GetBoundingBox(); }
    /// Around the caption and the number on the moves plate.
    Rect GetMovesTextBox() const { return m_movesCaption->GetBoundingBox().Enclosing(m_movesLabel->GetBoundingBox()); }
    Rect GetScorePlateBox() const { return m_scorePlate->GetBoundingBox(); }
    /// Where the next pair begins on the top bar, from the left.
    float GetNextPairLeft() const { return m_nextPairPreview[0]->GetBoundingBox().Left(); }
    void ShowNextPair(const ColorPair& colors);
    /// Takes the place of the objectives' caption until the next level.
    void ShowStatus(const std::string& text) { m_objectivesCaption->SetText(PlayerPrefix(m_player) + text); }

    /// The line is measured in cells, and drawn at the board's scale.
    void PlaceHeightMarker(Vec2 position, float scale) {
        m_maxHeightMarker->SetPosition(position);
        m_maxHeightMarker->SetScale(scale);
    }
    void SetHeightMarkerVisible(bool visible) { m_maxHeightMarker->SetVisible(visible); }

private:
    /// Before the first level: nothing to keep clear of.
    static Rect NoBoard() { return {{0, std::numeric_limits<float>::lowest()}, {}}; }
    void PlacePlates(bool twoPlayers, const Rect& board);
    void PlacePreview(GameMode mode);
    void PlaceObjectivesCaption(bool twoPlayers);

    const Node& m_topBar;
    int m_player;
    float m_boardTop = std::numeric_limits<float>::lowest();
    Sprite* m_movesPlate;
    Sprite* m_scorePlate;
    Sprite* m_maxHeightMarker;
    std::array<Sprite*, 2> m_nextPairPreview;
    Label* m_movesCaption;
    Label* m_scoreCaption;
    Label* m_objectivesCaption;
    Label* m_movesLabel;
    Label* m_scoreLabel;
};

}  // namespace crumb
