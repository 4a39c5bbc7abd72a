#include "foundation/TextPlay.h"

#include <algorithm>

#include "foundation/SUtils.h"
#include "stage/widgets/Text.h"

namespace vaultlark {

TextPlay* TextPlay::create(float secondsPerCharacter, std::string text) {
    const float seconds = static_cast<float>(SUtils::lengthOf(text)) * secondsPerCharacter;
    return vaultlark::create<TextPlay>(seconds, std::move(text));
}

TextPlay::TextPlay(float seconds, std::string text) : IntervalAction(seconds), text_(std::move(text)) {}

TextPlay* TextPlay::copy() const {
    return vaultlark::create<TextPlay>(duration(), text_);
}

void TextPlay::begin(Node& target) {
    update(target, 0);
}

void TextPlay::update(Node& target, float progress) {
    auto* widget = dynamic_cast<Text*>(&target);
    if (!widget) return;
    // One unit for each byte's share of the time, so wide scripts are complete early and stay to be read.
    const float units = static_cast<float>(text_.size()) * std::clamp(progress, 0.0F, 1.0F);
    widget->setText(SUtils::substr(text_, 0, static_cast<std::size_t>(units)));
}

}  // namespace vaultlark
