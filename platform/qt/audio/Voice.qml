// SPDX-License-Identifier: MIT
import QtMultimedia

// One voice of a sample. Made from C++ through the engine, so that Qt Multimedia and the audio
// libraries under it are loaded with the first voice, not with the program.
SoundEffect {}
