#pragma once

#include "core/session/records/Character.h"

// Ties the player's own character to "character.bin" in the writable folder: read at launch
// and when the character customizer opens, written when it closes. Main thread only.
class KivoCharacterSaver {
public:
    static constexpr const char* FileName = "character.bin";

    static void Load();
    static void Save();

    static Zaro::Character MyCharacter;
};
