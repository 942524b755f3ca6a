/*
 * Prepares a test process, hosts QML or C++ items in a real QQuickWindow, and finds, measures,
 * presses and photographs what it shows. The order matters: prepare_environment before the
 * application object, then a TestWindow, then load or add, then show. The lookups by name, text or
 * predicate and the text check go through the recursive walk_items, which decides what counts as
 * shown. The temporary user folder and the gathered QML warnings are shared by the whole process.
 */
#include "ui_support.h"

#include "street_module.h"

#include <QDir>
#include <QFont>
#include <QFileInfo>
#include <QQmlComponent>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ui {

namespace {
std::unique_ptr<QTemporaryDir> g_user_dir;
}

void prepare_environment() {
    // A second call keeps the folder already made, so paths handed out by user_dir stay valid.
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
    // The game's module is compiled into the binary under this prefix; the street's is a plugin.
    add_street_module_path(*_engine);
    _engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    _window->resize(size);
    _window->setColor(background);
    _window->setTitle(QStringLiteral("Lumbaroka UI test"));
}

TestWindow::~TestWindow() {
    // Items go before the engine that may have made them.
    const auto children = _window->contentItem()->childItems();
    // Deleting an item takes it out of the content item's own child list, so the loop runs over a
    // copy.
    for (QQuickItem* c : children) delete c;
    _window.reset();
    _engine.reset();
}

QQuickItem* TestWindow::load(const QByteArray& qml, const QVariantMap& initial) {
    QQmlComponent component(_engine.get());
    // The URL is the base for relative paths in the snippet and its name in error messages, which
    // lets watch_qml know them by ".qml:".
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
    // The parent item puts it in the drawn tree; the QObject parent below decides who deletes it.
    // With only one of them it would be undrawn or unowned.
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

// For a 400 by 300 wok the centre is (200, 168), rx is min(160, 186) * 0.7 = 112 and ry about 65,
// so the path is an ellipse inside the item.
void stir_once(QQuickWindow* window, const QQuickItem* wok) {
    const double w = wok->width(), h = wok->height();
    const QPointF c(0.5 * w, 0.56 * h);
    const double rx = std::min(0.4 * w, 0.62 * h) * 0.7, ry = rx * 0.58;
    auto at = [&](double a) { return wok->mapToScene(c + QPointF(rx * std::cos(a), ry * std::sin(a))).toPoint(); };
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at(0));
    for (int i = 1; i <= 24; ++i) QTest::mouseMove(window, at(i * 2 * M_PI / 24));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at(0));
}

bool draw_frames(QQuickWindow* window, int n, int timeout_ms) {
    // frameSwapped comes from the render thread. It is counted here, on the test's thread, through
    // a queued call: a signal spy would be written by the render thread while this thread destroys
    // it at the end of each wait.
    for (int i = 0; i < n; ++i) {
        // Declared before guard and so destroyed after it: the connection is gone before the
        // counter it writes to.
        int swapped = 0;
        QObject guard;  // ends the connection, and drops a swap still queued, when the wait is over
        QObject::connect(window, &QQuickWindow::frameSwapped, &guard, [&swapped] { ++swapped; },
                         Qt::QueuedConnection);
        // An idle scene draws nothing by itself, so without this request the wait would run to its
        // timeout. The connection is made first so that no swap is missed.
        window->update();
        if (!QTest::qWaitFor([&swapped] { return swapped > 0; }, timeout_ms)) return false;
    }
    return true;
}

QImage TestWindow::grab() { return _window->grabWindow(); }

QString TestWindow::screenshot(const QString& name) { return save_screenshot(grab(), name); }

QPoint TestWindow::at(const QQuickItem* item, QPointF p) { return item->mapToScene(p).toPoint(); }

bool walk_items(QQuickItem* root, const std::function<Walk(QQuickItem*)>& f, Shown shown) {
    if (!root) return false;
    // isVisible already takes the ancestors into account, while opacity is the item's own: a walk
    // started below a transparent parent still enters.
    if (shown != Shown::All && !root->isVisible()) return false;
    if (shown == Shown::NotTransparent && root->opacity() <= 0.0) return false;
    switch (f(root)) {
    case Walk::Stop: return true;
    case Walk::Over: return false;
    case Walk::Into: break;
    }
    // The child list is a copy taken here, so f must not delete an item still to be visited. A
    // Stop is passed up as true through every level.
    for (QQuickItem* c : root->childItems())
        if (walk_items(c, f, shown)) return true;
    return false;
}

void each_item(QQuickItem* root, const std::function<void(QQuickItem*)>& f, Shown shown) {
    walk_items(root, [&](QQuickItem* it) { f(it); return Walk::Into; }, shown);
}

QQuickItem* first_item(QQuickItem* root, const std::function<bool(QQuickItem*)>& is, Shown shown) {
    QQuickItem* found = nullptr;
    walk_items(root, [&](QQuickItem* it) {
        if (!is(it)) return Walk::Into;
        found = it;
        return Walk::Stop;
    }, shown);
    return found;
}

QQuickItem* find_named(QQuickItem* root, const QString& name) {
    // A disabled match does not end the search, so a later enabled item of the same name is still
    // found.
    return first_item(root, [&](QQuickItem* it) { return it->objectName() == name && it->isEnabled(); });
}

QList<QQuickItem*> all_named(QQuickItem* root, const QString& name) {
    QList<QQuickItem*> out;
    each_item(root, [&](QQuickItem* it) { if (it->objectName() == name) out << it; }, Shown::Visible);
    return out;
}

