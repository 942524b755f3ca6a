#pragma once
// Where the QML engine finds the street module (Lumbaroka.Street, the 3D street's plugin): beside
// an installed game (lib/lumbaroka/qml), else in the build's QML folder. The game's own module is
// built into the program and needs no path.

class QQmlEngine;

void add_street_module_path(QQmlEngine& engine);
// Whether the street module is there to be loaded (a game installed without it opens classic).
bool street_module_found();
