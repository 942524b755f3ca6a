#include "drag_controller.h"

#include <QJSValue>
#include <QLineF>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QQuickWindow>
#include <QTouchEvent>

#include <functional>

#include "game/cooking_station.h"
#include "services/audio.h"

DragController::DragController(QQuickItem* parent) : QQuickItem(parent) {}

DragController::~DragController() {
    if (_window) _window->removeEventFilter(this);
}

void DragController::set_station(QObject* s) {
    if (_station == s) return;
    _station = s;
    if (auto* station = qobject_cast<CookingStation*>(s)) _audio = station->audio();  // "tap" through its sound
    emit station_changed();
}

void DragController::set_wok(QQuickItem* w) {
    if (_wok == w) return;
    _set_hover(false);
    _wok = w;
    emit wok_changed();
}

// ---- finding what can be dragged

QVariantMap DragController::_payload(const QQuickItem* item) {
    const QVariant v = item->property("drag_payload");
    if (v.canConvert<QJSValue>() && !v.canConvert<QVariantMap>()) return v.value<QJSValue>().toVariant().toMap();
    return v.toMap();
}

bool DragController::_is_source(const QQuickItem* item) {
    if (!item->isVisible() || !item->isEnabled()) return false;
    if (_payload(item).value(QStringLiteral("kind")).toString().isEmpty()) return false;
    // a selected topping (a toggle that is on) cannot be dragged: tapping it takes it out
    if (item->property("drag_blocked").toBool()) return false;
    return !(item->property("checkable").toBool() && item->property("checked").toBool());
}

QQuickItem* DragController::source_at(QPointF p) const {
    // topmost first: later children are drawn above earlier ones
    std::function<QQuickItem*(QQuickItem*)> find = [&](QQuickItem* parent) -> QQuickItem* {
        const auto children = parent->childItems();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            QQuickItem* c = *it;
            if (!c->isVisible()) continue;
            if (QQuickItem* deeper = find(c)) return deeper;
            if (c->property("drag_payload").isValid() && c->contains(c->mapFromItem(this, p)))
                return _is_source(c) ? c : nullptr;
        }
        return nullptr;
    };
    return find(const_cast<DragController*>(this));
}

// ---- watching the window's pointer input

void DragController::itemChange(ItemChange change, const ItemChangeData& value) {
    if (change == ItemSceneChange) _watch(value.window);
    QQuickItem::itemChange(change, value);
}

void DragController::_watch(QQuickWindow* w) {
    if (_window == w) return;
    if (_window) _window->removeEventFilter(this);
    _end();
    _window = w;
    if (_window) _window->installEventFilter(this);
}

bool DragController::_active() const {
    return _window && isVisible() && _station && !_station->property("away").toBool();
}

bool DragController::eventFilter(QObject* watched, QEvent* e) {
    if (watched != _window) return false;
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: return _handle(static_cast<QPointerEvent*>(e));
    default: return false;
    }
}

bool DragController::_handle(QPointerEvent* e) {
    // hidden, or the seller left the stove: whatever was being dragged is dropped nowhere
    if (!_active()) {
        _end();
        return false;
    }
    if (e->type() == QEvent::TouchCancel) {
        _end();
        return false;
    }
    const QPointingDevice* dev = e->pointingDevice();
    const bool from_touch_screen = dev && dev->type() == QInputDevice::DeviceType::TouchScreen;
    if (e->isSinglePointEvent()) {
        auto* me = static_cast<QMouseEvent*>(e);
        // a mouse event the platform made from a touch: the touch itself counts, not this
        if (me->source() != Qt::MouseEventNotSynthesized || from_touch_screen) return false;
        const QEventPoint& pt = me->points().first();
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            if (me->button() == Qt::LeftButton) _press(MOUSE_DRAG_ID, pt.scenePosition());
            return false;
        case QEvent::MouseMove: return _move(MOUSE_DRAG_ID, pt.scenePosition(), e, pt);
        case QEvent::MouseButtonRelease:
            return me->button() == Qt::LeftButton && _release(MOUSE_DRAG_ID, pt.scenePosition());
        default: return false;
        }
    }
    // touches made up from the mouse come from a device that is not a touch screen
    if (!from_touch_screen) return false;
    bool swallow = false;  // our pointer's move or release, once it is a drag
    bool others = false;   // some other finger changed: the event must still reach the controls
    for (const QEventPoint& pt : e->points()) {
        const int id = pt.id();
        switch (pt.state()) {
        case QEventPoint::Pressed:
            if (_pointer < 0) _press(id, pt.scenePosition());
            others = true;  // a press always reaches its control
            break;
        case QEventPoint::Updated:
            if (id == _pointer)
                swallow = _move(id, pt.scenePosition(), e, pt) || swallow;
            else
                others = true;
            break;
        case QEventPoint::Released:
            if (id == _pointer)
                swallow = _release(id, pt.scenePosition()) || swallow;
            else
                others = true;
            break;
        default: break;
        }
    }
    return swallow && !others;
}

