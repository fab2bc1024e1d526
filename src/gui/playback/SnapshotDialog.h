#pragma once

#include "gui/kit/DialogBase.h"

class BannerLabel;
class Profile;
class StringTable;
class QLineEdit;
class QPushButton;
class QToolButton;

// The dialog "Schnappschuss": the file the player's picture goes to and an optional width and
// height. It opens with the entries of its last "OK", which it keeps as typed.
class SnapshotDialog : public DialogBase
{
    Q_OBJECT

public:
    SnapshotDialog(Profile& profile, const StringTable& strings, QWidget* parent = nullptr);

    // Set by "OK": the file (".bmp" appended when the name has no extension), width and height (0
    // when empty or not a number).
    const QString& Path() const { return m_Path; }
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }

    // The leading decimal number of a text, 0 when there is none.
    static int LeadingNumber(const QString& text);
    // The file a name stands for: ".bmp" appended when it has no extension; a name without a folder
    // goes to the user's pictures folder.
    static QString SnapshotPath(const QString& name);

    QLineEdit* m_Dateiname = nullptr;
    QLineEdit* m_Breite = nullptr;
    QLineEdit* m_Hoehe = nullptr;

public Q_SLOTS:
    void accept() override;

private:
    void CreateControls();
    void CreateLayout();
    void Browse();

    Profile& m_Profile;
    const StringTable& m_Strings;
    QString m_Path;
    int m_Width = 0;
    int m_Height = 0;
    BannerLabel* m_Titel = nullptr;
    QToolButton* m_Browse = nullptr;
    QPushButton* m_Ok = nullptr;
    QPushButton* m_Abbrechen = nullptr;
};
