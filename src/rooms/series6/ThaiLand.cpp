// A trip to Thailand: the camera is gone just when a photo is due.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Ties a room type to a sheet of fixed data and forwards that sheet to the shared setup. The
// object carries no extra members, so two rooms of this type would read the same kSheet.
// setupStaticVars() does the forwarding, and describe() is instantiated for the type after the
// sheet is defined.
class ThaiLand : public RoomFrame<ThaiLand> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet ThaiLand::kSheet{
    .name = "ThaiLand",
    .story =
        {
            {1,
             {.en = "Vudov: Finally arrived in Thailand, so beautiful!",
              .zh = "武多夫：终于到泰国了，好美啊！",
              .ja = "ヴドフ：やっとタイに着いた、きれいだなあ！",
              .ko = "부도프: 드디어 태국에 도착했어요, 정말 아름다워요!",
              .zhHant = "武多夫：終於到泰國了，好美啊！"}},
            {2,
             {.en = "Uncle: The scenery here is really nice. Let me take a picture for you.",
              .zh = "叔叔：这里的风景真不错，我给你拍张照吧。",
              .ja = "おじさん：いい景色だね。写真を撮ってあげよう。",
              .ko = "삼촌: 경치가 정말 좋구나. 사진을 찍어 줄게.",
              .zhHant = "叔叔：這裡的風景真不錯，我給你拍張照吧。"}},
            {3,
             {.en = "Vudov: Good! Huh? Why can't I find the camera?",
              .zh = "武多夫：好呀！咦？相机怎么不见了？",
              .ja = "ヴドフ：うん！あれ？カメラが見つからないよ？",
              .ko = "부도프: 좋아요! 어? 카메라가 왜 안 보이죠?",
              .zhHant = "武多夫：好呀！咦？相機怎麼不見了？"}},
            {5,
             {.en = "Vudov: Finally found the camera!",
              .zh = "武多夫：终于找到相机了！",
              .ja = "ヴドフ：やっとカメラを見つけた！",
              .ko = "부도프: 드디어 카메라를 찾았어요!",
              .zhHant = "武多夫：終於找到相機了！"}},
            {6,
             {.en = "Vudov: Uncle, let's take a photo together!",
              .zh = "武多夫：叔叔，我们一起拍张照吧！",
              .ja = "ヴドフ：おじさん、一緒に写真を撮ろう！",
              .ko = "부도프: 삼촌, 우리 같이 사진 찍어요!",
              .zhHant = "武多夫：叔叔，我們一起拍張照吧！"}},
        },
    .labels = {{"5-6", "结束语"}},
    .steps = "1-37",
    .items = R"({
        "s04_p05_bottle_i.png":{"pop":["s04_p05_bottle"]},
        "s01_p02_3_3_box_i.png":{"pop":["s01_p02_3_3_box"]},
        "s03_p02_1_2_1_mask_i.png":{"pop":["s03_p02_1_2_1_mask"]}})",
    .opening = {1, 2, 3},
    .ending = {.node = "s01_p01_1_3_over", .lines = {{5}, {6, Ink::Yellow}}},
};

template RoomClass describe<ThaiLand>();

}  // namespace vaultlark::rooms
