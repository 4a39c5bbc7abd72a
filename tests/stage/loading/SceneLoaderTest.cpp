/*
 * Feeds JSON scene texts through loadNode and loadTimeline and checks the nodes, defaults and
 * logged faults that come out. The text builders nest: withKeys fills one track for withTimeline,
 * and loadChildren fills the children of withRoot. The fixture's load writes the finished text to
 * scene.csb, over whatever stood there, and loads it. Files that a scene names, such as pictures,
 * fonts or other scenes, have to be in the package before that. A refused scene shows as a null
 * node together with one log line, so tests check both.
 */
#include "stage/loading/SceneLoader.h"

#include "../services/ServicesFixture.h"
#include "stage/render/Particles.h"
#include "stage/render/Sprite.h"
#include "stage/services/Files.h"
#include "stage/widgets/Button.h"
#include "stage/widgets/GlyphText.h"
#include "stage/widgets/PageView.h"
#include "stage/widgets/Text.h"
#include "support/PlainPng.h"

namespace vaultlark {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Builds the overlong texts for the size, depth and key limits, and the runs of includes in
// InclusionIsBounded.
std::string repeated(std::string_view text, int times) {
    std::string result;
    for (int time = 0; time < times; ++time) result += text;
    return result;
}

// Takes the members of the root object without their braces, so several keys fit in one string
// with commas between them, and an empty string gives a bare root.
std::string withRoot(const std::string& keys) {
    return R"({"root": {)" + keys + "}}";
}

// The root stays empty, so a fault in such a file comes from the timeline's own keys.
std::string withTimeline(const std::string& keys) {
    return R"({"root": {}, "timeline": {)" + keys + "}}";
}

// Makes a single rotation track on the root, which the empty node name stands for. The argument is
// a comma-separated list of [frame, value] or [frame, value, easing] entries, and an empty string
// gives a track without keys.
std::string withKeys(const std::string& keys) {
    return withTimeline(R"("tracks": [{"node": "", "property": "rotation", "keys": [)" + keys + "]}]");
}

class SceneLoaderTest : public ServicesFixture {
protected:
    // Tests work their expected sizes from this picture of 40 by 20. For example, a glyph 10 wide
    // that starts at x 35 ends at 45 and so lies outside it.
    SceneLoaderTest() { package.write("wide.png", plainPng(40, 20)); }

    Node* load(const std::string& text) {
        // Tests that load several scenes compare the whole list of faults, so lines from an
        // earlier load must not linger.
        log.clear();
        // Scene files are cached by path and each load reuses the name scene.csb. Without this, a
        // second load in the same test would get the first text again.
        clearSceneFileCache();
        package.write("scene.csb", text);
        return loadNode("scene.csb");
    }

