// What the street window shows where the 3D street is not drawn yet: the evening light the
// street clears to above the warm paving, with nothing in it that could move or catch the eye.
import QtQuick

Rectangle {
    gradient: Gradient {
        GradientStop { position: 0.0; color: "#f3c98b" }
        GradientStop { position: 0.55; color: "#e2c7a2" }
        GradientStop { position: 1.0; color: "#cdb597" }
    }
}
