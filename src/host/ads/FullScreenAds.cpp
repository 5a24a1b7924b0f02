/*
 * Builds the ads that cover the whole screen on a shared base, which adds the top row and turns
 * touches and keys into calls of the close handler. The subclasses supply the content and, through
 * IsOver, decide when a tap or Enter may close. The video advances by frame time and calls its pay
 * handler on reaching its full length, independently of closing.
 */
#include "host/ads/FullScreenAds.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/Actions.h"
#include "engine/widgets/Shapes.h"
#include "foundation/InputCommand.h"
#include "foundation/ZoUtils.h"
#include "host/ads/Posters.h"

namespace crumb {
namespace {

constexpr Color kCream{255, 244, 214};
constexpr Color kGold{255, 205, 64};
constexpr Color kShadow{0, 0, 0, 90};

/// The unit of every distance here, which grows and shrinks with the design size.
float Em() {
    return ZoUtils::GetDesignFontSize();
}

/// The forest at dusk, in the given colour.
void AddBackdrop(Node& parent, Color color) {
    AddSprite(parent, ForestPicture(), VisibleArea().Center());
    parent.AddChild(Block::create(VisibleArea(), color.WithAlpha(215)));
}

/// The poster in a frame with a shadow, centred on the node's position.
Ref<Node> MakeFramedPoster(const Poster& poster, float height) {
    const Ref<Sprite> picture = MakePoster(poster, height);
    // The frame adds 0.7 em to each dimension, which leaves a border of 0.35 em on every side.
    const Vec2 size = picture->GetBoundingBox().size + 0.7f * Em();
    Ref<Node> framed = Node::create();
    // Children are added back to front: the shadow, shifted right and down, then the frame, then
    // the picture.
    framed->AddChild(Block::create({-size / 2.0f + Vec2{0.3f, -0.4f} * Em(), size}, kShadow));
    framed->AddChild(Block::create({-size / 2.0f, size}, kCream));
    framed->AddChild(picture);
    return framed;
}

}  // namespace

FullScreenAd::FullScreenAd(Handler close) : m_close(std::move(close)) {
    AddTopRow();
    // IsOver is asked at the time of the touch. It is pure virtual here, so this constructor
    // itself must not call it.
    ListenToTouches({.swallows = true, .ended = [this](const Touch&) {
                         if (IsOver()) {
                             m_close();
                         }
                     }});
    ListenToKeys({.pressed = [this](Key key) { OnKeyPressed(key); }});
}

void FullScreenAd::AddTopRow() {
    const float y = VisibleArea().Top() - (HasNotch() ? 3.5f : 2) * Em();
    AddChild(MakeAdTag(/*scale=*/1), /*z=*/1)->SetPosition(VisibleArea().Left() + Em(), y);

    const auto close = [this](MenuItem*) { m_close(); };
    Node* button = AddImageButton(*this, "XButtonNormal.png", "XButtonPressed.png", close, /*z=*/1).button;
    button->SetPosition(VisibleArea().Right() - 2 * Em(), y);
    button->SetScale(0.8f);
}

void FullScreenAd::OnKeyPressed(Key key) {
    // Back closes at any moment, Enter only once the ad is over.
    if (RoleOf(key) == KeyRole::Back || (RoleOf(key) == KeyRole::Enter && IsOver())) {
        // The game beneath would act on the release.
        Engine::Get().GetInput().SwallowKeyStroke();
        m_close();
    }
}

InterstitialAd::InterstitialAd(Handler close) : FullScreenAd(std::move(close)) {
    AddBackdrop(*this, kPosters.back().color);

    // A framed poster is 8.6 + 0.7 = 9.3 em high, so rows of 10.6 em leave about 1.3 em between
    // frames before the tilt.
    const float rowHeight = 10.6f * Em();
    // With three posters the middles lie 9.6 em above the screen's centre, then 1 em and 11.6 em
    // below it.
    Vec2 position = VisibleArea().Center() + Vec2{0, rowHeight - Em()};
    float tilt = -2.5f;
    for (const Poster& poster : kPosters) {
        Node* framed = AddChild(MakeFramedPoster(poster, 8.6f * Em()));
        framed->SetPosition(position);
        framed->SetRotation(tilt);
        framed->SetScale(0.8f);
        framed->RunAction(actions::ScaleTo(0.2f, 1));
        position.y -= rowHeight;
        tilt = -tilt;
    }
}

VideoAd::VideoAd(float seconds, Handler pay, Handler close)
    : FullScreenAd(std::move(close)),
      m_seconds(seconds),
      m_pay(std::move(pay)),
      m_countdownText(TextOf("AdRewardInText")) {
    for (const Poster& poster : kPosters) {
        Node* slide = AddChild(Node::create());
        AddBackdrop(*slide, poster.color);
        // The framed poster must stay the slide's last child, because ShowFrame scales whatever is
        // at the back of the list.
        slide->AddChild(MakeFramedPoster(poster, 9.6f * Em()))->SetPosition(VisibleArea().Center() + Vec2{0, 2 * Em()});
        m_slides.push_back(slide);
    }
    AddProgressBar();
    // Needs the slides, the bar and the countdown to exist already, and sets the first picture
    // before any time has passed.
    ShowFrame();
    Schedule(&VideoAd::Play);
}

void VideoAd::AddProgressBar() {
    const Rect bar{VisibleArea().Center() - Vec2{9, 6} * Em(), Vec2{18, 0.5f} * Em()};
    AddChild(Block::create(bar, kShadow));
    m_progress = AddChild(Block::create(bar, kGold));

    m_countdown = AddChild(MakeTextLabel("AdRewardInText", /*factor=*/1.15f, /*outline=*/2));
    m_countdown->SetPosition(bar.Center() - Vec2{0, 2 * Em()});
}

void VideoAd::Play(float dt) {
    // Capping the time makes the progress end at exactly 1 and the countdown at 0, however long
    // the last frame was.
    m_played = std::min(m_played + dt, m_seconds);
    ShowFrame();
    if (IsOver()) {
        // Unscheduling keeps the reward to one payment. The earned text has to follow ShowFrame,
        // which writes the countdown into the same label.
        Unschedule(&VideoAd::Play);
        m_countdown->SetText(TextOf("AdRewardEarnedText"));
        m_countdown->SetTextColor(kGold);
        m_pay();
    }
}

void VideoAd::ShowFrame() {
    // The length must be above zero, as it is the divisor.
    const float progress = m_played / m_seconds;
    m_progress->SetScaleX(progress);
    // Rounds up, so 4.2 seconds left reads 5, and 0 appears only at the end.
    m_countdown->SetText(m_countdownText + std::to_string(static_cast<int>(std::ceil(m_seconds - m_played))));

    // Each poster slowly comes nearer while it shows.
    const float slidesPlayed = progress * static_cast<float>(m_slides.size());
    // With three slides, half the time gives 1.5: slide 1 shows at scale 0.92 + 0.08 * 0.5 = 0.96.
    // At the very end 3 is limited to slide 2, which then reaches scale 1.
    const std::size_t current = std::min(static_cast<std::size_t>(slidesPlayed), m_slides.size() - 1);
    for (std::size_t i = 0; i < m_slides.size(); ++i) {
        m_slides[i]->SetVisible(i == current);
    }
    m_slides[current]->GetChildren().back()->SetScale(0.92f + 0.08f * (slidesPlayed - static_cast<float>(current)));
}

}  // namespace crumb
