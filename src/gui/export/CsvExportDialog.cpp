/*
 * Lets the user set the options of a CSV export and writes a table to a file, with a text view
 * showing how the output would begin. Each change to an option runs the same path: the controls
 * are read into a fresh CsvOptions, the table is picked by the tick box, and CsvWriter turns both
 * into the example. The export takes options and table from these same two functions, so example
 * and file cannot drift apart. The controls must exist before the layout, and both before the
 * first example.
 */
#include "gui/export/CsvExportDialog.h"

#include "core/export/CsvWriter.h"
#include "gui/export/TextLinesView.h"
#include "gui/kit/MessageBoxes.h"
#include "gui/kit/PictureLabel.h"
#include "gui/kit/StringTable.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kDateinameLeer = 830;
constexpr int kFertig = 832;
constexpr int kPicture = 114;
constexpr int kPictureFrame = 15; // the list into a CSV file

} // namespace

// Both tables and the string table are held by reference or pointer, not copied, so they have to
// outlive the dialog. The change signals are connected only after the controls have their
// defaults; the one direct call of UpdateExample fills the view for that starting state.
CsvExportDialog::CsvExportDialog(const TableSource& source, const QString& projectPath,
                                 const StringTable& strings, QWidget* parent, const TableSource* withOwnTexts)
    : DialogBase(parent), m_Source(source), m_WithOwnTexts(withOwnTexts), m_ProjectPath(projectPath),
      m_Strings(strings)
{
    setWindowTitle(u"Liste als CSV-Datei exportieren"_s);
    setSizeGripEnabled(true);
    CreateControls();
    CreateLayout();
    UpdateExample();
    connect(m_Einschluss, &QLineEdit::textChanged, this, &CsvExportDialog::UpdateExample);
    connect(m_Trennzeichen, &QComboBox::currentTextChanged, this, &CsvExportDialog::UpdateExample);
    connect(m_MitUeberschrift, &QCheckBox::toggled, this, &CsvExportDialog::UpdateExample);
    connect(m_EigeneTexte, &QCheckBox::toggled, this, &CsvExportDialog::UpdateExample);
    m_Dateiname->setFocus();
}

void CsvExportDialog::CreateControls()
{
    const CsvOptions defaults;
    // The default enclosing character is optional; without one the field starts empty.
    m_Einschluss = new QLineEdit(defaults.m_Enclose ? QString(*defaults.m_Enclose) : QString(), this);
    AddToolTip(m_Einschluss, u"Dieses Zeichen wird vor und nach jedem Zelleninhalt eingefügt"_s);

    m_Trennzeichen = new QComboBox(this);
    m_Trennzeichen->setEditable(true);
    // A separator typed by the user counts as the current text but is not added to the list when
    // Enter is pressed.
    m_Trennzeichen->setInsertPolicy(QComboBox::NoInsert);
    for (const CsvOptions::SeparatorItem& item : CsvOptions::kSeparatorItems)
        m_Trennzeichen->addItem(item.m_Text.toString());
    m_Trennzeichen->setCurrentIndex(0);
    AddToolTip(m_Trennzeichen, u"Trennzeichen zwischen den Zelleninhalten"_s);

    m_MitUeberschrift = new QCheckBox(u"Mit Überschrift"_s, this);
    m_MitUeberschrift->setAccessibleName(m_MitUeberschrift->text());
    m_MitUeberschrift->setChecked(defaults.m_MitUeberschrift);
    AddToolTip(m_MitUeberschrift, u"Mit Ausgabe der Überschriftszeile (Kopfzeile)"_s);

    // Off by default: the export then has the list's columns only, as before.
    m_EigeneTexte = new QCheckBox(u"Eigene Texte mitexportieren"_s, this);
    m_EigeneTexte->setAccessibleName(m_EigeneTexte->text());
    // Without a second table the box stays hidden and unticked, and Source() falls back to the
    // plain list.
    m_EigeneTexte->setVisible(m_WithOwnTexts != nullptr);
    AddToolTip(m_EigeneTexte, u"Beschreibung, Personen, Orte, Herkunft und Szenen jedes Eintrags als weitere "
                              u"Spalten hinter denen der Liste ausgeben"_s);

    m_Dateiname = new QLineEdit(this);
    AddToolTip(m_Dateiname, u"Ausgabedateiname"_s);
    m_Durchsuchen = AddButton(u"Durchsuchen …"_s, u"Ausgabedatei auswählen"_s);
    m_Durchsuchen->setAccessibleName(m_Durchsuchen->text());
    connect(m_Durchsuchen, &QPushButton::clicked, this, &CsvExportDialog::ChooseFile);

    m_Beispiel = new TextLinesView(this);

    m_Export = AddButton(u"Export"_s, u"Alle Listeneinträge in eine CSV-Datei exportieren"_s);
    m_Export->setAccessibleName(m_Export->text());
    m_Export->setDefault(true);
    connect(m_Export, &QPushButton::clicked, this, &CsvExportDialog::Export);
    m_Abbrechen = AddCancelButton(QString());
    m_Abbrechen->setAccessibleName(m_Abbrechen->text());
    m_Bild = new PictureLabel(this);
    m_Bild->SetAlignment(PictureLabel::AlignRight);
    m_Bild->SetFrame(kPictureFrame);
    m_Bild->LoadPicture(kPicture);
}

