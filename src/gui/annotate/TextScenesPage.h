#pragma once

#include "core/catalogue/Scene.h"
#include "gui/annotate/TextPanePage.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

// The text pane's page "Szenen": the entry's scenes as a list of begin, end and description, with
// fields to add, change and delete them, and buttons that take the position from the player or send
// the player to a scene.
class TextScenesPage : public TextPanePage
{
    Q_OBJECT

public:
    TextScenesPage(const TextPageServices& services, QWidget* parent);

    bool SaveToEntry(CatalogueEntry* entry) override;
    void LoadFromEntry(CatalogueEntry* entry) override;

    // Sorts by begin, keeping the order of equal begins; scenes without begin come first.
    static void SortScenes(SceneList& scenes);
    // The seconds of a time field's text (-1 for an empty text) and the text of stored seconds.
    static qint32 SecondsOfText(const QString& text);
    static QString TextOfSeconds(qint32 seconds);

    QTableWidget* List() const { return m_List; }
    QLineEdit* Beginn() const { return m_Beginn; }
    QLineEdit* Ende() const { return m_Ende; }
    QPlainTextEdit* Beschreibung() const { return m_Beschreibung; }

private:
    void CreateControls();
    void CreateLayout();
    QPushButton* Button(const QString& text, const QString& toolTip);
    void AppendRow(const QString& begin, const QString& end, const QString& description, qint32 beginSeconds,
                   qint32 endSeconds);
    QList<int> SelectedRows() const;
    void ApplyButtonState();
    void OnSelectionChanged();
    void OnNeu();
    void OnAendern();
    void OnLoeschen();
    void OnSortieren();
    void TakePosition(QLineEdit* field);
    void GoToPosition(const QLineEdit* field);
    qint64 SendPositionRequest(qint32 mode, qint64 position);
    qint32 SecondsOfCell(int row, int column) const;
    void Changed();

    QTableWidget* m_List = nullptr;
    QLineEdit* m_Beginn = nullptr;
    QLineEdit* m_Ende = nullptr;
    QPlainTextEdit* m_Beschreibung = nullptr;
    QPushButton* m_Neu = nullptr;
    QPushButton* m_Aendern = nullptr;
    QPushButton* m_Loeschen = nullptr;
    QPushButton* m_BeginnHolen = nullptr;
    QPushButton* m_EndeHolen = nullptr;
    QPushButton* m_BeginnGo = nullptr;
    QPushButton* m_EndeGo = nullptr;
    QPushButton* m_Sortieren = nullptr;
    // The rows differ from the entry's scenes: only then are they written back.
    bool m_Changed = false;
};
