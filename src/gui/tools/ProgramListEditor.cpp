/*
 * Keeps an ordered list of programs in a QListWidget whose items are the only store: an item's
 * text is the path, and the record's other fields sit in item data under the Role values.
 * SetProgramme fills the items and Programme reads them back, while Current and SetCurrent let an
 * owner show and change the fields besides the path. The list's signals drive the rest: a new
 * current row refreshes the buttons and emits CurrentChanged, and a changed item goes to
 * OnItemChanged. Code that rewrites record data or moves a line blocks the list's signals, so that
 * these handlers do not see a half-finished state.
 */
#include "gui/tools/ProgramListEditor.h"

#include "core/tools/ExternalProgramList.h"
#include "gui/kit/PlainText.h"
#include "gui/tools/ProgramPathDelegate.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The record's other fields, kept with its line.
enum Role
{
    // Starts above Qt::UserRole, clear of the roles Qt itself uses for text and looks.
    kMenutext = Qt::UserRole + 1,
    kParameter,
    kArbeitsverzeichnis,
    kTooltip,
    kIsNew, // a line added here that has not had a path yet
};

QString ChooseProgramFile(QWidget* parent, const QString& current)
{
    // Opens in the folder of the current path: "/opt/foo/bar" starts in "/opt/foo", while a bare
    // "bar" gives "." and so the working directory.
    QFileDialog dialog(parent, u"Programm auswählen"_s,
                       current.isEmpty() ? QDir::homePath() : QFileInfo(current).path());
    // Executables of this system: the files the user may run, whatever their names.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Qt wants the option above set before the other properties, as it decides which kind of
    // dialog they apply to.
    dialog.setFileMode(QFileDialog::ExistingFile);
    // AllDirs keeps folders in view, so that the user can still walk to a program elsewhere.
    dialog.setFilter(QDir::AllDirs | QDir::Files | QDir::Executable | QDir::NoDotAndDotDot);
    dialog.setNameFilters({u"Programme (*)"_s});
    if (!current.isEmpty())
        dialog.selectFile(current);
    // Cancelling gives an empty string, which callers take as "keep the old path".
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace

ProgramListEditor::ProgramListEditor(QWidget* parent) : QWidget(parent), m_ChooseProgram(ChooseProgramFile)
{
    m_List = new QListWidget(this);
    m_List->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::SelectedClicked);
    // The delegate gets a function that returns the chooser, not the chooser itself, so replacing
    // m_ChooseProgram later also reaches the browse button in the line. The view does not own its
    // delegate; the parent m_List deletes it.
    m_List->setItemDelegate(new ProgramPathDelegate([this] { return m_ChooseProgram; }, m_List));
    // Keys arrive at the list but mouse events at its viewport, so eventFilter has to watch both.
    m_List->installEventFilter(this);
    m_List->viewport()->installEventFilter(this);

    m_Neu = MakeButton(u"Neu"_s, u"Neues Programm (Einfg)"_s);
    m_Loeschen = MakeButton(u"Löschen"_s, u"Programm löschen (Entf)"_s);
    m_Hoch = MakeButton(u"Nach oben"_s, u"Programm nach oben verschieben"_s);
    m_Runter = MakeButton(u"Nach unten"_s, u"Programm nach unten verschieben"_s);
    m_Durchsuchen = MakeButton(u"Durchsuchen …"_s, u"Programmdatei auswählen"_s);
    connect(m_Neu, &QPushButton::clicked, this, &ProgramListEditor::AddLine);
    connect(m_Loeschen, &QPushButton::clicked, this, &ProgramListEditor::RemoveCurrent);
    connect(m_Hoch, &QPushButton::clicked, this, [this] { MoveCurrent(-1); });
    connect(m_Runter, &QPushButton::clicked, this, [this] { MoveCurrent(1); });
    connect(m_Durchsuchen, &QPushButton::clicked, this, &ProgramListEditor::BrowseCurrent);
    connect(m_List, &QListWidget::currentRowChanged, this, [this] {
        UpdateButtons();
        Q_EMIT CurrentChanged();
    });
    // Fires for changes of item data as well as of text, whether typed or set by code.
    connect(m_List, &QListWidget::itemChanged, this, &ProgramListEditor::OnItemChanged);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* button : {m_Neu, m_Loeschen, m_Hoch, m_Runter, m_Durchsuchen})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(buttons);
    layout->addWidget(m_List, 1);
    setFocusProxy(m_List);
    UpdateButtons();
}

