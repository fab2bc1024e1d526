/*
 * Builds the about box once from the content handed in: picture and download link on top, then the
 * program's fields, the player library's group and the OK button. The values sit in read-only line
 * edits, so they can be selected and copied. The controls are created first and put into nested
 * layouts at the end. After construction only the download link still does something, calling the
 * replaceable function that opens an address.
 */
#include "gui/tools/AboutDialog.h"

#include "core/tools/UpdateStartRecord.h"
#include "gui/kit/PictureLabel.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString kNotFound = u"nicht gefunden"_s;
constexpr int kPicture = 418;

} // namespace

AboutDialog::AboutDialog(const Content& content, QWidget* parent)
    : DialogBase(parent), m_OpenUrl([](const QUrl& url) { QDesktopServices::openUrl(url); }),
      m_DownloadPage(content.m_DownloadPage)
{
    setWindowTitle(u"Info über Lumikat"_s);

    auto* bild = new PictureLabel(this);
    bild->LoadPicture(kPicture);

    const QString versionLabel = u"Lumikat, Version:"_s;
    auto* version = ReadOnlyField(VersionText(QApplication::applicationVersion()));
    auto* maker = new QLabel(u"Katalog der eigenen Video- und Mediendateien"_s, this);

    const QString downloadTitle = u"Software Downloadseite"_s;
    auto* link = AddButton(downloadTitle, downloadTitle);
    link->setAccessibleName(downloadTitle);
    link->setFlat(true);
    // Dialog buttons are auto-default otherwise, and Enter on the focused link would then open the
    // page.
    link->setAutoDefault(false);
    link->setCursor(Qt::PointingHandCursor);
    // Without a usable address the link stays visible but cannot be clicked.
    link->setEnabled(m_DownloadPage.isValid() && !m_DownloadPage.isEmpty());
    connect(link, &QPushButton::clicked, this, [this] {
        // Override cursors form a stack, so each one set needs its restore. The opener is looked
        // up at the click, so a function assigned after construction is the one used.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_OpenUrl(m_DownloadPage);
        QApplication::restoreOverrideCursor();
    });

    auto* files = new QFormLayout;
    files->addRow(LabelFor(version, versionLabel, this), version);
    auto* programm = ReadOnlyField(content.m_ProgramPath);
    files->addRow(LabelFor(programm, u"Programmdatei"_s, this), programm);
    auto* projekt = ReadOnlyField(content.m_ProjectPath);
    files->addRow(LabelFor(projekt, u"Projektdatei"_s, this), projekt);

    const bool found = !content.m_Player.m_Folder.isEmpty();
    auto* player = new QGroupBox(u"Daten des VlcPlayers"_s, this);
    auto* playerFields = new QFormLayout(player);
    auto* folder = ReadOnlyField(found ? content.m_Player.m_Folder : kNotFound);
    playerFields->addRow(LabelFor(folder, u"Verzeichnis"_s, player), folder);
    // The two file versions are shown as given, blank when empty; only the combined version falls
    // back to zeros.
    const std::pair<QString, QString> versions[] = {
        {u"Version libvlc.so"_s, content.m_Player.m_LibraryVersion},
        {u"Version libvlccore.so"_s, content.m_Player.m_CoreVersion},
        {u"Version / Compiler"_s, content.m_Player.m_VersionCompiler.isEmpty()
                                      ? u"0.0.0.0 / 0.0.0.0"_s
                                      : content.m_Player.m_VersionCompiler},
    };
    for (const auto& [label, text] : versions) {
        auto* field = ReadOnlyField(text);
        playerFields->addRow(LabelFor(field, label, player), field);
    }

    QPushButton* ok = AddOkButton(QString());
    ok->setAccessibleName(ok->text());

    auto* head = new QVBoxLayout;
    head->addWidget(maker);
    head->addWidget(link, 0, Qt::AlignLeft);
    auto* top = new QHBoxLayout;
    top->addWidget(bild, 0, Qt::AlignTop);
    top->addLayout(head, 1);
    QDialogButtonBox* buttons = ButtonRow({ok});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(files);
    layout->addWidget(player);
    layout->addStretch();
    layout->addWidget(buttons);
    resize(580, 360);
    // The focus goes to OK, so the box does not open with the cursor in one of the read-only
    // fields.
    ok->setFocus();
}

QLineEdit* AboutDialog::ReadOnlyField(const QString& text)
{
    auto* field = new QLineEdit(text, this);
    field->setReadOnly(true);
    // A long path would otherwise show its end, as a line edit puts the cursor after the text it
    // is given.
    field->setCursorPosition(0);
    return field;
}

QString AboutDialog::VersionText(const QString& applicationVersion)
{
    // The word size is that of the build: a 32-bit program says 32 even on a 64-bit system.
    const QString bits = u"%1 Bit"_s.arg(QSysInfo::WordSize);
#ifdef QT_NO_DEBUG
    // The choice is made when compiling: without QT_NO_DEBUG the text reads Debug, whatever the
    // optimisation.
    const QString build = u"Release"_s;
#else
    const QString build = u"Debug"_s;
#endif
    // All three values go in with one call, so a percent sign and digit inside one of them is not
    // taken for a placeholder.
    return u"%1     (%2  -  %3)"_s.arg(UpdateStartRecord::FileVersion(applicationVersion), bits, build);
}
