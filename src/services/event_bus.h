#pragma once
// EventBus: the game-wide events.
//
// Each event is a typed list of listeners. An announcement calls every listener at once, inside
// the announcing call, in the order they subscribed; the announcer goes on only after all of
// them ran. The day cycle relies on that: it reads what the day_ended listeners completed right
// after announcing it. Payloads are the live records, passed by reference, not copies.
// A listener may subscribe or unsubscribe others while an event is being delivered: new
// listeners hear the next announcement, removed ones are skipped at once.

#include <functional>
#include <string>
#include <vector>

#include "core/json_util.h"

struct DayStats;
struct ServeResult;
struct Customer;

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    // Returns a handle for unsubscribe.
    int subscribe(Listener fn) {
        _entries.push_back({++_last_id, std::move(fn)});
        return _last_id;
    }

    void unsubscribe(int handle) {
        for (auto& e : _entries)
            if (e.id == handle) e.id = 0;
        if (_depth == 0) _compact();
    }

    void announce(Args... args) {
        ++_depth;
        const size_t n = _entries.size();  // listeners added during delivery wait for the next one
        for (size_t i = 0; i < n; ++i) {
            if (_entries[i].id == 0) continue;
            Listener fn = _entries[i].fn;  // copy: the list may grow while fn runs
            fn(args...);
        }
        if (--_depth == 0) _compact();
    }

    size_t listener_count() const {
        size_t c = 0;
        for (const auto& e : _entries) c += e.id != 0;
        return c;
    }

private:
    struct Entry {
        int id;
        Listener fn;
    };

    void _compact() {
        std::erase_if(_entries, [](const Entry& e) { return e.id == 0; });
    }

    std::vector<Entry> _entries;
    int _last_id = 0;
    int _depth = 0;
};

class EventBus {
public:
    // the service day
    Event<int> day_started;             // the day that begins
    Event<DayStats&> day_ended;         // satisfaction already filled in
    Event<ServeResult&> order_served;   // after payment and fame, the customer removed
    Event<Customer&> customer_left;     // a walk-out: patience ran out

    // purchases
    Event<const std::string&> upgrade_bought;  // upgrade id
    Event<const std::string&> stock_bought;    // topping id, once per pack
    Event<const std::string&> branch_bought;   // branch id

    // progression
    Event<Json&> quest_progress;   // the live quest record
    Event<Json&> quest_completed;  // the live quest record
    Event<int> level_up;           // the new level
    Event<int> tier_changed;       // the new tier
};
