/*
 * Collects folder, line colour and name addition for a GPX export and runs the writer on a worker
 * thread. Start hands the fields to the writer, lets it check them, copies the entries and
 * launches the run. Progress comes back as queued calls and the end through the future watcher, so
 * widgets are touched on the dialog's own thread only. The running flag ties this together: it
 * blocks a second start and the closing of the dialog until Finished clears it.
 */
#include "gui/export/GpxExportDialog.h"

#include "core/catalogue/CatalogueEntry.h"
#include "gui/export/ColourComboBox.h"
#include "gui/kit/BannerLabel.h"
#include "gui/kit/MessageBoxes.h"
#include "gui/kit/StringTable.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QtConcurrent/QtConcurrentRun>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kCaption = 858;
// The explanation is these strings joined without anything between them.
constexpr int kExplanation[] = {859, 863, 864, 865};

} // namespace

// The watcher is connected here, before any future is set, so that even a very short run cannot
// end unnoticed.
GpxExportDialog::GpxExportDialog(Profile& profile, QList<CatalogueEntry*> entries, const StringTable& strings,
                                 QWidget* parent)
    : DialogBase(parent), m_Strings(strings), m_Ausgabe(profile), m_Entries(std::move(entries))
{
    setWindowTitle(m_Strings.Str(kCaption));
    CreateControls();
    CreateLayout();
    ReadSettings();
    connect(&m_Watcher, &QFutureWatcher<void>::finished, this, &GpxExportDialog::Finished);
    m_Verz->setFocus();
}

// The wait stands in the destructor's body because that runs before any member is destroyed.
// Without it the worker could go on using freed copies. If no run was ever started, it returns at
// once.
GpxExportDialog::~GpxExportDialog()
{
    // The worker uses the copies and this dialog's writer.
    m_Watcher.waitForFinished();
}

void GpxExportDialog::CreateControls()
{
    QString explanation;
    for (int id : kExplanation)
        explanation += m_Strings.Str(id);
    m_Titel = new BannerLabel(this);
    m_Titel->setText(explanation);
    m_Titel->setAccessibleName(explanation);

    m_Verz = new QLineEdit(this);
    m_Durchsuchen = AddButton(u"Durchsuchen …"_s, u"Ausgabeverzeichnis auswählen"_s);
    m_Durchsuchen->setAccessibleName(m_Durchsuchen->text());
    connect(m_Durchsuchen, &QPushButton::clicked, this, &GpxExportDialog::ChooseFolder);

    m_Linienfarbe = new ColourComboBox(this);
    m_Linienfarbe->FillWithTable();
    m_Zusatz = new QLineEdit(this);

    // The path of the file being written, and the count of rows done.
    m_Ausgabedatei = new QLabel(this);
    m_Ausgabedatei->setTextFormat(Qt::PlainText);
    m_Ausgabedatei->setTextFormat(Qt::PlainText);
    m_Ausgabedatei->setAccessibleName(u"Ausgabedatei"_s);
    m_Progress = new QProgressBar(this);
    // The bar shows no percentage, as the label beside it gives the count.
    m_Progress->setTextVisible(false);
    m_Progress->setValue(0);
    m_Progress->setAccessibleName(u"Fortschritt"_s);
    m_Anzahl = new QLabel(this);
    m_Anzahl->setAccessibleName(u"Anzahl"_s);

    m_Start = AddButton(u"Start"_s, m_Strings.Title(857));
    m_Start->setAccessibleName(m_Start->text());
    m_Start->setDefault(true);
    connect(m_Start, &QPushButton::clicked, this, &GpxExportDialog::Start);
    m_Abbrechen = AddCancelButton(QString());
    m_Abbrechen->setAccessibleName(m_Abbrechen->text());
}

void GpxExportDialog::CreateLayout()
{
    auto* folder = new QHBoxLayout;
    folder->addWidget(m_Verz, 1);
    folder->addWidget(m_Durchsuchen);

    auto* grid = new QGridLayout;
    grid->addWidget(LabelFor(m_Linienfarbe, u"Linienfarbe"_s, this), 0, 0);
    grid->addWidget(m_Linienfarbe, 0, 1);
    grid->addWidget(LabelFor(m_Zusatz, u"Zusatz-Ausgabedateiname"_s, this), 1, 0);
    grid->addWidget(m_Zusatz, 1, 1);
    grid->setColumnStretch(2, 1);

    auto* progress = new QHBoxLayout;
    progress->addWidget(m_Progress, 1);
    progress->addWidget(m_Anzahl);
    // Room for "9999 von 10000", so that the bar does not jump while the count grows.
    m_Anzahl->setMinimumWidth(m_Anzahl->fontMetrics().horizontalAdvance(u"99999 von 100000"_s));

    QDialogButtonBox* buttons = ButtonRow({m_Start, m_Abbrechen});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_Titel);
    layout->addWidget(
        LabelFor(m_Verz, u"Ausgabeverzeichnis (wird angelegt, wenn noch nicht vorhanden)"_s, this));
    layout->addLayout(folder);
    layout->addLayout(grid);
    layout->addWidget(m_Ausgabedatei);
    layout->addLayout(progress);
    layout->addStretch();
    layout->addWidget(buttons);
    setMinimumWidth(560);

    setTabOrder(m_Verz, m_Durchsuchen);
    setTabOrder(m_Durchsuchen, m_Linienfarbe);
    setTabOrder(m_Linienfarbe, m_Zusatz);
    setTabOrder(m_Zusatz, m_Start);
    setTabOrder(m_Start, m_Abbrechen);
}

