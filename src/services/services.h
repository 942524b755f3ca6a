#pragma once
// Services: the game-wide services, built once, in this order, and handed to whoever needs them.
//
// The members are declared in creation order, so construction follows it: the state and the
// events exist before anything subscribes, the catalog is loaded before a save is read.
// A test builds its own set with a temporary user folder and, where it wants, its own catalog.

#include <QString>

#include "services/audio.h"
#include "services/data.h"
#include "services/economy.h"
#include "services/event_bus.h"
#include "services/game_state.h"
#include "services/quest_manager.h"
#include "services/save_manager.h"

struct Services {
    // catalog_dir: a catalog folder of one's own in place of the packaged data (Data explains);
    // sound: when the sound device is opened (Audio explains; the game's window opens it in the background).
    explicit Services(QString data_root = QStringLiteral(":/"), QString catalog_dir = QString(),
                      Audio::Opening sound = Audio::Opening::Now)
        : data(state, std::move(data_root), std::move(catalog_dir)), economy(state, events, data), quests(state, events, data), saves(state, data), audio(state, events, sound) {}
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    GameState state;
    EventBus events;
    Data data;
    Economy economy;
    QuestManager quests;
    SaveManager saves;
    Audio audio;
};
