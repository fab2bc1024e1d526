/*
 * Edits an entry's scenes through a table that serves as a working copy. Loading sorts the scenes
 * into rows, the buttons change the rows, and saving turns the rows back into a sorted list, but
 * only if m_Changed says a button changed something. The fields beside the table show a single
 * selected row and reach the table only through "Neu" and "Ändern". Player positions are asked for
 * and set by a broadcast to the other panes and pass through the time fields.
 */
#include "gui/annotate/TextScenesPage.h"

#include "core/catalogue/CatalogueEntry.h"
#include "core/catalogue/PaneMessage.h"
#include "core/platform/TextForms.h"
#include "gui/kit/DialogBase.h"
#include "gui/kit/MessageBoxes.h"
#include "gui/kit/StringTable.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kDeleteRowsQuestion = 381;
// Logical column numbers in the order of the header labels. Dragging a header moves only the
// visual position, so they stay valid for item() and setItem().
enum Column
{
    beginColumn,
    endColumn,
    descriptionColumn
};
// The seconds a time cell was loaded with, so that a row the user did not change keeps its exact
// value (a scene after 24 hours shows without its days).
constexpr int kSecondsRole = Qt::UserRole;

// A `seconds` of -2 means there is no loaded value and leaves the role unset, so the text counts
// later. -1 is a real value, "no time", and is stored. The flags omit editing, so a cell changes
// only through the buttons.
QTableWidgetItem* Cell(const QString& text, qint32 seconds)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    if (seconds != -2)
        item->setData(kSecondsRole, seconds);
    return item;
}

} // namespace

TextScenesPage::TextScenesPage(const TextPageServices& services, QWidget* parent)
    : TextPanePage(services, parent)
{
    CreateControls();
    CreateLayout();
    LoadFromEntry(nullptr);
}

QPushButton* TextScenesPage::Button(const QString& text, const QString& toolTip)
{
    auto* button = new QPushButton(text, this);
    // Keeps Return from pressing the button when the page sits in a dialog.
    button->setAutoDefault(false);
    button->setAccessibleName(text);
    DialogBase::AddToolTip(button, toolTip);
    return button;
}

void TextScenesPage::CreateControls()
{
    m_List = new QTableWidget(0, 3, this);
    m_List->setHorizontalHeaderLabels({u"Beginn"_s, u"Ende"_s, u"Beschreibung"_s});
    m_List->setAccessibleName(u"Szenen"_s);
    m_List->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_List->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_List->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_List->setShowGrid(true);
    m_List->setWordWrap(false);
    m_List->verticalHeader()->hide();
    m_List->verticalHeader()->setDefaultSectionSize(m_List->fontMetrics().height() + 6);
    m_List->horizontalHeader()->setSectionsMovable(true);
    m_List->horizontalHeader()->setStretchLastSection(true);
    // At least wide enough for "00:00:00" in this font.
    const int timeColumn = std::max(60, m_List->fontMetrics().horizontalAdvance(u"00:00:00"_s) + 14);
    m_List->setColumnWidth(beginColumn, timeColumn);
    m_List->setColumnWidth(endColumn, timeColumn);
    m_List->setColumnWidth(descriptionColumn, 210);

    m_Beginn = new QLineEdit(this);
    m_Ende = new QLineEdit(this);
    m_Beschreibung = new QPlainTextEdit(this);
    m_Beschreibung->setTabChangesFocus(true);
    DialogBase::AddToolTip(m_Beginn, u"Beginn der Szene (hh:mm:ss)"_s);
    DialogBase::AddToolTip(m_Ende, u"Ende der Szene (hh:mm:ss)"_s);
    DialogBase::AddToolTip(m_Beschreibung, u"Beschreibung der Szene"_s);

    const QString onlyOnePlayer = u"\nEs darf nur ein Player sichtbar sein!"_s;
    m_Neu = Button(u"Neu"_s, u"Als neuen Eintrag in die Liste speichern"_s);
    m_Aendern = Button(u"Ändern"_s, u"Den markierten Eintrag ändern"_s);
    m_Loeschen = Button(u"Löschen"_s, u"Den markierten Eintrag löschen"_s);
    m_BeginnHolen =
        Button(u"..."_s,
               u"Es wird die aktuelle Position aus dem Film in das Beginnfeld übertragen."_s + onlyOnePlayer);
    m_EndeHolen =
        Button(u"..."_s,
               u"Es wird die aktuelle Position aus dem Film in das Endefeld übertragen."_s + onlyOnePlayer);
    m_BeginnGo = Button(u"Go"_s, u"Den Film im aktiven Player auf die Position des Beginn-Feldes setzen."_s +
                                     onlyOnePlayer);
    m_EndeGo = Button(u"Go"_s, u"Den Film im aktiven Player auf die Position des Ende-Feldes setzen."_s +
                                   onlyOnePlayer);
    m_Sortieren = Button(u"Sortieren"_s, u"Sortieren nach aufsteigender Beginn-Spalte"_s);
    // The table is not in this list; without an entry it has no rows but is not disabled.
    AddToEnableList({m_Beschreibung, m_Beginn, m_Ende, m_Neu, m_Aendern, m_Loeschen, m_BeginnHolen,
                     m_EndeHolen, m_BeginnGo, m_EndeGo, m_Sortieren});

    connect(m_List, &QTableWidget::itemSelectionChanged, this, &TextScenesPage::OnSelectionChanged);
    connect(m_Neu, &QPushButton::clicked, this, &TextScenesPage::OnNeu);
    connect(m_Aendern, &QPushButton::clicked, this, &TextScenesPage::OnAendern);
    connect(m_Loeschen, &QPushButton::clicked, this, &TextScenesPage::OnLoeschen);
    connect(m_Sortieren, &QPushButton::clicked, this, &TextScenesPage::OnSortieren);
    connect(m_BeginnHolen, &QPushButton::clicked, this, [this] { TakePosition(m_Beginn); });
    connect(m_EndeHolen, &QPushButton::clicked, this, [this] { TakePosition(m_Ende); });
    connect(m_BeginnGo, &QPushButton::clicked, this, [this] { GoToPosition(m_Beginn); });
    connect(m_EndeGo, &QPushButton::clicked, this, [this] { GoToPosition(m_Ende); });
}

