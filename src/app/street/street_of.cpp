/*
 * Returns the StreetScene a GameScreen already keeps, or makes one, ties it to the game's stall
 * and gives it to the screen.
 */
#include "street_of.h"

#include <QQmlEngine>

#include "game_screen.h"
#include "street_scene.h"

StreetScene* StreetOf::scene(GameScreen* screen) const {
    if (!screen || !dynamic_cast<WorldMain*>(&screen->game())) return nullptr;
    if (auto* made = qobject_cast<StreetScene*>(screen->street())) return made;
    auto street = std::make_unique<StreetScene>();
    StreetScene* s = street.get();
    Main& game = screen->game();
    s->set_stall(game.stall.get());
    // With s as context, Qt drops this connection when the scene dies.
    QObject::connect(&game, &Main::stall_changed, s, [s, &game] { s->set_stall(game.stall.get()); });
    // the screen owns it, never the engine that asked
    QQmlEngine::setObjectOwnership(s, QQmlEngine::CppOwnership);
    screen->keep_street(std::move(street));
    return s;
}
