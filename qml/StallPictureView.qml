import Lumbaroka

// The classic screen's stall picture, as its own file so that the window can build it in the
// background, after the hub's first frame (a background build cannot use a component of the
// window's own file).
IsoStallView {}