void TextScenesPage::CreateLayout()
{
    const int narrow = m_Neu->fontMetrics().horizontalAdvance(u"Go"_s) + 16;
    for (QPushButton* small : {m_BeginnHolen, m_EndeHolen, m_BeginnGo, m_EndeGo})
        small->setMaximumWidth(narrow);
    // Measured in the current font, so a whole time stays readable when the pane is narrow.
    const int timeWidth = m_Beginn->fontMetrics().horizontalAdvance(u"00:00:00"_s) + 16;
    m_Beginn->setMinimumWidth(timeWidth);
    m_Ende->setMinimumWidth(timeWidth);

    auto* times = new QGridLayout;
    times->addWidget(DialogBase::LabelFor(m_Beginn, u"Beginn"_s, this), 0, 0);
    times->addWidget(DialogBase::LabelFor(m_Ende, u"Ende"_s, this), 0, 3);
    times->addWidget(m_Beginn, 1, 0);
    times->addWidget(m_BeginnHolen, 1, 1);
    times->addWidget(m_BeginnGo, 1, 2);
    times->addWidget(m_Ende, 1, 3);
    times->addWidget(m_EndeHolen, 1, 4);
    times->addWidget(m_EndeGo, 1, 5);
    times->setColumnStretch(0, 1);
    times->setColumnStretch(3, 1);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {m_Neu, m_Aendern, m_Loeschen, m_Sortieren})
        buttons->addWidget(button);

    auto* fields = new QVBoxLayout;
    fields->addLayout(times);
    fields->addWidget(DialogBase::LabelFor(m_Beschreibung, u"Beschreibung"_s, this));
    fields->addWidget(m_Beschreibung, 1);
    fields->addLayout(buttons);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_List, 3);
    layout->addLayout(fields, 2);
}

// --- Times ---------------------------------------------------------------------------------------

qint32 TextScenesPage::SecondsOfText(const QString& text)
{
    // -1 stands for "no time" and differs from 0, the start of the film. Other texts are parsed
    // and cut to whole seconds: 90500 gives 90.
    if (text.isEmpty())
        return -1;
    return qint32(ParseSceneTime(text) / 1000);
}

QString TextScenesPage::TextOfSeconds(qint32 seconds)
{
    // Widened before multiplying, since from 2147484 seconds on the product no longer fits 32
    // bits.
    return seconds == -1 ? QString() : FormatSceneTime(qint64(seconds) * 1000);
}

