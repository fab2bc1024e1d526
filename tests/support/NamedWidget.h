#pragma once

#include <gtest/gtest.h>
#include <QString>
#include <QWidget>

// The first widget of type T below `root` whose accessible name is `name`; a test failure and null
// when there is none.
template <typename T> T* Named(const QWidget& root, const QString& name)
{
    for (T* widget : root.findChildren<T*>()) {
        if (widget->accessibleName() == name)
            return widget;
    }
    ADD_FAILURE() << "no control named " << name.toStdString();
    return nullptr;
}
