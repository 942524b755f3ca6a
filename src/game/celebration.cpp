/*
 * Turns serves and completed quests into a counting money label and a queue of toasts. The
 * constructor's two subscriptions start them, update() moves both on by the frame's delta, and
 * clear() drops them. money_shown() works from the live balance, while _shown keeps the last
 * frame's value as the start of the next count.
 */
#include "celebration.h"

#include <algorithm>
#include <cmath>

#include "core/records.h"
#include "core/util.h"
#include "services/i18n.h"
#include "services/services.h"

Celebration::Celebration(Services& services, QObject* parent) : QObject(parent), _svc(services) {
    _shown = _svc.state.money;
    _h_served = _svc.events.order_served.subscribe([this](ServeResult& r) {
        // The slot serves one event only, and is used up by a wrong dish too, so set_serve_slot()
        // has to come before each order_served.
        const int slot = std::exchange(_slot, -1);
        const int64_t earned = r.paid + r.tip;
        if (!r.correct || earned <= 0) return;
        // count from what the label showed (a quest's bonus paid in the same moment counts too)
        _count_from = _counting ? money_shown() : _shown;
        // Reset only after _count_from is taken, because money_shown() reads the old time when a
        // second serve interrupts a count.
        _count_t = 0;
        _set_counting(true);
        emit burst(slot, QString::fromStdString("+" + Util::rp(earned)), std::clamp(r.stars, 0, 3));
    });
    _h_quest = _svc.events.quest_completed.subscribe([this](Json& q) {
        if (!_svc.state.in_service) return;  // quests settled at the day's end are on the summary
        _toasts.push_back(QString::fromStdString(i18n::tr_fmt("Quest selesai! %s  +%d QP", _svc.quests.describe(q),
                                                              int(jsonu::whole(q, "earned_points", 0)))));
        // Only a toast that finds the queue empty starts the timer; later ones wait for update().
        if (_toasts.size() == 1) {
            _toast_left = TOAST_TIME;
            emit toast_changed();
        }
    });
}

Celebration::~Celebration() {
    // Both handlers capture this, so they must not outlive the object.
    _svc.events.order_served.unsubscribe(_h_served);
    _svc.events.quest_completed.unsubscribe(_h_quest);
}

void Celebration::set_serve_slot(int slot) { _slot = slot; }

int64_t Celebration::money_shown() const {
    const int64_t to = _svc.state.money;
    if (!_counting) return to;
    const double t = std::clamp(_count_t / COUNT_TIME, 0.0, 1.0);
    // From 10000 to 18000 at half time, eased is 0.875 and the label shows 17000.
    const double eased = 1.0 - (1.0 - t) * (1.0 - t) * (1.0 - t);  // quick at first, settling on the sum
    return _count_from + int64_t(std::llround(double(to - _count_from) * eased));
}

void Celebration::update(double delta) {
    if (!(delta > 0)) delta = 0;
    if (_counting) {
        _count_t += delta;
        if (_count_t >= COUNT_TIME) _set_counting(false);
    }
    // Taken after the time has moved on, so a count that ended in this frame leaves the exact
    // balance.
    _shown = money_shown();
    if (!_toasts.empty()) {
        _toast_left -= delta;
        if (_toast_left <= 0) {
            _toasts.pop_front();
            _toast_left = TOAST_TIME;
            emit toast_changed();
        }
    }
}

void Celebration::clear() {
    _slot = -1;
    _set_counting(false);
    _shown = _svc.state.money;
    if (!_toasts.empty()) {
        _toasts.clear();
        emit toast_changed();
    }
}

void Celebration::_set_counting(bool on) {
    if (on == _counting) return;
    _counting = on;
    emit counting_changed();
}
