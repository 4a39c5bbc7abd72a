// The typewriter: an action that types a text into the `Text` widget it runs on.
#pragma once

#include <string>

#include "stage/actions/Actions.h"

namespace vaultlark {

class TextPlay : public IntervalAction {
public:
    static TextPlay* create(float secondsPerCharacter, std::string text);
    TextPlay(float seconds, std::string text);

    // A typewriter of the same text and duration that hasn't begun.
    TextPlay* copy() const;

protected:
    void begin(Node& target) override;
    void update(Node& target, float progress) override;

private:
    std::string text_;
};

}  // namespace vaultlark
