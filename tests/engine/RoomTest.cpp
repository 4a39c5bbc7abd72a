/*
 * Plays a one-room game made from scene files and data that a test supplies. The constructor
 * writes the first scene and a road whose factory creates the room later, so a test can still
 * change settings and hooks until `begin` opens the room. Queries then read the running room,
 * while the take functions hand out sounds and faults once. What a test leaves untaken in the
 * fault log makes `TearDown` fail.
 */
#include "RoomTest.h"

#include <algorithm>

#include "stage/widgets/ImageView.h"
#include "stage/widgets/Layout.h"

namespace vaultlark {
namespace {

constexpr const char* kTexts = R"({"0":{
    "info1":"It is dark.","info2":"Who is there?","info3":"Only the cat.","locked":"It is locked.",
    "long":"The lid is far too heavy to lift with bare hands, and there is nothing here to use as a lever.",
    "hint_1":"Look up","hint_2":"Look down","answer_1":"The beam","answer_2":"The mat",
    "help_1":"Tap","help_2":"Double tap","help_3":"Hints"}})";

class Attic : public MainScene {
public:
    explicit Attic(std::function<void(MainScene&)> setUp) : setUp_(std::move(setUp)) {}

    void setupStaticVars() override {
        setS_UDName("Attic");
        setS_LocalStrings(kTexts);
        setS_HintOrders(R"(["hint_1","hint_2"])");
        setS_AnswerOrders(R"(["answer_1","answer_2"])");
        // Runs last, so a test can replace the texts and orders set above.
        setUp_(*this);
    }

private:
    std::function<void(MainScene&)> setUp_;
};

}  // namespace

RoomTest::RoomTest() {
    folder.scene("s00", {});
    // Captures `this`, not the values: the settings are read when a room is set up, so the fixture
    // must outlive the road's rooms.
    const auto setUp = [this](MainScene& attic) {
        attic.setS_ItemSettings(itemSettings);
        attic.setS_HaPics(hintPictures);
        if (setUpRoom) setUpRoom(attic);
    };
    road = std::make_shared<DirectRoad>([setUp](const std::string&) { return create<Attic>(setUp); },
                                        folder.path());
}

void RoomTest::TearDown() {
    // The player goes first, so that faults logged while it is torn down are still caught below.
    player_.reset();
    EXPECT_THAT(takeFaults(), IsEmpty());
}

Player& RoomTest::begin() {
    player_.reset();
    soundsTaken_ = 0;
    return player_.emplace(road, options).open("Attic").start();
}

std::vector<std::string> RoomTest::requirements() {
    std::vector<std::string> names;
    for (const JsonValue* name : room().getHadRequires()->children()) names.push_back(name->as_string());
    return names;
}

std::vector<std::string> RoomTest::takeSounds() {
    const auto& all = player().stage().playedEffects();
    // With 2 sounds taken and 5 played, the exchange gives 2 and stores 5, so the last three are
    // returned. If the list has become shorter, as with 5 taken and 1 played, the minimum keeps
    // the start in range and nothing is returned.
    const std::size_t first = std::min(std::exchange(soundsTaken_, all.size()), all.size());
    return {all.begin() + static_cast<std::ptrdiff_t>(first), all.end()};
}

// The sounds that scripts name are made up, and are only listened for.
std::vector<std::string> RoomTest::takeFaults() {
    std::vector<std::string> faults = log_.faults();
    log_.clear();
    std::erase_if(faults, [](const std::string& line) { return line.find(".mp3") != std::string::npos; });
    return faults;
}

int RoomTest::shellRequests(std::string_view request) const {
    // Matches the start of a line, so a bare request name counts calls with whatever arguments,
    // and a name written with its arguments counts just those.
    const std::string start = fmt::format("XBridge::{}", request);
    return static_cast<int>(std::ranges::count_if(
        log_.traces(), [&](const std::string& line) { return line.starts_with(start); }));
}

std::vector<std::string> RoomTest::stack() {
    std::vector<std::string> names;
    for (const Node* shown : room().getRoomNode()->children()) names.push_back(shown->name());
    return names;
}

bool RoomTest::showsFrame(std::string_view image, std::string_view frame) {
    Node& shown = player().node(image);
    const auto* layout = dynamic_cast<Layout*>(&shown);
    // A layout is asked for its background; another node has to be an ImageView. An empty picture
    // gives false before its region is compared.
    const Picture picture = layout ? layout->backgroundPicture() : player().node<ImageView>(image).picture();
    return shown.isShowing() && picture && picture.region == pictures().frame(frame).region;
}

}  // namespace vaultlark