QPushButton* ProgramListEditor::MakeButton(const QString& text, const QString& toolTip)
{
    auto* button = new QPushButton(text, this);
    button->setAccessibleName(text);
    button->setToolTip(PlainText::ToolTip(toolTip));
    // Inside a dialog push buttons are auto-default, and Enter could otherwise press one of these.
    button->setAutoDefault(false);
    return button;
}

void ProgramListEditor::SetProgramme(const QList<ExternalProgram>& programme)
{
    m_List->clear();
    for (const ExternalProgram& programm : programme) {
        auto* item = new QListWidgetItem(m_List);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        // Blocks only the list widget's own signals; the view still follows its model, which is a
        // separate object.
        const QSignalBlocker blocker(m_List);
        item->setText(programm.m_Dateiname);
        item->setData(kMenutext, programm.m_Menutext);
        item->setData(kParameter, programm.m_Parameter);
        item->setData(kArbeitsverzeichnis, programm.m_Arbeitsverzeichnis);
        item->setData(kTooltip, programm.m_Tooltip);
    }
    // The blockers are gone by now, so selecting the first line emits CurrentChanged. An empty
    // list has no line to select.
    if (m_List->count() > 0)
        m_List->setCurrentRow(0);
    UpdateButtons();
}

QList<ExternalProgram> ProgramListEditor::Programme() const
{
    QList<ExternalProgram> programme;
    for (int row = 0; row < m_List->count(); ++row) {
        const QListWidgetItem* item = m_List->item(row);
        // Lines left without a path are dropped here, so the result can be shorter than Count()
        // and its indexes can differ from the rows.
        if (item->text().trimmed().isEmpty())
            continue;
        ExternalProgram programm;
        programm.m_Dateiname = item->text().trimmed();
        programm.m_Menutext = item->data(kMenutext).toString();
        programm.m_Parameter = item->data(kParameter).toString();
        programm.m_Arbeitsverzeichnis = item->data(kArbeitsverzeichnis).toString();
        programm.m_Tooltip = item->data(kTooltip).toString();
        programme.append(programm);
    }
    return programme;
}

int ProgramListEditor::Count() const
{
    return m_List->count();
}

// -1 when no line is current.
int ProgramListEditor::CurrentRow() const
{
    return m_List->currentRow();
}

void ProgramListEditor::SetCurrentRow(int row)
{
    m_List->setCurrentRow(row);
}

ExternalProgram ProgramListEditor::Current() const
{
    ExternalProgram programm;
    if (const QListWidgetItem* item = m_List->currentItem()) {
        // Untrimmed, unlike in Programme().
        programm.m_Dateiname = item->text();
        programm.m_Menutext = item->data(kMenutext).toString();
        programm.m_Parameter = item->data(kParameter).toString();
        programm.m_Arbeitsverzeichnis = item->data(kArbeitsverzeichnis).toString();
        programm.m_Tooltip = item->data(kTooltip).toString();
    }
    return programm;
}

// Leaves the path alone: m_Dateiname of the argument is ignored, and callers need not fill it.
// Without a current line nothing is stored.
void ProgramListEditor::SetCurrent(const ExternalProgram& programm)
{
    QListWidgetItem* item = m_List->currentItem();
    if (!item)
        return;
    const QSignalBlocker blocker(m_List);
    item->setData(kMenutext, programm.m_Menutext);
    item->setData(kParameter, programm.m_Parameter);
    item->setData(kArbeitsverzeichnis, programm.m_Arbeitsverzeichnis);
    item->setData(kTooltip, programm.m_Tooltip);
}

