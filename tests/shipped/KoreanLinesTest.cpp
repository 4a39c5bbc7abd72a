// Korean is read with breaks at spaces: the texts on the way into a room, as a Korean player meets them.

#include <gmock/gmock.h>

#include "stage/widgets/Text.h"
#include "support/LobbyRoad.h"
#include "support/Player.h"

namespace vaultlark {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// An invisible node hides everything below it, so its children are skipped too. The collected
// pointers don't own their nodes: use them before a tap can change the scene.
void collectTexts(Node& node, std::vector<const Text*>& texts) {
    if (!node.isVisible()) return;
    if (const auto* text = dynamic_cast<const Text*>(&node); text && !text->text().empty())
        texts.push_back(text);
    for (Node* child : node.children()) collectTexts(*child, texts);
}

std::vector<std::string> shownLines() {
    std::vector<const Text*> texts;
    collectTexts(*director().runningScene(), texts);
    std::vector<std::string> lines;
    for (const Text* text : texts) std::ranges::copy(text->lines(), std::back_inserter(lines));
    return lines;
}

// Each place where a shown text is wrapped inside a word, as "END OF LINE|START OF NEXT".
std::vector<std::string> wordsBroken() {
    std::vector<const Text*> texts;
    collectTexts(*director().runningScene(), texts);
    std::vector<std::string> broken;
    for (const Text* text : texts) {
        const std::vector<std::string> lines = text->lines();
        // Comparing i + 1 with the size leaves out the last line, which has no successor, and also
        // copes with a text that has no lines.
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            // A break between words leaves its space or newline at the end of the line. So "가 "
            // followed by "나" passes, while "가" followed by "나" is reported as "가|나".
            if (!lines[i].ends_with(' ') && !lines[i].ends_with('\n'))
                broken.push_back(lines[i] + "|" + lines[i + 1]);
        }
    }
    return broken;
}

TEST(KoreanLines, BreakOnlyBetweenWordsFromTheLobbyIntoARoom) {
    Player player(std::make_shared<LobbyRoad>(), {.language = Language::Korean});
    player.tap("Police2022");
    // A screen without any text would have no broken words either, so a known text is looked for
    // first. It must lie within a single line.
    EXPECT_THAT(shownLines(), Contains(HasSubstr("\"경찰서\"?")));
    EXPECT_THAT(wordsBroken(), IsEmpty()) << "in the lobby's question";

    player.tap("btn_confirm").start();
    std::string opening;
    for (int line = 0; player.sees("newbie_panel") && line < 10; ++line) {
        // Lines keep their trailing spaces, so joining them gives back the running text, wherever
        // it was wrapped.
        for (const std::string& shown : player.node<Text>("dialogue_text").lines()) opening += shown;
        EXPECT_THAT(wordsBroken(), IsEmpty()) << "in the opening dialog";
        player.tap("newbie_panel");
    }
    EXPECT_THAT(opening, HasSubstr("바쁘구나."));

    ASSERT_TRUE(player.sees("help_panel"));
    // This matches a whole line, not a part of one: the word must stand on a line by itself.
    EXPECT_THAT(player.node<Text>("icon_hint_text").lines(), Contains("있습니다"));
    EXPECT_THAT(wordsBroken(), IsEmpty()) << "in the help panel";
}

}  // namespace
}  // namespace vaultlark
