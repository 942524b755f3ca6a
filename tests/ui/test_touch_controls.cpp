// The street screen's stick and action button on a real window: two fingers at once (one steers,
// one presses), the mouse as its own pointer, made-up events ignored, a control switched off
// while held, the picture painted only when something changed, and how they look.
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include <cmath>
#include <memory>

#include "services/services.h"
#include "touch_controls.h"
#include "ui_support.h"

namespace {

constexpr double FRAME = 1.0 / 60;
const QRectF STICK_RECT(60, 420, 260, 260);
const QRectF BUTTON_RECT(960, 440, 240, 240);

QPointF centre(const QRectF& r) { return r.center() - r.topLeft(); }  // in the item's coordinates

}  // namespace

class TestTouchControls : public QObject {
    Q_OBJECT

    std::unique_ptr<Services> svc;
    std::unique_ptr<ui::TestWindow> win;
    TouchControls* stick = nullptr;
    TouchControls* button = nullptr;

    void make() {
        stick = button = nullptr;
        win.reset();
        svc = std::make_unique<Services>();
        win = std::make_unique<ui::TestWindow>(QSize(1280, 720), QColor(0x4a, 0x4f, 0x57));
        stick = win->add(new TouchControls, STICK_RECT);
        // the button comes from QML, as the street screen makes it
        button = qobject_cast<TouchControls*>(win->load("import Lumbaroka\nTouchControls { mode: \"button\" }"));
        QVERIFY(button);
        button->setPosition(BUTTON_RECT.topLeft());
        button->setSize(BUTTON_RECT.size());
        for (TouchControls* c : {stick, button}) {
            c->set_catalog(&svc->data);
            c->set_audio(&svc->audio);
        }
        button->set_action("Masak", "ui_cook", QColor("#e64a19"));
        QVERIFY(win->show());
    }

    // Qt Quick holds touch moves back until the next frame: wait until one has been drawn,
    // however long a busy machine takes.
    void flush() {
        QVERIFY2(ui::draw_frames(win->window(), 1, 20000), "no frame drawn within 20 s");
    }

    QPoint at(TouchControls* c, QPointF p) { return ui::TestWindow::at(c, p); }
    QPoint stick_at(double dx, double dy) { return at(stick, centre(STICK_RECT) + QPointF(dx, dy)); }
    QPoint button_at() { return at(button, centre(BUTTON_RECT)); }

    // Runs both controls' frames for a while, as the street screen's frame driver does.
    void run(double seconds) {
        for (double t = 0; t < seconds; t += FRAME) {
            stick->tick(FRAME);
            button->tick(FRAME);
        }
        flush();
        flush();
    }

private slots:
    void cleanup() {
        stick = button = nullptr;
        win.reset();
        svc.reset();
    }

    void one_thumb_steers_while_the_other_presses() {
        make();
        QSignalSpy pressed(button, &TouchControls::pressed);
        const int sounds = svc->audio.next_player();
        const double r = STICK_RECT.width() / 2;
        auto* dev = ui::touch_screen();
        QTest::touchEvent(win->window(), dev).press(0, stick_at(0, 0)).press(1, button_at());
        flush();
        QCOMPARE(pressed.count(), 1);
        QVERIFY(svc->audio.next_player() != sounds);  // the tap
        QCOMPARE(stick->input().held(), 0);
        QCOMPARE(button->input().held(), 1);
        // the left thumb drags three radii to the right while the right one stays down
        QTest::touchEvent(win->window(), dev).move(0, stick_at(3 * r, 0)).stationary(1);
        flush();
        QCOMPARE(stick->value(), QPointF(1, 0));
        QCOMPARE(stick->input().knob().x, r);
        QCOMPARE(button->input().press(), 1.0);
        // a third finger on the held stick neither takes it nor steers it
        QTest::touchEvent(win->window(), dev).stationary(0).stationary(1).press(2, stick_at(0, -r / 2));
        flush();
        QTest::touchEvent(win->window(), dev).stationary(0).stationary(1).move(2, stick_at(0, -r));
        flush();
        QCOMPARE(stick->input().held(), 0);
        QCOMPARE(stick->value(), QPointF(1, 0));
        QTest::touchEvent(win->window(), dev).stationary(0).stationary(1).release(2, stick_at(0, -r));
        flush();
        QCOMPARE(stick->value(), QPointF(1, 0));
        // the right thumb lifts and presses again: a second press, the stick keeps steering
        QTest::touchEvent(win->window(), dev).stationary(0).release(1, button_at());
        flush();
        QCOMPARE(button->input().held(), -1);
        QTest::touchEvent(win->window(), dev).stationary(0).press(1, button_at());
        flush();
        QCOMPARE(pressed.count(), 2);
        QTest::touchEvent(win->window(), dev).move(0, stick_at(0, r / 2)).stationary(1);
        flush();
        QCOMPARE(stick->value(), QPointF(0, 0.5));
        // lifting the steering thumb centres the knob
        QTest::touchEvent(win->window(), dev).release(0, stick_at(0, r / 2)).release(1, button_at());
        flush();
        QCOMPARE(stick->value(), QPointF(0, 0));
        QCOMPARE(stick->input().held(), -1);
        QCOMPARE(pressed.count(), 2);
    }

