#include "gui/kit/ProgressPanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ProgressPanel::ProgressPanel(QWidget* parent)
    : QWidget(parent), m_Line1(new QLabel(this)), m_Line2(new QLabel(this)), m_Bar(new QProgressBar(this)),
      m_Percent(new QLabel(this)), m_CancelButton(new QPushButton(u"Abbrechen"_s, this))
{
    m_Line1->setObjectName(u"line1"_s);
    m_Line2->setObjectName(u"line2"_s);
    // Long paths are cut off instead of widening the dialog.
    m_Line2->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_Line1->setTextFormat(Qt::PlainText);
    m_Line2->setTextFormat(Qt::PlainText);
    m_Bar->setObjectName(u"progress"_s);
    m_Bar->setTextVisible(false);
    m_Percent->setObjectName(u"percent"_s);
    m_CancelButton->setObjectName(u"cancel"_s);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_Percent);
    bottom->addStretch();
    bottom->addWidget(m_CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_Line1);
    layout->addWidget(m_Line2);
    layout->addWidget(m_Bar);
    layout->addLayout(bottom);
    setMinimumWidth(420);
}

void ProgressPanel::Show(const QString& line1, const QString& line2, qsizetype done, qsizetype total,
                         const QString& percent)
{
    m_Line1->setText(line1);
    m_Line2->setText(line2);
    // The bar has no visible label; its name is the first line.
    m_Bar->setAccessibleName(line1);
    // A range of 0..0 would turn the bar into a busy indicator; with nothing to do it stays empty.
    m_Bar->setRange(0, int(qMax<qsizetype>(1, total)));
    m_Bar->setValue(int(qMin(done, qMax<qsizetype>(1, total))));
    m_Percent->setText(percent);
}
