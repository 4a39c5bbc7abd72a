// A working day with the station staff.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// The room's whole content is in its sheet; the class itself only joins that sheet to RoomFrame
// and LastPosRoom.
class Part2024 : public RoomFrame<Part2024, LastPosRoom> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// Steps 13 and 14 come before 9: as inclusive ranges, "1-8 13-14 9-12 15-39" gives 39 entries with
// none repeated. The items hold two recipes, each written from both sides: board and pulley make
// the skateboard with the hints numbered 17, gripper and stick make the catch item with those
// numbered 22. Changing a result or hint therefore takes two edits. Renumbering steps doesn't
// touch "answer_17" or "hint_22", since they are separate strings inside the JSON.
constinit const RoomSheet Part2024::kSheet{
    .name = "Part2024",
    .story =
        {
            {1,
             {.en = "Vudov: I'm so excited! It's my first time learning all day with the station staff!",
              .zh = "武多夫：好激动！这是我第一次跟着车站工作人员学习一整天！",
              .ja = "ヴドフ：わくわくする！一日じゅう駅員さんに教わるのは初めてだ！",
              .ko = "부도프: 너무 설레요! 역무원과 하루 종일 배우는 건 처음이에요!",
              .zhHant = "武多夫：好激動！這是我第一次跟著車站工作人員學習一整天！"}},
            {2,
             {.en = "Vudov: Hello! I'm Vudov, nice to meet you!",
              .zh = "武多夫：你好！我是武多夫，请多关照！",
              .ja = "ヴドフ：こんにちは！ヴドフです、よろしくお願いします！",
              .ko = "부도프: 안녕하세요! 부도프예요, 만나서 반가워요!",
              .zhHant = "武多夫：你好！我是武多夫，請多關照！"}},
            {3,
             {.en = "Station Staff: Hello! Nice to meet you too~",
              .zh = "车站工作人员：你好！也请你多关照～",
              .ja = "駅員：こんにちは！こちらこそよろしくね～",
              .ko = "역무원: 안녕하세요! 저도 반가워요~",
              .zhHant = "車站工作人員：你好！也請你多關照～"}},
            {4,
             {.en = "Vudov: I'm tired~ It's been tough~",
              .zh = "武多夫：好累呀～真不容易～",
              .ja = "ヴドフ：疲れた～大変だったなあ～",
              .ko = "부도프: 피곤해요~ 힘들었어요~",
              .zhHant = "武多夫：好累呀～真不容易～"}},
            {5,
             {.en = "Station Staff: You've worked hard.",
              .zh = "车站工作人员：辛苦你了。",
              .ja = "駅員：お疲れさまでした。",
              .ko = "역무원: 수고 많았어요.",
              .zhHant = "車站工作人員：辛苦你了。"}},
        },
    .steps = "1-8 13-14 9-12 15-39",
    .items = R"({
        "s00_p03_1_board_i.png":{
            "combine":["s00_p03_2_pulley_i.png"],
            "combineItem":["s00_p03_1_skateboard_i.png"],
            "hints":["answer_17","hint_17"]},
        "s00_p03_2_pulley_i.png":{
            "combine":["s00_p03_1_board_i.png"],
            "combineItem":["s00_p03_1_skateboard_i.png"],
            "hints":["answer_17","hint_17"]},
        "s09_p03_3_gripper_i.png":{
            "combine":["s00_p03_6_stick_i.png"],
            "combineItem":["s09_p03_3_catch_i.png"],
            "hints":["answer_22","hint_22"]},
        "s00_p03_6_stick_i.png":{
            "combine":["s09_p03_3_gripper_i.png"],
            "combineItem":["s09_p03_3_catch_i.png"],
            "hints":["answer_22","hint_22"]}})",
    .opening = {1, 2, 3},
    .ending = {.node = "s07_p01_1_1_over", .lines = {{4}, {5, Ink::Yellow}}},
};

// Names this room's type explicitly, so a renamed class has to be changed here as well as in the
// sheet's name string, which the compiler doesn't compare with the class.
template RoomClass describe<Part2024>();

}  // namespace vaultlark::rooms
