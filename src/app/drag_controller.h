#pragma once
// DragController: drag-and-drop of toppings and chili from the station's tray onto the wok.
//
// The controller is an item that holds the station's controls. While it is on screen it watches
// every pointer event of its window before the controls get it (an event filter on the window),
// and follows one pointer at a time by its id: a finger by its touch-point id, the mouse by
// MOUSE_DRAG_ID. A press on a drag source (a child item with a non-empty `drag_payload`, shown,
// enabled and not a toggle already on) is remembered and still reaches the control, so a tap is
// an ordinary tap. Once that pointer moves more than DRAG_THRESHOLD pixels the ghost appears, the
// control loses its grab (so it cancels its press instead of toggling), and the rest of the
// gesture is the controller's: a release inside the wok view pours the ingredient there, any
// other release does nothing. The trade-off: the controller knows the wok view and the station
// only by their QML interface (`to_unit`, `drop_hover`, `pour`), so it works with any view that
// offers those.

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class Audio;
class QEventPoint;
class QPointerEvent;
class QQuickWindow;

class DragController : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // what it works with
    Q_PROPERTY(QObject* station READ station WRITE set_station NOTIFY station_changed)
    Q_PROPERTY(QQuickItem* wok READ wok WRITE set_wok NOTIFY wok_changed)
    // the ghost, in this item's coordinates
    Q_PROPERTY(bool ghost_visible READ ghost_visible NOTIFY ghost_changed)
    Q_PROPERTY(QPointF ghost_center READ ghost_center NOTIFY ghost_moved)
    Q_PROPERTY(QString ghost_icon READ ghost_icon NOTIFY ghost_changed)
    Q_PROPERTY(int pointer_id READ pointer_id NOTIFY pointer_changed)

public:
    static constexpr int MOUSE_DRAG_ID = 1000;     // the mouse's pointer id; never a finger's index
    static constexpr double DRAG_THRESHOLD = 16.0;  // pixels a press must travel to become a drag
    static constexpr double GHOST_LIFT = 40.0;      // the ghost's centre sits this far above the pointer
    static constexpr double GHOST_SIZE = 130.0;

    explicit DragController(QQuickItem* parent = nullptr);
    ~DragController() override;

    QObject* station() const { return _station; }
    void set_station(QObject* s);
    QQuickItem* wok() const { return _wok; }
    void set_wok(QQuickItem* w);
    // "tap" when a ghost appears: the game's cooking station brings its own sound; none in tests
    void set_audio(Audio* audio) { _audio = audio; }

    bool ghost_visible() const { return _ghost; }
    QPointF ghost_center() const { return _ghost_center; }
    QString ghost_icon() const { return _ghost_icon; }
    int pointer_id() const { return _pointer; }  // -1 while no drag is in progress

    // The drag source under a point of this item, or null.
    QQuickItem* source_at(QPointF p) const;

signals:
    void station_changed();
    void wok_changed();
    void ghost_changed();
    void ghost_moved();
    void pointer_changed();  // a press on a source began following a pointer, or the drag ended
    void poured(QVariantMap payload, QPointF unit);  // after the station was asked to pour

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    // The pointer phases, each with the point in window (scene) coordinates.
    // Each returns true when the event must go no further.
    bool _press(int id, QPointF scene);
    bool _move(int id, QPointF scene, QPointerEvent* e, const QEventPoint& point);
    bool _release(int id, QPointF scene);
    bool _handle(QPointerEvent* e);
    bool _active() const;  // shown, with a station that is not away
    void _end();
    void _watch(QQuickWindow* w);
    void _set_hover(bool on);
    bool _inside_wok(QPointF scene) const;
    static bool _is_source(const QQuickItem* item);
    static QVariantMap _payload(const QQuickItem* item);

    QPointer<QObject> _station;
    QPointer<QQuickItem> _wok;
    QPointer<QQuickWindow> _window;
    Audio* _audio = nullptr;

    // the drag in progress
    QPointer<QQuickItem> _source;
    int _pointer = -1;
    QPointF _start;  // in this item's coordinates
    bool _ghost = false;
    QPointF _ghost_center;
    QString _ghost_icon;
    bool _hover = false;
};
