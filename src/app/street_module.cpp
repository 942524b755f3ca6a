/*
 * Adds the folders where the QML engine looks for the street module, and tells whether either of
 * them holds the module's qmldir file.
 */
#include "street_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlEngine>

namespace {

const QString QMLDIR = QStringLiteral("Lumbaroka/Street/qmldir");

QString installed_dir() { return QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/lumbaroka/qml"); }

}  // namespace

void add_street_module_path(QQmlEngine& engine) {
    // the last path added is searched first
    engine.addImportPath(QStringLiteral(LUMBAROKA_BUILD_QML_DIR));
    // Added only when the module is there, and ahead of the build's.
    if (QDir(installed_dir()).exists(QMLDIR)) engine.addImportPath(installed_dir());
}

bool street_module_found() {
    return QDir(installed_dir()).exists(QMLDIR) || QDir(QStringLiteral(LUMBAROKA_BUILD_QML_DIR)).exists(QMLDIR);
}
