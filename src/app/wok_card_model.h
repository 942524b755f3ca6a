#pragma once
// WokCardModel: what one wok card shows, for the card's QML view.
//
// A wok (Wajan) is a plain game object that answers its card's texts and colours as values; this
// small model reads them for the wok at `wok_index` of the station and turns them into properties
// with change signals. It holds no pointer to the wok: the station rebuilds its woks every day, so
// every read and every button press looks the wok up by its place again, and a card whose wok is
// gone shows an empty, disabled card. `sync()` runs on every frame of the station (its updated
// event) and after every change the station reports; it re-reads the texts only when the wok's
// state, warning, selection or the station's names changed, and the doneness on its own, so a
// frame costs a few comparisons, and a still screen nothing.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <string>

class CookingStation;
class Wajan;

class WokCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* station READ station WRITE set_station NOTIFY station_changed)
    Q_PROPERTY(int wok_index READ wok_index WRITE set_wok_index NOTIFY station_changed)
    // the card's look
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString title_color READ title_color NOTIFY changed)
    Q_PROPERTY(QString card_color READ card_color NOTIFY changed)
    Q_PROPERTY(bool selected READ selected NOTIFY changed)
    Q_PROPERTY(QString border_color READ border_color CONSTANT)
    Q_PROPERTY(bool card_only READ card_only NOTIFY changed)
    Q_PROPERTY(int wok_state READ state NOTIFY changed)  // 0 empty, 1 cooking, 2 ready
    // the doneness bar and the zone strip under the title
    Q_PROPERTY(double doneness READ doneness NOTIFY doneness_changed)
    Q_PROPERTY(QString bar_color READ bar_color NOTIFY doneness_changed)
    Q_PROPERTY(QVariantList zones READ zones NOTIFY changed)  // {width, color} for each of the three zones
    // buttons
    Q_PROPERTY(QString main_text READ main_text NOTIFY changed)
    Q_PROPERTY(bool main_enabled READ main_enabled NOTIFY changed)
    Q_PROPERTY(bool x_visible READ x_visible NOTIFY changed)

public:
    explicit WokCardModel(QObject* parent = nullptr);
    ~WokCardModel() override;

    QObject* station() const;
    void set_station(QObject* s);
    int wok_index() const { return _index; }
    void set_wok_index(int i);

    // re-read the wok
    Q_INVOKABLE void sync();
    // the card's input, passed to the wok
    Q_INVOKABLE void press_main();
    Q_INVOKABLE void press_x();
    Q_INVOKABLE void press_card();

    QString title() const { return _title; }
    QString title_color() const { return _title_color; }
    QString card_color() const { return _card_color; }
    bool selected() const { return _selected; }
    QString border_color() const;
    bool card_only() const { return _card_only; }
    int state() const { return _state; }
    double doneness() const { return _doneness; }
    QString bar_color() const { return _bar_color; }
    QVariantList zones() const;
    QString main_text() const { return _main_text; }
    bool main_enabled() const { return _main_enabled; }
    bool x_visible() const { return _x_visible; }

signals:
    void station_changed();
    void changed();
    void doneness_changed();

private:
    Wajan* _wok() const;
    void _read_texts(const Wajan* w);
    std::map<std::string, std::string> _names() const;

    void _unsubscribe();

    QPointer<CookingStation> _station;
    int _frame_handle = 0;  // on the station's updated event
    int _index = 0;
    bool _dirty = true;  // the texts must be read again (new station, place or names)

    // the key the texts were read for
    int _state = -1;
    bool _warned = false;
    bool _serve_mode = false;
    const void* _read_for = nullptr;  // the wok the texts were read from

    QString _title, _title_color, _card_color, _main_text, _bar_color;
    bool _selected = false, _card_only = false, _main_enabled = false, _x_visible = false;
    double _doneness = -1.0;
};
