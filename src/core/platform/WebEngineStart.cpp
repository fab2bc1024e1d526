/*
 * Sets up shared OpenGL contexts, which Qt wants before the application object exists, and turns
 * the web engine's sandbox off for root.
 */
#include "core/platform/WebEngineStart.h"

#include <QCoreApplication>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

bool PrepareWebEngine(bool runningAsRoot)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // A variable already set is left alone; true means it was set here.
    if (!runningAsRoot || qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        return false;
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    return true;
}

bool RunningAsRoot()
{
#ifdef Q_OS_UNIX
    return ::geteuid() == 0;
#else
    return false;
#endif
}
