"""The content kit: what the modules of content/ use to describe pictures, sounds and scene files."""

from .audio import SAMPLE_RATE
from .bundle import Bundle
from .errors import ContentError
from .nodes import (
    DESIGN_SIZE,
    Node,
    atlas_text,
    bitmap_text,
    button,
    centred_layout,
    full_layout,
    image,
    layout,
    node,
    page_view,
    particles,
    root,
    scroll_view,
    sprite,
    text,
)
from .raster import render, svg
from .rules import RoomRules
from .timeline import Timeline

__all__ = [
    "DESIGN_SIZE",
    "SAMPLE_RATE",
    "Bundle",
    "ContentError",
    "Node",
    "RoomRules",
    "Timeline",
    "atlas_text",
    "bitmap_text",
    "button",
    "centred_layout",
    "full_layout",
    "image",
    "layout",
    "node",
    "page_view",
    "particles",
    "render",
    "root",
    "scroll_view",
    "sprite",
    "svg",
    "text",
]
