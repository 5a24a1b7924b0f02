#include "bot/Trial.h"

#include <stdexcept>

#include "bot/Bot.h"
#include "front/LevelLaunch.h"
#include "support/Player.h"

namespace crumb::bot {
namespace {

void EnterLevel(Harness& game, const Trial& trial) {
    if (trial.file.empty()) {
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

    const Outcome outcome = Bot(game, {.blind = trial.blind, .seed = trial.seed}).PlayToEnd();
    ThrowOnErrors(game);
    return {outcome == Outcome::Won, Player::Model().GetScore()};
}

}  // namespace crumb::bot
