/*
 * Edits the external programs through a ProgramListEditor for the lines and four text fields for
 * the rest of the current line's record. ShowCurrent copies the record into the fields whenever
 * the editor emits CurrentChanged, and StoreCurrent copies the fields back on typing or after a
 * folder was chosen. The editor's items thus hold the working state until accept() collects them
 * into m_Result. The controls must exist before the layout and before the list is filled.
 */
#include "gui/tools/ProgramsDialog.h"

#include "gui/kit/BannerLabel.h"
#include "gui/kit/MessageBoxes.h"
#include "gui/kit/StringTable.h"
#include "gui/tools/ProgramListEditor.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Id of the text in the string table that is shown when the editor takes no more lines.
constexpr int kLimitReached = 401;

} // namespace

// Keeps a reference to `strings`, which must outlive the dialog; the programs are copied into the
// editor's lines.
ProgramsDialog::ProgramsDialog(const ExternalProgramList& programme, const StringTable& strings,
                               QWidget* parent)
    : DialogBase(parent), m_ChooseFolder([](QWidget* owner, const QString& current) {
          return QFileDialog::getExistingDirectory(owner, u"Arbeitsverzeichnis"_s,
                                                   current.isEmpty() ? QDir::homePath() : current);
      }),
      m_Strings(strings)
{
    setWindowTitle(u"Programmverwaltung"_s);
    CreateControls();
    CreateLayout();
    m_ListBox->SetProgramme(QList<ExternalProgram>(programme.begin(), programme.end()));
    // Called directly as well, because an empty list selects no line, and the fields must still
    // start out empty and disabled.
    ShowCurrent();
    // The editor passes the focus on to its list.
    m_ListBox->setFocus();
}

void ProgramsDialog::CreateControls()
{
    m_Titel = new BannerLabel(this);
    m_Titel->setText(
        u"Ein neues Programm kann mit dem Pushbutton \"Neu(Einfg)\" (der linke Pushbutton in der "
        u"oberen Reihe) oder durch Doppelklick in die Liste angelegt werden. Am Ende jeder Zeile ist "
        u"ein Browsebutton.\n"_s);
    // Room for the hint's three lines at the dialog's usual width.
    m_Titel->setMinimumHeight(3 * m_Titel->fontMetrics().lineSpacing() + 2 * BannerLabel::kInset);

    m_ListBox = new ProgramListEditor(this);
    m_ListBox->List()->setAccessibleName(u"Programme"_s);
    // Besides a change of line, this also brings in the menu text the editor gives a new line once
    // it has a path.
    connect(m_ListBox, &ProgramListEditor::CurrentChanged, this, &ProgramsDialog::ShowCurrent);
    connect(m_ListBox, &ProgramListEditor::LimitReached, this,
            [this] { MessageBoxes::Inform(this, m_Strings.Str(kLimitReached)); });

    // The fields use textEdited, which only the user's input emits, not setText. With textChanged,
    // the first setText in ShowCurrent would store the other fields, still showing the previous
    // line, into the newly selected one.
    const auto makeEdit = [this](const QString& toolTip) {
        auto* edit = new QLineEdit(this);
        AddToolTip(edit, toolTip);
        // Each change goes straight into the current line's record.
        connect(edit, &QLineEdit::textEdited, this, &ProgramsDialog::StoreCurrent);
        return edit;
    };
    m_Menutext = makeEdit(u"Dieser Text wird im Menüeintrag angezeigt"_s);
    m_Parameter = makeEdit(u"Parameter, die an das Programm übergeben werden sollen"_s);
    m_Arbeitsverzeichnis = makeEdit(u"Mit diesem Arbeitsverzeichnis wird das Programm aufgerufen"_s);
    m_Tooltip = makeEdit(u"Wird angezeigt, wenn die Maus über dem Menüeintrag steht. Wenn leer, so wird der "
                         u"Dateiname verwendet."_s);

    const QString chooseFolder = u"Arbeitsverzeichnis auswählen"_s;
    m_OrdnerWaehlen = AddButton(u"..."_s, chooseFolder);
    m_OrdnerWaehlen->setAccessibleName(chooseFolder);
    // Otherwise Enter in a text field could open the folder chooser.
    m_OrdnerWaehlen->setAutoDefault(false);
    connect(m_OrdnerWaehlen, &QPushButton::clicked, this, [this] {
        const QString folder = m_ChooseFolder(this, m_Arbeitsverzeichnis->text());
        if (!folder.isEmpty()) {
            // setText emits no textEdited, so the folder has to be stored by hand. A cancelled
            // choice leaves field and record as they were.
            m_Arbeitsverzeichnis->setText(folder);
            StoreCurrent();
        }
    });

    m_Ok = AddOkButton(u"Die Einträge werden übernommen"_s);
    m_Ok->setAccessibleName(m_Ok->text());
    m_Abbrechen = AddCancelButton(QString());
    m_Abbrechen->setAccessibleName(m_Abbrechen->text());
}

