"""The room kit's modules import one another in one direction, so that each can be read and tried alone."""

import ast
import unittest

from support import REPOSITORY

KIT = REPOSITORY / "content" / "roomkit"
PACKAGE = "content.roomkit"

# From the bottom up: a module may import those of the layers below its own, never its own layer or above.
LAYERS = [
    {"geometry", "motion", "data_file"},
    {"model", "chrome"},
    {"locks"},
    {"places"},
    {"solver", "stage"},
    {"animation"},
    {"scripts"},
    {"room"},
    {"__init__"},
]


def kit_imports(source: str) -> set[str]:
    """The kit's modules that a module imports anywhere: at the top, in a function or only for typing.

    `from content.roomkit import X` imports the module X if there is one, and else the package itself.
    """
    found = set()
    for node in ast.walk(ast.parse(source)):
        if isinstance(node, ast.Import):
            found |= {alias.name for alias in node.names}
        elif isinstance(node, ast.ImportFrom) and node.level:
            base = ".".join([PACKAGE, node.module] if node.module else [PACKAGE])
            found |= {f"{base}.{alias.name}" for alias in node.names} if not node.module else {base}
        elif isinstance(node, ast.ImportFrom) and node.module == PACKAGE:
            found |= {f"{PACKAGE}.{alias.name}" for alias in node.names}
        elif isinstance(node, ast.ImportFrom) and node.module:
            found.add(node.module)
    modules = {path.stem for path in KIT.glob("*.py")}
    names = set()
    for name in found:
        if name == PACKAGE or name.startswith(f"{PACKAGE}."):
            module = name.removeprefix(PACKAGE).removeprefix(".").split(".")[0]
            names.add(module if module in modules else "__init__")
    return names


def layer_of(module: str) -> int:
    return next(index for index, layer in enumerate(LAYERS) if module in layer)


class LayerTest(unittest.TestCase):
    def test_every_import_of_the_kit_points_down(self):
        modules = sorted(path.stem for path in KIT.glob("*.py"))
        self.assertEqual(set(modules), set().union(*LAYERS), "each module of the kit has its layer")
        for module in modules:
            for imported in sorted(kit_imports((KIT / f"{module}.py").read_text())):
                with self.subTest(module=module, imports=imported):
                    self.assertLess(layer_of(imported), layer_of(module), f"{module} imports {imported}")

    def test_imports_are_found_wherever_they_are_written(self):
        source = """
from typing import TYPE_CHECKING
import content.roomkit.model
from content.roomkit import chrome, Room
from . import places
from .stage import Stage
if TYPE_CHECKING:
    from content.roomkit.solver import Solver
def later():
    from content.roomkit.room import Room
from content.shared import draw
"""
        self.assertEqual(
            kit_imports(source), {"model", "chrome", "__init__", "places", "stage", "solver", "room"}
        )


if __name__ == "__main__":
    unittest.main()
