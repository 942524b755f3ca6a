#pragma once
// GameTypes: the game's view-models, made known to QML as the types of the Lumbaroka module.
//
// The view-models live below the window (src/game), built without QML, so they are registered
// here, from the window's side, as foreign types: each entry names one of them for the views and
// forbids making it in QML, since only the game makes them. The views then declare their
// properties with these types instead of `var`, and the QML tools can check every binding.

#include <QtQml/qqmlregistration.h>

#include "game/celebration.h"
#include "game/cooking_station.h"
#include "game/customer_card.h"
#include "game/quest_list.h"
#include "game/stall_picture.h"
#include "game/station_drawer.h"
#include "game/station_panel.h"
#include "game/world_main.h"

namespace game_types {

struct CookingStationType {
    Q_GADGET
    QML_FOREIGN(CookingStation)
    QML_NAMED_ELEMENT(CookingStation)
    QML_UNCREATABLE("made by the game")
};

struct StationPanelType {
    Q_GADGET
    QML_FOREIGN(StationPanel)
    QML_NAMED_ELEMENT(StationPanel)
    QML_UNCREATABLE("made by the game")
};

struct StationDrawerType {
    Q_GADGET
    QML_FOREIGN(StationDrawer)
    QML_NAMED_ELEMENT(StationDrawer)
    QML_UNCREATABLE("made by the game")
};

struct CustomerCardType {
    Q_GADGET
    QML_FOREIGN(CustomerCard)
    QML_NAMED_ELEMENT(CustomerCard)
    QML_UNCREATABLE("made by the game")
};

struct CelebrationType {
    Q_GADGET
    QML_FOREIGN(Celebration)
    QML_NAMED_ELEMENT(Celebration)
    QML_UNCREATABLE("made by the game")
};

struct QuestListType {
    Q_GADGET
    QML_FOREIGN(QuestList)
    QML_NAMED_ELEMENT(QuestList)
    QML_UNCREATABLE("made by the game")
};

struct StallPictureType {
    Q_GADGET
    QML_FOREIGN(StallPicture)
    QML_NAMED_ELEMENT(StallPicture)
    QML_UNCREATABLE("made by the game")
};

struct WorldMainType {
    Q_GADGET
    QML_FOREIGN(WorldMain)
    QML_NAMED_ELEMENT(WorldMain)
    QML_UNCREATABLE("made by the game")
};

}  // namespace game_types
