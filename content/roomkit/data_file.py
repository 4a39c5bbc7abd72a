"""The data file "<Room>_sets", from which the game runs a room that has no class of its own."""

import json
from dataclasses import dataclass

import kit

# The game's language numbers, in the order of `Line`'s fields.
_LANGUAGES = ("0", "1", "9", "8", "19")


@dataclass(frozen=True)
class Line:
    """One text in every language."""

    en: str
    zh: str
    ja: str
    ko: str
    zh_hant: str

    def by_language(self) -> dict[str, str]:
        return dict(zip(_LANGUAGES, (self.en, self.zh, self.ja, self.ko, self.zh_hant)))


_COMMON_TEXTS = {
    "cancel": Line("cancel", "取消", "キャンセル", "취소", "取消"),
    "play": Line(*(" " * 8 + word for word in ("GET", "获得", "ゲット", "획득", "获得"))),
    "hint_text": Line(
        "Watch a Video AD to get a hint※You may not download a app",
        "观看视频广告获得一个提示※不需要下载应用",
        "ヒントを獲得するために動画を見てアプリをダウンロードしましょう" "※一度アプリをダウンロードしている場合はダウンロードの必要はございません",
        "동영상 광고를 보시면 힌트 하나를 얻습니다. *앱을 다운로드하실 필요가 없습니다.",
        "观看视频广告获得一个提示※不需要下载应用",
    ),
    "help_1": Line(
        "Tap\nExamine places\nSelect items",
        "點擊\n檢查可疑的地點\n選擇物品",
        "タップ\n怪しい場所を調べる\nアイテムを選択する",
        "클릭\n수상한 장소를 체크\n물품을 선택",
        "點擊\n檢查可疑的地點\n選擇物品",
    ),
    "help_2": Line(
        "Double tap\nEnlarge items", "雙點擊\n擴大物品", "ダプルタップ\nアイテムを拡大する", "더블 킅릭\n물품 확장", "雙點擊\n擴大物品"
    ),
    "help_3": Line(
        "Tips\nYou can see a tip from the top menu",
        "提示\n您可以從上面的菜單中看到線索",
        "ヒント\n上部メニューからヒントが見れるよ",
        "팁\n위의 메뉴에서 단서를 볼 수 있습니다",
        "提示\n您可以從上面的菜單中看到線索",
    ),
}
_HELP_PICTURES = {
    "help_1": "img/ui/icon_tap.png",
    "help_2": "img/ui/icon_2tap.png",
    "help_3": "img/ui/icon_hint.png",
}
_BLANK = Line(*" " * len(_LANGUAGES))


@dataclass(frozen=True)
class Story:
    """A room's texts by key: "info1" and so on, and any tips.

    The opening dialog tells "info1" and then the lines numbered in `opening`. The closing dialog tells the
    lines of `closing`, each a (number, is yellow) pair.
    """

    texts: dict[str, Line]
    opening: list[int]
    closing: list[tuple[int, bool]]


def data_file(story: Story, rules: kit.RoomRules) -> dict[str, str]:
    """The file's object, each of whose values is JSON text."""
    for number in (1, *story.opening, *(number for number, _ in story.closing)):
        if f"info{number}" not in story.texts:
            raise kit.ContentError(f'the story has no text "info{number}"')
    hints, answers = ([f"{kind}_{step}" for step in rules.steps] for kind in ("hint", "answer"))
    texts = dict.fromkeys(hints + answers, _BLANK) | _COMMON_TEXTS | story.texts
    pictures = {
        f"{kind}_{step}": f"img/hint_images/{kind[0]}_h{step}.jpg"
        for kind in ("hint", "answer")
        for step in rules.steps
    }
    parts = {
        "l": {code: {key: line.by_language()[code] for key, line in texts.items()} for code in _LANGUAGES},
        "i": rules.items,
        "h": hints,
        "a": answers,
        "p": pictures | _HELP_PICTURES,
        "e": [
            story.opening,
            [[number, int(yellow)] for number, yellow in story.closing],
            rules.end_node,
            rules.first_scene,
        ],
    }
    return {key: json.dumps(part, ensure_ascii=False, separators=(",", ":")) for key, part in parts.items()}