bool ProgramListEditor::AddLine()
{
    // Blank lines count towards the limit too, although Programme() leaves them out.
    if (m_List->count() >= ExternalProgramList::kMaxSize) {
        Q_EMIT LimitReached();
        return false;
    }
    // Giving the list as parent appends the item at the end.
    auto* item = new QListWidgetItem(m_List);
    {
        const QSignalBlocker blocker(m_List);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        item->setData(kIsNew, true);
    }
    // Done after the blocker has ended, so that CurrentChanged goes out and the owner shows the
    // new line's empty record. If the editing is then cancelled, the blank line stays.
    m_List->setCurrentItem(item);
    m_List->editItem(item);
    UpdateButtons();
    return true;
}

void ProgramListEditor::RemoveCurrent()
{
    // takeItem hands the item over, so it must be deleted here. Without a current line it returns
    // null, and the delete does nothing.
    delete m_List->takeItem(m_List->currentRow());
    // The list may choose its next current line while the old one is still counted, so buttons and
    // listeners are brought up to date again once the removal is complete.
    UpdateButtons();
    Q_EMIT CurrentChanged();
}

void ProgramListEditor::MoveCurrent(int step)
{
    const int row = m_List->currentRow();
    const int target = row + step;
    // The row needs its own check: with no current line, row -1 and step 1 would give the
    // valid-looking target 0.
    if (row < 0 || target < 0 || target >= m_List->count())
        return;
    // Taking the item out makes another line current for a moment; blocked, that does not reach
    // the listeners. The same record is current afterwards, so only the buttons need a refresh.
    const QSignalBlocker blocker(m_List);
    QListWidgetItem* item = m_List->takeItem(row);
    // The target holds for the shortened list too: moving B down in A B C D leaves A C D, and
    // inserting at 2 gives A C B D.
    m_List->insertItem(target, item);
    m_List->setCurrentItem(item);
    UpdateButtons();
}

void ProgramListEditor::BrowseCurrent()
{
    // Without a current line a new one is made to receive the path; it stays blank if the chooser
    // is cancelled.
    if (!m_List->currentItem() && !AddLine())
        return;
    QListWidgetItem* item = m_List->currentItem();
    const QString path = m_ChooseProgram(this, item->text());
    if (!path.isEmpty())
        item->setText(path);
}

void ProgramListEditor::OnItemChanged(QListWidgetItem* item)
{
    // A new line that gets its path becomes a program named after its file.
    if (!item->data(kIsNew).toBool() || item->text().trimmed().isEmpty())
        return;
    // Keeps the two setData calls below from calling this method again.
    const QSignalBlocker blocker(m_List);
    // Clearing the mark makes the naming happen once: "/opt/foo/bar" sets the menu text "bar", and
    // a later change of path leaves that text as it is.
    item->setData(kIsNew, QVariant());
    item->setData(kMenutext, QFileInfo(item->text().trimmed()).fileName());
    if (item == m_List->currentItem())
        Q_EMIT CurrentChanged();
}

// "Neu" and "Durchsuchen" are left enabled: the first reports the limit itself, the second can
// work without a line. With three lines, row 2 disables "Nach unten" because 2 + 1 is not below 3.
void ProgramListEditor::UpdateButtons()
{
    const int row = m_List->currentRow();
    m_Loeschen->setEnabled(row >= 0);
    m_Hoch->setEnabled(row > 0);
    m_Runter->setEnabled(row >= 0 && row + 1 < m_List->count());
}

bool ProgramListEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_List && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Insert) {
            AddLine();
            return true;
        }
        if (key == Qt::Key_Delete) {
            RemoveCurrent();
            return true;
        }
    }
    // A double click below the last line asks for a new one.
    if (watched == m_List->viewport() && event->type() == QEvent::MouseButtonDblClick &&
        !m_List->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        AddLine();
        return true;
    }
    // Other events pass on, so a double click on an existing line still starts its editing.
    return QWidget::eventFilter(watched, event);
}
