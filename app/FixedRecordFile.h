#pragma once

#include "app/KivoFileIO.h"
#include "core/session/saves/SaveFile.h"
#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/Logger.h"

#include <exception>
#include <memory>
#include <string>

// A save file of one fixed-size record through KivoFileIO: the record's bytes, nothing else.
template <typename Record> class FixedRecordFile {
public:
    // A missing file leaves the record as it is. A short file gives zero for every byte it
    // lacks; a file that cannot be opened or read, or a reader that throws, leaves the record
    // as it was and is logged. False for such a file, which the caller then leaves alone.
    static bool Load(const std::string& name, Record& record) {
        if (!KivoFileIO::FileExists(name)) {
            return true;
        }
        try {
            std::unique_ptr<std::istream> in = KivoFileIO::GetFileRead(name);
            if (!*in) {
                LogUnreadable(name);
                return false;
            }
            record = Zaro::SaveFile::ReadFixedSize<Record>(*in);
        } catch (const std::exception&) {
            LogUnreadable(name);
            return false;
        }
        return true;
    }

private:
    static void LogUnreadable(const std::string& name) {
        Zavediduver::Logger().Log(Zavediduver::Logger::WARN,
                                  name + " exists but cannot be read; its record keeps its "
                                         "values and the file is left as it is");
    }

public:
    static void Save(const std::string& name, const Record& record) {
        Zavediduver::BinaryStream stream;
        record.Serialize(stream);
        std::unique_ptr<std::ostream> out = KivoFileIO::GetFileWrite(name);
        out->write(reinterpret_cast<const char*>(stream.GetBuffer().data()),
                   static_cast<std::streamsize>(stream.GetBuffer().size()));
    }
};