// The writer reads its stored settings first and the fields then copy them. A stored colour index
// that is not in the list leaves no colour selected, which SelectedColour reports as -1.
void GpxExportDialog::ReadSettings()
{
    m_Ausgabe.ReadSettings();
    m_Verz->setText(m_Ausgabe.m_Verz);
    m_Zusatz->setText(m_Ausgabe.m_Zusatz);
    m_Linienfarbe->SelectColour(m_Ausgabe.m_Linienfarbe);
}

void GpxExportDialog::ChooseFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(this, u"Ausgabeverzeichnis"_s, m_Verz->text());
    // An empty string means the user cancelled; the folder already entered then stays.
    if (!folder.isEmpty())
        m_Verz->setText(QDir::toNativeSeparators(folder));
}

// Order matters here: the fields go into the writer before its own Start checks them, and the
// controls are locked only after that check has succeeded. After a failure the dialog is therefore
// still idle and can be corrected or closed.
void GpxExportDialog::Start()
{
    if (m_Running)
        return;
    m_Ausgabedatei->clear();
    m_Anzahl->clear();
    m_Progress->setValue(0);

    m_Ausgabe.m_Verz = m_Verz->text();
    m_Ausgabe.m_Zusatz = m_Zusatz->text();
    m_Ausgabe.m_Linienfarbe = m_Linienfarbe->SelectedColour();
    QString message;
    if (!m_Ausgabe.Start(message)) {
        MessageBoxes::Inform(this, message);
        return;
    }
    // Read back from the writer, so that the list shows the colour the run will use.
    m_Linienfarbe->SelectColour(m_Ausgabe.m_Linienfarbe);

    // Set before the worker is launched, so that Finished cannot clear the flag before it is set.
    m_Running = true;
    m_Start->setEnabled(false);
    m_Progress->setRange(0, int(m_Entries.size()));
    // The progress reaches the dialog through its event loop; the writer itself stays on the worker.
    const GpxExport::Progress progress = [this](int done, int count, const QString& outputPath) {
        // The progress function is called on the worker. Passing the dialog as context makes the
        // inner lambda run on the dialog's thread, and its captured values are copies that stay
        // valid until then.
        QMetaObject::invokeMethod(
            this, [this, done, count, outputPath] { ShowProgress(done, count, outputPath); },
            Qt::QueuedConnection);
    };
    // The copies are made while the lambda is being built, still on this thread, so the
    // catalogue's entries are not read from the worker.
    m_Watcher.setFuture(QtConcurrent::run(
        [this, progress, copies = CopiesForTheWorker()] { m_Ausgabe.Run(copies, progress); }));
}

// The vector owns the copies and the returned list only points to them, so they must live until
// the run ends. Clearing destroys those of the previous run, which is allowed only because Start
// refuses to get here while a run is active.
QList<CatalogueEntry*> GpxExportDialog::CopiesForTheWorker()
{
    m_Copies.clear();
    QList<CatalogueEntry*> copies;
    for (const CatalogueEntry* entry : std::as_const(m_Entries)) {
        auto copy = std::make_unique<CatalogueEntry>();
        // Only these two fields are filled; if the writer comes to need another one, it has to be
        // copied here as well.
        copy->m_Dateiname = entry->m_Dateiname;
        copy->m_Geodaten = entry->m_Geodaten;
        // The pointer is taken before the move, which leaves the local variable null. It stays
        // valid as the vector grows, because only the owning pointers are moved.
        copies.append(copy.get());
        m_Copies.push_back(std::move(copy));
    }
    return copies;
}

void GpxExportDialog::ShowProgress(int done, int count, const QString& outputPath)
{
    m_Progress->setValue(done);
    m_Anzahl->setText(u"%1 von %2"_s.arg(done).arg(count));
    // An empty path leaves the last shown file in place.
    if (!outputPath.isEmpty())
        m_Ausgabedatei->setText(QDir::toNativeSeparators(outputPath));
}

void GpxExportDialog::Finished()
{
    m_Running = false;
    m_Start->setEnabled(true);
    // Also when the last entry had no geo data: the bar ends full.
    m_Progress->setValue(m_Progress->maximum());
    // One argument fills both places: 12 entries give "12 von 12".
    m_Anzahl->setText(u"%1 von %1"_s.arg(m_Entries.size()));
    const QString failures = m_Ausgabe.FailureMessage();
    if (!failures.isEmpty())
        MessageBoxes::Inform(this, QString(failures).replace(u"\r\n"_s, u"\n"_s).trimmed());
}

// Escape, the cancel button and the window's close button all end up here, so this one test keeps
// the dialog open during a run.
void GpxExportDialog::reject()
{
    if (!m_Running)
        DialogBase::reject();
}
