#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace crumb {

/// One function for each method of the app's Java side.
class NativeUtils {
public:
    NativeUtils() = delete;

    static bool isSignedIn();
    static void submitScore(const std::string& leaderboard, std::int64_t score);
    static void showLeaderboard(const std::string& leaderboard);
    static void showLeaderboards();
    static void unlockAchievement(const std::string& achievement);
    static void showAchievements();
    /// The screen's pixels per inch, asked for once in a run.
    static int getPPI();
};

/// One call for each signature. The host carries them to its Java VM, or to what stands in for one.
class JavaCalls {
public:
    JavaCalls() = delete;

    static bool jniCommonBoolCall(const char* method, std::string_view classPath);
    static int jniCommonIntCall(const char* method, std::string_view classPath);
    static void jniCommonVoidCall(const char* method, std::string_view classPath);
    static void jniCommonVoidCall(const char* method, std::string_view classPath, const std::string& text);
    static void jniCommonVoidCall(const char* method, std::string_view classPath, const std::string& text,
                                  std::int64_t number);
};

}  // namespace crumb
