/*
 * Runs a ThumbnailMaker on a thread of its own over a fixed list of entries, and shows its
 * progress in a modeless window. The maker gets only paths and answers with an index into them;
 * the catalogue is changed here, in the slots its signals reach. Results and the end of the run
 * pass through one queue, so they are handled one after the other in order of arrival. Failures
 * are gathered by reason and reported once, just before the window closes itself.
 */
#include "gui/thumbnails/MakeThumbnailsDialog.h"

#include "core/catalogue/CatalogueEntry.h"
#include "core/catalogue/ProjectDocument.h"
#include "core/platform/MessageList.h"
#include "core/player/VlcLibrary.h"
#include "gui/kit/MessageBoxes.h"
#include "gui/kit/StringTable.h"
#include "gui/thumbnails/ThumbnailMaker.h"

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
// How many files a message names for each reason.
constexpr qsizetype kNamedFiles = 15;

} // namespace

// The window deletes itself when closed, so it has to be created with new.
MakeThumbnailsDialog::MakeThumbnailsDialog(VlcLibrary& library, ProjectDocument& doc,
                                           const StringTable& strings, const QList<CatalogueEntry*>& entries,
                                           QSize size, QWidget* parent)
    : DialogBase(parent), m_Doc(doc), m_Strings(strings), m_Entries(entries), m_Size(size)
{
    setWindowTitle(Caption());
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    // m_Paths runs parallel to m_Entries: the index in the maker's signals addresses both, so
    // neither list may change during a run.
    for (CatalogueEntry* entry : m_Entries)
        m_Paths.append(entry->GetFullPath(&m_Doc));
    CreateControls();
    m_Maker = new ThumbnailMaker(library.Functions(), m_Paths, m_Size);
    m_Maker->moveToThread(&m_Thread);
    // The maker has no parent, since an object with one cannot move to another thread; the end of
    // the thread deletes it instead.
    connect(&m_Thread, &QThread::finished, m_Maker, &QObject::deleteLater);
    connect(m_Maker, &ThumbnailMaker::FileStarted, this, &MakeThumbnailsDialog::OnFileStarted);
    connect(m_Maker, &ThumbnailMaker::ThumbnailMade, this, &MakeThumbnailsDialog::StoreThumbnail);
    connect(m_Maker, &ThumbnailMaker::Finished, this, &MakeThumbnailsDialog::Finish);
}

MakeThumbnailsDialog::~MakeThumbnailsDialog()
{
    // The cancel has to come first: quit() takes effect only when Run returns to the thread's
    // event loop, so wait() would otherwise last until the run is through.
    m_Maker->Cancel();
    m_Thread.quit();
    m_Thread.wait();
}

QString MakeThumbnailsDialog::Caption()
{
    return u"Fortschrittsanzeige - Miniaturbilder bilden"_s;
}

void MakeThumbnailsDialog::CreateControls()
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
    // Plain text keeps a path with characters such as "&" or "<" from being read as markup.
    m_FileName->setTextFormat(Qt::PlainText);
    m_FileName->setWordWrap(true);
    m_FileName->setMinimumWidth(320);
    m_Bar->setAccessibleName(Caption());
    m_CancelButton = AddButton(u"Abbrechen"_s, QString());
    connect(m_CancelButton, &QPushButton::clicked, this, &MakeThumbnailsDialog::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_Preview, 0, 0, 3, 1);
    layout->addWidget(m_Bar, 0, 1);
    layout->addWidget(m_Progress, 1, 1);
    layout->addWidget(m_FileName, 2, 1);
    layout->addWidget(m_CancelButton, 3, 1, Qt::AlignRight);
}

// Works once per window: a second call during or after the run does nothing.
void MakeThumbnailsDialog::Start()
{
    if (m_Running || m_Finished)
        return;
    m_Running = true;
    m_Thread.start();
    // Queued, so that Run executes in the maker's thread; a direct call would block the window.
    QMetaObject::invokeMethod(m_Maker, &ThumbnailMaker::Run, Qt::QueuedConnection);
}

QString MakeThumbnailsDialog::ProgressText() const
{
    return m_Progress->text();
}

QString MakeThumbnailsDialog::FileNameText() const
{
    return m_FileName->text();
}

