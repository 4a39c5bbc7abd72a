/*
 * Runs a room from a data file in place of a class of its own. create names the room before
 * starting it, as setupStaticVars goes by that name to find the file. That method lays down
 * defaults, lets readDataFile replace those the file gives, and only then hands the texts to
 * LocalStringsManager. What is wrong with the data is logged and doesn't stop the reading of the
 * other keys. The file may also name the end node, which dealClickAbledNodes compares with the
 * name it is given.
 */
#include "lobby/RoomsCommon.h"

#include "engine/LocalStringsManager.h"
#include "engine/Windows.h"
#include "foundation/JsonValue.h"
#include "rooms/common/Dialog.h"
#include "rooms/common/RoomData.h"
#include "stage/services/Files.h"
#include "stage/services/Log.h"

namespace vaultlark {
namespace {

// Only its texts are used.
constinit const RoomSheet kDefaults{
    .name = "",
    .story =
        {
            {1,
             {.en = "Uncle: An incident happened in Baker Street!",
              .zh = "叔叔：贝克街发生了案件！",
              .ja = "おじさん：ベーカー街で事件が起きたぞ！",
              .ko = "삼촌: 베이커 거리에서 사건이 일어났어!",
              .zhHant = "叔叔：貝克街發生了案件！"}},
            {2,
             {.en = "Uncle: The police officer and the detective are looking for clues, so let's go help!",
              .zh = "叔叔：警官和侦探正在寻找线索，我们去帮忙吧！",
              .ja = "おじさん：警官と探偵が手がかりを探している。手伝いに行こう！",
              .ko = "삼촌: 경찰관과 탐정이 단서를 찾고 있으니 우리도 도우러 가자!",
              .zhHant = "叔叔：警官和偵探正在尋找線索，我們去幫忙吧！"}},
            {3,
             {.en = "Vudov: Leave it to this famous detective Vudov!",
              .zh = "武多夫：就交给我名侦探武多夫吧！",
              .ja = "ヴドフ：この名探偵ヴドフにおまかせあれ！",
              .ko = "부도프: 이 명탐정 부도프에게 맡겨 주세요!",
              .zhHant = "武多夫：就交給我名偵探武多夫吧！"}},
            {4,
             {.en = "Uncle & Vudov: Fortunately, she was just hungry...",
              .zh = "叔叔和武多夫：还好，她只是饿了……",
              .ja = "おじさんとヴドフ：よかった、お腹がすいていただけだった……",
              .ko = "삼촌과 부도프: 다행히 배가 고팠을 뿐이었네...",
              .zhHant = "叔叔和武多夫：還好，她只是餓了……"}},
            {5,
             {.en = "Mary: Thank you for saving me!",
              .zh = "玛丽：谢谢你们救了我！",
              .ja = "メアリー：助けてくれてありがとう！",
              .ko = "메리: 구해 주셔서 고마워요!",
              .zhHant = "瑪麗：謝謝你們救了我！"}},
        },
    .steps = "1-40",
    .opening = {},
};

using Type = JsonValue::Type;

struct DataString {
    std::string_view key;
    void (MainScene::*set)(std::string);
    // What the string's text must be.
    Type holds;
};

// A new key needs only a line here, as long as its setter takes a string. The types agree with the
// defaults in setupStaticVars: "{}" for "i" and "p", "[]" for "h" and "a".
constexpr DataString kDataStrings[] = {{"l", &MainScene::setS_LocalStrings, Type::Object},
                                       {"i", &MainScene::setS_ItemSettings, Type::Object},
                                       {"h", &MainScene::setS_HintOrders, Type::Array},
                                       {"a", &MainScene::setS_AnswerOrders, Type::Array},
                                       {"p", &MainScene::setS_HaPics, Type::Object}};

// Kept out of the table because its value isn't passed on as text: it is parsed, and readFlow
// shares out its elements.
constexpr std::string_view kFlowKey = "e";

// The room still takes what the value gives, as it always has; the line says why it may not play as meant.
void logWhatIsWrong(const std::string& file, std::string_view key, const JsonValue& value, Type holds) {
    const std::string_view kind = holds == Type::Object ? "an object" : "a list";
    // The values are JSON inside strings: "h":"[3,5]" passes, while "h":[3,5] is logged here.
    if (value.getType() != Type::String) {
        logFault("{}: \"{}\" is not a string that holds {} in JSON", file, key, kind);
        return;
    }
    const std::string& text = value.as_string();
    if (!JsonValue::isValidRoot(text) || JsonValue::parse(text)->getType() != holds)
        logFault("{}: \"{}\" does not hold {} in JSON", file, key, kind);
}

// [opening lines, ending lines, end node, first scene]
void logWhatIsWrongInFlow(const std::string& file, const JsonValue& flow) {
    struct Element {
        Type type;
        std::string_view what;
        std::string_view kind;
    };
    constexpr Element kElements[] = {{Type::Array, "the opening lines", "a list"},
                                     {Type::Array, "the ending lines", "a list"},
                                     {Type::String, "the end node", "a name"},
                                     {Type::String, "the first scene", "a name"}};
    for (std::size_t index = 0; index < std::size(kElements); ++index) {
        const JsonValue* element = flow.objectAt(index, false);
        const auto& [type, what, kind] = kElements[index];
        // An element that is absent or null goes unreported, as each place may be left out. For
        // [[],[],7] the log says that place 3, counted from 1, is not a name.
        if (element && !element->isNull() && element->getType() != type)
            logFault("{}: \"{}\": {} (place {}) is not {}", file, kFlowKey, what, index + 1, kind);
    }
}

}  // namespace

RoomsCommon* RoomsCommon::create(const std::string& roomName) {
    // Holds the room while it starts, so that a failed start lets go of it on return. After a good
    // start, autorelease keeps it alive for the caller once this reference ends.
    const RefPtr<RoomsCommon> room = new RoomsCommon;
    if (!room->init(roomName)) return nullptr;
    autorelease(room);
    return room;
}

bool RoomsCommon::init(const std::string& roomName) {
    setLocalName(roomName);
    return MainScene::init();
}

Scene* RoomsCommon::createScene() {
    return sceneWith(create(""));
}

void RoomsCommon::setupStaticVars() {
    addRoomSheets();
    setS_UDName(localName_);
    setS_LocalStrings(localStringsOf(kDefaults));
    // Empty JSON of the type each setting holds, so a key that the file lacks still leaves a text
    // that can be parsed.
    setS_ItemSettings("{}");
    setS_HintOrders("[]");
    setS_AnswerOrders("[]");
    setS_HaPics("{}");
    readDataFile();
    LocalStringsManager::getInstance()->init(getS_LocalStrings());
}

void RoomsCommon::dealClickAbledNodes(Node* node, const std::string& name) {
    // Without the check for an empty name, a room with no ending would start one at a node of
    // empty name. The base class deals with the node in either case, after the ending has been
    // started.
    if (node && !endSceneName_.empty() && name == endSceneName_) {
        playEnding(*this, *node, name, EndingForm::Captioned);
    }
    MainScene::dealClickAbledNodes(node, name);
}

// Every value is a string that holds JSON text. A key that is missing keeps its default.
void RoomsCommon::readDataFile() {
    const std::string file = localName_ + "_sets";
    // The built-in story is there for the texts that a room's scenes name, and not to be told.
    if (!files().isFile(file)) return leaveOutOpeningDialog();
    const std::string text = files().read(file).value_or("");
    const JsonValue* data = JsonValue::parse(text);
    if (!JsonValue::isValidRoot(text) || data->getType() != JsonValue::Type::Object) {
        logFault("{}: not a JSON object", file);
        return;
    }
    for (const auto& [key, set, holds] : kDataStrings) {
        const JsonValue* value = data->objectForKey(key, false);
        if (!value) continue;
        logWhatIsWrong(file, key, *value, holds);
        (this->*set)(value->as_string());
    }
    const JsonValue* flowText = data->objectForKey(kFlowKey, false);
    if (flowText) logWhatIsWrong(file, kFlowKey, *flowText, Type::Array);
    // Without the key the flow becomes a JSON null, so the check and readFlow are called in the
    // same way whether it is there or not.
    const JsonValue& flow = *JsonValue::parse(flowText ? flowText->as_string() : "null");
    logWhatIsWrongInFlow(file, flow);
    readFlow(flow);
}

// [opening lines, ending lines, end node, first scene]
void RoomsCommon::readFlow(const JsonValue& flow) {
    setStartInfos(flow.objectAt(0, false));
    setTempInfos(flow.objectAt(1, false));
    // The last two keep their earlier value when absent, whereas the first two setters are called
    // regardless. With [[],[],"door","hall"] the ending starts when the node "door" is dealt with.
    if (const JsonValue* endNode = flow.objectAt(2, false)) endSceneName_ = endNode->as_string();
    if (const JsonValue* firstScene = flow.objectAt(3, false)) setS_DefaultScene(firstScene->as_string());
}

}  // namespace vaultlark
