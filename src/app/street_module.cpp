#include "street_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlEngine>

void add_street_module_path(QQmlEngine& engine) {
    // the last path added is searched first
    engine.addImportPath(QStringLiteral(LUMBAROKA_BUILD_QML_DIR));
    const QString installed = QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/lumbaroka/qml");
    if (QDir(installed).exists(QStringLiteral("Lumbaroka/Street/qmldir"))) engine.addImportPath(installed);
}
