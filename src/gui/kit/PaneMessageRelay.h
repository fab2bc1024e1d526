#pragma once

#include "core/catalogue/PaneMessage.h"

#include <QObject>

// Hands the list's announcements on to windows that are no panes (the map window): they connect to
// Delivered. The main window sends every announcement through it after the panes and the list had it.
class PaneMessageRelay : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    void Delivered(PaneMessage message, PaneMessageArgs& args);
};
