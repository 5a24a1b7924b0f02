#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/widgets/Label.h"

namespace crumb {

/// Covers the game. Its X and the back key always close it; once it is over, so do Enter and a tap anywhere.
class FullScreenAd : public Node {
public:
    using Handler = std::function<void()>;

protected:
    explicit FullScreenAd(Handler close);

    virtual bool IsOver() const = 0;

private:
    void AddTopRow();
    void OnKeyPressed(Key key);

    Handler m_close;
};

/// All the posters at once.
class InterstitialAd : public FullScreenAd {
public:
    explicit InterstitialAd(Handler close);

private:
    bool IsOver() const override { return true; }
};

/// The posters one after the other, above a countdown to the reward.
class VideoAd : public FullScreenAd {
public:
    VideoAd(float seconds, Handler pay, Handler close);

private:
    bool IsOver() const override { return m_played >= m_seconds; }
    void AddProgressBar();
    void Play(float dt);
    void ShowFrame();

    float m_seconds;
    Handler m_pay;
    float m_played = 0;
    std::vector<Node*> m_slides;
    Node* m_progress = nullptr;
    Label* m_countdown = nullptr;
    std::string m_countdownText;
};

}  // namespace crumb