// Scenes without a begin hold -1 and come first: begins 90, -1, 30 end up as -1, 30, 90.
void TextScenesPage::SortScenes(SceneList& scenes)
{
    // Neighbours are swapped only when strictly out of order, so equal begins keep their order.
    std::stable_sort(scenes.begin(), scenes.end(),
                     [](const Scene& a, const Scene& b) { return a.m_Begin < b.m_Begin; });
}

// The loaded number wins as long as it still formats to the text in the cell. A begin of 90000
// seconds, 25 hours, shows as 01:00:00; parsing that text would give 3600 and lose a day. Cells
// without a loaded number are parsed.
qint32 TextScenesPage::SecondsOfCell(int row, int column) const
{
    const QTableWidgetItem* item = m_List->item(row, column);
    const QVariant loaded = item->data(kSecondsRole);
    if (loaded.isValid() && TextOfSeconds(loaded.toInt()) == item->text())
        return loaded.toInt();
    return SecondsOfText(item->text());
}

// --- Entry ---------------------------------------------------------------------------------------

bool TextScenesPage::SaveToEntry(CatalogueEntry* entry)
{
    // Text typed into the fields but not taken over by "Neu" or "Ändern" is not in the rows and is
    // not saved.
    if (!entry || !m_Changed)
        return true;
    SceneList scenes;
    scenes.reserve(m_List->rowCount());
    for (int row = 0; row < m_List->rowCount(); ++row) {
        // item() can be used unchecked because AppendRow fills all three columns of each row.
        scenes.append(Scene{SecondsOfCell(row, beginColumn), SecondsOfCell(row, endColumn),
                            m_List->item(row, descriptionColumn)->text()});
    }
    SortScenes(scenes);
    // Replaces the whole list. The rows on screen keep their order until the next load.
    entry->m_Szenen = std::move(scenes);
    m_Changed = false;
    return true;
}

void TextScenesPage::LoadFromEntry(CatalogueEntry* entry)
{
    m_List->setRowCount(0);
    // Discards row changes not yet written, so a caller that wants them must save first.
    m_Changed = false;
    if (!entry) {
        // With no rows left this empties the fields, which EnableControls alone would not do.
        ApplyButtonState();
        EnableControls(false);
        return;
    }
    EnableControls(true);
    // Shown sorted; the entry itself is sorted only when the scenes are written back, so that an
    // entry that was only looked at stays as it was.
    SceneList scenes = entry->m_Szenen;
    SortScenes(scenes);
    for (const Scene& scene : std::as_const(scenes)) {
        AppendRow(TextOfSeconds(scene.m_Begin), TextOfSeconds(scene.m_End), scene.m_Beschreibung,
                  scene.m_Begin, scene.m_End);
    }
    // Must follow EnableControls(true), which also switched on the buttons that need a selected
    // row.
    ApplyButtonState();
}

// Loaded scenes pass their exact seconds along with the text; a row typed by the user passes -2
// for both.
void TextScenesPage::AppendRow(const QString& begin, const QString& end, const QString& description,
                               qint32 beginSeconds, qint32 endSeconds)
{
    const int row = m_List->rowCount();
    m_List->insertRow(row);
    m_List->setItem(row, beginColumn, Cell(begin, beginSeconds));
    m_List->setItem(row, endColumn, Cell(end, endSeconds));
    m_List->setItem(row, descriptionColumn, Cell(description, -2));
}

void TextScenesPage::Changed()
{
    m_Changed = true;
    MarkModified();
}

// --- Buttons -------------------------------------------------------------------------------------

QList<int> TextScenesPage::SelectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : m_List->selectionModel()->selectedRows())
        rows.append(index.row());
    // The selection model promises no order, and OnLoeschen relies on ascending rows.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// With no row selected the fields are emptied and "Löschen" is off; with several it is on, but
// "Ändern" and "Go" stay off. With exactly one the fields are left alone, since OnSelectionChanged
// fills them.
void TextScenesPage::ApplyButtonState()
{
    const qsizetype selected = SelectedRows().size();
    if (selected != 1) {
        m_Beginn->clear();
        m_Ende->clear();
        m_Beschreibung->clear();
        m_Aendern->setEnabled(false);
        m_BeginnGo->setEnabled(false);
        m_EndeGo->setEnabled(false);
        m_Loeschen->setEnabled(selected > 0);
    } else {
        m_Loeschen->setEnabled(true);
        m_Aendern->setEnabled(true);
        m_BeginnGo->setEnabled(true);
        m_EndeGo->setEnabled(true);
    }
    m_Sortieren->setEnabled(m_List->rowCount() >= 2);
}

