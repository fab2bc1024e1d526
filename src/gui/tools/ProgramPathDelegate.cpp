#include "gui/tools/ProgramPathDelegate.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QStyle>

using namespace Qt::StringLiterals;

ProgramPathDelegate::ProgramPathDelegate(std::function<Chooser()> choose, QObject* parent)
    : QStyledItemDelegate(parent), m_Choose(std::move(choose))
{}

QWidget* ProgramPathDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                                           const QModelIndex& /*index*/) const
{
    auto* edit = new QLineEdit(parent);
    edit->setAccessibleName(u"Programm"_s);
    QAction* browse = edit->addAction(QApplication::style()->standardIcon(QStyle::SP_DirOpenIcon),
                                      QLineEdit::TrailingPosition);
    // A picture only: screen readers name it by its tool tip.
    browse->setText(u"Programmdatei auswählen"_s);
    browse->setToolTip(browse->text());
    connect(browse, &QAction::triggered, edit, [this, edit] {
        // The chooser belongs to the editor, so the editor stays open while it is shown; the path
        // reaches the line when the editing ends.
        if (const QString path = m_Choose()(edit, edit->text()); !path.isEmpty())
            edit->setText(path);
    });
    return edit;
}
