/*
 * Keeps the coins saved per floor and turns them, with the hats, into the bytes of the
 * collectables file and back. SetLevel copies a floor's saved coins into the current ones, and a
 * save folds the current ones back into the floor its caller names before writing. Loading checks
 * the header, then the payload length, then parses into a local CollectablesFile whose contents
 * are taken only once the parse has finished. A file that fails one of these steps is logged and
 * the load ends there.
 */
#include "core/session/saves/CollectableSaver.h"

#include "core/session/saves/SaveFile.h"
#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Iterables.h"
#include "foundation/utilities/Logger.h"
#include "foundation/utilities/TextConversions.h"

#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>

namespace Zaro {

namespace {

// The magic and the payload length.
constexpr uint32_t HeaderSize = 8;

// The floors and hats of one file, read whole before any of it is taken.
struct CollectablesFile {
    std::map<uint32_t, std::set<uint32_t>> savedCoins;
    std::set<uint32_t> hats;
};

CollectablesFile ReadPayload(Zavediduver::ByteReader& in) {
    CollectablesFile file;
    // A floor is at least its number and its coin count.
    const uint32_t floors = in.ReadCount(8, "collected floors");
    for (uint32_t i = 0; i < floors; ++i) {
        const uint32_t floor = in.Read<uint32_t>("floor number");
        Zavediduver::DeserializeValueIterable(in, file.savedCoins[floor]);
    }
    Zavediduver::DeserializeValueIterable(in, file.hats);
    return file;
}

void LogUnreadable(const std::string& problem) {
    Zavediduver::Logger().Log(Zavediduver::Logger::WARN,
                              std::string(CollectableSaver::FileName) + " cannot be read (" +
                                  problem + "), no collected coins or hats taken from it");
}

} // namespace

// Also turns floor saving back on after DontSaveLevel. A floor without saved coins starts with an
// empty set, so coins of the previous floor do not carry over.
void CollectableSaver::SetLevel(uint32_t level) {
    m_saveLevel = true;
    const auto saved = m_savedCoins.find(level);
    m_data.coins = saved != m_savedCoins.end() ? saved->second : std::set<uint32_t>{};
}

Zavediduver::Buffer CollectableSaver::WriteFile(const CollectableSaveData& saveData) {
    // A coin once collected stays collected: a run that started without the floor's
    // saved coins must not forget them.
    if (m_saveLevel) {
        // The floor comes from saveData, not from SetLevel, so the caller must name the one the
        // current coins belong to. Saved coins 1 and 2 with current coins 2 and 5 become 1, 2 and
        // 5.
        m_savedCoins[saveData.level].insert(m_data.coins.begin(), m_data.coins.end());
    }
    // Built apart from the file because its length has to be written ahead of it. One floor with
    // two coins and no hats takes 4 + (4 + 4 + 8) + 4 = 24 bytes, and 32 with the header.
    Zavediduver::BinaryStream payload;
    payload.WriteValue(static_cast<uint32_t>(m_savedCoins.size()));
    for (const auto& [floor, coins] : m_savedCoins) {
        payload.WriteValue(floor);
        Zavediduver::SerializeTypeIterable(payload, coins);
    }
    Zavediduver::SerializeTypeIterable(payload, m_data.hats);

    Zavediduver::BinaryStream file;
    file.WriteValue(Magic);
    const auto length = static_cast<uint32_t>(payload.GetBuffer().size());
    file.WriteValue(length);
    file.Write(payload.GetBuffer().data(), length);
    return file.MoveBuffer();
}

void CollectableSaver::Save(std::ostream& out, const CollectableSaveData& saveData) {
    const Zavediduver::Buffer bytes = WriteFile(saveData);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

void CollectableSaver::Load(std::istream& in) {
    // Cleared before the first check, so each early return below leaves no saved coins from before
    // the load.
    m_savedCoins.clear();
    Zavediduver::Buffer header = SaveFile::ReadUpTo(in, HeaderSize);
    if (header.size() < HeaderSize) {
        LogUnreadable("it holds " +
                      Zavediduver::ToString(static_cast<unsigned int>(header.size())) +
                      " bytes, too few for its header");
        return;
    }
    Zavediduver::ByteReader headerReader(header.data(), header.size());
    const uint32_t magic = headerReader.Read<uint32_t>("magic");
    const uint32_t length = headerReader.Read<uint32_t>("payload length");
    if (magic != Magic) {
        LogUnreadable("it is not a collectables file");
        return;
    }
    const Zavediduver::Buffer payload = SaveFile::ReadUpTo(in, length);
    // Only a short payload is refused; bytes after the declared length are not read.
    if (payload.size() < length) {
        LogUnreadable("it declares " + Zavediduver::ToString(length) +
                      " bytes of payload but holds " +
                      Zavediduver::ToString(static_cast<unsigned int>(payload.size())));
        return;
    }
    try {
        Zavediduver::ByteReader reader(payload.data(), payload.size());
        CollectablesFile file = ReadPayload(reader);
        m_savedCoins = std::move(file.savedCoins);
        // Adds the file's hats to those already held, so hats collected before the load are kept.
        // It comes after the whole parse, so a ReadError leaves them unchanged.
        m_data.hats.merge(file.hats);
    } catch (const Zavediduver::ReadError& error) {
        LogUnreadable(error.what());
    }
}

bool CollectableSaver::SaveToFile(const std::filesystem::path& file,
                                  const CollectableSaveData& saveData) {
    // WriteFile runs before the disk is touched, so the current coins have joined the saved ones
    // in memory even when the write fails.
    if (!SaveFile::Write(file, WriteFile(saveData))) {
        Zavediduver::Logger().Log(Zavediduver::Logger::WARN,
                                  "cannot write " + file.string() +
                                      ", collected coins and hats not saved");
        return false;
    }
    return true;
}

void CollectableSaver::LoadFromFile(const std::filesystem::path& file) {
    if (!SaveFile::Exists(file)) {
        return;
    }
    // A file that exists but cannot be opened gives a failed stream: ReadUpTo returns no bytes and
    // Load logs a file of 0 bytes.
    std::ifstream in(file, std::ios::binary);
    Load(in);
}

} // namespace Zaro
