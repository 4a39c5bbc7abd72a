// Open day at a film studio.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Describes one room as a constant data sheet plus a single hook that hands the sheet to the
// shared room code. The class adds no state of its own per object: the story in five languages,
// the steps, the item table and the ending all sit in kSheet. setupStaticVars() passes that sheet
// on together with the object, and the explicit instantiation at the end emits describe() for this
// type.
class Studio : public RoomFrame<Studio> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// Story numbers tie the parts together: .opening takes 1, 2 and 3, .ending takes 4 and then 5 in
// yellow, and the "4-5" label spans the same two lines. Renumbering a story line means changing
// these as well.
constinit const RoomSheet Studio::kSheet{
    .name = "Studio",
    .story =
        {
            {1,
             {.en =
                  "Uncle: My friend who is a director is filming. Today is the media open day. He invited us to visit there.",
              .zh = "叔叔：我的导演朋友正在拍电影，今天是媒体开放日，他邀请我们去参观。",
              .ja =
                  "おじさん：監督をしている友人が撮影中でね。今日は取材公開日だから、見学に招いてくれたんだ。",
              .ko = "삼촌: 감독인 내 친구가 영화를 찍고 있단다. 오늘이 언론 공개일이라 우리를 초대했어.",
              .zhHant = "叔叔：我的導演朋友正在拍電影，今天是媒體開放日，他邀請我們去參觀。"}},
            {2,
             {.en = "Vudov: Great! I've always been curious about how those movies were made.",
              .zh = "武多夫：太好了！我一直很好奇电影是怎么拍出来的。",
              .ja = "ヴドフ：やった！映画ってどうやって作るのか、ずっと気になってたんだ。",
              .ko = "부도프: 좋아요! 영화를 어떻게 만드는지 늘 궁금했어요.",
              .zhHant = "武多夫：太好了！我一直很好奇電影是怎麼拍出來的。"}},
            {3,
             {.en = "Uncle: Then let's go and have a look today!",
              .zh = "叔叔：那今天就去看看吧！",
              .ja = "おじさん：じゃあ、今日は見に行こう！",
              .ko = "삼촌: 그럼 오늘 보러 가자!",
              .zhHant = "叔叔：那今天就去看看吧！"}},
            {4,
             {.en = "Vudov: Making movies is so fun!",
              .zh = "武多夫：拍电影真有趣！",
              .ja = "ヴドフ：映画づくりって楽しいね！",
              .ko = "부도프: 영화 만들기는 정말 재미있어요!",
              .zhHant = "武多夫：拍電影真有趣！"}},
            {5,
             {.en = "Vudov: I also want to be a director!",
              .zh = "武多夫：我也想当导演！",
              .ja = "ヴドフ：ぼくも監督になりたい！",
              .ko = "부도프: 저도 감독이 되고 싶어요!",
              .zhHant = "武多夫：我也想當導演！"}},
        },
    .labels = {{"4-5", "结束语"}},
    .steps = "1-34",
    .items = R"({"s06_p01_2_kettle_i.png":{"pop":["s06_p01_2_kettle"]}})",
    .opening = {1, 2, 3},
    .ending = {.node = "s05_p01_over", .lines = {{4}, {5, Ink::Yellow}}},
};

template RoomClass describe<Studio>();

}  // namespace vaultlark::rooms
