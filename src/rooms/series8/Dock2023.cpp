// A parcel has gone astray among the containers of the harbour.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Ties a set of dialogue, steps and items to a room type without any logic in the class. The data
// flows one way: the constant sheet is defined below, and setupStaticVars passes it to install for
// the given object. Opening and ending refer to story lines by number, so renumbering a line means
// changing those lists too.
class Dock2023 : public RoomFrame<Dock2023> {
public:
    // Only a declaration; the definition after the class provides the storage, and the program may
    // hold just one.
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// constinit makes the build fail if any part of the sheet would need code at start-up, so new
// values must be constant expressions. The first three lines set up the search for the parcel, and
// 4 and 5 belong to the ending, where Uncle's closing remark is the one in yellow.
constinit const RoomSheet Dock2023::kSheet{
    .name = "Dock2023",
    .story =
        {
            {1,
             {.en = "Uncle: Grandma's parcel came by ship this morning.",
              .zh = "叔叔：奶奶的包裹今天早上随船到了。",
              .ja = "おじさん：おばあちゃんの小包が今朝、船で届いたそうだ。",
              .ko = "삼촌: 할머니가 보내신 소포가 오늘 아침 배로 왔단다.",
              .zhHant = "叔叔：奶奶的包裹今天早上隨船到了。"}},
            {2,
             {.en = "Vudov: There are hundreds of containers! Which one is it in?",
              .zh = "武多夫：这里有好几百个集装箱！在哪一个里面呢？",
              .ja = "ヴドフ：コンテナが何百個もあるよ！どれに入ってるの？",
              .ko = "부도프: 컨테이너가 수백 개예요! 어디에 들어 있을까요?",
              .zhHant = "武多夫：這裡有好幾百個貨櫃！在哪一個裡面呢？"}},
            {3,
             {.en = "Uncle: The harbour master took photos of the cargo. Let's begin with those.",
              .zh = "叔叔：港务长给货物拍过照片，就从照片查起吧。",
              .ja = "おじさん：港の人が積み荷の写真を撮っている。まずはそれを探そう。",
              .ko = "삼촌: 항만 관리인이 화물 사진을 찍어 뒀대. 그것부터 찾아보자.",
              .zhHant = "叔叔：港務長給貨物拍過照片，就從照片查起吧。"}},
            {4,
             {.en = "Vudov: The crane has got it! It's two woolly jumpers.",
              .zh = "武多夫：吊车把它吊出来了！是两件毛衣。",
              .ja = "ヴドフ：クレーンで取れた！中身はセーターが二枚だ。",
              .ko = "부도프: 크레인으로 꺼냈어요! 털 스웨터 두 벌이에요.",
              .zhHant = "武多夫：吊車把它吊出來了！是兩件毛衣。"}},
            {5,
             {.en = "Uncle: Just the thing for this sea wind.",
              .zh = "叔叔：海风这么大，来得正是时候。",
              .ja = "おじさん：この海風にはちょうどいいね。",
              .ko = "삼촌: 이 바닷바람에 딱이구나.",
              .zhHant = "叔叔：海風這麼大，來得正是時候。"}},
        },
    .steps = "1-35",
    .items = R"({"s02_p02_3_photos_i.png":{"pop":["s02_p02_3_photos"]}})",
    .opening = {1, 2, 3},
    .ending = {.node = "s03_p02_2_1_over", .lines = {{4}, {5, Ink::Yellow}}},
};

// Explicit instantiation puts describe<Dock2023> in this object file, where other units can link
// to it.
template RoomClass describe<Dock2023>();

}  // namespace vaultlark::rooms
