#pragma once
// StreetOf: hands the street window the StreetScene of its GameScreen, making it on first ask.
//
// The scene and everything Quick 3D draws it with live in the street module (Lumbaroka.Street),
// a plugin the QML engine loads only when the street's views import it, so the classic screen
// never maps the Quick 3D libraries. The GameScreen, which the classic screen shares, cannot
// make the scene itself; it only keeps it, so the scene outlives the window that draws it.

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "game_screen.h"
#include "street_scene.h"

class StreetOf : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The street screen's scene, following the game's stall; null for the classic screen's game.
    Q_INVOKABLE StreetScene* scene(GameScreen* screen) const;
};
