#pragma once
// StationDrawer: the cooking station as the world screen's drawer shows it.
//
// The drawer is one tall column: the order bar with the customer the player cooks for (the
// station's target), the bowl summary compared with that order, the wok, one big context button
// with a second one beside it, and the drawer of large ingredient tiles, each bordered by what the
// target needs of it. This view-model builds on the classic one (the lists, the choices, the away
// text) and replaces what the target decides; like it, it only reads the station.
//
// The trade-off: the big button follows the active wok's doneness, so it is checked every frame
// of the station; its texts are looked up only when its mode changes, and the views hear of it
// only when something shown changed, so a frame costs a few comparisons.

#include <QString>
#include <QStringList>

#include <string>

#include "game/station_panel.h"

class StationDrawer : public StationPanel {
    Q_OBJECT
    // the big button and the second button
    Q_PROPERTY(QString main_text READ main_text NOTIFY main_button_changed)
    Q_PROPERTY(QString main_color READ main_color NOTIFY main_button_changed)
    Q_PROPERTY(bool main_enabled READ main_enabled NOTIFY main_button_changed)
    Q_PROPERTY(QString main_icon READ main_icon NOTIFY main_button_changed)
    Q_PROPERTY(QString second_text READ second_text NOTIFY main_button_changed)
    Q_PROPERTY(bool second_enabled READ second_enabled NOTIFY main_button_changed)
    // the order bar
    Q_PROPERTY(bool has_target READ has_target NOTIFY target_changed)
    Q_PROPERTY(QString order_bar_text READ order_bar_text NOTIFY target_changed)
    Q_PROPERTY(QStringList target_toppings READ target_toppings NOTIFY target_changed)
    Q_PROPERTY(QString target_spice_text READ target_spice_text NOTIFY target_changed)
    Q_PROPERTY(QString target_style_text READ target_style_text NOTIFY target_changed)
    Q_PROPERTY(QString target_drink READ target_drink NOTIFY target_changed)
    Q_PROPERTY(bool target_step_enabled READ target_step_enabled NOTIFY target_changed)

public:
    explicit StationDrawer(CookingStation& station, QObject* parent = nullptr);
    ~StationDrawer() override;

    // ---- properties
    QString main_text() const { return _main_text; }
    QString main_color() const { return _main_color; }
    bool main_enabled() const { return _main_enabled; }
    QString main_icon() const { return _main_icon; }
    QString second_text() const { return _second_text; }
    bool second_enabled() const { return _second_enabled; }
    bool has_target() const { return _station.target.order != nullptr; }
    QString order_bar_text() const { return _order_bar_text; }
    QStringList target_toppings() const;
    QString target_spice_text() const;
    QString target_style_text() const;
    QString target_drink() const;
    bool target_step_enabled() const { return _station.target_count() >= 2; }

    // A topping tile's relation to the target order: "need", "good", "bad" or "plain".
    std::string relation(const CookingStation::ToppingControl& c) const;

signals:
    void main_button_changed();
    void main_bounced();  // the big button's text changed: a short bounce
    void target_changed();

protected:
    void _compose() override;
    QString _control_text(const CookingStation::ToppingControl& c) const override;
    std::string _control_relation(const CookingStation::ToppingControl& c) const override { return relation(c); }

private:
    void _update_main_button();
    void _rebuild_order_bar();
    void _on_frame(double delta);

    int _frame_handle = 0;
    double _time = 0.0;  // seconds of the station's frames, for the pulsing big button
    QString _main_text, _main_color, _main_icon, _second_text;
    bool _main_enabled = false, _second_enabled = false;
    int _main_mode = -1;  // what the big button's texts were looked up for; -1: none yet
    QString _mode_text, _mode_second;
    QString _order_bar_text;
};
