/*
 * Passes named events to the engine's dispatcher with text as payload, and packs two values into
 * one text and back. The integer overloads turn numbers into decimal and hand over to the text
 * ones.
 */
#include "foundation/Events.h"

#include "engine/Engine.h"

namespace crumb {

void SendEvent(events::Name name, const std::string& payload) {
    Engine::Get().GetEvents().Dispatch(name, payload);
}

void SendEvent(events::Name name, int payload) {
    SendEvent(name, std::to_string(payload));
}

std::string JoinPair(const std::string& first, const std::string& second) {
    return first + "|" + second;
}

std::string JoinPair(int first, int second) {
    return JoinPair(std::to_string(first), std::to_string(second));
}

TextPair SplitPair(const std::string& text) {
    const std::size_t bar = text.find('|');
    if (bar == std::string::npos) {
        return {text, {}};
    }
    // For "3|4|5" the bar is at 1, so the first value is "3" and the second "4|5".
    return {text.substr(0, bar), text.substr(bar + 1)};
}

}  // namespace crumb
