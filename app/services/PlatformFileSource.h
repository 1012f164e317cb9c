#pragma once

#include "app/services/GameServiceRecords.h"

#include <boost/iostreams/categories.hpp>
#include <ios>
#include <memory>
#include <vector>

namespace ThirdParty {

class GameServices;

// Reads one saved file of the cloud space: the whole contents are fetched when the device is
// made and then handed out in order.
class PlatformFileSource {
public:
    using char_type = char;
    using category = boost::iostreams::source_tag;

    // Opens the file when the metadata is not open yet; throws std::runtime_error
    // "invalid file read" when its contents cannot be read.
    PlatformFileSource(GameServices& services, SnapshotMetadata metadata);

    // Copies at most count bytes; -1 once every byte was handed out.
    std::streamsize read(char* destination, std::streamsize count);

private:
    // Shared by the copies the stream makes of its device.
    std::shared_ptr<const std::vector<char>> m_bytes;
    std::size_t m_position = 0;
};

} // namespace ThirdParty
