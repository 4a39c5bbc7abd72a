/*
 * Pins down how a lenient JSON tree reads, edits and writes text. A level is split into children
 * when something first asks for them, and until then it is written back as it came. That is why
 * many tests make a deep copy before they compare. In an object, a child that is set or pushed
 * replaces the one of the same name and goes to the end. The last tests set the bounds: deep, wide
 * and random texts must still give a tree.
 */
#include "foundation/JsonValue.h"

#include <gmock/gmock.h>

#include <random>

#include "foundation/JsonText.h"

namespace vaultlark {
namespace {

using namespace std::string_literals;
using Type = JsonValue::Type;

class JsonValueTest : public testing::Test {
    // Parsing and copying hand out nodes that the autorelease pool holds, so they are freed here
    // before the next test.
    void TearDown() override { drainAutoreleasePool(); }
};

// A deep copy reads every level, so this shows how the whole text was understood.
std::string understood(std::string_view text) {
    return JsonValue::parse(text)->copy(true)->str();
}

std::string repeated(std::string_view part, int times) {
    std::string text;
    while (times-- > 0) text += part;
    return text;
}

TEST_F(JsonValueTest, SplitsSoundAndMalformedText) {
    // Broken text is cut by fixed rules. The last character of a level is taken for its closing
    // bracket, so an unfinished 234 becomes 23. A bare word loses its first and last letter as if
    // they were quotes, so word becomes or. A trailing comma adds nothing, but two commas in a row
    // have an empty text between them.
    const std::pair<std::string, std::string> cases[] = {
        {"", "null"},
        {" {\t\"a\" : 1 ,\n \"b\" : [ 1 , \" x \" ] }\r\n\0"s, R"({"a":1,"b":[1," x "]})"},
        {R"({"a":1,"b":2,"a":3})", R"({"b":2,"a":3})"},
        {R"({"a,:{[\"":"]},\\","b":{"c":"}"}})", R"({"a,:{[\"":"]},\\","b":{"c":"}"}})"},
        {R"([["]"],{"a":[1,2]},3])", R"([["]"],{"a":[1,2]},3])"},
        {"[]", "[]"},
        {"[ \n ]", "[]"},
        {"{ }", "{}"},
        {"[1,2,]", "[1,2]"},
        {"[1,2,\n]", "[1,2]"},
        {R"({"a":1,})", R"({"a":1})"},
        {"[1,,2]", R"([1,"",2])"},
        {R"({"a":1,"b":234)", R"({"a":1,"b":23})"},
        {R"({"a":1,"b"})", R"({"a":1})"},
        {R"({"a":)", R"({"a":""})"},
        {R"({'a':'b',word:bare})", R"({"a":"b","or":"ar"})"},
        {R"(["open,1,2])", R"(["open,1,"])"},
        {"[1,2},3,4]", "[1,2},3,4]"},
        {"[1,2\0,3]"s, "[1,2\0,3]"s},
        {R"([[1\],2],3])", R"([[1\\],2],3])"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(understood(text), expected) << text;
    // The written text looks the same however it was split, so the sizes are checked too. Here the
    // stray brace stops the splitting, which leaves 1 and the rest as a second element.
    EXPECT_EQ(JsonValue::parse("[1,2},3,4]")->size(), 2U);
    EXPECT_EQ(JsonValue::parse("[1,2\0,3]"s)->size(), 2U);
    EXPECT_EQ(JsonValue::parse(R"([[1\],2],3])")->size(), 2U);
}

TEST_F(JsonValueTest, ReadsScalars) {
    // The three readings of a token are independent. `.5` is true although its whole number is 0,
    // and `TRUE` is true but counts as 0, as the lower case spelling alone counts as 1. `NULL` is
    // not taken for null, so it loses its ends like any bare word. A number too large for an int
    // gives the largest int.
    const struct {
        std::string token;
        Type type;
        std::string text;
        bool truth;
        int whole;
        double number;
    } cases[] = {
        {"null", Type::Null, "null", false, 0, 0},
        {"NULL", Type::String, "UL", true, 0, 0},
        {"true", Type::Boolean, "true", true, 1, 1},
        {"TRUE", Type::Boolean, "TRUE", true, 0, 0},
        {"False", Type::Boolean, "False", false, 0, 0},
        {"0", Type::Number, "0", false, 0, 0},
        {"-3.75", Type::Number, "-3.75", true, -3, -3.75},
        {".5", Type::Number, ".5", true, 0, 0.5},
        {"12px", Type::Number, "12px", true, 12, 12},
        {"99999999999", Type::Number, "99999999999", true, std::numeric_limits<int>::max(), 99999999999},
        {R"(" 12")", Type::String, " 12", true, 12, 12},
        {R"("")", Type::String, "", false, 0, 0},
        {"x", Type::String, "", false, 0, 0},
        {R"("\"\'\/\\\0\a\b\t\n\v\f\r")", Type::String, "\"'/\\\0\a\b\t\n\v\f\r"s, true, 0, 0},
        {R"("\u00e9\q\")", Type::String, R"(\u00e9\q\)", true, 0, 0},
    };
    for (const auto& [token, type, text, truth, whole, number] : cases) {
        SCOPED_TRACE(token);
        const JsonValue* json = JsonValue::parse(token);
        EXPECT_EQ(json->getType(), type);
        EXPECT_EQ(json->as_string(), text);
        EXPECT_EQ(json->as_bool(), truth);
        EXPECT_EQ(json->as_int(), whole);
        EXPECT_EQ(json->as_double(), number);
    }
}

TEST_F(JsonValueTest, LooksUpByKeyIndexAndPath) {
    JsonValue* json = JsonValue::parse(R"({"list":[7,8,{"@":"at","@x":"x"}],"a":{"b":"deep"}})");
    // Empty steps in a path are skipped. `@2` is an index, but `@` alone and `@x` have no number
    // and are looked up as keys.
    EXPECT_EQ(json->objectForPath("/list//@2/@")->as_string(), "at");
    EXPECT_EQ(json->objectForPath("list/@2/@x/")->as_string(), "x");
    EXPECT_EQ(json->objectForPath("//"), json);
    EXPECT_EQ(json->objectForKeys("a", "b"s)->as_string(), "deep");
    EXPECT_EQ(json->firstObject()->firstObject()->as_int(), 7);
    EXPECT_EQ(json->lastObject()->getName(), "a");
    EXPECT_EQ(json->allKeys()->str(), R"(["list","a"])");
    EXPECT_TRUE(json->firstObject()->allKeys()->isNull());
    EXPECT_TRUE(json->objectForKeys("a", "no", "b")->isNull());
    EXPECT_EQ(JsonValue::parse("[]")->lastObject(false), nullptr);

    // Each path misses in its own way: wrong case, past the end, negative, too large for an int, a
    // step into a text, and a missing parent. With `false` a miss gives `nullptr`; without it a
    // null node comes back, so calls can be chained.
    for (const char* path : {"A", "list/@3", "list/@-1", "list/@99999999999999999999", "a/b/c", "no/b"}) {
        EXPECT_EQ(json->objectForPath(path, false), nullptr) << path;
        EXPECT_TRUE(json->objectForPath(path)->isNull()) << path;
    }
    // A miss gives a new null node, so changing one cannot show in another.
    EXPECT_NE(json->objectForKey("no"), json->objectForKey("no"));
}

TEST_F(JsonValueTest, AValidRootIsOneCompleteObjectOrArray) {
    for (const char* text : {"{}", " [1,[2]]\n", R"({"a":"}"})"})
        EXPECT_TRUE(JsonValue::isValidRoot(text)) << text;
    // This check is stricter than parsing, which makes a node even of an empty or unfinished text.
    for (const char* text : {"", " ", "1", "{", "{}{}", "[}", R"({"a})"})
        EXPECT_FALSE(JsonValue::isValidRoot(text)) << text;
}

