#include "game/match/display/stopwatch.h"

#include "engine/ui/widgets/image.h"
#include "game/match/control/turns.h"
#include "game/match/game_controller.h"

namespace varlo::match {

void StopwatchAnimator::startStopwatch(float runTime, float startTime) {
    stopStopwatch();
    run(count(runTime, startTime));
}

void StopwatchAnimator::stopStopwatch() {
    stopRoutines();
    currentRunTime = 0;
    showFraction(0);
}

Routine StopwatchAnimator::count(float runTime, float startTime) {
    // On the clock of the turn, so that a game that stood still finds its time run out as the others did.
    const double started = Turns::now(context()) - startTime;
    for (currentRunTime = startTime; currentRunTime < runTime;
         currentRunTime = static_cast<float>(Turns::now(context()) - started)) {
        showFraction(currentRunTime / runTime);
        co_await nextFrame();
    }
    showFraction(1);
    if (auto* game = GameController::find(world())) game->onPlayerTurnTimeout(playerOwner);
}

void StopwatchAnimator::showFraction(float fraction) {
    backgroundFill->fillAmount = fraction;
    ui::rectOf(*handRect).rotation = fraction < 1 ? -360 * fraction : 0;
}

}  // namespace varlo::match
