# What a publisher sets with -D when configuring a build.

option(CRUMB_DEBUG "The debug setting: short waits, every level and helper open" OFF)

set(CRUMB_ASSET_DIR "${PROJECT_BINARY_DIR}/assets" CACHE PATH "Where the assets are built")

set(CRUMB_STORE_PAGE_LINK "https://example.com/games/crumb-quest" CACHE STRING "The game's page in the app store")
set(CRUMB_PRIVACY_POLICY_LINK "https://example.com/privacy" CACHE STRING "The studio's privacy policy")
set(CRUMB_STUDIO_LINK "https://example.com/" CACHE STRING "The studio's web site")
foreach(game 1 2 3)
    set(CRUMB_OTHER_GAME_${game}_LINK "https://example.com/games/${game}" CACHE STRING "A billboard's store page")
endforeach()

set(CRUMB_LEADERBOARD_ID_PREFIX "leaderboard" CACHE STRING "With 0 to 60 after it, a leaderboard's identifier")
set(CRUMB_ACHIEVEMENT_ID_PREFIX "achievement" CACHE STRING "With 0 to 10 after it, an achievement's identifier")
set(CRUMB_GAME_SERVICES_CLASS "com/example/crumbquest/GameServices" CACHE STRING "The Java class for game services")
set(CRUMB_DEVICE_HELPER_CLASS "com/example/crumbquest/DeviceHelper" CACHE STRING "The Java class that knows the screen")
