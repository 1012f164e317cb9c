#pragma once

#include "app/services/GameServiceRecords.h"
#include "foundation/utilities/Logger.h"

#include <boost/iostreams/categories.hpp>
#include <ios>
#include <memory>
#include <string>
#include <vector>

namespace ThirdParty {

class GameServices;

// Writes one saved file of the cloud space. The service stores a file only whole, so the
// bytes are gathered as the stream hands them over, whatever its buffer's size, and committed
// once, when the stream is closed.
class PlatformFileSink {
public:
    using char_type = char;
    struct category : boost::iostreams::sink_tag, boost::iostreams::closable_tag {};

    // Opens the file when the metadata is not open yet. The services outlive the stream.
    PlatformFileSink(GameServices& services, SnapshotMetadata metadata);

    std::streamsize write(const char* source, std::streamsize count);
    // Commits what was written; a failed commit is logged, and the stream's owner learns
    // nothing of it, as the stream is closed by its destruction.
    void close();

private:
    // What the stream's copies of its device share.
    struct File {
        GameServices* services;
        SnapshotMetadata metadata;
        std::string description;
        std::vector<char> bytes;
        Zavediduver::Logger logger;
    };
    std::shared_ptr<File> m_file;
};

} // namespace ThirdParty
