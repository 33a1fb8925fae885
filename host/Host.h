#pragma once

// Our host of the module. While it lives, the module is loaded, has the catalogues of the data folder and numbering
// settings, and the bridge's methods can be typed as commands.
class Host {
public:
    // Completes the data folder first. Throws Error when that fails or a catalogue cannot be read.
    Host();
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
};