void ProgramsDialog::CreateLayout()
{
    auto* fields = new QGridLayout;
    fields->addWidget(LabelFor(m_Menutext, u"Menütext"_s, this), 0, 0);
    fields->addWidget(m_Menutext, 0, 1, 1, 2);
    fields->addWidget(LabelFor(m_Parameter, u"Parameter"_s, this), 1, 0);
    fields->addWidget(m_Parameter, 1, 1, 1, 2);
    fields->addWidget(LabelFor(m_Arbeitsverzeichnis, u"Arbeitsverzeichnis"_s, this), 2, 0);
    // Takes one column where the other fields span two, leaving the last for the folder button.
    fields->addWidget(m_Arbeitsverzeichnis, 2, 1);
    fields->addWidget(m_OrdnerWaehlen, 2, 2);
    fields->addWidget(LabelFor(m_Tooltip, u"Tooltip"_s, this), 3, 0);
    fields->addWidget(m_Tooltip, 3, 1, 1, 2);

    QDialogButtonBox* buttons = ButtonRow({m_Ok, m_Abbrechen});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_Titel);
    layout->addWidget(LabelFor(m_ListBox->List(), u"Programme"_s, this));
    // The stretch gives the list the extra height when the dialog grows.
    layout->addWidget(m_ListBox, 1);
    layout->addLayout(fields);
    layout->addWidget(buttons);
    resize(560, 460);
}

// Without a current line the record is empty, which clears the fields. They are disabled then too,
// since SetCurrent would discard what is typed.
void ProgramsDialog::ShowCurrent()
{
    const bool hasLine = m_ListBox->CurrentRow() >= 0;
    const ExternalProgram programm = m_ListBox->Current();
    m_Menutext->setText(programm.m_Menutext);
    m_Parameter->setText(programm.m_Parameter);
    m_Arbeitsverzeichnis->setText(programm.m_Arbeitsverzeichnis);
    m_Tooltip->setText(programm.m_Tooltip);
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (QWidget* field : {static_cast<QWidget*>(m_Menutext), static_cast<QWidget*>(m_Parameter),
                           static_cast<QWidget*>(m_Arbeitsverzeichnis),
                           static_cast<QWidget*>(m_OrdnerWaehlen), static_cast<QWidget*>(m_Tooltip)})
        field->setEnabled(hasLine);
}

// m_Dateiname stays unset, because SetCurrent leaves the path to the line's text. Without a
// current line the call has no effect.
void ProgramsDialog::StoreCurrent()
{
    ExternalProgram programm;
    programm.m_Menutext = m_Menutext->text();
    programm.m_Parameter = m_Parameter->text();
    programm.m_Arbeitsverzeichnis = m_Arbeitsverzeichnis->text();
    programm.m_Tooltip = m_Tooltip->text();
    m_ListBox->SetCurrent(programm);
}

// The result is built before the base class closes the dialog, so that it is ready when exec()
// returns or a slot on accepted() reads it. Cancelling does not come through here and leaves
// m_Result as it was.
void ProgramsDialog::accept()
{
    StoreCurrent();
    // Emptied first, so that another "OK" on the same dialog object does not append to the earlier
    // result.
    m_Result.RemoveAll();
    // Blank lines are already left out: the lines a, blank, b are added as a and b.
    for (const ExternalProgram& programm : m_ListBox->Programme())
        m_Result.Add(programm);
    DialogBase::accept();
}
