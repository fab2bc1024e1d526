// The history's order, its saved state and its memory budget, with steps that log what is done to
// them.
#include "core/undo/UndoStack.h"

#include "core/catalogue/ProjectDocument.h"

#include <gtest/gtest.h>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// A step that leaves the document alone and only writes to a log. Its destructor logs too, so a
// test sees which steps the stack deletes, and in what order.
class LoggingStep : public UndoStep
{
public:
    LoggingStep(QString name, qsizetype cost, QStringList& log)
        : m_Name(std::move(name)), m_Cost(cost), m_Log(log)
    {}
    ~LoggingStep() override { m_Log.append(u"drop "_s + m_Name); }

    QString Text() const override { return m_Name; }
    Outcome Undo(ProjectDocument&) override
    {
        m_Log.append(u"undo "_s + m_Name);
        return {};
    }
    Outcome Redo(ProjectDocument&) override
    {
        m_Log.append(u"redo "_s + m_Name);
        return {};
    }
    qsizetype Cost() const override { return m_Cost; }

private:
    QString m_Name;
    qsizetype m_Cost;
    // Refers to the fixture's log, which has to outlive the step because the destructor still
    // writes to it. The stacks are locals of the test bodies and so end before the fixture does.
    QStringList& m_Log;
};

class UndoStackTest : public ::testing::Test
{
protected:
    void Push(UndoStack& stack, const QString& name, qsizetype cost = 10)
    {
        stack.Push(std::make_unique<LoggingStep>(name, cost, m_Log));
    }

    ProjectDocument& Doc() { return m_Doc; }

    // Needed only because Undo and Redo take a document; the logging steps never touch it.
    ProjectDocument m_Doc{{}, nullptr};
    QStringList m_Log;
};

} // namespace

TEST_F(UndoStackTest, UndoAndRedoGoThroughTheStepsInTurn)
{
    UndoStack stack;
    EXPECT_FALSE(stack.CanUndo());
    EXPECT_FALSE(stack.CanRedo());
    EXPECT_TRUE(stack.UndoText().isEmpty());
    // A null step is ignored, so the history stays empty.
    stack.Push(nullptr);
    EXPECT_EQ(stack.Count(), 0);

    Push(stack, u"A"_s);
    Push(stack, u"B"_s);
    EXPECT_EQ(stack.UndoText(), u"B"_s);
    stack.Undo(Doc());
    stack.Undo(Doc());
    EXPECT_FALSE(stack.CanUndo());
    stack.Undo(Doc()); // nothing left
    EXPECT_EQ(stack.RedoText(), u"A"_s);
    stack.Redo(Doc());
    EXPECT_EQ(stack.UndoText(), u"A"_s);
    EXPECT_EQ(stack.RedoText(), u"B"_s);
    // The surplus undo left no line, and there is no "drop" either, since the stack still owns
    // both steps.
    EXPECT_EQ(m_Log, (QStringList{u"undo B"_s, u"undo A"_s, u"redo A"_s}));
}

TEST_F(UndoStackTest, ANewStepDropsWhatCouldBeRedoneFromTheTop)
{
    UndoStack stack;
    Push(stack, u"A"_s);
    Push(stack, u"B"_s);
    Push(stack, u"C"_s);
    stack.Undo(Doc());
    stack.Undo(Doc());
    m_Log.clear();
    // Only A is still applied, with B and C open to redo. Pushing D deletes those two, the latest
    // first, and their cost leaves the total: 10 for A plus 7 for D.
    Push(stack, u"D"_s, 7);
    EXPECT_EQ(m_Log, (QStringList{u"drop C"_s, u"drop B"_s}));
    EXPECT_FALSE(stack.CanRedo());
    EXPECT_EQ(stack.Count(), 2);
    EXPECT_EQ(stack.Cost(), 17);
}

TEST_F(UndoStackTest, TheSavedStateIsFoundAgainByUndoAndRedo)
{
    UndoStack stack;
    EXPECT_TRUE(stack.IsClean());
    Push(stack, u"A"_s);
    EXPECT_FALSE(stack.IsClean());
    stack.SetClean();
    Push(stack, u"B"_s);
    EXPECT_FALSE(stack.IsClean());
    stack.Undo(Doc());
    EXPECT_TRUE(stack.IsClean());
    stack.Undo(Doc());
    EXPECT_FALSE(stack.IsClean());
    stack.Redo(Doc());
    EXPECT_TRUE(stack.IsClean());

    // Saved after B, then B undone and replaced: no state of the history is the saved one.
    stack.Redo(Doc());
    stack.SetClean();
    stack.Undo(Doc());
    Push(stack, u"C"_s);
    // The history is now A, C. The rounds look at the state after C, after A and before A; the
    // last undo finds nothing to do.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(stack.IsClean()) << i;
        stack.Undo(Doc());
    }
}

TEST_F(UndoStackTest, PastTheBudgetTheOldestStepsGoButNeverTheNewest)
{
    UndoStack stack(100);
    EXPECT_EQ(UndoStack().Budget(), qsizetype(256) * 1024 * 1024);
    Push(stack, u"A"_s, 40);
    stack.SetClean();
    Push(stack, u"B"_s, 40);
    EXPECT_TRUE(m_Log.isEmpty());
    // 40 + 40 fits the budget of 100, the third step makes 120, so A goes and 80 remain.
    Push(stack, u"C"_s, 40);
    EXPECT_EQ(m_Log, (QStringList{u"drop A"_s}));
    EXPECT_EQ(stack.Count(), 2);
    EXPECT_EQ(stack.Cost(), 80);
    // The saved state was after A: it is still there, one step further down.
    stack.Undo(Doc());
    // With C and B undone the stack is at its lower end, which is the state after the dropped A,
    // the one marked as saved.
    stack.Undo(Doc());
    EXPECT_FALSE(stack.CanUndo());
    EXPECT_TRUE(stack.IsClean());
    stack.Redo(Doc());
    stack.Redo(Doc());

    m_Log.clear();
    // D alone exceeds the budget. B and C are dropped to make room, this time the oldest first,
    // but D itself stays so that the latest change can still be undone.
    Push(stack, u"D"_s, 500);
    EXPECT_EQ(m_Log, (QStringList{u"drop B"_s, u"drop C"_s}));
    EXPECT_EQ(stack.Count(), 1);
    EXPECT_EQ(stack.UndoText(), u"D"_s);
    stack.Undo(Doc());
    EXPECT_FALSE(stack.IsClean()) << "the saved state went with B";
}

TEST_F(UndoStackTest, ClearingForgetsEveryStep)
{
    for (const bool clean : {true, false}) {
        UndoStack stack;
        Push(stack, u"A"_s);
        Push(stack, u"B"_s);
        // One undo leaves a step on each side, so Clear has to empty both the undo and the redo
        // part.
        stack.Undo(Doc());
        const quint64 generation = stack.Generation();
        // The argument says whether the emptied history counts as saved. The generation changes
        // either way.
        stack.Clear(clean);
        EXPECT_NE(stack.Generation(), generation);
        EXPECT_EQ(stack.Count(), 0);
        EXPECT_EQ(stack.Cost(), 0);
        EXPECT_FALSE(stack.CanUndo());
        EXPECT_FALSE(stack.CanRedo());
        EXPECT_EQ(stack.IsClean(), clean);
    }
}
