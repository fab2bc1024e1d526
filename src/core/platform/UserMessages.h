#pragma once

#include <QString>

// Where the core's messages to the user go: message boxes in the program, a list in the tests,
// standard error on the command line.
class UserMessages
{
public:
    virtual ~UserMessages() = default;
    virtual void ShowMessage(const QString& text) = 0;
};
