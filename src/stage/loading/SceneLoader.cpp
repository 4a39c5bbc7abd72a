/*
 * Builds a node tree from a scene file and the files it includes, in two passes over the cached
 * recipes. The first pass, `admitFile` and `admit`, resolves inclusions, counts nodes and bytes,
 * and may refuse. The second, `build` and `fill`, makes the nodes and relies on the
 * `includedRoots_` that the first filled in. Both passes borrow recipes from the parsed files, so
 * the cache must not be cleared between them.
 */
#include "stage/loading/SceneLoader.h"

#include <algorithm>

#include "stage/loading/ParsedFiles.h"
#include "stage/services/Files.h"
#include "stage/services/Log.h"
#include "stage/widgets/PageView.h"

namespace vaultlark {
namespace {

// A few small files that include each other several times describe a tree of any size, so these bound the
// tree with every inclusion counted.
constexpr std::size_t kMaxNodes = 20'000;
// With files of 2 MiB each, eight in total still pass and a ninth is refused.
constexpr std::size_t kMaxBytes = std::size_t{16} * 1024 * 1024;
// Children and inclusions both add a level. The root is at depth 0, so 101 levels pass.
constexpr int kMaxDepth = 100;

void adopt(Node& parent, Node* child) {
    if (auto* pages = dynamic_cast<PageView*>(&parent)) return pages->addPage(child);
    parent.addChild(child);
}

// Follows all inclusions first, so that nothing is made of a tree that can't be finished.
class TreeBuilder {
public:
    Node* load(std::string_view name) {
        const SceneFile* file = admitFile(name, 0);
        return file ? build(file->root) : nullptr;
    }

private:
    struct OpenFile {
        std::string_view name;
        const SceneFile* file;
    };

    const SceneFile* admitFile(std::string_view name, int depth) {
        const SceneFile* file = parsedFiles().scene(name);
        if (!file) return nullptr;
        // Looked up before the push, since afterwards the file would find itself. The cache gives
        // one pointer per path, so a file is recognised under a different name too. It is pushed
        // even when refused, so that the log shows the closed circle, as in "a > b > a".
        const bool isOpen = std::ranges::count(openFiles_, file, &OpenFile::file) > 0;
        openFiles_.push_back({name, file});
        byteCount_ += file->byteCount;
        const bool admitted = isOpen ? refuse("a file includes itself") : admit(file->root, depth);
        openFiles_.pop_back();
        return admitted ? file : nullptr;
    }

    bool admit(const NodeRecipe& recipe, int depth) {
        if (depth > kMaxDepth) return refuse("the nodes are nested too deeply");
        if (++nodeCount_ > kMaxNodes || byteCount_ > kMaxBytes) return refuse("the tree is too large");
        if (!recipe.file.empty()) {
            // Asked before `admitFile`, so that a missing file is logged with the chain of
            // inclusions that leads to it.
            if (!files().isFile(recipe.file))
                return refuse(fmt::format("includes {}: no such file", recipe.file));
            const SceneFile* included = admitFile(recipe.file, depth + 1);
            if (!included) return false;
            // Keyed by the recipe's address in the cache. A file included twice enters the same
            // pairs again, which changes nothing.
            includedRoots_[&recipe] = &included->root;
        }
        return std::ranges::all_of(recipe.children,
                                   [&](const auto& child) { return admit(child, depth + 1); });
    }

    bool refuse(std::string_view fault) const {
        std::string chain;
        for (const OpenFile& open : openFiles_) chain.append(chain.empty() ? "" : " > ").append(open.name);
        logFault("{}: {}", chain, fault);
        return false;
    }

    Node* build(const NodeRecipe& recipe) const {
        Node* node = recipe.makeNode();
        fill(*node, recipe);
        return node;
    }

    // The included children come at the size they were composed for, so their pins follow the node's own.
    void fill(Node& node, const NodeRecipe& recipe) const {
        // Just the size, inner size and children of the included root reach this node. Its name,
        // position and the like don't, as the node was made from the including recipe. The
        // including recipe's size comes second and wins. `at` finds its entry because `admit` has
        // visited each recipe that is built.
        if (!recipe.file.empty()) fill(node, *includedRoots_.at(&recipe));
        if (recipe.size) node.setContentSize(*recipe.size);
        auto* scroller = recipe.kind.innerSize ? dynamic_cast<ScrollView*>(&node) : nullptr;
        if (scroller) scroller->setInnerSize(*recipe.kind.innerSize);
        for (const NodeRecipe& child : recipe.children) adopt(node, build(child));
    }

    std::vector<OpenFile> openFiles_;
    std::map<const NodeRecipe*, const NodeRecipe*> includedRoots_;
    std::size_t nodeCount_ = 0;
    std::size_t byteCount_ = 0;
};

}  // namespace

Node* loadNode(std::string_view file) {
    return TreeBuilder().load(file);
}

// Gives the timeline of this file alone; those of included files aren't looked at.
Timeline* loadTimeline(std::string_view file) {
    const SceneFile* parsed = parsedFiles().scene(file);
    return parsed ? create<Timeline>(std::string(file), parsed->timeline) : nullptr;
}

void clearSceneFileCache() {
    parsedFiles().clear();
}

}  // namespace vaultlark
