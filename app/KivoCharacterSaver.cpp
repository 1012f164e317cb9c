/*
 * Passes the shared MyCharacter through FixedRecordFile, so a missing or unreadable file leaves
 * the character as it was.
 */
#include "app/KivoCharacterSaver.h"

#include "app/FixedRecordFile.h"

Zaro::Character KivoCharacterSaver::MyCharacter;

void KivoCharacterSaver::Load() {
    FixedRecordFile<Zaro::Character>::Load(FileName, MyCharacter);
}

void KivoCharacterSaver::Save() {
    FixedRecordFile<Zaro::Character>::Save(FileName, MyCharacter);
}
