#pragma once

#include "core/geo/GpxExport.h"
#include "gui/kit/DialogBase.h"

#include <memory>
#include <QFutureWatcher>
#include <QList>
#include <vector>

class CatalogueEntry;
class ColourComboBox;
class BannerLabel;
class Profile;
class StringTable;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// The dialog "GPX-Dateien schreiben": writes one GPX file for each given entry that has geo data
// into the chosen folder. The files are written on a worker thread, so that the window stays
// responsive; "Start" is disabled and the dialog cannot be closed until the run has ended. The worker
// writes from copies of the entries' names and geo data, taken when "Start" is pressed: it never
// touches an entry of the catalogue.
class GpxExportDialog : public DialogBase
{
    Q_OBJECT

public:
    // `entries` are the marked entries in row order; they must not change while the dialog is open.
    GpxExportDialog(Profile& profile, QList<CatalogueEntry*> entries, const StringTable& strings,
                    QWidget* parent = nullptr);
    ~GpxExportDialog() override;

    bool IsRunning() const { return m_Running; }
    // The files of the last run.
    const QStringList& WrittenFiles() const { return m_Ausgabe.WrittenFiles(); }
    const QStringList& FailedFiles() const { return m_Ausgabe.FailedFiles(); }

public Q_SLOTS:
    // Ignored while the files are being written.
    void reject() override;

private:
    void CreateControls();
    void CreateLayout();
    void ReadSettings();
    void ChooseFolder();
    void Start();
    // Copies the file names and geo data of the entries for the worker.
    QList<CatalogueEntry*> CopiesForTheWorker();
    void ShowProgress(int done, int count, const QString& outputPath);
    void Finished();

    const StringTable& m_Strings;
    GpxExport m_Ausgabe;
    QList<CatalogueEntry*> m_Entries;
    std::vector<std::unique_ptr<CatalogueEntry>> m_Copies;
    QFutureWatcher<void> m_Watcher;
    bool m_Running = false;

    BannerLabel* m_Titel = nullptr;
    QLineEdit* m_Verz = nullptr;
    QPushButton* m_Durchsuchen = nullptr;
    ColourComboBox* m_Linienfarbe = nullptr;
    QLineEdit* m_Zusatz = nullptr;
    QLabel* m_Ausgabedatei = nullptr;
    QProgressBar* m_Progress = nullptr;
    QLabel* m_Anzahl = nullptr;
    QPushButton* m_Start = nullptr;
    QPushButton* m_Abbrechen = nullptr;
};
