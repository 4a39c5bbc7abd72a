// Changes and crosses inputs as JSON trees, since changed bytes seldom get past a strict parser. Inputs that
// are no JSON, and a share of the others, still get libFuzzer's own changes.
#include <nlohmann/json.hpp>
#include <random>

extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t maxSize);

namespace {

using Json = nlohmann::json;
using Random = std::minstd_rand;

constexpr std::size_t kGrowthBytes = 32;
constexpr const char* kOddValues = R"([0, 1, -1, 2, 17, 255, 0.5, 1e-6, 1e-40, 1000, 30000, 1000000, -1000000,
    2147483647, -2147483648, 1e30, true, false, null, [], {}, [0, 0], [1e6, 1e6], [1e-6, 1e-6], [-1, -1],
    "", "0", "-1", "2147483647", "1e39", "nan", "inf", "%s%n", "..", "/"])";

Json parsed(std::string_view text) {
    return Json::parse(text, nullptr, false);
}

std::string textOf(const Json& tree) {
    return tree.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void collect(Json& value, std::vector<Json*>& values) {
    values.push_back(&value);
    if (!value.is_structured()) return;
    for (Json& child : value) collect(child, values);
}

// Any value of the tree that is of the kind, or of any kind when there is no such value.
Json& pick(Json& tree, Random& random, std::optional<Json::value_t> kind = {}) {
    std::vector<Json*> values;
    collect(tree, values);
    if (kind) std::erase_if(values, [&](const Json* value) { return value->type() != kind; });
    return values.empty() ? pick(tree, random) : *values[random() % values.size()];
}

Json::iterator anyChild(Json& parent, Random& random) {
    return std::next(parent.begin(), static_cast<std::ptrdiff_t>(random() % parent.size()));
}

// Puts a part of `donor` into the tree: a member into an object, an element into a list, or a value in place
// of another.
void graft(Json& tree, Json donor, Random& random) {
    Json& target = pick(tree, random);
    Json& source = pick(donor, random, target.type());
    if (target.type() != source.type() || !source.is_structured() || source.empty()) {
        target = source;
        return;
    }
    const auto child = anyChild(source, random);
    if (target.is_object()) {
        target[child.key()] = *child;
    } else {
        target.insert(target.empty() ? target.end() : anyChild(target, random), *child);
    }
}

std::string mutated(std::string text, Random& random);

void mutate(Json& tree, Random& random) {
    static const Json oddValues = parsed(kOddValues);
    if (random() % 3 == 0) return graft(tree, tree, random);
    Json& value = pick(tree, random);
    if (value.is_string() && random() % 4 != 0) {
        value = mutated(value.get<std::string>(), random);
    } else if (value.is_structured() && !value.empty() && random() % 4 != 0) {
        value.erase(anyChild(value, random));
    } else {
        value = oddValues[random() % oddValues.size()];
    }
}

// Also for the strings within a tree, which may hold JSON in their turn.
std::string mutated(std::string text, Random& random) {
    Json tree = parsed(text);
    if (tree.is_structured() && random() % 8 != 0) {
        mutate(tree, random);
        return textOf(tree);
    }
    const std::size_t size = text.size();
    text.resize(size + kGrowthBytes);
    text.resize(LLVMFuzzerMutate(text.data(), size, text.size()));
    return text;
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    Random random(seed);
    return mutated({data, size}, random).copy(data, maxSize);
}

extern "C" std::size_t LLVMFuzzerCustomCrossOver(const char* first, std::size_t firstSize, const char* second,
                                                 std::size_t secondSize, char* out, std::size_t maxSize,
                                                 unsigned seed) {
    Random random(seed);
    Json tree = parsed({first, firstSize});
    Json donor = parsed({second, secondSize});
    if (!tree.is_structured() || !donor.is_structured()) return 0;
    graft(tree, std::move(donor), random);
    return textOf(tree).copy(out, maxSize);
}
