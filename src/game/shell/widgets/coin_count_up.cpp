/*
 * Sends out up to 50 coins that fly across the screen and raises the counter as they land. The
 * coins of a count share one callback, which adds a fixed step for each, while the last coin sets
 * the exact total.
 */
#include "game/shell/widgets/coin_count_up.h"

#include "engine/core/world.h"
#include "engine/ui/widgets/text.h"

namespace varlo::shell {

void CoinLineAnimator::enableMovement(const Vec2& start, const Vec2& end, float totalTime, float delayTime,
                                      bool isFinal, std::function<void(bool)> finishCallback) {
    run(fly(start, end, totalTime, delayTime, [isFinal, finish = std::move(finishCallback)] {
        if (finish) finish(isFinal);
    }));
}

// The parameters are taken by value because the coroutine can outlive the call that started it,
// and references would not.
Routine CoinLineAnimator::fly(Vec2 start, Vec2 end, float totalTime, float delayTime, std::function<void()> land) {
    rect().setScreenPosition(start);
    if (delayTime > 0) co_await seconds(delayTime);
    co_await tween(totalTime, [&, this](float t) { rect().setScreenPosition(lerp(start, end, t)); });
    land();
    destroy(object());
}

void CoinCountUp::countUpCurrency(int amount, int balance, const Vec2& start, const Vec2& end) {
    constexpr int kMostCoins = 50;
    constexpr float kFlightTime = 0.5f;
    constexpr float kDepartures = 2;  // seconds from the first coin to the last
    if (amount < 1) return;

    const int coins = std::min(amount, kMostCoins);
    amount_ = amount;
    startPlayerCurrencyForAnimation_ = balance - amount;
    currentCurrencyForAnimation_ = 0;
    // Whole division can leave a remainder: an amount of 120 flies as 50 coins with a step of 2,
    // so 49 landings reach 98 and the final one jumps to 120.
    currencyValueForAnimation_ = amount / coins;
    counter->setNumber(startPlayerCurrencyForAnimation_);
    // Coins of an earlier count still land, but their run number no longer matches and they change
    // nothing.
    const auto landed = guarded(*this, [this, run = ++run_](bool isFinal) {
        if (run == run_) currencyCountCallback(isFinal);
    });
    for (int i = 0; i < coins; ++i) {
        auto& coin = world().instantiate(countingCoinPrefab, &*canvas).require<CoinLineAnimator>();
        coin.enableMovement(start, end, kFlightTime, kDepartures / coins * i, i == coins - 1, landed);
    }
}

void CoinCountUp::currencyCountCallback(bool isFinal) {
    currentCurrencyForAnimation_ = isFinal ? amount_ : currentCurrencyForAnimation_ + currencyValueForAnimation_;
    counter->setNumber(startPlayerCurrencyForAnimation_ + currentCurrencyForAnimation_);
}

}  // namespace varlo::shell
