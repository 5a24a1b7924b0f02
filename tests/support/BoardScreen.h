#pragma once

#include <box2d/b2_world.h>

#include <vector>

#include "engine/scene/Scene.h"
#include "play/QuadsController.h"

namespace crumb {

/// The least that a board needs around it, in place of the game screen: the physics step, the objects' ticks and a
/// controller for each player. Pass createScene to the harness as the first scene.
class BoardScreen : public Layer {
public:
    BoardScreen();

    static Ref<Scene> createScene();

    QuadsController& Controller(int player = 1) const { return *m_players.at(player - 1).controller; }
    b2World& World() { return m_world; }

    void AddSecondPlayer();
    void RemoveSecondPlayer();
    /// What the game screen does between the load of a level and its first pair, without the intro and the lesson.
    void StartPlay();

private:
    struct Player {
        GameModel* model;
        QuadsController* controller;
        QuadList objects;
    };

    void AddPlayer();
    void Tick(float dt);

    b2World m_world{{0, 0}};
    std::vector<Player> m_players;
};

}  // namespace crumb
