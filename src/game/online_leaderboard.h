#pragma once
// OnlineLeaderboard: the player's fame sent to an online leaderboard, where the phone has one.
//
// The game does not talk to any store itself. A platform build registers its Google Play Games
// plug-in as a named service in a PlatformRegistry; the leaderboard looks for it under the names
// the plug-in's builds use and calls its score operation by name, awaiting no answer. The desktop
// build registers nothing, so the leaderboard is simply unavailable and a submission is skipped:
// there is no queue and no retry. Tests hand in their own registry with a fake service.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

class Ranking;

// A plug-in offered by the platform, reached by the names of its operations.
class PlatformService {
public:
    using Arg = std::variant<int64_t, double, std::string>;
    virtual ~PlatformService() = default;
    virtual bool has_method(const std::string& name) const = 0;
    virtual void call(const std::string& name, const std::vector<Arg>& args) = 0;
};

// The platform's plug-in services by name.
class PlatformRegistry {
public:
    // The registry the platform layer fills at start-up (empty on the desktop).
    static PlatformRegistry& global();

    void register_service(const std::string& name, std::shared_ptr<PlatformService> service);
    void unregister_service(const std::string& name);
    bool has(const std::string& name) const;
    PlatformService* find(const std::string& name) const;  // nullptr when not registered

private:
    std::map<std::string, std::shared_ptr<PlatformService>> _services;
};

class OnlineLeaderboard {
public:
    // Names under which builds of the Google Play Games plug-in register, tried in this order,
    // and the names of its score operation, also in order.
    static const std::vector<std::string> SERVICE_NAMES;
    static const std::vector<std::string> SUBMIT_METHODS;

    explicit OnlineLeaderboard(Ranking& ranking, const PlatformRegistry& registry = PlatformRegistry::global());

    std::string leaderboard_id();  // "" switches online submission off
    bool available();
    bool submit(int64_t score);    // whether a submission call was made
    std::string status_text();

private:
    PlatformService* _service() const;

    Ranking& _ranking;
    const PlatformRegistry& _registry;
};
