"""Furniture and details that any room can use, in its own colours: `put(375, 980, props.table(300, 200))`.

Walls and floors are drawn in place, in screen units. Everything else is drawn round the origin, y down: what
stands has the middle of its foot there, and what hangs on a wall or is picked up has its centre there. Sizes
suit the cast: a door is 620 high. Props that open take `inside`, shapes that stand on the floor within.
"""

from content.shared.props.building import (
    ceiling,
    curtains,
    daylight,
    door,
    floor,
    inset,
    round_rug,
    rug,
    wall,
    wallpaper,
    window,
)
from content.shared.props.containers import (
    carton,
    crate,
    keyhole,
    metal_plate,
    padlock,
    safe,
    screw,
    strongbox,
)
from content.shared.props.decor import (
    book,
    book_pile,
    books,
    cactus,
    cat,
    clock,
    floor_lamp,
    frame,
    landscape,
    mug,
    note,
    pendant_lamp,
    pinboard,
    plant,
    table_lamp,
    teapot,
    vase,
)
from content.shared.props.furniture import (
    bookcase,
    cabinet,
    chair,
    cupboard,
    drawer,
    shelf,
    sofa,
    stool,
    table,
)
from content.shared.props.tools import (
    bottle,
    bucket,
    coin,
    crank,
    envelope,
    hammer,
    key,
    magnet,
    magnifier,
    matchbox,
    pencil,
    rope,
    scissors,
    wrench,
)
