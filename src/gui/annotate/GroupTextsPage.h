#pragma once

#include "core/annotate/GroupTexts.h"

#include <QWidget>

// A page of the group-texts dialog. The dialog asks its pages in tab order: to fill their controls
// from the marked entries when it opens; on "OK" first whether their input can be written, then to
// write what the user changed, replacing or appending.
class GroupTextsPage : public QWidget
{
    Q_OBJECT

public:
    explicit GroupTextsPage(QWidget* parent = nullptr);
    ~GroupTextsPage() override;

    virtual void Fill() = 0;
    // False keeps the dialog open; the page has told the user why and put the focus where to mend.
    virtual bool CheckInput() { return true; }
    // True when the page wrote into the entries (or reports so).
    virtual bool Write(GroupTexts::Mode mode) = 0;

Q_SIGNALS:
    // The page wants to be the visible one, to show the user something on it.
    void ShowRequested();
};