bool DragController::_press(int id, QPointF scene) {
    if (_pointer >= 0) return false;  // the drag belongs to the finger that started it
    const QPointF p = mapFromScene(scene);
    QQuickItem* src = source_at(p);
    if (!src) return false;
    _source = src;
    _pointer = id;
    _start = p;
    emit pointer_changed();
    return false;  // the press goes on to the control, so a tap still works
}

bool DragController::_move(int id, QPointF scene, QPointerEvent* e, const QEventPoint& point) {
    if (id != _pointer || _pointer < 0) return false;
    const QPointF p = mapFromScene(scene);
    if (!_ghost) {
        if (QLineF(_start, p).length() <= DRAG_THRESHOLD || !_source) return false;
        const QVariantMap payload = _payload(_source);
        _ghost = true;
        _ghost_icon = payload.value(QStringLiteral("kind")).toString() == QStringLiteral("chili")
                          ? QStringLiteral("cabai")
                          : payload.value(QStringLiteral("id")).toString();
        // the control under the finger lets go: it cancels its press instead of toggling
        if (e->exclusiveGrabber(point)) e->setExclusiveGrabber(point, nullptr);
        if (_audio) _audio->play("tap");
        emit ghost_changed();
    }
    _ghost_center = QPointF(p.x(), p.y() - GHOST_LIFT);
    _set_hover(_inside_wok(scene));
    emit ghost_moved();
    return true;
}

bool DragController::_release(int id, QPointF scene) {
    if (id != _pointer || _pointer < 0) return false;
    if (!_ghost) {  // a tap: it reaches the control
        _end();
        return false;
    }
    const QVariantMap payload = _source ? _payload(_source) : QVariantMap();
    const bool on_wok = _inside_wok(scene) && _station && !payload.isEmpty();
    _end();
    if (on_wok) {
        QPointF unit;
        const QPointF local = _wok->mapFromScene(scene);
        QMetaObject::invokeMethod(_wok, "to_unit", Q_RETURN_ARG(QPointF, unit), Q_ARG(QPointF, local));
        QMetaObject::invokeMethod(_station, "pour", Q_ARG(QVariantMap, payload), Q_ARG(double, unit.x()),
                                  Q_ARG(double, unit.y()));
        emit poured(payload, unit);
    }
    return true;  // the release goes no further, so the toggle does not also switch
}

bool DragController::_inside_wok(QPointF scene) const {
    if (!_wok || !_wok->isVisible()) return false;
    const QPointF p = _wok->mapFromScene(scene);
    return p.x() >= 0 && p.y() >= 0 && p.x() <= _wok->width() && p.y() <= _wok->height();
}

void DragController::_set_hover(bool on) {
    if (_hover == on) return;
    _hover = on;
    if (_wok) _wok->setProperty("drop_hover", on);
}

void DragController::_end() {
    const bool had_ghost = _ghost, had_pointer = _pointer >= 0;
    _source = nullptr;
    _pointer = -1;
    _ghost = false;
    _set_hover(false);
    if (had_ghost) emit ghost_changed();
    if (had_pointer) emit pointer_changed();
}
