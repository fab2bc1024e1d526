/*
 * Runs a thumbnail maker over a fixed list of entries, shows its progress and writes each picture
 * it delivers into its entry. The maker lives on the dialog's own thread and gets copied paths;
 * its signals bring an index back to the dialog's thread, where entries, document and widgets are
 * touched. Start() begins the one run, and Finish() closes the window when the maker reports its
 * end. Cancelling merely asks the maker to stop, so the window stays open until that report
 * arrives.
 */
#include "thumbnails/DlgMakeThumbnail.h"

#include "catalogue/ListData.h"
#include "catalogue/LumikatDoc.h"
#include "playback/VlcLibrary.h"
#include "shell/MessageBoxes.h"
#include "shell/StringTable.h"
#include "thumbnails/ThumbnailMaker.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

constexpr int kCancelQuestion = 385;
const QSize kPreviewSize(160, 90);

} // namespace

CDlgMakeThumbnail::CDlgMakeThumbnail(CVlcLibrary& library, CLumikatDoc& doc, const CStringTable& strings,
                                     const QList<CListData*>& entries, QSize size, QWidget* parent)
    : CBasisDialog(parent), m_Doc(doc), m_Strings(strings), m_Entries(entries), m_Size(size)
{
    setWindowTitle(Caption());
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    // The paths are resolved here, so the maker needs no access to entries or document. Index i
    // means the same file in m_Entries and m_Paths, which the slots below rely on.
    for (CListData* entry : m_Entries)
        m_Paths.append(entry->GetFullPath(&m_Doc));
    CreateControls();
    // The maker gets no parent, because Qt refuses to move an object with a parent to another
    // thread.
    m_Maker = new CThumbnailMaker(library.Functions(), m_Paths, m_Size);
    m_Maker->moveToThread(&m_Thread);
    connect(&m_Thread, &QThread::finished, m_Maker, &QObject::deleteLater);
    connect(m_Maker, &CThumbnailMaker::FileStarted, this, &CDlgMakeThumbnail::OnFileStarted);
    connect(m_Maker, &CThumbnailMaker::ThumbnailMade, this, &CDlgMakeThumbnail::StoreThumbnail);
    connect(m_Maker, &CThumbnailMaker::Finished, this, &CDlgMakeThumbnail::Finish);
}

CDlgMakeThumbnail::~CDlgMakeThumbnail()
{
    // The order matters: quit() takes effect only once Run has returned to the event loop, so
    // without Cancel() first, wait() could block for the rest of the run. The wait itself is
    // needed because a QThread must not be destroyed while it runs.
    m_Maker->Cancel();
    m_Thread.quit();
    m_Thread.wait();
}

QString CDlgMakeThumbnail::Caption()
{
    return u"Fortschrittsanzeige - Miniaturbilder bilden"_s;
}

void CDlgMakeThumbnail::CreateControls()
{
    m_Preview = new QLabel(this);
    m_Preview->setFixedSize(kPreviewSize);
    m_Preview->setFrameShape(QFrame::StyledPanel);
    m_Preview->setAlignment(Qt::AlignCenter);
    m_Preview->setAccessibleName(u"Vorschau"_s);
    m_Bar = new QProgressBar(this);
    m_Bar->setRange(0, int(m_Entries.size()));
    m_Bar->setValue(0);
    m_Bar->setTextVisible(false);
    m_Progress = new QLabel(this);
    m_FileName = new QLabel(this);
    m_FileName->setWordWrap(true);
    m_FileName->setMinimumWidth(320);
    m_Bar->setAccessibleName(Caption());
    m_CancelButton = AddButton(u"Abbrechen"_s, QString());
    connect(m_CancelButton, &QPushButton::clicked, this, &CDlgMakeThumbnail::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_Preview, 0, 0, 3, 1);
    layout->addWidget(m_Bar, 0, 1);
    layout->addWidget(m_Progress, 1, 1);
    layout->addWidget(m_FileName, 2, 1);
    layout->addWidget(m_CancelButton, 3, 1, Qt::AlignRight);
}

void CDlgMakeThumbnail::Start()
{
    // A dialog serves one run; a second call, during it or afterwards, does nothing.
    if (m_Running || m_Finished)
        return;
    m_Running = true;
    m_Thread.start();
    // Queued, so that Run executes in the maker's thread; a direct call would block the window.
    QMetaObject::invokeMethod(m_Maker, &CThumbnailMaker::Run, Qt::QueuedConnection);
}

QString CDlgMakeThumbnail::ProgressText() const
{
    return m_Progress->text();
}

QString CDlgMakeThumbnail::FileNameText() const
{
    return m_FileName->text();
}

void CDlgMakeThumbnail::OnFileStarted(int index)
{
    // The index counts from zero: index 0 of 12 entries shows "1 von 12". The bar therefore
    // reaches its end when the last file starts, not when it is done.
    m_Progress->setText(u"%1 von %2"_s.arg(index + 1).arg(m_Entries.size()));
    m_Bar->setValue(index + 1);
    m_FileName->setText(m_Paths[index]);
}

void CDlgMakeThumbnail::StoreThumbnail(int index, const QByteArray& jpeg)
{
    // A file that gave no picture keeps its old thumbnail.
    if (jpeg.isEmpty() || !IsStillInProject(index))
        return;
    CListData* entry = m_Entries[index];
    entry->m_Thumbnail = jpeg;
    m_Doc.SetModifiedFlag();
    QPixmap preview;
    // The entry keeps the bytes even if they cannot be decoded here; then the previous preview
    // stays.
    if (preview.loadFromData(jpeg))
        m_Preview->setPixmap(preview.scaled(kPreviewSize, Qt::KeepAspectRatio));
    Q_EMIT ThumbnailStored(entry);
    m_Doc.Broadcast(PaneMessage::ThumbnailCreated);
}

bool CDlgMakeThumbnail::IsStillInProject(int index)
{
    // The run keeps addresses of entries it does not own: one removed meanwhile is gone.
    CListData* entry = m_Entries[index];
    // Membership is tested first, since the entry may be dereferenced only while the list still
    // holds it. The path test also rejects a different entry that was later created at the same
    // address.
    return m_Doc.MasterList().IndexOf(entry) >= 0 && entry->GetFullPath(&m_Doc) == m_Paths[index];
}

void CDlgMakeThumbnail::Finish()
{
    // Cleared before close(), as closeEvent() ignores the event while a run is on.
    m_Running = false;
    m_Finished = true;
    close();
}

void CDlgMakeThumbnail::reject()
{
    if (!m_Running) {
        CBasisDialog::reject();
        return;
    }
    // After a confirmed cancel the question is not asked again while the maker winds down.
    if (m_Maker->IsCancelled())
        return;
    if (MessageBoxes::AskYesNo(this, m_Strings.Str(kCancelQuestion), false))
        m_Maker->Cancel();
}

void CDlgMakeThumbnail::closeEvent(QCloseEvent* event)
{
    // The window's close button asks as "Abbrechen" does; the run closes the window when it ends.
    if (m_Running) {
        event->ignore();
        reject();
        return;
    }
    CBasisDialog::closeEvent(event);
}