    // Takes the children as comma-separated objects without the surrounding brackets.
    Node* loadChildren(const std::string& children) {
        return load(withRoot(R"("children": [)" + children + "]"));
    }
};

TEST_F(SceneLoaderTest, ANodeGetsItsKeysAndItsCustomObjectKeepsItsOrder) {
    // The values differ from one another and from plain defaults, so a key that is ignored or
    // stored in the wrong property shows up. The colour mixes upper and lower case digits on
    // purpose.
    const Node* node = load(withRoot(R"("name": "lid", "tag": 7, "position": [1, 2.5], "size": [30, 40],
        "anchor": [1, 0], "scale": [-1, 2], "rotation": 45, "visible": false, "opacity": 9, "color": "#10Ff30",
        "custom": {"z": ["灯"], "a": {"n": 1}})"));
    ASSERT_TRUE(node);
    EXPECT_EQ(node->name(), "lid");
    EXPECT_EQ(node->tag(), 7);
    EXPECT_EQ(node->position(), (Vec2{1, 2.5}));
    EXPECT_EQ(node->contentSize(), (Size{30, 40}));
    EXPECT_EQ(node->anchor(), (Vec2{1, 0}));
    EXPECT_EQ(node->scale(), (Vec2{-1, 2}));
    EXPECT_EQ(node->rotation(), 45);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->opacity(), 9);
    EXPECT_EQ(node->color(), (Color{0x10, 0xff, 0x30}));
    // The custom object comes back as compact text: z stays before a, where a sorted map would
    // swap them, and the character outside ASCII isn't escaped.
    EXPECT_EQ(node->customProperty(), R"({"z":["灯"],"a":{"n":1}})");
}

TEST_F(SceneLoaderTest, EveryTypeIsMadeWithItsDefaults) {
    package.write("digits.fnt",
                  R"({"picture": "wide.png", "lineHeight": 20, "glyphs": {"7": [0, 0, 10, 20, 12]}})");
    package.write("sparks.plist", "<plist><dict><key>count</key><integer>5</integer></dict></plist>");
    Node* root = loadChildren(R"(
        {"name": "sprite", "type": "sprite", "picture": "wide.png"},
        {"name": "image", "type": "image", "picture": "wide.png", "size": [5, 6], "slices": [1, 1, 1, 1]},
        {"name": "button", "type": "button", "picture": "wide.png", "title": "Go", "enabled": false},
        {"name": "layout", "type": "layout", "background": "#00000080", "touch": true},
        {"name": "list", "type": "scrollView", "size": [50, 50], "innerSize": [50, 300], "children": [{}]},
        {"name": "pages", "type": "pageView", "size": [50, 50], "children": [{}, {}]},
        {"name": "text", "type": "text", "text": "Hello", "area": [200, 90], "align": "center"},
        {"name": "score", "type": "bitmapText", "font": "digits.fnt", "text": "77"},
        {"name": "clock", "type": "atlasText", "picture": "wide.png", "cell": [10, 20], "text": "013"},
        {"name": "sparks", "type": "particles", "emitter": "sparks.plist"})");
    // Checked first, because find below would give nothing to look at for a child that failed to
    // load.
    ASSERT_THAT(log.faults(), IsEmpty());
    EXPECT_EQ(find<Sprite>(root, "sprite")->contentSize(), (Size{40, 20}));
    // With no position or anchor given, the image is centred on the origin: half of 5 by 6 to the
    // left and below gives -2.5 and -3.
    EXPECT_EQ(find<ImageView>(root, "image")->worldBounds(), (Rect{{-2.5, -3}, {5, 6}}));
    EXPECT_FALSE(find<ImageView>(root, "image")->isTouchEnabled());
    const auto* button = find<Button>(root, "button");
    // Taking touches and being enabled are separate: "enabled": false leaves the button's touch
    // flag on.
    EXPECT_TRUE(button->isTouchEnabled() && !button->isEnabled() && button->title() == "Go");
    const auto* layout = find<Layout>(root, "layout");
    // A layout takes touches here because the file asks for it, but doesn't clip by itself,
    // whereas the scroll view below does both without being told.
    EXPECT_TRUE(layout->isTouchEnabled() && !layout->isClipping());
    const auto* list = find<ScrollView>(root, "list");
    EXPECT_TRUE(list->isTouchEnabled() && list->isClipping());
    EXPECT_EQ(list->inner().contentSize(), (Size{50, 300}));
    // Children listed under a scroll view go into its inner node, not beside it.
    EXPECT_EQ(list->inner().children().size(), 1U);
    // Pages are laid side by side at the view's width, so the second one starts at x 50.
    EXPECT_EQ(find<PageView>(root, "pages")->inner().children().at(1)->position().x, 50);
    // A given area fixes the size, however short the text is.
    EXPECT_EQ(find<Text>(root, "text")->contentSize(), (Size{200, 90}));
    // Two glyphs that each advance by 12 make 24; the advance counts, not the glyph's width of 10.
    EXPECT_EQ(find<GlyphText>(root, "score")->contentSize(), (Size{24, 20}));
    // Three cells of 10 make 30. The picture holds four such cells side by side, enough for the
    // digits 0 to 3.
    EXPECT_EQ(find<GlyphText>(root, "clock")->contentSize(), (Size{30, 20}));
    EXPECT_TRUE(find<Particles>(root, "sparks"));
}

TEST_F(SceneLoaderTest, MissingArtIsLoggedAndTheRestLoads) {
    package.write("bad.fnt", R"({"picture": "wide.png", "lineHeight": 20, "glyphs": {"7": [0, 0]}})");
    package.write("far.fnt",
                  R"({"picture": "wide.png", "lineHeight": 20, "glyphs": {"7": [35, 0, 10, 20, 9]}})");
    const Node* root = loadChildren(R"(
        {"type": "image", "picture": "gone.png"}, {"type": "sprite", "picture": {"frame": "key_i.png"}},
        {"type": "particles", "emitter": "gone.plist"}, {"type": "bitmapText", "font": "bad.fnt"},
        {"type": "bitmapText", "font": "far.fnt", "text": "7"})");
    ASSERT_TRUE(root);
    // Each node stays in the tree even when its art is unusable, so the count matches the five
    // entries, and the faults come in the order of the children.
    EXPECT_EQ(root->children().size(), 5U);
    EXPECT_THAT(log.faults(),
                ElementsAre(HasSubstr("gone.png"), HasSubstr("key_i.png"), HasSubstr("gone.plist"),
                            HasSubstr("bad.fnt: glyphs.7"), HasSubstr("outside")));
}

TEST_F(SceneLoaderTest, APictureTrackSwitchesThePictureAndKeepsTheSize) {
    package.write("tall.png", plainPng(10, 30));
    // The sprite is held by a RefPtr because loadNode hands out a raw pointer and the node has no
    // parent until it joins the scene below.
    const RefPtr sprite = dynamic_cast<Sprite*>(load(R"({"root": {"type": "sprite", "picture": "wide.png"},
        "timeline": {"fps": 10, "tracks": [{"node": "", "property": "picture", "keys": [[1, "tall.png"]]}]}})"));
    director().replaceScene(sceneWith(sprite));
    step();
    Timeline* timeline = loadTimeline("scene.csb");
    timeline->play(Playback::Once);
    sprite->runAction(timeline);
    // At 10 frames a second, frame 1 falls at 0.1 seconds. That is reached on the third step, so
    // after two the old picture must still be there.
    step(2);
    EXPECT_EQ(sprite->picture().size(), (Size{40, 20}));
    step();
    EXPECT_EQ(sprite->picture().size(), (Size{10, 30}));
    // The content size stays as it was set up at loading, although the new picture is 10 by 30.
    EXPECT_EQ(sprite->contentSize(), (Size{40, 20}));
}

TEST_F(SceneLoaderTest, IncludedChildrenComeFirstAndFollowTheNodesOwnSize) {
    package.write("bar.csb", withRoot(R"("size": [100, 10], "children": [
        {"name": "end", "position": [100, 0], "pin": [1, 0]}])"));
    const Node* root = loadChildren(R"({"file": "bar.csb"},
        {"file": "bar.csb", "size": [300, 10], "children": [{"name": "own", "pin": [1, 0]}]})");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->children()[0]->contentSize(), (Size{100, 10}));
    // The second include overrides the file's width of 100 with 300. The included child is pinned
    // to the right edge, so it moves by the difference: 100 + 200 = 300.
    const auto& children = root->children()[1]->children();
    ASSERT_EQ(children.size(), 2U);
    EXPECT_EQ(children[0]->position().x, 300);
    // The node's own child was placed against the final size of 300 to begin with. Its pin has no
    // change to follow, so it stays at 0.
    EXPECT_EQ(children[1]->position().x, 0);
}

TEST_F(SceneLoaderTest, FilesAreCachedByFullPathUntilCleared) {
    package.write("Bed/s00.csb", withRoot(R"("name": "bed")"));
    package.write("Camp/s00.csb", withRoot(R"("name": "camp")"));
    files().setSearchPaths({"Bed"});
    // Renaming the loaded node must not reach the cache: the next load still says "bed". That same
    // load also shows that the rewritten file isn't read before the cache is cleared.
    loadNode("s00.csb")->setName("changed");
    package.write("Bed/s00.csb", withRoot(R"("name": "new bed")"));
    EXPECT_EQ(loadNode("s00.csb")->name(), "bed");
    clearSceneFileCache();
    EXPECT_EQ(loadNode("s00.csb")->name(), "new bed");
    files().setSearchPaths({"Camp"});
    // No clearing is needed here. The same short name now resolves to another full path, which has
    // an entry of its own.
    EXPECT_EQ(loadNode("s00.csb")->name(), "camp");

    EXPECT_FALSE(loadNode("s01.csb"));
    // The list covers the whole test, so it also proves that the earlier loads logged nothing.
    EXPECT_THAT(log.faults(), ElementsAre("s01.csb: no such file"));
}

TEST_F(SceneLoaderTest, AMalformedFileGivesNoneAndOneLineWithThePlace) {
    // Each text is paired with a piece of the expected log line, mostly the path to the faulty
    // value. Several values sit just past a limit: 4294967296 is one more than 32 bits hold, 256
    // one more than a byte, and 1e39 is valid as a double but too large for a float. The three
    // million spaces are harmless JSON around a good root, so only the size can be at fault there.
    const std::pair<std::string, const char*> cases[] = {
        {"", "line 1"},
        {"{\n\"root\": {,}}", "line 2"},
        {"[]", "top level: expected an object"},
        {"{}", R"("root" is missing)"},
        {withRoot("\"name\": \"\xff\""), "UTF-8"},
        {withRoot(R"("children": [{}, {"nmae": "x"}])"), "root.children[1].nmae: unknown key"},
        {withRoot(R"("picture": "wide.png")"), "root.picture: unknown key"},
        {withRoot(R"("type": "slider")"), R"(root.type: unknown value "slider")"},
        {withRoot(R"("visible": 1)"), "root.visible"},
        {withRoot(R"("tag": 4294967296)"), "root.tag"},
        {withRoot(R"("position": [1])"), "root.position"},
        {withRoot(R"("position": [0, 1e39])"), "root.position[1]"},
        {withRoot(R"("rotation": 1e999)"), "1e999"},
        {withRoot(R"("rotation": NaN)"), "line 1"},
        {withRoot(R"("size": [-1, 1])"), "root.size[0]"},
        {withRoot(R"("opacity": 256)"), "root.opacity"},
        {withRoot(R"("color": "#12345g")"), "root.color"},
        {withRoot(R"("custom": 3)"), "root.custom"},
        {withRoot(R"("file": "../other.csb")"), "root.file"},
        {withRoot(R"("type": "image", "picture": "/etc/passwd")"), "root.picture"},
        {withRoot(R"("type": "text", "fontSize": 50000)"), "root.fontSize"},
        {withRoot(R"("type": "text", "text": ")" + repeated("long ", 3000) + '"'), "root.text"},
        {withRoot(R"("type": "atlasText", "picture": "wide.png", "cell": [0, 0])"), "root.cell[0]"},
        {withTimeline(R"("fps": 0)"), "timeline.fps"},
        {withTimeline(R"("animations": {"open": [5, 4]})"), "timeline.animations.open[1]"},
        {withKeys(""), "timeline.tracks[0].keys"},
        {withKeys("[5, 0], [4, 0]"), "timeline.tracks[0].keys[1]"},
        {withKeys("[0, true]"), "timeline.tracks[0].keys[0][1]"},
        {withKeys(R"([0, 0, "wobble"])"), "timeline.tracks[0].keys[0][2]"},
        {withRoot(R"("name": "\"[", "custom": )" + repeated("[", 100'000)), "nested too deeply"},
        {withRoot(repeated(R"("tag": 1,)", 2000)), "too many keys"},
        {withRoot(std::string(3'000'000, ' ')), "too large"},
    };
    for (const auto& [text, place] : cases) {
        EXPECT_FALSE(load(text)) << place;
        EXPECT_THAT(log.faults(), ElementsAre(AllOf(HasSubstr("scene.csb: "), HasSubstr(place))));
        // Comes after the log check because the same broken file is read again for its timeline,
        // and a line from that would upset the count.
        EXPECT_FALSE(loadTimeline("scene.csb")) << place;
    }
}

TEST_F(SceneLoaderTest, InclusionIsBounded) {
    // The leading empty child lets each include begin with a comma, so the list is valid JSON for
    // any number of times.
    const auto including = [](const std::string& file, int times) {
        return withRoot(R"("children": [{})" + repeated(R"(, {"file": ")" + file + R"("})", times) + "]");
    };
    // Writes length files that each include the next one, branches times over, and then a last
    // file that includes nothing and ends the chain.
    const auto writeChain = [&](const std::string& name, int length, int branches) {
        for (int link = 0; link < length; ++link) {
            package.write(name + std::to_string(link), including(name + std::to_string(link + 1), branches));
        }
        package.write(name + std::to_string(length), withRoot(""));
    };
    writeChain("deep", 200, 1);
    // Twenty levels with ten includes each would unfold to 10^20 nodes from 21 tiny files, so the
    // total has to be limited while loading, not afterwards.
    writeChain("wide", 20, 10);
    package.write("back.csb", including("scene.csb", 1));
    package.write("broken.csb", withRoot(R"("tag": "x")"));
    package.write("heavy.csb", withRoot(R"("custom": ")" + std::string(500'000, 'x') + '"'));
    package.write("many.csb", including("heavy.csb", 1000));

    const std::pair<const char*, const char*> cases[] = {
        {"scene.csb", "scene.csb > scene.csb: a file includes itself"},
        {"back.csb", "scene.csb > back.csb > scene.csb: a file includes itself"},
        {"gone.csb", "scene.csb: includes gone.csb: no such file"},
        {"broken.csb", "broken.csb: root.tag"},
        {"deep0", "nested too deeply"},
        {"wide0", "too large"},
        {"many.csb", "too large"},
    };
    for (const auto& [file, fault] : cases) {
        // The scene includes the file twice, yet one line is expected: loading ends at the first
        // fault.
        EXPECT_FALSE(load(including(file, 2))) << file;
        EXPECT_THAT(log.faults(), ElementsAre(HasSubstr(fault)));
    }
}

}  // namespace
}  // namespace vaultlark
