// A lock drawn in a scene file: buttons whose states form an input, a password, and a script that runs when
// the two match. This is what every kind shares; each kind says what its buttons are and what a press does.
#pragma once

#include "engine/script/PanelScript.h"
#include "stage/widgets/Widget.h"

namespace vaultlark {

class ImageView;
class MainScene;

struct PanelSite {
    MainScene& room;
    Widget& panel;
    Node& sceneNode;
    std::string sceneName;
};

// Sets the panel up as the kind that its "pwdtype" names. The lock lives as long as the scene node.
void attachCodePanel(const PanelSite& site);

class CodePanel : public RefCounted {
public:
    bool init() final;

protected:
    // Which of the room's three inputs mirrors this panel's: always the main one, or the one of its name.
    enum class Mirror { Main, Own };

    struct Key {
        Widget* widget;
        // Among the panel's children: the index into the configuration's lists.
        std::size_t position;
        // Among the buttons: its place in the input.
        std::size_t place;
    };

    CodePanel(PanelSite site, Mirror mirror);

    // Wires the buttons and gives the starting input.
    virtual std::string setUp() = 0;
    virtual void onWrongConfirmation() {}

    // The children that are buttons: all widgets but the confirm button, or only those that `accepts`.
    std::vector<Key> keys(bool (*accepts)(const Widget&) = nullptr) const;
    void onPress(const Key& key, Callback press);

    // The panel keeps its own input, so another panel's set-up can't spoil it.
    const std::string& input() const { return input_; }
    void setInput(std::string input);
    void setInputAt(std::size_t place, char character);
    std::string rememberedInput() const;
    // For the wheels, which come back as they were left: one place changes, is remembered and checked.
    void turnWheel(std::size_t place, char character);

    // The element for that button of a list that repeats; empty when there is no list.
    std::string settingOf(const Key& key, std::string_view list) const;
    // The image that shows the button's picture: its entry of "otherNodes", or else the button itself.
    ImageView* faceOf(const Key& key) const;
    void playPressSound(const Key& key) const;
    // Doesn't hold anything up.
    void playPressAnimation(const Key& key) const;
    // Locks the input meanwhile; goes on at once when there is no animation.
    void playLocked(const std::string& animation, const Callback& then) const;

    bool hasConfirmButton() const { return confirmButton() != nullptr; }
    bool hasSeveralPasswords() const;
    std::string password() const { return config_.textAt("password", 0); }
    // Opens a panel without a confirm button if its input is the password.
    void checkInput();
    void checkMultiPasswords(Node& sender);

    const PanelSite site_;
    const PanelScript config_;

private:
    Widget* confirmButton() const;
    void wireConfirmButton();
    void onCodeConfirmTouched(Widget& button);
    void open(Node& sender);
    void acceptPassword(int number, Node& sender);
    void mirrorInput() const;

    Mirror mirror_;
    std::string input_;
    // Kept alive for the continuations. A key can't own its widget, whose listener holds the key.
    std::vector<RefPtr<Widget>> buttons_;
};

}  // namespace vaultlark
