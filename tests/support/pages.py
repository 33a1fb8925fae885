"""Reads the examples out of the README and docs/."""
import re


def code_blocks(page, language):
    """The fenced blocks of a Markdown file that are marked with the language, in order."""
    return re.findall(rf"^```{language}\n(.*?)^```$", page.read_text(encoding="utf-8"), re.MULTILINE | re.DOTALL)
