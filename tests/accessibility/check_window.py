#!/usr/bin/env python3
"""Reads the main window through AT-SPI, as a screen reader meets it, and checks its names.

Run by check-window.sh inside its own D-Bus session and X server:
    check_window.py PROGRAM PROJECT
Prints one line per check and exits with 1 when any failed.
"""
import subprocess
import sys
import time

import pyatspi

failures = []


def check(condition, text):
    print(("ok    " if condition else "FAIL  ") + text)
    if not condition:
        failures.append(text)


def walk(node, depth=0):
    yield node
    if depth > 40:
        return
    try:
        children = [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:
        return  # the node went away meanwhile (a dialog that closed)
    for child in children:
        if child is not None:
            yield from walk(child, depth + 1)


def find_app(name, seconds=30):
    deadline = time.time() + seconds
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name.lower() == name:
                return app
        time.sleep(0.5)
    return None


def role_of(node):
    """The node's role; None when it went away meanwhile (a dialog that closed)."""
    try:
        return node.getRole()
    except Exception:
        return None


def by_role(nodes, role):
    return [n for n in nodes if role_of(n) == role]


def names(nodes):
    found = set()
    for node in nodes:
        try:
            found.add(node.name)
        except Exception:
            pass  # went away meanwhile
    return found


def find_dialog(app, title, seconds=60):
    deadline = time.time() + seconds
    while time.time() < deadline:
        for node in walk(app):
            if role_of(node) == pyatspi.ROLE_DIALOG and node.name == title:
                return node
        if seconds <= 0:
            break
        time.sleep(0.5)
    return None


def check_search_dialog(app):
    """Opening a project with entries asks what to show; the dialog is read and answered with "Suchen"."""
    dialog = find_dialog(app, "Suchen")
    check(dialog is not None, "opening the project shows the dialog 'Suchen'")
    if dialog is None:
        return
    nodes = list(walk(dialog))
    tabs = names(by_role(nodes, pyatspi.ROLE_PAGE_TAB))
    for tab in ["Allgemein", "Weitere Suchfelder"]:
        check(tab in tabs, f"search page '{tab}' is a tab")
    fields = {n.name for n in nodes if role_of(n) in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)}
    for field in ["Beschreibung", "Personen", "Orte", "Szenen-Beschreibung", "Von Datum", "Bis Datum"]:
        check(field in fields, f"search field '{field}'")
    buttons = {n.name: n for n in by_role(nodes, pyatspi.ROLE_PUSH_BUTTON)}
    for button in ["Suchen", "Rücksetzen", "Abbrechen", "C"]:
        check(button in buttons, f"search button '{button}'")
    unnamed = [n for n in by_role(nodes, pyatspi.ROLE_PUSH_BUTTON) if not n.name]
    check(not unnamed, f"every search button has a name ({len(unnamed)} without)")
    if "Suchen" in buttons:
        action = buttons["Suchen"].queryAction()
        action.doAction(0)
        # The window is read once the dialog has gone.
        deadline = time.time() + 30
        while time.time() < deadline and find_dialog(app, "Suchen", seconds=0) is not None:
            time.sleep(0.5)


