#pragma once

#include "engine/platform/JavaSide.h"

namespace crumb {

/// Answers for the app's Java side where there is no Java VM. The player is always signed in; best scores and
/// achievements are kept in the store, and shown on a panel in front of the game.
class LocalGameServices : public JavaSide {
public:
    bool CallBool(const Method& method) override;
    int CallInt(const Method& method) override;
    void CallVoid(const Method& method) override;
    void CallVoid(const Method& method, const std::string& text) override;
    void CallVoid(const Method& method, const std::string& text, std::int64_t number) override;
};

}  // namespace crumb