TEST_F(JsonValueTest, WritesUnreadLevelsAsTheyCame) {
    const JsonValue* json = JsonValue::parse(R"( [ { "a" : 1 } , [ 2 , 3 ] ] )");
    EXPECT_EQ(json->str(), R"([ { "a" : 1 } , [ 2 , 3 ] ])");
    // Asking for the size splits the second element, which is then written anew without its
    // spaces. The first has not been looked into and keeps them.
    json->objectAt(1)->size();
    EXPECT_EQ(json->str(), R"([{ "a" : 1 },[2,3]])");
}

TEST_F(JsonValueTest, WhatIsBuiltReadsBackTheSame) {
    const std::string awkward = "\"q\" \\ \\u00e9 \\n\n,]}灯\\";
    JsonValue* json = JsonValue::node(Type::Object);
    json->set("n", create<JsonValue>(1));
    json->set("on", create<JsonValue>(true));
    json->set("n", create<JsonValue>(-2));
    json->push(JsonValue::NULLJSON());
    EXPECT_EQ(json->str(), R"({"on":true,"n":-2,"":null})");
    EXPECT_EQ(json->firstObject()->getType(), Type::Number);

    json->set(awkward, JsonValue::node(true, awkward));
    EXPECT_EQ(JsonValue::parse(json->str())->objectForKey(awkward)->as_string(), awkward);
}

