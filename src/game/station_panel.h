#pragma once
// StationPanel: the cooking station as its classic layout shows it — the view-model.
//
// It reads the station's rules (CookingStation) and turns them into what the tray, the chili and
// cook controls, the style and drink rows, the bowl summary and the away overlay show: texts,
// colours, enabled states and the lists of controls. It never changes the station; the views call
// the station's own actions. The drawer layout of the world screen is StationDrawer, which builds
// on this one and changes only what the target changes.
//
// The trade-off: the texts are rebuilt on every change of the builder or the woks (a handful of
// short strings), and nothing is rebuilt on a frame, so a busy frame costs nothing here.

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <string>

#include "game/cooking_station.h"

class StationPanel : public QObject {
    Q_OBJECT
    Q_PROPERTY(CookingStation* station READ station CONSTANT)
    // the builder
    Q_PROPERTY(QVariantList topping_controls READ topping_controls NOTIFY refreshed)
    Q_PROPERTY(QVariantList style_choices READ style_choices NOTIFY refreshed)
    Q_PROPERTY(QVariantList drink_choices READ drink_choices NOTIFY refreshed)
    Q_PROPERTY(bool styles_visible READ styles_visible NOTIFY refreshed)
    Q_PROPERTY(bool drinks_visible READ drinks_visible NOTIFY refreshed)
    Q_PROPERTY(int spice READ spice_level NOTIFY refreshed)
    Q_PROPERTY(int max_spice READ spice_max NOTIFY refreshed)
    Q_PROPERTY(QString spice_text READ spice_text NOTIFY refreshed)
    Q_PROPERTY(QString spice_color READ spice_color NOTIFY refreshed)
    Q_PROPERTY(QString summary_text READ summary_text NOTIFY refreshed)
    Q_PROPERTY(QString summary_color READ summary_color NOTIFY refreshed)
    // the classic controls
    Q_PROPERTY(bool cook_enabled READ cook_enabled NOTIFY refreshed)
    Q_PROPERTY(bool clear_enabled READ clear_enabled NOTIFY refreshed)
    Q_PROPERTY(bool chili_enabled READ chili_enabled NOTIFY refreshed)
    Q_PROPERTY(bool chili_minus_enabled READ chili_minus_enabled NOTIFY refreshed)
    Q_PROPERTY(QVariantMap labels READ labels NOTIFY refreshed)
    // woks and the seller
    Q_PROPERTY(int active READ active_index NOTIFY refreshed)
    Q_PROPERTY(int wok_count READ wok_count NOTIFY refreshed)
    Q_PROPERTY(bool wok_cards_visible READ wok_cards_visible NOTIFY refreshed)
    Q_PROPERTY(bool away READ is_away NOTIFY away_changed)
    Q_PROPERTY(QString away_text READ away_text NOTIFY away_changed)

public:
    explicit StationPanel(CookingStation& station, QObject* parent = nullptr);

    CookingStation* station() const { return &_station; }

    // ---- properties
    QVariantList topping_controls() const;
    QVariantList style_choices() const;
    QVariantList drink_choices() const;
    bool styles_visible() const { return !_station.styles().empty(); }
    bool drinks_visible() const { return !_station.drinks().empty(); }
    int spice_level() const { return _station.spice; }
    int spice_max() const { return _station.max_spice; }
    QString spice_text() const { return _spice_text; }
    QString spice_color() const { return _spice_color; }
    QString summary_text() const { return _summary_text; }
    QString summary_color() const { return _summary_color; }
    bool cook_enabled() const { return _cook_enabled; }
    bool clear_enabled() const { return _clear_enabled; }
    bool chili_enabled() const { return _station.spice < _station.max_spice; }
    bool chili_minus_enabled() const { return _station.spice > 0; }
    QVariantMap labels() const;  // the fixed texts of the buttons and rows
    int active_index() const { return _station.active; }
    int wok_count() const { return int(_station.wajans.size()); }
    bool wok_cards_visible() const { return !_station.drawer || _station.wajans.size() > 1; }
    bool is_away() const { return _station.away; }
    QString away_text() const;

    // The border of a topping tile by its relation to the target ("need", "good", "bad", "plain");
    // "" for none.
    static const char* relation_border(const std::string& relation);

signals:
    void refreshed();
    void away_changed();

protected:
    // Makes the texts again from the station; the drawer replaces the parts the target decides.
    virtual void _compose();
    // One topping control's text and its border against the target; the classic tray has none.
    virtual QString _control_text(const CookingStation::ToppingControl& c) const;
    virtual std::string _control_relation(const CookingStation::ToppingControl& c) const;
    void _recompose();  // _compose, then tell the views

    CookingStation& _station;
    QString _spice_text, _spice_color, _summary_text, _summary_color;
    bool _cook_enabled = false, _clear_enabled = false;
};
