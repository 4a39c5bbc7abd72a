// The cinema, whose projector must run before the ninja movie can start.
#include "rooms/common/Room.h"
#include "rooms/games/CodeWheels.h"

namespace vaultlark::rooms {

// Sets up the cinema room and puts a movie between the last puzzle scenes and the ending. The
// override first installs the sheet, then registers a callback for the movie node; that callback
// starts the animation, whose own callback changes to the sheet's ending node. The callbacks
// capture this, so the room object has to outlive them.
class Cinema2021 : public RoomFrame<Cinema2021> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override {
        install(*this, kSheet);
        whenShown(kMovie, [this](Node& node) { playMovie(node); });
    }

private:
    // One string serves as both the node to wait for and the animation to play. It differs from
    // the ending node, s04_over_1, only by the suffix.
    static constexpr char kMovie[] = "s04_over";

    void playMovie(Node& node) {
        // Taking the target from kSheet keeps the ending's name in one place.
        playAnimation(&node, kMovie, "", [this] { changeScene(std::string(kSheet.ending.node)); });
    }
};

// The steps are heavily reordered, yet each number from 1 to 33 occurs exactly once; check that
// again after moving any range.
constinit const RoomSheet Cinema2021::kSheet{
    .name = "Cinema2021",
    .story =
        {
            {1,
             {.en = "Uncle: A remarkable new ninja movie has come out.",
              .zh = "叔叔：最近上映了一部很精彩的忍者电影。",
              .ja = "おじさん：すごい忍者映画が公開されたそうだよ。",
              .ko = "삼촌: 굉장한 닌자 영화가 새로 개봉했다는구나.",
              .zhHant = "叔叔：最近上映了一部很精彩的忍者電影。"}},
            {2,
             {.en = "Vudov: I love ninjas! Let's go and see it right now.",
              .zh = "武多夫：我最喜欢忍者了！现在就去看吧。",
              .ja = "ヴドフ：忍者大好き！今すぐ見に行こう。",
              .ko = "부도프: 저 닌자 정말 좋아해요! 지금 바로 보러 가요.",
              .zhHant = "武多夫：我最喜歡忍者了！現在就去看吧。"}},
            {3,
             {.en = "Vudov: The movie is finally showing!",
              .zh = "武多夫：电影终于开始放映了！",
              .ja = "ヴドフ：やっと映画が始まった！",
              .ko = "부도프: 드디어 영화가 시작됐어요!",
              .zhHant = "武多夫：電影終於開始放映了！"}},
            {4,
             {.en = "Uncle: Hush now, and pass the popcorn.",
              .zh = "叔叔：嘘，小声点，把爆米花递给我。",
              .ja = "おじさん：しーっ、静かに。ポップコーンを取っておくれ。",
              .ko = "삼촌: 쉿, 조용히 하고 팝콘 좀 건네주렴.",
              .zhHant = "叔叔：噓，小聲點，把爆米花遞給我。"}},
        },
    .labels = {{"3 4", "结束语"}},
    .steps = "1-8 11-14 10 15 16 20-23 9 17 18 24 33 25-28 19 29-32",
    .pictures = {.hints = kNoStep},
    .reloadsSpriteSheets = true,
    .opening = {1, 2},
    .ending = {.node = "s04_over_1", .lines = {{3}, {4, Ink::Yellow}}, .form = EndingForm::Animated},
    .games = {game<CodeWheels>("s05_p04_1")},
};

template RoomClass describe<Cinema2021>();

}  // namespace vaultlark::rooms
