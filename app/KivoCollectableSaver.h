#pragma once

#include "core/session/saves/CollectableData.h"
#include "core/session/saves/CollectableSaveData.h"
#include "core/session/saves/CollectableSaver.h"

#include <cstdint>

// Ties the process's collected coins and hats to "collectables.bin" in the writable folder:
// read at launch, written after a won story floor. The play scenes hand GetCollectableData
// to their game client when they start. Main thread only.
class KivoCollectableSaver {
public:
    static void Load();
    // Keeps `data` (copied in unless it is the saver's own) and writes the file.
    static void Save(const Zaro::CollectableSaveData& saveData, const Zaro::CollectableData& data);
    static void SetLevel(uint32_t level) { m_collectableSaver.SetLevel(level); }
    static void DontSaveLevel() { m_collectableSaver.DontSaveLevel(); }
    static void CleanUp() { m_collectableSaver.CleanUp(); }
    static void Reset() { m_collectableSaver.Reset(); }
    static Zaro::CollectableData& GetCollectableData() {
        return m_collectableSaver.GetCollectableData();
    }

    static Zaro::CollectableSaver m_collectableSaver;
};
