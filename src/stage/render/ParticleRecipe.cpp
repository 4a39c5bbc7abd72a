/*
 * Builds a recipe by taking the known keys out of a property list, with a default for those that
 * are absent. Reading goes on after a wrong value, and the first fault is kept. The reader is
 * asked for its fault after the last key, because whatever is still in the list by then counts as
 * unknown; a new key has to be read before that point.
 */
#include "stage/render/ParticleRecipe.h"

#include <charconv>
#include <cmath>

#include "stage/render/ColorText.h"
#include "stage/render/PropertyList.h"
#include "stage/services/Log.h"

namespace vaultlark {
namespace {

constexpr float kMostParticles = 10000;
constexpr float kLargestNumber = 1e6F;
constexpr int kSoftDotRadius = 32;

// Takes values out of a file, and remembers the first that is wrong.
class Reader {
public:
    explicit Reader(PropertyList::Values values) : values_(std::move(values)) {}

    std::optional<std::string> text(const std::string& key) {
        // The entry leaves the list, which is how unknown keys show up at the end. A second
        // request for the same key finds nothing and gets the fallback.
        auto entry = values_.extract(key);
        return entry ? std::optional(std::move(entry.mapped())) : std::nullopt;
    }

    float number(const std::string& key, float fallback = 0) {
        const std::optional<std::string> digits = text(key);
        if (!digits) return fallback;
        float value = 0;
        const char* end = digits->data() + digits->size();
        const auto parsed = std::from_chars(digits->data(), end, value);
        // The number must fill the whole text: "12px" stops at the p and is refused. Infinity and
        // NaN fail the comparison with the limit.
        require(parsed.ec == std::errc{} && parsed.ptr == end && std::abs(value) <= kLargestNumber, key);
        return value;
    }

    Spread spread(const std::string& key, float fallback = 0) {
        // The range has a key of its own, such as "lifeSpread" for "life", and is 0 when that is
        // absent.
        return {number(key, fallback), number(key + "Spread")};
    }

    Color color(const std::string& key, Color fallback) {
        const std::optional<std::string> digits = text(key);
        const std::optional<Color> parsed = digits ? parseColor(*digits) : fallback;
        require(parsed.has_value(), key);
        return parsed.value_or(fallback);
    }

    void require(bool holds, const std::string& key) {
        if (!holds && fault_.empty()) fault_ = fmt::format("\"{}\" has a wrong value", key);
    }

    // Empty when every key was taken, and was sound.
    std::string fault() const {
        if (!fault_.empty() || values_.empty()) return fault_;
        return fmt::format("unknown key \"{}\"", values_.begin()->first);
    }

private:
    PropertyList::Values values_;
    std::string fault_;
};

void readEmission(Reader& reader, ParticleRecipe& recipe) {
    const float count = reader.number("count", 100);
    const bool isCountSound = count >= 0 && count <= kMostParticles;
    reader.require(isCountSound, "count");
    // The cast cuts off fractions, so 12.9 gives 12. It waits for the check because converting a
    // negative or far too large float is undefined.
    recipe.count = isCountSound ? static_cast<std::size_t>(count) : 0;
    recipe.duration = reader.number("duration", -1);
    recipe.life = reader.spread("life", 1);
    reader.require(recipe.life.middle > 0, "life");
    // By default the rate replaces particles as they die: 100 with a middle life of 2 seconds
    // makes 50 a second. Should the life be 0, fmin turns the infinite or NaN quotient into the
    // limit, and the fault noted above refuses the file anyway.
    recipe.rate = reader.number("rate", std::fmin(count / recipe.life.middle, kLargestNumber));
    reader.require(recipe.rate >= 0, "rate");
}

void readMotionAndLooks(Reader& reader, ParticleRecipe& recipe) {
    recipe.speed = reader.spread("speed");
    recipe.angle = reader.spread("angle", 90);
    recipe.spin = reader.spread("spin");
    recipe.x = reader.spread("x");
    recipe.y = reader.spread("y");
    recipe.gravity = {reader.number("gravityX"), reader.number("gravityY")};
    recipe.startSize = reader.spread("startSize", 16);
    // The end takes over the middle of the start size but not its range. With a startSize of 20
    // and a startSizeSpread of 5, particles begin between 15 and 25 and end at 20.
    recipe.endSize = reader.spread("endSize", recipe.startSize.middle);
    recipe.startColor = reader.color("startColor", kWhite);
    recipe.endColor = reader.color("endColor", recipe.startColor);
    recipe.additive = reader.text("additive") == "true";
}

}  // namespace

std::optional<ParticleRecipe> ParticleRecipe::load(std::string_view file) {
    std::optional<PropertyList> list = PropertyList::load(file);
    if (!list) return std::nullopt;
    Reader reader(std::move(list->values));
    ParticleRecipe recipe;
    readEmission(reader, recipe);
    readMotionAndLooks(reader, recipe);
    const std::optional<std::string> picture = reader.text("picture");
    if (const std::string fault = reader.fault(); !fault.empty()) {
        logFault("{}: {}", file, fault);
        return std::nullopt;
    }
    // With a softness equal to the radius, the dot fades all the way from its middle to its rim.
    recipe.picture = picture ? pictures().file(*picture) : discPicture(kSoftDotRadius, kSoftDotRadius);
    return recipe.picture ? std::optional(recipe) : std::nullopt;
}

}  // namespace vaultlark
