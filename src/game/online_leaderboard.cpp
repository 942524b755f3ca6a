/*
 * Sends a score to whichever known service the platform has registered. The registry maps names to
 * shared services; the leaderboard borrows one by trying its known names, then picks the operation
 * by asking the service what it offers. Nothing is cached, so each call sees the registry as it
 * stands.
 */
#include "online_leaderboard.h"

#include "game/ranking.h"
#include "services/i18n.h"

// ---- the platform's registry

PlatformRegistry& PlatformRegistry::global() {
    static PlatformRegistry registry;
    return registry;
}

void PlatformRegistry::register_service(const std::string& name, std::shared_ptr<PlatformService> service) {
    // A null service removes the name, so registering null equals unregistering.
    if (service)
        _services[name] = std::move(service);
    else
        _services.erase(name);
}

void PlatformRegistry::unregister_service(const std::string& name) { _services.erase(name); }

bool PlatformRegistry::has(const std::string& name) const { return find(name) != nullptr; }

// The pointer is borrowed: the registry keeps its share only until the name is replaced or
// removed.
PlatformService* PlatformRegistry::find(const std::string& name) const {
    auto it = _services.find(name);
    return it == _services.end() ? nullptr : it->second.get();
}

// ---- the leaderboard

const std::vector<std::string> OnlineLeaderboard::SERVICE_NAMES = {
    "GooglePlayGames", "PlayGamesServices", "PlayGames"};
const std::vector<std::string> OnlineLeaderboard::SUBMIT_METHODS = {
    "submit_score", "submitScore", "submit_leaderboard_score"};

OnlineLeaderboard::OnlineLeaderboard(Ranking& ranking, const PlatformRegistry& registry)
    : _ranking(ranking), _registry(registry) {}

std::string OnlineLeaderboard::leaderboard_id() { return jsonu::text(_ranking.data(), "online_leaderboard_id"); }

PlatformService* OnlineLeaderboard::_service() const {
    for (const std::string& name : SERVICE_NAMES)
        if (PlatformService* s = _registry.find(name)) return s;
    return nullptr;
}

bool OnlineLeaderboard::available() { return !leaderboard_id().empty() && _service() != nullptr; }

// Calls the first operation the service has and stops, so a score goes out once. True means the
// call was made, not that the score was accepted; false also covers a service with none of the
// known operations.
bool OnlineLeaderboard::submit(int64_t score) {
    if (!available()) return false;
    PlatformService* s = _service();
    for (const std::string& method : SUBMIT_METHODS)
        if (s->has_method(method)) {
            // The argument order is fixed: the leaderboard id, then the score.
            s->call(method, {leaderboard_id(), score});
            return true;
        }
    return false;
}

std::string OnlineLeaderboard::status_text() {
    return available() ? tr("Peringkat online aktif (Google Play Games).")
                       : tr("Peringkat online: segera hadir lewat Google Play Games saat game rilis.");
}