void MakeThumbnailsDialog::OnFileStarted(int index)
{
    // The index counts from 0: index 0 of 12 files shows "1 von 12", and the bar is full as soon
    // as the last file starts.
    m_Progress->setText(u"%1 von %2"_s.arg(index + 1).arg(m_Entries.size()));
    m_Bar->setValue(index + 1);
    m_FileName->setText(m_Paths[index]);
}

void MakeThumbnailsDialog::StoreThumbnail(int index, const QByteArray& jpeg, const QString& error)
{
    HandInOrder([this, index, jpeg, error] { StoreNow(index, jpeg, error); });
}

void MakeThumbnailsDialog::Finish()
{
    HandInOrder([this] { FinishNow(); });
}

void MakeThumbnailsDialog::HandInOrder(std::function<void()> step)
{
    // A receiver of ThumbnailStored may open a window of its own (a question, a message); the
    // thumbnails that arrive meanwhile wait until it has returned, and the end of the run too, so
    // that the window is never closed under a store still in work.
    m_Pending.enqueue(std::move(step));
    // A nested call only leaves its step in the queue; the loop of the outer call takes it up
    // after the current step returns.
    if (m_Handling)
        return;
    m_Handling = true;
    while (!m_Pending.isEmpty())
        m_Pending.dequeue()();
    m_Handling = false;
}

void MakeThumbnailsDialog::StoreNow(int index, const QByteArray& jpeg, const QString& error)
{
    // A file that gave no picture keeps its old thumbnail; the panes are told all the same.
    if (jpeg.isEmpty() || !IsStillInProject(index)) {
        // The maker's own error text is the preferred reason. A picture that arrives without error
        // for an entry no longer in the project is dropped unreported.
        if (!error.isEmpty())
            m_Failures[error].append(m_Paths[index]);
        else if (jpeg.isEmpty())
            m_Failures[NoPictureMessage()].append(m_Paths[index]);
        m_Doc.Broadcast(PaneMessage::ThumbnailCreated);
        return;
    }
    CatalogueEntry* entry = m_Entries[index];
    entry->m_Thumbnail = jpeg;
    m_Doc.SetModifiedFlag();
    QPixmap preview;
    if (preview.loadFromData(jpeg))
        m_Preview->setPixmap(preview.scaled(kPreviewSize, Qt::KeepAspectRatio));
    Q_EMIT ThumbnailStored(entry);
    m_Doc.Broadcast(PaneMessage::ThumbnailCreated);
}

bool MakeThumbnailsDialog::IsStillInProject(int index)
{
    // The run keeps addresses of entries it does not own: one removed meanwhile is gone.
    CatalogueEntry* entry = m_Entries[index];
    // The address is looked up before the entry is dereferenced, as it may be dangling. The path
    // comparison then rules out a different entry at the same address, or one whose path has
    // changed.
    return m_Doc.MasterList().IndexOf(entry) >= 0 && entry->GetFullPath(&m_Doc) == m_Paths[index];
}

void MakeThumbnailsDialog::FinishNow()
{
    // Cleared before close(), because closeEvent refuses to close while a run is on.
    m_Running = false;
    m_Finished = true;
    ReportFailures();
    close();
}

QString MakeThumbnailsDialog::NoPictureMessage()
{
    return u"Kein Miniaturbild: Die Datei zeigte kein Bild (keine Videospur, nicht lesbar oder nicht "
           u"vorhanden):"_s;
}

void MakeThumbnailsDialog::ReportFailures()
{
    if (m_Failures.isEmpty())
        return;
    QStringList parts;
    for (auto failure = m_Failures.cbegin(); failure != m_Failures.cend(); ++failure)
        parts.append(failure.key() + u'\n' + MessageList(failure.value(), kNamedFiles));
    MessageBoxes::Inform(this, parts.join(u"\n\n"_s));
}

void MakeThumbnailsDialog::reject()
{
    // While the run is on this never closes the window: it asks, and a yes only tells the maker to
    // stop. Once cancelled, it does not ask again.
    if (!m_Running) {
        DialogBase::reject();
        return;
    }
    if (m_Maker->IsCancelled())
        return;
    if (MessageBoxes::AskYesNo(this, m_Strings.Str(kCancelQuestion), false))
        m_Maker->Cancel();
}

void MakeThumbnailsDialog::closeEvent(QCloseEvent* event)
{
    // The window's close button asks as "Abbrechen" does; the run closes the window when it ends.
    if (m_Running) {
        event->ignore();
        reject();
        return;
    }
    DialogBase::closeEvent(event);
}
