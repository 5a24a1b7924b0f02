#include "game_screen/TopButtons.h"

#include <algorithm>
#include <array>

#include "foundation/ScreenClasses.h"
#include "game_screen/ScreenLayout.h"

namespace crumb {
namespace {

constexpr float kDesignedScale = 0.75f;

/// The width that the 16:9 phone shows, for which the buttons are drawn to size.
float DefaultScreenWidth() {
    return DesignSizeFor(kDefaultAspectClass).y * 9 / 16;
}

/// A button's box around its middle.
Rect BoxAround(Vec2 middle, Vec2 size) {
    return {middle - size / 2.0f, size};
}

}  // namespace

TopButtons::TopButtons(Node& screen, MenuItem::Callback pause, MenuItem::Callback back) {
    const auto add = [&screen](const std::string& picture, MenuItem::Callback callback) {
        return AddImageButton(screen, picture + ".png", picture + "Pressed.png", std::move(callback),
                              screen_z::kHudText)
            .button;
    };
    m_back = add("BackBttn", std::move(back));
    m_pause = add("Pause", std::move(pause));
}

TopButtons::BoardRoom TopButtons::Place(const Room& room) {
    const Rect& area = VisibleArea();
    const Vec2 content = m_back->GetContentSize();
    // A short design shows more width than the 16:9 phone, and the buttons keep their share of it there.
    const bool shortDesign = !ZoUtils::IsComputer() && ZoUtils::GetAspectRatio() < kDefaultAspectClass;
    const float scale = kDesignedScale * (shortDesign ? area.size.x / DefaultScreenWidth() : 1);
    const Vec2 size = scale * content;

    std::vector<Rect> taken = room.taken;
    taken.push_back(room.board);
    const auto clear = [&](const CornerButtons& places) {
        return std::ranges::all_of(std::array{places.pause, places.back}, [&](Vec2 middle) {
            const Rect box = BoxAround(middle, size + Vec2(2 * kClearance));
            return area.Left() <= box.Left() && box.Right() <= area.Right() && area.Bottom() <= box.Bottom() &&
                   box.Top() <= area.Top() &&
                   std::ranges::none_of(taken, [&](const Rect& other) { return box.Overlaps(other); });
        });
    };
    // As designed: back at the right edge a button under the score's middle, pause a button to its left. On a phone
    // the board gives up the room where it reaches them; the wide screens have it, and there they would rise over the
    // plate's rim, never over the score itself.
    const float designedY = room.scorePlate.Center().y - content.y;
    const float clearOfBoard = room.board.Top() + kClearance + size.y / 2;
    const float underScore = room.scoreText.Bottom() - kClearance - size.y / 2;
    const Vec2 designedBack{area.Right() - content.x / 2, ZoUtils::IsComputer()
                                                              ? std::min(std::max(designedY, clearOfBoard), underScore)
                                                              : designedY};
    m_places = {.pause = designedBack - Vec2(content.x, 0), .back = designedBack, .scale = scale};
    BoardRoom boardRoom;
    if (!ZoUtils::IsComputer()) {
        boardRoom.topAtMost = designedY - size.y / 2 - kClearance;
    }
    if (shortDesign) {
        // The short designs leave no room under the score, which the widest row of goals decides: the buttons take
        // the first place that is clear in every level.
        const float edgeX = area.Right() - kClearance - size.x / 2;
        const float underPlate = room.scorePlate.Bottom() - kClearance - size.y / 2;
        const float besideScore = room.scorePlate.Left() - kClearance - size.x / 2;
        const std::array arrangements{
            // Beside the board under the score: back at the edge, pause below it.
            CornerButtons{
                .pause = {edgeX, underPlate - size.y - kClearance}, .back = {edgeX, underPlate}, .scale = scale},
            // On the top bar between the goals and the score.
            CornerButtons{.pause = {besideScore - size.x - kClearance, room.scorePlate.Center().y},
                          .back = {besideScore, room.scorePlate.Center().y},
                          .scale = scale},
        };
        if (const auto found = std::ranges::find_if(arrangements, clear); found != arrangements.end()) {
            m_places = *found;
            boardRoom.topAtMost.reset();
        }
    }
    for (MenuItem* button : {m_pause, m_back}) {
        button->SetScale(m_places.scale);
    }
    m_pause->SetPosition(m_places.pause);
    m_back->SetPosition(m_places.back);
    ZoUtils::SetPauseButtonYPosition(m_places.pause.y);
    return boardRoom;
}

bool TopButtons::StandsOverBoard(const Rect& board) const {
    const Rect pause = m_pause->GetBoundingBox();
    return pause.Left() < board.Right() && board.Left() < pause.Right();
}

}  // namespace crumb
