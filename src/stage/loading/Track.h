// One property of one node over the frames of a timeline.
#pragma once

#include <optional>
#include <variant>

#include "stage/actions/Actions.h"
#include "stage/loading/PictureName.h"

namespace vaultlark {

struct FrameRange {
    double first = 0;
    double last = 0;

    bool contains(double frame) const { return frame >= first && frame <= last; }
};

class Track {
public:
    static Track read(const JsonField& field);

    const std::string& nodeName() const { return nodeName_; }
    double lastFrame() const { return keys_.back().frame; }
    bool hasKeyWithin(FrameRange range) const;
    // Whether what the track does to that node can be seen now.
    bool showsOn(const Node& node) const;
    // `shownKey` is the caller's note, at first none, of the key that was last switched to.
    void show(Node& node, double frame, std::optional<std::size_t>& shownKey) const;

private:
    enum class Property { Position, Scale, Rotation, Opacity, Color, Visible, Picture };
    using Value = std::variant<Vec2, float, Color, bool, PictureName>;

    struct Key {
        double frame = 0;
        Value value;
        // None holds the value until the next key.
        std::optional<Ease> ease;
    };

    Value readValue(const JsonField& field) const;
    void showBetween(Node& node, const Value& from, const Value& to, float share) const;

    std::string nodeName_;
    Property property_ = Property::Position;
    // In the order of their frames; never empty.
    std::vector<Key> keys_;
};

}  // namespace vaultlark
