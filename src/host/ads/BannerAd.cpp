/*
 * Lays a strip along the bottom of the visible area and fills it with a tag, a poster and its
 * title. Each showing rebuilds all the children and schedules the next one.
 */
#include "host/ads/BannerAd.h"

#include "engine/widgets/Shapes.h"
#include "foundation/ZoUtils.h"
#include "host/ads/Posters.h"

namespace crumb {
namespace {

/// Slim enough to stay below the board's bottom row.
constexpr float kHeightInFontSizes = 1.8f;
constexpr float kSecondsPerPoster = 20;

}  // namespace

BannerAd::BannerAd() {
    SetPosition(VisibleArea().origin);
    SetContentSize({VisibleArea().size.x, kHeightInFontSizes * ZoUtils::GetDesignFontSize()});
    ShowNextPoster(0);
}

void BannerAd::ShowNextPoster(float /*dt*/) {
    // The count only grows and the remainder wraps it: with three posters, the fourth showing has
    // index 3 % 3 = 0.
    const Poster& poster = kPosters[m_postersShown++ % kPosters.size()];
    const float middle = Height() / 2;
    const float gap = Height() / 4;

    RemoveAllChildren();
    AddChild(Block::create({{}, GetContentSize()}, poster.color));
    AddChild(MakeAdTag(/*scale=*/0.7f))->SetPosition(gap, middle);

    Node* picture = AddChild(MakePoster(poster, Height()));
    Node* title = AddChild(MakeLabel(poster.title, ZoUtils::GetDesignFontSize()));
    const float pictureWidth = picture->GetBoundingBox().size.x;
    // Centres picture, gap and title as one group. In a strip 600 wide, with widths 80, 20 and
    // 200, the middles fall at 190 and 350, so the group spans 150 to 450.
    picture->SetPosition((Width() - title->Width() - gap) / 2, middle);
    title->SetPosition((Width() + pictureWidth + gap) / 2, middle);

    ScheduleOnce(&BannerAd::ShowNextPoster, kSecondsPerPoster);
}

}  // namespace crumb