TEST_F(JsonValueTest, EditsAListThatWasNeverRead) {
    JsonValue* list = JsonValue::parse(R"(["key","map","key"])");
    // In a list, `pop` goes by the text of the elements and takes the first match, so the second
    // key stays.
    EXPECT_EQ(list->pop("key")->as_string(), "key");
    EXPECT_EQ(list->pop("lamp"), nullptr);
    list->push(create<JsonValue>(1), 0);
    // A number node without a value does not show in the written text.
    list->push(JsonValue::node(Type::Number), 1);
    // An index past the end appends, and the null pointer after it is ignored.
    list->push(create<JsonValue>(2), 99);
    list->push(nullptr);
    EXPECT_EQ(list->str(), R"([1,"map","key",2])");

    // Pops while it walks, so `children` must give a list that `pop` does not change.
    for (JsonValue* child : list->children()) list->pop(child);
    EXPECT_EQ(list->str(), "[]");

    JsonValue* unread = JsonValue::parse("[1]");
    // Clearing must also drop the unread text, or `[1]` would be written back.
    unread->clear();
    EXPECT_EQ(unread->str(), "[]");
}

TEST_F(JsonValueTest, PushReplacesByNameAloneButPopAlsoTakesAValue) {
    JsonValue* json = JsonValue::parse(R"({"a":"b","c":"d"})");
    json->set("b", create<JsonValue>(1));
    // The pushed child is named a and has the value b. It replaces itself by name and moves to the
    // end, and the member named b is untouched.
    json->push(json->objectForKey("a"));
    EXPECT_EQ(json->str(), R"({"c":"d","b":1,"a":"b"})");
    EXPECT_EQ(json->pop("b")->as_int(), 1);
    // No member is named b any more, so the value is tried next, which finds the member a.
    EXPECT_EQ(json->pop("b")->getName(), "a");
}

TEST_F(JsonValueTest, APoppedChildLivesUntilTheEndOfTheFrame) {
    const RefPtr<JsonValue> list = JsonValue::parse("[1,2]");
    const WeakPtr<JsonValue> kept = list->lastObject();
    // The pool still holds the popped child, so the caller can use it until the drain. The other
    // child is held by the list and lives on.
    const WeakPtr<JsonValue> popped = list->pop("1");
    EXPECT_TRUE(popped);
    drainAutoreleasePool();
    EXPECT_FALSE(popped);
    EXPECT_TRUE(kept);
}

