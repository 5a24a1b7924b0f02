/*
 * Turns the screens' banner rules into visibility requests to AdsManager, none of which hides the
 * banner for the whole session.
 */
#include "economy/Banner.h"

#include "board/ModelAccessor.h"
#include "economy/AdsManager.h"

namespace crumb::banner {
namespace {

void Request(bool show, bool evenWhenLagging = false) {
    AdsManager::GetInstance()->SetAdmobBannerVisibility(show, /*hideForSession=*/false, evenWhenLagging);
}

}  // namespace

void ShowAlways() {
    Request(/*show=*/true, /*evenWhenLagging=*/true);
}

void ShowUnlessLagging() {
    Request(/*show=*/true);
}

void ApplyInPlayRule() {
    // The comparison is strict: level 7 still asks for the banner, level 8 hides it.
    Request(ModelAccessor::GetInstance()->GetGameModel(1)->GetCurrentLevelid() < kFirstLevelWithout);
}

void Hide() {
    Request(/*show=*/false);
}

}  // namespace crumb::banner
