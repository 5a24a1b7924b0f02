/*
 * Carries the game's requests to static-looking Java entry points, named by a class path and a
 * method name. NativeUtils picks the class and method, JavaCalls picks the host call that fits the
 * arguments and the result, and the host's JavaSide does the rest. The method names are plain
 * text, so the C++ build can't notice when one no longer matches the Java side.
 */
#include "foundation/NativeUtils.h"

#include "engine/Engine.h"
#include "foundation/BuildSettings.h"

namespace crumb {
namespace {

// Marks a value that hasn't been fetched. It works because a pixel density can't be negative.
constexpr int kNotAskedYet = -1;
std::unique_ptr<int> s_pixelsPerInch;

JavaSide& Java() {
    return Engine::Get().GetHost().java;
}

}  // namespace

bool NativeUtils::isSignedIn() {
    return JavaCalls::jniCommonBoolCall("isSignedIn", config::kGameServicesClass);
}

// The score is 64 bits wide here and in the call below; the int that GameSharing passes is widened
// on the way in.
void NativeUtils::submitScore(const std::string& leaderboard, std::int64_t score) {
    JavaCalls::jniCommonVoidCall("submitScore", config::kGameServicesClass, leaderboard, score);
}

void NativeUtils::showLeaderboard(const std::string& leaderboard) {
    JavaCalls::jniCommonVoidCall("showLeaderboard", config::kGameServicesClass, leaderboard);
}

void NativeUtils::showLeaderboards() {
    JavaCalls::jniCommonVoidCall("showLeaderboards", config::kGameServicesClass);
}

void NativeUtils::unlockAchievement(const std::string& achievement) {
    JavaCalls::jniCommonVoidCall("unlockAchievement", config::kGameServicesClass, achievement);
}

void NativeUtils::showAchievements() {
    JavaCalls::jniCommonVoidCall("showAchievements", config::kGameServicesClass);
}

int NativeUtils::getPPI() {
    // A reference into the stored value and not a copy, so the assignment below is what later
    // calls find.
    int& known = *InstanceForThisRun(s_pixelsPerInch, [] { return std::make_unique<int>(kNotAskedYet); });
    if (known == kNotAskedYet) {
        known = JavaCalls::jniCommonIntCall("getPPI", config::kDeviceHelperClass);
    }
    return known;
}

bool JavaCalls::jniCommonBoolCall(const char* method, std::string_view classPath) {
    // The class path comes as a view, which needn't end in a null character, so it is copied into
    // a string of its own.
    return Java().CallBool({std::string(classPath), method});
}

int JavaCalls::jniCommonIntCall(const char* method, std::string_view classPath) {
    return Java().CallInt({std::string(classPath), method});
}

void JavaCalls::jniCommonVoidCall(const char* method, std::string_view classPath) {
    Java().CallVoid({std::string(classPath), method});
}

void JavaCalls::jniCommonVoidCall(const char* method, std::string_view classPath, const std::string& text) {
    Java().CallVoid({std::string(classPath), method}, text);
}

void JavaCalls::jniCommonVoidCall(const char* method, std::string_view classPath, const std::string& text,
                                  std::int64_t number) {
    Java().CallVoid({std::string(classPath), method}, text, number);
}

}  // namespace crumb
