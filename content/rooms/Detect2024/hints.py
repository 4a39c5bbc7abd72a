"""The words of each step's hint, which says where to look, and of its answer, which says what to do."""

from content.roomkit import Line

HINTS = {
    "hint_1": Line(
        "Something at the bakery could reach what is too high.",
        "面包店里有件东西能够到高处。",
        "パン屋に、高い所に届く物がある。",
        "빵집에 높은 곳에 닿을 물건이 있어요.",
        "麵包店裡有件東西能搆到高處。",
    ),
    "answer_1": Line(
        "Take the umbrella by the bakery's door.",
        "拿走面包店门边的雨伞。",
        "パン屋の入口のかさを取ろう。",
        "빵집 문 옆의 우산을 챙기세요.",
        "拿走麵包店門邊的雨傘。",
    ),
    "hint_2": Line(
        "Something shiny lies in the magpie's nest on the street lamp.",
        "路灯上的喜鹊窝里有亮闪闪的东西。",
        "街灯のカササギの巣に、光る物がある。",
        "가로등 위 까치 둥지에 반짝이는 게 있어요.",
        "路燈上的喜鵲窩裡有亮閃閃的東西。",
    ),
    "answer_2": Line(
        "Hook the key down from the nest with the umbrella.",
        "用雨伞把钥匙从窝里勾下来。",
        "かさで巣から鍵を引っかけて取ろう。",
        "우산으로 둥지에서 열쇠를 걸어 내리세요.",
        "用雨傘把鑰匙從窩裡勾下來。",
    ),
    "hint_3": Line(
        "The officer's key belongs to number 221.",
        "警官的钥匙是221号的。",
        "警察官の鍵は221番地の物だ。",
        "경찰관의 열쇠는 221번지 것이에요.",
        "警官的鑰匙是221號的。",
    ),
    "answer_3": Line(
        "Open the front door with the key.", "用钥匙打开前门。", "鍵で玄関のドアを開けよう。", "열쇠로 현관문을 여세요.", "用鑰匙打開前門。"
    ),
    "hint_4a": Line(
        "Count each kind of cake in the bakery's window.",
        "数一数面包店橱窗里每种糕点有几个。",
        "パン屋のショーケースのお菓子を種類ごとに数えよう。",
        "빵집 진열창의 빵을 종류별로 세어 보세요.",
        "數一數麵包店櫥窗裡每種糕點有幾個。",
    ),
    "answer_4a": Line(
        "Set the desk drawer to 3 5 4.",
        "把书桌抽屉的密码调成3 5 4。",
        "机の引き出しを3 5 4にしよう。",
        "책상 서랍을 3 5 4로 맞추세요.",
        "把書桌抽屜的密碼調成3 5 4。",
    ),
    "hint_4": Line("The desk drawer is open.", "书桌抽屉开了。", "机の引き出しが開いた。", "책상 서랍이 열렸어요.", "書桌抽屜開了。"),
    "answer_4": Line(
        "Take the lens from the drawer.", "从抽屉里拿出镜片。", "引き出しからレンズを取ろう。", "서랍에서 렌즈를 챙기세요.", "從抽屜裡拿出鏡片。"
    ),
    "hint_5": Line(
        "Look along the mantelpiece in the music room.",
        "看看音乐室的壁炉架上。",
        "音楽室のマントルピースを見てみよう。",
        "음악실 벽난로 선반을 살펴보세요.",
        "看看音樂室的壁爐架上。",
    ),
    "answer_5": Line(
        "Take the brass rim beside the vase.",
        "拿走花瓶旁边的铜框。",
        "花びんの横の真ちゅうの枠を取ろう。",
        "꽃병 옆의 놋쇠 테를 챙기세요.",
        "拿走花瓶旁邊的銅框。",
    ),
    "hint_6": Line(
        "The lens and the rim belong together.", "镜片和铜框是一套的。", "レンズと枠はセットだ。", "렌즈와 테는 한 쌍이에요.", "鏡片和銅框是一套的。"
    ),
    "answer_6": Line(
        "Put the lens into the rim to make a magnifier.",
        "把镜片装进铜框，做成放大镜。",
        "レンズを枠にはめて、虫めがねにしよう。",
        "렌즈를 테에 끼워 돋보기를 만드세요.",
        "把鏡片裝進銅框，做成放大鏡。",
    ),
    "hint_7": Line(
        "Mary dropped something in the parlour.",
        "玛丽在客厅里掉了东西。",
        "メアリーが居間で何かを落とした。",
        "메리가 거실에 뭔가를 떨어뜨렸어요.",
        "瑪麗在客廳裡掉了東西。",
    ),
    "answer_7": Line("Pick up the sheet of music.", "捡起乐谱。", "楽譜を拾おう。", "악보를 주우세요.", "撿起樂譜。"),
    "hint_8": Line(
        "The notes on the sheet are too small to read.",
        "乐谱上的音符太小了，看不清。",
        "楽譜の音符が小さすぎて読めない。",
        "악보의 음표가 너무 작아서 안 보여요.",
        "樂譜上的音符太小了，看不清。",
    ),
    "answer_8": Line(
        "Look at the sheet through the magnifier.", "用放大镜看乐谱。", "虫めがねで楽譜を見よう。", "돋보기로 악보를 보세요.", "用放大鏡看樂譜。"
    ),
    "hint_9a": Line(
        "The sheet's tune is played on the piano's marked keys.",
        "乐谱上的曲子要在钢琴有记号的键上弹。",
        "楽譜の曲は、ピアノの印のある鍵盤でひく。",
        "악보의 곡은 피아노의 표시된 건반으로 쳐요.",
        "樂譜上的曲子要在鋼琴有記號的鍵上彈。",
    ),
    "answer_9a": Line(
        "Play square, circle, diamond, heart, triangle.",
        "依次弹方形、圆形、菱形、心形、三角形。",
        "四角、丸、ひし形、ハート、三角の順にひこう。",
        "네모, 동그라미, 마름모, 하트, 세모 순으로 치세요.",
        "依次彈方形、圓形、菱形、心形、三角形。",
    ),
    "hint_9": Line(
        "The tune has opened a hatch in the piano.",
        "曲子弹完，钢琴上的小门开了。",
        "曲をひいたら、ピアノの小さな扉が開いた。",
        "곡을 치자 피아노의 작은 문이 열렸어요.",
        "曲子彈完，鋼琴上的小門開了。",
    ),
    "answer_9": Line(
        "Take the heart key from the piano.",
        "从钢琴里拿出心形钥匙。",
        "ピアノからハートの鍵を取ろう。",
        "피아노에서 하트 열쇠를 챙기세요.",
        "從鋼琴裡拿出心形鑰匙。",
    ),
    "hint_10a": Line(
        "Follow the red thread on the case board to the doctor's bag.",
        "顺着案件板上的红线找到医生的包。",
        "事件ボードの赤い糸をたどると、医者のかばんに着く。",
        "사건 보드의 빨간 실을 따라가면 의사 가방이 나와요.",
        "順著案件板上的紅線找到醫生的包。",
    ),
    "answer_10a": Line(
        "Set the bag's letters to CAKE.",
        "把包上的字母调成CAKE。",
        "かばんの文字をCAKEにしよう。",
        "가방의 글자를 CAKE로 맞추세요.",
        "把包上的字母調成CAKE。",
    ),
    "hint_10": Line("The doctor's bag is open.", "医生的包打开了。", "医者のかばんが開いた。", "의사 가방이 열렸어요.", "醫生的包打開了。"),
    "answer_10": Line(
        "Take the stethoscope from the bag.", "从包里拿出听诊器。", "かばんから聴診器を取ろう。", "가방에서 청진기를 챙기세요.", "從包裡拿出聽診器。"
    ),
    "hint_11": Line("Why did Mary faint?", "玛丽为什么会晕倒？", "メアリーはなぜ倒れたのだろう？", "메리는 왜 쓰러졌을까요?", "瑪麗為什麼會暈倒？"),
    "answer_11": Line(
        "Listen to Mary with the stethoscope.",
        "用听诊器听一听玛丽。",
        "聴診器でメアリーの音を聞こう。",
        "청진기로 메리의 소리를 들어 보세요.",
        "用聽診器聽一聽瑪麗。",
    ),
    "hint_12a": Line(
        "A door in the kitchen has a heart on its lock.",
        "厨房里有扇门的锁上有个心形。",
        "台所に、ハートの錠がついた扉がある。",
        "부엌에 자물쇠에 하트가 있는 문이 있어요.",
        "廚房裡有扇門的鎖上有個心形。",
    ),
    "answer_12a": Line(
        "Open the larder with the heart key.",
        "用心形钥匙打开食品柜。",
        "ハートの鍵で食料棚を開けよう。",
        "하트 열쇠로 식료품 찬장을 여세요.",
        "用心形鑰匙打開食品櫃。",
    ),
    "hint_12": Line("The larder is open.", "食品柜开了。", "食料棚が開いた。", "식료품 찬장이 열렸어요.", "食品櫃開了。"),
    "answer_12": Line(
        "Take the flour from the larder.", "从食品柜里拿出面粉。", "食料棚から小麦粉を取ろう。", "식료품 찬장에서 밀가루를 챙기세요.", "從食品櫃裡拿出麵粉。"
    ),
    "hint_13": Line(
        "There are faint traces on the pavement.",
        "人行道上有模糊的痕迹。",
        "歩道にうっすらと跡がある。",
        "보도에 희미한 흔적이 있어요.",
        "人行道上有模糊的痕跡。",
    ),
    "answer_13": Line(
        "Look at the traces through the magnifier.",
        "用放大镜看那些痕迹。",
        "虫めがねで跡を見よう。",
        "돋보기로 흔적을 보세요.",
        "用放大鏡看那些痕跡。",
    ),
    "hint_14a": Line(
        "The safe's dials turn like the footprints point.",
        "保险箱的转盘要按脚印的方向转。",
        "金庫のダイヤルは、足跡の向きに回す。",
        "금고의 다이얼은 발자국 방향대로 돌려요.",
        "保險箱的轉盤要按腳印的方向轉。",
    ),
    "answer_14a": Line(
        "Turn each dial like its footprint and open the safe.",
        "把每个转盘转成对应脚印的方向，打开保险箱。",
        "ダイヤルを足跡と同じ向きにして金庫を開けよう。",
        "다이얼을 발자국과 같은 방향으로 돌려 금고를 여세요.",
        "把每個轉盤轉成對應腳印的方向，打開保險箱。",
    ),
    "hint_14": Line("The safe is open.", "保险箱开了。", "金庫が開いた。", "금고가 열렸어요.", "保險箱開了。"),
    "answer_14": Line(
        "Take the coin from the safe.", "从保险箱里拿出硬币。", "金庫からコインを取ろう。", "금고에서 동전을 챙기세요.", "從保險箱裡拿出硬幣。"
    ),
    "hint_15a": Line(
        "The milk machine at the bakery takes coins.",
        "面包店的牛奶机要投硬币。",
        "パン屋の牛乳の機械はコインで動く。",
        "빵집의 우유 기계는 동전으로 움직여요.",
        "麵包店的牛奶機要投硬幣。",
    ),
    "answer_15a": Line(
        "Put the coin into the milk machine.", "把硬币投进牛奶机。", "牛乳の機械にコインを入れよう。", "우유 기계에 동전을 넣으세요.", "把硬幣投進牛奶機。"
    ),
    "hint_15": Line(
        "The milk machine has served a bottle.",
        "牛奶机出了一瓶牛奶。",
        "牛乳の機械から瓶が出てきた。",
        "우유 기계에서 병이 나왔어요.",
        "牛奶機出了一瓶牛奶。",
    ),
    "answer_15": Line(
        "Take the milk from the machine.", "从牛奶机里拿出牛奶。", "機械から牛乳を取ろう。", "기계에서 우유를 챙기세요.", "從牛奶機裡拿出牛奶。"
    ),
    "hint_16a": Line(
        "In Mary's dream, fruit lies beside a snowflake.",
        "玛丽的梦里，雪花旁边摆着水果。",
        "メアリーの夢で、雪の結晶の横に果物が並んでいる。",
        "메리의 꿈에서 눈송이 옆에 과일이 놓여 있어요.",
        "瑪麗的夢裡，雪花旁邊擺著水果。",
    ),
    "answer_16a": Line(
        "Set the ice box to banana, strawberry, grapes, orange.",
        "把冰箱调成香蕉、草莓、葡萄、橙子。",
        "冷蔵庫をバナナ、いちご、ぶどう、オレンジにしよう。",
        "냉장고를 바나나, 딸기, 포도, 오렌지로 맞추세요.",
        "把冰箱調成香蕉、草莓、葡萄、柳橙。",
    ),
    "hint_16": Line("The ice box is open.", "冰箱开了。", "冷蔵庫が開いた。", "냉장고가 열렸어요.", "冰箱開了。"),
    "answer_16": Line(
        "Take the strawberries from the ice box.",
        "从冰箱里拿出草莓。",
        "冷蔵庫からいちごを取ろう。",
        "냉장고에서 딸기를 챙기세요.",
        "從冰箱裡拿出草莓。",
    ),
    "hint_17a": Line(
        "The recipe by the mixing bowl says what goes in.",
        "搅拌碗旁的食谱写着要放什么。",
        "ボウルの横のレシピに、入れる物が書いてある。",
        "믹싱 볼 옆의 요리법에 넣을 재료가 있어요.",
        "攪拌碗旁的食譜寫著要放什麼。",
    ),
    "answer_17a": Line(
        "Pour the flour into the bowl.", "把面粉倒进碗里。", "ボウルに小麦粉を入れよう。", "볼에 밀가루를 부으세요.", "把麵粉倒進碗裡。"
    ),
    "hint_17b": Line(
        "The recipe says what goes in after the flour.",
        "食谱上写着面粉之后放什么。",
        "小麦粉の次に入れる物は、レシピに書いてある。",
        "밀가루 다음에 넣을 재료는 요리법에 있어요.",
        "食譜上寫著麵粉之後放什麼。",
    ),
    "answer_17b": Line(
        "Pour the milk into the bowl.", "把牛奶倒进碗里。", "ボウルに牛乳を入れよう。", "볼에 우유를 부으세요.", "把牛奶倒進碗裡。"
    ),
    "hint_17": Line(
        "The batter in the bowl is ready.", "碗里的面糊调好了。", "ボウルの生地ができた。", "볼의 반죽이 다 됐어요.", "碗裡的麵糊調好了。"
    ),
    "answer_17": Line(
        "Take the batter from the bowl.", "从碗里拿出面糊。", "ボウルから生地を取ろう。", "볼에서 반죽을 챙기세요.", "從碗裡拿出麵糊。"
    ),
    "hint_18a": Line(
        "The painting over the fireplace is muddled.",
        "壁炉上方的画被打乱了。",
        "暖炉の上の絵がばらばらだ。",
        "벽난로 위의 그림이 뒤섞여 있어요.",
        "壁爐上方的畫被打亂了。",
    ),
    "answer_18a": Line(
        "Tap the tiles in the numbered order to swap them.",
        "按编号顺序点击图块来交换。",
        "番号の順にタイルをタップして入れ替えよう。",
        "번호 순서대로 조각을 눌러 바꾸세요.",
        "按編號順序點擊圖塊來交換。",
    ),
    "hint_18": Line(
        "Put together, the painting has opened on a hiding place.",
        "画拼好后打开了，后面藏着东西。",
        "絵が元どおりになって開き、奥に隠し場所があった。",
        "그림을 맞추자 열리면서 뒤에 숨겨진 곳이 나왔어요.",
        "畫拼好後打開了，後面藏著東西。",
    ),
    "answer_18": Line(
        "Take the matches from behind the painting.",
        "从画后面拿出火柴。",
        "絵の奥からマッチを取ろう。",
        "그림 뒤에서 성냥을 챙기세요.",
        "從畫後面拿出火柴。",
    ),
    "hint_19": Line(
        "The stove in the kitchen is cold.", "厨房的炉子还是凉的。", "台所のこんろが冷たい。", "부엌의 화로가 차가워요.", "廚房的爐子還是涼的。"
    ),
    "answer_19": Line(
        "Light the stove with the matches.", "用火柴点燃炉子。", "マッチでこんろに火をつけよう。", "성냥으로 화로에 불을 붙이세요.", "用火柴點燃爐子。"
    ),
    "hint_20a": Line(
        "The pan on the stove is hot now.", "炉子上的锅热了。", "こんろのフライパンが温まった。", "화로 위의 프라이팬이 뜨거워졌어요.", "爐子上的鍋熱了。"
    ),
    "answer_20a": Line(
        "Pour the batter into the pan.", "把面糊倒进锅里。", "フライパンに生地を流そう。", "프라이팬에 반죽을 부으세요.", "把麵糊倒進鍋裡。"
    ),
    "hint_20": Line("The pancakes are done.", "松饼煎好了。", "パンケーキが焼けた。", "팬케이크가 다 구워졌어요.", "鬆餅煎好了。"),
    "answer_20": Line(
        "Take the pancakes from the pan.", "从锅里拿出松饼。", "フライパンからパンケーキを取ろう。", "프라이팬에서 팬케이크를 챙기세요.", "從鍋裡拿出鬆餅。"
    ),
    "hint_21": Line(
        "In her dream, Mary's pancakes have a topping.",
        "玛丽梦里的松饼上有配料。",
        "夢の中のメアリーのパンケーキには、トッピングがある。",
        "꿈속 메리의 팬케이크에는 토핑이 있어요.",
        "瑪麗夢裡的鬆餅上有配料。",
    ),
    "answer_21": Line(
        "Put the strawberries on the pancakes.",
        "把草莓放在松饼上。",
        "パンケーキにいちごをのせよう。",
        "팬케이크에 딸기를 올리세요.",
        "把草莓放在鬆餅上。",
    ),
    "hint_22": Line("Mary is hungry.", "玛丽饿了。", "メアリーはお腹がすいている。", "메리는 배가 고파요.", "瑪麗餓了。"),
    "answer_22": Line(
        "Give Mary the pancakes with strawberries.",
        "把草莓松饼给玛丽。",
        "いちごのパンケーキをメアリーにあげよう。",
        "딸기 팬케이크를 메리에게 주세요.",
        "把草莓鬆餅給瑪麗。",
    ),
}