    void the_mouse_is_its_own_pointer_and_made_up_events_count_nothing() {
        make();
        QSignalSpy pressed(button, &TouchControls::pressed);
        auto* dev = ui::touch_screen();
        // a finger steers; the mouse clicks the button meanwhile
        QTest::touchEvent(win->window(), dev).press(0, stick_at(0, 0));
        flush();
        QTest::touchEvent(win->window(), dev).move(0, stick_at(-65, 0));
        flush();
        QTest::mouseClick(win->window(), Qt::LeftButton, {}, button_at());
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(stick->value(), QPointF(-0.5, 0));
        // the mouse on the held stick is not taken
        QTest::mousePress(win->window(), Qt::LeftButton, {}, stick_at(100, 0));
        QCOMPARE(stick->input().held(), 0);
        QTest::mouseRelease(win->window(), Qt::LeftButton, {}, stick_at(100, 0));
        QTest::touchEvent(win->window(), dev).release(0, stick_at(-65, 0));
        flush();
        QCOMPARE(stick->value(), QPointF(0, 0));
        // the mouse steers a free stick as pointer 1000
        QTest::mousePress(win->window(), Qt::LeftButton, {}, stick_at(0, 0));
        QCOMPARE(stick->input().held(), TouchControls::MOUSE_ID);
        QTest::mouseMove(win->window(), stick_at(0, -65));
        QCOMPARE(stick->value(), QPointF(0, -0.5));
        QTest::mouseRelease(win->window(), Qt::LeftButton, {}, stick_at(0, -65));
        QCOMPARE(stick->value(), QPointF(0, 0));

        // a mouse press the platform made up from a touch is ignored
        const QPointF p = button_at();
        QMouseEvent made_up(QEvent::MouseButtonPress, p, p, win->window()->mapToGlobal(p), Qt::LeftButton,
                            Qt::LeftButton, {}, Qt::MouseEventSynthesizedByQt, dev);
        QGuiApplication::sendEvent(win->window(), &made_up);
        QMouseEvent made_up_release(QEvent::MouseButtonRelease, p, p, win->window()->mapToGlobal(p), Qt::LeftButton,
                                    Qt::NoButton, {}, Qt::MouseEventSynthesizedByQt, dev);
        QGuiApplication::sendEvent(win->window(), &made_up_release);
        QCOMPARE(pressed.count(), 1);
        // and so is a touch made up from the mouse (it comes from a device that is no touch screen)
        static QPointingDevice* mouse_touch = QTest::createTouchDevice(QInputDevice::DeviceType::TouchPad);
        QTest::touchEvent(win->window(), mouse_touch).press(5, button_at());
        flush();
        QTest::touchEvent(win->window(), mouse_touch).release(5, button_at());
        flush();
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(button->input().held(), -1);
    }

    void a_control_switched_off_lets_go_and_takes_nothing() {
        make();
        QSignalSpy pressed(button, &TouchControls::pressed);
        QSignalSpy value(stick, &TouchControls::value_changed);
        auto* dev = ui::touch_screen();
        QTest::touchEvent(win->window(), dev).press(0, stick_at(60, 0));
        flush();
        QCOMPARE(stick->value().x(), 60.0 / 130);
        stick->set_active(false);  // an overlay came over the street
        button->set_active(false);
        QCOMPARE(stick->value(), QPointF(0, 0));
        QCOMPARE(value.count(), 2);
        QTest::touchEvent(win->window(), dev).move(0, stick_at(100, 0));
        flush();
        QCOMPARE(stick->value(), QPointF(0, 0));
        const int sounds = svc->audio.next_player();
        QTest::touchEvent(win->window(), dev).stationary(0).press(1, button_at());
        flush();
        QCOMPARE(pressed.count(), 0);
        QCOMPARE(svc->audio.next_player(), sounds);  // no tap either
        QTest::touchEvent(win->window(), dev).release(0, stick_at(100, 0)).release(1, button_at());
        flush();
        // a hidden stick snaps back too
        stick->set_active(true);
        QTest::touchEvent(win->window(), dev).press(0, stick_at(60, 0));
        flush();
        QVERIFY(stick->value().x() > 0);
        stick->setVisible(false);
        QCOMPARE(stick->value(), QPointF(0, 0));
        QCOMPARE(stick->input().held(), -1);
        QTest::touchEvent(win->window(), dev).release(0, stick_at(60, 0));
        flush();
    }

