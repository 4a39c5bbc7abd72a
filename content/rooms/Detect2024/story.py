"""The story, and the remarks that the tips line shows."""

from content.roomkit import Line, Story
from content.rooms.Detect2024.hints import HINTS

_TEXTS = {
    "info1": Line(
        "Uncle: An incident happened in Baker Street!",
        "叔叔：贝克街出事了！",
        "おじさん：ベーカー街で事件が起きたぞ！",
        "삼촌: 베이커가에서 사건이 일어났어!",
        "叔叔：貝克街出事了！",
    ),
    "info2": Line(
        "Uncle: The police officer and the detective are looking for clues, so let's go help!",
        "叔叔：警官和侦探正在寻找线索，我们也去帮忙吧！",
        "おじさん：警察官と探偵が手がかりを探しているから、手伝いに行こう！",
        "삼촌: 경찰관과 탐정이 단서를 찾고 있으니 우리도 도우러 가자!",
        "叔叔：警官和偵探正在尋找線索，我們也去幫忙吧！",
    ),
    "info3": Line(
        "Vudov: Leave it to this famous detective Vudov!",
        "Vudov：就交给我名侦探Vudov吧！",
        "Vudov：この名探偵Vudovにおまかせ！",
        "Vudov: 이 명탐정 Vudov에게 맡겨 주세요!",
        "Vudov：就交給我名偵探Vudov吧！",
    ),
    "info4": Line(
        "Uncle & Vudov: Fortunately, she was just hungry...",
        "叔叔和Vudov：幸好，她只是饿了……",
        "おじさんとVudov：よかった、お腹がすいていただけか……",
        "삼촌과 Vudov: 다행히 배가 고팠을 뿐이었네...",
        "叔叔和Vudov：幸好，她只是餓了……",
    ),
    "info5": Line(
        "Mary: Thank you for saving me!", "玛丽：谢谢你们救了我！", "メアリー：助けてくれてありがとう！", "메리: 구해 줘서 고마워요!", "瑪麗：謝謝你們救了我！"
    ),
    "info8": Line("Case closed!", "案件告破！", "事件解決！", "사건 해결!", "案件告破！"),
    "officer": Line("The key has vanished!", "钥匙不见了！", "鍵が消えたんだ！", "열쇠가 사라졌어!", "鑰匙不見了！"),
    "detective": Line("Why did she faint?", "她为什么会晕倒？", "なぜ倒れたのだろう？", "왜 쓰러진 걸까?", "她為什麼會暈倒？"),
    "too_high": Line("It's too high to reach.", "太高了，够不着。", "高くて手が届かない。", "너무 높아서 손이 닿지 않아.", "太高了，搆不著。"),
    "too_small": Line("It's too small to see.", "太小了，看不清。", "小さすぎて見えない。", "너무 작아서 안 보여.", "太小了，看不清。"),
    "too_faint": Line("It's too faint to see.", "太模糊了，看不清。", "薄すぎてよく見えない。", "너무 희미해서 안 보여.", "太模糊了，看不清。"),
    "rumble": Line("What is that rumbling?", "哪里在咕噜咕噜响？", "この音は何だろう？", "이게 무슨 소리지?", "哪裡在咕嚕咕嚕響？"),
    "craving": Line("Pancakes... strawberries...", "松饼……草莓……", "パンケーキ……いちご……", "팬케이크... 딸기...", "鬆餅……草莓……"),
    "cold_pan": Line("The pan is cold.", "锅还是凉的。", "フライパンが冷たい。", "프라이팬이 차가워.", "鍋還是涼的。"),
}

STORY = Story(_TEXTS | HINTS, opening=[2, 3], closing=[(4, False), (5, True)])
