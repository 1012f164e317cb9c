#pragma once

#include <istream>
#include <memory>
#include <ostream>
#include <string>

// The settings and save files, by bare file name, in the scene layer's writable folder (or in
// the platform's cloud store, when one is installed and enabled; none is). A written file
// replaces the old one whole when its stream is destroyed. A file that cannot be opened
// still gives a stream, failed, so that reads deliver nothing and writes change nothing.
// Main thread only.
class KivoFileIO {
public:
    static std::unique_ptr<std::ostream> GetFileWrite(const std::string& name);
    static std::unique_ptr<std::istream> GetFileRead(const std::string& name);
    static bool FileExists(const std::string& name);

    static bool ShouldUseCloud();
    static std::unique_ptr<std::ostream> GetFileWriteCloud(const std::string& name);
    static std::unique_ptr<std::istream> GetFileReadCloud(const std::string& name);
    static std::unique_ptr<std::ostream> GetFileWriteKivo(const std::string& name);
    static std::unique_ptr<std::istream> GetFileReadKivo(const std::string& name);
    // The writable folder, ending with "/".
    static std::string GetKivoWriteablePath();

private:
    // The file's full path, empty for a name that would leave the folder.
    static std::string PathOf(const std::string& name);
};