QList<QQuickItem*> all_named_from(QQuickItem* root, const QString& prefix) {
    QList<QQuickItem*> out;
    each_item(root, [&](QQuickItem* it) { if (it->objectName().startsWith(prefix)) out << it; }, Shown::Visible);
    return out;
}

QQuickItem* find_clickable(QQuickItem* root, const QString& text) {
    // Asks by property and signal name, so no button type is needed. The signal must take no
    // arguments: a MouseArea, whose clicked carries a mouse event, does not count, nor does a
    // plain label inside a button.
    return first_item(root, [&](QQuickItem* it) {
        const QVariant t = it->property("text");
        return t.isValid() && t.toString().contains(text) && it->isEnabled() &&
               it->metaObject()->indexOfSignal("clicked()") >= 0;
    });
}

void scroll_into_view(QQuickItem* item) {
    // Goes from the innermost list outward, so an outer list measures the item where the inner one
    // has just put it.
    for (QQuickItem* p = item->parentItem(); p; p = p->parentItem()) {
        if (!p->inherits("QQuickFlickable")) continue;
        const double view = p->height();
        const double content = p->property("contentHeight").toDouble();
        const double top = item->mapToItem(p, QPointF(0, 0)).y() + p->property("contentY").toDouble();
        // Centres the item as far as the content allows. With view 400 and content 1000, an item
        // 40 high at top 700 gives 520, and one at 950 gives 770, cut to 600. The inner max covers
        // content shorter than the view, where std::clamp would get an upper bound below its lower
        // one.
        p->setProperty("contentY", std::clamp(top + item->height() / 2 - view / 2, 0.0, std::max(0.0, content - view)));
    }
}

QRectF scene_rect(const QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

QStringList text_faults(QQuickItem* root, int min_px) {
    QStringList faults;
    each_item(root, [&](QQuickItem* it) {
        const QByteArray cls = it->metaObject()->className();
        if (!cls.startsWith("QQuickText") || cls.startsWith("QQuickTextInput")) return;
        const QString text = it->property("text").toString();
        if (text.trimmed().isEmpty()) return;
        const bool fits = it->property("fontSizeMode").toInt() != 0;
        // A font set in points has pixelSize -1, so such a text is reported for any min_px from 0
        // up.
        const int smallest = fits ? it->property("minimumPixelSize").toInt() : it->property("font").value<QFont>().pixelSize();
        if (smallest < min_px) faults << QString("%1 px: %2").arg(smallest).arg(text);
        if (it->property("truncated").toBool()) faults << QString("cut: %1").arg(text);
        if (it->property("paintedHeight").toDouble() > it->height() + 2)
            faults << QString("taller than its box (%1 > %2): %3")
                          .arg(it->property("paintedHeight").toDouble()).arg(it->height()).arg(text);
    });
    return faults;
}

QPoint centre_of(const QQuickItem* item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

QPointingDevice* touch_screen() {
    static QPointingDevice* dev = QTest::createTouchDevice();
    return dev;
}

namespace {
QStringList g_qml_warnings;
QtMessageHandler g_earlier_handler = nullptr;
void watch_qml(QtMsgType type, const QMessageLogContext& context, const QString& msg) {
    const QByteArray category = context.category ? QByteArray(context.category) : QByteArray();
    const bool from_qml = category == "qml" || category == "js" || msg.contains(".qml:") || msg.contains("TypeError") ||
                          msg.startsWith("QQmlComponent") || msg.contains("Binding loop detected");
    if (type != QtDebugMsg && type != QtInfoMsg && from_qml) g_qml_warnings << msg;
    if (g_earlier_handler) g_earlier_handler(type, context, msg);
}
}  // namespace

QmlWarnings::QmlWarnings() {
    g_qml_warnings.clear();
    // A second watcher alive at the same time would store watch_qml as the earlier handler, which
    // would then call itself without end.
    g_earlier_handler = qInstallMessageHandler(watch_qml);
}

QmlWarnings::~QmlWarnings() { qInstallMessageHandler(g_earlier_handler); }

QStringList QmlWarnings::take() { return std::exchange(g_qml_warnings, {}); }

UnpromptedFrames::UnpromptedFrames(QQuickWindow* w) : _window(w) {
    w->installEventFilter(this);
    // Emitted on the GUI thread, where the event filter runs too, so the flag needs no lock. One
    // frame uses up the flag however many events set it: two mouse moves followed by three frames
    // count 2.
    connect(w, &QQuickWindow::afterAnimating, this, [this] {
        if (!std::exchange(_prompted, false)) ++_count;
    });
}

// The window is held by plain pointer, so it has to outlive this counter.
UnpromptedFrames::~UnpromptedFrames() { _window->removeEventFilter(this); }

bool UnpromptedFrames::eventFilter(QObject* obj, QEvent* e) {
    // Only notes the event; the base class returns false, so the window still gets it. Presses,
    // keys and touches are not listed, so a frame that follows only those is counted.
    switch (e->type()) {
    case QEvent::Expose: case QEvent::Resize: case QEvent::Enter: case QEvent::Leave:
    case QEvent::MouseMove: case QEvent::HoverMove: case QEvent::FocusIn: case QEvent::FocusOut:
    case QEvent::WindowActivate: case QEvent::WindowDeactivate:
        _prompted = true;
        break;
    default:
        break;
    }
    return QObject::eventFilter(obj, e);
}

}  // namespace ui
