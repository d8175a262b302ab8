#pragma once
// The window classes of this build as the application reaches them through FensterTabelle: each class
// name with the accessor of its single instance. A class of the table that is not registered here is not
// part of the build yet.

namespace FensterRegister {
// Registers the accessors (at start-up, before any window is reopened) and installs the list commands'
// routines of the subsystems this build has.
void Registriere();
// Destroys the windows' single instances (after the event loop has ended).
void GibFrei();
} // namespace FensterRegister
