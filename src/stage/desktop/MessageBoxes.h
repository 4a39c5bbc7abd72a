// Message boxes inside the window: one at a time, over whatever scene runs, taking every touch until OK.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "stage/render/TextBlock.h"
#include "stage/scene/Node.h"

namespace vaultlark {

// Belongs in the director's overlay.
class MessageBoxes : public Node {
public:
    MessageBoxes();

    // Waits behind those that are showing; one that is waiting already isn't added again.
    void show(std::string_view message, std::string_view title);
    // Closes the box that is showing, if any.
    void dismiss();
    // Called each time the player has closed the last box that was waiting.
    void whenAllDismissed(std::function<void()> callback) { whenAllDismissed_ = std::move(callback); }
    Rect okButton() const;

protected:
    void onEnter() override;
    void onResized() override;
    void draw(Canvas& canvas) override;

private:
    struct Message {
        std::string text;
        std::string title;

        bool operator==(const Message&) const = default;
    };

    void followTouch(const Touch& touch);
    void showFirst();
    Rect card() const;

    std::deque<Message> waiting_;
    TextBlock title_;
    TextBlock text_;
    TextBlock ok_;
    Picture disc_;
    bool pressed_ = false;
    std::function<void()> whenAllDismissed_;
};

}  // namespace vaultlark
