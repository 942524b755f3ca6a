#include "screen_fixture.h"

#include <QtTest/QtTest>

#include "street_module.h"
#include "ui_support.h"

namespace ui {

ScreenFixture::ScreenFixture() : _svc(std::make_unique<Services>()) { _svc->saves.sync_to_disk = false; }

ScreenFixture::~ScreenFixture() { end_game(); }

void ScreenFixture::end_game() {
    close();
    _game.reset();
}

void ScreenFixture::close() {
    _engine.reset();
    _screen.reset();
    _window = nullptr;
}

bool ScreenFixture::open(const char* qml_url, QSize size) {
    if (!load(qml_url, size)) return false;
    if (!QTest::qWaitForWindowExposed(_window)) return false;
    // The classic screen builds what its opening hub covers after the first frame: the test
    // plays once the whole screen is there.
    if (_window->property("built").isValid() && !QTest::qWaitFor([&] { return _window->property("built").toBool(); }, 20000)) {
        qWarning("the screen under the hub was not built within twenty seconds");
        return false;
    }
    return true;
}

bool ScreenFixture::load(const char* qml_url, QSize size) {
    if (!_game) {
        qWarning("the screen fixture has no controller: make_game first");
        return false;
    }
    _screen = std::make_unique<GameScreen>(*_svc, *_game);
    _engine = std::make_unique<QQmlApplicationEngine>();
    add_street_module_path(*_engine);  // as the game does: the street's window imports its plugin
    _engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    _engine->setInitialProperties({{"game", QVariant::fromValue(_screen.get())}});
    _engine->load(QUrl(QString::fromLatin1(qml_url)));
    if (_engine->rootObjects().isEmpty()) {
        qWarning() << "the window did not build:" << qml_url;
        return false;
    }
    _window = qobject_cast<QQuickWindow*>(_engine->rootObjects().first());
    if (!_window) {
        qWarning() << "the root of" << qml_url << "is not a window";
        return false;
    }
    _window->resize(size);
    _screen->set_stepped(true);  // the test owns the clock: the day moves only by play()
    _screen->attach(_window);
    return true;
}

void ScreenFixture::frames(int n) { draw_frames(_window, n); }

void ScreenFixture::play(int steps, double dt) {
    for (int i = 0; i < steps; ++i) _screen->frame(dt);
    frames(1);
}

void ScreenFixture::shot(const QString& name) {
    frames(3);
    save_screenshot(_window->grabWindow(), name);
}

int ScreenFixture::unprompted_frames(int ms) {
    _screen->set_stepped(false);
    UnpromptedFrames drawn(_window);
    // Let what the last step started finish first (a fade, a card sliding home). On a loaded
    // machine one software-drawn frame can take longer than a quarter second and an animation
    // then spreads over many slow frames, so the window counts as settled only after a full
    // second without a frame.
    for (int i = 0, quiet = 0; i < 60 && quiet < 4; ++i) {
        QTest::qWait(250);
        quiet = drawn.take() == 0 ? quiet + 1 : 0;
    }
    QTest::qWait(ms);
    _screen->set_stepped(true);
    return drawn.take();
}

bool ScreenFixture::click(const QString& text, const char* within) {
    QQuickItem* scope = within ? _window->findChild<QQuickItem*>(within) : _window->contentItem();
    QQuickItem* item = nullptr;
    if (!QTest::qWaitFor([&] { return (item = find_clickable(scope, text)) != nullptr; }, 10000)) item = nullptr;
    if (!item) {
        qWarning() << "no button" << text << "under" << (within ? within : "the window");
        return false;
    }
    scroll_into_view(item);
    frames(1);
    QTest::mouseClick(_window, Qt::LeftButton, Qt::NoModifier, centre_of(item));
    frames(2);
    return true;
}

QQuickItem* ScreenFixture::named(const char* name) const { return _window->findChild<QQuickItem*>(name); }

}  // namespace ui
