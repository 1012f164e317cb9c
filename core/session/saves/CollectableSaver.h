#pragma once

#include "core/session/saves/CollectableData.h"
#include "core/session/saves/CollectableSaveData.h"
#include "foundation/utilities/Buffer.h"

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <set>

namespace Zaro {

// The coins collected per story floor and the hats collected for good, kept as
// "collectables.bin": the u32 magic, the u32 payload length, then the payload (the floors,
// each with its coin numbers, then the hats).
class CollectableSaver {
public:
    static constexpr uint32_t Magic = 0x13370000;
    static constexpr const char* FileName = "collectables.bin";

    // The floor about to be played: its saved coins become the current ones, and the next
    // Save stores the current coins under a floor again.
    void SetLevel(uint32_t level);
    // The next saves leave every floor's coins as they are (online story sessions).
    void DontSaveLevel() { m_saveLevel = false; }
    // Empties the current coins.
    void CleanUp() { m_data.coins.clear(); }
    // Forgets the saved coins of every floor; the current coins and the hats stay.
    void Reset() { m_savedCoins.clear(); }

    // Adds the current coins to the floor's saved ones when saving floors, then writes the
    // whole file.
    void Save(std::ostream& out, const CollectableSaveData& saveData);
    // Forgets the saved coins of every floor, then reads the file. A file that is not whole
    // changes nothing more: its coins are not taken and the hats stay as they were.
    void Load(std::istream& in);

    // Save and Load on a file. The file is replaced whole through a temporary file, so a
    // crash mid-write leaves the old one; false (and logged) when it cannot be written. A
    // missing file reads as nothing saved.
    bool SaveToFile(const std::filesystem::path& file, const CollectableSaveData& saveData);
    void LoadFromFile(const std::filesystem::path& file);

    CollectableData& GetCollectableData() { return m_data; }
    const CollectableData& GetCollectableData() const { return m_data; }
    void SetCollectableData(const CollectableData& data) { m_data = data; }
    const std::map<uint32_t, std::set<uint32_t>>& GetSavedCoins() const { return m_savedCoins; }

private:
    Zavediduver::Buffer WriteFile(const CollectableSaveData& saveData);

    CollectableData m_data;
    std::map<uint32_t, std::set<uint32_t>> m_savedCoins; // floor number to coin numbers
    bool m_saveLevel = true;
};

} // namespace Zaro
