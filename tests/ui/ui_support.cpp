#include "ui_support.h"

#include <QDir>
#include <QFileInfo>
#include <QQmlComponent>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cstdio>

namespace ui {

namespace {
std::unique_ptr<QTemporaryDir> g_user_dir;
}

void prepare_environment() {
    if (!g_user_dir) {
        g_user_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/lumbaroka-ui-XXXXXX"));
        g_user_dir->setAutoRemove(true);
        std::atexit([] { g_user_dir.reset(); });
    }
    qputenv("LUMBAROKA_USER_DIR", g_user_dir->path().toUtf8());
    if (qEnvironmentVariableIsEmpty("ALSOFT_DRIVERS")) qputenv("ALSOFT_DRIVERS", "null");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "no display: running offscreen (use xvfb-run for the real thing)\n");
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

QString user_dir() { return g_user_dir ? g_user_dir->path() : QString(); }

QString screens_dir() {
    const QString env = qEnvironmentVariable("LUMBAROKA_SCREENS");
    return env.isEmpty() ? QDir::current().absoluteFilePath(QStringLiteral("screens")) : env;
}

QString save_screenshot(const QImage& image, const QString& name) {
    const QString dir = screens_dir();
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".png");
    if (image.isNull() || !image.save(path)) {
        qWarning("screenshot %s could not be written", qPrintable(path));
        return QString();
    }
    qInfo("screenshot: %s", qPrintable(path));
    return path;
}

TestWindow::TestWindow(QSize size, const QColor& background)
    : _engine(std::make_unique<QQmlEngine>()), _window(std::make_unique<QQuickWindow>()) {
    // The game's module is compiled into the binary under this prefix.
    _engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    _window->resize(size);
    _window->setColor(background);
    _window->setTitle(QStringLiteral("Lumbaroka UI test"));
}

TestWindow::~TestWindow() {
    // Items go before the engine that may have made them.
    const auto children = _window->contentItem()->childItems();
    for (QQuickItem* c : children) delete c;
    _window.reset();
    _engine.reset();
}

QQuickItem* TestWindow::load(const QByteArray& qml, const QVariantMap& initial) {
    QQmlComponent component(_engine.get());
    component.setData(qml, QUrl(QStringLiteral("qrc:/lumbaroka_ui_test/snippet.qml")));
    if (component.isError()) {
        qWarning("QML snippet does not build: %s", qPrintable(component.errorString()));
        return nullptr;
    }
    QObject* obj = component.createWithInitialProperties(initial, _engine->rootContext());
    auto* item = qobject_cast<QQuickItem*>(obj);
    if (!item) {
        qWarning("QML snippet made no item: %s", qPrintable(component.errorString()));
        delete obj;
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    item->setParentItem(_window->contentItem());
    item->setParent(_window->contentItem());
    return item;
}

void TestWindow::_place(QQuickItem* item, const QRectF& rect) {
    item->setParentItem(_window->contentItem());
    item->setParent(_window->contentItem());
    item->setPosition(rect.topLeft());
    item->setSize(rect.size());
}

bool TestWindow::show() {
    _window->show();
    if (!QTest::qWaitForWindowExposed(_window.get(), 5000)) return false;
    frames(1);
    return true;
}

void TestWindow::frames(int n) { draw_frames(_window.get(), n); }

bool draw_frames(QQuickWindow* window, int n) {
    // frameSwapped comes from the render thread. It is counted here, on the test's thread, through
    // a queued call: a signal spy would be written by the render thread while this thread destroys
    // it at the end of each wait.
    for (int i = 0; i < n; ++i) {
        int swapped = 0;
        QObject guard;  // ends the connection, and drops a swap still queued, when the wait is over
        QObject::connect(window, &QQuickWindow::frameSwapped, &guard, [&swapped] { ++swapped; },
                         Qt::QueuedConnection);
        window->update();
        if (!QTest::qWaitFor([&swapped] { return swapped > 0; }, 5000)) return false;
    }
    return true;
}

QImage TestWindow::grab() { return _window->grabWindow(); }

QString TestWindow::screenshot(const QString& name) { return save_screenshot(grab(), name); }

QPoint TestWindow::at(const QQuickItem* item, QPointF p) { return item->mapToScene(p).toPoint(); }

QPointingDevice* touch_screen() {
    static QPointingDevice* dev = QTest::createTouchDevice();
    return dev;
}

}  // namespace ui
