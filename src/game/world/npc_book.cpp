/*
 * Reads and changes the friendship scores kept in the game state, and picks characters and their
 * lines from the catalog. A score becomes a level, and the level selects the multipliers, the
 * level's name and a regular's line. Both ways of ending a visit pass through one store step,
 * which clamps the score and counts the visit. The book holds references to the state and the
 * catalog, so both must outlive it.
 */
#include "npc_book.h"

#include <algorithm>
#include <limits>

#include "services/data.h"
#include "services/game_state.h"

using namespace jsonu;

namespace {

// The first match wins when an id occurs twice. The result refers into the list itself, so it
// lasts only as long as the list is unchanged.
const Json& find_id(const Json& lst, const std::string& id) {
    for (const Json& e : lst) {
        if (!e.is_object()) continue;
        auto it = e.find("id");
        if (it != e.end() && it->is_string() && it->get_ref<const std::string&>() == id) return e;
    }
    return empty_record();
}

}  // namespace

NpcBook::NpcBook(GameState& state, const Data& data) : _state(state), _data(data) {}

// ---- friendship

Json NpcBook::entry(const std::string& id) const {
    const Json& e = record(_state.npcs, id);
    if (has(_state.npcs, id) && _state.npcs.find(id)->is_object()) return e;
    return Json{{"f", 0}, {"visits", 0}};
}

int NpcBook::friendship(const std::string& id) const { return whole_int(record(_state.npcs, id), "f", 0); }

int NpcBook::_friend_max() const { return defaults::read_int(_data.npcs, defaults::FRIEND_MAX); }

int NpcBook::_level_for(int64_t score) const {
    int index = 0;
    const Json& levels = list(_data.npcs, "friend_levels");
    // The loop does not stop early: the last level in list order whose min is reached wins, so the
    // list should ascend. With mins 0, 5 and 12, a score of 7 gives index 1.
    for (size_t i = 0; i < levels.size(); ++i)
        // `min` is required: a level without a number is never reached.
        if (has(levels[i], "min") && is_num(levels[i]["min"]) && whole(levels[i], "min", 0) <= score)
            index = int(i);
    return index;
}

int NpcBook::level(const std::string& id) const { return _level_for(friendship(id)); }

const Json& NpcBook::level_info(const std::string& id) const {
    const Json& levels = list(_data.npcs, "friend_levels");
    if (levels.empty()) return empty_record();
    // The index is in range because level() walks this same list; only an empty list, handled
    // above, would make its 0 invalid.
    const Json& l = levels[size_t(level(id))];
    return l.is_object() ? l : empty_record();
}

std::string NpcBook::level_name(const std::string& id) const {
    const Json& l = level_info(id);
    return has(l, "name") ? _data.txt(l["name"]) : std::string();
}

double NpcBook::tip_mult(const std::string& id) const { return num(level_info(id), "tip_mult", 1.0); }

double NpcBook::patience_mult(const std::string& id) const { return num(level_info(id), "patience_mult", 1.0); }

// ---- visits

void NpcBook::_store(const std::string& id, int64_t f, bool visit) {
    if (id.empty()) return;
    if (!_state.npcs.is_object()) _state.npcs = Json::object();
    // Works on a copy of the whole record, so other fields stored with it are kept.
    Json e = entry(id);
    e["f"] = std::max<int64_t>(0, std::min<int64_t>(f, _friend_max()));
    if (visit) {
        // The count stops at the largest int instead of running past it.
        const int64_t v = whole(e, "visits", 0);
        e["visits"] = v < std::numeric_limits<int>::max() ? v + 1 : v;
    }
    _state.npcs[id] = std::move(e);
}

bool NpcBook::on_served(const std::string& id, bool correct, int stars) {
    if (id.empty()) return false;
    // The old level has to be read before the store. With a level starting at 5, a three-star dish
    // at score 4 returns true; at the maximum score nothing rises.
    const int before = level(id);
    const int change = !correct ? -1 : (stars >= 3 ? 1 : 0);
    _store(id, int64_t(friendship(id)) + change, true);
    return level(id) > before;
}

void NpcBook::on_walkout(const std::string& id) {
    if (id.empty()) return;
    _store(id, int64_t(friendship(id)) - 1, true);
}

// ---- characters and lines

const Json& NpcBook::regular(const std::string& id) const { return find_id(list(_data.npcs, "regulars"), id); }

const Json& NpcBook::neighbor(const std::string& id) const {
    const Json& n = find_id(list(_data.npcs, "neighbors"), id);
    // A record that was found holds at least its id, so an empty one means no neighbour matched.
    return n.empty() ? find_id(list(_data.npcs, "vendors"), id) : n;
}

std::string NpcBook::regular_line(const std::string& id) const {
    const Json& lines = list(regular(id), "lines");
    if (lines.empty()) return "";
    // Levels beyond the last line repeat it: level 3 with two lines uses index 1.
    return _data.txt(lines[std::min(size_t(level(id)), lines.size() - 1)]);
}

std::string NpcBook::neighbor_line(const std::string& id, int64_t n) const {
    const Json& lines = list(neighbor(id), "lines");
    if (lines.empty()) return "";
    const uint64_t turn = n < 0 ? 0 - uint64_t(n) : uint64_t(n);  // |n|, also for the lowest number
    return _data.txt(lines[turn % lines.size()]);
}

// ---- choosing who comes

uint32_t NpcBook::_u32(Rng& rng) { return uint32_t(rng.randi_range(0, int64_t(UINT32_MAX))); }

const Json& NpcBook::pick_regular(const std::string& ctype, const std::vector<std::string>& present, Rng& rng) const {
    // The chance is drawn before the pool is built, and the second draw happens only when someone
    // can come.
    if (rng.randf() >= defaults::read(_data.npcs, defaults::REGULAR_CHANCE)) return empty_record();
    std::vector<const Json*> pool;
    for (const Json& r : list(_data.npcs, "regulars")) {
        if (!r.is_object() || text(r, "type") != ctype) continue;
        if (std::find(present.begin(), present.end(), text(r, "id")) != present.end()) continue;
        pool.push_back(&r);
    }
    if (pool.empty()) return empty_record();
    return *pool[_u32(rng) % pool.size()];
}

std::string NpcBook::generic_name(const std::string& ctype, Rng& rng) const {
    const Json& names = list(record(_data.npcs, "names"), ctype);
    // The generator is used only when the type has names of its own.
    if (!names.empty()) return _data.txt(names[_u32(rng) % names.size()]);
    const Json& type = _data.customer_type(ctype);
    const std::string name = has(type, "name") ? _data.txt(type["name"]) : std::string();
    return name.empty() ? ctype : name;
}
