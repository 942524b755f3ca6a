#pragma once
// CustomerCard: one waiting customer, as the card in the row of waiting customers shows it.
//
// The card counts the customer's patience down every frame, shows the mood that patience gives,
// lets a fussy customer change the spice of the order once, and offers a serve button. It is a
// view-model: every text, colour and enabled state is a property the card's view binds to, and
// nothing here draws. It never removes itself: the day cycle listens to its three events and
// removes the card when the customer is served or walks out.
//
// While a dish is ready the card tells whether that dish fits its order (the day cycle decides, the
// view highlights it). When a card to its left leaves, the card slides into the freed place; for a
// short while after such a move a tap on its serve button is ignored, so a tap aimed at the card
// that was there a moment ago does not serve the wrong customer. That while runs on the game's
// clock (update's deltas), never on the wall clock.
//
// The avatar is the type's drawn face (the icon face_<type>) with the features of the mood laid
// over it (mood_happy, mood_neutral, mood_impatient); a type with no drawn face shows its initial.
//
// The Customer record (and the Order inside it) is shared, not copied: the day cycle reads the
// same record back, and a changed spice is at once what the station and the scoring compare.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <string>

#include "core/records.h"
#include "core/rng.h"
#include "services/event_bus.h"

class Data;

class CustomerCard : public QObject {
    Q_OBJECT
    // head
    Q_PROPERTY(QString name_text READ name_text NOTIFY content_changed)
    Q_PROPERTY(QString initial READ initial NOTIFY content_changed)
    // the drawn face of the customer's type ("" for a type nobody drew: the avatar shows the initial)
    // and the features over it that follow the mood
    Q_PROPERTY(QString face_url READ face_url NOTIFY content_changed)
    Q_PROPERTY(QString mood_face_url READ mood_face_url NOTIFY mood_changed)
    Q_PROPERTY(QString type_text READ type_text NOTIFY content_changed)
    // the same line's parts (online, the type, the friendship), for a card that lays them out itself
    Q_PROPERTY(QStringList type_parts READ type_parts NOTIFY content_changed)
    Q_PROPERTY(QString price_text READ price_text NOTIFY content_changed)
    Q_PROPERTY(QString accent READ accent NOTIFY content_changed)
    Q_PROPERTY(QString background READ background NOTIFY content_changed)
    Q_PROPERTY(bool online READ online NOTIFY content_changed)
    Q_PROPERTY(bool compact READ compact NOTIFY content_changed)
    Q_PROPERTY(double size_factor READ size_factor NOTIFY content_changed)
    Q_PROPERTY(int icon_size READ icon_size NOTIFY content_changed)
    // the order
    Q_PROPERTY(QStringList topping_ids READ topping_ids NOTIFY content_changed)
    Q_PROPERTY(QVariantList topping_icons READ topping_icons NOTIFY content_changed)  // {source, size} each
    Q_PROPERTY(QString spice_text READ spice_text NOTIFY content_changed)
    Q_PROPERTY(QString style_text READ style_text NOTIFY content_changed)
    Q_PROPERTY(QString drink_id READ drink_id NOTIFY content_changed)
    Q_PROPERTY(QString order_text READ order_text NOTIFY content_changed)
    // patience and mood
    Q_PROPERTY(double patience_value READ patience_value NOTIFY patience_changed)
    Q_PROPERTY(QString mood READ mood NOTIFY mood_changed)
    Q_PROPERTY(QString mood_text READ mood_text NOTIFY mood_changed)
    Q_PROPERTY(QString mood_color READ mood_color NOTIFY mood_changed)
    Q_PROPERTY(QString bar_color READ bar_color NOTIFY mood_changed)
    // serving
    Q_PROPERTY(QString serve_text READ serve_text NOTIFY content_changed)
    Q_PROPERTY(int key READ key CONSTANT)  // the card's identity while it lives
    Q_PROPERTY(bool can_serve READ can_serve NOTIFY can_serve_changed)
    Q_PROPERTY(bool gone READ gone NOTIFY gone_changed)
    Q_PROPERTY(bool fits_ready_dish READ fits_ready_dish NOTIFY fits_ready_dish_changed)
    // moving into a freed place
    Q_PROPERTY(int slid_slots READ slid_slots NOTIFY slid)  // places moved left in the last move
    Q_PROPERTY(bool settling READ settling NOTIFY settling_changed)  // taps on serve are ignored

public:
    // The patience ratio below which a customer with changes_order asks for another spice.
    static constexpr double REWEL_CHANGE_AT = 0.6;
    // Seconds of game time after a move during which the serve button ignores taps.
    static constexpr double TAP_GUARD = 0.3;

