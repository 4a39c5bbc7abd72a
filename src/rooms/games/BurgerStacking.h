// Five buttons each fly an ingredient onto a burger, which is judged when it has eight.
#pragma once

#include "rooms/games/MiniGame.h"

namespace vaultlark {

class ImageView;
class Layout;

class BurgerStacking : public MiniGame {
public:
    explicit BurgerStacking(Opening opening);

private:
    void start() override;
    void onBurgerButtonTouched(int ingredient);
    void flyIn(int ingredient, Callback landed);
    void showBurgerTop();
    void onBurgerSolved();
    void showBurgerWrong();
    void resetBurger();

    Layout* panel_;
    std::vector<Layout*> buttons_;
    std::vector<ImageView*> tapIcons_;
    Layout* stack_;
    ImageView* topBun_;
    ImageView* wrongMark_;
};

}  // namespace vaultlark
