// Reads arbitrary bytes as a saved file of the cloud space, in reads of a size the first byte
// chooses, then writes them back through a stream in writes of that size. Whatever the bytes,
// every one must come out once and in order, and the file must be committed once, whole.
#include "app/services/ClosureQueue.h"
#include "app/services/GameServices.h"
#include "app/services/PlatformCloudStorage.h"
#include "testsupport/services/ScriptedGameServicesFactory.h"

#include <algorithm>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    // From 1 byte to well over the output stream's 4096-byte buffer.
    const std::size_t chunk = 1 + std::size_t{data[0]} * 37;
    const std::vector<char> contents(data + 1, data + size);

    ThirdParty::testing::ScriptedGameServicesFactory factory;
    factory.PutSnapshot("fuzz.bin", contents);
    std::unique_ptr<ThirdParty::GameServices> services =
        factory.Create([](ThirdParty::GameServices&, ThirdParty::SignInStatus) {});
    g_gameServices = services.get();
    ThirdParty::ClosureQueue queue("cloud storage");
    ThirdParty::PlatformCloudStorage storage(queue);

    std::vector<char> read;
    {
        std::unique_ptr<std::istream> in = storage.OpenFileRead("fuzz.bin");
        std::vector<char> buffer(chunk);
        while (in->read(buffer.data(), static_cast<std::streamsize>(chunk)) || in->gcount() > 0) {
            read.insert(read.end(), buffer.begin(), buffer.begin() + in->gcount());
        }
    }
    if (read != contents) {
        __builtin_trap();
    }
    {
        std::unique_ptr<std::ostream> out = storage.OpenFileWrite("fuzz.bin");
        for (std::size_t at = 0; at < read.size(); at += chunk) {
            out->write(read.data() + at,
                       static_cast<std::streamsize>(std::min(chunk, read.size() - at)));
        }
    }
    const auto commits = factory.Commits();
    if (commits.size() != 1 || commits[0].bytes != contents) {
        __builtin_trap();
    }
    g_gameServices = nullptr;
    return 0;
}
