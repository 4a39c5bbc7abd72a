// A match, used on the candle stand, hops from wick to wick. Each of the six candles burns down to a height
// of its own, which is a clue.
#pragma once

#include "rooms/games/MiniGame.h"

namespace vaultlark {

class ImageView;
class Layout;
class Particles;
class Widget;

class CandleSequence : public MiniGame {
public:
    explicit CandleSequence(Opening opening);

private:
    struct Candle {
        Layout* body;
        Layout* flame;
        Particles* sparks;
        float burnsDownBy;
    };

    void start() override;
    void lightCandles();
    static void lightCandle(const Candle& candle);
    void onCandlesLit();
    void setLighting(bool lighting);

    Layout* panel_;
    Layout* target_;
    Layout* stand_;
    ImageView* match_;
    std::vector<Candle> candles_;
    bool isLighting_ = false;
};

}  // namespace vaultlark
