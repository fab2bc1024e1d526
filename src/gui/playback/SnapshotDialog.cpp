/*
 * Asks for a snapshot's file name and size and turns the typed text into a path and two numbers.
 * The constructor fills the fields from the profile; accept() writes the texts back and derives
 * the results through LeadingNumber and SnapshotPath. Browse uses SnapshotPath too, so the file
 * dialog starts at the file that OK would choose for the current name. The getters hold results
 * only after accept() got past its check for a name.
 */
#include "gui/playback/SnapshotDialog.h"

#include "core/platform/Profile.h"
#include "core/playback/SnapshotKeys.h"
#include "gui/kit/BannerLabel.h"
#include "gui/kit/MessageBoxes.h"
#include "gui/kit/StringTable.h"
#include "gui/playback/SnapshotFile.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kNoFileName = 422;

} // namespace

SnapshotDialog::SnapshotDialog(Profile& profile, const StringTable& strings, QWidget* parent)
    : DialogBase(parent), m_Profile(profile), m_Strings(strings)
{
    setWindowTitle(u"Schnappschuss"_s);
    CreateControls();
    // Places the widgets that CreateControls made, so it has to run second.
    CreateLayout();
    m_Dateiname->setText(m_Profile.GetString(SnapshotKeys::kDateiname));
    m_Breite->setText(m_Profile.GetString(SnapshotKeys::kBreite));
    m_Hoehe->setText(m_Profile.GetString(SnapshotKeys::kHoehe));
    m_Dateiname->setFocus();
}

void SnapshotDialog::CreateControls()
{
    m_Titel = new BannerLabel(this);
    m_Titel->setText(
        u"Wenn Bildbreite und Bildhöhe beide leer sind, so wird die Originalfilmgröße verwendet.\n"
        u"Anderenfalls sollte nur Bildbreite oder Bildhöhe verwendet werden, damit das richtige "
        u"Seitenverhältnis beibehalten wird.\nWird beim Dateinamen kein Dateityp angegeben, so wird "
        u".bmp (Bitmap) verwendet."_s);
    m_Dateiname = new QLineEdit(this);
    m_Dateiname->setMinimumWidth(320);
    m_Browse = new QToolButton(this);
    m_Browse->setText(u"…"_s);
    AddToolTip(m_Browse, u"Durchsuchen"_s);
    m_Browse->setAccessibleName(u"Durchsuchen"_s);
    connect(m_Browse, &QToolButton::clicked, this, &SnapshotDialog::Browse);
    m_Breite = new QLineEdit(this);
    m_Hoehe = new QLineEdit(this);
    m_Ok = AddOkButton(QString());
    m_Ok->setAccessibleName(m_Ok->text());
    m_Abbrechen = AddCancelButton(QString());
    m_Abbrechen->setAccessibleName(m_Abbrechen->text());
}

void SnapshotDialog::CreateLayout()
{
    auto* fields = new QGridLayout;
    fields->addWidget(LabelFor(m_Dateiname, u"Dateiname"_s, this), 0, 0);
    auto* file = new QHBoxLayout;
    file->addWidget(m_Dateiname, 1);
    file->addWidget(m_Browse);
    fields->addLayout(file, 0, 1);
    fields->addWidget(LabelFor(m_Breite, u"Bildbreite"_s, this), 1, 0);
    fields->addWidget(m_Breite, 1, 1, Qt::AlignLeft);
    fields->addWidget(LabelFor(m_Hoehe, u"Bildhöhe"_s, this), 2, 0);
    fields->addWidget(m_Hoehe, 2, 1, Qt::AlignLeft);

    QDialogButtonBox* buttons = ButtonRow({m_Ok, m_Abbrechen});

    auto* main = new QVBoxLayout(this);
    main->addWidget(m_Titel);
    main->addLayout(fields);
    main->addStretch();
    main->addWidget(buttons);
}

void SnapshotDialog::Browse()
{
    const QString chosen = QFileDialog::getSaveFileName(
        this, u"Schnappschuss"_s, SnapshotPath(m_Dateiname->text()), SnapshotFile::SaveFilter());
    // Cancelling yields an empty string, which leaves the typed name as it was.
    if (!chosen.isEmpty())
        m_Dateiname->setText(chosen);
}

// Counts the digits at the start of the trimmed text and converts just those: "640px" gives 640,
// while "-5" and "abc" give 0.
int SnapshotDialog::LeadingNumber(const QString& text)
{
    qsizetype end = 0;
    const QString trimmed = text.trimmed();
    // isDigit also accepts digits of other scripts, which toInt does not convert, so only ASCII
    // ones count.
    while (end < trimmed.size() && trimmed[end].isDigit() && trimmed[end].unicode() < 128)
        ++end;
    // Nine digits always fit into an int; longer input is cut, so "12345678901" becomes 123456789.
    return end == 0 ? 0 : trimmed.left(qMin<qsizetype>(end, 9)).toInt();
}

QString SnapshotDialog::SnapshotPath(const QString& name)
{
    // An empty name stays empty instead of being resolved to a folder.
    if (name.isEmpty())
        return name;
    QString path = name;
    if (QFileInfo(name).isRelative()) {
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        path = QDir(pictures.isEmpty() ? QDir::homePath() : pictures).filePath(name);
    }
    // Any text after the last dot counts as an extension: "bild" becomes "bild.bmp", but "film.01"
    // stays as it is.
    if (QFileInfo(path).suffix().isEmpty())
        path += u".bmp"_s;
    return path;
}

void SnapshotDialog::accept()
{
    const QString name = m_Dateiname->text();
    // Without a name the dialog stays open and nothing is stored.
    if (name.isEmpty()) {
        MessageBoxes::Inform(this, m_Strings.Str(kNoFileName));
        return;
    }
    m_Profile.WriteString(SnapshotKeys::kDateiname, name);
    m_Profile.WriteString(SnapshotKeys::kBreite, m_Breite->text());
    m_Width = LeadingNumber(m_Breite->text());
    m_Profile.WriteString(SnapshotKeys::kHoehe, m_Hoehe->text());
    m_Height = LeadingNumber(m_Hoehe->text());
    m_Path = SnapshotPath(name);
    // Comes last, so the results are set before the base class accepts the dialog.
    DialogBase::accept();
}
