"""The one exception by which the content build refuses its sources."""


class ContentError(Exception):
    """A fault in the content, worded for its author."""
