#pragma once

class ListViewPort;
class ProjectDocument;

// Undo and redo as the user runs them: the text pane writes back its pending edits first (which may
// be a step of its own), the panes let go of their entry, the step is taken back or made again, and
// the list, the panes and the modified mark follow as after the operation itself.
class UndoOperations
{
public:
    UndoOperations(ProjectDocument& doc, ListViewPort& view);

    // Whether there is a step to take back, or an edit of the text pane still to write back.
    bool CanUndo() const;
    bool CanRedo() const;
    void Undo();
    void Redo();

private:
    template <typename Run> void Apply(Run run);

    ProjectDocument& m_Doc;
    ListViewPort& m_View;
};
