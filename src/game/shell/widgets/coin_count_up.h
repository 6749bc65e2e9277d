#pragma once

#include <functional>
#include <string>

#include "engine/ui/element.h"

namespace varlo::ui {
class Text;
}

namespace varlo::shell {

/// One coin that flies between two screen points, and is gone when it lands.
class CoinLineAnimator final : public ui::Element {
public:
    void enableMovement(const Vec2& start, const Vec2& end, float totalTime, float delayTime, bool isFinal,
                        std::function<void(bool isFinal)> finishCallback);

private:
    Routine fly(Vec2 start, Vec2 end, float totalTime, float delayTime, std::function<void()> land);
};

/// Counts a balance up on `counter`, a step for each flying coin that lands.
class CoinCountUp final : public Component {
public:
    /// `balance` already includes `amount`. A count that is still running gives way to this one.
    void countUpCurrency(int amount, int balance, const Vec2& start, const Vec2& end);

    std::string countingCoinPrefab = "Popups/CountingCoin";
    /// The coins become its children.
    Ref<GameObject> canvas;
    Ref<ui::Text> counter;

private:
    void currencyCountCallback(bool isFinal);

    int startPlayerCurrencyForAnimation_ = 0;
    int currentCurrencyForAnimation_ = 0;
    int currencyValueForAnimation_ = 0;
    int amount_ = 0;
    int run_ = 0;
};

}  // namespace varlo::shell
