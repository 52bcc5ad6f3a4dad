#!/usr/bin/env python3
"""Writes assets/roulette/zerowheel_config.xml: the roulette's configuration with the felt's geometry.

The felt's design space is 800 x 480 units. The numbers stand in twelve columns of three, 56 units
wide, from x 68.1 (the zero left of them), the top row holding 3, 6, ... 36; the row lines lie at y 89
and 180 and the grid ends at y 267. Dozens lie below the grid, the six even-money boxes below them,
the three column bets right of the grid. Each spot has a pile anchor (its chip pile's centre) and a
hit rect around it: inside bets on the lines, numbers inside their cells. Run it again after changing
it and commit both files.
"""
from pathlib import Path

LEFT = 68.1
CELL = 56.0
ROW_CENTRES = [41.0, 134.5, 225.5]  # top row (3, 6, ...) first
ROW_TOPS = [0.0, 89.0, 180.0, 267.0]
LINES = [89.0, 180.0]  # between the top and middle rows, and the middle and bottom rows
BOTTOM = 267.0
DOZEN_Y = 294.5
EVEN_Y = 340.15
GROUPS = [("even", "even", 6), ("dozensAndColumns", "dozens", 6), ("single", "single", 37),
          ("split", "split", 60), ("street", "street", 12), ("square", "square", 22),
          ("basket", "basket", 1), ("line", "line", 11), ("special", "special", 2)]


def fmt(value):
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return text


def column_x(column):
    """The centre of number column 0 to 11."""
    return LEFT + CELL / 2 + CELL * column


def boundary_x(column):
    """The line right of number column `column` (-1: the zero's line)."""
    return LEFT + CELL * (column + 1)


def row_of(n):
    return 2 - (n - 1) % 3


def cell(n):
    column = (n - 1) // 3
    row = row_of(n)
    return column, row


def rect_around(x, y, w, h):
    return (x - w / 2, y - h / 2, w, h)


def spots():
    """(group, spot, anchor, rect, rect id) for all 157."""
    out = []
    # Even money boxes below the dozens: 1-18, even, red, black, odd, 19-36 from the left.
    box_of_spot = {0: 0, 1: 5, 2: 1, 3: 3, 4: 2, 5: 4}
    ids = {0: "18_low", 1: "18_high", 2: "oddEven_even", 3: "redBlack_black", 4: "redBlack_red", 5: "oddEven_odd"}
    for spot in range(6):
        x = LEFT + 56 + 112 * box_of_spot[spot]
        out.append(("even", spot, (x, EVEN_Y), (x - 54, 318, 108, 44), ids[spot]))
    for spot in range(3):
        x = LEFT + 112 + 224 * spot
        out.append(("dozensAndColumns", spot, (x, DOZEN_Y), (x - 110, 273, 220, 42), f"dozen_{spot + 1}"))
    for spot in range(3):
        # Column bets: spot 3 covers 1, 4, ... (bottom row), spot 5 covers 3, 6, ... (top row).
        y = ROW_CENTRES[2 - spot]
        x = boundary_x(11) + 28
        out.append(("dozensAndColumns", 3 + spot, (x, y), (x - 26, y - 40, 52, 80), f"column_{spot + 1}"))
    out.append(("single", 0, (34.0, 134.5), (12, 6, 48, 255), "single_0"))
    for n in range(1, 37):
        column, row = cell(n)
        x, y = column_x(column), ROW_CENTRES[row]
        out.append(("single", n, (x, y), (x - 20, y - 30, 40, 60), f"single_{n}"))
    # Splits: the zero with 1, 2, 3; n with n + 3; then the pairs within each street.
    for spot, n in enumerate([1, 2, 3]):
        y = ROW_CENTRES[row_of(n)]
        out.append(("split", spot, (LEFT, y), (LEFT - 8, y - 30, 16, 60), f"split_0_{n}"))
    for n in range(1, 34):
        column, row = cell(n)
        x, y = boundary_x(column), ROW_CENTRES[row]
        out.append(("split", 2 + n, (x, y), (x - 8, y - 30, 16, 60), f"split_{n}_{n + 3}"))
    for r in range(12):
        x = column_x(r)
        out.append(("split", 36 + 2 * r, (x, LINES[1]), (x - 20, LINES[1] - 8, 40, 16), f"split_{3 * r + 1}_{3 * r + 2}"))
        out.append(("split", 37 + 2 * r, (x, LINES[0]), (x - 20, LINES[0] - 8, 40, 16), f"split_{3 * r + 2}_{3 * r + 3}"))
    for k in range(12):
        x = column_x(k)
        out.append(("street", k, (x, BOTTOM), (x - 20, BOTTOM - 6, 40, 12), f"street_{k + 1}"))
    for r in range(11):
        x = boundary_x(r)
        out.append(("square", 2 * r, (x, LINES[1]), (x - 8, LINES[1] - 8, 16, 16), f"square_{3 * r + 1}"))
        out.append(("square", 2 * r + 1, (x, LINES[0]), (x - 8, LINES[0] - 8, 16, 16), f"square_{3 * r + 2}"))
    out.append(("basket", 0, (LEFT, BOTTOM), (LEFT - 8, BOTTOM - 6, 16, 12), "basket_0"))
    for k in range(11):
        x = boundary_x(k)
        out.append(("line", k, (x, BOTTOM), (x - 8, BOTTOM - 6, 16, 12), f"line_{3 * k + 1}"))
    out.append(("special", 0, (LEFT, LINES[1]), (LEFT - 8, LINES[1] - 8, 16, 16), "special_0_1_2"))
    out.append(("special", 1, (LEFT, LINES[0]), (LEFT - 8, LINES[0] - 8, 16, 16), "special_0_2_3"))
    assert len(out) == 157
    return out


