#pragma once

#include "geo/GeodatenAusgabe.h"
#include "shell/BasisDialog.h"

#include <memory>
#include <QFutureWatcher>
#include <QList>
#include <vector>

class CListData;
class CMyColorComboBox;
class CMyTitel;
class CProfile;
class CStringTable;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// The dialog "GPX-Dateien schreiben": writes one GPX file for each given entry that has geo data
// into the chosen folder. The files are written on a worker thread, so that the window stays
// responsive; "Start" is disabled and the dialog cannot be closed until the run has ended. The worker
// writes from copies of the entries' names and geo data, taken when "Start" is pressed: it never
// touches an entry of the catalogue.
class CDlgGeodatenAusgabe : public CBasisDialog
{
    Q_OBJECT

public:
    // `entries` are the marked entries in row order; they must not change while the dialog is open.
    CDlgGeodatenAusgabe(CProfile& profile, QList<CListData*> entries, const CStringTable& strings,
                        QWidget* parent = nullptr);
    ~CDlgGeodatenAusgabe() override;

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
    QList<CListData*> CopiesForTheWorker();
    void ShowProgress(int done, int count, const QString& outputPath);
    void Finished();

    const CStringTable& m_Strings;
    CGeodatenAusgabe m_Ausgabe;
    QList<CListData*> m_Entries;
    std::vector<std::unique_ptr<CListData>> m_Copies;
    QFutureWatcher<void> m_Watcher;
    bool m_Running = false;

    CMyTitel* m_Titel = nullptr;
    QLineEdit* m_Verz = nullptr;
    QPushButton* m_Durchsuchen = nullptr;
    CMyColorComboBox* m_Linienfarbe = nullptr;
    QLineEdit* m_Zusatz = nullptr;
    QLabel* m_Ausgabedatei = nullptr;
    QProgressBar* m_Progress = nullptr;
    QLabel* m_Anzahl = nullptr;
    QPushButton* m_Start = nullptr;
    QPushButton* m_Abbrechen = nullptr;
};