TEST_F(JsonValueTest, OnlyAShallowCopySharesItsChildren) {
    JsonValue* source = JsonValue::parse("[[1]]");
    JsonValue* shallow = source->copy(false);
    const JsonValue* deep = source->copy(true);
    // The shallow copy shares the list of children itself and not just the nodes, so this push
    // shows in the source as well.
    shallow->push(create<JsonValue>(3));
    source->firstObject()->push(create<JsonValue>(2));
    EXPECT_EQ(source->str(), "[[1,2],3]");
    EXPECT_EQ(shallow->str(), "[[1,2],3]");
    EXPECT_EQ(deep->str(), "[[1]]");
}

TEST_F(JsonValueTest, NestingBeyondTheBoundReadsAsNull) {
    const int bound = JsonValue::kMaxDepth;
    const int megabyte = 1 << 20;
    EXPECT_EQ(understood(repeated("[", bound) + "1" + repeated("]", bound)),
              repeated("[", bound) + "1" + repeated("]", bound));
    // The level at the bound becomes null without being read, and writing adds the closing
    // brackets that the text lacks. Without a bound, a recursive reader could run out of stack
    // here.
    EXPECT_EQ(understood(std::string(megabyte, '[')), repeated("[", bound) + "null" + repeated("]", bound));
    // The opening part is five characters long, so a fifth of the count makes about a megabyte of
    // them.
    EXPECT_EQ(understood(repeated(R"({"a":)", megabyte / 5) + repeated("}", megabyte / 5)),
              repeated(R"({"a":)", bound) + "null" + repeated("}", bound));
}

// With a search for each member or backslash, these would run for many minutes.
TEST_F(JsonValueTest, WideTextsParse) {
    const std::size_t members = 100'000;
    std::string wide = "{";
    // Goes through the keys twice, so 200,000 members are read and each of the later 100,000 has
    // to replace its earlier twin.
    for (std::size_t i = 0; i < members * 2; ++i) wide += '"' + std::to_string(i % members) + "\":1,";
    EXPECT_EQ(JsonValue::parse(wide + "}")->copy(true)->size(), members);
    // The number of backslashes is even, so they escape each other in pairs. The quote after them
    // closes the string, and 1 is a second element.
    EXPECT_EQ(JsonValue::parse("[\"" + std::string(1'000'000, '\\') + "\",1]")->size(), 2U);
}

TEST_F(JsonValueTest, AnyTextYieldsATree) {
    const std::string alphabet = "{}[]\",:\\ 1a\0"s;
    // A fixed seed gives the same texts in each run, so a failure can be repeated.
    std::minstd_rand random(1);
    for (int round = 0; round < 5000; ++round) {
        // Even rounds begin with a brace and odd ones with a bracket. That first character alone
        // decides the type, whatever up to 15 random characters follow.
        std::string text(1, "{["[round % 2]);
        for (auto length = random() % 16; length > 0; --length) text += alphabet[random() % alphabet.size()];
        const std::string written = understood(text);
        ASSERT_EQ(std::string({written.front(), written.back()}), round % 2 ? "[]" : "{}") << text;
    }
}

TEST(JsonTextTest, EncodesCodePointsInUpToSixBytes) {
    // The cases sit at the edges where another byte is needed: 0x7F fits in one, 0x80 takes two.
    // Four bytes hold 21 bits, so 0x200000 takes five. Six hold 1 + 5 * 6 = 31 bits, which
    // 0x7FFFFFFF fills completely.
    const std::pair<std::uint32_t, std::string> cases[] = {
        {0x7F, "\x7F"},
        {0x80, "\u0080"},
        {0x7FF, "\u07FF"},
        {0x800, "\u0800"},
        {0x10000, "\U00010000"},
        {0x200000, "\xF8\x88\x80\x80\x80"},
        {0x7FFFFFFF, "\xFD\xBF\xBF\xBF\xBF\xBF"},
    };
    for (const auto& [codePoint, bytes] : cases) EXPECT_EQ(_doToUTF8(codePoint), bytes) << codePoint;
}

}  // namespace
}  // namespace vaultlark
