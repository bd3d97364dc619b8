// The desktop's session bus as Qt's accessibility bridge finds it. Without a bus address in the
// environment libdbus tries the per-user socket only when XDG_RUNTIME_DIR is set, and then
// tries to start a bus through X11 ("autolaunch"); where that fails it keeps the attempt's
// buffer until the program ends, where it is reported as leaked. So the program names the
// per-user socket itself: a desktop's bus is found there, and without one the bridge simply
// finds none.
#pragma once

// Sets DBUS_SESSION_BUS_ADDRESS to the per-user socket ($XDG_RUNTIME_DIR/bus, else
// /run/user/<uid>/bus) when it is unset or empty. Before the application is made.
void NameSessionBus();