    // data: the catalog, for the type's name and the order's names.
    // rng: the game's general random source (the day cycle's), for the changed spice.
    CustomerCard(Data& data, Rng& rng, QObject* parent = nullptr);

    // set-up and control by the day cycle
    void setup(CustomerPtr c);
    void update(double delta);  // one frame; delta in seconds
    bool patience_held = false;  // the guided first bowl's customer waits as long as it takes
    void set_can_serve(bool on);
    void mark_gone();
    void change_order();
    void set_fits_ready_dish(bool on);
    void slide_left(int places);  // the card moved this many places left in the row
    Q_INVOKABLE void press_serve();  // the serve button
    Q_INVOKABLE QString icon_url(const QString& id) const;  // the catalog's checked icon, for the card's view
    void retranslate();              // the language changed: every text is read again

    // queries
    const CustomerPtr& customer() const { return _customer; }
    double patience_ratio() const;
    double patience_max() const { return _patience_max; }    // seconds
    double patience_left() const { return _patience_left; }  // seconds
    bool changed() const { return _changed; }
    // The card's identity for as long as it lives, unique among the cards of the run (the world
    // screen knows each waiting customer's figure by it).
    int key() const { return _key; }
    static QString accent_for(const std::string& type);
    // The mood a patience ratio shows, 0 calm, 1 restless, 2 about to leave, and its word: the
    // card and the street's bar over the customer's head read the same thresholds.
    static int mood_index(double ratio);
    static QString mood_word(int mood);

    // events, each with the card; listeners run at once, in subscription order
    Event<CustomerCard&> serve_requested;
    Event<CustomerCard&> timed_out;
    Event<CustomerCard&> order_changed;

    // properties
    QString name_text() const;
    QString initial() const;
    QString face_url() const;       // the icon "face_<type>", or ""
    QString mood_face_url() const;  // "mood_happy", "mood_neutral" or "mood_impatient"; "" with no face
    QString type_text() const;    // type_parts joined by "  -  "
    QStringList type_parts() const;
    QString price_text() const;
    QString accent() const;
    QString background() const;
    bool online() const { return _customer->online; }
    bool compact() const { return _customer->compact; }
    double size_factor() const { return compact() ? 0.85 : 1.0; }
    int icon_size() const { return compact() ? 42 : 52; }
    QStringList topping_ids() const;
    QVariantList topping_icons() const;
    QString spice_text() const;
    QString style_text() const;
    QString drink_id() const;
    QString order_text() const;
    double patience_value() const { return patience_ratio() * 100.0; }
    QString mood() const;  // "ok", "warn" or "low"
    QString mood_text() const;
    QString mood_color() const;
    QString bar_color() const;
    QString serve_text() const;
    bool can_serve() const { return _can_serve; }
    bool gone() const { return _gone; }
    bool fits_ready_dish() const { return _fits_ready_dish; }
    int slid_slots() const { return _slid_slots; }
    bool settling() const { return _settle_left > 0.0; }

signals:
    void content_changed();
    void patience_changed();
    void mood_changed();
    void can_serve_changed();
    void gone_changed();
    void fits_ready_dish_changed();
    void slid();
    void settling_changed();

private:
    enum class Mood { ok, warn, low };
    static Mood _mood_for(double ratio);
    static int _next_key();
    const Order& _order() const { return *_customer->order; }

    Data& _data;
    Rng& _rng;
    CustomerPtr _customer;
    double _patience_max = 1.0;   // seconds
    double _patience_left = 1.0;  // seconds
    bool _gone = false;
    bool _changed = false;        // change_order has run (even when it found no other spice)
    bool _spice_changed = false;  // ... and gave the order another spice
    bool _can_serve = false;
    bool _fits_ready_dish = false;
    int _slid_slots = 0;
    double _settle_left = 0.0;  // seconds of the tap guard left
    Mood _mood = Mood::ok;  // the last mood shown
    int _key;
};
