/*
 * Holds the keys of one property of one node and applies the value for a given frame. `read`
 * checks the order and the type of the keys, so `show` can search them by halves and take the
 * values out by the type that `property_` implies. Most properties are blended between two keys;
 * visibility and pictures switch at a key instead.
 */
#include "stage/loading/Track.h"

#include <algorithm>
#include <cmath>

#include "stage/loading/JsonField.h"
#include "stage/render/Sprite.h"
#include "stage/widgets/Button.h"
#include "stage/widgets/Layout.h"

namespace vaultlark {
namespace {

// "hold" has no easing: the value stays as it is until the next key is reached.
constexpr Choice<std::optional<Ease>> kEases[] = {
    {"linear", Ease::Linear}, {"in", Ease::In},         {"out", Ease::Out},     {"inOut", Ease::InOut},
    {"back", Ease::BackOut},  {"bounce", Ease::Bounce}, {"hold", std::nullopt},
};

Vec2 mix(Vec2 from, Vec2 to, float share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

// An easing may overshoot.
std::uint8_t mixByte(float from, float to, float share) {
    // From 200 to 250 with a share of 1.2 gives 260, which is held at 255; a plain cast would wrap
    // round.
    return static_cast<std::uint8_t>(std::clamp<long>(std::lround(std::lerp(from, to, share)), 0, UINT8_MAX));
}

Color mix(Color from, Color to, float share) {
    return {mixByte(from.r, to.r, share), mixByte(from.g, to.g, share), mixByte(from.b, to.b, share),
            mixByte(from.a, to.a, share)};
}

// The node keeps its size, if it has one.
void showPicture(Node& node, const Picture& picture) {
    // Taken before the picture is set, because a setter may resize the node. A node with no size
    // keeps whatever the setter leaves it.
    const Size size = node.contentSize();
    if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setPicture(picture);
    if (auto* image = dynamic_cast<ImageView*>(&node)) image->setPicture(picture);
    if (auto* button = dynamic_cast<Button*>(&node)) button->setPicture(picture);
    if (auto* layout = dynamic_cast<Layout*>(&node)) layout->setBackgroundPicture(picture);
    if (size != Size()) node.setContentSize(size);
}

}  // namespace

Track Track::read(const JsonField& field) {
    static constexpr Choice<Property> kProperties[] = {
        {"position", Property::Position}, {"scale", Property::Scale}, {"rotation", Property::Rotation},
        {"opacity", Property::Opacity},   {"color", Property::Color}, {"visible", Property::Visible},
        {"picture", Property::Picture},
    };
    JsonObject object(field);
    Track track;
    track.nodeName_ = object.require("node").text();
    // Must be known before the keys are read, since `readValue` picks the type by it.
    track.property_ = object.require("property").oneOf(kProperties);
    const JsonField keys = object.require("keys");
    for (const JsonField& key : keys.items()) {
        const auto parts = key.items(2, 3);
        const double frame = parts[0].number(0);
        // Two keys may share a frame, which makes a jump: the earlier one ends the blend before it
        // and the later one holds from that frame on.
        if (!track.keys_.empty() && frame < track.lastFrame())
            key.fail("keys must be in the order of their frames");
        const auto ease = parts.size() > 2 ? parts[2].oneOf(kEases) : Ease::Linear;
        track.keys_.push_back({frame, track.readValue(parts[1]), ease});
    }
    // `show` dereferences a key without asking whether there is one.
    if (track.keys_.empty()) keys.fail("expected at least one key");
    object.rejectRest();
    return track;
}

Track::Value Track::readValue(const JsonField& field) const {
    switch (property_) {
        case Property::Position:
        case Property::Scale: return field.point();
        case Property::Rotation: return field.number();
        // Kept as a float, the type that `showBetween` takes out for both rotation and opacity.
        case Property::Opacity: return static_cast<float>(field.opacity());
        case Property::Color: return field.color();
        case Property::Visible: return field.flag();
        case Property::Picture: break;
    }
    return PictureName::read(field);
}

bool Track::hasKeyWithin(FrameRange range) const {
    return std::ranges::any_of(keys_, [range](const Key& key) { return range.contains(key.frame); });
}

// A visibility track can make its hidden node appear, so what counts for it is whether the parent
// shows.
bool Track::showsOn(const Node& node) const {
    if (property_ != Property::Visible) return node.isShowing();
    return !node.parent() || node.parent()->isShowing();
}

// Finds the first key past the frame and blends from the one before it. With linear keys at 0, 10
// and 20, frame 12 has reached two keys and stands at 0.2 between the second and the third.
void Track::show(Node& node, double frame, std::optional<std::size_t>& shownKey) const {
    const auto next = std::ranges::upper_bound(keys_, frame, {}, &Key::frame);
    const auto keysReached = static_cast<std::size_t>(next - keys_.begin());
    if (property_ == Property::Visible || property_ == Property::Picture) {
        // `shownKey` holds the number of keys reached at the last call. Applying a switch just
        // when that number changes avoids loading the picture each frame and leaves visibility set
        // by other code alone in between. Before the first key the node stays as it is.
        if (std::exchange(shownKey, keysReached) == keysReached || keysReached == 0) return;
    }
    // Before the first key the other properties show that key's value, and after the last key they
    // stay at the last value.
    const Key& from = keysReached == 0 ? *next : *(next - 1);
    if (keysReached == 0 || next == keys_.end() || !from.ease) {
        return showBetween(node, from.value, from.value, 0);
    }
    // The divisor is above zero, because `next` lies past the frame and `from` doesn't.
    const auto progress = static_cast<float>((frame - from.frame) / (next->frame - from.frame));
    showBetween(node, from.value, next->value, eased(*from.ease, progress));
}

void Track::showBetween(Node& node, const Value& from, const Value& to, float share) const {
    using std::get;
    switch (property_) {
        case Property::Position:
            // The shift is asked for at each call, so the animated position follows a change in
            // how the node is pinned.
            return node.setPosition(mix(get<Vec2>(from), get<Vec2>(to), share) + node.pinShift());
        case Property::Scale: return node.setScale(mix(get<Vec2>(from), get<Vec2>(to), share));
        case Property::Rotation: return node.setRotation(std::lerp(get<float>(from), get<float>(to), share));
        case Property::Opacity: return node.setOpacity(mixByte(get<float>(from), get<float>(to), share));
        case Property::Color: return node.setColor(mix(get<Color>(from), get<Color>(to), share));
        // Neither a flag nor a picture can be blended, so `to` and `share` play no part in these
        // two cases.
        case Property::Visible: return node.setVisible(get<bool>(from));
        case Property::Picture: return showPicture(node, get<PictureName>(from).load());
    }
}

}  // namespace vaultlark
