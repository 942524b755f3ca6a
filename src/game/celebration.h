#pragma once
// Celebration: the short moments of joy on the service screen, as the views present them.
//
// On a good serve the card's coins and stars rise (the view draws the flight; this model says
// from which place in the row, how much money and how many stars) and the money in the top bar
// counts up from what it showed to what the player now holds. A quest completed during service
// shows a toast with its name and its QP, one after another when several complete at once.
// Everything here runs on the game's clock (update's deltas): a paused day holds the count and
// the toast, and a test replays them frame by frame. Nothing waits for it and nothing of it takes
// a press: serving goes on meanwhile. The day's end clears whatever is left.
//
// It decides nothing of the game: it listens to the events the rules already announce
// (order_served, quest_completed) and only keeps what the views need to show them.

#include <QObject>
#include <QString>

#include <cstdint>
#include <deque>
#include <string>

struct Services;

class Celebration : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString toast_text READ toast_text NOTIFY toast_changed)
    Q_PROPERTY(bool toast_shown READ toast_shown NOTIFY toast_changed)
    Q_PROPERTY(double burst_life READ burst_life CONSTANT)
    Q_PROPERTY(bool counting READ counting NOTIFY counting_changed)

public:
    static constexpr double BURST_LIFE = 1.2;  // seconds a serve's coins and stars are in flight
    static constexpr double COUNT_TIME = 0.8;  // seconds the money label takes to count up
    static constexpr double TOAST_TIME = 2.6;  // seconds a quest's toast stays

    explicit Celebration(Services& services, QObject* parent = nullptr);
    ~Celebration() override;

    // control by the day cycle
    void set_serve_slot(int slot);  // the row place of the card about to be served (-1: none shown)
    void update(double delta);      // one frame of game time
    void clear();                   // the day is over: nothing stays in flight

    // what the views show
    int64_t money_shown() const;  // the money the top bar shows now: counting up after a serve
    QString toast_text() const { return _toasts.empty() ? QString() : _toasts.front(); }
    bool toast_shown() const { return !_toasts.empty(); }
    double burst_life() const { return BURST_LIFE; }
    bool counting() const { return _counting; }
    int toasts_waiting() const { return int(_toasts.size()); }

signals:
    // A good serve: coins and stars rise from the card that stood at slot (counted from the
    // left). money_text is what it earned, "+Rp 12.000".
    void burst(int slot, const QString& money_text, int stars);
    void toast_changed();
    void counting_changed();

private:
    void _set_counting(bool on);

    Services& _svc;
    int _slot = -1;
    // the money count: from the value the label showed to the money held now
    bool _counting = false;
    double _count_t = 0;
    int64_t _count_from = 0;
    int64_t _shown = 0;  // what the label showed at the last frame
    std::deque<QString> _toasts;
    double _toast_left = 0;
    int _h_served = 0, _h_quest = 0;
};
