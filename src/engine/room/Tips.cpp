// The tips line: one sentence, typed out on a panel that then hides itself.
#include "engine/LocalStringsManager.h"
#include "engine/MainScene.h"
#include "foundation/TextPlay.h"
#include "stage/scene/Director.h"
#include "stage/widgets/Text.h"

namespace vaultlark {
namespace {

constexpr float kSecondsPerCharacter = 0.1F;
constexpr float kLingerSeconds = 1;
constexpr float kPanelPadding = 50;

}  // namespace

void MainScene::showTips(const std::string& key) {
    if (!tipsText_) return;
    const std::string tip = localText(key);
    Node* panel = tipsText_->parent();
    tipsText_->stopAllActions();
    tipsText_->setTextArea({director().designSize().width, 0});

    // The panel is sized for the whole sentence, so that it doesn't grow during the typing.
    tipsText_->setText(tip);
    const Size sentence = tipsText_->contentSize();
    tipsText_->setText("");
    panel->setContentSize({sentence.width, sentence.height + kPanelPadding});
    panel->setVisible(true);
    tipsText_->setPosition(panel->contentSize().center());

    tipsText_->runAction(act::sequence({TextPlay::create(kSecondsPerCharacter, tip),
                                        act::after(kLingerSeconds, [panel] { panel->setVisible(false); })}));
}

}  // namespace vaultlark
