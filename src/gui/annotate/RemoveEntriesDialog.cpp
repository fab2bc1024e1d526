/*
 * Collects the user's decision on removing entries and deleting their files, but carries out
 * neither itself. The constructor builds the controls, then the layout that needs them, and puts
 * the focus on the check box. On "OK", accept() asks a second question if the box is ticked, and
 * only a "Ja" there makes DeleteFiles() true.
 */
#include "gui/annotate/RemoveEntriesDialog.h"

#include "gui/kit/MessageBoxes.h"
#include "gui/kit/PictureLabel.h"
#include "gui/kit/StringTable.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPicture = 451;
constexpr int kReallyDeleteQuestion = 427;

} // namespace

// The initialiser installs the standard message box as the second question; since the callback is
// a public member, it can be exchanged before the dialog runs.
RemoveEntriesDialog::RemoveEntriesDialog(const QString& question, const StringTable& strings, QWidget* parent)
    : DialogBase(parent), m_AskDeleteFiles([](QWidget* owner, const QString& text) {
          return MessageBoxes::AskYesNo(owner, text, false);
      }),
      m_Strings(strings)
{
    setWindowTitle(u"Einträge aus der Liste entfernen / Originaldateien löschen"_s);
    CreateControls(question);
    CreateLayout();
    ApplyCheckBoxLook(this);
    m_AlsoFiles->setFocus();
}

void RemoveEntriesDialog::CreateControls(const QString& question)
{
    m_Bild = new PictureLabel(this);
    m_Bild->SetAlignment(PictureLabel::AlignLeft);
    m_Bild->LoadPicture(kPicture);

    m_Question = new QLabel(question, this);
    // Long lines wrap. The minimum width set next is that of the first line plus 8, but at most
    // 600: a line of 300 gives 308, one of 700 gives 600.
    m_Question->setWordWrap(true);
    // Wide enough for the question's first line, so that it does not break in the middle.
    m_Question->setMinimumWidth(
        qMin(600, m_Question->fontMetrics().horizontalAdvance(question.section(u'\n', 0, 0)) + 8));
    m_Question->setAccessibleName(question);

    const QString alsoFiles = u"Originaldateien auch löschen"_s;
    m_AlsoFiles = new QCheckBox(alsoFiles, this);
    m_AlsoFiles->setAccessibleName(alsoFiles);
    // Deleting files takes a deliberate tick; a plain "OK" only concerns the list.
    m_AlsoFiles->setChecked(false);
    AddToolTip(m_AlsoFiles,
               u"Wenn angekreuzt, so werden auch die dazugehörenden Originaldateien gelöscht."_s);

    m_Ok = AddOkButton(u"Es werden alle markierten Einträge aus der Liste entfernt.\nWenn die Auswahlbox "
                       u"\"Originaldateien auch löschen\" angekreuzt ist, so werden auch die dazugehörenden "
                       u"Originaldateien gelöscht."_s);
    m_Ok->setAccessibleName(m_Ok->text());
    m_Abbrechen = AddCancelButton(QString());
    m_Abbrechen->setAccessibleName(m_Abbrechen->text());
}

void RemoveEntriesDialog::CreateLayout()
{
    auto* texts = new QVBoxLayout;
    texts->addWidget(m_Question);
    texts->addSpacing(8);
    texts->addWidget(m_AlsoFiles);
    texts->addStretch();

    auto* top = new QHBoxLayout;
    top->addWidget(m_Bild, 0, Qt::AlignTop);
    top->addSpacing(8);
    top->addLayout(texts, 1);

    QDialogButtonBox* buttons = ButtonRow({m_Ok, m_Abbrechen});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(buttons);
    setTabOrder(m_AlsoFiles, m_Ok);
    setTabOrder(m_Ok, m_Abbrechen);
}

void RemoveEntriesDialog::accept()
{
    // Cleared first, so that a "Ja" from an earlier run of the same dialog object does not linger
    // when the box is now unticked.
    m_DeleteFiles = false;
    if (m_AlsoFiles->isChecked()) {
        // "Nein" leaves the dialog open with the box still ticked: the user may untick it instead.
        if (!m_AskDeleteFiles(this, m_Strings.Str(kReallyDeleteQuestion)))
            return;
        // Reached only with the box ticked and the question confirmed.
        m_DeleteFiles = true;
    }
    DialogBase::accept();
}