void CsvExportDialog::CreateLayout()
{
    auto* grid = new QGridLayout;
    grid->addWidget(LabelFor(m_Einschluss, u"Einschlusszeichen der Zelleninhalte"_s, this), 0, 0);
    grid->addWidget(m_Einschluss, 0, 1);
    grid->addWidget(LabelFor(m_Trennzeichen, u"Trennzeichen zwischen den Zelleninhalten"_s, this), 1, 0);
    grid->addWidget(m_Trennzeichen, 1, 1);
    grid->addWidget(m_MitUeberschrift, 2, 0, 1, 2);
    grid->addWidget(m_EigeneTexte, 3, 0, 1, 2);
    // Wide enough for four capital M plus 12 pixels for the frame; this limits the width only, not
    // the length of the text.
    m_Einschluss->setMaximumWidth(m_Einschluss->fontMetrics().horizontalAdvance(u"MMMM"_s) + 12);
    grid->setColumnStretch(2, 1);
    // The picture spans the four option rows in column 2, which takes all the spare width, so the
    // fields keep to the left.
    grid->addWidget(m_Bild, 0, 2, 4, 1, Qt::AlignTop | Qt::AlignRight);

    auto* file = new QHBoxLayout;
    file->addWidget(LabelFor(m_Dateiname, u"Dateiname"_s, this));
    file->addWidget(m_Dateiname, 1);
    file->addWidget(m_Durchsuchen);

    QDialogButtonBox* buttons = ButtonRow({m_Export, m_Abbrechen});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(file);
    layout->addWidget(LabelFor(m_Beispiel, u"Beispiel"_s, this));
    layout->addWidget(m_Beispiel, 1);
    layout->addWidget(buttons);
    resize(640, 420);

    // The focus follows the reading order from the options over the file name to the buttons. A
    // control added to the layout needs its place in this chain too.
    setTabOrder(m_Einschluss, m_Trennzeichen);
    setTabOrder(m_Trennzeichen, m_MitUeberschrift);
    setTabOrder(m_MitUeberschrift, m_EigeneTexte);
    setTabOrder(m_EigeneTexte, m_Dateiname);
    setTabOrder(m_Dateiname, m_Durchsuchen);
    setTabOrder(m_Durchsuchen, m_Beispiel);
    setTabOrder(m_Beispiel, m_Export);
    setTabOrder(m_Export, m_Abbrechen);
}

// Nothing is cached: each call reads the controls again, so the result is valid only until the
// next edit.
CsvOptions CsvExportDialog::Options() const
{
    CsvOptions options;
    options.m_Enclose = CsvOptions::EncloseFromText(m_Einschluss->text());
    // Taken from the text and not from the index, because the box is editable and a typed
    // separator need not match an item.
    options.m_Separator = CsvOptions::SeparatorFromText(m_Trennzeichen->currentText());
    options.m_MitUeberschrift = m_MitUeberschrift->isChecked();
    return options;
}

const TableSource& CsvExportDialog::Source() const
{
    // The pointer is tested first, so the second table is dereferenced only when the caller
    // supplied one.
    return m_WithOwnTexts && m_EigeneTexte->isChecked() ? *m_WithOwnTexts : m_Source;
}

QString CsvExportDialog::ExampleText() const
{
    return m_Beispiel->toPlainText();
}

// Rebuilds the whole example on each change. The old text has to be cleared first, since AddText
// appends to what the view holds.
void CsvExportDialog::UpdateExample()
{
    m_Beispiel->Clear();
    m_Beispiel->AddText(CsvWriter(Options()).Example(Source()));
    // Appending leaves the view at the end of the last line: the example is read from its start.
    m_Beispiel->moveCursor(QTextCursor::Start);
    // A long line can leave the view scrolled sideways, which would hide the first columns.
    m_Beispiel->horizontalScrollBar()->setValue(0);
}

// Only fills in the file name field; nothing is written until "Export". Cancelling keeps the name
// that was there.
void CsvExportDialog::ChooseFile()
{
    QFileDialog dialog(this, u"Dateiname"_s, m_Dateiname->text(), u"CSV-Datei (*.csv);;Alle Dateien (*)"_s);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name chosen without an extension gets one here: "liste" becomes "liste.csv". A name typed
    // straight into the field does not pass through this dialog and is used as typed.
    dialog.setDefaultSuffix(u"csv"_s);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        m_Dateiname->setText(QDir::toNativeSeparators(dialog.selectedFiles().constFirst()));
}

// The checks run before the writer is called: first a missing name, then a clash with the project
// file. Each failure shows one message and returns false. No path closes the dialog, so the user
// can correct the input and try again.
bool CsvExportDialog::Export()
{
    const QString path = m_Dateiname->text();
    // Trimming serves this test only: a name of nothing but blanks counts as empty, while any
    // other name is passed on with its blanks.
    if (path.trimmed().isEmpty()) {
        MessageBoxes::Inform(this, m_Strings.Str(kDateinameLeer));
        return false;
    }
    // An empty result means no clash; otherwise the text is the message for the user.
    const QString clash = CsvWriter::ProjectClash(m_ProjectPath, path);
    if (!clash.isEmpty()) {
        MessageBoxes::Inform(this, clash);
        return false;
    }
    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool written = CsvWriter(Options()).Export(Source(), path, error);
    // Restored before either message box opens, as the wait cursor would otherwise stay over it.
    // Each override needs exactly one restore, so no return may be placed between the two.
    QApplication::restoreOverrideCursor();
    if (!written) {
        MessageBoxes::Inform(this, u"„%1“: %2"_s.arg(QDir::toNativeSeparators(path), error));
        return false;
    }
    MessageBoxes::Inform(this, m_Strings.Str(kFertig));
    return true;
}
