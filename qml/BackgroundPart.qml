// A part of a service screen that is out of sight between days (the classic hub lies over it; the
// street shows it only while a day runs): made before the window's first frame when it is in
// sight, else in the background right after that frame (and kept once made), and
// shown, with a short fade, only once whole. The part is a file of its own, given its values
// when made and its bindings once loaded: what is built in the background cannot be a component
// of the file that shows it.
import QtQuick

Loader {
    id: part

    // the part is out of sight: it can wait for the first frame
    required property bool covered
    // the window has drawn its first frame
    required property bool first_frame_shown

    asynchronous: first_frame_shown
    active: !covered || asynchronous  // once in the background, for good
    visible: status === Loader.Ready
    opacity: status === Loader.Ready ? 1 : 0
    Behavior on opacity { enabled: part.asynchronous; NumberAnimation { duration: 200 } }
}
