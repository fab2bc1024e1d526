/*
 * Lists texts in single rows and hands back the one the user picks. Fill() keeps each original
 * text beside its display form, and accept() reads the original back, so the shown line break
 * marks never reach the caller. The controls have no layout object; resizeEvent() places them with
 * ComputeLayout().
 */
#include "gui/annotate/GroupValuesDialog.h"

#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMinimumButtonWidth = 75;
constexpr QSize kInitialSize(360, 280);

} // namespace

GroupValuesDialog::Layout GroupValuesDialog::ComputeLayout(const QSize& client, const QSize& button)
{
    // A button taller than the band (a large font) widens the band rather than overlapping.
    const int band = qMax(kBottomBand, kButtonGap + button.height());
    Layout layout;
    // With a client of 360 x 280 and buttons of 75 x 24 the band is 30, the list 350 x 245 at (5,
    // 5), and the buttons start at y 256, at x 5 and 280. The qMax() calls keep a tiny window from
    // giving a negative size.
    layout.m_List = QRect(kMargin, kMargin, qMax(0, client.width() - 2 * kMargin),
                          qMax(0, client.height() - kMargin - band));
    // QRect's bottom() and right() name the last pixel inside, hence the + 1 here and below.
    const int buttonTop = layout.m_List.bottom() + 1 + kButtonGap;
    layout.m_Uebernehmen = QRect(QPoint(layout.m_List.left(), buttonTop), button);
    layout.m_Abbrechen = QRect(QPoint(layout.m_List.right() + 1 - button.width(), buttonTop), button);
    return layout;
}

GroupValuesDialog::GroupValuesDialog(QWidget* parent) : DialogBase(parent)
{
    setWindowTitle(u"Kein geeignetes Feld hatte den Focus"_s);
    m_List = new QListWidget(this);
    m_List->setSelectionMode(QAbstractItemView::SingleSelection);
    m_List->setAccessibleName(windowTitle());
    connect(m_List, &QListWidget::itemDoubleClicked, this, &GroupValuesDialog::accept);

    m_Uebernehmen = AddButton(u"Übernehmen"_s, QString());
    m_Uebernehmen->setAccessibleName(m_Uebernehmen->text());
    m_Uebernehmen->setDefault(true);
    connect(m_Uebernehmen, &QPushButton::clicked, this, &GroupValuesDialog::accept);
    m_Abbrechen = AddCancelButton(QString());
    m_Abbrechen->setAccessibleName(m_Abbrechen->text());

    setTabOrder(m_List, m_Uebernehmen);
    setTabOrder(m_Uebernehmen, m_Abbrechen);
    // Room for both buttons side by side; they must exist by now, because ButtonSize() asks them
    // for their size hints.
    setMinimumSize(2 * ButtonSize().width() + 2 * kMargin + kButtonGap,
                   3 * ButtonSize().height() + kBottomBand);
    resize(kInitialSize);
    m_List->setFocus();
}

void GroupValuesDialog::Fill(const QString& caption, const QStringList& values)
{
    setWindowTitle(caption);
    m_List->setAccessibleName(caption);
    m_List->clear();
    for (const QString& value : values) {
        auto* item = new QListWidgetItem(ItemText(value), m_List);
        // The unaltered text, which accept() returns instead of the row's display text.
        item->setData(Qt::UserRole, value);
    }
    if (m_List->count() > 0)
        m_List->setCurrentRow(0);
}

void GroupValuesDialog::accept()
{
    const QListWidgetItem* item = m_List->currentItem();
    // A current item need not be selected, so both are tested.
    if (item && item->isSelected())
        m_Chosen = item->data(Qt::UserRole).toString();
    else
        m_Chosen.reset();
    DialogBase::accept();
}

QString GroupValuesDialog::ItemText(const QString& value)
{
    // A persons or places text on several lines stays on one row, so that each row is one value.
    QString text = value;
    // The pair goes first; otherwise "a\r\nb" would show two line breaks instead of one.
    text.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    return text.replace(u'\n', u" \u21B5 "_s);
}

QSize GroupValuesDialog::ButtonSize() const
{
    const QSize hint = m_Uebernehmen->sizeHint().expandedTo(m_Abbrechen->sizeHint());
    // The minimum width scales with the screen: 75 at 96 dpi, 93 at 120 dpi.
    return QSize(qMax(hint.width(), kMinimumButtonWidth * logicalDpiX() / 96), hint.height());
}

void GroupValuesDialog::resizeEvent(QResizeEvent* event)
{
    DialogBase::resizeEvent(event);
    const Layout layout = ComputeLayout(event->size(), ButtonSize());
    m_List->setGeometry(layout.m_List);
    m_Uebernehmen->setGeometry(layout.m_Uebernehmen);
    m_Abbrechen->setGeometry(layout.m_Abbrechen);
}
