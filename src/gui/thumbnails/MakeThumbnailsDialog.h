#pragma once

#include "gui/kit/DialogBase.h"

#include <functional>
#include <QList>
#include <QMap>
#include <QQueue>
#include <QSize>
#include <QStringList>
#include <QThread>

class CatalogueEntry;
class ProjectDocument;
class StringTable;
class ThumbnailMaker;
class VlcLibrary;
class QLabel;
class QProgressBar;
class QPushButton;

// The window "Fortschrittsanzeige - Miniaturbilder bilden": makes the thumbnails of the given
// entries one after the other on a thread of its own and stores each in its entry as it comes.
// Modeless; it closes itself at the end and deletes itself when closed. An entry that left the
// project meanwhile is not written.
class MakeThumbnailsDialog : public DialogBase
{
    Q_OBJECT

public:
    MakeThumbnailsDialog(VlcLibrary& library, ProjectDocument& doc, const StringTable& strings,
                         const QList<CatalogueEntry*>& entries, QSize size, QWidget* parent);
    ~MakeThumbnailsDialog() override;

    static QString Caption();
    // The heading over the files that showed no picture in the message at the end of the run.
    static QString NoPictureMessage();
    // Starts the run.
    void Start();
    bool IsRunning() const { return m_Running; }
    // "%d von %d".
    QString ProgressText() const;
    QString FileNameText() const;
    QProgressBar* ProgressBar() const { return m_Bar; }
    QPushButton* CancelButton() const { return m_CancelButton; }

    // "Abbrechen" and Escape: asks, and when confirmed lets the file in work finish first.
    void reject() override;

    // What the maker's thread hands over, in the order it does: each file's thumbnail (see
    // ThumbnailMaker::ThumbnailMade), then the end of the run, which reports the files that failed
    // and closes the window. Handled one after the other, also when one comes while another is
    // still handled.
    void StoreThumbnail(int index, const QByteArray& jpeg, const QString& error);
    void Finish();

Q_SIGNALS:
    // The thumbnail of `entry` was stored.
    void ThumbnailStored(CatalogueEntry* entry);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void OnFileStarted(int index);
    void HandInOrder(std::function<void()> step);
    void StoreNow(int index, const QByteArray& jpeg, const QString& error);
    void FinishNow();
    // One message for the files whose picture could not be made a thumbnail, by reason.
    void ReportFailures();
    bool IsStillInProject(int index);

    ProjectDocument& m_Doc;
    const StringTable& m_Strings;
    QList<CatalogueEntry*> m_Entries;
    QStringList m_Paths;
    QSize m_Size;
    QThread m_Thread;
    ThumbnailMaker* m_Maker = nullptr;
    bool m_Running = false;
    bool m_Finished = false;
    QMap<QString, QStringList> m_Failures; // files by reason
    QQueue<std::function<void()>> m_Pending;
    bool m_Handling = false;
    QLabel* m_Preview = nullptr;
    QProgressBar* m_Bar = nullptr;
    QLabel* m_Progress = nullptr;
    QLabel* m_FileName = nullptr;
    QPushButton* m_CancelButton = nullptr;
};
