"""Draws a built node tree roughly as the game would, for previews."""

import math

import cairo
import gi
from PIL import Image, ImageColor

from .built import BuiltContent, NodeData
from .nodes import Picture

gi.require_version("Pango", "1.0")
gi.require_version("PangoCairo", "1.0")
from gi.repository import Pango, PangoCairo  # noqa: E402 - the versions have to be chosen first

_CENTRED_TYPES = {"sprite", "image", "button", "text", "bitmapText", "atlasText"}
_SHARES = {"left": 0, "top": 0, "center": 0.5, "right": 1, "bottom": 1}
_TAP_OUTLINE = "#ff00c8"

Size = tuple[float, float]


def _set_colour(context: cairo.Context, colour: str, opacity: float = 1) -> None:
    red, green, blue, alpha = (part / 255 for part in ImageColor.getcolor(colour, "RGBA"))
    context.set_source_rgba(red, green, blue, alpha * opacity)


class Painter:
    """Paints nodes on a cairo context whose y axis points up."""

    def __init__(self, content: BuiltContent, context: cairo.Context, outline_taps: bool = False) -> None:
        self._content = content
        self._context = context
        self._outline_taps = outline_taps

    def paint_root(self, root: NodeData, screen: Size) -> None:
        """Paints a file's root, resized to the screen."""
        width, height = root.get("size", screen)
        for child in root.get("children", []):
            self._paint(child, (screen[0] - width, screen[1] - height), 1, False)

    def _paint(self, node: NodeData, parent_growth: Size, opacity: float, tappable: bool) -> None:
        if not node.get("visible", True):
            return
        opacity *= node.get("opacity", 255) / 255
        growth = [share * grown for share, grown in zip(node.get("stretch", (0, 0)), parent_growth)]
        size = [length + grown for length, grown in zip(self._composed_size(node), growth)]
        context = self._context
        context.save()
        self._enter(node, size, parent_growth)
        if node.get("clip", node.get("type") in ("scrollView", "pageView")):
            context.rectangle(0, 0, *size)
            context.clip()
        self._paint_own(node, size, opacity)
        for child in node.get("children", []):
            self._paint(child, growth, opacity, node.get("name", "").startswith("click_panel"))
        if self._outline_taps and (tappable or node.get("type") == "button"):
            _set_colour(context, _TAP_OUTLINE)
            context.rectangle(0, 0, *size)
            context.stroke()
        context.restore()

    def _composed_size(self, node: NodeData) -> Size:
        if "size" in node:
            return node["size"]
        if node.get("type") == "text":
            measured = self._text_layout(node).get_pixel_size()
            return [given or length for given, length in zip(node.get("area", (0, 0)), measured)]
        return self._content.picture(node["picture"]).size if "picture" in node else (0, 0)

    def _enter(self, node: NodeData, size: Size, parent_growth: Size) -> None:
        x, y = node.get("position", (0, 0))
        pin_x, pin_y = node.get("pin", (0, 0))
        anchor = node.get("anchor", (0.5, 0.5) if node.get("type") in _CENTRED_TYPES else (0, 0))
        self._context.translate(x + pin_x * parent_growth[0], y + pin_y * parent_growth[1])
        self._context.rotate(-math.radians(node.get("rotation", 0)))
        self._context.scale(*(factor or 1e-4 for factor in node.get("scale", (1, 1))))
        self._context.translate(-anchor[0] * size[0], -anchor[1] * size[1])

    def _paint_own(self, node: NodeData, size: Size, opacity: float) -> None:
        context = self._context
        context.save()
        context.translate(0, size[1])
        context.scale(1, -1)
        if "background" in node:
            _set_colour(context, node["background"], opacity)
            context.rectangle(0, 0, *size)
            context.fill()
        if "picture" in node and min(size) > 0:
            self._paint_picture(node["picture"], node.get("slices", (0, 0, 0, 0)), size, opacity)
        if node.get("type") == "text":
            self._paint_text(node, size, opacity)
        if "title" in node:
            title = {"text": node["title"], "fontSize": node.get("titleSize", 32), "area": size}
            title |= {
                "textColor": node.get("titleColor", "#fff"),
                "align": "center",
                "verticalAlign": "center",
            }
            self._paint_text(title, size, opacity)
        context.restore()

    def _paint_picture(self, picture: Picture, slices: list[int], size: Size, opacity: float) -> None:
        pixels = _stretch(self._content.picture(picture).convert("RGBA"), slices, size)
        data = bytearray(pixels.tobytes("raw", "BGRa"))
        self._context.set_source_surface(
            cairo.ImageSurface.create_for_data(data, cairo.FORMAT_ARGB32, *pixels.size)
        )
        self._context.paint_with_alpha(opacity)

    def _text_layout(self, node: NodeData) -> Pango.Layout:
        layout = PangoCairo.create_layout(self._context)
        font = Pango.FontDescription.from_string("Quicksand, Noto Sans CJK SC")
        font.set_weight(Pango.Weight.BOLD if node.get("bold") else Pango.Weight.MEDIUM)
        font.set_absolute_size(node.get("fontSize", 32) * Pango.SCALE)
        layout.set_font_description(font)
        layout.set_alignment(getattr(Pango.Alignment, node.get("align", "left").upper()))
        if "area" in node:
            layout.set_width(round(node["area"][0] * Pango.SCALE))
        layout.set_text(node.get("text", ""))
        return layout

    def _paint_text(self, node: NodeData, size: Size, opacity: float) -> None:
        layout = self._text_layout(node)
        spare = size[1] - layout.get_pixel_size()[1]
        self._context.move_to(0, spare * _SHARES[node.get("verticalAlign", "top")])
        _set_colour(self._context, node.get("textColor", "#fff"), opacity)
        PangoCairo.show_layout(self._context, layout)
        self._context.new_path()


def _stretch(pixels: Image.Image, slices: list[int], size: Size) -> Image.Image:
    """The picture at another size, its borders (left, top, right, bottom) unstretched."""
    result = Image.new("RGBA", (max(1, round(size[0])), max(1, round(size[1]))))

    def bands(near: int, far: int, source: int, target: int) -> list[tuple[int, ...]]:
        old, new = (0, near, source - far, source), (0, near, target - far, target)
        edges = [tuple(map(round, (*old[i : i + 2], *new[i : i + 2]))) for i in range(3)]
        return [band for band in edges if band[0] < band[1] and band[2] < band[3]]

    for left, right, x, x_end in bands(slices[0], slices[2], pixels.width, result.width):
        for top, bottom, y, y_end in bands(slices[1], slices[3], pixels.height, result.height):
            result.paste(pixels.crop((left, top, right, bottom)).resize((x_end - x, y_end - y)), (x, y))
    return result
