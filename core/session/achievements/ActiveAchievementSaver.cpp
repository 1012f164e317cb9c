/*
 * Moves the counters between memory and a file: Load opens the file and passes the stream to Read,
 * while Save serialises into a buffer first and hands the finished bytes to SaveFile::Write.
 */
#include "core/session/achievements/ActiveAchievementSaver.h"

#include "core/session/achievements/ActiveAchievementData.h"
#include "core/session/saves/SaveFile.h"
#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/Logger.h"

#include <fstream>

namespace Zaro {

void ActiveAchievementSaver::Load(ActiveAchievementData& data, const std::filesystem::path& file) {
    if (!SaveFile::Exists(file)) {
        return;
    }
    std::ifstream in(file, std::ios::binary);
    // A file that exists but cannot be opened also leaves the counters unchanged.
    if (in) {
        Read(in, data);
    }
}

void ActiveAchievementSaver::Read(std::istream& in, ActiveAchievementData& data) {
    // Replaces the whole object, so nothing is merged with the counts held before.
    data = SaveFile::ReadFixedSize<ActiveAchievementData>(in);
}

bool ActiveAchievementSaver::Save(const ActiveAchievementData& data,
                                  const std::filesystem::path& file) {
    Zavediduver::BinaryStream stream;
    data.Serialize(stream);
    if (!SaveFile::Write(file, stream.GetBuffer())) {
        Zavediduver::Logger().Log(Zavediduver::Logger::WARN,
                                  "cannot write " + file.string() +
                                      ", achievement counters not saved");
        return false;
    }
    return true;
}

} // namespace Zaro
