#include "bot/Trial.h"

#include <box2d/b2_world.h>

#include <stdexcept>

#include "bot/Bot.h"
#include "front/LevelLaunch.h"
#include "support/Player.h"

namespace crumb::bot {
namespace {

void EnterLevel(Harness& game, const Trial& trial) {
    if (trial.file.empty()) {
        // The map would refuse it, with a line in the log that the trial then reports.
        if (!IsPlayableLevel(trial.level)) {
            return;
        }
        ChooseBoard(trial.level, /*arcade=*/false);
    } else {
        Player::Model().SetCurrentLevelTextFile(trial.file);
        Player::Model().SetCurrentLevelid(trial.level);
    }
    PushGameScreen();
    LayOutBoards(/*starterPowerUp=*/0);
    game.Frames(2);
    // Cuts the intro short.
    game.Stroke(Key::Enter);
}

/// The cells' bodies touch nothing and move only when they are placed, yet stepping them is half the cost of a frame.
void LetBodiesSleep() {
    b2World& world = *Player::Model().GetCells().front()->GetBody()->GetWorld();
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        body->SetAwake(false);
    }
}

void ThrowOnErrors(Harness& game) {
    if (const std::vector<std::string>& errors = game.GetHost().device.errors; !errors.empty()) {
        throw std::runtime_error(errors.front());
    }
}

}  // namespace

TrialResult Play(const Trial& trial) {
    HarnessOptions options = OnPhone(SavedGame{});
    options.firstScene = Scene::create;
    options.clock += trial.seed;
    options.ads = false;
    options.record = false;
    Harness game(std::move(options));
    EnterLevel(game, trial);
    ThrowOnErrors(game);
    LetBodiesSleep();

    const Outcome outcome = Bot(game, {.blind = trial.blind, .casual = trial.casual, .seed = trial.seed}).PlayToEnd();
    ThrowOnErrors(game);
    return {outcome == Outcome::Won, Player::Model().GetScore()};
}

}  // namespace crumb::bot