    void painted_only_when_something_changed() {
        make();
        button->set_action("", "", QColor());
        run(1.0);  // the pop of the empty label fades out
        const int stick_paints = stick->paints(), button_paints = button->paints();
        run(0.5);
        QCOMPARE(stick->paints(), stick_paints);
        QCOMPARE(button->paints(), button_paints);
        QVERIFY(!button->tick(FRAME));  // and wants no further frames
        // the same empty action every frame changes nothing either
        for (int i = 0; i < 10; ++i) button->set_action("", "", QColor());
        flush();
        flush();
        QCOMPARE(button->paints(), button_paints);
        // input on the stick repaints it
        QTest::touchEvent(win->window(), ui::touch_screen()).press(0, stick_at(30, 30));
        flush();
        flush();
        flush();
        QVERIFY(stick->paints() > stick_paints);
        QTest::touchEvent(win->window(), ui::touch_screen()).release(0, stick_at(30, 30));
        flush();
        // an action on show animates
        button->set_action("Sajikan", "ui_serve", QColor("#43a047"));
        QVERIFY(button->tick(FRAME));
        flush();
        flush();
        QVERIFY(button->paints() > button_paints);
    }

    // The screenshot: a held stick, and the button with each kind of picture and none.
    void looks() {
        make();
        struct Look {
            const char* label;
            const char* icon;
            const char* color;
        };
        const Look looks[] = {{"Sajikan", "ui_serve", "#43a047"}, {"Ngobrol", "", "#1e88e5"},
                              {"Ambil Stok", "ui_stock", "#8e24aa"}, {"", "", ""}};
        std::vector<TouchControls*> more;
        for (int i = 0; i < 4; ++i) {
            auto* c = win->add(new TouchControls, QRectF(380 + i * 140, 80 + (i % 2) * 10, 200, 200));
            c->set_mode("button");
            c->set_catalog(&svc->data);
            c->set_action(looks[i].label, looks[i].icon, QColor(looks[i].color));
            more.push_back(c);
        }
        for (int i = 0; i < 4; ++i) more[i]->setX(330 + i * 225);
        QTest::touchEvent(win->window(), ui::touch_screen()).press(0, stick_at(0, 0));
        flush();
        QTest::touchEvent(win->window(), ui::touch_screen()).move(0, stick_at(70, -45));
        flush();
        for (double t = 0; t < 1.1; t += FRAME) {
            button->tick(FRAME);
            for (auto* c : more) c->tick(FRAME);
        }
        flush();
        flush();
        const QImage img = win->grab();
        QVERIFY(!win->screenshot("touch_controls").isEmpty());
        // the held knob sits up-right of the stick's centre and is light; the base stays see-through
        const QColor knob(img.pixel(stick_at(70 * 0.95, -45 * 0.95)));
        QVERIFY2(knob.lightness() > 170, qPrintable(knob.name()));
        const QColor base(img.pixel(stick_at(-80, 60)));
        QVERIFY2(base.lightness() < QColor(0x4a, 0x4f, 0x57).lightness() && base.lightness() > 20, qPrintable(base.name()));
        // the cook button's banner is cream beside its label, its face in the action's colour above it
        const QColor banner(img.pixel(at(button, centre(BUTTON_RECT) + QPointF(-66, 40))));
        QVERIFY2(banner.red() > 230 && banner.green() > 220 && banner.blue() > 190, qPrintable(banner.name()));
        const QColor face(img.pixel(at(button, centre(BUTTON_RECT) + QPointF(-60, -20))));
        QVERIFY2(std::abs(face.hue() - QColor("#e64a19").hue()) < 15 && face.saturation() > 120, qPrintable(face.name()));
        QTest::touchEvent(win->window(), ui::touch_screen()).release(0, stick_at(70, -45));
        flush();
    }
};

LUMBAROKA_UI_TEST_MAIN(TestTouchControls)
#include "test_touch_controls.moc"