void TextScenesPage::OnSelectionChanged()
{
    const QList<int> rows = SelectedRows();
    if (rows.size() != 1 || !Entry()) {
        ApplyButtonState();
        return;
    }
    EnableControls(true);
    const int row = rows.first();
    m_Beginn->setText(m_List->item(row, beginColumn)->text());
    m_Ende->setText(m_List->item(row, endColumn)->text());
    // The cell holds the stored form of the text and the field the editing form, hence TextForEdit
    // here and TextFromEdit on the way back.
    m_Beschreibung->setPlainText(TextForEdit(m_List->item(row, descriptionColumn)->text()));
    // EnableControls(true) switched this button on whatever the row count, so it is set again.
    m_Sortieren->setEnabled(m_List->rowCount() >= 2);
}

void TextScenesPage::OnNeu()
{
    // Read before the selection is cleared: that can run OnSelectionChanged, which empties the
    // fields when no row is selected.
    const QString begin = m_Beginn->text();
    const QString end = m_Ende->text();
    const QString description = TextFromEdit(m_Beschreibung->toPlainText());
    m_List->clearSelection();
    AppendRow(begin, end, description, -2, -2);
    // Selecting the new row puts its texts back into the fields.
    m_List->selectRow(m_List->rowCount() - 1);
    Changed();
    ApplyButtonState();
}

void TextScenesPage::OnAendern()
{
    const QList<int> rows = SelectedRows();
    if (rows.size() != 1)
        return;
    const int row = rows.first();
    // The table owns its items and deletes the one that a new item replaces.
    m_List->setItem(row, beginColumn, Cell(m_Beginn->text(), -2));
    m_List->setItem(row, endColumn, Cell(m_Ende->text(), -2));
    m_List->setItem(row, descriptionColumn, Cell(TextFromEdit(m_Beschreibung->toPlainText()), -2));
    Changed();
}

void TextScenesPage::OnLoeschen()
{
    const QList<int> rows = SelectedRows();
    if (rows.isEmpty())
        return;
    // The string's %d becomes the number of selected rows. Answering no leaves rows and entry as
    // they are.
    const QString question =
        m_Services.m_Strings.Str(kDeleteRowsQuestion).replace(u"%d"_s, QString::number(rows.size()));
    if (!MessageBoxes::AskYesNo(this, question, true))
        return;
    // Removes from the bottom up, because each removal shifts the rows below it. For rows 1 and 3,
    // removing 1 first would turn 3 into 2 and the wrong row would go.
    for (auto row = rows.crbegin(); row != rows.crend(); ++row)
        m_List->removeRow(*row);
    ApplyButtonState();
    Changed();
}

void TextScenesPage::OnSortieren()
{
    if (!Entry())
        return;
    // Sorting takes the way through the entry: saving writes changed rows in order and loading
    // shows them. The reload also drops the selection and empties the fields.
    SaveToEntry(Entry());
    LoadFromEntry(Entry());
}

// --- Player positions ----------------------------------------------------------------------------

qint64 TextScenesPage::SendPositionRequest(qint32 mode, qint64 position)
{
    // The request lives on the stack and the panes get its address, so an answer has to be written
    // into it during the broadcast. Without a broadcaster or an answer the caller gets back the
    // position it passed in.
    PositionRequest request{mode, position};
    if (m_Services.m_Broadcaster) {
        PaneMessageArgs args{Entry(), &request};
        m_Services.m_Broadcaster->BroadcastToPanes(PaneMessage::GetSetPosition, args);
    }
    return request.m_Position;
}

void TextScenesPage::TakePosition(QLineEdit* field)
{
    const qint64 position = SendPositionRequest(PositionRequest::getPosition, -1);
    // -1 went in with the request, so getting it back means no pane answered, and the field keeps
    // its text. The table row changes only with "Neu" or "Ändern".
    if (position != -1)
        field->setText(FormatSceneTime(position));
}

void TextScenesPage::GoToPosition(const QLineEdit* field)
{
    // An empty field sends nothing, so the player is not moved. Other text is sent as parsed,
    // without the cut to whole seconds that table cells get.
    if (!field->text().isEmpty())
        SendPositionRequest(PositionRequest::setPosition, ParseSceneTime(field->text()));
}
