/*
 * Opens save files by bare name, in the cloud when that is enabled and otherwise in the writable
 * folder. The choice is made anew on each call and not remembered. Where no storage or path is
 * found, the caller gets a stream already marked as failed instead of null, so it has to test the
 * stream's state.
 */
#include "app/KivoFileIO.h"

#include "app/SaveFileStream.h"
#include "app/services/CloudStorage.h"
#include "app/services/ServiceGlobals.h"
#include "engine/assets/FileUtils.h"

#include <fstream>

namespace {

std::unique_ptr<std::ostream> FailedWrite() {
    auto stream = std::make_unique<SaveFileStream>(std::filesystem::path());
    stream->setstate(std::ios::failbit);
    return stream;
}

// A fresh ifstream with no file still reports a good state, so the failbit is set by hand; a test
// such as the one in FixedRecordFile::Load then sees the failure before reading.
std::unique_ptr<std::istream> FailedRead() {
    auto stream = std::make_unique<std::ifstream>();
    stream->setstate(std::ios::failbit);
    return stream;
}

} // namespace

std::string KivoFileIO::GetKivoWriteablePath() {
    return Scena::FileUtils::getInstance().getWritablePath();
}

// The folder and the name are joined without a separator, so the writable path must end in one. An
// empty result counts as no path for the two local open methods.
std::string KivoFileIO::PathOf(const std::string& name) {
    return Scena::FileUtils::getInstance().fullPathForFilename(GetKivoWriteablePath() + name);
}

bool KivoFileIO::ShouldUseCloud() {
    return g_tpCloudStorage != nullptr && g_tpCloudStorage->IsCloudEnabled();
}

std::unique_ptr<std::ostream> KivoFileIO::GetFileWrite(const std::string& name) {
    return ShouldUseCloud() ? GetFileWriteCloud(name) : GetFileWriteKivo(name);
}

std::unique_ptr<std::istream> KivoFileIO::GetFileRead(const std::string& name) {
    return ShouldUseCloud() ? GetFileReadCloud(name) : GetFileReadKivo(name);
}

bool KivoFileIO::FileExists(const std::string& name) {
    if (ShouldUseCloud()) {
        return g_tpCloudStorage->Exists(name);
    }
    return Scena::FileUtils::getInstance().isFileExist(GetKivoWriteablePath() + name);
}

std::unique_ptr<std::ostream> KivoFileIO::GetFileWriteCloud(const std::string& name) {
    return g_tpCloudStorage != nullptr ? g_tpCloudStorage->OpenFileWrite(name) : FailedWrite();
}

// ShouldUseCloud has ruled out null on the way through GetFileRead; the test here covers a direct
// call.
std::unique_ptr<std::istream> KivoFileIO::GetFileReadCloud(const std::string& name) {
    return g_tpCloudStorage != nullptr ? g_tpCloudStorage->OpenFileRead(name) : FailedRead();
}

std::unique_ptr<std::ostream> KivoFileIO::GetFileWriteKivo(const std::string& name) {
    const std::string path = PathOf(name);
    return path.empty() ? FailedWrite() : std::make_unique<SaveFileStream>(path);
}

std::unique_ptr<std::istream> KivoFileIO::GetFileReadKivo(const std::string& name) {
    const std::string path = PathOf(name);
    // Binary mode keeps the bytes as they are, where text mode on Windows would turn a carriage
    // return and line feed pair into one character.
    return path.empty() ? FailedRead() : std::make_unique<std::ifstream>(path, std::ios::binary);
}