def chip_piles(all_spots):
    lines = ["  <chipPileConfig>"]
    last_x = None
    for group, spot, (x, y), _, _ in sorted(all_spots, key=lambda s: (round(s[2][0], 2), s[2][1])):
        if last_x is not None and round(x, 2) != last_x:
            lines.append("")
        last_x = round(x, 2)
        lines.append(f'    <chipPile id="chipPile_{group}_{spot}" x="{fmt(x)}" y="{fmt(y)}"/>')
    lines.append("  </chipPileConfig>")
    return lines


def hit_areas(all_spots):
    lines = ["  <felthitarea>"]
    for group, element, count in GROUPS:
        lines.append(f"    <{element}>")
        # Numbered from the last: the first rect is the group's highest spot.
        for spot in range(count - 1, -1, -1):
            (x, y, w, h), rect_id = next((s[3], s[4]) for s in all_spots if s[0] == group and s[1] == spot)
            lines.append(f'      <rect id="{rect_id}" x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}"/>')
        lines.append(f"    </{element}>")
    lines.append("  </felthitarea>")
    return lines


def config():
    all_spots = spots()
    parts = ['<?xml version="1.0" encoding="UTF-8"?>',
             "<!-- Written by tools/roulette/generate_config.py; edit that instead. -->",
             '<config version="38.0.0.4">']
    parts += chip_piles(all_spots)
    parts += hit_areas(all_spots)
    parts += [
        '  <responsibleGaming url="https://example.invalid/responsible-gaming"/>',
        "  <layers>",
        '    <layer id="Information" type="platform.display.Sprite" cacheAsBitmap="false"/>',
        '    <layer id="WheelLayer" type="platform.display.Sprite" cacheAsBitmap="false"/>',
        '    <layer id="ConsoleLayer" type="platform.display.Sprite" cacheAsBitmap="false"/>',
        '    <layer id="FeltLayer" type="brx.corvid.games.roulette.multitouch.GestureSprite" cacheAsBitmap="false"/>',
        '    <layer id="EventLayer" type="platform.display.Sprite" cacheAsBitmap="false"/>',
        '    <layer id="Pages" type="platform.display.Sprite" cacheAsBitmap="false"/>',
        "  </layers>",
        "  <loadInfo/>",
        '  <devicePages duration="0.4">',
        '    <page name="OptionsPage" page="-1" x="400" y="240"/>',
        "  </devicePages>",
        '  <options page="OptionsPage">',
        '    <asset name="OptionsBG" x="0" y="0"/>',
        '    <asset name="Options_GAME" x="60" y="40"/>',
        '    <asset name="ResponsibleGaming" x="60" y="400">'
        '<label name="txt_ResponsibleGaming" value="@OPTION_RESPONSIBLE_GAMING_LABEL"/></asset>',
        '    <option name="switchOffAllSounds" asset="AllSounds" x="60" y="140" default="false" cache="switchOffAllSounds">',
        '      <label name="txt_Label" value="@OPTION_ALLSOUNDS_LABEL"/>',
        "    </option>",
        '    <button name="realplay" asset="Button_PlayForReal" x="120" y="320" realMode="hide">'
        '<label name="labelContainer" value="@BUTTON_PLAYFORREAL_LABEL"/></button>',
        '    <button name="banking" asset="Button_Banking" x="400" y="320">'
        '<label name="labelContainer" value="@BUTTON_BANKING_LABEL"/></button>',
        '    <button name="back" asset="Button_Lobby" x="680" y="320">'
        '<label name="labelContainer" value="@BUTTON_LOBBY_LABEL"/></button>',
        "  </options>",
        "  <textfields/>",
        "  <settings/>",
        '  <practice asset="RealMoneyButton" transition="right" transitionDurationMS="500" showDurationMS="6000"'
        ' pauseBetweenMS="12000" layer="ConsoleLayer" x="0" y="0"/>',
        '  <tutorial layer="Information" asset="RouletteTutorial" close="RouletteTutorialClose" x="0" y="0"'
        ' closex="700" closey="20"/>',
        "  <progressiveticker/>",
        "</config>",
        "",
    ]
    return "\n".join(parts)


if __name__ == "__main__":
    root = Path(__file__).resolve().parents[2]
    (root / "assets" / "roulette" / "zerowheel_config.xml").write_text(config(), encoding="utf-8")
