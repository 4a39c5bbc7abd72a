// Having a passport picture taken at the photo studio.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Supplies the fixed content of a room and the two hooks that expose it. The method
// setupStaticVars serves an existing object, and describe serves code that knows only the type.
// Both concern the same class, so a room copied from this one needs its new name in the base
// argument, the sheet definition and the last line alike.
class Photo : public RoomFrame<Photo> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// Opening covers 1 to 3 and ending 4 and 5, so no story entry is left over. The item rule repeats
// one stem: the key ends in "_i.png" and the pop name drops that ending. Entry 2 escapes its inner
// quotes only where the language uses plain double quotes.
constinit const RoomSheet Photo::kSheet{
    .name = "Photo",
    .story =
        {
            {1,
             {.en = "Uncle: You need a new picture for your passport.",
              .zh = "叔叔：你的护照需要一张新照片。",
              .ja = "おじさん：パスポート用に新しい写真がいるね。",
              .ko = "삼촌: 여권에 붙일 새 사진이 필요하구나.",
              .zhHant = "叔叔：你的護照需要一張新照片。"}},
            {2,
             {.en = "Vudov: The photographer has left a note: \"Please help yourselves.\"",
              .zh = "武多夫：摄影师留了张字条：“请自助拍摄。”",
              .ja = "ヴドフ：カメラマンさんのメモがあるよ。「ご自由にお撮りください」だって。",
              .ko = "부도프: 사진사 아저씨가 \"직접 찍으세요\"라고 쪽지를 남겼어요.",
              .zhHant = "武多夫：攝影師留了張字條：「請自助拍攝。」"}},
            {3,
             {.en = "Uncle: Then we need lights, a backdrop and some film.",
              .zh = "叔叔：那我们得找来灯、背景布和胶卷。",
              .ja = "おじさん：それなら照明と背景とフィルムを探そう。",
              .ko = "삼촌: 그럼 조명과 배경, 필름이 있어야겠구나.",
              .zhHant = "叔叔：那我們得找來燈、背景布和膠捲。"}},
            {4,
             {.en = "Vudov: Done! There's one shot left. Come and stand next to me!",
              .zh = "武多夫：拍好了！还剩一张，快站到我旁边来！",
              .ja = "ヴドフ：撮れた！あと一枚残ってるよ。隣に来て！",
              .ko = "부도프: 다 찍었어요! 한 장 남았으니까 제 옆에 서세요!",
              .zhHant = "武多夫：拍好了！還剩一張，快站到我旁邊來！"}},
            {5,
             {.en = "Uncle: That one goes on the living room wall. Smile!",
              .zh = "叔叔：这张要挂在客厅里。笑一个！",
              .ja = "おじさん：これは居間に飾ろう。はい、笑って！",
              .ko = "삼촌: 이건 거실 벽에 걸자꾸나. 웃으렴!",
              .zhHant = "叔叔：這張要掛在客廳裡。笑一個！"}},
        },
    .steps = "1-29",
    .items = R"({"s01_p04_1_idphoto_i.png":{"pop":["s01_p04_1_idphoto"]}})",
    .opening = {1, 2, 3},
    .ending = {.node = "s03_p03_over", .lines = {{4}, {5, Ink::Yellow}}},
};

template RoomClass describe<Photo>();

}  // namespace vaultlark::rooms
