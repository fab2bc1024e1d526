#pragma once

#include "gui/kit/DialogBase.h"

#include <QString>
#include <QStringList>

class MountTable;
class QLabel;
class QTableWidget;

// The dialog "Laufwerksinformationen": a table of the mounted volumes with their type, bus and
// device, name, file system, serial number and sizes, read from the system when it opens.
class DrivesDialog : public DialogBase
{
    Q_OBJECT

public:
    // `sysRoot` is where sysfs is mounted; tests pass a folder of their own.
    explicit DrivesDialog(const MountTable& table, QWidget* parent = nullptr,
                          const QString& sysRoot = QStringLiteral("/sys"));

    QTableWidget* Table() const { return m_List; }
    QLabel* Text() const { return m_Text; }

private:
    void CreateControls();
    void CreateLayout();
    void Fill(const QList<QStringList>& rows);
    void SetColumnWidths();

    QLabel* m_Text = nullptr;
    QTableWidget* m_List = nullptr;
    QPushButton* m_Close = nullptr;
};