def check_thumbnail_grid(nodes):
    """The thumbnail grid is a list of the files; a key moves the focus and the marking to another item."""
    files = {"audio.wav", "h264-aac.mp4", "video-only.mp4"}

    def items(node):
        try:
            return [node.getChildAtIndex(i) for i in range(node.childCount)]
        except Exception:
            return []

    grids = [n for n in by_role(nodes, pyatspi.ROLE_LIST) if names(items(n)) == files]
    check(len(grids) == 1, "the thumbnail grid is a list of items named by the files")
    if not grids:
        return
    grid = grids[0]
    # A click on the first item, as a user would; without a window manager it also gives the window
    # the keyboard.
    first = items(grid)[0].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(first.x + first.width // 2, first.y + first.height // 2, "b1c")
    time.sleep(0.5)
    pyatspi.Registry.generateKeyboardEvent(0xFF53, None, pyatspi.KEY_SYM)  # Right

    def focused():
        return [i for i in items(grid) if i.getState().contains(pyatspi.STATE_FOCUSED)]

    deadline = time.time() + 10
    while time.time() < deadline and not focused():
        time.sleep(0.2)
    now = focused()
    second = items(grid)[1]
    check(now == [second] and second.getState().contains(pyatspi.STATE_SELECTED),
          f"Right in the thumbnail grid gives the second item the focus and marks it ({names(now)})")


def key_binding(node):
    """The key binding of the node's first action, as a screen reader reads it; None without actions."""
    try:
        action = node.queryAction()
        return action.getKeyBinding(0) if action.nActions else None
    except Exception:
        return None


def check_ribbon_key_bindings(nodes):
    """Ribbon buttons carry their key tips as key bindings: Alt, then the category's and their letters."""
    buttons = by_role(nodes, pyatspi.ROLE_PUSH_BUTTON)
    # Other windows have buttons of the same name ("Neu" of the scenes): one of them is the ribbon's.
    for name, keys in [("Datei", "Alt, F"), ("Neu", "Alt, 1"), ("Öffnen", "Alt, 2"),
                       ("Info über Lumikat", "Alt, A"), ("Suchen", "Alt, S, S")]:
        bindings = [key_binding(n) for n in buttons if n.name == name]
        check(keys in bindings, f"button '{name}' has the key binding '{keys}' ({bindings})")
    tabs = {n.name: n for n in by_role(nodes, pyatspi.ROLE_PAGE_TAB)}
    for name, keys in [("Startseite", "Alt, S"), ("Extras", "Alt, E")]:
        binding = key_binding(tabs[name]) if name in tabs else None
        check(binding == keys, f"tab '{name}' has the key binding '{keys}' ({binding})")
    boxes = {n.name: n for n in by_role(nodes, pyatspi.ROLE_CHECK_BOX)}
    binding = key_binding(boxes["Statusleiste"]) if "Statusleiste" in boxes else None
    check(binding is not None and binding.startswith("Alt, S, ") and len(binding) == 9,
          f"check box 'Statusleiste' has a key binding from 'Alt, S' on ({binding})")


def main():
    program, project = sys.argv[1], sys.argv[2]
    process = subprocess.Popen([program, project])
    try:
        app = find_app("lumikat")
        check(app is not None, "the program is on the accessibility bus")
        if app is None:
            return 1
        check_search_dialog(app)
        # The window is complete once its ribbon's last category is on the bus and the project's
        # rows are counted.
        def ready(nodes):
            counted = [n for n in by_role(nodes, pyatspi.ROLE_LABEL)
                       if n.description == "Gesamtanzahl aller Zeilen" and n.name == "3"]
            return "Extras" in names(by_role(nodes, pyatspi.ROLE_PAGE_TAB)) and counted

        deadline = time.time() + 60
        nodes = list(walk(app))
        while time.time() < deadline and not ready(nodes):
            time.sleep(1)
            nodes = list(walk(app))

        tabs = names(by_role(nodes, pyatspi.ROLE_PAGE_TAB))
        for tab in ["Startseite", "Dateitypen", "Bearbeiten", "Metadaten", "Extras"]:
            check(tab in tabs, f"ribbon category '{tab}' is a tab")

        buttons = names(by_role(nodes, pyatspi.ROLE_PUSH_BUTTON))
        for button in ["Datei", "Neu", "Öffnen", "Speichern", "Schnelldruck", "Info über Lumikat", "Einfügen",
                       "Ordner hinzufügen …", "Dateien hinzufügen …",
                       "Suchen", "Stil", "Dateieigenschaften aktualisieren"]:
            check(button in buttons, f"button '{button}'")
        check(not any("&" in b for b in buttons if b), "no button name shows '&'")
        unnamed = [n for n in by_role(nodes, pyatspi.ROLE_PUSH_BUTTON) if not n.name and n.getState().contains(pyatspi.STATE_SHOWING)]
        check(not unnamed, f"every visible button has a name ({len(unnamed)} without)")

        boxes = names(by_role(nodes, pyatspi.ROLE_CHECK_BOX))
        for box in ["Statusleiste", "Eigenschaften", "Text", "Miniaturfenster"]:
            check(box in boxes, f"check box '{box}'")
        check_ribbon_key_bindings(nodes)

        tables = [n for n in by_role(nodes, pyatspi.ROLE_TABLE) if n.name == "Liste"]
        check(len(tables) == 1, "the list is a table named 'Liste'")
        if tables:
            table = tables[0].queryTable()
            headers = [table.getColumnDescription(c) for c in range(table.nColumns)]
            check(headers[:3] == ["Dateiname", "Verzeichnis", "Typ"], f"column headers {headers[:3]}")
            check(table.nRows == 3, f"the list has 3 rows ({table.nRows})")
            cell = table.getAccessibleAt(0, 0)
            check(cell is not None and cell.name in {"audio.wav", "h264-aac.mp4", "video-only.mp4"},
                  "a cell reads its text")

        labels = by_role(nodes, pyatspi.ROLE_LABEL)
        counters = [n for n in labels if n.description == "Gesamtanzahl aller Zeilen"]
        check(len(counters) == 1 and counters[0].name == "3", "row counter reads '3' with its tool tip as description")
        marked = [n for n in labels if n.description == "Anzahl der markierten Zeilen"]
        check(len(marked) == 1 and marked[0].name == "0", "marked counter reads '0'")

        texts = {n.name for n in nodes if role_of(n) in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)}
        for field in ["Beschreibung", "Personen", "Orte"]:
            check(field in texts, f"text pane field '{field}'")
        for page in ["Allgemein", "Szenen", "Optionen"]:
            check(page in tabs, f"text pane page '{page}' is a tab")

        panes = names([n for n in nodes if role_of(n) in (pyatspi.ROLE_FRAME, pyatspi.ROLE_PANEL, pyatspi.ROLE_WINDOW)])
        for pane in ["Eigenschaften", "Text", "Miniaturfenster", "Medienwiedergabe (System)"]:
            check(pane in panes, f"pane '{pane}'")
        check_thumbnail_grid(nodes)
    finally:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
    print(f"{len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
