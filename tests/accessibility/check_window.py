#!/usr/bin/env python3
"""Reads the main window through AT-SPI, as a screen reader meets it, and checks its names and the
list's marks as its selection.

Run by check-window.sh inside its own D-Bus session and X server:
    check_window.py PROGRAM PROJECT
Prints one line per check and exits with 1 when any failed.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# Control_L in the X server's default key map.
CONTROL_KEYCODE = 37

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

    # The items' actions mark as clicks do: a toggle adds the third item to the marks.
    third = items(grid)[2]
    actions = third.queryAction()
    toggle = [i for i in range(actions.nActions) if actions.getName(i) == "Toggle"]
    check(len(toggle) == 1, "a thumbnail item can be toggled")
    if toggle:
        actions.doAction(toggle[0])
        check(wait_for(lambda: selected(third) and selected(second)),
              "toggling the third item marks it beside the second")
        tables = [n for n in by_role(nodes, pyatspi.ROLE_TABLE) if n.name == "Liste"]
        check(bool(tables) and list(tables[0].queryTable().getSelectedRows()) == [1, 2],
              "the list has the same rows selected")


def wait_for(condition, seconds=10):
    """Polls `condition` while the accessibility events are handled; its last answer."""
    deadline = time.time() + seconds
    while True:
        answer = condition()
        if answer or time.time() > deadline:
            return answer
        pump_events(0.2)


def pump_events(seconds):
    deadline = time.time() + seconds
    context = GLib.MainContext.default()
    while time.time() < deadline:
        if not context.iteration(False):
            time.sleep(0.02)


def click(node, control=False):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    if control:
        pyatspi.Registry.generateKeyboardEvent(CONTROL_KEYCODE, None, pyatspi.KEY_PRESS)
    pyatspi.Registry.generateMouseEvent(box.x + box.width // 2, box.y + box.height // 2, "b1c")
    if control:
        pyatspi.Registry.generateKeyboardEvent(CONTROL_KEYCODE, None, pyatspi.KEY_RELEASE)


def selected(node):
    try:
        return node.getState().contains(pyatspi.STATE_SELECTED)
    except Exception:
        return False


def check_list_selection(list_node, nodes):
    """The marks are the table's selection both ways: clicks mark rows a screen reader reads as
    selected, and rows selected through the table are marked, counted and shown in the text pane."""
    table = list_node.queryTable()
    labels = by_role(nodes, pyatspi.ROLE_LABEL)
    counter = [n for n in labels if n.description == "Anzahl der markierten Zeilen"][0]
    fields = [n for n in nodes if role_of(n) in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY) and n.name == "Beschreibung"]
    heard = []

    def on_selected(event):
        if event.detail1 == 1:
            heard.append(event.source)

    pyatspi.Registry.registerEventListener(on_selected, "object:state-changed:selected")
    click(table.getAccessibleAt(0, 0))
    wait_for(lambda: table.nSelectedRows == 1)
    click(table.getAccessibleAt(1, 0), control=True)
    check(wait_for(lambda: table.nSelectedRows == 2), f"a click and a Ctrl+click select 2 rows ({table.nSelectedRows})")
    check(list(table.getSelectedRows()) == [0, 1], f"the selected rows are 0 and 1 ({list(table.getSelectedRows())})")
    check([table.isRowSelected(r) for r in range(3)] == [True, True, False], "isRowSelected answers from the marks")
    states = [[selected(table.getAccessibleAt(r, c)) for c in (0, 2)] for r in range(3)]
    check(states == [[True, True], [True, True], [False, False]], f"the cells of marked rows are selected {states}")
    check(wait_for(lambda: any(n.name == "h264-aac.mp4" for n in heard if n is not None)),
          "the Ctrl+click is heard as the cell becoming selected")
    check(wait_for(lambda: counter.name == "2"), f"the status counter reads 2 ({counter.name})")

    enabled = lambda: fields and fields[0].getState().contains(pyatspi.STATE_ENABLED)
    check(table.addRowSelection(2), "selecting a third row through the table")
    check(wait_for(lambda: counter.name == "3"), f"the status counter follows to 3 ({counter.name})")
    check(selected(table.getAccessibleAt(2, 0)), "the third row's cell is selected")
    check(not enabled(), "the text pane shows no entry while three rows are marked")
    actions = list_node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    check("clearSelection" in names and "selectAll" in names, f"the table has the actions on the marks {names}")
    if "clearSelection" in names:
        actions.doAction(names.index("clearSelection"))
    check(wait_for(lambda: table.nSelectedRows == 0 and counter.name == "0"),
          f"clearSelection empties the marks ({table.nSelectedRows}, counter {counter.name})")
    check(not any(selected(table.getAccessibleAt(r, 0)) for r in range(3)), "no cell is selected any more")

    # One marked row is shown in the text pane, whose fields are enabled only then.
    check(table.addRowSelection(2) and wait_for(lambda: counter.name == "1"), "one row selected through the table")
    check(bool(wait_for(enabled)), "the text pane shows the entry selected through the table")
    check(table.removeRowSelection(2) and wait_for(lambda: table.nSelectedRows == 0),
          "removing the row from the selection unmarks it")
    pyatspi.Registry.deregisterEventListener(on_selected, "object:state-changed:selected")
    check_list_focus(table)


def check_list_focus(table):
    """Down moves the focus to the next row's cell, which a screen reader hears, and marks that row."""
    focused = []

    def on_focused(event):
        if event.detail1 == 1:
            focused.append(event.source)

    pyatspi.Registry.registerEventListener(on_focused, "object:state-changed:focused")
    click(table.getAccessibleAt(0, 0))
    wait_for(lambda: table.isRowSelected(0))
    pyatspi.Registry.generateKeyboardEvent(0xFF54, None, pyatspi.KEY_SYM)  # Down
    second = table.getAccessibleAt(1, 0)
    check(wait_for(lambda: any(n is not None and n.name == second.name for n in focused)),
          f"Down is heard as the focus on the next row's cell ({names(focused)})")
    state = second.getState()
    check(state.contains(pyatspi.STATE_FOCUSED) and state.contains(pyatspi.STATE_SELECTED),
          "the next row's cell is focused and selected")
    check(list(table.getSelectedRows()) == [1], f"only the next row is marked ({list(table.getSelectedRows())})")
    pyatspi.Registry.deregisterEventListener(on_focused, "object:state-changed:focused")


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
        if tables:
            check_list_selection(tables[0], nodes)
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
