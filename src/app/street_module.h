#pragma once
// Where the QML engine finds the street module (Lumbaroka.Street, the 3D street's plugin): beside
// an installed game (lib/lumbaroka/qml), else in the build's QML folder. The game's own module is
// built into the program and needs no path.

class QQmlEngine;

void add_street_module_path(QQmlEngine& engine);
