/*
 * Calls the bridge's functions against a shell in a real Java virtual machine and checks the calls
 * that the shell recorded or the answers that came back. `takeCalls` empties the record, so each
 * check covers what happened since the one before. `report` makes the shell call back into native
 * code.
 */
#include <thread>

#include "ShellTest.h"
#include "bridge/Sharing.h"
#include "bridge/ShellCiphers.h"
#include "bridge/ShellInfo.h"
#include "foundation/QVAppInfo.h"
#include "foundation/SUtils.h"
#include "foundation/Scrambler.h"
#include "stage/services/Java.h"
#include "stage/services/SettingsStore.h"

namespace vaultlark {
namespace {

using namespace std::string_literals;
using ShellFunctionsTest = ShellTest;

// Writes to a string outside itself, so the outcomes can still be read once the delegate is
// destroyed.
struct ShareRecorder : ZqFBShareDelegate {
    explicit ShareRecorder(std::string& outcomes) : outcomes(outcomes) {}
    void shareSucceeded() override { outcomes += "+"; }
    void shareFailed() override { outcomes += "-"; }
    std::string& outcomes;
};

TEST_F(ShellFunctionsTest, SharingHandsOverItsTexts) {
    copytext("clip");
    sendSMS("unused", "hello");
    sendMail("subject", "");
    shareGame(7, "look", nullptr);
    gotoComment();
    report("unused");
    EXPECT_EQ(takeCalls(),
              "setTextToClipboard(clip)shareBySms(hello)shareByEmail(subject|)shareGameWithSDK(7|look)"
              "info.gotoComment()");
}

TEST_F(ShellFunctionsTest, TextSurvivesBothWays) {
    // Six code points in twelve bytes, with a zero among them; the `s` suffix keeps what follows
    // the zero. Java's own string length would be 7, as 😀 takes two units there.
    const std::string text = "aé灯😀\0z"s;
    EXPECT_EQ(JavaMethod(kTestShellClass, "countCodePoints", "(Ljava/lang/String;)I").callForInt(text), 6);
    copytext(text);
    EXPECT_EQ(takeCalls(), "setTextToClipboard(" + text + ")");
    copytext("bad \xFF");
    EXPECT_EQ(takeCalls(), "setTextToClipboard(bad \uFFFD)");
}

TEST_F(ShellFunctionsTest, TheShareDelegateHearsAnswersUntilItIsDestroyed) {
    std::string outcomes;
    auto delegate = std::make_unique<ShareRecorder>(outcomes);
    shareGame(2, "look", delegate.get());
    // Only answers with the delegate's number 2 count: a result of 1 adds "+", while 0 and 2 add
    // "-". The answer for number 1 adds nothing, nor does the last one, after the delegate is
    // gone.
    report("shareDone", 2, 1);
    report("shareDone", 1, 1);
    report("shareDone", 2, 0);
    report("shareDone", 2, 2);
    delegate.reset();
    report("shareDone", 2, 1);
    EXPECT_EQ(outcomes, "+--");
}

TEST_F(ShellFunctionsTest, InformationComesFromItsOwnMethod) {
    EXPECT_STREQ(_appName(), "Vaultlark 🔑");
    EXPECT_STREQ(_name(), "Vaultlark 🔑");
    EXPECT_STREQ(_systemVersion(), "17");
    EXPECT_STREQ(_systemLanguage(), "ko");
    EXPECT_EQ(QVAppInfo::bundleId(), "test.vaultlark");
    EXPECT_EQ(getCurNetStatus(), 3);
    EXPECT_EQ(getCurSysTime(), "");
}

TEST_F(ShellFunctionsTest, InformationIsKeptUnlessItWasEmpty) {
    // The first answer is empty and is not kept, so the second call asks again and gets "Desk".
    // The third returns the same pointer without asking, hence two recorded calls.
    EXPECT_STREQ(_model(), "");
    const char* model = _model();
    EXPECT_STREQ(model, "Desk");
    EXPECT_EQ(_model(), model);
    EXPECT_EQ(takeCalls(), "getModel()getModel()");

    EXPECT_STREQ(_vendor(), "unknow");
    EXPECT_STREQ(_vendor(), "unknow");
    EXPECT_THAT(log.traces(), testing::ElementsAre(testing::HasSubstr("getProduct")));
}

TEST_F(ShellFunctionsTest, VersionsCompareByteByByte) {
    ASSERT_EQ(QVAppInfo::appVer(), "1.2");
    for (const char* newer : {"1.3", "1.2.1", "2"}) EXPECT_TRUE(QVAppInfo::isOlderVer(newer)) << newer;
    // "1.10" is not newer than "1.2", because the byte `1` sorts before `2`.
    for (const char* other : {"1.2", "1.10", ""}) EXPECT_FALSE(QVAppInfo::isOlderVer(other)) << other;
}

TEST_F(ShellFunctionsTest, MissingAndThrowingMethodsLeaveJavaUsable) {
    EXPECT_FALSE(JavaMethod("no/such/Class", "run", "()V"));
    std::string value = "stale";
    // False means that there is no such method, and empties the value. A method that throws still
    // counts as found, and its exception becomes a fault.
    EXPECT_FALSE(getAppInfoValue("getNothing", value));
    EXPECT_EQ(value, "");
    EXPECT_TRUE(getAppInfoValue("getBroken", value));
    EXPECT_THAT(log.faults(), testing::ElementsAre(testing::HasSubstr("getBroken")));
    // Without this, `TearDown` would fail the test over the expected fault.
    log.clear();
    EXPECT_EQ(getCurNetStatus(), 3);
}

TEST_F(ShellFunctionsTest, AThreadThatJavaDoesNotKnowCanCall) {
    std::thread([] { copytext("from afar"); }).join();
    EXPECT_EQ(takeCalls(), "setTextToClipboard(from afar)");
}

TEST_F(ShellFunctionsTest, DesPadsToWholeBlocksAndRoundTrips) {
    report("lateDes");
    // Sizes round up to blocks of 8: 0 stays 0, 8 stays 8 and 9 becomes 16. Decoding leaves the 7
    // zero bytes of padding in place.
    EXPECT_EQ(des(true, "", "8bytekey"), "");
    EXPECT_EQ(des(true, "12345678", "8bytekey").size(), 8U);
    const std::string secret = des(true, "123456789", "8bytekey");
    EXPECT_THAT(secret, testing::Not(testing::StartsWith("1234")));
    EXPECT_EQ(des(false, secret, "8bytekey"), "123456789" + std::string(7, '\0'));
    EXPECT_EQ(takeCalls(), "des(1|0|8bytekey)des(1|8|8bytekey)des(1|16|8bytekey)des(0|16|8bytekey)");
}

TEST_F(ShellFunctionsTest, DigestsAreTheStandardOnes) {
    EXPECT_EQ(sha1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST_F(ShellFunctionsTest, SignaturesAndTheKeyStreamFollowTheKeyInTheSettings) {
    const std::string underBuiltInKey = SUtils::encodeHeader("a", "b");
    const std::string key = "0123456789abcdef0123456789abcdef";
    store().setString(kSignatureKeySetting, key);
    EXPECT_EQ(SUtils::encodeHeader("a", "b"), sha256("a:b:" + key));
    EXPECT_EQ(SUtils::encodFullADSignature("a", "b"), sha256("a:b:" + key));
    EXPECT_NE(SUtils::encodeHeader("a", "b"), underBuiltInKey);

    const std::string stream = sha256(":" + key);
    // Zeros come out as the bare key stream, and twice the digest's 64 characters shows that the
    // stream repeats.
    const std::string zeros(stream.size() * 2, '\0');
    EXPECT_EQ(SUtils::qvDecode(zeros.data(), static_cast<int>(zeros.size())), stream + stream);
    EXPECT_EQ(SUtils::qvDecode(SUtils::qvDecode("there and back")), "there and back");
    EXPECT_EQ(SUtils::qvDecode("text", -1), "");
}

}  // namespace
}  // namespace vaultlark
